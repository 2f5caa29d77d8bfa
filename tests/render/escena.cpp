/*
 * Builds small projects and checks what they show and sound like. A project and a time in seconds
 * become a scene of layers, which the engine composes into a picture that is read back; the test
 * videos carry their frame number, at 30 a second, so a picture tells which frame was decoded.
 * Sound is checked through the mix list, without playing it. Both ways share one cache, which
 * keeps decoders and errors between calls, so the order in which times are asked for matters.
 */
#include "render/escena.hpp"

#include "montaje.hpp"
#include "render/mezcla.hpp"

namespace tovel::render {
namespace {

using apoyo::bien;
using apoyo::crear_video;
using apoyo::es_color;
using proyecto::ContenidoColor;
using proyecto::ContenidoPlantilla;
using proyecto::TipoMedio;
using testing::ElementsAre;

class Escena : public ConProyecto {
protected:
    motor::Escena construir(double t) { return escena::construir(proyecto, t, cache, motor); }

    // The output is new each time but the cache is not, so what this call opens or frees shows in
    // the counts that a test reads next.
    apoyo::Fotograma ver(double t) {
        motor::Salida salida = motor.crear_salida(proyecto.ajustes.ancho, proyecto.ajustes.alto);
        motor.componer(construir(t), salida);
        return {static_cast<int>(salida.ancho()), static_cast<int>(salida.alto()),
                bien(motor.leer_cuadro(salida))};
    }

