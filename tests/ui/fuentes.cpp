#include <filesystem>

#include <sys/stat.h>

#include "conductor/conductor.hpp"
#include "ui/ui.hpp"

namespace tovel::ui {
namespace {

// A font file that is none must never keep the window from opening: the theme's own font is
// passed over and the program's is used.
TEST(Fuentes, AThemeFontThatIsNoFontIsPassedOver) {
    const Ruta enorme = apoyo::carpeta() / "enorme.ttf";
    apoyo::escribir(enorme, "");
    std::filesystem::resize_file(enorme, 3ULL << 30);  // sparse: past what a font may weigh
    const Ruta tubo = apoyo::carpeta() / "tubo.ttf";
    ASSERT_EQ(mkfifo(tubo.c_str(), 0600), 0);
    for (const Ruta& archivo :
         {enorme, tubo, Ruta("/dev/zero"), apoyo::escribir("vacia.ttf", "")}) {
        tema::Tema tema = tema::Tema::oscuro();
        tema.tipografia.fuente = tema.tipografia.monoespaciada = archivo.string();
        apoyo::Conductor conductor({300, 200}, tema);
        conductor.mostrar([] { etiqueta({"Hola"}); });
        EXPECT_TRUE(conductor.se_lee("Hola")) << archivo;
    }
}

}  // namespace
}  // namespace tovel::ui
