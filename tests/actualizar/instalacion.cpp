/*
 * Checks how a copy of the program is classified by system and path, which package key follows,
 * and what instalar does with an installer or a disk image. The system is an argument, so one
 * machine covers all three. Scripts in "bin" stand in for the real commands, and ProgramaFalso
 * gives back the arguments they got.
 */
#include "actualizar/distribucion.hpp"
#include "actualizar/instalar.hpp"
#include "apoyo/programa_falso.hpp"

namespace tovel::actualizar {
namespace {

using apoyo::bien;
using apoyo::carpeta;
using apoyo::escribir;
using apoyo::leer;
using apoyo::nombres_en;
using apoyo::poner_variable;
using apoyo::ProgramaFalso;
using testing::ElementsAre;
using Tipo = TipoInstalacion;

TEST(Instalacion, CadaSistemaTieneSusTiposYSuPaquete) {
    // Deep enough for the search for ".git" never to leave the test's folder.
    const Ruta raiz = carpeta() / "a/b", arbol = raiz / "arbol", imagen = raiz / "t.AppImage";
    for (const Ruta& ruta : {imagen, arbol / ".git", arbol / "i/desinstalar.exe"})
        escribir(ruta, "");
    // A missing AppImage is passed over, ".git" is found two folders above the program's own but
    // not three, and on Windows the uninstaller beside the program wins over the ".git" above it.
    const struct {
        Sistema sistema;
        Ruta programa;
        std::optional<Ruta> appimage;
        Tipo tipo;
        std::string sufijo;
    } casos[] = {
        {Sistema::Linux, "/usr/bin/t", imagen, {Tipo::AppImage, imagen}, "-appimage"},
        {Sistema::Linux, "/usr/bin/t", raiz / "borrada", {Tipo::Deb}, "-deb"},
        {Sistema::Linux, arbol / "build/bin/t", {}, {Tipo::Desarrollo, arbol}, "-appimage"},
        {Sistema::Linux, arbol / "i/j/k/t", {}, {}, "-appimage"},
        {Sistema::Windows, arbol / "i/t", imagen, {Tipo::Instalador, arbol / "i"}, ""},
        {Sistema::Windows, raiz / "t", {}, {Tipo::Portable, raiz}, "-portable"},
        {Sistema::Mac, raiz / "t.app/Contents/MacOS/t", {}, {Tipo::Mac, raiz / "t.app"}, ""},
        {Sistema::Mac, arbol / "t.app/t", {}, {Tipo::Desarrollo, arbol}, ""}};
    for (const auto& [sistema, programa, appimage, tipo, sufijo] : casos) {
        EXPECT_TRUE(clasificar_instalacion(sistema, programa, appimage, {}) == tipo) << programa;
        // The key comes from the expected type, so a wrong classification fails only the check
        // above.
        EXPECT_EQ(clave_de_plataforma(tipo, sistema), prefijo_de_plataforma(sistema) + sufijo);
    }
}

TEST(Instalacion, NoTomaPorSuyaLaAppImageDeQuienLaLanzo) {
    poner_variable("APPIMAGE", escribir("t.AppImage", "").string());
    poner_variable("APPDIR", plataforma::ruta_del_programa().parent_path().string());
    EXPECT_EQ(Distribucion::detectar().nombre(), "appimage");
    // A program started from another AppImage inherits APPIMAGE, so the variable counts only while
    // the running program lies inside APPDIR.
    poner_variable("APPDIR", carpeta().string());
    EXPECT_NE(Distribucion::detectar().nombre(), "appimage");
}

TEST(Instalar, ElInstaladorCorreAlSalir) {
    const ProgramaFalso instalador("instalador");
    const auto instalado = bien(instalar(carpeta() / "bin/instalador", {Tipo::Instalador, "p"}));
    lanzar_al_salir(instalado, false);
    EXPECT_EQ(instalador.argumentos(), "/S");
    lanzar_al_salir(instalado, true);
    EXPECT_EQ(instalador.argumentos(), "/S /ABRIR");
}

TEST(Instalar, UnaImagenDeDiscoCambiaLaAppOSeAbreSinTocarla) {
    const ProgramaFalso open("open");
    const auto guion = [](const Ruta& nombre, const std::string& orden) {
        bien(plataforma::escribir_atomico("bin" / nombre, "#!/bin/sh\n" + orden, 0700));
    };
    // Stands in for mounting: it takes the sixth argument as the mount folder and the seventh as
    // the image, so it depends on their order in the call.
    guion("hdiutil", R"([ $1 = detach ] || { mkdir -p "$6/n.app"; cp "$7" "$6/n.app/t"; })");
    const Ruta imagen = escribir("t.dmg", "nuevo");
    const Tipo tipo{Tipo::Mac, escribir("p/t.app/t", "viejo").parent_path()};

    // Leaves a half-made copy before failing, which must not reach the old app; the image is then
    // opened for the person to finish by hand.
    guion("ditto", R"(mkdir "$2"; echo lleno >&2; exit 1)");
    EXPECT_EQ(std::get<Manual>(bien(instalar(imagen, tipo))).error, "instalar: ditto: lleno");
    EXPECT_EQ(open.argumentos(), imagen.string());
    EXPECT_EQ(leer("p/t.app/t"), "viejo");

    guion("ditto", R"(cp -R "$1" "$2")");
    EXPECT_TRUE(std::holds_alternative<Reemplazada>(bien(instalar(imagen, tipo))));
    EXPECT_EQ(leer("p/t.app/t"), "nuevo");
    EXPECT_THAT(nombres_en("p"), ElementsAre("t.app"));
}

}  // namespace
}  // namespace tovel::actualizar
