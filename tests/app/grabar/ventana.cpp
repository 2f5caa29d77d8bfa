/*
 * Drives the whole editor through its named controls and keys, to test recording a take, cleaning
 * it up, the teleprompter and the transcript panel. Tests that record first start a sound server,
 * which plays given samples into the microphone, and then open an editor on a new project. A click
 * or key acts on the window, and the outcome is read back from control texts and rectangles, from
 * the saved project or from files on disk. Jobs and the take's clock run on their own time, so a
 * test waits for their effects before it goes on.
 */
#include <cmath>
#include <filesystem>
#include <numbers>
#include <set>

#include "apoyo/medios.hpp"
#include "apoyo/sonido.hpp"
#include "app/voz/limpieza.hpp"
#include "base/sellos.hpp"
#include "comun.hpp"
#include "conductor/editor.hpp"

namespace tovel::app {
namespace {

using apoyo::Editor;

// Long enough to have something to scroll: one test waits for the text to rise while the take
// runs. Its heading, bold and list marks also make it a script with formatting rather than plain
// lines.
constexpr const char* guion =
    "# Cómo grabar bien\n\nHola, hoy vamos a ver **tres cosas** que mejoran tu voz.\n\n"
    "- Acércate al micrófono.\n- Habla despacio.\n- Deja un silencio cuando te equivoques.";

/// Stereo speech, and then a second of silence.
std::vector<float> dicho(const std::string& texto) {
    // A failure here is only noted, because ASSERT cannot be used in a function that returns a
    // value. Each call writes over the dicho.wav of the call before, so the samples are read at
    // once.
    EXPECT_TRUE(bien(plataforma::ejecutar(
                         {"espeak-ng", {"-v", "es", "-a", "60", "-w", "dicho.wav", texto}}))
                    .bien());
    auto muestras = apoyo::muestras_de("dicho.wav");
    // 96000 values are 48000 frames of two channels, and resize fills them with zeros.
    muestras.resize(muestras.size() + 96000);
    return muestras;
}

// Options for a person who has already chosen a microphone, so that Record starts the take without
// the question that the first test answers. The lambda captures by value because it runs after
// this function has returned.
Editor::Opciones con_microfono(const Ruta& proyecto, std::string modo, bool cuenta_atras = false) {
    return {.abrir = proyecto, .ajustar = [=](escritorio::Config& config) {
                config.microfono_preferido = {"", "Micro"};
                config.grabar_modo = modo;
                config.grabar_conteo = cuenta_atras;
            }};
}

// The clock leaves "00:00" only when a full second has been recorded, so tests that need a take of
// some length wait here. The ASSERT ends this helper and not the test that called it.
void esperar_un_segundo_de_toma(Editor& editor) {
    ASSERT_TRUE(editor.esperar([&] {
        const auto reloj = editor.buscar("reloj_de_toma");
        return reloj && reloj->texto != "00:00";
    }));
}

// Follows one take from the microphone to an edited project. No microphone is preferred at the
// start, so Record first asks, and the answer has to reach the saved configuration. Each later
// stage works on the clip that the stage before left selected.
TEST(Grabar, RecordWithAPauseProcessReviewCutAndUndo) {
    apoyo::ServidorDeSonido sonido;
    // Small enough for the spectrogram's window to reach the A/B switch unless it keeps clear.
    Editor editor({.abrir = crear_proyecto("charla"), .tamano = {1280, 720}});
    Sesion& sesion = editor.sesion();
    editor.tecla("R");
    editor.clic("grabar-grabar");
    editor.control("grabar-confirmar-elegir-otro");
    editor.capturar("pregunta");
    editor.clic("grabar-confirmar-marcar-y-grabar");
    EXPECT_EQ(escritorio::Config::cargar().microfono_preferido.value().nombre, "Micro");
    sonido.hablar(dicho("Hola a todos"));
    editor.capturar("grabando");

    editor.clic("grabar-pausar");
    // A tone of 0.2 s near full scale, padded with silence to one second. The speech is far
    // quieter, so the take's peak tells whether the pause let the tone in.
    auto portazo = apoyo::seno(100, .2, .99F);
    portazo.resize(96000);
    sonido.hablar(portazo);
    editor.clic("grabar-reanudar");
    sonido.hablar(dicho("Empezamos ya"));
    editor.clic("grabar-detener");
    editor.clic("grabar-titulo_cerrar");

    ASSERT_EQ(clips_de_audio(editor.guardado()).size(), 1);
    const std::string clip = sesion.seleccion.at(0);
    const Ruta toma = *sesion.ruta_de_clip(clip);
    // Above .1 the speech did reach the take; at .9 or more the tone of .99 played during the
    // pause would be in it.
    const float pico = std::ranges::max(apoyo::muestras_de(toma));
    EXPECT_GT(pico, .1);
    EXPECT_LT(pico, .9) << "what sounded during the pause is in the take";

    // Kept to show that processing leaves the recording itself alone: the processed voice has to
    // be another file.
    const std::string bytes_de_la_toma = apoyo::leer(toma);
    // Measured before there is a processed voice, since the A/B switch appears only with one and
    // must not push the button aside.
    const ui::Rect grabar = editor.control("editor-grabar").rect;
    editor.clic("editor-procesar-voz");
    // Collects the label of each step seen while waiting. A label for people ends in an ellipsis,
    // which a bare internal name would lack.
    std::set<std::string> pasos;
    ASSERT_TRUE(editor.esperar([&] {
        if (const auto barra = editor.buscar("avance_de_voz")) pasos.insert(barra->texto);
        return editor.hay("onda-ab-procesada");
    }));
    EXPECT_THAT(pasos, testing::Each(EndsWith("…"))) << "a step shown by its name in the code";
    EXPECT_EQ(editor.control("editor-grabar").rect, grabar) << "the A/B switch moved Record";
    // The switch is named after the version that sounds now, so clicking "onda-ab-procesada" moves
    // to the original, and clicking "onda-ab-original" further down moves back.
    editor.clic("onda-ab-procesada");
    EXPECT_THAT(editor.mensaje(), StartsWith("Voz procesada"));
    EXPECT_TRUE(apoyo::leer(toma) == bytes_de_la_toma);
    editor.clic("onda-espectrograma");
    EXPECT_EQ(editor.control("onda-suena").texto, "A · Original (suena)");
    editor.capturar("espectrograma");
    editor.clic("onda-ab-original");
    EXPECT_EQ(editor.control("onda-suena").texto, "B · Procesada (suena)");
    editor.clic("onda-espectrograma");

    // The state to which a single undo must return after the clean-up.
    const Proyecto procesado = editor.guardado();
    // The clip now plays the processed voice, so the transcript goes beside that file and not
    // beside the take. Three words at .2 s each cover its first .6 s.
    transcribir(*sesion.ruta_de_clip(clip), "Hola a todos.", .2);
    editor.clic("limpiar-boton");
    const std::string con_todas = editor.control("limpiar-quitar").texto;
    // Turns down the first proposal, so the button must promise less time than it did with all of
    // them.
    editor.clic("aceptar_corte", 0);
    const std::string sin_una = editor.control("limpiar-quitar").texto;
    EXPECT_NE(sin_una, con_todas);
    editor.capturar("limpieza");
    editor.clic("limpiar-quitar");
    EXPECT_THAT(editor.mensaje(), StartsWith("Limpieza: "));
    // What the project really lost is compared with the figure that the button showed before the
    // click, so the promise and the cut have to agree.
    const double quitado = procesado.duracion() - editor.guardado().duracion();
    EXPECT_GT(quitado, .5);
    EXPECT_THAT(sin_una, HasSubstr(texto_segundos(quitado)));

    editor.tecla("Ctrl+Z");
    EXPECT_TRUE(editor.guardado() == procesado);
}

// One take runs through the floating, docked and separate forms of the panel, another page of the
// application and the closing of the editor. No step on the way may end it.
TEST(Grabar, ATakeGoesOnThroughEveryModeAndPageAndSurvivesClosingTheWindow) {
    apoyo::ServidorDeSonido sonido;
    const Ruta proyecto = crear_proyecto("charla", guion);
    Editor editor(con_microfono(proyecto, "ventana"));
    editor.clic("editor-grabar");
    editor.clic("grabar-grabar");
    // The script scrolls by itself during a take. Its top edge has to rise more than 10 units from
    // where it was when the take began.
    const float arriba = editor.buscar("texto_del_guion").value().rect.min.y;
    ASSERT_TRUE(
        editor.esperar([&] { return editor.buscar("texto_del_guion")->rect.min.y < arriba - 10; }));
    editor.capturar("flotante");

    editor.clic("teleprompter-acoplar");
    editor.clic("grabar-modo-acoplado");
    EXPECT_FALSE(editor.control("grabar-cerrar").activo);
    // Neither R in the docked panel nor a discard answered with "grabar-seguir" may end the take;
    // that it goes on is checked further down.
    editor.tecla("R");
    editor.clic("grabar-descartar");
    editor.capturar("acoplado");
    editor.clic("grabar-seguir");

    editor.clic("grabar-modo-aparte");
    // The panel has a window of its own now, so its controls must stay within reach when the main
    // window shows the settings.
    editor.clic("app-pestana-ajustes");
    EXPECT_TRUE(editor.control("grabar-pausar").aparte);
    esperar_un_segundo_de_toma(editor);
    // Closing that window brings the panel back as a floating one, and the new mode is saved,
    // while the take goes on.
    editor.cerrar_ventana_aparte();
    EXPECT_EQ(escritorio::Config::cargar().grabar_modo, "flotante");
    EXPECT_TRUE(editor.servicios().transporte.toma.en_curso);

    // Leaving in the middle of a take must put it in the project. The project is read again from
    // disk, and the second waited for above is what makes a duration of at least 1 hold.
    editor.salir();
    EXPECT_GE(bien(Proyecto::cargar(proyecto)).duracion(), 1);
}

// A name is in use when a file of the person's stands under its sheet's name, or when a medium of
// the project holds it while its file is away.
TEST(Grabar, ATakeTakesNoNameInUse) {
    apoyo::ServidorDeSonido sonido;
    // The first ten characters of an ISO date and time are the date, as takes carry it in their
    // names.
    const std::string fecha = base::fecha_hora_iso().substr(0, 10);
    const auto toma = [&](int numero, std::string_view tipo) {
        return fmt::format("grabaciones/toma-{}-{}.{}", fecha, numero, tipo);
    };
    const Ruta proyecto = crear_proyecto("charla");
    const Ruta carpeta = proyecto.parent_path();
    // Number 1 is taken by a sheet with no sound beside it, and number 2 by a medium with no file.
    // The first free number is therefore 3. Both are put in place before the editor opens the
    // project.
    apoyo::escribir(carpeta / toma(1, "json"), "mine");
    Proyecto p = bien(Proyecto::cargar(proyecto));
    p.anadir_medio({.ruta = toma(2, "wav"), .tipo = proyecto::TipoMedio::Audio, .duracion = 60});
    bien(p.guardar(proyecto));

    Editor editor(con_microfono(proyecto, "ventana"));
    editor.clic("editor-grabar");
    editor.clic("grabar-grabar");
    esperar_un_segundo_de_toma(editor);
    editor.clic("grabar-detener");
    ASSERT_EQ(clips_de_audio(editor.guardado()).size(), 1);
    EXPECT_EQ(editor.sesion().ruta_de_clip(editor.sesion().seleccion.at(0)),
              carpeta / toma(3, "wav"));
    EXPECT_EQ(apoyo::leer(carpeta / toma(1, "json")), "mine");
    EXPECT_FALSE(plataforma::existe(carpeta / toma(2, "wav")));
}

// A project from elsewhere may hold a link for its takes' folder: no take goes through it.
TEST(Grabar, ATakeNeverGoesOutThroughALinkInTheProjectsFolder) {
    apoyo::ServidorDeSonido sonido;
    const Ruta proyecto = crear_proyecto("charla");
    bien(plataforma::crear_carpetas("fuera"));
    // A relative target is resolved from the folder that holds the link and not from the working
    // directory, hence the "../".
    std::filesystem::create_symlink("../fuera", proyecto.parent_path() / "grabaciones");
    Editor editor(con_microfono(proyecto, "ventana"));
    editor.clic("editor-grabar");
    editor.clic("grabar-grabar");
    EXPECT_TRUE(editor.esperar([&] { return editor.se_lee("un enlace lleva a otro sitio"); }));
    EXPECT_FALSE(editor.servicios().transporte.toma.en_curso);
    EXPECT_TRUE(std::filesystem::is_empty("fuera"));
}

// Checks both forms of the teleprompter, floating and then docked, at each window size. Two cases
// share the width 1280, so the project and the captures carry the AI flag in their names as well.
TEST(Grabar, TheRecordingWindowAndTheTeleprompterLeaveEachOtherInView) {
    apoyo::ServidorDeSonido sonido;
    // The AI column leaves a narrow centre.
    for (const auto& [tamano, ia] : {std::pair(ui::Punto{1280, 720}, false),
                                     {ui::Punto{1500, 900}, false},
                                     {ui::Punto{1280, 720}, true}}) {
        SCOPED_TRACE(fmt::format("{} {}", tamano.x, ia));
        auto opciones = con_microfono(
            crear_proyecto(fmt::format("charla-{}-{}", tamano.x, ia), guion), "flotante");
        opciones.tamano = tamano;
        // The capture copies the earlier function before the assignment replaces it, so the
        // microphone and the mode are still set and the AI column is added to them.
        opciones.ajustar = [ajustar = opciones.ajustar, ia](escritorio::Config& config) {
            ajustar(config);
            config.modo_ia = ia;
        };
        Editor editor(opciones);
        editor.clic("editor-grabar");
        const auto a_la_izquierda_de_la_grabacion = [&](std::string_view nombre) {
            // In a narrow centre the docked text reaches below the view: it need not be whole.
            return editor.esperar([&] {
                const auto uno = editor.buscar(nombre);
                // Only the horizontal edges count: the control must end where the recording window
                // begins, or before. The wait gives the layout time to settle.
                return uno && uno->rect.max.x <= editor.control("grabar-titulo").rect.min.x;
            });
        };
        EXPECT_TRUE(a_la_izquierda_de_la_grabacion("teleprompter-titulo"));
        // The top of the Record button in the main window stands for the top of the transport row.
        const float transporte = editor.control("editor-grabar").rect.min.y;
        EXPECT_LE(editor.control("teleprompter-titulo_ventana").rect.max.y, transporte)
            << "the teleprompter covers the transport row";
        // Where it is, without scrolling to it.
        EXPECT_LE(editor.buscar("grabar-grabar").value().rect.max.y,
                  editor.control("grabar-titulo_ventana").rect.max.y)
            << "Record is out of sight";
        editor.capturar(fmt::format("grabar-y-guion-{}-{}", tamano.x, ia));

        editor.clic("teleprompter-acoplar");
        EXPECT_TRUE(a_la_izquierda_de_la_grabacion("texto_del_guion"));
        EXPECT_TRUE(a_la_izquierda_de_la_grabacion("teleprompter-cerrar"));
        editor.capturar(fmt::format("grabar-y-guion-acoplado-{}-{}", tamano.x, ia));
    }
}

// With the panel in its own window and the countdown on, R starts the countdown, Space pauses the
// take and a second R ends it, even while paused. The paused take still becomes one clip.
TEST(Grabar, TheSeparateWindowsKeysDriveTheTake) {
    apoyo::ServidorDeSonido sonido;
    Editor editor(con_microfono(crear_proyecto("charla"), "aparte", true));
    editor.clic("editor-grabar");
    editor.clic("grabar-lista");
    editor.tecla("R");
    EXPECT_TRUE(editor.hay("grabar-empieza-en"));
    esperar_un_segundo_de_toma(editor);
    editor.tecla("Space");
    EXPECT_TRUE(editor.hay("grabar-reanudar"));
    editor.tecla("R");
    EXPECT_EQ(clips_de_audio(editor.guardado()).size(), 1);
}

TEST(Limpiar, AReviewOfManyProposalsKeepsClearOfTheToolbarInBothSizes) {
    // Each word is said in the first 0.2 s of its 0.3, so that every filler stands in quiet.
    constexpr int hercios = 48000, palabras = 200;
    // The words alternate between "eh" and "hola", which gives 100 fillers in a minute, far more
    // proposals than the window can show at once.
    std::string dicho;
    // 200 words of 0.3 s are 60 s, or 2,880,000 mono samples. Multiplying before dividing by 10
    // keeps the arithmetic in whole numbers.
    std::vector<float> muestras(palabras * hercios * 3 / 10);
    for (int i = 0; i < palabras; ++i) {
        dicho += i % 2 == 0 ? "eh " : "hola ";
        for (int k = 0; k < hercios / 5; ++k) {
            // Word i starts at sample 14400 · i, which is the time that the default step of
            // `transcribir` gives it. The tone fills 9600 of those samples and the rest stay at
            // zero.
            muestras[(i * hercios * 3 / 10) + k] =
                0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 220 * k / hercios));
        }
    }
    for (const ui::Punto tamano : {ui::Punto{1500, 900}, ui::Punto{1280, 720}}) {
        Editor editor({.abrir = crear_proyecto("larga"), .tamano = tamano});
        const Ruta toma =
            apoyo::crear_audio(editor.sesion().carpeta() / "toma.wav", muestras, hercios, 1);
        transcribir(toma, dicho);
        poner_clip(editor.sesion(), toma);
        editor.clic("limpiar-boton");
        editor.control("limpiar-quitar");
        editor.cuadros(3);
        editor.capturar(fmt::format("limpieza-{}", tamano.x));
        const ui::Rect ventana = editor.control("limpiar-titulo_ventana").rect;
        // The window must end above the transport row and still hold its own button, with at least
        // two proposals on view: a long list has to scroll and not push the button out or vanish.
        EXPECT_LE(ventana.max.y, editor.control("editor-grabar").rect.min.y) << tamano.x;
        EXPECT_GE(editor.control("limpiar-quitar").rect.min.y, ventana.min.y);
        EXPECT_GE(
            std::ranges::count(editor.controles(), "aceptar_corte", &ui::Sonda::Control::nombre),
            2);
        editor.clic("limpiar-titulo_cerrar");
    }
}

