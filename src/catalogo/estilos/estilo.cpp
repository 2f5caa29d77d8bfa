/*
 * Maps a style to and from JSON, and holds the small checks that other code makes on a style. The
 * fields are split over two records: `documento` is both read and written, `instalacion` is only
 * written. So a style can be printed with what was found in its folder, while a document can't set
 * those fields. `comprobar_formato` and `comprobar_version` are not part of reading, so whoever
 * reads a document has to call them afterwards.
 */
#include "catalogo/estilos/estilo.hpp"

#include "base/color.hpp"
#include "base/json/esquema.hpp"
#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "plataforma/archivos.hpp"

namespace tovel::catalogo {

using json::campo;
using json::obligatorio;
using json::omitible;
using json::registro;

// clang-format off
JSON_DEFINIR(ColorEstilo, registro("ColorEstilo",
    campo("nombre", &ColorEstilo::nombre),
    obligatorio("hex", &ColorEstilo::hex),
    campo("uso", &ColorEstilo::uso)))

JSON_DEFINIR(FuenteEstilo, registro("FuenteEstilo",
    obligatorio("familia", &FuenteEstilo::familia),
    campo("uso", &FuenteEstilo::uso),
    omitible("archivo", &FuenteEstilo::archivo)))

JSON_DEFINIR(Tramo, registro("Tramo",
    obligatorio("nombre", &Tramo::nombre),
    omitible("desde", &Tramo::desde),
    omitible("hasta", &Tramo::hasta),
    campo("que", &Tramo::que),
    omitible("plantillas", &Tramo::plantillas)))

JSON_DEFINIR(Receta, registro("Receta",
    obligatorio("nombre", &Receta::nombre),
    campo("tipo", &Receta::tipo),
    obligatorio("prompt", &Receta::prompt),
    omitible("negativo", &Receta::negativo),
    omitible("notas", &Receta::notas)))

JSON_DEFINIR(EscenaEstilo, registro("EscenaEstilo",
    campo("nombre", &EscenaEstilo::nombre),
    omitible("html", &EscenaEstilo::html),
    omitible("imagen", &EscenaEstilo::imagen)))

static constexpr auto documento = registro("Estilo",
    obligatorio("formato", &Estilo::formato),
    campo("version", &Estilo::version),
    campo("id", &Estilo::id),
    campo("nombre", &Estilo::nombre),
    omitible("descripcion", &Estilo::descripcion),
    omitible("autor", &Estilo::autor),
    omitible("lienzo", &Estilo::lienzo),
    omitible("paleta", &Estilo::paleta),
    omitible("fuentes", &Estilo::fuentes),
    omitible("etiquetas", &Estilo::etiquetas),
    omitible("origen", &Estilo::origen),
    campo("precio", &Estilo::precio),
    campo("licencia", &Estilo::licencia),
    omitible("revision", &Estilo::revision),
    omitible("estructura", &Estilo::estructura),
    omitible("duracion", &Estilo::duracion),
    omitible("recetas", &Estilo::recetas));

// Fields that describe where the style lies on this disk. A field moved from here to `documento`
// would start to be taken from the file.
static constexpr auto instalacion = registro("Estilo",
    campo("carpeta", &Estilo::carpeta),
    omitible("reglas", &Estilo::reglas),
    omitible("escenas", &Estilo::escenas),
    omitible("portada", &Estilo::portada),
    omitible("demo", &Estilo::demo),
    omitible("referencia", &Estilo::referencia),
    campo("de_la_nube", &Estilo::de_la_nube),
    campo("del_proyecto", &Estilo::del_proyecto));
// clang-format on

bool leer_json(json::Lector& lector, Estilo& valor) {
    // Leaves the fields of `instalacion` untouched, even if the JSON has keys with their names.
    return documento.leer(lector, valor);
}

void escribir_json(json::Escritor& escritor, const Estilo& valor) {
    // Both records go into one object, one after the other, so their keys must not clash.
    // `incrustar` comes before each of them, because each would otherwise write an object of its
    // own.
    escritor.objeto([&] {
        escritor.incrustar();
        documento.escribir(escritor, valor);
        escritor.incrustar();
        instalacion.escribir(escritor, valor);
    });
}

Resultado<json::Valor> estilo_a_valor(const EstiloInstalado& estilo) {
    // Texts come from JSON, so only a path can keep the record from being written faithfully.
    if (!json::a_texto_fiel(estilo)) return fallo("path contains invalid UTF-8 characters");
    // Works on the finished value and not in the records above, so that only the printed form
    // changes.
    json::Valor valor = json::a_valor(estilo);
    // The document always has these keys; what is printed has them only when they say something.
    for (const auto& [lista, clave] :
         {std::pair{"paleta", "uso"}, {"fuentes", "uso"}, {"estructura", "que"}}) {
        // A list that is empty was not written, and `at` below needs the key to exist.
        if (!valor.tiene(lista)) continue;
        for (json::Valor& elemento : *valor.objeto()->at(lista).lista()) {
            // A colour with nombre "Tinta", hex "#112233" and an empty uso is printed with nombre
            // and hex only.
            if (elemento[clave].texto_o().empty()) elemento.objeto()->erase(clave);
        }
    }
    return valor;
}

// Needs `carpeta` to be filled in, as the font's path is joined to it. The disk is asked on every
// call, so the answer can change while the style stays the same.
std::optional<Ruta> Estilo::archivo(const FuenteEstilo& fuente) const {
    if (!fuente.archivo || !plataforma::es_archivo(carpeta / *fuente.archivo)) return std::nullopt;
    return carpeta / *fuente.archivo;
}

// Spaces are dropped from the style's own text only: "9 : 16" equals "9:16", but `forma` has to
// come without spaces. A style that names no canvas fits no shape.
bool Estilo::lienzo_es(std::string_view forma) const {
    return lienzo && base::reemplazar(base::recortar(*lienzo), " ", "") == forma;
}

// Two format names pass, and the rest of the document is read the same way under both.
Resultado<> comprobar_formato(const Estilo& estilo) {
    constexpr std::string_view formato_anterior = "quendril-estilo";
    if (estilo.formato == formato_de_estilo || estilo.formato == formato_anterior) return {};
    return fallo("no es un estilo de tovel (formato «{}»)", estilo.formato);
}

Resultado<> comprobar_version(const Estilo& estilo) {
    // Only higher numbers are refused: with `version_de_estilo` at 1, versions 0 and 1 pass and 2
    // fails. Raise the constant when the reader learns a newer format, or its documents will be
    // turned away here.
    if (estilo.version <= version_de_estilo) return {};
    return fallo("versión {} del formato; esta app entiende hasta la {}", estilo.version,
                 version_de_estilo);
}

// Opacity is accepted but dropped: "#11223380" gives 17, 34 and 51, the same as "#112233". Text
// that is not a colour gives no value, so a caller has to be ready for a palette entry without
// one.
std::optional<std::array<uint8_t, 3>> leer_color_hex(const ColorEstilo& color) {
    const auto rgba = base::leer_color_hex(
        color.hex, {.almohadilla = base::Almohadilla::Varias, .espacios = true, .corta = true});
    if (!rgba) return std::nullopt;
    return std::array{(*rgba)[0], (*rgba)[1], (*rgba)[2]};
}

}  // namespace tovel::catalogo