    // Declared before the cache, and so destroyed after it.
    motor::Motor motor = bien(motor::Motor::nuevo());
    CacheEscena cache{apoyo::carpeta()};
};

TEST_F(Escena, StacksTheVisibleTracksAndLeavesOutWhatCannotBeShown) {
    poner(v1, ContenidoColor{"#zzzzzz"}, 1);
    cortar(medio("falta.mp4"), 0, 1);
    poner(s1, ContenidoPlantilla{"borrada", {{"b", "dos"}, {"a", "uno"}}}, 2);

    // Ids follow the order of creation. A colour that cannot be read becomes black, and a template
    // that does not exist becomes its field values in key order, so a comes before b.
    const motor::Escena primera = construir(0.5);
    EXPECT_THAT(primera.ids, ElementsAre("c1", "c3"));
    EXPECT_EQ(std::get<motor::Color>(primera.capas[0].contenido).color, motor::negro);
    EXPECT_EQ(std::get<motor::Texto>(primera.capas[1].contenido).texto, "uno  ·  dos");
    EXPECT_EQ(primera.capas[1].y, 0.38f);

    EXPECT_THAT(construir(1.5).ids, ElementsAre("c3"));
    EXPECT_THAT(cache.errores().at(apoyo::carpeta() / "falta.mp4"),
                testing::HasSubstr("falta.mp4"));
    crear_video("falta.mp4");
    // With the template's track hidden, the clip shows as soon as its file exists, and the earlier
    // error is forgotten without clearing the cache.
    proyecto.pistas[s1].oculta = true;
    EXPECT_THAT(construir(1.5).ids, ElementsAre("c2"));
    EXPECT_TRUE(cache.errores().empty());
}

TEST_F(Escena, APhoneClipIsFittedAndCroppedUpright) {
    apoyo::ffmpeg("-f lavfi -i color=red:s=48x48,pad=96:48:color=blue -t 0.2 -pix_fmt yuv420p",
                  "tumbado.mp4");
    // The track's display matrix for a quarter turn anticlockwise: red ends up at the bottom.
    std::string bytes = apoyo::leer("tumbado.mp4");
    // The length is given because the literal holds zero bytes, and it equals the length replaced,
    // so nothing after it in the file moves.
    bytes.replace(bytes.rfind("tkhd") + 44, 20, "\0\0\0\0\xff\xff\0\0\0\0\0\0\0\1\0\0\0\0\0\0", 20);
    const Ruta movil = apoyo::escribir("movil.mp4", bytes);
    auto& clip = cortar(medio(movil), 0, 0.2);
    // Upright, the 96x48 picture is 48x96, which fits the 64x48 output at half size: 24 pixels
    // wide, from x = 20 to 44. Column 19 is therefore black. Cropping a quarter off the top blanks
    // the first 12 rows and leaves the rest in place.
    const auto entero = ver(0);
    EXPECT_THAT(entero.pixel(32, 2), es_color(0, 0, 255));
    EXPECT_THAT(entero.pixel(32, 45), es_color(255, 0, 0));
    EXPECT_THAT(entero.pixel(19, 10), es_color(0, 0, 0));
    clip.transform.recorte.arriba = 0.25;
    EXPECT_THAT(ver(0).pixel(32, 10), es_color(0, 0, 0));
    EXPECT_THAT(ver(0).pixel(21, 14), es_color(0, 0, 255));
}

TEST_F(Escena, AReplacedFileIsSeenAndHeardAtOnce) {
    cortar(medio(crear_video("v.mp4", {.color = "red", .tono = 440}), TipoMedio::Video, true), 0,
           1);
    cortar(medio(apoyo::crear_imagen("i.png", "red"), TipoMedio::Imagen), 0, 1);
    const auto sonido = [&] { return mezcla_del_proyecto(proyecto, cache).at(0).fuente; };
    const auto antes = sonido();
    EXPECT_EQ(sonido(), antes);
    for (const double t : {0.5, 1.5}) EXPECT_THAT(ver(t).pixel(9, 9), es_color(255, 0, 0));

    // The same id with another path, and the same path with other bytes.
    proyecto.medios["v.mp4"].ruta = crear_video("otro.mp4", {.color = "blue", .tono = 880});
    // The new image is written under another name and renamed over the old, so the path goes from
    // one whole file to the other.
    std::filesystem::rename(apoyo::crear_imagen("nueva.png", "blue", 128, 96), "i.png");
    for (const double t : {0.5, 1.5}) EXPECT_THAT(ver(t).pixel(9, 9), es_color(0, 0, 255));
    EXPECT_NE(sonido(), antes);
}

TEST_F(Escena, CutsShareDecodersAndIdleOnesFreeTheirTextures) {
    const std::string toma = medio(crear_video("toma.mp4", {.segundos = 3}));
    for (int i = 0; i < 20; ++i) cortar(toma, i * 0.1, 1);
    // The fade runs from 19 to 19.5. At 19.1 the clip being left still dominates: it starts at
    // frame 54 and has played 1.1 s, or 33 frames. At 19.4 the new one does, from frame 57 plus
    // 12.
    proyecto.pistas[v1].clips.back().transicion = {"cruzado", 0.5};
    for (int i = 0; i < 19; ++i) EXPECT_EQ(ver(i).numero(), 3 * i);
    EXPECT_EQ(cache.videos_abiertos(), 1u);
    EXPECT_EQ(motor.ocupacion().fuentes, 1u);

    // The clip being left plays on past its end.
    EXPECT_EQ(ver(19.1).numero(), 54 + 33);
    EXPECT_EQ(ver(19.4).numero(), 57 + 12);
    EXPECT_EQ(cache.videos_abiertos(), 2u);

    // Nothing is on screen at 99 s, and it takes repeated builds for what is idle to be let go.
    for (int i = 0; i < 240; ++i) construir(99);
    ver(99);
    EXPECT_EQ(cache.videos_abiertos() + motor.ocupacion().fuentes, 0u);
}

TEST_F(Escena, PlaybackHasTheNextClipReadyBeforeItsCut) {
    const std::string toma = medio(crear_video("toma.mp4", {.segundos = 4}));
    cortar(toma, 0, 1);
    cortar(toma, 3, 1);
    cache = CacheEscena(apoyo::carpeta(), {.decodificacion = Decodificacion::precarga});
    // With preloading the picture asked for may come later, so the test asks again until it does.
    // One decoder is open half a second before the cut, and at 0.6 the second is opened for the
    // next clip.
    EXPECT_TRUE(apoyo::esperar([&] { return ver(0.5).numero() == 15 && cache.al_dia(); }));
    EXPECT_EQ(cache.videos_abiertos(), 1u);

    ver(0.6);
    EXPECT_EQ(cache.videos_abiertos(), 2u);
    EXPECT_TRUE(apoyo::esperar([&] { return ver(1).numero() == 90 && cache.al_dia(); }));
    EXPECT_EQ(cache.videos_abiertos(), 2u);

    // A capture takes no cache and gives the exact frame at once: 0.2 s is frame 6.
    const auto foto = bien(escena::capturar_cuadro(proyecto, apoyo::carpeta(), 0.2, motor));
    EXPECT_EQ((apoyo::Fotograma{64, 48, foto.rgba()}).numero(), 6);
}

// A cut that leaves out a little of the take is played by the one decoder, which goes on from one
// clip's pictures to the next's; every frame is still the one asked for.
TEST_F(Escena, PlaybackGoesOnThroughShortCutsWithOneDecoder) {
    const std::string toma = medio(crear_video("toma.mp4", {.segundos = 4}));
    for (int i = 0; i < 4; ++i) cortar(toma, i * 0.6, 0.4);
    cache = CacheEscena(apoyo::carpeta(), {.decodificacion = Decodificacion::precarga});
    for (int n = 0; n < 48; ++n) {
        // Each clip shows 12 frames and starts 18 after the one before, so n = 13 is frame 19.
        const int esperado = n / 12 * 18 + n % 12;
        ASSERT_TRUE(apoyo::esperar([&] { return ver(n / 30.0).numero() == esperado; })) << n;
        ASSERT_EQ(cache.videos_abiertos(), 1u) << n;
    }
}

// Playing through short cuts decodes the pictures shown and, of those passed over in the gaps,
// only the ones that later pictures are decoded from: a reference picture every four here, with
// no key picture after the first. A decoder that sought at each cut, or one more that made the
// next clip's opening ready, would decode again from the start of the file.
TEST_F(Escena, PlaybackThroughShortCutsDecodesOnlyWhatItShowsAndWhatThatNeeds) {
    const std::string toma = medio(crear_video(
        "toma.mp4", {.segundos = 8,
                     .opciones = "-c:v libx264 -bf 3 -b_strategy 0 -x264-params b-pyramid=none "
                                 "-g 240 -sc_threshold 0"}));
    constexpr int clips = 13, mostrados = 12, omitidos = 6;
    for (int i = 0; i < clips; ++i) cortar(toma, i * 0.6, 0.4);
    cache = CacheEscena(apoyo::carpeta(), {.decodificacion = Decodificacion::precarga});
    size_t necesarios = 0;
    for (int n = 0; n < clips * mostrados; ++n) {
        const int cuadro = n / mostrados * (mostrados + omitidos) + n % mostrados;
        ASSERT_TRUE(apoyo::esperar([&] { return ver(n / 30.0).numero() == cuadro; })) << n;
        ++necesarios;
        // After frame 11 the gap is 12 to 17, where 12 and 16 are needed; after 29 it is 30 to 35,
        // where 32 is. The last clip has no gap to cross. In all, 156 shown and 18 passed over
        // make 174.
        if (n % mostrados == mostrados - 1 && n + 1 < clips * mostrados) {
            for (int omitido = cuadro + 1; omitido <= cuadro + omitidos; ++omitido)
                necesarios += omitido % 4 == 0;
        }
    }
    // Besides, at most the picture before each clip's first, decoded before the decoder knows
    // that the first follows it, and those that the worker decodes ahead of the last one shown.
    const size_t decodificados = cache.videos_decodificados();
    EXPECT_GE(decodificados, necesarios);
    EXPECT_LE(decodificados, necesarios + (clips - 1) + 12);
}

TEST_F(Escena, AStingerCoversTheCutAndIsHeardOverIt) {
    apoyo::escribir("transiciones/barrida/transicion.json",
                    R"({"nombre": "Barrida", "video": "v.mp4", "corte": 0.4, "duracion": 1.2})");
    crear_video("transiciones/barrida/v.mp4", {.segundos = 1.5, .tono = 440});
    poner(v1, ContenidoColor{"#ff0000"}, 1);
    poner(v1, ContenidoColor{"#0000ff"}, 1).transicion = {"barrida", 0.6};
    proyecto.pistas[v1].volumen_db = -6;

    // The stinger's 1.2 s are squeezed into 0.6, so it plays at double speed and its cut at 0.4
    // falls 0.2 s in, at 1.2. The clip underneath changes there, while the layer on top has the id
    // of the incoming clip.
    EXPECT_THAT(construir(1.18).ids, ElementsAre("c1", "c2"));
    EXPECT_THAT(construir(1.3).ids, ElementsAre("c2", "c2"));
    // 0.3 s into the transition is 0.6 s into the video, frame 18.
    EXPECT_EQ(ver(1.3).numero(), 18);
    EXPECT_THAT(ver(1.7).pixel(9, 9), es_color(0, 0, 255));

    const audio::ClipMezcla sonido = mezcla_del_proyecto(proyecto, cache).at(0);
    EXPECT_EQ(std::tuple(sonido.inicio, sonido.duracion, sonido.velocidad), std::tuple(1, 0.6, 2));
    // The sound follows the track's volume: -6 dB is a factor of 0.501.
    EXPECT_NEAR(sonido.ganancia, 0.501, 0.001);
    proyecto.pistas[v1].silenciada = true;
    EXPECT_TRUE(mezcla_del_proyecto(proyecto, cache).empty());
}

TEST_F(Escena, AProjectsOwnShaderIsUsedAndABrokenOneCrossFades) {
    apoyo::escribir("transiciones/verde.wgsl",
                    "fn transicion(uv: vec2f, p: f32) -> vec4f { return vec4f(0, p, 0, 1); }");
    apoyo::escribir("transiciones/rota.wgsl", "fn transicion(uv: vec2f, p: f32) -> vec4f { ? }");
    poner(v1, ContenidoColor{"#ff0000"}, 1);
    poner(v1, ContenidoColor{"#0000ff"}, 1).transicion = {"verde", 1};
    poner(v1, ContenidoColor{"#ff0000"}, 1).transicion = {"rota", 1};
    // Halfway through, the shader returns its progress of 0.5 as green, or 128. The broken one
    // does not compile, and half blue and half red show instead.
    EXPECT_THAT(ver(1.5).pixel(9, 9), es_color(0, 128, 0));
    EXPECT_THAT(ver(2.5).pixel(9, 9), es_color(128, 0, 128));
}

TEST_F(Escena, ATemplateShowsTheProjectsImageAndStaysUnderATransition) {
    apoyo::escribir("plantillas/logo/plantilla.json", R"({
        "id": "logo", "nombre": "Logo", "posicion": {"anclaje": "centro"},
        "entrada": {"tipo": "ninguna"}, "salida": {"tipo": "ninguna"},
        "campos": [{"id": "logo", "nombre": "Logo", "tipo": "imagen", "defecto": "logo.png"}],
        "elementos": [{"tipo": "imagen", "campo": "logo", "alto": 500}]})");
    apoyo::crear_imagen("plantillas/logo/logo.png", "red");
    poner(v1, ContenidoPlantilla{"logo"}, 1);
    poner(v1, ContenidoColor{"#0000ff"}, 1).transicion = {"cruzado", 1};
    EXPECT_THAT(ver(0.5).pixel(32, 24), es_color(255, 0, 0));
    EXPECT_THAT(ver(1.5).pixel(32, 24), es_color(128, 0, 128));

