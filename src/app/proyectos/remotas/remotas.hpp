#pragma once

#include <map>

#include "app/nucleo/sesion.hpp"
#include "app/proyectos/lista.hpp"
#include "app/proyectos/remotas/piezas.hpp"
#include "fuentes/subidas.hpp"

namespace tovel::app::remotas {

/// What a source's tab holds.
struct EstadoFuente {
    std::vector<fuentes::Pieza> piezas;  ///< The last list that came; a failure keeps it.
    std::string buscar;
    std::optional<std::string> error;
    std::optional<base::Instante> pedida;  ///< When the last answer came, good or bad.
    Trabajo pendiente;

    /// Those whose title holds `buscar`, in any letter case.
    std::vector<const fuentes::Pieza*> filtradas() const;
};

/// The remote sources: their lists of pieces, turning a piece into a project, and the queue that
/// uploads the takes.
class FuentesRemotas {
public:
    FuentesRemotas(Ruta raiz_de_datos, plataforma::Almacen almacen,
                   proyectos::ListaProyectos& locales, const Sesion& sesion,
                   const escritorio::Config& config, Trabajos& trabajos,
                   const Peticiones& peticiones);
    FuentesRemotas(const FuentesRemotas&) = delete;

    const std::vector<fuentes::Fuente>& lista() const { return fuentes_; }
    /// For a new source. Never that of a removed one whose uploads it would show as its own.
    std::string id_libre() const;
    /// Adds it or replaces the one with its id. A failure to save leaves the change in memory.
    fuentes::Intento<> poner(const fuentes::Fuente& fuente);
    /// Its takes that are still to be sent are marked failed.
    void quitar(const std::string& id);

    /// The source whose tab is shown; null for this computer's.
    const fuentes::Fuente* elegida() const;
    void elegir(std::optional<std::string> id) { elegida_ = std::move(id); }

    EstadoFuente& estado(const std::string& id) { return estados_[id]; }
    void olvidar_piezas(const std::string& id) { estados_.erase(id); }
    /// Now, in place of any request under way.
    void pedir_lista(const fuentes::Fuente& fuente);
    /// While its tab is shown: asks at first and then every five minutes, but not after a failure.
    void mantener_al_dia(const fuentes::Fuente& fuente, base::Instante ahora);
    /// Of the lists that have come so far.
    std::vector<PiezaDeFuente> piezas_para_grabar() const;

    /// Opens the piece's project, ready to record.
    void grabar(const fuentes::Fuente& fuente, const fuentes::Pieza& pieza);
    /// Brings its audio files into its project, and opens that. One at a time.
    void descargar(const fuentes::Fuente& fuente, const fuentes::Pieza& pieza);
    /// The title of the piece being downloaded.
    std::optional<std::string> bajando() const;

    fuentes::SubidasFuentes& subidas() { return subidas_; }

    std::optional<std::string> mensaje;  ///< What went wrong, until it is dismissed.

private:
    void al_bajar(const std::string& fuente, const std::string& pieza,
                  std::span<const Ruta> audios);
    bool abrir(const std::string& fuente, const fuentes::Pieza& pieza,
               std::span<const Ruta> audios);

    const Ruta raiz_;
    const plataforma::Almacen almacen_;
    proyectos::ListaProyectos& locales_;
    const Sesion& sesion_;
    const escritorio::Config& config_;
    Trabajos& trabajos_;
    const Peticiones& peticiones_;

    std::vector<fuentes::Fuente> fuentes_;
    std::optional<std::string> elegida_;
    std::map<std::string, EstadoFuente> estados_;
    Trabajo descarga_;
    std::string titulo_de_la_descarga_;
    fuentes::SubidasFuentes subidas_;
};

}  // namespace tovel::app::remotas
