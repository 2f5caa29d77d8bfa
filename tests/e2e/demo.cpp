#include "apoyo/medios.hpp"
#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "e2e/terminal.hpp"

namespace tovel::e2e {
namespace {

double duracion_de(const Ruta& ruta) {
    return base::leer_real(base::recortar(apoyo::ffprobe(ruta, "format=duration"))).value();
}

TEST(Demo, RendersTheTakeWithoutItsPauses) {
    std::filesystem::create_directory_symlink(apoyo::programa("tovel").parent_path(), "bin");
    const auto fin =
        apoyo::bien(plataforma::ejecutar({apoyo::en_fuentes("scripts/demo.sh"), {"."}}));
    ASSERT_TRUE(fin.bien()) << fin.salida << fin.errores;
    EXPECT_NEAR(duracion_de("demo/toma.mp4") - duracion_de("demo/demo.mp4"), 4, 1);
    // What it shows can be pasted.
    EXPECT_THAT(fin.errores, testing::HasSubstr("$ tovel texto demo.tovel 'Hola, tovel' --en 0 "
                                                "--duracion 4 --tamano 96 --y=-0.25\n"));
}

}  // namespace
}  // namespace tovel::e2e
