/*
 * Builds the table that gives the voice commands of `cli::accion_voz` to an agent as tools. A tool
 * pairs the names of its arguments with member pointers of its command's struct, so that arguments
 * sent by name can be stored in the field they belong to. Settings kept in a nested struct have a
 * table of their own, a function handed to `grupo` as a template argument together with the member
 * that holds the struct. No command runs here: the result is a plain description, built anew on
 * each call.
 */
#include "mcp/herramientas/declarar.hpp"

namespace tovel::mcp {

using namespace cli::accion_voz;
using cli::AjustesSilencio;
using cli::AjustesVoz;

// clang-format off
namespace {

// Its pointers are to members of `AjustesVoz`, so the table fits the `ajustes` field of
// `Procesar`, which `grupo` is given. The quoted names are what an agent sends: changing one
// breaks its calls, while renaming the C++ field alone does not. The return type is deduced, so
// the definition has to come before its use below.
auto ajustes_de_voz() {
    return tabla(
        opcional("graves_frecuencia", &AjustesVoz::graves_frecuencia),
        opcional("graves_ganancia", &AjustesVoz::graves_ganancia),
        opcional("agudos_frecuencia", &AjustesVoz::agudos_frecuencia),
        opcional("agudos_ganancia", &AjustesVoz::agudos_ganancia),
        opcional("puerta_umbral", &AjustesVoz::puerta_umbral),
        opcional("compresor_umbral", &AjustesVoz::compresor_umbral),
        opcional("compresor_ratio", &AjustesVoz::compresor_ratio),
        opcional("compresor_ataque", &AjustesVoz::compresor_ataque),
        opcional("compresor_liberacion", &AjustesVoz::compresor_liberacion),
        opcional("limitador_umbral", &AjustesVoz::limitador_umbral),
        opcional("ganancia_compensacion", &AjustesVoz::ganancia_compensacion));
}

// Shared by `voz_silencios` and `voz_limpiar`, so an argument added here appears in both. Entries
// also carry a key, spelled with hyphens where the argument has underscores: `margen_antes` goes
// with `mcp-arg-margen-antes`.
auto ajustes_de_silencio() {
    return tabla(
        opcional("minimo", &AjustesSilencio::minimo, "mcp-arg-minimo"),
        opcional("margen_antes", &AjustesSilencio::margen_antes, "mcp-arg-margen-antes"),
        opcional("margen_despues", &AjustesSilencio::margen_despues, "mcp-arg-margen-despues"),
        opcional("sobre_ruido", &AjustesSilencio::sobre_ruido, "mcp-arg-sobre-ruido"));
}

}  // namespace

// `entrada`, `proyecto` and `clip` are separate optional arguments where a tool has them together;
// this table does not say which combinations make sense. `voz_presets` takes no arguments at all.
std::vector<Herramienta> herramientas_de_voz() {
    return {
        herramienta<Procesar>("voz_procesar",
            opcional("entrada", &Procesar::entrada, "mcp-arg-entrada-audio"),
            opcional("salida", &Procesar::salida),
            opcional("proyecto", &Procesar::proyecto, "mcp-arg-proyecto-del-clip"),
            opcional("clip", &Procesar::clip),
            opcional("preset", &Procesar::preset),
            opcional("lufs", &Procesar::lufs),
            opcional("sin_ruido", &Procesar::sin_ruido),
            opcional("mono", &Procesar::mono),
            opcional("float32", &Procesar::float32),
            grupo<ajustes_de_voz>(&Procesar::ajustes)),
        herramienta<Presets>("voz_presets"),
        herramienta<Silencios>("voz_silencios",
            opcional("entrada", &Silencios::entrada, "mcp-arg-entrada-audio"),
            opcional("proyecto", &Silencios::proyecto, "mcp-arg-proyecto-del-clip"),
            opcional("clip", &Silencios::clip, "mcp-arg-clip"),
            grupo<ajustes_de_silencio>(&Silencios::ajustes)),
        herramienta<Transcribir>("voz_transcribir",
            opcional("entrada", &Transcribir::entrada, "mcp-arg-entrada-audio"),
            opcional("proyecto", &Transcribir::proyecto, "mcp-arg-proyecto-del-clip"),
            opcional("clip", &Transcribir::clip, "mcp-arg-clip"),
            opcional("modelo", &Transcribir::modelo),
            opcional("idioma", &Transcribir::idioma),
            opcional("forzar", &Transcribir::forzar)),
        herramienta<Subtitulos>("voz_subtitulos", el_proyecto<Subtitulos>(),
            opcional("srt", &Subtitulos::srt),
            opcional("insertar", &Subtitulos::insertar),
            opcional("plantilla", &Subtitulos::plantilla),
            opcional("max_palabras", &Subtitulos::max_palabras),
            opcional("max_segundos", &Subtitulos::max_segundos)),
        herramienta<Limpiar>("voz_limpiar", el_proyecto<Limpiar>(),
            opcional("clip", &Limpiar::clip),
            opcional("aplicar", &Limpiar::aplicar),
            opcional("solo", &Limpiar::solo),
            opcional("sin_silencios", &Limpiar::sin_silencios),
            opcional("sin_muletillas", &Limpiar::sin_muletillas),
            opcional("sin_repeticiones", &Limpiar::sin_repeticiones),
            opcional("muletillas", &Limpiar::muletillas),
            opcional("sin_transcribir", &Limpiar::sin_transcribir),
            opcional("modelo", &Limpiar::modelo),
            opcional("idioma", &Limpiar::idioma),
            grupo<ajustes_de_silencio>(&Limpiar::ajustes)),
    };
}
// clang-format on

}  // namespace tovel::mcp
