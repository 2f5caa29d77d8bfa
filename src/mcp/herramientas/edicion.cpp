/*
 * Declares tools for editing the timeline and its clips, as two lists of entries. An entry pairs a
 * tool name with a command record and names the members that its arguments fill; `herramienta`
 * joins them through `tabla`, in the order written. The member pointer gives the type, and from it
 * comes the schema, so a new type for a member in its record needs no edit here. A form in angle
 * brackets, `Natural` unless given, decides how that type is read and described.
 */
#include "mcp/herramientas/declarar.hpp"

namespace tovel::mcp {

using namespace cli::orden;

// clang-format off
std::vector<Herramienta> herramientas_de_linea() {
    // Arguments in the `Tiempo` form are held as text in the records, and their schema allows both
    // a string such as `1:23.5` and a number of seconds. `duracion` of `medio` lacks that form and
    // follows its member's own type. `medio` of `clip` is a `TextoDeRuta`, which refuses a NUL
    // because the text may be used as a path. `rutas` is listed as required, though a call without
    // it is let through. An optional member that a call leaves out keeps its initialiser, so
    // defaults are changed in the record and not in this list.
    return {
        herramienta<Nuevo>("nuevo", el_proyecto<Nuevo>(),
            opcional("nombre", &Nuevo::nombre),
            opcional("ancho", &Nuevo::ancho),
            opcional("alto", &Nuevo::alto),
            opcional("fps", &Nuevo::fps),
            opcional("solo_audio", &Nuevo::solo_audio)),
        herramienta<Info>("info", el_proyecto<Info>()),
        herramienta<En>("en", el_proyecto<En>(),
            requerido<Tiempo>("tiempo", &En::tiempo)),
        herramienta<Validar>("validar", el_proyecto<Validar>()),
        herramienta<Medio>("medio", el_proyecto<Medio>(),
            esperado("rutas", &Medio::rutas),
            opcional("duracion", &Medio::duracion)),
        herramienta<Clip>("clip", el_proyecto<Clip>(),
            requerido<TextoDeRuta>("medio", &Clip::medio),
            opcional("pista", &Clip::pista),
            opcional<Tiempo>("en", &Clip::en),
            opcional<Tiempo>("desde", &Clip::desde),
            opcional<Tiempo>("duracion", &Clip::duracion)),
        herramienta<Texto>("texto", el_proyecto<Texto>(),
            requerido("texto", &Texto::texto),
            opcional("pista", &Texto::pista),
            requerido<Tiempo>("en", &Texto::en),
            opcional<Tiempo>("duracion", &Texto::duracion),
            opcional("tamano", &Texto::tamano),
            opcional("color", &Texto::color),
            opcional("y", &Texto::y)),
        herramienta<Mover>("mover", el_proyecto<Mover>(), el_clip<Mover>(),
            requerido<Tiempo>("en", &Mover::en),
            opcional("pista", &Mover::pista)),
        herramienta<Recortar>("recortar", el_proyecto<Recortar>(), el_clip<Recortar>(),
            opcional<Tiempo>("inicio", &Recortar::inicio),
            opcional<Tiempo>("fin", &Recortar::fin)),
        herramienta<Dividir>("dividir", el_proyecto<Dividir>(), el_clip<Dividir>(),
            requerido<Tiempo>("tiempo", &Dividir::tiempo)),
        herramienta<Quitar>("quitar", el_proyecto<Quitar>(), el_clip<Quitar>(),
            opcional("cerrar_hueco", &Quitar::cerrar_hueco)),
        herramienta<QuitarTramo>("quitar_tramo", el_proyecto<QuitarTramo>(),
            requerido<Tiempo>("desde", &QuitarTramo::desde),
            requerido<Tiempo>("hasta", &QuitarTramo::hasta)),
    };
}

std::vector<Herramienta> herramientas_de_clip() {
    // The name of a tool is independent of its record's: `eq` fills `Ecualizar`. An argument
    // without an explicit key gets one made from the two names, such as `mcp-eq-graves`, so
    // renaming either also changes which text is looked up. An explicit key can share a text: `en`
    // of `plantilla` names `mcp-texto-en`, the very key that `en` of `texto` gets by derivation.
    // `catalogo` is the one entry where the project may be absent, hence `opcional` in place of
    // `el_proyecto`.
    return {
        herramienta<Volumen>("volumen", el_proyecto<Volumen>(), el_clip<Volumen>(),
            requerido("db", &Volumen::db)),
        herramienta<Fundido>("fundido", el_proyecto<Fundido>(), el_clip<Fundido>(),
            opcional("entrada", &Fundido::entrada),
            opcional("salida", &Fundido::salida)),
        herramienta<Ecualizar>("eq", el_proyecto<Ecualizar>(), el_clip<Ecualizar>(),
            opcional("graves", &Ecualizar::graves),
            opcional("medios", &Ecualizar::medios),
            opcional("agudos", &Ecualizar::agudos)),
        herramienta<Bucle>("bucle", el_proyecto<Bucle>(), el_clip<Bucle>(),
            opcional("no", &Bucle::no)),
        herramienta<Desenfocar>("desenfocar", el_proyecto<Desenfocar>(), el_clip<Desenfocar>(),
            requerido("radio", &Desenfocar::radio, "mcp-desenfoque-radio")),
        herramienta<RecortarBordes>("recortar_bordes", el_proyecto<RecortarBordes>(),
            el_clip<RecortarBordes>(),
            opcional("izquierda", &RecortarBordes::izquierda, "mcp-recorte-izquierda"),
            opcional("derecha", &RecortarBordes::derecha, "mcp-recorte-derecha"),
            opcional("arriba", &RecortarBordes::arriba, "mcp-recorte-arriba"),
            opcional("abajo", &RecortarBordes::abajo, "mcp-recorte-abajo"),
            opcional("quitar", &RecortarBordes::quitar, "mcp-recorte-quitar")),
        herramienta<Paneo>("paneo", el_proyecto<Paneo>(), el_clip<Paneo>(),
            requerido("valor", &Paneo::valor)),
        herramienta<Silenciar>("silenciar", el_proyecto<Silenciar>(), el_clip<Silenciar>(),
            opcional("no", &Silenciar::no)),
        herramienta<Normalizar>("normalizar", el_proyecto<Normalizar>(), el_clip<Normalizar>(),
            opcional("lufs", &Normalizar::lufs)),
        herramienta<Transicion>("transicion", el_proyecto<Transicion>(), el_clip<Transicion>(),
            opcional("tipo", &Transicion::tipo),
            opcional("duracion", &Transicion::duracion)),
        herramienta<Catalogo>("catalogo",
            opcional("proyecto", &Catalogo::proyecto)),
        herramienta<Plantilla>("plantilla", el_proyecto<Plantilla>(),
            requerido("id", &Plantilla::id),
            requerido<Tiempo>("en", &Plantilla::en, "mcp-texto-en"),
            opcional<Tiempo>("duracion", &Plantilla::duracion),
            opcional<CamposDePlantilla>("campos", &Plantilla::campos),
            opcional("pista", &Plantilla::pista)),
        herramienta<Campos>("campos", el_proyecto<Campos>(), el_clip<Campos>(),
            esperado<CamposDePlantilla>("campos", &Campos::campos)),
    };
}
// clang-format on

}  // namespace tovel::mcp
