#pragma once

#include <future>
#include <memory>

#include "actualizar/comprobar.hpp"
#include "actualizar/gestionada.hpp"
#include "actualizar/informes.hpp"
#include "app/nucleo/ajustes.hpp"
#include "app/nucleo/peticiones.hpp"
#include "app/nucleo/trabajos.hpp"
#include "base/tiempo.hpp"

namespace tovel::app {

struct EstadoActualizacion {
    enum Fase { Nada, Buscando, AlDia, Nueva, Descargando, Lista, Error, Preparada };

    Fase fase = Nada;
    std::string version;
    /// In `Nueva` and `Descargando`, and after a download that failed.
    std::optional<actualizar::Actualizacion> oferta;
    uint64_t hecho = 0, total = 0;
    std::optional<actualizar::Instalado> instalado;  ///< In `Lista`.
    std::string error;
};

struct Novedades {
    std::string version, notas;
};

/// The editor's own updates, from the check to the restart, and its error reports.
class Actualizador {
public:
    struct Entorno {
        actualizar::Distribucion distribucion = actualizar::Distribucion::detectar();
        std::shared_ptr<actualizar::Informes> informes;  ///< Made here unless given.
    };

    /// `inicio` is when the program started.
    Actualizador(Entorno entorno, Ruta raiz, base::Instante inicio, Ajustes ajustes_de,
                 Trabajos& trabajos, Peticiones& peticiones);
    Actualizador(const Actualizador&) = delete;

    const actualizar::Distribucion& distribucion() const { return distribucion_; }
    const EstadoActualizacion& estado() const { return estado_; }
    const escritorio::Actualizaciones& ajustes() const { return ajustes_->actualizaciones; }
    /// Saves them, and the error reports follow them at once.
    void cambiar_ajustes(escritorio::Actualizaciones ajustes);

    /// Once a frame, with the window's clock in seconds: starts the automatic check when it is due.
    void revisar(double ahora);
    bool puede_buscar() const;
    /// A check that was `pedida` by the person also offers the version that they skipped.
    void buscar(bool pedida);
    void descargar();
    void cancelar_descarga() { descarga_.cancelar(); }
    void saltar();
    void reiniciar_al_salir() { reiniciar_ = true; }
    /// Stops a download, waits for an installation that has begun, and starts what it prepared.
    /// The instance lock must be free by then, or a new copy would hand itself over to this one.
    void al_salir();

    void abrir_novedades();

    bool mostrar_aviso = false;
    bool ver_notas = false;
    std::optional<Novedades> novedades;  ///< Their window is open while there are some.

private:
    using Oferta = std::optional<actualizar::Actualizacion>;

    void configurar_informes();
    void buscar_gestionada();
    void recibir(Oferta oferta, bool pedida);
    void recibir(const actualizar::EstadoGestionada& gestionada);
    void recibir(actualizar::Desenlace<actualizar::Instalado> instalado);
    void fallar_busqueda(const actualizar::Error& error);
    bool beta() const { return ajustes().canal == escritorio::CanalActualizaciones::beta; }

    const actualizar::Distribucion distribucion_;
    const Ruta raiz_;
    const base::Instante inicio_;
    Ajustes ajustes_;
    Trabajos& trabajos_;
    std::shared_ptr<actualizar::Informes> informes_;

    EstadoActualizacion estado_;
    std::optional<double> proxima_busqueda_;
    bool reiniciar_ = false;
    Trabajo busqueda_, descarga_;
    /// The download's outcome once more, for an exit that comes before its delivery.
    std::future<actualizar::Desenlace<actualizar::Instalado>> desenlace_;
};

}  // namespace tovel::app
