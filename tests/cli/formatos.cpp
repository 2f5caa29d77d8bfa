// docs/formatos.md lists the keys of each file from the tables that read and write it.

#include "apoyo/apoyo.hpp"
#include "base/json/esquema.hpp"
#include "cola/linea.hpp"
#include "escritorio/config.hpp"
#include "proyecto/clip.hpp"
#include "proyecto/modelo.hpp"
#include "proyecto/transcripcion.hpp"

namespace tovel::cli {
namespace {

using json::detalle::Papel;

/// An object or a value of a file, as the page calls it, with the form of its type.
struct Fila {
    // Printed in the table as it stands, Markdown included. It is only a view, so the text must
    // outlive the row; the rows here use literals.
    std::string_view nombre;
    // Carries either the keys of an object or the names of a value's choices; tabla tells them
    // apart by whether nombres is empty.
    json::Forma forma;
};

// The type is given by hand and the name deduces nothing from it, so a row can pair a type with
// the wrong description without any error.
template <class T>
Fila fila(std::string_view nombre) {
    return {nombre, json::forma_de<T>()};
}

// Quotes each name as code and puts one blank between them. An empty list gives an empty cell.
std::string lista(std::span<const std::string_view> nombres) {
    std::string texto;
    for (const auto nombre : nombres)
        texto += fmt::format("{}`{}`", texto.empty() ? "" : " ", nombre);
    return texto;
}

// Keeps the order of the record's table, so reordering the keys there changes the page as well.
std::string claves_con(const json::Forma& forma, Papel papel) {
    std::vector<std::string_view> nombres;
    for (const auto& clave : forma.claves) {
        if (clave.papel == papel) nombres.push_back(clave.nombre);
    }
    return lista(nombres);
}

// These two roles don't stand for one key that could be listed, so they become notes at the end of
// the row's last cell.
std::string otras_claves(const json::Forma& forma) {
    std::string texto;
    for (const auto& clave : forma.claves) {
        if (clave.papel == Papel::Incrustado) texto += "; the keys of a record within it";
        if (clave.papel == Papel::Resto) texto += "; any other key is kept as it is";
    }
    return texto;
}

// Sorts the rows into a table of objects and a table of values, each in the order given. The
// heading for objects is printed even when there are none; the one for values appears only with a
// row under it.
std::string tabla(std::span<const Fila> filas) {
    std::string objetos =
        "| Object | Required | Optional | Optional, left out when neutral |\n|---|---|---|---|\n";
    std::string valores = "| Value | One of |\n|---|---|\n";
    bool con_valores = false;
    for (const auto& [nombre, forma] : filas) {
        if (forma.nombres.empty()) {
            // The columns follow what happens on writing: keys that are always written come before
            // those left out when neutral.
            objetos += fmt::format("| {} | {} | {} | {}{} |\n", nombre,
                                   claves_con(forma, Papel::Obligatorio),
                                   claves_con(forma, Papel::Siempre),
                                   claves_con(forma, Papel::Omitible), otras_claves(forma));
        } else {
            valores += fmt::format("| {} | {} |\n", nombre, lista(forma.nombres));
            con_valores = true;
        }
    }
    // The blank line is needed in Markdown: without it the second heading would be read as one
    // more row of the first table.
    return con_valores ? objetos + "\n" + valores : objetos;
}

// Built on the first call and shared afterwards. The name of each block is part of its mark in the
// page, so renaming one here without changing the page leaves the old block alone and adds a new
// one at the end.
const std::vector<std::pair<std::string_view, std::vector<Fila>>>& bloques() {
    using namespace proyecto;
    static const std::vector<std::pair<std::string_view, std::vector<Fila>>> todos{
        {"proyecto",
         {fila<Proyecto>("the file"),
          fila<Ajustes>("`ajustes`"),
          fila<Fps>("`ajustes.fps`"),
          fila<Medio>("a medium in `medios`"),
          fila<Pista>("a track in `pistas`"),
          fila<Clip>("a clip in a track's `clips`"),
          fila<ContenidoMedio>("a clip's `contenido` of `tipo` `medio`"),
          fila<ContenidoTexto>("of `tipo` `texto`"),
          fila<ContenidoPlantilla>("of `tipo` `plantilla`"),
          fila<ContenidoColor>("of `tipo` `color`"),
          fila<EstiloTexto>("a text's `estilo`"),
          fila<Transform>("a clip's `transform`"),
          fila<Recorte>("`transform.recorte`"),
          fila<Transicion>("a clip's `transicion`"),
          fila<Ecualizador>("a clip's `eq`"),
          fila<Marcador>("a marker in `marcadores`"),
          fila<Remoto>("`remoto`"),
          fila<AjustesRender>("`render`"),
          fila<TipoMedio>("a medium's `tipo`"),
          fila<TipoPista>("a track's `tipo`"),
          fila<Contenido>("the `tipo` of a `contenido`"),
          fila<Ajuste>("`transform.ajuste`"),
          fila<Alineacion>("`estilo.alineacion`")}},
        {"transcripcion",
         {fila<Transcripcion>("the file"), fila<Huella>("`huella`, of the take it was made from"),
          fila<Segmento>("a phrase in `segmentos`"), fila<Palabra>("a word in `palabras`")}},
        {"cola", {fila<cola::Linea>("a line"), fila<cola::Version>("its `version`")}},
        {"config",
         {fila<escritorio::Config>("the file"),
          fila<escritorio::Actualizaciones>("`actualizaciones`"),
          fila<escritorio::Avisos>("`avisos`"),
          fila<escritorio::MicrofonoPreferido>("`microfono_preferido`"),
          fila<escritorio::CanalActualizaciones>("`actualizaciones.canal`"),
          fila<escritorio::PanelEditor>("`panel_editor`")}},
    };
    return todos;
}

// Shared by all the blocks, which is why it is searched for from a block's own opening mark
// onwards.
constexpr std::string_view fin_de_bloque = "<!-- end of generated -->";

/// The page with each block between its marks made anew; a block without its marks is added at
/// the end, so that the comparison fails and the writer shows where it went.
std::string con_bloques(std::string pagina) {
    for (const auto& [nombre, filas] : bloques()) {
        // The line break belongs to the mark, so a mark with anything after it on its line isn't
        // found.
        const std::string marca =
            fmt::format("<!-- generated from the record tables: {} -->\n", nombre);
        const std::string contenido = tabla(filas);
        const size_t inicio = pagina.find(marca);
        // Passes npos on when the opening mark is missing, so one check covers both a missing
        // opening and a missing end.
        const size_t fin =
            inicio == std::string::npos ? inicio : pagina.find(fin_de_bloque, inicio);
        if (fin == std::string::npos) {
            pagina += fmt::format("\n{}{}{}\n", marca, contenido, fin_de_bloque);
        } else {
            // Replaces only what lies between the marks and keeps both, so a second run changes
            // nothing. The tables end in a line break, which leaves the closing mark on a line of
            // its own.
            pagina.replace(inicio + marca.size(), fin - inicio - marca.size(), contenido);
        }
    }
    return pagina;
}

TEST(Formatos, TheFileReferenceListsTheKeysThatTheTablesReadAndWrite) {
    const Ruta ruta = apoyo::en_fuentes("docs/formatos.md");
    // Kept apart from the new page because the comparison is with the text as it was before any
    // writing. A run that updates an outdated page therefore still fails, and the next one passes.
    const std::string escrita = apoyo::leer(ruta);
    const std::string pagina = con_bloques(escrita);
    if (std::getenv("ACTUALIZAR_DOCS")) apoyo::escribir(ruta, pagina);
    EXPECT_TRUE(escrita == pagina) << "run this test with ACTUALIZAR_DOCS=1";
}

// Pins the layout with three small tables, so that a mistake in tabla shows here and isn't simply
// copied into the page by an update.
TEST(Formatos, AKeyIsListedUnderWhatItsTableSaysOfIt) {
    // Required, written always, written unless neutral, and the rest of the keys.
    const auto marcador = tabla(std::vector{fila<proyecto::Marcador>("m")});
    EXPECT_THAT(marcador,
                testing::HasSubstr("| m | `id` `t` | `color` | `duracion` `nombre` `nota` |"));
    // The note about unknown keys closes the last cell, after the names of the keys left out when
    // neutral.
    EXPECT_THAT(tabla(std::vector{fila<proyecto::Proyecto>("p")}),
                testing::HasSubstr("`render`; any other key is kept as it is |"));
    // Checks only the end, since the empty table of objects comes first.
    EXPECT_THAT(tabla(std::vector{fila<proyecto::TipoPista>("t")}),
                testing::EndsWith("| t | `video` `superposicion` `audio` |\n"));
}

}  // namespace
}  // namespace tovel::cli
