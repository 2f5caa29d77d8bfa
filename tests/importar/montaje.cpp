#include "importar/montaje.hpp"

#include "apoyo/apoyo.hpp"
#include "apoyo/medios.hpp"

namespace tovel::importar {
namespace {

namespace fs = std::filesystem;
using apoyo::bien;
using apoyo::error_de;
using apoyo::escribir;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

void escribir_escenas(std::string_view json) {
    escribir("v/video-src/data/timeline.json", json);
}

/// A line for each clip: track, id, name, span, file and entry point.
std::vector<std::string> clips_de(const proyecto::Proyecto& p) {
    std::vector<std::string> lineas;
    for (const auto& pista : p.pistas) {
        for (const auto& clip : pista.clips) {
            lineas.push_back(fmt::format("{} {} {} {:g}-{:g} {}@{:g}", pista.id, clip.id,
                                         clip.nombre, clip.inicio, clip.fin(),
                                         p.medio_de(clip)->ruta, clip.contenido.medio()->entrada));
        }
    }
    return lineas;
}

TEST(Montaje, ScenesVoiceAndMusicBecomeAProject) {
    escribir_escenas(R"({"escenas":[{"id":"b","t0":1.5,"t1":3},{"id":"a","t0":0,"t1":2},
                                    {"id":"nada","t0":2,"t1":2.5},{"t0":3,"t1":4}]})");
    escribir("v/video-src/data/render_estado.json",
             R"({"escenas":{"a":{"archivo":"falta.mp4"},"e003":{"archivo":"otro.mp4"}}})");
    escribir("v/video-src/segs/e003.mp4", "no se lee");
    apoyo::crear_video("v/final.mp4", {.segundos = 4, .fps = "30000/1001"});
    fs::copy_file(apoyo::crear_video("v/video-src/segs/a.mp4", {.segundos = 1.8}),
                  "v/video-src/otro.mp4");
    fs::copy_file(apoyo::crear_tono("v/tema.wav", 3), "v/video-src/data/VOZ-limpia.WAV");
    escribir("v/a-voz.wav", "sucia");
    escribir("v/final.musica.json", R"({"pistas":{"t":"tema.wav"},"tramos":[
        {"ruta":"falta.mp3","t0":1,"t1":5,"desde":-1},{"pista":"x","t1":9},{"pista":"t","t0":1.5},
        {"pista":"t","t0":1.998,"t1":3},{"pista":"t","t1":9,"desde":1,"fade_in":7,"db":-18}]})");
    escribir("v/final.tovel", "mío");

    const auto [ruta, hecho] = bien(importar_y_guardar("v/video-src"));
    EXPECT_EQ(ruta, apoyo::carpeta() / "v/final (2).tovel");
    const auto p = bien(proyecto::Proyecto::cargar(ruta));
    EXPECT_THAT(
        clips_de(p),
        ElementsAre("v1 c1 a 0-1.8 video-src/segs/a.mp4@0", "v1 c2 b 1.8-3 final.mp4@1.8",
                    "v1 c3 e003 3-4 video-src/otro.mp4@0",
                    "a1 c_voz Voz 0-3 video-src/data/VOZ-limpia.WAV@0",
                    "a2 c_m1 Música t 0-2 tema.wav@1", "a2 c_m4 Música t 1.998-3 tema.wav@0",
                    "a3 c_m2 falta 1-5 falta.mp3@0"));
    EXPECT_EQ(std::tie(p.clip("c_m1")->fade_in, p.clip("c_m1")->volumen_db), std::tuple(2, -18));
    EXPECT_EQ(p.ajustes, (proyecto::Ajustes{64, 48, {30000, 1001}}));
    EXPECT_FALSE(p.pista("a2")->silenciada);
    EXPECT_THAT(hecho.avisos, ElementsAre("Escena nada: dura 0 s (2,0–2,5); no se importa.",
                                          StartsWith("Música: no existe /")));
    EXPECT_EQ(texto_resumen(hecho),
              "3 escenas (2 de segs/, 1 del video final), 3 tramos de música, "
              "voz limpia: VOZ-limpia.WAV");
}

TEST(Montaje, MakesDoWithWhatThereIs) {
    escribir_escenas(R"([{"id":"a","t1":2}])");
    const auto vacio = bien(importar_montaje(bien(localizar_montaje("v")), "p.tovel"));
    EXPECT_THAT(vacio.avisos, ElementsAre(StartsWith("No se encontró el MP4 final"),
                                          "Escena a: no hay segs/a.mp4 ni video final."));
    EXPECT_THAT(texto_resumen(vacio), EndsWith("sin voz"));

    escribir("v/final.mp4", "roto");
    escribir("v/final.mp4.musica.json", R"({"tramos":[{"ruta":"m.mp3","t1":1}]})");
    const auto hecho = bien(importar_montaje(bien(localizar_montaje("v")), "p.tovel"));
    EXPECT_THAT(clips_de(hecho.proyecto),
                ElementsAre("v1 c1 a 0-2 v/final.mp4@0", "a1 c_voz Voz 0-2 v/final.mp4@0",
                            "a2 c_m1 m 0-1 v/m.mp3@0"));
    EXPECT_TRUE(hecho.proyecto.pista("a2")->silenciada);
    EXPECT_THAT(hecho.avisos,
                ElementsAre(StartsWith("No se pudo leer final.mp4: "), StartsWith("Música: "),
                            StartsWith("La voz es el audio")));
}

