/*
 * Checks what a project answers about itself: which clips are seen or heard at a time, where
 * stretches of a medium land on the timeline, the chapters, and the list of problems that
 * validation finds. The tests place clips on a small project with known media and then query it.
 * The later ones compare complete lists of messages in order, and set them beside the narrower
 * lists that a render uses.
 */
#include "proyecto/consultas.hpp"

#include <string>
#include <vector>

#include "muestras.hpp"
#include "proyecto/limites.hpp"

namespace tovel::proyecto {
namespace {

using testing::ElementsAreArray;

class Consultas : public testing::Test {
protected:
    // Gives the ids in the order of the layers, so the tests check which clips are seen and also
    // which comes first.
    Ids vistos(double t) const {
        Ids ids;
        for (const auto& capa : p.capas_en_tiempo(t)) ids.push_back(capa.clip->id);
        return ids;
    }

    // GoogleTest builds a new fixture for each test, so one test's changes do not reach another.
    // Clips placed with poner get the ids c1, c2 and so on, in the order of the calls.
    Proyecto p = con_medios();
};

TEST_F(Consultas, AClipCoversItsStartAndNotItsEnd) {
    poner(p, "v1", 10, 14);
    poner(p, "v1", 14, 16, "voz");
    poner(p, "s1", 12, 15, "foto");
    poner(p, "a1", 0, 20);
    EXPECT_THAT(vistos(10), ElementsAre("c1"));
    EXPECT_THAT(vistos(13), ElementsAre("c1", "c3"));
    // At 14 the first clip has just ended, and c2, which starts there on the same track, holds
    // only sound and gives no layer. The one on s1 lasts until 15.
    EXPECT_THAT(vistos(14), ElementsAre("c3"));
    p.pista("s1")->oculta = true;
    // With s1 hidden, these are a time just before the first clip, its exact end, and one that is
    // not a number, which no clip covers.
    for (const double t : {9.99, 14.0, no_numero}) EXPECT_THAT(vistos(t), IsEmpty()) << t;
}

TEST_F(Consultas, ATransitionComesFromTheAbuttingClipRunOn) {
    // It ends 0.005 s before the next clip starts, a gap small enough to count as touching. The
    // reference is used only before the next clip is placed, since adding to the track may move
    // its clips.
    Clip& primero = poner(p, "v1", 0, 9.995);
    primero.contenido = ContenidoMedio{"video", 5, 2};
    primero.bucle = 4;
    poner(p, "v1", 10, 14).transicion = Transicion{"cruzado", 1};

    const auto transicion = p.capas_en_tiempo(10.25).at(0).transicion.value();
    EXPECT_EQ(transicion.progreso, 0.25f);
    ASSERT_TRUE(transicion.desde);
    // The outgoing clip runs on past its end: 10.25 s at speed 2 from an entry of 5 gives 25.5,
    // and wrapping at the loop of 4 leaves 1.5.
    EXPECT_EQ(transicion.desde->tiempo_medio, 1.5);
    // The transition covers 10 up to but not including 11.
    EXPECT_FALSE(p.capas_en_tiempo(11).at(0).transicion);
    // A gap of 0.01 s is too wide: the transition still plays, but with nothing to come from.
    p.clip("c1")->duracion = 9.99;
    EXPECT_FALSE(p.capas_en_tiempo(10.25).at(0).transicion.value().desde);
}

TEST_F(Consultas, OnlyUnmutedSoundInsideTheWindowIsHeard) {
    poner(p, "v1", 0, 5);
    poner(p, "v1", 5, 6, "mudo");
    poner(p, "v1", 6, 7).silenciado = true;
    poner(p, "v1", 8, 9);
    poner(p, "s1", 0, 9);
    poner(p, "a1", 0, 9, "voz");
    p.pista("a1")->volumen_db = -6;
    // The first clip ends where the window starts and the fourth starts where it ends, so neither
    // is inside. Of the rest on v1, one has a medium without sound and the other is silenced. The
    // video on s1 is not heard either, which leaves the voice.
    const auto audibles = p.clips_audibles(5, 8);
    ASSERT_EQ(audibles.size(), 1u);
    EXPECT_EQ(audibles[0].medio, "voz");
    // -6 dB is 10^(-6/20), about 0.501.
    EXPECT_NEAR(audibles[0].ganancia, 0.501, 1e-3);
    p.pista("a1")->silenciada = true;
    // Over all time the two plain clips of v1, at 0 and at 8, come into reach, while the voice is
    // now muted with its track.
    EXPECT_EQ(p.clips_audibles(-infinito, infinito).size(), 2u);
}

TEST_F(Consultas, MediaStretchesLandWhereTheirClipsPlayThem) {
    poner(p, "v1", 100, 105).contenido = ContenidoMedio{"video", 10, 2};
    poner(p, "a1", 0, 6);
    // The clip at 100 plays the medium from 10 to 20 at double speed. Of the stretch 5 to 12 it
    // shows 10 to 12, which takes one second, 100 to 101; the stretch at 20 only touches its end
    // and gives nothing. The results are ordered by their place on the line and carry the index of
    // the stretch they came from.
    const Tramo tramos[] = {{12, 14}, {5, 12}, {20, 25}};
    EXPECT_THAT(
        p.tramos_en_linea("video", tramos),
        ElementsAre(TramoEnLinea{"c2", "a1", 1, 5, 6}, TramoEnLinea{"c1", "v1", 1, 100, 101},
                    TramoEnLinea{"c1", "v1", 0, 101, 102}));
    EXPECT_EQ(p.tramos_en_linea("video", tramos, "c2").size(), 1u);
}

TEST_F(Consultas, ChaptersStartAtZeroAndWarn) {
    // The blank name makes no chapter. The marker at 0.5 leaves a gap at the beginning, so "Intro"
    // fills it: two chapters in all, the first lasting 0.5 s.
    p.marcadores = {{.t = 0.5, .nombre = " Uno "}, {.t = 9, .nombre = " "}};
    Clip& clip = poner(p, "v1", 0, 3599);
    EXPECT_THAT(
        p.capitulos("Intro").avisos,
        ElementsAre(AvisoCapitulo(MenosDeTres{2}), AvisoCapitulo(CapituloCorto{"Intro", 0.5})));
    // A marker at 0.3 is near enough to the start to be the first chapter, with no "Intro" before
    // it. Times drop their fraction: 3000.7 becomes 50:00.
    p.marcadores = {{.t = 0.3, .nombre = "Uno"}, {.t = 3000.7, .nombre = "Dos"}};
    EXPECT_EQ(p.capitulos("Intro").texto, "0:00 Uno\n50:00 Dos");
    // From an hour of total length, all the times are written with hours, even those below one.
    clip.duracion = 3600;
    EXPECT_EQ(p.capitulos("Intro").texto, "0:00:00 Uno\n0:50:00 Dos");
}

TEST_F(Consultas, ValidationListsEveryProblemInOrder) {
    poner(p, "v1", 0, 2.004);
    poner(p, "v1", 2, 3);
    EXPECT_THAT(p.validar(), IsEmpty());
    // An overlap of 0.004 s passed above, and 0.005 s is reported. The same small allowance does
    // not apply to a clip's own length, where 0.004 s is a problem.
    p.clip("c1")->duracion = 2.005;
    p.clip("c2")->duracion = 0.004;
    p.clip("c2")->contenido = ContenidoMedio{"m9"};
    p.marcadores = {{"mk1", 0, infinito}};
    p.render = AjustesRender{.calidad = "x"};
    EXPECT_THAT(p.validar(),
                ElementsAre(StartsWith("render: calidad"), "marcador «mk1»: duración inf inválida",
                            "pista «v1»: «c1» y «c2» se solapan", "clip «c2»: dura 0.004 s",
                            "clip «c2»: no hay un medio «m9»"));
}

TEST_F(Consultas, ValidationNamesNumbersOutsideTheirRange) {
    poner(p, "v1", 0, 2);
    // The lambdas capture nothing, so they convert to plain function pointers. Where one bad
    // number spoils another, just the first is told: a start of 1e26 puts the end out of range
    // too, but a single problem is expected.
    const std::pair<void (*)(Proyecto&), std::string> casos[] = {
        {[](Proyecto& q) {
             q.ajustes.fps = {4294967295, 1};
         },
         "4294967295/1 fps: van de 1 a 240"},
        {[](Proyecto& q) { q.clip("c1")->opacidad = -1; }, "clip «c1»: opacidad -1: va de 0 a 1"},
        {[](Proyecto& q) { q.ajustes.ancho = 100000; },
         "lienzo 100000×1080: el ancho y el alto van de 16 a 8192 y son pares"},
        {[](Proyecto& q) { q.clip("c1")->inicio = 1e26; },
         "clip «c1»: inicio 1e+26: va de -86400 a 86400"},
        {[](Proyecto& q) { q.clip("c1")->contenido.medio()->velocidad = 1e6; },
         "clip «c1»: velocidad 1000000: va de 0.01 a 100"},
        {[](Proyecto& q) { q.medios.at("voz").duracion = 1e300; },
         "medio «voz»: duración 1e+300: va de 0 a 86400"},
        {[](Proyecto& q) { q.marcadores = {{.id = "mk1", .t = 1e308}}; },
         "marcador «mk1»: tiempo 1" + std::string(308, '0') + " inválido"},
    };
    for (const auto& [cambiar, problema] : casos) {
        // Each change is made on a copy, so the cases do not add up.
        Proyecto q = p;
        cambiar(q);
        EXPECT_THAT(q.validar(), ElementsAre(problema));
    }
}

// A command reaches only the first of several that share an id, and the render keeps the pictures
// of clips by their ids.
TEST_F(Consultas, ValidationNamesIdsThatSeveralShare) {
    poner(p, "v1", 0, 2);
    poner(p, "a1", 0, 2);
    // The copy repeats the id of the track. Its clips are removed so that their ids are not
    // counted twice as well.
    p.pistas.push_back(p.pistas.front());
    p.pistas.back().clips.clear();
    p.pista("a1")->clips.front().id = "c1";
    p.marcadores = {{.id = "mk1", .t = 1}, {.id = "mk1", .t = 2}};
    EXPECT_THAT(p.validar(),
                ElementsAre("pista «v1»: la tienen 2 pistas, y una orden solo alcanza a la primera",
                            "clip «c1»: lo tienen 2 clips, y una orden solo alcanza al primero",
                            "marcador «mk1»: lo tienen 2 marcadores, y una orden solo alcanza al "
                            "primero"));
}

// Among thousands of ids, each shared one is told once, where it first comes, with how many share
// it; ids that only begin alike are not taken for one another.
TEST_F(Consultas, ValidationCountsSharedIdsAmongMany) {
    auto& clips = p.pista("v1")->clips;
    for (int i = 0; i < 3000; ++i)
        clips.emplace_back(clip_en(i, i + 1)).id = fmt::format("c{}", i + 1);
    // The clip at index i is called c(i + 1), so c7 already exists at index 6 and now has three
    // holders.
    clips[1500].id = clips[2999].id = "c7";
    clips[2000].id = "c2501";
    // c250 first comes at index 249, while c2501 now comes at 2000, ahead of its old place at
    // 2500. The problems follow these first places.
    clips[2100].id = "c250";
    EXPECT_THAT(
        p.validar(),
        ElementsAre("clip «c7»: lo tienen 3 clips, y una orden solo alcanza al primero",
                    "clip «c250»: lo tienen 2 clips, y una orden solo alcanza al primero",
                    "clip «c2501»: lo tienen 2 clips, y una orden solo alcanza al primero"));
}

/// A project with a problem of every kind on several tracks, some clips holding more than one.
Proyecto con_problemas_de_todo() {
    Proyecto p = con_medios();
    p.render = AjustesRender{.formato = "mkv", .calidad = "x", .nombre = "a:b"};
    p.ajustes.ancho = 100001;
    p.ajustes.frecuencia = 1000;
    p.medios.at("voz").duracion = 1e300;
    p.medios.at("foto").fps = 5000;
    // Both fps and width are out of range here, but only the first of them is reported for a
    // medium.
    p.medios.at("foto").ancho = 70000;
    p.marcadores = {{.id = "mk1", .t = 1},
                    {.id = "mk2", .t = -1},
                    {.id = "mk3", .t = 3, .color = "morado"},
                    {.id = "mk1", .t = 4, .duracion = no_numero},
                    {.id = "", .t = 5},
                    {.id = "", .t = 6}};
    // Adds to the track directly, past the checks of an edit, which would refuse these values. The
    // reference returned is good only until the next clip is added to the same track.
    const auto anadir = [&](std::string_view pista, std::string id, double inicio, double fin,
                            std::string medio = "video") -> Clip& {
        Clip& clip = p.pista(pista)->clips.emplace_back(clip_en(inicio, fin, std::move(medio)));
        clip.id = std::move(id);
        return clip;
    };
    anadir("v1", "c1", 0, 2);
    anadir("v1", "c2", 1, 3).opacidad = 2;
    anadir("v1", "c3", 3, 3.001, "nada").transform.escala = 200;
    anadir("v1", "c1", 3.001, 5).fade_in = -2;
    Clip& varios = anadir("v1", "c10", 4.5, 6);
    // Several values are wrong at once on purpose. Validation names only the loop, because it
    // gives one value out of range per clip and looks at the loop before the position.
    varios.transform = {.x = 500, .y = -500, .rotacion = 1e6f, .desenfoque = 300};
    varios.bucle = 1e6;
    // A start that is not a number overlaps nothing, so only its range is reported.
    anadir("v1", "c11", no_numero, 7);
    anadir("v1", "c12", 7, 8).contenido.medio()->velocidad = 0;
    Clip& texto = p.pista("s1")->clips.emplace_back(Clip::de_texto("hola", 1));
    texto.id = "t1";
    texto.contenido.texto()->estilo.tamano = 0;
    anadir("s1", "c2", 0.5, 2).transicion = Transicion{"cruzado", -1};
    // It starts 0.001 s before c2 ends, within the allowance, so no overlap is expected for it.
    anadir("s1", "c13", 1.999, 3, "mudo").fade_out = 1e9;
    // This clip has nothing wrong and must not appear in any list.
    Clip& color = p.pista("s1")->clips.emplace_back(clip_en(3, 4));
    color.id = "k1";
    color.contenido = ContenidoColor{"#ff0000"};
    Clip& plantilla = p.pista("s1")->clips.emplace_back(clip_en(4, 5));
    plantilla.id = "k2";
    plantilla.contenido = ContenidoPlantilla{"tercio", {{"titulo", "x"}}};
    plantilla.transform.escala = -1;
    anadir("a1", "", 0, 1, "voz").contenido.medio()->entrada = -1e5;
    anadir("a1", "", 1, 2, "voz").duracion = -3;
    anadir("a1", "c1", 2, 1e5, "voz");
    // This copy without clips repeats only the track's id. The next keeps two clips of v1 under a
    // new track id, which brings their overlap and opacity up again and raises the counts: c1 is
    // then held by 4 clips and c2 by 3.
    p.pistas.push_back(p.pistas[1]);
    p.pistas.back().clips.clear();
    p.pistas.push_back(p.pistas[0]);
    p.pistas.back().id = "v9";
    p.pistas.back().clips.resize(2);
    return p;
}

// Every problem of a project that has one of each kind, word for word and in order: those of the
// tracks and their clips, the values of the settings, the media and the clips out of range, then
// the ids that several share.
TEST_F(Consultas, ValidationOfAProjectWithEveryProblemStaysWordForWord) {
    const Proyecto q = con_problemas_de_todo();
    const std::vector<std::string> todos{
        "render: formato «mkv» (vale mp4, wav, m4a, flac)",
        "render: calidad «x» (vale borrador, normal, alta)",
        "render: el nombre «a:b» lleva caracteres que no valen en un archivo",
        "marcador «mk2»: tiempo -1 inválido",
        "marcador «mk3»: color «morado»: usa azul, cian, verde, amarillo, naranja, rojo, rosa, "
        "violeta",
        "marcador «mk1»: duración NaN inválida",
        "pista «v1»: «c1» y «c2» se solapan",
        "pista «v1»: «c1» y «c10» se solapan",
        "clip «c3»: dura 0.001 s",
        "clip «c3»: no hay un medio «nada»",
        "pista «s1»: «t1» y «c2» se solapan",
        "clip «»: dura -3.000 s",
        "pista «v9»: «c1» y «c2» se solapan",
        "lienzo 100001×1080: el ancho y el alto van de 16 a 8192 y son pares",
        "frecuencia 1000: va de 8000 a 384000",
        "medio «foto»: fps 5000: va de 0 a 1000",
        "medio «voz»: duración 1e+300: va de 0 a 86400",
        "clip «c2»: opacidad 2: va de 0 a 1",
        "clip «c3»: escala 200: va de 0 a 100",
        "clip «c1»: fundido de entrada -2: va de 0 a 86400",
        "clip «c10»: bucle 1000000: va de -86400 a 86400",
        "clip «c11»: inicio nan: va de -86400 a 86400",
        "clip «c12»: velocidad 0: va de 0.01 a 100",
        "clip «t1»: tamaño del texto 0: va de 1 a 4096",
        "clip «c2»: transición -1: va de 0 a 86400",
        "clip «c13»: fundido de salida 1000000000: va de 0 a 86400",
        "clip «k2»: escala -1: va de 0 a 100",
        "clip «»: entrada -100000: va de -86400 a 86400",
        "clip «c1»: duración 99998: va de -86400 a 86400",
        "clip «c2»: opacidad 2: va de 0 a 1",
        "pista «s1»: la tienen 2 pistas, y una orden solo alcanza a la primera",
        "clip «c1»: lo tienen 4 clips, y una orden solo alcanza al primero",
        "clip «c2»: lo tienen 3 clips, y una orden solo alcanza al primero",
        "clip «»: lo tienen 2 clips, y una orden solo alcanza al primero",
        "marcador «mk1»: lo tienen 2 marcadores, y una orden solo alcanza al primero",
        "marcador «»: lo tienen 2 marcadores, y una orden solo alcanza al primero",
    };
    // A render refuses the same but the values that the compositor draws by a rule of its own. It
    // names the ids before the settings and the media, and then the first value of each clip that
    // it has no rule for.
    std::vector<std::string> para_un_render(todos.begin(), todos.begin() + 13);
    // The slices go by position: the first 13 are the faults of structure, the next 4 the settings
    // and media, and the last 6 the shared ids. Adding or removing a problem in the full list
    // means adjusting these numbers too.
    para_un_render.insert(para_un_render.end(), todos.end() - 6, todos.end());
    para_un_render.insert(para_un_render.end(), todos.begin() + 13, todos.begin() + 17);
    para_un_render.insert(para_un_render.end(),
                          {"clip «c1»: fundido de entrada -2: va de 0 a 86400",
                           "clip «c10»: bucle 1000000: va de -86400 a 86400",
                           "clip «c11»: inicio nan: va de -86400 a 86400",
                           "clip «c12»: velocidad 0: va de 0.01 a 100",
                           "clip «t1»: tamaño del texto 0: va de 1 a 4096",
                           "clip «c2»: transición -1: va de 0 a 86400",
                           "clip «c13»: fundido de salida 1000000000: va de 0 a 86400",
                           "clip «»: entrada -100000: va de -86400 a 86400",
                           "clip «c1»: duración 99998: va de -86400 a 86400"});
    // For c10 this list names x, where the others name the loop: the loop is not among the values
    // it covers, so the first that is comes up.
    const std::vector<std::string> dibujables{
        "clip «c2»: opacidad 2: va de 0 a 1",  "clip «c3»: escala 200: va de 0 a 100",
        "clip «c10»: x 500: va de -100 a 100", "clip «k2»: escala -1: va de 0 a 100",
        "clip «c2»: opacidad 2: va de 0 a 1",
    };
    EXPECT_THAT(q.validar(), ElementsAreArray(todos));
    EXPECT_EQ(error_de(q.exigir_valido()), base::unir(todos, "; "));
    EXPECT_THAT(limites::que_un_render_rechaza(q), ElementsAreArray(para_un_render));
    EXPECT_THAT(limites::fuera_de_rango_dibujables(q), ElementsAreArray(dibujables));
    // This check stops at the first value past the limits of loading. The canvas and the render
    // options are also wrong, but they do not keep a project from being held.
    EXPECT_EQ(error_de(limites::exigir_sostenible(q)), "frecuencia 1000: va de 8000 a 384000");
}

TEST_F(Consultas, EditsRefuseNumbersOutsideTheirRange) {
    Clip texto = Clip::de_texto("x", 1);
    texto.inicio = 1e26;
    // The clip is not in the project yet, so the message has no clip id in front.
    EXPECT_EQ(error_de(p.anadir_clip("s1", texto)), "inicio 1e+26: va de -86400 a 86400");
    texto.inicio = 0;
    texto.contenido.texto()->estilo.tamano = 0;
    EXPECT_EQ(error_de(p.anadir_clip("s1", texto)), "tamaño del texto 0: va de 1 a 4096");
    poner(p, "v1", 0, 2);
    EXPECT_EQ(error_de(edicion::cambiar_transform(p, "c1", {.y = -1e30f}, 1)),
              "y -1e+30: va de -100 a 100");
    EXPECT_THAT(error_de(edicion::anadir_marcador(p, {.t = 1e5})), "tiempo 100000 inválido");
    // The refused edits must have left nothing behind: the project is still valid and s1 has no
    // clips.
    EXPECT_THAT(p.validar(), IsEmpty());
    EXPECT_EQ(p.pista("s1")->clips.size(), 0u);
}

}  // namespace
}  // namespace tovel::proyecto
