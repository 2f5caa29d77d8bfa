/*
 * Tests the voice job, the A/B comparison, the spectrogram and the clean-up directly on their
 * classes, with no window. The fixtures build them on the session, job queue, transport and
 * messages of `ConProyecto`. Work is started by a call and its result arrives only when the queue
 * delivers it, so a test can change the project between the two. Objects that follow the session
 * or the cursor catch up when `avanzar` is called. The last suite also runs the command-line
 * program and compares its project with the panel's.
 */
#include <set>

#include "apoyo/medios.hpp"
#include "apoyo/whisper.hpp"
#include "app/voz/espectrograma.hpp"
#include "app/voz/limpieza.hpp"
#include "app/voz/proceso.hpp"
#include "comun.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/procesos.hpp"
#include "proyecto/edicion.hpp"
#include "proyecto/transaccion.hpp"

namespace tovel::app {
namespace {

using proyecto::Tramo;

// The process and the comparison work on the session and transport of the base class. As members
// of the derived class they are made after those and destroyed before them.
struct VozTest : ConProyecto {
    Ruta tono(const std::string& nombre, double hercios = 440) {
        return apoyo::crear_tono(sesion.carpeta() / nombre, 1, hercios);
    }

    ProcesoDeVoz proceso{sesion, trabajos, mensajes, apoyo::carpeta_datos()};
    ComparacionAB comparacion{sesion, transporte};
};

TEST(PasosDeVoz, EveryStepAndStageNameIsOneTheMessagesKnowInBothLanguages) {
    for (const char* idioma : {"en", "es"}) {
        i18n::cambiar_idioma(idioma);
        for (int i = 0; i < voz::pasos_de_voz; ++i) {
            const std::string nombre(voz::nombre(static_cast<voz::PasoVoz>(i)));
            // An unknown step would come back as its bare name, so any other text means that the
            // messages know it.
            EXPECT_NE(i18n::t("editor-voz-paso", {{"paso", nombre}}), nombre) << idioma;
        }
        std::set<std::string> etapas;
        // A set keeps equal texts once, so its size reaches the number of stages plus two only
        // when each of them has a label of its own. The two added by hand belong to the clean-up
        // and not to the transcription.
        for (int i = 0; i < voz::etapas_de_transcripcion; ++i)
            etapas.insert(texto_de_etapa(voz::nombre(static_cast<voz::Etapa>(i))));
        etapas.insert(texto_de_etapa("silencios"));
        etapas.insert(texto_de_etapa("propuestas"));
        EXPECT_EQ(etapas.size(), voz::etapas_de_transcripcion + 2) << idioma;
    }
}

/// The voice job's bar, as the editor shows it and other programs read it, rises over the whole
/// job under each step's name, and never starts a step again from nothing.
TEST_F(VozTest, ItsBarRisesOverTheWholeJobUnderEachStepsName) {
    // Twenty seconds of sound keep the job going long enough for the wait below to see several of
    // its steps.
    const std::string clip =
        poner_clip(sesion, apoyo::crear_tono(sesion.carpeta() / "larga.wav", 20));
    proceso.procesar(clip);
    std::vector<std::pair<std::string, double>> vistas;
    ASSERT_TRUE(apoyo::esperar([&] {
        // The bar is read before the queue delivers, because after the delivery that ends the job
        // there is no task left to read.
        if (const auto tarea = proceso.tarea())
            vistas.emplace_back(tarea->paso.value_or(""), tarea->fraccion);
        trabajos.entregar();
        return !proceso.activo();
    }));
    std::vector<double> fracciones;
    std::set<std::string> pasos;
    for (const auto& [paso, fraccion] : vistas) {
        fracciones.push_back(fraccion);
        pasos.insert(paso);
    }
    // Equal neighbours count as sorted, so the bar may stand still but not go back when a new step
    // begins.
    EXPECT_TRUE(std::ranges::is_sorted(fracciones)) << testing::PrintToString(vistas);
    EXPECT_GE(pasos.size(), 3u) << testing::PrintToString(vistas);
    EXPECT_FALSE(mensajes.estado() && mensajes.estado()->error);
}

// Covers two ways in which the target can change under a running job: another project is opened,
// or the clip is given another medium. In both the result must not be applied, and the second also
// tells the person.
TEST_F(VozTest, TheResultGoesOnlyToTheProjectAndTheClipThatAskedForIt) {
    const Ruta toma = tono("toma.wav");
    const std::string clip = poner_clip(sesion, toma);
    proceso.procesar(clip);
    bien(sesion.abrir(crear_proyecto("dos")));
    // The clip in the second project gets the same id as the one in the first, so the id alone
    // cannot tell where the result belongs. The task still names the project that asked.
    ASSERT_EQ(poner_clip(sesion, toma), clip);
    EXPECT_EQ(proceso.tarea().value().proyecto, ruta);
    acabar_trabajos();
    EXPECT_EQ(sesion.ruta_de_clip(clip), toma);
    EXPECT_EQ(proceso.tarea(), std::nullopt);

    proceso.procesar(clip);
    // The clip no longer plays the sound that was sent to be processed, so putting the result on
    // it would undo this edit.
    editar(sesion, [&](Proyecto& proyecto) {
        proyecto.clip(clip)->contenido.medio()->medio =
            proyecto.anadir_medio({.ruta = "tercera.wav"});
    });
    const Proyecto antes = sesion.proyecto();
    acabar_trabajos();
    EXPECT_TRUE(mensajes.estado()->error);
    EXPECT_TRUE(sesion.proyecto() == antes);
}

// Whether its file is an earlier result or a recording that was moved away, the medium would
// come back as another sound: it keeps its name, under any spelling.
TEST_F(VozTest, AMediumWhoseFileIsAwayKeepsItsNameAndTheVoiceTakesTheNextOne) {
    const std::string clip = poner_clip(sesion, tono("toma.wav"));
    std::string anterior;
    // The voice of toma.wav would be called toma.voz.wav. The medium holds that name written with
    // "./", so the names have to be compared as paths and not letter by letter.
    editar(sesion, [&](Proyecto& p) { anterior = p.anadir_medio({.ruta = "./toma.voz.wav"}); });
    proceso.procesar(clip);
    acabar_trabajos();
    EXPECT_FALSE(mensajes.estado() && mensajes.estado()->error);
    EXPECT_FALSE(plataforma::existe(sesion.carpeta() / "toma.voz.wav"));
    EXPECT_EQ(sesion.ruta_de_clip(clip), sesion.carpeta() / "toma.voz-2.wav");
    EXPECT_NE(sesion.proyecto().clip(clip)->contenido.medio()->medio, anterior);
    EXPECT_EQ(sesion.proyecto().medio(anterior)->ruta, "./toma.voz.wav");
}

TEST_F(VozTest, AFileAlreadyUnderTheDefaultNameStaysAndTheVoiceTakesTheNextOne) {
    const std::string clip = poner_clip(sesion, tono("toma.wav"));
    // Here the name is held by a file that the project does not know, so looking through the
    // project's media alone would miss it.
    const Ruta suya = apoyo::escribir(sesion.carpeta() / "toma.voz.wav", "mine");
    proceso.procesar(clip);
    acabar_trabajos();
    EXPECT_EQ(apoyo::leer(suya), "mine");
    EXPECT_EQ(sesion.ruta_de_clip(clip), sesion.carpeta() / "toma.voz-2.wav");
    comparacion.avanzar();
    // The processed voice comes first and the original second: m1 is the take and m2 the voice
    // made of it.
    EXPECT_EQ(comparacion.par(), (ParAB{"m2", "m1", clip}));
}

// Processing a take again replaces the voice that tovel made of it, while nobody changed that;
// a voice changed since stays, and the new one takes the next name. The A/B switch follows.
TEST_F(VozTest, ProcessingATakeAgainReplacesOnlyTheVoiceTovelMadeOfItUnchanged) {
    const std::string clip = poner_clip(sesion, tono("toma.wav"));
    const Ruta voz = sesion.carpeta() / "toma.voz.wav";
    // The undo puts the clip back on the take, so the next run starts from the recording and not
    // from the voice already processed. The ASSERT leaves only the lambda.
    const auto procesar_de_nuevo = [&] {
        sesion.deshacer();
        ASSERT_EQ(sesion.ruta_de_clip(clip), sesion.carpeta() / "toma.wav");
        proceso.procesar(clip);
        acabar_trabajos();
        EXPECT_FALSE(mensajes.estado() && mensajes.estado()->error);
    };
    proceso.procesar(clip);
    acabar_trabajos();
    ASSERT_EQ(sesion.ruta_de_clip(clip), voz);
    // The same take may well give the same bytes again, so the file's stamp is what shows that it
    // was written anew.
    const auto primera = plataforma::sello(voz);

    procesar_de_nuevo();
    EXPECT_EQ(sesion.ruta_de_clip(clip), voz);
    EXPECT_NE(plataforma::sello(voz), primera);
    EXPECT_FALSE(plataforma::existe(sesion.carpeta() / "toma.voz-2.wav"));
    comparacion.avanzar();
    EXPECT_EQ(comparacion.par(), (ParAB{"m2", "m1", clip}));

    // Any change to the bytes makes the voice the person's own. From here on it may not be
    // replaced, and the next run goes to toma.voz-2.wav.
    apoyo::escribir(voz, apoyo::leer(voz) + "edited");
    procesar_de_nuevo();
    EXPECT_EQ(sesion.ruta_de_clip(clip), sesion.carpeta() / "toma.voz-2.wav");
    EXPECT_THAT(apoyo::leer(voz), testing::EndsWith("edited"));
}

TEST_F(VozTest, TheOriginalIsHeardUntilItIsSwitchedBackOrLeavesTheProject) {
    // An image with the right stem takes the id m1. It has no sound to compare, so the voice, m2,
    // stays without a pair until the video arrives as m3.
    editar(sesion, [](Proyecto& proyecto) {
        proyecto.anadir_medio({.ruta = "toma.png", .tipo = proyecto::TipoMedio::Imagen});
    });
    const std::string clip = poner_clip(sesion, tono("toma.voz.wav"));
    comparacion.avanzar();
    EXPECT_EQ(comparacion.par(), std::nullopt);

    editar(sesion, [](Proyecto& proyecto) { proyecto.anadir_medio({.ruta = "./toma.mp4"}); });
    comparacion.avanzar();
    const ParAB par{"m2", "m3", clip};
    EXPECT_EQ(comparacion.par(), par);
    comparacion.alternar();
    // With nothing selected the pair must stay, since the original is still sounding in its place
    // and has to be possible to switch back.
    sesion.seleccion.clear();
    comparacion.avanzar();
    EXPECT_EQ(comparacion.par(), par);
    EXPECT_EQ(transporte.sustitucion().value().original, "m3");

    // Undoes the last edit, which added toma.mp4. With its original gone from the project, the
    // comparison must let go of the substitution.
    sesion.deshacer();
    comparacion.avanzar();
    EXPECT_FALSE(comparacion.suena_original());
}

// Turns the visible part of the timeline into the stretch of the medium that it plays. The clip
// runs from 5 to 15 on the timeline, starts at second 1 of the medium and goes at double speed.
TEST(Espectros, TheStretchFollowsSpeedAndALoopThatWrapsIsTakenWhole) {
    auto clip = proyecto::Clip::de_medio("m1", 1, 10);
    clip.inicio = 5;
    clip.contenido.medio()->velocidad = 2;
    // From 5 to 7 the view shows 2 s of the clip, which play 4 s of the medium: from 1 to 5. The
    // next view starts just where the clip ends, so nothing of it is seen.
    EXPECT_EQ(tramo_a_la_vista(clip, {0, 7}), (Tramo{1, 5}));
    EXPECT_EQ(tramo_a_la_vista(clip, {15, 20}), std::nullopt);
    clip.bucle = 4;
    // With a loop of 4 s, the view from 7 to 8 plays 1 + 4 to 1 + 6, which is 1 to 3 in the second
    // round. From 6 to 7 it plays 3 to 5, which passes the end at 4, and one stretch cannot hold
    // both ends, so the whole loop is taken.
    EXPECT_EQ(tramo_a_la_vista(clip, {7, 8}), (Tramo{1, 3}));
    EXPECT_EQ(tramo_a_la_vista(clip, {6, 7}), (Tramo{0, 4}));
    EXPECT_EQ(tramo_a_la_vista(clip, {5, 10}), (Tramo{0, 4}));
}

TEST(Espectros, BothPicturesShareOneScaleWithTheLowsAtTheBottom) {
    const tema::Paleta paleta{.fondo = {1, 2, 3, 255},
                              .texto = {250, 251, 252, 255},
                              .pista_superposicion = {90, 91, 92, 255}};
    const auto columna = [](float graves, float agudos) {
        return medios::Espectro{.valores = {graves, agudos}, .columnas = 1, .bandas = 2};
    };
    // The loudest value of the two pictures, -12, gets the text colour, and -64 only the middle
    // one; on a scale of its own, -64 would be the brightest of its picture. Both -200 and NAN
    // fall to the background.
    const auto [a, b] = pintar_espectros({columna(-12, -200), columna(-64, NAN)}, paleta);
    // Each picture is one pixel wide and two high, with the top row first. The high band therefore
    // comes before the low one, although the values list the low one first.
    EXPECT_THAT(a, ElementsAre(1, 2, 3, 255, 250, 251, 252, 255));
    EXPECT_THAT(b, ElementsAre(1, 2, 3, 255, 90, 91, 92, 255));
}

TEST_F(VozTest, SpectraAreComputedOnceForEachStretchAndFile) {
    Espectrograma espectrograma(sesion, trabajos);
    poner_clip(sesion, tono("toma.wav", 200), 5);
    const std::string clip = poner_clip(sesion, tono("toma.voz.wav", 4000));
    // The clip of the processed voice lies from 0 to 1 s, so the first query below, from 2 to 9,
    // finds nothing of it in view and fails.
    espectrograma.par = {"m2", "m1", clip};
    EXPECT_THAT(apoyo::error_de(espectrograma.consultar({2, 9}, 700)),
                HasSubstr("no está a la vista"));
    EXPECT_TRUE(bien(espectrograma.consultar({0, 9}, 700)).calculando);
    acabar_trabajos();

    // The clip is seen whole in both views, and the widths 700 and 690 both come to 672 columns,
    // so this query finds the work of the earlier one and does not start another.
    const auto vista = bien(espectrograma.consultar({0, 3}, 690));
    ASSERT_FALSE(vista.calculando);
    // The original comes first here, unlike in the pair. Its tone of 200 Hz stands out in the low
    // band 5, and the processed one of 4000 Hz in the high band 48.
    const auto [a, b] = bien(vista.calculo->espectros);
    EXPECT_EQ(a.columnas, 672);
    EXPECT_GT(a.nivel(300, 5), b.nivel(300, 5) + 30);
    EXPECT_GT(b.nivel(300, 48), a.nivel(300, 48) + 30);

    // A changed file makes the stored spectra out of date. The same query must compute them again,
    // and that ends in an error because these bytes are no sound.
    apoyo::escribir(sesion.carpeta() / "toma.voz.wav", "roto");
    ASSERT_TRUE(apoyo::esperar([&] {
        trabajos.entregar();
        return !bien(espectrograma.consultar({0, 3}, 690)).calculo->espectros;
    }));
}

/// A take with one pause, from 2 s to 4 s, that is on the timeline twice.
struct LimpiezaTest : ConProyecto {
    // The members below are ready before this body runs, so the panel can be opened here. That
    // starts the analysis of the clip at 0, and its result waits in the queue until a test calls
    // `acabar_trabajos`.
    LimpiezaTest() {
        auto muestras = apoyo::seno(300, 6);
        // One second is 96000 values, 48000 for each of two channels, so this silences seconds 2
        // to 4.
        std::fill(muestras.begin() + 2 * 96000, muestras.begin() + 4 * 96000, 0);
        const Ruta toma = apoyo::crear_audio(sesion.carpeta() / "toma.wav", muestras);
        transcribir(toma, "Hola.");
        poner_clip(sesion, toma, 10);
        clip = poner_clip(sesion, toma);
        limpieza.alternar();
    }