// No sound server is started here, so the editor finds no microphone. The panel must then offer to
// try again and keep Record disabled, without getting in the way of the script.
TEST(Grabar, WithoutAMicrophoneThePanelSaysSoAndTheScriptCanStillBeWritten) {
    Editor editor({.abrir = crear_proyecto("talk"),
                   .idioma = "en",
                   .tema = tema::Base::claro,
                   .tamano = {1280, 720}});
    editor.clic("teleprompter-boton");
    editor.servicios().peticiones.abrir_grabacion();
    editor.control("grabar-reintentar");
    EXPECT_FALSE(editor.control("grabar-grabar").activo);
    editor.capturar("sin-microfono");
    editor.clic("grabar-titulo_cerrar");

    editor.clic("teleprompter-editar");
    editor.rellenar("guion", "# Read this aloud");
    // The same button opens and closes the editing of the script. Once closed, the view shows the
    // heading without its mark, while the project keeps the text as typed.
    editor.clic("teleprompter-editar");
    EXPECT_EQ(editor.control("texto_del_guion").texto, "Read this aloud");
    EXPECT_EQ(editor.guardado().guion, "# Read this aloud");
}

TEST(Transcripcion, PhrasesAreSearchedVisitedExportedAndMadeIntoSubtitles) {
    Editor editor({.abrir = crear_proyecto("talk.final"),
                   .idioma = "en",
                   .tema = tema::Base::claro,
                   .tamano = {1280, 720}});
    editor.clic("transcripcion-boton");
    editor.control("transcripcion-vacia");
    const Ruta toma = apoyo::crear_tono(editor.sesion().carpeta() / "toma.wav", 4);
    // Nine words, one every .4 s, in three phrases of two, five and two words. With the clip at 65
    // s, "Hello everyone." runs from 65 to 65.76, which is the first entry of the exported .srt.
    transcribir(toma, "Hello everyone. Today we record at home. Hello again!", .4);
    poner_clip(editor.sesion(), toma, 65);
    EXPECT_EQ(editor.control("transcripcion-resumen").texto, "3 phrases · 9 words");
    editor.clic("frase", 1);
    editor.capturar("transcripcion");

    // Neither the spaces around the search nor its capitals count. The one match is the third
    // phrase, whose first word has seven before it: 65 + 7 × .4 = 67.8. The tolerance is for the
    // sums of .4.
    editor.rellenar("buscar_frase", " AGAIN ");
    editor.clic("frase");
    EXPECT_NEAR(editor.servicios().transporte.cursor(), 67.8, 1e-6);
    EXPECT_TRUE(editor.hay("01:07"));
    EXPECT_FALSE(editor.buscar("frase", 1));

    // The answer to the file dialog is given before the click that opens it.
    editor.responder({apoyo::carpeta() / "dicho.srt"});
    editor.clic("transcripcion-exportar");
    EXPECT_THAT(apoyo::leer("dicho.srt"),
                StartsWith("1\n00:01:05,000 --> 00:01:05,760\nHello everyone.\n\n2\n"));
    editor.responder({apoyo::carpeta() / "no/existe.srt"});
    editor.clic("transcripcion-exportar");
    EXPECT_THAT(editor.mensaje(), StartsWith("Could not save the .srt"));

    editor.clic("transcripcion-crear");
    EXPECT_EQ(editor.mensaje(), "3 subtitles on track s2");
    EXPECT_EQ(editor.guardado().pista("s2")->clips.size(), 3);
}