    apoyo::crear_imagen("logo.png", "lime");
    EXPECT_THAT(ver(0.5).pixel(32, 24), es_color(0, 255, 0));
    // An unreadable image of the project's own shows nothing; the template's red default does not
    // come back.
    apoyo::escribir("logo.png", "no es una imagen");
    EXPECT_THAT(ver(0.5).pixel(32, 24), es_color(0, 0, 0));
}

TEST_F(Escena, EveryClipEdgeIsRampedUnlessTheRecordingCarriesOn) {
    const std::string voz = medio(apoyo::crear_tono("voz.wav", 3), TipoMedio::Audio, true);
    const std::string otra = medio(apoyo::crear_tono("otra.wav"), TipoMedio::Audio, true);
    cortar(voz, 0, 1, a1).fade_in = 0.5;
    cortar(voz, 1, 1, a1).volumen_db = -20;
    cortar(voz, 2, 0.5, a1).silenciado = true;
    cortar(voz, 0, 0.01, a1);
    std::vector<std::pair<double, double>> fundidos;
    const auto mezcla = mezcla_del_proyecto(proyecto, cache);
    for (const auto& clip : mezcla) fundidos.emplace_back(clip.fade_in, clip.fade_out);
    // The first two clips are one continuous recording, so there is no ramp between them. The
    // second ends in 5 ms because its continuation is silenced and left out of the mix. The last
    // lasts just 10 ms, and its ramps shrink to 2.5 ms each.
    EXPECT_EQ(fundidos, (decltype(fundidos){{0.5, 0}, {0, 0.005}, {0.0025, 0.0025}}));
    EXPECT_FLOAT_EQ(mezcla[1].ganancia, 0.1f);
    // The map swaps one recording for another by id, leaving the clips as they are.
    EXPECT_EQ(mezcla_del_proyecto(proyecto, cache, {{voz, otra}})[0].fuente,
              bien(cache.audio_de(proyecto, otra)));
}

}  // namespace
}  // namespace tovel::render