    std::string clip;
    Limpieza limpieza{sesion, trabajos, transporte, mensajes};
};

TEST_F(LimpiezaTest, OnlyTheAnalysedClipIsMarkedAndCutAndOneUndoTakesItAllBack) {
    acabar_trabajos();
    ASSERT_EQ(limpieza.revision()->entradas.size(), 1);
    // Both clips play the same file and both contain the pause, but only the one that was analysed
    // may carry the marks.
    for (const proyecto::Clip& uno : clips())
        EXPECT_EQ(limpieza.revision()->es_de(*sesion.proyecto().pista("a1"), uno), uno.id == clip);
    const Proyecto antes = sesion.proyecto();
    limpieza.aplicar();
    EXPECT_EQ(mensaje(), "Limpieza: 1 corte, 1,7 s menos. Ctrl+Z lo devuelve");
    // The analysed clip becomes two pieces. The other keeps its 6 s, pause included, and moves
    // from 10 to 8.3, because the 1.7 s cut ahead of it close up.
    ASSERT_EQ(clips().size(), 3);
    EXPECT_NEAR(clips()[2].inicio, 8.3, .05);
    EXPECT_EQ(clips()[2].duracion, 6);
    EXPECT_EQ(sesion.proyecto().medio("m1")->transcripcion, "toma.wav.transcripcion.json");
    sesion.deshacer();
    EXPECT_TRUE(sesion.proyecto() == antes);
}

// The cuts belong to the sound of the take, and each `avanzar` places them again on the timeline
// as it is after an edit.
TEST_F(LimpiezaTest, TheReviewFollowsEditsAndRefusesALockedVoice) {
    acabar_trabajos();
    editar(sesion,
           [&](Proyecto& proyecto) { bien(proyecto::edicion::recortar_fin(proyecto, clip, 1)); });
    limpieza.avanzar();
    EXPECT_TRUE(limpieza.revision()->cortes().empty());

    // A cut through the pause leaves it whole, and marked on both pieces.
    sesion.deshacer();
    limpieza.avanzar();
    const auto entera = limpieza.revision()->cortes();
    // Second 3 is in the middle of the pause. Each piece holds a part of it, and the two parts
    // must still read as one cut.
    editar(sesion, [&](Proyecto& p) { bien(proyecto::edicion::dividir_clip(p, clip, 3)); });
    limpieza.avanzar();
    EXPECT_EQ(limpieza.revision()->cortes(), entera);
    for (const proyecto::Clip& uno : clips()) {
        EXPECT_EQ(limpieza.revision()->es_de(*sesion.proyecto().pista("a1"), uno), uno.inicio < 10)
            << uno.id;
    }

    sesion.deshacer();
    editar(sesion, [](Proyecto& proyecto) { proyecto.pista("a1")->bloqueada = true; });
    // Copied after the lock, so the comparison shows that the refused clean-up changed nothing
    // more.
    const Proyecto antes = sesion.proyecto();
    limpieza.aplicar();
    EXPECT_THAT(mensaje(), StartsWith("No se pudo limpiar"));
    EXPECT_TRUE(sesion.proyecto() == antes);
}

// A transcript that cannot be read is not transcribed over: the words are left out and the
// person is told which file it is and why.
TEST_F(ConProyecto, ACleanUpLeavesATranscriptThatCannotBeReadAsItIs) {
    // A model is put where the program looks for one, so that a missing model cannot be the reason
    // why the take is not transcribed.
    apoyo::poner_variable("TOVEL_MODELOS", (sesion.carpeta() / "modelos").string());
    apoyo::crear_modelo_whisper(sesion.carpeta() / "modelos/ggml-base.bin", 147'951'465);
    const Ruta toma = apoyo::crear_tono(sesion.carpeta() / "toma.wav", 2, 300);
    const Ruta transcripcion = apoyo::escribir(proyecto::transcripcion::ruta_junto_a(toma),
                                               R"({"version":2,"palabras":[]})");
    poner_clip(sesion, toma);
    Limpieza limpieza{sesion, trabajos, transporte, mensajes};
    limpieza.alternar();
    acabar_trabajos();
    EXPECT_THAT(mensaje(), HasSubstr("La transcripción junto a la toma no se puede leer"));
    EXPECT_THAT(mensaje(), HasSubstr("versión 2"));
    EXPECT_EQ(apoyo::leer(transcripcion), R"({"version":2,"palabras":[]})");
}

TEST_F(LimpiezaTest, AnAnalysisDoesNotReachAnotherProject) {
    // The constructor has already started the analysis, so the project changes while its result is
    // still on the way.
    bien(sesion.abrir(crear_proyecto("dos")));
    acabar_trabajos();
    EXPECT_EQ(limpieza.revision(), nullptr);
}

TEST_F(LimpiezaTest, ListeningJumpsOverTheCutAndStopsAfterIt) {
    acabar_trabajos();
    const Tramo corte = limpieza.revision()->cortes().at(0);
    // Stands for the playhead getting to a time and the editor then drawing a frame, without
    // waiting for real playback.
    const auto llegar_a = [&](double t) {
        transporte.ir_a(t);
        limpieza.avanzar();
    };
    // Listening starts 1.5 s before the cut, jumps from its start to its end, and stops 1.5 s
    // after it. The .01 steps put the playhead just past each edge.
    limpieza.escuchar(0);
    EXPECT_EQ(transporte.cursor(), corte.desde - 1.5);
    llegar_a(corte.desde + .01);
    EXPECT_EQ(transporte.cursor(), corte.hasta);
    EXPECT_TRUE(transporte.reproduciendo());
    llegar_a(corte.hasta + 1.51);
    EXPECT_FALSE(transporte.reproduciendo());

    limpieza.escuchar(0);
    // Going to 0, which is before the stretch being listened to, ends the listening. The playhead
    // then enters the cut like any other part and is not moved.
    llegar_a(0);
    llegar_a(corte.desde + .01);
    EXPECT_EQ(transporte.cursor(), corte.desde + .01);
}

/// What changes before the analysis, or between it and the apply, where another program may change
/// the project too.
struct Cambio {
    // Becomes the ending of the test's name, so it may hold only letters and digits.
    const char* nombre;
    void (*antes)(Proyecto&);
    void (*despues)(Proyecto&, const std::string& clip);
    std::string_view mensaje;

