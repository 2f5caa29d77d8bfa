/*
 * Runs the whole application through its window: the tests click, type and drop files on named
 * controls, then check both what is shown and what was saved to disk. Projects, settings and queue
 * entries are prepared before the Editor starts, because it reads them on starting. Slow results
 * such as scans, imports and moves to the trash are awaited with esperar(). Several tests compare
 * a control's rectangle before and after a step, so that nothing moves under the pointer. The
 * capturar() calls in between record pictures of the states passed through.
 */
#include <glib.h>

#include "apoyo/llavero.hpp"
#include "apoyo/medios.hpp"
#include "apoyo/sonido.hpp"
#include "cola/archivo.hpp"
#include "comun.hpp"
#include "conductor/editor.hpp"
#include "fuentes/fuentes.hpp"
#include "servicios/fuente.hpp"

namespace tovel::app {
namespace {

using namespace std::chrono_literals;
using apoyo::Editor;
using testing::HasSubstr;

// Passed as the ajustar option by the tests that need the agent's controls.
void con_ia(escritorio::Config& config) {
    config.modo_ia = true;
}

TEST(Pagina, FromAnEmptyDataRootToAnOpenProjectAndBackTheNextDay) {
    // Kept for the second start below, which has to run with the same settings.
    const Editor::Opciones opciones{.ajustar = con_ia};
    Editor editor(opciones);
    editor.control("editor-vacio");
    editor.capturar("vacia");
    editor.clic("editor-proyecto-nuevo");
    // Measured before the error appears, to compare afterwards.
    const ui::Rect crear = editor.control("proyectos-crear-simple").rect;
    editor.clic("proyectos-crear-simple");
    EXPECT_EQ(editor.control("error").texto, "Falta el nombre");
    EXPECT_EQ(editor.control("proyectos-crear-simple").rect, crear) << "the error moved Create";
    EXPECT_TRUE(editor.hay("proyectos-nuevo-ayuda"));
    editor.tecla("Escape");

    editor.clic("app-nuevo");
    editor.cuadros(4);
    // Typed without clicking a field first: the name field has to have the focus when the window
    // opens.
    editor.teclear("Mi charla");
    // The name typed before must survive the drop: the project is still called "Mi charla" and not
    // "toma".
    editor.soltar_archivos({apoyo::crear_video("toma.mp4")}, {700, 400});
    EXPECT_FALSE(editor.hay("proyectos-nuevo-ayuda")) << "it would say that it starts empty";
    editor.clic("proyectos-formato-vertical");
    editor.clic("25");
    editor.capturar("nuevo");
    // The window stays where it appeared, so that what was clicked stays under the pointer.
    const float ubicacion = editor.control("proyectos-ubicacion").rect.min.y;
    editor.clic("proyectos-ubicacion");
    EXPECT_EQ(editor.control("proyectos-ubicacion").rect.min.y, ubicacion);
    // This opens the section without turning the agent on, so the project is created and opened as
    // usual.
    editor.clic("proyectos-con-ia");
    editor.capturar("nuevo-entero");
    editor.clic("nombre");
    // Enter in the name field does the same as the create button.
    editor.tecla("Enter");
    ASSERT_EQ(editor.app().pagina(), Pagina::Editor);
    const Ruta archivo = carpeta_de_proyectos() / "Mi charla/Mi charla.tovel";
    EXPECT_EQ(editor.sesion().ruta(), archivo);
    // The chosen format and rate decide, not those of the dropped video: 1080 by 1920 at 25 frames
    // over 1 second.
    EXPECT_EQ(editor.guardado().ajustes, (proyecto::Ajustes{1080, 1920, {25, 1}}));
    EXPECT_EQ(editor.guardado().pista("v1")->clips.size(), 1);

    // A restart proves that the project to continue with is read from disk and not kept in memory.
    editor.salir();
    editor.arrancar(opciones);
    editor.clic("proyectos-continuar");
    EXPECT_TRUE(editor.sesion().es(archivo));
}

TEST(Pagina, TheNewProjectWindowsButtonsStayPutAsItsSectionsOpenAndClose) {
    // The lower window leaves less room for the open sections, which is where the buttons would be
    // pushed away first.
    for (const ui::Punto tamano : {ui::Punto{1500, 900}, ui::Punto{1280, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", tamano.x, tamano.y));
        Editor editor({.tamano = tamano, .ajustar = con_ia});
        editor.clic("app-nuevo");
        editor.cuadros(4);
        // Reads the positions afresh on each call; the first reading is what all later ones are
        // compared with.
        const auto botones = [&] {
            return std::pair(editor.control("proyectos-cancelar").rect,
                             editor.control("proyectos-crear-simple").rect);
        };
        const auto antes = botones();
        const auto capturar = [&](std::string_view paso) {
            editor.capturar(fmt::format("botones-{}-{}", tamano.y, paso));
        };
        capturar("cerrado");
        // Measured in the first round, with just the location section open, then compared once
        // both are.
        std::optional<ui::Rect> elegir;
        for (const char* seccion : {"proyectos-ubicacion", "proyectos-con-ia"}) {
            const ui::Rect cabecera = editor.control(seccion).rect;
            editor.clic(seccion);
            EXPECT_EQ(editor.control(seccion).rect, cabecera) << seccion;
            EXPECT_EQ(botones(), antes) << "opening " << seccion;
            capturar(seccion);
            if (!elegir) elegir = editor.control("proyectos-elegir").rect;
        }
        // Nor did the bar that came with the agent's fields narrow the place's.
        EXPECT_EQ(editor.control("proyectos-elegir").rect, elegir);
        // The note that it starts empty goes, and "Crear" says that it hands the task over.
        editor.clic("proyectos-con-ia-activar");
        EXPECT_EQ(editor.control("proyectos-cancelar").rect, antes.first);
        // The button has another id and may have another width, so only its lower right corner has
        // to stay.
        EXPECT_EQ(editor.control("proyectos-crear").rect.max, antes.second.max);
        // Turning the agent off brings the first button back, which botones() needs to find.
        editor.clic("proyectos-con-ia-activar");
        for (const char* seccion : {"proyectos-ubicacion", "proyectos-con-ia"}) {
            editor.clic(seccion);
            EXPECT_EQ(botones(), antes) << "closing " << seccion;
        }
    }
}

TEST(Pagina, ADeletedProjectIsInTheTrashAndForgotten) {
    const Ruta carpeta = crear_proyecto("Sobra");
    // With the project file this makes the "2 archivos" that the dialog announces below.
    escribir(carpeta / "grabaciones/toma.wav", "voz");
    crear_proyecto("Queda");
    Editor editor;
    // Opening the project is what disables the move to the trash in the first half.
    editor.doble_clic("proyecto_Sobra");
    editor.clic("app-pestana-proyectos");
    editor.clic("proyectos-eliminar");
    EXPECT_FALSE(editor.control("proyectos-eliminar-mover").activo);
    // A click outside the dialog closes it without deleting anything.
    editor.clic_en({20, 800});
    EXPECT_FALSE(editor.hay("proyectos-eliminar-titulo"));

    editor.sesion().cerrar();
    editor.clic_secundario("proyecto_Sobra");
    // The index picks the second control with this id, the menu's entry, since the page has a
    // button of the same name.
    editor.control("proyectos-eliminar", 1);
    editor.capturar("menu");
    editor.clic("proyectos-eliminar", 1);
    EXPECT_THAT(editor.control("proyectos-eliminar-contenido").texto, HasSubstr("2 archivos"));
    editor.capturar("eliminar");
    editor.clic("proyectos-eliminar-mover");
    ASSERT_TRUE(editor.esperar([&] { return !editor.hay("proyecto_Sobra"); }));
    // The desktop's trash keeps its files under the user's data folder. Finding the recording
    // there shows that the whole tree was moved, not just the project file.
    EXPECT_EQ(apoyo::leer(Ruta(g_get_user_data_dir()) / "Trash/files/Sobra/grabaciones/toma.wav"),
              "voz");
    EXPECT_THAT(apoyo::nombres_en(carpeta_de_proyectos()), testing::ElementsAre("Queda"));
    // Sobra had been opened and so was remembered; an empty registry shows that it was forgotten
    // along with the move.
    EXPECT_EQ(escritorio::Registro::cargar(), escritorio::Registro{});
}

TEST(Pagina, WhatCannotBeOpenedOrImportedSaysWhy) {
    // A lone brace is not valid JSON, so the file exists but can't be loaded.
    Editor editor({.abrir = escribir("roto.tovel", "{")});
    EXPECT_THAT(editor.control("aviso_error").texto, HasSubstr("roto.tovel"));
    editor.clic("cerrar_aviso");
    // The answer to the folder chooser has to be ready before the click that opens it. This folder
    // holds nothing to import.
    editor.responder({apoyo::carpeta()});
    editor.clic("editor-importar-motor");
    EXPECT_THAT(editor.control("aviso_error").texto, HasSubstr("No se pudo importar: no hay"));
    editor.capturar("error");
}

TEST(Pagina, ImportsFromTheEngineInTheEditorsTopBar) {
    // The least that can be imported: a timeline with one scene from 0 to 1, and the finished
    // video beside its source folder.
    escribir("v/video-src/data/timeline.json", R"([{"id": "a", "t0": 0, "t1": 1}])");
    apoyo::crear_video("v/final.mp4", {.tono = 440});
    Editor editor({.abrir = crear_proyecto("Demo"), .tamano = {1280, 720}, .ajustar = con_ia});
    editor.responder({apoyo::carpeta() / "v"});
    editor.clic("editor-importar-motor");
    // The new project takes its name from final.mp4 and replaces Demo in the session.
    ASSERT_TRUE(editor.esperar([&] { return editor.sesion().es("v/final.tovel"); }));
    EXPECT_THAT(editor.mensaje(), testing::StartsWith("Importado: 1 escena ("));
    editor.capturar("importado");
}

/// Some projects, with an agent at work on them.
void preparar_estudio() {
    const Ruta raiz = apoyo::carpeta_datos();
    // Multiplied by 6 before each use, so the projects are 18 minutes, 108 minutes, 10.8 hours,
    // 2.7 days and 16.2 days old, and the views show different units.
    auto edad = 3min;
    for (const char* nombre :
         {"Discord deja Electron", "Entrevista con Marta", "Podcast 42",
          "Cómo grabar bien tu voz en casa sin gastar nada", "Resumen de 2024"}) {
        const Ruta carpeta = crear_proyecto(nombre);
        // Picks "Discord…" and "Cómo…", so that some projects have a video and the others don't.
        // Comparing one byte works because both start with a plain letter.
        if (nombre[0] == 'D' || nombre[0] == 'C') {
            apoyo::ffmpeg(fmt::format("-f lavfi -i {}=320x180 -t 0.2",
                                      nombre[0] == 'D' ? "mandelbrot" : "gradients"),
                          carpeta / "final editado.mp4");
        }
        // Comes after the video is written, as a new file would make the project look recent
        // again.
        envejecer(carpeta, edad *= 6);
    }
    const auto archivo = [](const char* nombre) {
        return carpeta_de_proyectos() / nombre / "a.tovel";
    };
    // Makes Podcast 42 the project that the agent is editing right now.
    bien(proyecto::actividad::marcar(raiz, archivo("Podcast 42"), "editando",
                                     "quitando muletillas"));
    const std::string carpeta = carpeta_de_proyectos() / "Discord deja Electron";
    cola::Cola cola(cola::ruta_cola(raiz));
    // The order matters: the second line has the id of the first and turns that request into a
    // question. The two notes after it have ids of their own and stay in the queue.
    for (const cola::Linea& linea : std::vector<cola::Linea>{
             {.tipo = "pedido", .id = "a", .accion = "proyecto-nuevo", .carpeta = carpeta},
             {.tipo = "estado",
             .id = "a",
             .estado = "pregunta",
             .detalle = "¿Con música o sin ella?"},
             {.tipo = "nota",
             .id = "b",
             .t = 67.3,
             .texto = "Quita esta pausa",
             .carpeta = carpeta},
             {.tipo = "nota", .id = "c", .proyecto = archivo("Resumen de 2024")}}) {
        bien(cola.anadir_linea(linea));
    }
    // Makes the project with the open question also the last one opened.
    bien(escritorio::Recientes().anotar_abierto(carpeta));
}

TEST(Pagina, AnswersTheAgentAsksItForMoreAndRemembersTheView) {
    preparar_estudio();
    Editor editor({.ajustar = con_ia});
    // A reference, so back() below sees the notes added by the clicks.
    const auto& notas = editor.servicios().cola.notas();
    editor.control("proyecto_Podcast 42");
    // Only Discord deja Electron has a question open, so there is one answer field to fill.
    editor.rellenar("respuesta", "Sin música");
    editor.capturar("tarjetas");
    editor.tecla("Enter");
    EXPECT_EQ(editor.control("proyectos-tu-respuesta").texto, "Tú: Sin música");

    const Ruta logo = escribir("logo.txt", "");
    // Attached before Podcast 42 is selected: the file has to stay with the draft and leave with
    // the next request.
    editor.servicios().peticiones.adjuntar_a_pedido(logo);
    editor.clic("proyecto_Podcast 42");
    editor.rellenar("pedido", "Añade esto");
    editor.tecla("Ctrl+Enter");
    EXPECT_EQ(notas.back().carpeta, (carpeta_de_proyectos() / "Podcast 42").string());
    EXPECT_THAT(notas.back().adjuntos, testing::ElementsAre(logo.string()));

    editor.clic("proyectos-ver-lista");
    editor.capturar("filas");
    // Read back from disk, since the chosen view has to last beyond this run.
    EXPECT_TRUE(escritorio::Config::cargar().proyectos_lista);
    EXPECT_FALSE(editor.control("proyectos-ver-tarjetas").elegido);
    editor.rellenar("buscar_proyecto", "MARTA");
    EXPECT_FALSE(editor.hay("proyecto_Podcast 42"));
    // The search hides the others but the count still starts with all five.
    EXPECT_THAT(editor.control("proyectos-cuantos").texto, testing::StartsWith("5 proyectos"));
}

TEST(Pagina, InEnglishOnASmallLightScreenADroppedFolderIsListed) {
    preparar_estudio();
    Editor editor(
        {.idioma = "en", .tema = tema::Base::claro, .tamano = {1280, 720}, .ajustar = con_ia});
    // The folder lies outside the projects folder, so it is listed only because dropping it
    // registered it.
    editor.soltar_archivos({crear_proyecto("Elsewhere", apoyo::carpeta())}, {400, 400});
    editor.control("proyecto_Elsewhere");
    editor.capturar("claro");
    editor.clic("proyectos-quitar-de-la-lista");
    // Taking it off the list is not a deletion, so no dialog has to be confirmed.
    EXPECT_TRUE(editor.esperar([&] { return !editor.hay("proyecto_Elsewhere"); }));
    editor.clic("proyectos-nuevo-proyecto");
    editor.clic("proyectos-formato-audio");
    editor.clic("proyectos-con-ia");
    editor.clic("proyectos-con-ia-activar");
    // Measured before the warning about the missing recording can appear above it.
    const ui::Rect ficha = editor.control("ficha").rect;
    editor.rellenar("grabacion", "nothing.wav");
    editor.control("proyectos-no-existe");
    EXPECT_EQ(editor.control("ficha").rect, ficha) << "the warning moved the fields below it";
    editor.capturar("claro-nuevo");
}

TEST(Pagina, FiveHundredProjectsAreScannedBetweenFramesAndOnlyThoseInViewAreDrawn) {
    // Empty project files are enough, as a folder is listed for having one, whatever it holds.
    for (int i = 0; i < 500; ++i)
        escribir(carpeta_de_proyectos() / fmt::format("P{}/a.tovel", i), "");
    Editor editor;
    const auto cuantos = [&] { return editor.control("proyectos-cuantos").texto; };
    EXPECT_THAT(cuantos(), testing::StartsWith("500 proyectos"));
    // One control for each project would already give 500, so this holds only if those out of view
    // are skipped.
    EXPECT_LT(editor.controles().size(), 100);
    crear_proyecto("Otro");
    editor.clic("volver_a_buscar");
    // The scan runs while frames go on, so the new count may take some frames to arrive.
    EXPECT_TRUE(editor.esperar([&] { return cuantos().starts_with("501"); }));
}

TEST(Fuentes, APieceIsDownloadedAnotherRecordedAndItsTakeUploaded) {
    // Has to come before the token is stored through almacen_del_sistema() and before the Editor
    // reads it.
    apoyo::usar_llavero();
    apoyo::ServidorDeSonido sonido;
    servicios::FuenteRemota servicio;
    const std::string tono = apoyo::leer(apoyo::crear_tono("tono.wav"));
    // Each piece covers one case: p1 is to be recorded and uploaded, p2 is downloaded with two
    // audio files, and p3 is to be recorded but has no upload address.
    servicio.poner_piezas(
        {{.id = "p1",
          .titulo = "Por qué falla tu micrófono",
          .estado = {{"Guion aprobado"}},
          .fecha_grabacion = "2025-03-09T10:00:00Z",
          .guion = "Hoy vamos a ver tres cosas\nque mejoran tu voz.",
          .accion = "record",
          .url_subida = servicio.url_subida("p1"),
          .url_panel = "https://example.org/p1"},
         {.id = "p2",
          .titulo = "Entrevista",
          .accion = "download",
          .audio = {servicio.alojar("a?.wav", tono), servicio.alojar("a*.wav", tono)}},
         {.id = "p3", .titulo = "Idea suelta", .accion = "record"}});
    bien(fuentes::Fuentes::guardar(apoyo::carpeta_datos(),
                                   {{"f1", "Redacción", servicio.url_lista()}}));
    bien(fuentes::guardar_token(*plataforma::almacen_del_sistema(), "f1", servicio.token));
    Editor editor({.ajustar = [](auto& config) { config.microfono_preferido = {"", "Micro"}; }});

    editor.clic("Redacción");
    editor.clic("fuentes-descargar");
    ASSERT_TRUE(editor.esperar([&] { return editor.app().pagina() == Pagina::Editor; }));
    EXPECT_EQ(editor.guardado().pista("a1")->clips.size(), 2);
    // Both "?" and "*" become "_", so the two names collide and the second file gets a number.
    // Neither file replaces the other, and although their contents are equal both become clips.
    EXPECT_EQ(editor.guardado().medio("m2")->ruta, "grabaciones/a_ (2).wav");

    editor.clic("app-pestana-proyectos");
    editor.clic("fuentes-grabar");
    // The script shows that the first piece to record, p1, is the one opened.
    EXPECT_THAT(editor.guardado().guion, HasSubstr("tres cosas"));
    editor.clic("grabar-grabar");
    // The stop button shows that recording has begun; sound played before that would be lost.
    editor.control("grabar-detener");
    sonido.hablar(apoyo::seno(440, .6, .3F));
    editor.clic("grabar-detener");
    // Nothing else is clicked: stopping the recording is enough to send the take.
    ASSERT_TRUE(editor.esperar([&] { return !servicio.tomas().empty(); }));
    const auto toma = servicio.tomas().front();
    EXPECT_EQ(toma.pieza, "p1");
    // Compared inside EXPECT_TRUE so that a difference does not print the audio's bytes.
    EXPECT_TRUE(toma.contenido ==
                apoyo::leer(editor.sesion().carpeta() / "grabaciones" / toma.nombre));

    editor.clic("app-pestana-proyectos");
    editor.control("fuentes-subida-hecha");
    editor.capturar("fuente");
    editor.clic("editar_fuente");
    const ui::Rect probar = editor.control("fuentes-probar").rect;
    editor.clic("fuentes-probar");
    EXPECT_THAT(editor.control("resultado").texto, HasSubstr("https://"));
    EXPECT_EQ(editor.control("fuentes-probar").rect, probar) << "the result moved Try";
    editor.capturar("fuente-editar");
    editor.clic("fuentes-quitar");
    // The downloaded project stays in the list after its source is removed.
    editor.control("proyecto_Entrevista");
    EXPECT_FALSE(editor.hay("Redacción"));
}

}  // namespace
}  // namespace tovel::app
