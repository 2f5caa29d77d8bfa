// The JSON form of a template. Templates are read and never written.

#include "base/json/esquema.hpp"
#include "catalogo/plantillas/plantilla.hpp"

// Defines the reader of one type from a table that is built at compile time and shared by all
// calls. The function is `static`, so it serves this file alone. Below, the readers of enums and
// small types come before the records that hold them. The names given to `enumeracion` pair with
// the enum's values by position: "letra", "palabra" and "linea" are `Letra`, `Palabra` and
// `Linea`. A value added in the middle of an enum needs its name at the same place here, or the
// later names would read as the wrong values.
#define SE_LEE_COMO(Tipo, ...)                                 \
    static bool leer_json(json::Lector& lector, Tipo& valor) { \
        static constexpr auto tabla = __VA_ARGS__;             \
        return tabla.leer(lector, valor);                      \
    }

namespace tovel::catalogo {

using json::campo;
using json::enumeracion;
using json::obligatorio;
using json::registro;

namespace {

/// A colour in its long form, which unlike other records is never an array.
struct ConAlfa : ColorRef {};

// `ConAlfa` adds nothing to `ColorRef`; it exists to have a reader of its own. The reader of
// `ColorRef` tries a string and then this type. If it tried `ColorRef` itself as the second form,
// it would call itself without end.
bool leer_json(json::Lector& lector, ConAlfa& color) {
    static constexpr auto tabla =
        registro("ConAlfa", obligatorio("de", &ColorRef::de), campo("alfa", &ColorRef::alfa));
    // The kind of the next value is looked at before anything is read, so an array is turned down
    // here. The table points at members of `ColorRef`, hence the explicit type: the base part of
    // `color` is what gets filled.
    return lector.siguiente() == json::Clase::Objeto && tabla.leer<ColorRef>(lector, color);
}

/// Reads a value that has two forms, and makes one of either.
template <class Primera, class Segunda, class T>
bool leer_dos_formas(json::Lector& lector, std::string_view nombre, T& valor, auto de_primera,
                     auto de_segunda) {
    // Holds whichever form was read. Its index, 0 for `Primera` and 1 for `Segunda`, then picks
    // the function that turns it into a `T`.
    std::variant<Primera, Segunda> forma;
    // On failure `valor` has not been touched and keeps what it held before.
    if (!json::sin_etiqueta(nombre).leer(lector, forma)) return false;
    valor = forma.index() == 0 ? de_primera(std::get<0>(forma)) : de_segunda(std::get<1>(forma));
    return true;
}

// The match is exact, capitals included. A name that is none of these is not an error: it gives a
// default `Curva`, so a misspelt one still loads.
Curva curva_llamada(const std::string& nombre) {
    if (nombre == "estandar") return curva_estandar;
    if (nombre == "entrada") return curva_entrada;
    if (nombre == "salida") return curva_salida;
    return {};
}

}  // namespace

// Stands in `tovel::catalogo` and not in the unnamed namespace above, because argument-dependent
// lookup from the JSON code searches the namespace of the type and does not look inside unnamed
// ones. A plain string such as "{texto}" becomes the `de` of the colour and leaves `alfa` at its
// default; the object form can set both. The text is kept as written, with no check here that it
// names a colour.
static bool leer_json(json::Lector& lector, ColorRef& color) {
    return leer_dos_formas<std::string, ConAlfa>(
        lector, "ColorRef", color, [](const std::string& texto) { return ColorRef{texto}; },
        [](const ColorRef& con_alfa) { return con_alfa; });
}

// Takes a name or exactly four numbers: "salida" gives `curva_salida`, and [0.4, 0, 0.2, 1] fills
// the members of `Curva` in that order. The range of the numbers is not checked here.
static bool leer_json(json::Lector& lector, Curva& curva) {
    return leer_dos_formas<std::string, std::array<float, 4>>(
        lector, "Curva", curva, curva_llamada, [](const auto& p) {
            return Curva{p[0], p[1], p[2], p[3]};
        });
}

// One number serves both axes, so 12 reads the same as [12, 12], while [16, 8] sets them apart, in
// the order in which `Relleno` declares its members.
static bool leer_json(json::Lector& lector, Relleno& relleno) {
    return leer_dos_formas<float, std::array<float, 2>>(
        lector, "Relleno", relleno,
        [](float igual) {
            return Relleno{igual, igual};
        },
        [](const auto& ejes) {
            return Relleno{ejes[0], ejes[1]};
        });
}

// clang-format off
SE_LEE_COMO(Coord, json::sin_etiqueta("Coord"))
SE_LEE_COMO(Alinear, enumeracion("inicio", "centro", "fin"))
SE_LEE_COMO(UnidadTexto, enumeracion("letra", "palabra", "linea"))
SE_LEE_COMO(EfectoTexto, enumeracion("aparecer", "fundido", "subir", "bajar", "izquierda",
                                     "derecha", "escala", "rebote", "girar"))
SE_LEE_COMO(DireccionRecuadro, enumeracion("vertical", "horizontal"))
SE_LEE_COMO(TipoAnimacion, enumeracion("ninguna", "fundido", "deslizar", "escala", "rebote", "giro"))
SE_LEE_COMO(Lado, enumeracion("izquierda", "derecha", "arriba", "abajo"))
SE_LEE_COMO(TipoBucle, enumeracion("latido", "flotar", "parpadeo", "balanceo", "rodar"))

JSON_DEFINIR(TipoCampo, enumeracion("texto", "imagen", "color", "parrafo"))
JSON_DEFINIR(Anclaje, enumeracion("arriba-izquierda", "arriba", "arriba-derecha",
                                  "izquierda", "centro", "derecha",
                                  "abajo-izquierda", "abajo", "abajo-derecha"))
JSON_DEFINIR(CategoriaPlantilla, enumeracion("mencion", "fuente", "herramienta", "comentario",
                                             "titulo", "tercio-inferior", "apertura", "subtitulo",
                                             "llamada", "redes", "creditos", "otra"))

SE_LEE_COMO(Contorno, registro("Contorno",
    obligatorio("color", &Contorno::color),
    campo("ancho", &Contorno::ancho)))

SE_LEE_COMO(SombraTexto, registro("SombraTexto",
    campo("color", &SombraTexto::color),
    campo("x", &SombraTexto::x),
    campo("y", &SombraTexto::y),
    campo("desenfoque", &SombraTexto::desenfoque)))

SE_LEE_COMO(EstiloTextoPlantilla, registro("Estilo",
    campo("fuente", &EstiloTextoPlantilla::fuente),
    campo("tamano", &EstiloTextoPlantilla::tamano),
    campo("color", &EstiloTextoPlantilla::color),
    campo("negrita", &EstiloTextoPlantilla::negrita),
    campo("mayusculas", &EstiloTextoPlantilla::mayusculas),
    campo("alineacion", &EstiloTextoPlantilla::alineacion),
    campo("ancho_max", &EstiloTextoPlantilla::ancho_max),
    campo("contorno", &EstiloTextoPlantilla::contorno),
    campo("sombra", &EstiloTextoPlantilla::sombra)))

SE_LEE_COMO(Ola, registro("Ola",
    campo("altura", &Ola::altura),
    campo("periodo", &Ola::periodo)))

SE_LEE_COMO(AnimTexto, registro("AnimTexto",
    campo("unidad", &AnimTexto::unidad),
    campo("efecto", &AnimTexto::efecto),
    campo("duracion", &AnimTexto::duracion),
    campo("escalonado", &AnimTexto::escalonado),
    campo("retardo", &AnimTexto::retardo),
    campo("distancia", &AnimTexto::distancia),
    campo("escala", &AnimTexto::escala),
    campo("angulo", &AnimTexto::angulo),
    campo("curva", &AnimTexto::curva),
    campo("ola", &AnimTexto::ola)))

SE_LEE_COMO(ElementoTexto, registro("variant Elemento::Texto",
    obligatorio("texto", &ElementoTexto::texto),
    campo("estilo", &ElementoTexto::estilo),
    campo("animacion", &ElementoTexto::animacion)))

SE_LEE_COMO(ElementoImagen, registro("variant Elemento::Imagen",
    obligatorio("campo", &ElementoImagen::campo),
    campo("alto", &ElementoImagen::alto),
    campo("ancho", &ElementoImagen::ancho)))

SE_LEE_COMO(Trazo, registro("Trazo",
    obligatorio("desde", &Trazo::desde),
    obligatorio("hasta", &Trazo::hasta),
    campo("ancho", &Trazo::ancho),
    campo("color", &Trazo::color),
    campo("flecha", &Trazo::flecha),
    campo("brillo", &Trazo::brillo)))

SE_LEE_COMO(Trazos, registro("Trazos",
    obligatorio("ancho", &Trazos::ancho),
    obligatorio("alto", &Trazos::alto),
    campo("trazos", &Trazos::trazos)))

SE_LEE_COMO(Borde, registro("Borde",
    obligatorio("color", &Borde::color),
    campo("ancho", &Borde::ancho)))

static bool leer_json(json::Lector& lector, Elemento& valor);

// Boxes hold elements and an element may be a box, so the two readers call each other; that is why
// the one for `Elemento` is declared just above and defined just below. There, the "tipo" of the
// object chooses the alternative of the variant, again by position: "recuadro" is the first,
// `Recuadro`, and "trazos" the last, `Trazos`. A new kind of element must be added at the same
// place in both lists.
SE_LEE_COMO(Recuadro, registro("Recuadro",
    campo("color", &Recuadro::color),
    campo("radio", &Recuadro::radio),
    campo("borde", &Recuadro::borde),
    campo("relleno", &Recuadro::relleno),
    campo("separacion", &Recuadro::separacion),
    campo("direccion", &Recuadro::direccion),
    campo("alinear", &Recuadro::alinear),
    campo("ancho", &Recuadro::ancho),
    campo("alto", &Recuadro::alto),
    campo("ancho_min", &Recuadro::ancho_min),
    campo("elementos", &Recuadro::elementos)))

SE_LEE_COMO(Elemento, json::etiquetado("Elemento", "tipo", "recuadro", "texto", "imagen", "trazos"))

JSON_DEFINIR(Campo, registro("Campo",
    obligatorio("id", &Campo::id),
    campo("nombre", &Campo::nombre),
    campo("tipo", &Campo::tipo),
    campo("defecto", &Campo::defecto),
    json::omitible("obligatorio", &Campo::obligatorio),
    json::omitible("ayuda", &Campo::ayuda)))

SE_LEE_COMO(Posicion, registro("Posicion",
    campo("anclaje", &Posicion::anclaje),
    campo("margen", &Posicion::margen)))

SE_LEE_COMO(Animacion, registro("Animacion",
    campo("tipo", &Animacion::tipo),
    campo("duracion", &Animacion::duracion),
    campo("curva", &Animacion::curva),
    campo("desde", &Animacion::desde),
    campo("distancia", &Animacion::distancia),
    campo("escala", &Animacion::escala),
    campo("fundido", &Animacion::fundido),
    campo("angulo", &Animacion::angulo)))

SE_LEE_COMO(Bucle, registro("Bucle",
    obligatorio("tipo", &Bucle::tipo),
    campo("periodo", &Bucle::periodo),
    campo("intensidad", &Bucle::intensidad)))

SE_LEE_COMO(Plantilla, registro("Plantilla",
    obligatorio("id", &Plantilla::id),
    obligatorio("nombre", &Plantilla::nombre),
    campo("categoria", &Plantilla::categoria),
    campo("descripcion", &Plantilla::descripcion),
    campo("campos", &Plantilla::campos),
    campo("duracion", &Plantilla::duracion),
    campo("posicion", &Plantilla::posicion),
    obligatorio("elementos", &Plantilla::elementos),
    campo("entrada", &Plantilla::entrada),
    campo("salida", &Plantilla::salida),
    campo("bucle", &Plantilla::bucle),
    campo("fondo", &Plantilla::fondo),
    campo("miniatura", &Plantilla::miniatura)))
// clang-format on

Resultado<Plantilla> leer_plantilla(std::string_view texto) {
    // The way in for other files, which cannot call the static reader of `Plantilla`. The tables
    // settle the form of the JSON, not its sense: whether a "{field}" placeholder or the `campo`
    // of an image names one of the template's own fields is not looked at here.
    return json::leer<Plantilla>(texto);
}

}  // namespace tovel::catalogo
