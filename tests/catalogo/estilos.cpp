/*
 * Writes style folders to disk and checks how one is read, how several roots are merged into a
 * list, and which styles the project files use. A style has two sides: what its estilo.json says,
 * and what its folder holds, such as the cover, demo, scenes and reference files, which is found
 * by looking. In a listing the cloud folder, the libraries and the project are merged by id, with
 * the later one winning, and a folder that does not read becomes a problem instead of ending the
 * listing.
 */
#include "apoyo/apoyo.hpp"
#include "catalogo/estilos/instalados.hpp"

namespace tovel::catalogo {
namespace {

using apoyo::bien;
using apoyo::escribir;
using testing::ElementsAre;

// `claves` goes before the format key, so it must be empty or end in a comma.
void poner_estilo(const Ruta& carpeta, std::string_view claves = "") {
    escribir(carpeta / "estilo.json", fmt::format(R"({{{} "formato": "tovel-estilo"}})", claves));
}

TEST(Estilos, TheDocumentReadsBackButNeverFillsWhatTheFolderSays) {
    const auto estilo =
        bien(json::leer<Estilo>(R"({"formato": "x", "carpeta": "/etc", "de_la_nube": true,
        "precio": {"b": 1, "a": null}, "paleta": [["Azul", "#00f"]], "lienzo": " 9 : 16 ", "duracion": 3,
        "estructura": [{"nombre": "Gancho", "hasta": 5}], "recetas": [["r", "imagen", "p"]], "fuentes": [["Inter"]]})"));
    // The document claims a folder and a cloud origin, but both must come from where the style is
    // found.
    EXPECT_EQ(estilo.carpeta, "");
    EXPECT_FALSE(estilo.de_la_nube);
    EXPECT_TRUE(estilo.lienzo_es("9:16"));
    EXPECT_EQ(bien(json::leer<Estilo>(json::a_texto(estilo))), estilo);
    // A colour can be read from a list but is written as an object, so this checks the form that
    // goes out.
    EXPECT_EQ(json::a_texto(bien(estilo_a_valor(estilo))["paleta"]),
              R"([{"hex":"#00f","nombre":"Azul"}])");
    // JSON text has to be valid UTF-8, so a path with other bytes gives an error instead of a
    // damaged value.
    EXPECT_EQ(apoyo::error_de(estilo_a_valor({.carpeta = "\xFF"})),
              "path contains invalid UTF-8 characters");
}

TEST(Estilos, AFolderIsReadWithWhatItHolds) {
    poner_estilo("neon_azul", R"("id": " ", "fuentes": [["A", "", "a.ttf"], ["B", "", "b.ttf"]],)");
    // "portada.png/x" makes portada.png a folder, so the cover has to be the .jpg.
    for (const char* archivo :
         {"estilo.md", "a.ttf", "portada.jpg", "portada.png/x", "demo.mov", "demo.webm",
          "escenas/a.html", "escenas/a.png", "escenas/b.htm", "escenas/c.gif", "escenas/F.PNG",
          "referencia/z.pdf", "referencia/sub/b.png", "referencia/.cache/c"}) {
        escribir(Ruta("neon_azul") / archivo, "");
    }
    // The link leads back to referencia itself, so following it would list the same files again
    // and again.
    std::filesystem::create_directory_symlink("..", "neon_azul/referencia/sub/arriba");

    const EstiloInstalado estilo = bien(leer_carpeta_estilo("neon_azul/"));
    // The blank id falls back to the folder's name, which has to survive the trailing slash. The
    // visible name also turns "_" into a space.
    EXPECT_EQ(estilo.id, "neon_azul");
    EXPECT_EQ(estilo.nombre, "neon azul");
    EXPECT_EQ(estilo.reglas, "neon_azul/estilo.md");
    EXPECT_EQ(estilo.portada, "neon_azul/portada.jpg");
    EXPECT_EQ(estilo.demo, "neon_azul/demo.webm");
    // A page and an image with the same stem make one scene, and a .gif makes none. Capitals sort
    // first, so "F" comes before "a".
    EXPECT_THAT(estilo.escenas, ElementsAre(EscenaEstilo{"F", {}, "neon_azul/escenas/F.PNG"},
                                            EscenaEstilo{"a", "neon_azul/escenas/a.html",
                                                         "neon_azul/escenas/a.png"},
                                            EscenaEstilo{"b", "neon_azul/escenas/b.htm", {}}));
    EXPECT_THAT(estilo.referencia,
                ElementsAre("neon_azul/referencia/sub/b.png", "neon_azul/referencia/z.pdf"));
    EXPECT_EQ(estilo.archivo(estilo.fuentes[0]), "neon_azul/a.ttf");
    // The document names b.ttf but the folder does not hold it.
    EXPECT_EQ(estilo.archivo(estilo.fuentes[1]), std::nullopt);
}

TEST(Estilos, AListingKeepsOneForEachIdAndSkipsLeftovers) {
    poner_estilo(carpeta_nube() / "estilos/b", R"("nombre": "beta",)");
    poner_estilo(carpeta_nube() / "estilos/a2");
    poner_estilo("lib/estilos/a2", R"("nombre": "Alfa",)");
    poner_estilo("lib/estilos/a1");
    poner_estilo("p/estilos/a1", R"("nombre": "alfa",)");
    for (const char* resto : {".importando-x", ".x-nuevo", ".x-viejo"})
        poner_estilo(Ruta("lib/estilos") / resto);
    // The project's "b" has a version too new to read, so the cloud's "b" stays in the list and
    // the project's is reported.
    poner_estilo("p/estilos/b", R"("version": 2,)");
    escribir("p/estilos/c/estilo.json", R"({"formato": "Tovel-Estilo"})");

    const ListaEstilos lista = listar_estilos(raices_de_estilos({"lib"}), "p");
    std::vector<std::tuple<std::string, bool, bool>> hallados;
    for (const auto& estilo : lista.estilos)
        hallados.emplace_back(estilo.nombre, estilo.de_la_nube, estilo.del_proyecto);
    // Names are sorted without regard to case; by bytes, "Alfa" would come before "alfa". The
    // leftover folders appear neither here nor among the problems.
    EXPECT_THAT(hallados,
                ElementsAre(std::tuple("alfa", false, true), std::tuple("Alfa", false, false),
                            std::tuple("beta", true, false)));
    EXPECT_THAT(
        lista.problemas,
        ElementsAre("p/estilos/b/estilo.json: versión 2 del formato; esta app entiende hasta la 1",
                    "p/estilos/c/estilo.json: no es un estilo de tovel (formato «Tovel-Estilo»)"));
    // Without a project, its "a1" no longer hides the one in the library.
    EXPECT_EQ(buscar_estilo({"lib"}, {}, "a1")->carpeta, "lib/estilos/a1");
    EXPECT_FALSE(buscar_estilo({"lib"}, {}, "A1"));
}

TEST(Estilos, OnlyProjectFilesNameTheStylesInUse) {
    escribir("a.tovel", R"({"estilo": "x"})");
    escribir("B.TOVEL.JSON", R"({"estilo": "x"})");
    escribir("c.tovel", R"({"estilo": " "})");
    escribir("d.tovel", R"({"clip": {"estilo": "z"}})");
    escribir("e.tovel", R"({"estilo": "roto")");
    escribir("notas.json", R"({"estilo": "y"})");
    // The first two files both name "x", which is given once. The rest hold a blank value, a
    // nested key, broken JSON or a name that is not a project's.
    EXPECT_THAT(estilos_usados("."), ElementsAre("x"));
}

TEST(Estilos, PaletteColours) {
    using Rgb = std::array<uint8_t, 3>;
    // Each of three digits is doubled: f is 0xff = 255, 8 is 0x88 = 136 and 0 is 0.
    EXPECT_EQ(leer_color_hex({.hex = "#f80"}), (Rgb{255, 136, 0}));
    EXPECT_EQ(leer_color_hex({.hex = "  ##0a0B0c "}), (Rgb{10, 11, 12}));
    // The last two of eight digits are alpha and are dropped.
    EXPECT_EQ(leer_color_hex({.hex = "#12345678"}), (Rgb{18, 52, 86}));
    // "#ác" has three bytes after the "#" but not three digits, and a lenient number parser would
    // accept the signs in "+1+2+3".
    for (const char* hex : {"#1234", "#ggg", "#ác", "+1+2+3", ""})
        EXPECT_FALSE(leer_color_hex({.hex = hex})) << hex;
}

}  // namespace
}  // namespace tovel::catalogo
