#include "importar/sondear.hpp"

#include "apoyo/apoyo.hpp"
#include "apoyo/medios.hpp"

namespace tovel::importar {
namespace {

std::string sondeado(const Ruta& ruta) {
    return json::a_texto(apoyo::bien(medio_para_proyecto(ruta, ".")));
}

TEST(Sondear, VideosByTheirStreamsAndSoundByItsExtension) {
    apoyo::crear_video("toma.mp4", {.fps = "25"});
    EXPECT_EQ(sondeado("toma.mp4"), R"({"ruta":"toma.mp4","tipo":"video","duracion":1.0,)"
                                    R"("ancho":64,"alto":48,"fps":25.0,"tiene_audio":false})");
    std::filesystem::copy_file("toma.mp4", "toma.M4A");
    EXPECT_EQ(sondeado("toma.M4A"),
              R"({"ruta":"toma.M4A","tipo":"audio","duracion":1.0,"tiene_audio":false})");
    std::filesystem::rename(apoyo::crear_tono("tono.wav"), "tono");
    EXPECT_EQ(sondeado("tono"),
              R"({"ruta":"tono","tipo":"audio","duracion":1.0,"tiene_audio":true})");

    apoyo::escribir("roto.mp4", "nada");
    EXPECT_THAT(apoyo::error_de(tipo_de_medio("roto.mp4")), testing::StartsWith("«roto.mp4»: "));
}

TEST(Sondear, AGifIsAVideoOnlyWhenItMoves) {
    EXPECT_EQ(sondeado(apoyo::crear_imagen("quieto.gif", "red")),
              R"({"ruta":"quieto.gif","tipo":"imagen","ancho":64,"alto":48})");
    const auto animado =
        tipo_de_medio(apoyo::ffmpeg("-f lavfi -i testsrc=s=32x32:r=10:d=1", "a.gif"));
    EXPECT_TRUE(apoyo::bien(animado).es_gif());
    EXPECT_NEAR(animado->duracion.value(), 1, 0.11);
}

}  // namespace
}  // namespace tovel::importar