    // GoogleTest finds this overload by the argument's type and shows the name in place of the
    // bytes of the struct.
    friend void PrintTo(const Cambio& cambio, std::ostream* salida) { *salida << cambio.nombre; }
};

const Cambio cambios[] = {
    {"TheVoiceTrackIsLocked", nullptr,
     [](Proyecto& p, const std::string&) { p.pista("a1")->bloqueada = true; },
     "No se pudo limpiar: la pista «a1» está bloqueada"},
    {"TheAnalysedClipIsSplitInsideACut", nullptr,
     [](Proyecto& p, const std::string& clip) {
         // At 3 the split falls inside the pause, from 2 to 4. The clean-up must still count one
         // cut and remove the same time as from a whole clip.
         bien(proyecto::edicion::dividir_clip(p, clip, 3));
     },
     "Limpieza: 1 corte, 1,7 s menos. Ctrl+Z lo devuelve"},
    {"TheLinkedTranscriptIsGone",
     [](Proyecto& p) { p.medios.at("m1").transcripcion = "vieja.transcripcion.json"; }, nullptr,
     "Limpieza: 1 corte, 1,7 s menos. Ctrl+Z lo devuelve"},
};

/// The take of `LimpiezaTest` with music under it, cleaned from the panel and by the command.
struct LimpiezaPorDosCaminos : ConProyecto, testing::WithParamInterface<Cambio> {
    LimpiezaPorDosCaminos() {
        auto muestras = apoyo::seno(300, 6);
        std::fill(muestras.begin() + 2 * 96000, muestras.begin() + 4 * 96000, 0);
        const Ruta toma = apoyo::crear_audio(sesion.carpeta() / "toma.wav", muestras);
        transcribir(toma, "Hola.");
        clip = poner_clip(sesion, toma);
        const Ruta musica = apoyo::crear_tono(sesion.carpeta() / "musica.wav", 12, 220);
        editar(sesion, [&](Proyecto& p) {
            const auto medio = bien(importar::medio_para_proyecto(musica, sesion.carpeta()));
            // The music goes on a track of its own and lasts 12 s, past the end of the voice, so
            // the comparison also covers what a cut does to the other tracks.
            const std::string pista =
                proyecto::edicion::anadir_pista(p, proyecto::TipoPista::Audio);
            bien(p.anadir_clip(pista, proyecto::Clip::de_medio(p.anadir_medio(medio), 0, 12)));
            if (GetParam().antes) GetParam().antes(p);
        });
        // The music is the last clip added, and the panel has to clean the voice, which the
        // command is given by its id.
        sesion.seleccion = {clip};
        // Copied last, when the take, its transcript, the music and the early change are all
        // there, so that both ways start from the same folder.
        std::filesystem::copy(sesion.carpeta(), "orden", std::filesystem::copy_options::recursive);
    }