// The subtitles go to a file of their own, never over the project, a take or its transcript.
TEST(Transcripcion, TheSrtNeverGoesOverAFileThatTheProjectUses) {
    Editor editor({.abrir = crear_proyecto("talk"), .idioma = "en", .tamano = {1280, 720}});
    editor.clic("transcripcion-boton");
    const Ruta toma = apoyo::crear_tono(editor.sesion().carpeta() / "toma.wav", 2);
    transcribir(toma, "Hello everyone.", .4);
    poner_clip(editor.sesion(), toma);
    const std::vector<Ruta> protegidos{editor.sesion().ruta(), toma,
                                       proyecto::transcripcion::ruta_junto_a(toma)};
    const auto todo = [&] {
        std::string bytes;
        // The zero byte after each file marks where it ends, so bytes that moved from one file to
        // the next would still show as a change.
        for (const Ruta& archivo : protegidos) bytes += apoyo::leer(archivo) + '\0';
        return bytes;
    };
    const std::string antes = todo();
    for (const Ruta& destino : protegidos) {
        editor.responder({destino});
        editor.clic("transcripcion-exportar");
        EXPECT_THAT(editor.mensaje(), HasSubstr("the output would overwrite it")) << destino;
    }
    EXPECT_EQ(todo(), antes);
}

}  // namespace
}  // namespace tovel::app
