/*
 * Checks how the data folder and the library folders are chosen, by adding or taking away one
 * source at a time and asking again.
 */
#include "catalogo/carpetas.hpp"

#include "apoyo/apoyo.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::catalogo {
namespace {

using testing::ElementsAre;

TEST(Carpetas, TheDataRootFollowsTheEnvironmentAndThenTheVideosFolder) {
    const Ruta casa = *plataforma::carpeta_personal();
    apoyo::poner_variable("LUSMARIT_DIR", "/antigua");
    EXPECT_EQ(carpeta_datos(), apoyo::carpeta_datos());
    apoyo::quitar_variable("TOVEL_DIR");
    EXPECT_EQ(carpeta_datos(), "/antigua");
    apoyo::quitar_variable("LUSMARIT_DIR");
    EXPECT_EQ(carpeta_datos(), casa / "tovel");

    apoyo::escribir(casa / ".config/user-dirs.dirs", "XDG_VIDEOS_DIR=\"$HOME/Vídeos\"\n");
    // An empty config.json is enough for the folder to be chosen, and tovel wins over quendril
    // once both have one.
    apoyo::escribir(casa / "Vídeos/quendril/config.json", "");
    EXPECT_EQ(carpeta_datos(), casa / "Vídeos/quendril");
    apoyo::escribir(casa / "Vídeos/tovel/config.json", "");
    EXPECT_EQ(carpeta_datos(), casa / "Vídeos/tovel");
}

TEST(Carpetas, LibrariesAreThoseOfTheSettingsOrOneInTheHomeFolder) {
    EXPECT_THAT(carpetas_biblioteca(), ElementsAre(*plataforma::carpeta_personal() / "Library"));
    apoyo::escribir(carpeta_datos() / "config.json", R"({"bibliotecas": ["/a", 3, "", "/a"]})");
    // Entries that are not strings are dropped, while empty and repeated ones stay in order.
    EXPECT_THAT(carpetas_biblioteca(), ElementsAre("/a", "", "/a"));
}

}  // namespace
}  // namespace tovel::catalogo
