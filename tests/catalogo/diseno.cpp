/*
 * Converts design packages held in memory into style packages and checks what is taken from each
 * file. convertir_paquete_diseno receives the files by path and a fallback name, and its result is
 * again a set of files by path, so the tests look both at the estilo.json inside it and at the
 * files carried over. The readers of the readme, leeme::lienzo and leeme::descripcion, are also
 * tested alone for their limits.
 */
#include "apoyo/apoyo.hpp"
#include "catalogo/estilos/diseno/convertir.hpp"
#include "catalogo/estilos/diseno/leeme.hpp"

namespace tovel::catalogo {
namespace {

using testing::ElementsAre;
using testing::Key;

// Reading the written JSON back also proves that the converted record is one the style reader
// accepts.
Estilo estilo_de(const ArchivosPaquete& convertido) {
    return apoyo::bien(json::leer<Estilo>(convertido.at("estilo.json")));
}

TEST(Diseno, TheRecordComesFromTheTokensAndTheReadme) {
    const Estilo estilo = estilo_de(convertir_paquete_diseno(
        {{"manifest.json", R"({"name": "acme"})"},
         {"tokens.json", R"j({"name": "otro",
            "color": {"tokens": [{"name": "Azul", "value": " #1a2b3c ", "usage": "fondo"},
                                 {"value": "rgb(0,0,0)"}, {"value": 3}, {"value": "#fff"}]},
            "type": {"families": {"display": "'Bebas Neue', Impact", "body": "Inter", "mal": 1},
                     "groups": [{"family": "display", "name": "Títulos"}, {"family": "display", "name": "Cifras"}]}})j"},
         {"readme.md",
          "# **Acme** Design\r\n> nota\nFormas `planas`\ny [claras](x.html).\n\nOtro párrafo.\n"
          "| Parte | Color |\n| x | y |\n\n"
          "| Tiempo | Parte | Qué pasa |\n|---|:-:|---|\n| 0:00–1:15 | *Gancho* | Pregunta |\n"
          "| 90 s | Cierre |\n| 1:02:03 | | nada |\n\nVertical, 1080 × 1920."}},
        "reserva"));

