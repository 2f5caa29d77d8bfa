#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "catalogo/plantillas/plantilla.hpp"

namespace tovel::proyecto {
struct Proyecto;
}

// Template clips on the timeline. Like the project's own edits, one that fails may leave the
// project partly changed: the caller keeps a copy.
namespace tovel::catalogo {

/// Refuses a key that is not one of the template's fields.
Resultado<> comprobar_nombres_campos(const Plantilla& plantilla, const ValoresCampos& valores);

/// Refuses a blank required field, and a colour field that holds no colour.
Resultado<> comprobar_valores_campos(const Plantilla& plantilla, const ValoresCampos& valores);

/// An unlocked overlay track with nothing in that span: `preferida` if it is one, else the first.
std::optional<std::string> pista_libre(const proyecto::Proyecto& proyecto, double inicio,
                                       double fin,
                                       const std::optional<std::string>& preferida = {});

struct PlantillaInsertada {
    std::string clip;
    std::string pista;
    bool nueva = false;  ///< The track was made for it.
};

/// Without `duracion` the clip lasts what the template proposes.
Resultado<PlantillaInsertada> insertar_plantilla(proyecto::Proyecto& proyecto,
                                                 const Plantilla& plantilla, double inicio,
                                                 std::optional<double> duracion = {},
                                                 const ValoresCampos& valores = {},
                                                 const std::optional<std::string>& pista = {});

/// Lays `valores` over the clip's own. Without `plantilla` (it is no longer in the catalogue) they
/// are not checked. A failure leaves the clip as it was.
Resultado<> editar_campos_plantilla(proyecto::Proyecto& proyecto, std::string_view clip,
                                    const ValoresCampos& valores, const Plantilla* plantilla);

/// A transcribed phrase, in timeline seconds.
struct FraseLinea {
    std::string texto;
    double inicio = 0;
    double fin = 0;
};

struct SubtitulosPuestos {
    std::string pista;
    size_t clips = 0;
};

/// One clip for each phrase, on a new overlay track. `frases` is in time order.
Resultado<SubtitulosPuestos> subtitulos_con_plantilla(proyecto::Proyecto& proyecto,
                                                      const Plantilla& plantilla,
                                                      std::span<const FraseLinea> frases);

}  // namespace tovel::catalogo
