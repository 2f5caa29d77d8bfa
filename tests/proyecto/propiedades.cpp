// Edits of a clip's look and sound, and of the project's settings.

#include "muestras.hpp"

namespace tovel::proyecto {
namespace {

using edicion::anadir_marcador;
using edicion::cambiar_audio;
using edicion::cambiar_lienzo;
using edicion::cambiar_transform;
using edicion::normalizar_objetivo;
using edicion::poner_bucle;
using edicion::poner_desenfoque;
using edicion::poner_fundidos;
using edicion::poner_recorte;
using edicion::poner_transicion;
using edicion::poner_volumen_clip;
using edicion::quitar_marcador;
using edicion::recortar_inicio;
using edicion::reemplazar_medio;

// Each test starts with c1, ten seconds of a video with sound, on v1. p has to be declared before
// clip, because the reference is bound to a clip inside p.
class Propiedades : public testing::Test {
protected:
    Proyecto p = con_medios();
    Clip& clip = poner(p, "v1", 0, 10);
};

TEST_F(Propiedades, ValuesOutOfRangeAreRefused) {
    const Proyecto antes = p;
    const float nan = no_numero;
    // The calls run while the table is built, one after another on the same project, so a value
    // wrongly let through would also show in the final comparison with antes. Some calls mix good
    // and bad values, such as a volume of 1 dB with a band at −12.5 dB: the good one must not be
    // applied either. Opposite crops count together, so 0.5 + 0.46 = 0.96 is refused although each
    // alone would pass.
    const std::pair<Resultado<>, const char*> casos[] = {
        {poner_transicion(p, "c1", Transicion{"x", 10.01}),
         "la transición tiene que durar entre 0 y 10.00 s"},
        {cambiar_transform(p, "c1", {}, nan), "la posición, la escala"},
        {cambiar_transform(p, "c1", {.escala = 0}, 1), "la escala tiene que ser mayor que 0"},
        {cambiar_transform(p, "c1", {.recorte = {.arriba = 0.96f}}, 1), "el recorte va de 0"},
        {poner_recorte(p, "c1", {.izquierda = 0.5f, .derecha = 0.46f}), "el recorte va de 0"},
        {poner_desenfoque(p, "c1", 200.5f), "el desenfoque va de 0 a 200 píxeles"},
        {cambiar_audio(p, "c1", {.volumen_db = 1, .medios_db = -12.5f}),
         "medios: el ecualizador va de −12 a +12 dB"},
        {cambiar_audio(p, "c1", {.paneo = 1.1f}), "el paneo va de −1"},
        {cambiar_audio(p, "c1", {.fade_out = -1}), "un fundido no puede durar menos de 0 s"},
        {poner_volumen_clip(p, "c1", nan), "el volumen, los fundidos"},
        {poner_fundidos(p, "c1", 1, infinito), "el volumen, los fundidos"},
        {poner_bucle(p, "c1", false), "solo se repite un video sin sonido"},
        {reemplazar_medio(p, "c1", "voz"), "«voz» no puede ir en la pista «v1»"},
        {cambiar_lienzo(p, 1921, 1080, {}), "lienzo 1921×1080: "},
        {cambiar_lienzo(p, 16, 8192, {241, 1}), "241/1 fps: van de 1 a 240"},
        {p.poner_estilo(" a/b "), "estilo «a/b»: "},
        {quitar_marcador(p, "mk1"), "no hay un marcador «mk1»"}};
    for (const auto& [resultado, error] : casos)
        EXPECT_THAT(error_de(resultado), StartsWith(error));
    EXPECT_EQ(p, antes);
}

TEST_F(Propiedades, GainsFadesAndOpacityAreClamped) {
    // Crops of 0.5 and 0.45 add up to the 0.95 that is still allowed, while the opacity of 1.7 is
    // brought down to 1.
    bien(cambiar_transform(p, "c1", {.recorte = {.izquierda = 0.5f, .derecha = 0.45f}}, 1.7f));
    bien(cambiar_audio(p, "c1", {.fade_in = 50, .volumen_db = 30, .graves_db = 12}));
    // Setting the pan alone leaves the fade, volume and equaliser from the call before as they
    // were.
    bien(cambiar_audio(p, "c1", {.paneo = 1}));
    EXPECT_EQ(std::tie(clip.opacidad, clip.fade_in, clip.volumen_db, clip.eq.graves_db, clip.paneo),
              std::tuple(1, 10, 24, 12, 1));
    // −14 + 23 = 9, whatever the present gain of 24 dB. A huge level ends at the −96 dB floor, but
    // minus infinity means silence and is an error, not a gain without limit.
    EXPECT_EQ(bien(normalizar_objetivo(p, "c1", -23)), 9);
    EXPECT_EQ(bien(normalizar_objetivo(p, "c1", 1e300)), -96);
    EXPECT_EQ(error_de(normalizar_objetivo(p, "c1", -infinito)),
              "el clip «c1» es silencio: no hay nada que normalizar");
}

// What the file held out of range is the person's to mend: a gesture that moves the clip keeps
// it, and what the gesture sets is still held to its range.
TEST_F(Propiedades, ATransformLeavesWhatTheFileHeldOutOfRange) {
    clip.transform.escala = -1;
    clip.opacidad = 1.7f;
    // A scale of −1 and an opacity of 1.7 pass only because they equal what the clip already
    // holds. A different bad scale, −2, is refused below, and so is a new y of 200 even beside the
    // tolerated scale.
    bien(cambiar_transform(p, "c1", {.x = 0.25f, .escala = -1}, 1.7f));
    EXPECT_EQ(std::tie(clip.transform.x, clip.transform.escala, clip.opacidad),
              std::tuple(0.25f, -1.0f, 1.7f));
    EXPECT_EQ(error_de(cambiar_transform(p, "c1", {.escala = -2}, 1.7f)),
              "la escala tiene que ser mayor que 0");
    EXPECT_EQ(error_de(cambiar_transform(p, "c1", {.y = 200, .escala = -1}, 1.7f)),
              "y 200: va de -100 a 100");
    bien(cambiar_transform(p, "c1", {.escala = 2}, 0.5f));
    EXPECT_EQ(std::tie(clip.transform.escala, clip.opacidad), std::tuple(2.0f, 0.5f));
}

TEST_F(Propiedades, OnlySomeEditsRespectALock) {
    p.pista("v1")->bloqueada = true;
    // The lock is checked before the values: a blur of 999 and a loop on a video with sound would
    // be refused anyway, yet the error is about the track. Audio settings that change nothing are
    // refused too.
    for (const auto& resultado : {poner_desenfoque(p, "c1", 999), cambiar_audio(p, "c1", {}),
                                  poner_bucle(p, "c1", true), reemplazar_medio(p, "c1", "foto")}) {
        EXPECT_EQ(error_de(resultado), "la pista «v1» está bloqueada");
    }
    // These three go through on a locked track. Volume and fades are clamped, −200 to −96 and the
    // fades to 0 and 10, even the negative fade that cambiar_audio refuses; the transition may
    // last exactly as long as the clip.
    bien(poner_volumen_clip(p, "c1", -200));
    bien(poner_fundidos(p, "c1", -1, 20));
    bien(poner_transicion(p, "c1", Transicion{"cruzado", 10}));
    EXPECT_EQ(std::tie(clip.volumen_db, clip.fade_in, clip.fade_out), std::tuple(-96, 0, 10));
}

TEST_F(Propiedades, EndingALoopKeepsTheFrameThatTheClipStartsOn) {
    poner(p, "s1", 0, 20, "mudo");
    bien(poner_bucle(p, "c2", true));
    // The file lasts 4 s, so 9 s into the loop it shows its second 1 (9 − 2 × 4). Once the loop
    // ends, the clip starts there and only 3 s of file remain, hence 9 to 12.
    bien(recortar_inicio(p, "c2", 9));
    bien(poner_bucle(p, "c2", false));
    EXPECT_EQ(p.clip("c2")->contenido.medio()->entrada, 1);
    EXPECT_EQ(ver(p, "s1"), "c2 9-12");
}

TEST_F(Propiedades, AReplacementFitsTheNewFile) {
    clip.fade_out = 8;
    clip.transicion = Transicion{"cruzado", 6};
    // A still image has no length of its own, so the clip keeps its 10 s; the 4 s video below then
    // shortens the clip, its fade and its transition to 4.
    bien(reemplazar_medio(p, "c1", "foto"));
    EXPECT_EQ(clip.duracion, 10);
    bien(reemplazar_medio(p, "c1", "mudo"));
    EXPECT_EQ(std::tie(clip.duracion, clip.fade_out, clip.transicion->duracion, clip.bucle),
              std::tuple(4, 4, 4, 0));
    bien(poner_bucle(p, "c1", true));
    // A clip that loops goes on looping, with the length of the new file as its period; a video
    // with sound cannot loop, so the period drops to 0.
    bien(reemplazar_medio(p, "c1", "gif"));
    EXPECT_EQ(clip.bucle, 2.5);
    bien(reemplazar_medio(p, "c1", "video"));
    EXPECT_EQ(clip.bucle, 0);
}

TEST_F(Propiedades, MarkersAreCheckedAndKeptInOrder) {
    EXPECT_EQ(error_de(anadir_marcador(p, {.t = -0.5})), "tiempo -0.5 inválido");
    // Markers and clips share one set of ids.
    EXPECT_EQ(error_de(anadir_marcador(p, {.id = "c1"})), "ya hay un marcador o un clip «c1»");
    // Colour names are matched with their case: "rojo" is in the list and "Rojo" is not.
    EXPECT_EQ(error_de(anadir_marcador(p, {.color = "Rojo"})),
              "color «Rojo»: usa azul, cian, verde, amarillo, naranja, rojo, rosa, violeta");
    // An empty id gets the next free number after mk3. Markers sort by time and then by id, so "a"
    // comes before "mk3" at 5 s although it was added later.
    for (const Marcador& marcador : {Marcador{"mk3", 5}, Marcador{"", 1}, Marcador{"a", 5}}) {
        bien(anadir_marcador(p, marcador));
    }
    EXPECT_THAT(p.marcadores,
                ElementsAre(Marcador{"mk4", 1}, Marcador{"a", 5}, Marcador{"mk3", 5}));
}

TEST(Ajustes, AMissingOverlayTrackGoesAboveTheVideo) {
    Proyecto p = Proyecto::nuevo_solo_audio("p");
    EXPECT_THAT(error_de(p.validar_render(AjustesRender{})), HasSubstr("solo audio"));
    // Giving the audio-only project a canvas also gives it the video and overlay tracks it lacked.
    bien(cambiar_lienzo(p, 1280, 720, {30000, 1001}));
    EXPECT_EQ(p.ajustes, (Ajustes{1280, 720, {30000, 1001}}));
    EXPECT_THAT(pistas_de(p), ElementsAre("v1", "s1", "a1"));
    // Replaces s1 with a second video track, so the next canvas change has to create an overlay
    // track and put it after the last video track, before the audio.
    p.pistas[1] = {"v2"};
    bien(cambiar_lienzo(p, 16, 16, {}));
    EXPECT_THAT(pistas_de(p), ElementsAre("v1", "v2", "s1", "a1"));
}

TEST(Ajustes, RenderSettingsGiveEveryProblemOrAPath) {
    Proyecto p;
    EXPECT_EQ(error_de(p.validar_render(AjustesRender{"avi", "mala", "", "a:b"})),
              "render: formato «avi» (vale mp4, wav, m4a, flac); "
              "render: calidad «mala» (vale borrador, normal, alta); "
              "render: el nombre «a:b» lleva caracteres que no valen en un archivo");
    // Empty settings fall back to mp4, the project file's name and its folder. Names and folders
    // lose their outer spaces; a relative folder hangs from the project's and an absolute one
    // replaces it.
    EXPECT_EQ(Proyecto::ruta_render({}, "Demo.tovel").string(), "Demo.mp4");
    EXPECT_EQ(Proyecto::ruta_render({"wav", "", " r ", " N "}, "/p/D.tovel").string(),
              "/p/r/N.wav");
    EXPECT_EQ(Proyecto::ruta_render({.carpeta = "/r"}, "/p/D.tovel").string(), "/r/D.mp4");
}

TEST(Valores, CropsAndColours) {
    // The fields run left, top, right, bottom. Left and right add up to 1.2, so both are scaled by
    // 0.95 / 1.2: 0.8 becomes 0.6333 and 0.4 becomes 0.3167. The top is not a number and becomes
    // 0; the bottom stops at 0.95.
    const Recorte recorte = Recorte{0.8f, static_cast<float>(no_numero), 0.4f, 2}.normalizar();
    EXPECT_NEAR(recorte.izquierda, 0.6333, 1e-4);
    EXPECT_NEAR(recorte.derecha, 0.3167, 1e-4);
    EXPECT_EQ(std::tie(recorte.arriba, recorte.abajo), std::tuple(0, 0.95f));

    // Each pair of digits is divided by 255, so 33 gives 51 / 255 = 0.2; alpha is 1 when left out.
    EXPECT_EQ(color_desde_hex("#FF3300"), (std::array{1.0f, 0.2f, 0.0f, 1.0f}));
    EXPECT_EQ(color_desde_hex("#ff000033").value()[3], 0.2f);
    // "ff80000" has the length of a valid colour but no leading sign, and "+f" is something a
    // lenient number parser would accept.
    for (const char* malo : {"#fff", "ff80000", "#ff80zz", "#+f8000", "#ff8000 "}) {
        EXPECT_FALSE(color_desde_hex(malo)) << malo;
    }
}

}  // namespace
}  // namespace tovel::proyecto
