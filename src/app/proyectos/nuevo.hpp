#pragma once

#include <span>

#include "app/comun/formatos.hpp"
#include "app/nucleo/modo_ia.hpp"
#include "app/nucleo/sesion.hpp"
#include "app/proyectos/lista.hpp"
#include "app/proyectos/remotas/piezas.hpp"
#include "cola/cola.hpp"

namespace tovel::app::proyectos {

/// What the agent can be asked to make of a recording.
enum class TipoProyecto { Short, VideoLargo, RevisionEditor };

struct PiezaElegida {
    std::string fuente;
    std::string pieza;

    bool es(const remotas::PiezaDeFuente& una) const {
        return una.fuente.id == fuente && una.pieza.id == pieza;
    }
};

/// The new-project form, as typed.
struct NuevoProyecto {
    std::string nombre;
    std::string carpeta;  ///< Empty: one named after it in the projects folder.
    size_t formato = formato::horizontal;
    uint32_t fps = 30;
    std::optional<Ruta> archivo;        ///< To put on its timeline.
    std::optional<PiezaElegida> pieza;  ///< Where its takes are uploaded.

    bool con_ia = false;
    TipoProyecto tipo = TipoProyecto::Short;
    std::string grabacion;
    std::string ficha;
    std::string indicaciones;
    bool esperar_visto_bueno = false;

    bool pedir_foco = true;
    std::optional<std::string> error;

    /// Files dropped on it: a folder is its place, and a file its recording or its first clip.
    void soltar(std::span<const Ruta> rutas);
};

/// A typed path, without the blanks and quotes that come with a pasted one.
Ruta ruta_escrita(std::string_view texto);

/// Makes a project from the form, hands it to the agent if asked to, and opens it.
class Creacion {
public:
    Creacion(ListaProyectos& lista, Sesion& sesion, Mensajes& mensajes, Ajustes ajustes,
             ModoIa& modo_ia, cola::Cola& cola, const Peticiones& peticiones);

    std::optional<NuevoProyecto> formulario;  ///< While the dialog is open.

    void empezar();
    /// With a recording's name and shape, and the recording for its timeline.
    void empezar_con(const Ruta& archivo);
    /// A failure stays in the form. `piezas` are those that can be recorded now.
    void crear(std::span<const remotas::PiezaDeFuente> piezas);

    bool ofrece_ia() const { return modo_ia_.activo(); }
    bool con_encargo() const { return formulario->con_ia && ofrece_ia(); }
    const Ruta& carpeta_proyectos() const { return ajustes_->carpeta_proyectos; }
    /// What an empty `carpeta` stands for.
    Ruta carpeta_por_omision() const;
    /// Whether a recording is named and is not there. Cheap enough for every frame.
    bool falta_la_grabacion();

private:
    Resultado<Ruta> elegir_archivo() const;
    Resultado<Ruta> escribir(std::span<const remotas::PiezaDeFuente> piezas) const;
    void encargar(const Ruta& archivo);
    void poner_en_linea(const Ruta& archivo);

    ListaProyectos& lista_;
    Sesion& sesion_;
    Mensajes& mensajes_;
    Ajustes ajustes_;
    ModoIa& modo_ia_;
    cola::Cola& cola_;
    const Peticiones& peticiones_;

    struct {
        Ruta ruta;
        base::Instante cuando;
        bool falta = false;
    } grabacion_vista_;
};

/// Draws the dialog while there is a form.
void ventana_nuevo(Creacion& creacion, std::span<const remotas::PiezaDeFuente> piezas);

}  // namespace tovel::app::proyectos
