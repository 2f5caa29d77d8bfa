// The JSON form of the project's records.

#include "base/json/esquema.hpp"
#include "proyecto/modelo.hpp"

namespace tovel::proyecto {

using json::campo;
using json::obligatorio;
using json::omitible;
using json::registro;

namespace {

/// The object form of a fit holds null and nothing else, though that of other names may hold {}.
struct FormaDeAjuste : json::detalle::FormaPropia {
    // Reads the value twice: a first pass checks only what an object form holds, then the reader
    // goes back and the ordinary reader of `Ajuste` does the real work. The "ajuste" field of
    // `Transform` asks for this form through `como`; the other fields in these tables keep the
    // default one. False means that the value was refused, and `ajuste` is not touched by the
    // first pass. For example, "llenar" skips the check, {"llenar": null} passes it and is read
    // again from its brace, and {"llenar": {}} is refused before `leer_json` sees it.
    static bool leer(json::Lector& lector, Ajuste& ajuste) {
        // Must be taken before anything is consumed, since it is the place that the second pass
        // starts from.
        const auto inicio = lector.marca();
        // Called by `lector.objeto` with a key, while the reader stands at that key's value. The
        // key is ignored on purpose: whether it names a known fit is left to `leer_json`, so that
        // unknown names are handled in one place. The capture by reference is fine because the
        // lambda is used only within this call.
        const auto nulo = [&](std::string_view) {
            // A null still has to be consumed with `saltar`, or the object reader would find it
            // where it expects a comma or the closing brace. Any other kind of value, be it {}, a
            // number or a string, is reported as the wrong type for "unit", and that result goes
            // back through `objeto`.
            return lector.siguiente() == json::Clase::Nulo ? lector.saltar()
                                                           : lector.tipo_invalido("unit");
        };
        // The order of the two conditions matters: `objeto` runs only when an object comes next,
        // so the plain string form gets past without being consumed or refused. When the walk
        // fails, the function returns at once and does not go back to the mark, which leaves the
        // error from the first pass as the one reported.
        if (lector.siguiente() == json::Clase::Objeto && !lector.objeto(nulo)) return false;
        // After a good first pass the reader stands behind the object; without this step
        // `leer_json` would start on whatever follows the fit in the enclosing record. For a
        // string the check consumed nothing, so this changes nothing.
        lector.volver(inicio);
        // Matches the name against the enumeration given for `Ajuste` below and is the one step
        // that can set `ajuste`. A change to the accepted names therefore belongs in that
        // enumeration and not here.
        return leer_json(lector, ajuste);
    }
};

}  // namespace

// clang-format off
JSON_DEFINIR(Ajuste, json::enumeracion("encajar", "llenar", "original"))
JSON_DEFINIR(Alineacion, json::enumeracion("izquierda", "centro", "derecha"))
JSON_DEFINIR(TipoMedio, json::enumeracion("video", "audio", "imagen"))
JSON_DEFINIR(TipoPista, json::enumeracion("video", "superposicion", "audio"))

JSON_DEFINIR(Recorte, registro("Recorte",
    campo("izquierda", &Recorte::izquierda),
    campo("arriba", &Recorte::arriba),
    campo("derecha", &Recorte::derecha),
    campo("abajo", &Recorte::abajo)))

JSON_DEFINIR(Transform, registro("Transform",
    campo("x", &Transform::x),
    campo("y", &Transform::y),
    campo("escala", &Transform::escala),
    campo("rotacion", &Transform::rotacion),
    campo("ajuste", &Transform::ajuste).como<FormaDeAjuste>(),
    omitible("recorte", &Transform::recorte),
    omitible("desenfoque", &Transform::desenfoque)))

JSON_DEFINIR(Transicion, registro("Transicion",
    obligatorio("tipo", &Transicion::tipo),
    obligatorio("duracion", &Transicion::duracion)))

JSON_DEFINIR(Ecualizador, registro("Ecualizador",
    omitible("graves_db", &Ecualizador::graves_db),
    omitible("medios_db", &Ecualizador::medios_db),
    omitible("agudos_db", &Ecualizador::agudos_db)))

JSON_DEFINIR(EstiloTexto, registro("EstiloTexto",
    campo("fuente", &EstiloTexto::fuente),
    campo("tamano", &EstiloTexto::tamano),
    campo("color", &EstiloTexto::color),
    omitible("fondo", &EstiloTexto::fondo),
    omitible("negrita", &EstiloTexto::negrita),
    campo("alineacion", &EstiloTexto::alineacion)))

JSON_DEFINIR(ContenidoMedio, registro("variant Contenido::Medio",
    obligatorio("medio", &ContenidoMedio::medio),
    campo("entrada", &ContenidoMedio::entrada),
    omitible("velocidad", &ContenidoMedio::velocidad)))

JSON_DEFINIR(ContenidoTexto, registro("variant Contenido::Texto",
    obligatorio("texto", &ContenidoTexto::texto),
    campo("estilo", &ContenidoTexto::estilo)))

JSON_DEFINIR(ContenidoPlantilla, registro("variant Contenido::Plantilla",
    obligatorio("plantilla", &ContenidoPlantilla::plantilla),
    campo("campos", &ContenidoPlantilla::campos)))

JSON_DEFINIR(ContenidoColor, registro("variant Contenido::Color",
    obligatorio("color", &ContenidoColor::color)))

JSON_DEFINIR(Contenido,
    json::etiquetado("Contenido", "tipo", "medio", "texto", "plantilla", "color"))

JSON_DEFINIR(Clip, registro("Clip",
    obligatorio("id", &Clip::id),
    obligatorio("inicio", &Clip::inicio),
    obligatorio("duracion", &Clip::duracion),
    obligatorio("contenido", &Clip::contenido),
    omitible("nombre", &Clip::nombre),
    omitible("volumen_db", &Clip::volumen_db),
    omitible("fade_in", &Clip::fade_in),
    omitible("fade_out", &Clip::fade_out),
    omitible("opacidad", &Clip::opacidad),
    omitible("transform", &Clip::transform),
    omitible("transicion", &Clip::transicion),
    omitible("grupo", &Clip::grupo),
    omitible("eq", &Clip::eq),
    omitible("paneo", &Clip::paneo),
    omitible("silenciado", &Clip::silenciado),
    omitible("bucle", &Clip::bucle)))

JSON_DEFINIR(Fps, registro("Fps",
    obligatorio("num", &Fps::num),
    obligatorio("den", &Fps::den)))

JSON_DEFINIR(Ajustes, registro("Ajustes",
    obligatorio("ancho", &Ajustes::ancho),
    obligatorio("alto", &Ajustes::alto),
    obligatorio("fps", &Ajustes::fps),
    campo("frecuencia", &Ajustes::frecuencia),
    omitible("solo_audio", &Ajustes::solo_audio)))

JSON_DEFINIR(Medio, registro("Medio",
    obligatorio("ruta", &Medio::ruta),
    obligatorio("tipo", &Medio::tipo),
    omitible("duracion", &Medio::duracion),
    omitible("ancho", &Medio::ancho),
    omitible("alto", &Medio::alto),
    omitible("fps", &Medio::fps),
    omitible("tiene_audio", &Medio::tiene_audio),
    omitible("hash", &Medio::hash),
    omitible("transcripcion", &Medio::transcripcion)))

JSON_DEFINIR(Pista, registro("Pista",
    obligatorio("id", &Pista::id),
    obligatorio("tipo", &Pista::tipo),
    omitible("nombre", &Pista::nombre),
    omitible("silenciada", &Pista::silenciada),
    omitible("oculta", &Pista::oculta),
    omitible("bloqueada", &Pista::bloqueada),
    omitible("volumen_db", &Pista::volumen_db),
    campo("clips", &Pista::clips)))

JSON_DEFINIR(Marcador, registro("Marcador",
    obligatorio("id", &Marcador::id),
    obligatorio("t", &Marcador::t),
    omitible("duracion", &Marcador::duracion),
    omitible("nombre", &Marcador::nombre),
    omitible("nota", &Marcador::nota),
    campo("color", &Marcador::color)))

JSON_DEFINIR(Remoto, registro("Remoto",
    obligatorio("fuente", &Remoto::fuente),
    obligatorio("pieza", &Remoto::pieza),
    obligatorio("subida", &Remoto::subida),
    omitible("enlace", &Remoto::enlace)))

JSON_DEFINIR(AjustesRender, registro("AjustesRender",
    campo("formato", &AjustesRender::formato),
    campo("calidad", &AjustesRender::calidad),
    omitible("carpeta", &AjustesRender::carpeta),
    omitible("nombre", &AjustesRender::nombre),
    omitible("sin_hardware", &AjustesRender::sin_hardware)))

JSON_DEFINIR(Proyecto, registro("Proyecto",
    campo("formato", &Proyecto::formato),
    campo("version", &Proyecto::version),
    campo("nombre", &Proyecto::nombre),
    campo("ajustes", &Proyecto::ajustes),
    campo("medios", &Proyecto::medios),
    campo("pistas", &Proyecto::pistas),
    omitible("marcadores", &Proyecto::marcadores),
    omitible("estilo", &Proyecto::estilo),
    omitible("guion", &Proyecto::guion),
    omitible("remoto", &Proyecto::remoto),
    omitible("render", &Proyecto::render),
    json::resto(&Proyecto::otros)))
// clang-format on

}  // namespace tovel::proyecto