    /// Holds the project while the command analyses it, and changes it before the command
    /// may apply.
    plataforma::FinDeProceso por_la_orden() {
        const Ruta orden = "orden/uno.tovel";
        // Opened before the command is launched, so the command cannot apply its cuts in the
        // meantime. The optional allows the transaction to be ended before the function returns.
        std::optional transaccion = bien(proyecto::Transaccion::empezar(orden));
        // The shell joins the error output to the standard one, where `leer_linea` and the final
        // report can read it. The argument after the script becomes $0, the program, and exec puts
        // it in the shell's place, so the process waited for is the command itself.
        auto proceso = bien(plataforma::Proceso::lanzar(
            {"sh",
             {"-c", "exec \"$0\" \"$@\" 2>&1", apoyo::programa("tovel").string(), "voz", "limpiar",
              "--proyecto", orden.string(), "--clip", clip, "--sin-transcribir", "--aplicar"}}));
        // Its progress line ends once the take is analysed.
        EXPECT_TRUE(proceso.leer_linea(std::chrono::minutes(1)));
        if (GetParam().despues) {
            Proyecto cambiado = bien(transaccion->leer());
            GetParam().despues(cambiado, clip);
            bien(transaccion->guardar(cambiado, "prueba"));
        }
        // Lets the command go on to apply its cuts. It has to come before the wait, which would
        // otherwise be for a process that is itself waiting for this transaction.
        transaccion.reset();
        return proceso.esperar();
    }

    std::string clip;
    Limpieza limpieza{sesion, trabajos, transporte, mensajes};
};

TEST_P(LimpiezaPorDosCaminos, ThePanelAndTheCommandSaveTheSameProject) {
    const plataforma::FinDeProceso orden = por_la_orden();
    limpieza.alternar();
    acabar_trabajos();
    // The same moment as in the command: the analysis is done and nothing has been applied yet.
    if (GetParam().despues) editar(sesion, [&](Proyecto& p) { GetParam().despues(p, clip); });
    limpieza.aplicar();

    EXPECT_EQ(mensaje(), GetParam().mensaje);
    // Both must succeed or both must refuse. The comparison of the bytes that follows then covers
    // the refusals too, where each project keeps only the change made to it.
    EXPECT_EQ(orden.bien(), !mensajes.estado()->error) << orden.salida;
    EXPECT_EQ(apoyo::leer(ruta), apoyo::leer("orden/uno.tovel"));
}

INSTANTIATE_TEST_SUITE_P(Cambios, LimpiezaPorDosCaminos, testing::ValuesIn(cambios),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace tovel::app
