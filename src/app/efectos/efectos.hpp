#pragma once

#include <optional>
#include <string>

#include "app/nucleo/peticiones.hpp"
#include "app/nucleo/sesion.hpp"

namespace tovel::catalogo {
struct TransicionCatalogo;
}

namespace tovel::app {

/// What the Effects tab has chosen, how it follows the timeline, and its edits of the target's
/// transition. Everything needs an open project.
class Efectos {
public:
    Efectos(Sesion& sesion, Mensajes& mensajes, Peticiones& peticiones);
    Efectos(const Efectos&) = delete;

    /// Shows the list that suits a new selection, and the target's own transition. Edits nothing.
    void seguir_seleccion();

    /// The clip whose transition the tab edits; null when the selection names none.
    const proyecto::Clip* destino() const;
    std::string titulo_del_destino() const;  ///< Needs a target.

    /// Puts it on the target, or with none just proposes its length.
    void elegir(const catalogo::TransicionCatalogo& transicion);
    /// Gives the target's transition the `duracion` that the person has just set.
    void aplicar_duracion();
    void quitar_transicion();

    bool ver_plantillas = false;
    double duracion = 0.5;
    std::string elegida;  ///< The id of a transition or of a template.

private:
    struct Visto {
        std::string clip;
        std::optional<proyecto::Transicion> transicion;

        bool operator==(const Visto&) const = default;
    };

    const proyecto::Clip* bloque_elegido() const;

    Sesion& sesion_;
    Mensajes& mensajes_;
    proyecto::Ids ultima_seleccion_;
    std::optional<std::string> ultimo_bloque_;
    Visto ultimo_destino_;
};

}  // namespace tovel::app
