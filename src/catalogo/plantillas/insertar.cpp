/*
 * Puts template clips on overlay tracks of a project and edits the field values they carry. An
 * insertion checks the field names and values first, then finds or makes a track, and only then
 * adds the clip, so refused input leaves the project untouched. Editing builds the merged values
 * apart and stores them as its last step. Subtitles take a new track of their own and use the same
 * `clip_de` to build each clip.
 */
#include "catalogo/plantillas/insertar.hpp"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "proyecto/edicion.hpp"

namespace tovel::catalogo {
namespace {

using proyecto::Proyecto;
using proyecto::TipoPista;

// In seconds, and measured after a phrase has been cut at the start of the next.
constexpr double subtitulo_minimo = 0.05;

/// NaN too starts at zero.
double desde_cero(double inicio) {
    return inicio > 0 ? inicio : 0;
}

// The clip keeps the template's id and its field values, not the template, so drawing or checking
// it later needs the template from elsewhere.
proyecto::Clip clip_de(const Plantilla& plantilla, const ValoresCampos& valores, std::string nombre,
                       double inicio, double duracion) {
    return {
        .inicio = inicio,
        .duracion = duracion,
        .contenido = proyecto::ContenidoPlantilla{plantilla.id, plantilla.valores_campos(valores)},
        .nombre = std::move(nombre)};
}

}  // namespace

// Needed besides `comprobar_valores_campos`, which walks the template's own fields and would pass
// over an unknown key without a word.
Resultado<> comprobar_nombres_campos(const Plantilla& plantilla, const ValoresCampos& valores) {
    for (const std::string& clave : valores | std::views::keys) {
        if (base::buscar(plantilla.campos, clave, &Campo::id)) continue;
        return fallo("la plantilla «{}» no tiene el campo «{}»; tiene: {}", plantilla.id, clave,
                     base::unir(plantilla.campos | std::views::transform(&Campo::id), ", "));
    }
    return {};
}

Resultado<> comprobar_valores_campos(const Plantilla& plantilla, const ValoresCampos& valores) {
    for (const Campo& campo : plantilla.campos) {
        const std::string* dado = base::buscar(valores, campo.id);
        // An absent field and one of only spaces both count as blank: refused if required,
        // accepted for an optional colour.
        const std::string_view valor = dado ? base::recortar(*dado) : "";
        if (campo.obligatorio && valor.empty()) {
            return fallo("el campo «{}» de «{}» no puede quedar vacío", campo.id, plantilla.id);
        }
        if (campo.tipo == TipoCampo::Color && !valor.empty() && !color_de_texto(valor)) {
            // The doubled braces are the format string's escape; the person reads {acento}.
            return fallo("campo «{}»: «{}» no es un color; usa #rrggbb o un token como {{acento}}",
                         campo.id, valor);
        }
    }
    return {};
}

std::optional<std::string> pista_libre(const Proyecto& proyecto, double inicio, double fin,
                                       const std::optional<std::string>& preferida) {
    const auto sirve = [&](const proyecto::Pista& pista) {
        return pista.tipo == TipoPista::Superposicion &&
               proyecto::edicion::comprobar_hueco(pista, inicio, fin, {}).has_value();
    };
    // An unknown id, a track of another type and one already occupied are treated alike: the
    // search falls through to the first track that serves, without an error.
    const proyecto::Pista* pedida = preferida ? proyecto.pista(*preferida) : nullptr;
    if (pedida && sirve(*pedida)) return pedida->id;
    const auto primera = std::ranges::find_if(proyecto.pistas, sirve);
    return primera == proyecto.pistas.end() ? std::nullopt : std::optional(primera->id);
}

Resultado<PlantillaInsertada> insertar_plantilla(Proyecto& proyecto, const Plantilla& plantilla,
                                                 double inicio, std::optional<double> duracion,
                                                 const ValoresCampos& valores,
                                                 const std::optional<std::string>& pista) {
    INTENTAR(comprobar_nombres_campos(plantilla, valores));
    // Names are checked on what the caller gave, values on what `valores_campos` makes of it,
    // which is also what `clip_de` stores.
    INTENTAR(comprobar_valores_campos(plantilla, plantilla.valores_campos(valores)));
    const double largo = duracion.value_or(plantilla.duracion);
    // NaN is not `<= 0`, so it takes the `isfinite` test to refuse it.
    if (!std::isfinite(largo) || largo <= 0) {
        return fallo("la plantilla tiene que durar más de 0 s (pediste {})",
                     base::texto_corto(largo));
    }
    // Moved before the search, so the span tested is the one the clip will fill: a start of -2
    // with 5 seconds takes 0 to 5.
    inicio = desde_cero(inicio);

    const auto libre = pista_libre(proyecto, inicio, inicio + largo, pista);
    const std::string destino =
        libre ? *libre : proyecto::edicion::anadir_pista(proyecto, TipoPista::Superposicion);
    std::string clip = INTENTAR(proyecto.anadir_clip(
        destino, clip_de(plantilla, valores, plantilla.nombre, inicio, largo)));
    return PlantillaInsertada{std::move(clip), destino, !libre};
}

Resultado<> editar_campos_plantilla(Proyecto& proyecto, std::string_view clip,
                                    const ValoresCampos& valores, const Plantilla* plantilla) {
    auto* contenido = INTENTAR(proyecto::edicion::clip_mut(proyecto, clip))->contenido.plantilla();
    if (!contenido) return fallo("el clip «{}» no es de una plantilla", clip);

    ValoresCampos nuevos = valores;
    // `insert` never replaces a key already there, so new values win and the clip's old ones fill
    // the gaps: {titulo: B} over {titulo: A, autor: C} gives {titulo: B, autor: C}.
    nuevos.insert(contenido->campos.begin(), contenido->campos.end());
    if (plantilla) {
        if (plantilla->id != contenido->plantilla) {
            return fallo("el clip «{}» es de la plantilla «{}», no de «{}»", clip,
                         contenido->plantilla, plantilla->id);
        }
        // Only the names now given are checked, so a clip that still carries a field the template
        // has dropped can be edited. The values are checked after merging, since a required field
        // may be filled by the clip's old value.
        INTENTAR(comprobar_nombres_campos(*plantilla, valores));
        INTENTAR(comprobar_valores_campos(*plantilla, plantilla->valores_campos(nuevos)));
    }
    contenido->campos = std::move(nuevos);
    return {};
}

Resultado<SubtitulosPuestos> subtitulos_con_plantilla(Proyecto& proyecto,
                                                      const Plantilla& plantilla,
                                                      std::span<const FraseLinea> frases) {
    // The first text or paragraph field, in the template's order, receives the phrase.
    const auto campo = std::ranges::find_if(plantilla.campos, [](const Campo& uno) {
        return uno.tipo == TipoCampo::Texto || uno.tipo == TipoCampo::Parrafo;
    });
    if (campo == plantilla.campos.end()) {
        return fallo("la plantilla «{}» no tiene un campo de texto", plantilla.id);
    }
    if (frases.empty()) {
        return fallo("no hay nada transcrito en la línea de tiempo: transcribe antes la voz");
    }

    // Made after both refusals above, so they leave no empty track behind.
    SubtitulosPuestos puestos{proyecto::edicion::anadir_pista(proyecto, TipoPista::Superposicion)};
    for (size_t i = 0; i < frases.size(); ++i) {
        const FraseLinea& frase = frases[i];
        const double inicio = desde_cero(frase.inicio);
        // A phrase that runs into the next is cut at its start, as clips on one track may not
        // overlap: 1.0 to 3.2 followed by one at 3.0 becomes 1.0 to 3.0. This relies on `frases`
        // being in time order.
        const double fin =
            i + 1 < frases.size() ? std::fmin(frase.fin, frases[i + 1].inicio) : frase.fin;
        // Dropped without an error: 1.00 to 1.04 lasts 0.04 s, under the minimum. `clips` counts
        // only those placed.
        if (fin - inicio < subtitulo_minimo || base::recortar(frase.texto).empty()) continue;
        INTENTAR(proyecto.anadir_clip(puestos.pista, clip_de(plantilla, {{campo->id, frase.texto}},
                                                             frase.texto, inicio, fin - inicio)));
        ++puestos.clips;
    }
    return puestos;
}

}  // namespace tovel::catalogo