TEST(Montaje, AFileThatTheMusicListNamesInSeveralWaysIsOneMedium) {
    escribir_escenas(R"([{"id":"a","t1":4}])");
    escribir("v/final.mp4", "roto");
    apoyo::crear_tono("v/tema.wav", 5);
    fs::create_directory("v/sub");
    fs::create_symlink("tema.wav", "v/enlace.wav");
    fs::create_hard_link("v/tema.wav", "v/duro.wav");
    escribir("v/final.mp4.musica.json", R"({"tramos":[{"ruta":"./tema.wav","t1":1},
        {"ruta":"tema.wav","t0":1,"t1":2},{"ruta":"sub/../tema.wav","t0":2,"t1":3},
        {"ruta":"enlace.wav","t0":3,"t1":4},{"ruta":"duro.wav","t0":4,"t1":5}]})");
    const auto hecho = bien(importar_montaje(bien(localizar_montaje("v")), "p.tovel"));
    EXPECT_THAT(clips_de(hecho.proyecto),
                ElementsAre("v1 c1 a 0-4 v/final.mp4@0", "a1 c_voz Voz 0-4 v/final.mp4@0",
                            "a2 c_m1 tema 0-1 v/tema.wav@0", "a2 c_m2 tema 1-2 v/tema.wav@0",
                            "a2 c_m3 tema 2-3 v/tema.wav@0", "a2 c_m4 enlace 3-4 v/tema.wav@0",
                            "a2 c_m5 duro 4-5 v/tema.wav@0"));
    EXPECT_EQ(hecho.proyecto.medios.size(), 2);
}

TEST(Montaje, TheFinalVideoIsTheOneGivenElseTheNewestWithMusic) {
    escribir("v/fuentes/data/timeline.json", "[]");
    escribir_escenas("[]");
    for (const char* nombre : {"a.mp4", "b.MOV", ".mp4"}) escribir(Ruta("v") / nombre, "");
    fs::last_write_time("v/a.mp4", fs::last_write_time("v/b.MOV") - std::chrono::hours(1));
    const auto elegido = [](const Ruta& entrada) {
        return bien(localizar_montaje(entrada)).video_final.value().filename();
    };
    EXPECT_EQ(elegido("v"), "b.MOV");
    escribir("v/a.musica.json", "{}");
    EXPECT_EQ(elegido("v/video-src/"), "a.mp4");
    EXPECT_EQ(elegido("v/b.MOV"), "b.MOV");
    // The project goes beside the engine's folder, also when a video in it is picked.
    const Montaje dentro = bien(localizar_montaje(escribir("v/video-src/final.mp4", "")));
    EXPECT_EQ(dentro.video_final.value().filename(), "final.mp4");
    EXPECT_EQ(dentro.carpeta, fs::absolute("v"));
    fs::remove_all("v/video-src");
    EXPECT_EQ(elegido("v/fuentes"), "a.mp4");
}

TEST(Montaje, AFailureOrAStopWritesNothing) {
    EXPECT_THAT(error_de(importar_y_guardar("v")), StartsWith("no existe /"));
    EXPECT_THAT(error_de(importar_y_guardar(".")),
                StartsWith("no hay video-src/data/timeline.json"));
    const std::pair<const char*, const char*> casos[] = {{"[", "timeline.json: EOF"},
                                                         {R"({"escenas":{}})", "no es una lista"},
                                                         {"[]", "no tiene escenas"},
                                                         {R"([{"t1":1}])", "cancelada"}};
    for (const auto& [escenas, error] : casos) {
        escribir_escenas(escenas);
        std::stop_source parada;
        const auto parar = [&](uint64_t, uint64_t) { parada.request_stop(); };
        EXPECT_THAT(error_de(importar_y_guardar("v", parar, parada.get_token())),
                    testing::HasSubstr(error));
    }
    EXPECT_THAT(apoyo::nombres_en("v"), ElementsAre("video-src"));
}

TEST(Montaje, FrameRatesBecomeTheirUsualFractions) {
    const std::pair<double, proyecto::Fps> casos[] = {
        {25.004, {25, 1}}, {23.976, {24000, 1001}}, {12.345, {12345, 1000}}, {-1, {30, 1}}};
    for (const auto& [fps, fraccion] : casos) EXPECT_EQ(fps_como_fraccion(fps), fraccion) << fps;
}

}  // namespace
}  // namespace tovel::importar