    // The manifest's name wins over that of the tokens, while the visible name is the readme's
    // heading without its markup.
    EXPECT_EQ(estilo.id, "acme");
    EXPECT_EQ(estilo.nombre, "Acme Design");
    EXPECT_EQ(estilo.lienzo, "9:16");
    // Values are trimmed, a colour without a name is kept, and anything that is not a hex string
    // is dropped.
    EXPECT_THAT(estilo.paleta,
                ElementsAre(ColorEstilo{"Azul", "#1a2b3c", "fondo"}, ColorEstilo{"", "#fff"}));
    // Only the first family of each list is kept, without quotes. Its use is the names of the
    // groups that refer to it, or its own key when none does.
    EXPECT_THAT(estilo.fuentes, ElementsAre(FuenteEstilo{"Inter", "body"},
                                            FuenteEstilo{"Bebas Neue", "Títulos, Cifras"}));
    // The first table has no times and is passed over. "0:00–1:15" becomes 0 to 75, "90 s" gives a
    // start without an end, and the row without a part is skipped.
    EXPECT_THAT(estilo.estructura,
                ElementsAre(Tramo{"Gancho", 0, 75, "Pregunta"}, Tramo{"Cierre", 90}));
    // The length is the one end that the table gives, not the later start at 90.
    EXPECT_EQ(estilo.duracion, 75);
    // The description is the first plain paragraph, past the quote, with its two lines joined and
    // its markup removed.
    EXPECT_EQ(estilo.recetas.at(0).prompt,
              "{objeto}, con el aspecto de este estilo: Formas planas y claras. Paleta: Azul "
              "#1a2b3c, #fff. "
              "Sin texto ni marcas de agua.");
}

TEST(Diseno, APackageThatSaysNothingIsNamedAfterItsFile) {
    // A manifest that does not parse is not an error: the conversion goes on with the fallback
    // name.
    const auto convertido = convertir_paquete_diseno({{"manifest.json", "{roto"}}, "ñu_Design");
    EXPECT_THAT(convertido, ElementsAre(Key("ESTILO.md"), Key("estilo.json")));
    const Estilo estilo = estilo_de(convertido);
    EXPECT_EQ(std::pair(estilo.id, estilo.nombre),
              std::pair(std::string("nu-design"), std::string("Ñu Design")));
    EXPECT_EQ(estilo.recetas.at(0).prompt, "{objeto} Sin texto ni marcas de agua.");
}

TEST(Diseno, TheCanvasIsTheFirstShapeThatIsNotPartOfANumber) {
    // A clock time is no shape, and neither is a match inside longer numbers: "19:16" holds 9:16,
    // "16:90" holds 16:9 and "21:1" holds 1:1. Sizes in pixels are reduced to their shape.
    const std::pair<const char*, std::optional<std::string>> casos[] = {
        {"1:1 y luego 16:9", "1:1"}, {"0:00–1:15, en 16 : 9", "16:9"},
        {"19:16, 16:90, 21:1", {}},  {"versión 2 9:16 30 fps", "9:16"},
        {"1920X1080", "16:9"},
    };
    for (const auto& [texto, lienzo] : casos) EXPECT_EQ(leeme::lienzo(texto), lienzo) << texto;
}

TEST(Diseno, TheDescriptionIsCutByCharacters) {
    // This is 400 characters but 401 bytes, so a cut by bytes would already shorten it. The
    // ellipsis is added on top of the 400, unlike in acortar, where it counts.
    const std::string justa = std::string(399, 'a') + "ñ";
    EXPECT_EQ(leeme::descripcion(justa), justa);
    EXPECT_EQ(leeme::descripcion(justa + "b"), justa + "…");
}

TEST(Diseno, ScenesAssetsFontsAndNotesAreCarriedOver) {
    const auto convertido = convertir_paquete_diseno(
        {{"manifest.json",
          R"({"components": [3, {"name": "Boton", "group": "Formularios", "summary": "Acción."}]})"},
         {"README.md", "Hola\n## Transcripción\n### Parte 1\nsecreto\n## Estilo\nfin\n"},
         {"tokens.css", ":root{}"},
         {"api/tokens.md", "# Color\n"},
         {"api/components/Boton.md", "# Boton\n\nUn botón.\n## Estados\n"},
         {"api/assets/logo.svg", "pierde"},
         {"assets/logo.svg", "gana"},
         {"assets/Fonts/Inter.TTF", "f"},
         {"components/Boton/preview.html", "<html><HEAD><title>"},
         {"components/Tarjeta/preview.html", "<p>"},
         {"components/Tarjeta/extra/preview.html", ""}},
        "x");

    // The copy in assets wins over the one in api/assets. A font goes both to fuentes and to
    // referencia, and only a preview directly inside its component's folder becomes a scene.
    EXPECT_THAT(
        convertido,
        ElementsAre(Key("ESTILO.md"), Key("escenas/Boton.html"), Key("escenas/Tarjeta.html"),
                    Key("estilo.json"), Key("fuentes/Inter.TTF"), Key("referencia/Fonts/Inter.TTF"),
                    testing::Pair("referencia/logo.svg", "gana"), Key("tokens.css")));
    // The styles go right after the opening head tag, found whatever its case, or at the top of a
    // page that has none.
    EXPECT_EQ(convertido.at("escenas/Boton.html"), "<html><HEAD><style>\n:root{}\n</style><title>");
    EXPECT_EQ(convertido.at("escenas/Tarjeta.html"), "<style>\n:root{}\n</style>\n<p>");
    // The transcript goes with its subsections up to the next heading of its level. Headings from
    // the api files are moved two levels down, and a component missing from the manifest still
    // gets its section.
    EXPECT_THAT(
        convertido.at("ESTILO.md"),
        testing::EndsWith(
            "para mirar.\n\nHola\n## Estilo\nfin\n\n## Tokens\n\n### Color\n\n## Componentes\n\n"
            "Cada uno tiene su escena en `escenas/<Nombre>.html`, de donde se copia la "
            "composición.\n"
            "\n### Boton (Formularios)\n\nAcción.\n\nUn botón.\n#### Estados\n\n### Tarjeta\n\n"));
}

}  // namespace
}  // namespace tovel::catalogo
