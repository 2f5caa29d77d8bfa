/*
 * Exports and renders through the editor's buttons, then checks the files left on disk, the
 * messages, the render log and the undo steps. A test prepares the starting project, opens the
 * editor on it and presses a button; the export runs in the background, so results are waited for.
 * Much of it is about which existing files may be replaced and which must stay whole. A second
 * fixture covers gathering outside media into the project's folder.
 */
#include <csignal>

#include "apoyo/medios.hpp"
#include "comun.hpp"
#include "escritorio/archivos.hpp"

namespace tovel::app {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Exportar : ConSalida {
    // Hides the base method in order to connect the failure signal, which belongs to the editor's
    // services and so exists once the editor is open.
    void abrir(const apoyo::Editor::Opciones& opciones = {}) {
        ConSalida::abrir({}, opciones);
        editor->servicios().peticiones.informar_fallo_de_exportar.conectar(
            [this](const std::string& error) { informes.push_back(error); });
    }

    // Asks the log for a single entry; at(0) throws if the project has none.
    proyecto::RenderHecho ultimo_render() {
        return proyecto::renders::leer_de_proyecto(apoyo::carpeta_datos(), ruta, 1).at(0);
    }

    std::vector<std::string> informes;
};

// The name makes it run first, while this process has no thread that a fork would lose.
using ExportarDeathTest = Exportar;

TEST_F(ExportarDeathTest, AnEditorKilledDuringAnExportLeavesTheEarlierFileWhole) {
    // 36'000 s are ten hours of video, so the export is still running when the process is killed.
    poner_tarjeta("v1", "c1").duracion = 36'000;
    const Ruta salida = apoyo::escribir("salida/final.mp4", "el de ayer");
    // Runs in the child process of the death test. The parent sees nothing of its memory, just the
    // files it leaves.
    const auto morir_exportando = [&] {
        abrir();
        elegir("editor-exportar", salida);
        // A temporary file with bytes in it shows that writing has really begun, so the kill does
        // not come too early to matter.
        const auto escrito = [] {
            for (const Ruta& archivo : bien(plataforma::listar("salida"))) {
                if (plataforma::es_temporal(archivo) && std::filesystem::file_size(archivo) > 0)
                    return true;
            }
            return false;
        };
        if (editor->esperar(escrito)) std::raise(SIGKILL);
        // Reached when no temporary file appeared in time. A normal exit does not match the
        // expected signal, so the test fails.
        std::_Exit(1);
    };
    EXPECT_EXIT(morir_exportando(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(apoyo::leer(salida), "el de ayer");
    auto nombres = apoyo::nombres_en("salida");
    // A killed process cannot clean up, so its one temporary file is still there. It is taken out
    // of the list, and what remains must be the earlier file.
    ASSERT_EQ(
        std::erase_if(nombres, [](const auto& nombre) { return plataforma::es_temporal(nombre); }),
        1u);
    EXPECT_THAT(nombres, ElementsAre("final.mp4"));
}

TEST_F(Exportar, RenderAsksOnceAndThenUsesTheSavedSettings) {
    poner("v1", "c1", medio(apoyo::crear_video("toma.mp4", {.segundos = .5, .tono = 440})), 0, .5);
    abrir();
    editor->clic("editor-renderizar");
    EXPECT_FALSE(editor->hay("editor-render-guardar"));
    // "a:b" is refused as a file name, and "toma" would give toma.mp4, the very video that the
    // project uses.
    for (const char* nombre : {"a:b", "toma"}) {
        editor->rellenar("render_nombre", nombre);
        EXPECT_FALSE(editor->control("editor-render-guardar-y-renderizar").activo) << nombre;
    }
    EXPECT_TRUE(editor->se_lee("el render lo pisaría"));
    // The name "toma" becomes valid once the output goes to another folder.
    elegir("editor-render-elegir-carpeta", "renders");
    editor->clic("borrador");
    editor->clic("editor-render-guardar-y-renderizar");
    ASSERT_TRUE(esperar_mensaje("Exportado "));

    const Ruta salida = apoyo::carpeta() / "renders/toma.mp4";
    // Half a second gives 15 frames, that is, 30 per second.
    EXPECT_EQ(apoyo::fotogramas_de(salida).size(), 15);
    // The folder is opened, not the video.
    EXPECT_EQ(abridor.argumentos(), salida.parent_path());
    // The folder was picked by absolute path but is stored relative to the project.
    EXPECT_EQ(editor->guardado().render,
              (proyecto::AjustesRender{"mp4", "borrador", "renders", "toma"}));
    EXPECT_EQ(ultimo_render().resultado, "hecho");
    EXPECT_EQ(ultimo_render().por, "app");

    editor->clic("ajustes_render");
    EXPECT_TRUE(editor->hay("editor-render-existe"));
    editor->capturar("ajustes-render");
    // Escape has to throw this choice away; the saved quality is checked after the next render.
    editor->clic("alta");
    editor->tecla("Escape");
    // With the earlier output gone, the file's return proves that the second render wrote it.
    bien(plataforma::borrar(salida));
    editor->clic("editor-renderizar");
    EXPECT_TRUE(editor->esperar([&] { return plataforma::existe(salida) && !exportando(); }));
    EXPECT_EQ(editor->guardado().render->calidad, "borrador");

    editor->clic("ajustes_render");
    editor->clic("editor-render-olvidar");
    EXPECT_EQ(editor->guardado().render, std::nullopt);
    // Two steps, saving the settings and forgetting them. The choice dropped with Escape left
    // none.
    EXPECT_THAT(deshacer_todo(), ElementsAre("Ajustes de render", "Ajustes de render"));
}

// A folder that the person picks in the settings window is theirs for every later render.
TEST_F(Exportar, AFolderPickedInTheSettingsIsTheirsForLaterRenders) {
    poner("v1", "c1", medio(apoyo::crear_video("toma.mp4", {.segundos = .5, .tono = 440})), 0, .5);
    abrir();
    const Ruta fuera = apoyo::carpeta().parent_path() / "renders-de-fuera";
    editor->clic("ajustes_render");
    // elegir() joins the path to the test's folder, but joining an absolute path yields that path
    // alone, so this stays outside.
    elegir("editor-render-elegir-carpeta", fuera);
    editor->clic("editor-render-guardar");
    editor->clic("editor-renderizar");
    ASSERT_TRUE(esperar_mensaje("Exportado ")) << editor->mensaje();
    // The folder was saved in one step and used by a separate render, which must accept it without
    // asking again.
    EXPECT_EQ(apoyo::nombres_en(fuera).size(), 1u);
}

// A project from elsewhere cannot send the editor's Render over a file outside its folder.
TEST_F(Exportar, SavedSettingsFromTheProjectReplaceNoFileThatIsNotAnEarlierRender) {
    poner("v1", "c1", medio(apoyo::crear_video("toma.mp4", {.segundos = .5, .tono = 440})), 0, .5);
    const Ruta boda = apoyo::escribir("lejos/boda.mp4", "the wedding");
    // These settings arrive inside the project, so nobody has picked the folder in this editor. It
    // lies within the project's folder, which leaves the existing file as the reason to refuse.
    inicial.render = proyecto::AjustesRender{.carpeta = boda.parent_path(), .nombre = "boda"};
    abrir();
    editor->clic("editor-renderizar");
    EXPECT_THAT(editor->mensaje(), HasSubstr("no es un render anterior de este proyecto"));
    EXPECT_FALSE(exportando());
    EXPECT_EQ(apoyo::leer(boda), "the wedding");

    // Here the person names the file in the dialog, and replacing it is allowed.
    elegir("editor-exportar", boda);
    ASSERT_TRUE(esperar_mensaje("Exportado "));
    // One codec per stream shows that the text has been replaced by a real video with sound.
    EXPECT_EQ(apoyo::ffprobe(boda, "stream=codec_name"), "h264\naac");
}

TEST_F(Exportar, NoRenderGoesToAStoredFolderOutsideTheProjectNorIntoItsUndoHistory) {
    poner("v1", "c1", medio(apoyo::crear_video("toma.mp4", {.segundos = .5, .tono = 440})), 0, .5);
    // Beside the test's folder, hence outside the project, with a file in it to show whether
    // anything changes.
    const Ruta lejos =
        apoyo::escribir(apoyo::carpeta().parent_path() / "lejos/notas.txt", "mine").parent_path();
    inicial.render = proyecto::AjustesRender{.carpeta = lejos, .nombre = "boda"};
    abrir();
    editor->clic("editor-renderizar");
    EXPECT_THAT(editor->mensaje(), HasSubstr("queda fuera de la carpeta del proyecto"));
    // Naming a file in the dialog is not enough when it lies in the project's undo history.
    elegir("editor-exportar", "p.tovel.historial/guardado.sha256");
    EXPECT_THAT(editor->mensaje(), HasSubstr("el historial de deshacer de un proyecto"));
    EXPECT_FALSE(exportando());
    EXPECT_THAT(apoyo::nombres_en(lejos), ElementsAre("notas.txt"));

    // Chosen in the settings window, the folder is the person's.
    editor->clic("ajustes_render");
    // The same folder that was refused above is accepted once it is picked here, and its other
    // file stays.
    editor->responder({lejos});
    editor->clic("editor-render-elegir-carpeta");
    editor->clic("editor-render-guardar-y-renderizar");
    ASSERT_TRUE(esperar_mensaje("Exportado "));
    EXPECT_THAT(apoyo::nombres_en(lejos), ElementsAre("boda.mp4", "notas.txt"));
}

TEST_F(Exportar, TheWindowKeepsWorkingDuringAnExportAndACancelLeavesTheEarlierFile) {
    // Ten hours of video keep the export running while the window is being used.
    poner_tarjeta("v1", "c1").duracion = 36'000;
    const Ruta salida = apoyo::escribir("salida/final.mp4", "el de ayer");
    abrir();
    elegir("editor-exportar", salida);
    ASSERT_TRUE(editor->esperar([&] { return editor->hay("editor-exportando"); }));
    editor->capturar("exportando");

    // Editing and playback both have to work while frames are being written.
    editor->tecla("M");
    EXPECT_EQ(editor->guardado().marcadores.size(), 1);
    editor->tecla("Space");
    EXPECT_TRUE(editor->esperar([&] { return transporte().cursor() > 0; }));
    editor->clic("app-pestana-ayuda");
    EXPECT_TRUE(editor->esperar([&] {
        const auto programas = proyecto::estado::leer_estados(apoyo::carpeta_datos());
        // The state may not be published yet, and indexing an empty list is undefined, so both
        // lists are checked first.
        if (programas.empty() || programas[0].tareas.empty()) return false;
        const proyecto::Tarea& tarea = programas[0].tareas[0];
        return tarea.tipo == "render" && tarea.salida == salida && tarea.velocidad;
    }));

    editor->clic("app-pestana-editor-de");
    editor->clic("cancelar_render");
    // The message is the one for a failure, but the log says "cancelado" with no detail, and no
    // failure report is sent.
    ASSERT_TRUE(esperar_mensaje("No se pudo exportar"));
    EXPECT_EQ(apoyo::leer(salida), "el de ayer");
    EXPECT_THAT(apoyo::nombres_en("salida"), ElementsAre("final.mp4"));
    EXPECT_EQ(ultimo_render().resultado, "cancelado");
    EXPECT_EQ(ultimo_render().detalle, std::nullopt);
    EXPECT_THAT(informes, IsEmpty());
}

TEST_F(Exportar, NoDialogOverwritesAMediumAndTheNameChoosesTheAudioFormat) {
    const Ruta voz = apoyo::crear_tono("voz.wav", .2);
    const std::string original = apoyo::leer(voz);
    poner("a1", "c1", medio(voz), 0, .2);
    abrir();
    // All three end on a file in use: the first names the medium, the second reaches it when the
    // audio export adds .wav, and the third is the project itself.
    for (const auto& [boton, nombre] : {std::pair("editor-exportar", "voz.wav"),
                                        {"editor-exportar-audio", "voz"},
                                        {"editor-exportar", "p.tovel"}}) {
        // Clears the message of the round before, which would otherwise satisfy the check.
        editor->servicios().mensajes.poner({});
        elegir(boton, nombre);
        EXPECT_THAT(editor->mensaje(), HasSubstr("el render lo pisaría")) << nombre;
    }
    EXPECT_EQ(apoyo::leer(voz), original);

    // An extension that is not an offered audio format is kept as part of the name and .wav is
    // added: a.mp3 becomes a.mp3.wav. Upper case is recognised and left as typed.
    for (const auto& [elegido, escrito, codec] : {std::tuple("a.mp3", "a.mp3.wav", "pcm_s24le"),
                                                  {"a.flac", "a.flac", "flac"},
                                                  {"a.AAC", "a.AAC", "aac"}}) {
        elegir("editor-exportar-audio", elegido);
        ASSERT_TRUE(editor->esperar([&] { return !exportando(); }));
        ASSERT_THAT(editor->mensaje(), StartsWith("Audio exportado"));
        EXPECT_EQ(abridor.argumentos(), apoyo::carpeta());
        EXPECT_THAT(apoyo::ffprobe(escrito, "stream=codec_name"), StartsWith(codec));
    }
    EXPECT_EQ(ultimo_render().tipo, "render-audio");
}

TEST_F(Exportar, AFailureIsLoggedAndReportedWhateverItsTextSays) {
    // The name puts the word "cancelado" into the error text. The result must still be logged as
    // an error, so it cannot be worked out from that text.
    const Ruta voz = apoyo::crear_tono("cancelado.wav", .2);
    poner("a1", "c1", medio(voz), 0, .2);
    // The medium disappears before the editor opens, which makes the export fail.
    bien(plataforma::borrar(voz));
    abrir();
    elegir("editor-exportar-audio", "a.wav");
    ASSERT_TRUE(esperar_mensaje("No se pudo exportar"));
    EXPECT_EQ(ultimo_render().resultado, "error");
    EXPECT_THAT(informes, ElementsAre(HasSubstr("cancelado.wav")));
}

TEST_F(Exportar, AVideoSaysWhichTransitionItCouldNotDraw) {
    // The function returns nothing, so the shader does not compile. The export still finishes and
    // names the transition and its clip in the message.
    apoyo::escribir("transiciones/rota.wgsl", "fn transicion(uv: vec2f, p: f32) -> vec4f {\n}");
    poner_tarjeta("v1", "c1");
    poner("v1", "c2", proyecto::ContenidoColor{"#ff0000"}, 1).transicion = {"rota", .5};
    abrir();
    elegir("editor-exportar", "v.mp4");
    ASSERT_TRUE(esperar_mensaje("Exportado "));
    EXPECT_THAT(editor->mensaje(),
                HasSubstr(" · La transición «rota» de c2 no compila (línea 1: "));
}

TEST_F(Exportar, ChaptersAreCopiedAndWrittenWithTheirWarnings) {
    poner_tarjeta("v1", "c1").duracion = 35;
    // The markers are added out of order and one has a blank name. The chapters come out sorted,
    // without the blank one, and with an introduction at 0:00 because no marker stands there.
    marcar("Cierre", 30);
    marcar(" ", 12);
    abrir();
    editor->clic("editor-capitulos");
    EXPECT_EQ(ui::texto_del_portapapeles(), "0:00 Introducción\n0:30 Cierre");
    // The file ends with a line break that the clipboard text does not have.
    EXPECT_EQ(apoyo::leer("p.capitulos.txt"), "0:00 Introducción\n0:30 Cierre\n");
    // The clip ends at 35 s and "Cierre" starts at 30, which leaves the 5,0 s of the warning.
    EXPECT_THAT(editor->mensaje(), HasSubstr("(hay 2). ⚠ «Cierre» dura 5,0 s"));
    EXPECT_TRUE(editor->servicios().mensajes.estado()->error);
}

// A chapters file planted as a link to a take is not written through: the take stays whole.
TEST_F(Exportar, TheChaptersFileNeverGoesOverAFileThatTheProjectUses) {
    const Ruta voz = apoyo::crear_tono("voz.wav", .2);
    const std::string original = apoyo::leer(voz);
    poner("a1", "c1", medio(voz), 0, .2);
    marcar("Cierre", .1);
    std::filesystem::create_symlink("voz.wav", "p.capitulos.txt");
    abrir();
    editor->clic("editor-capitulos");
    EXPECT_THAT(editor->mensaje(), HasSubstr("la salida lo pisaría"));
    EXPECT_TRUE(editor->servicios().mensajes.estado()->error);
    EXPECT_EQ(apoyo::leer(voz), original);
    // The link itself must stay too: putting a new file in its place would spare the take but
    // still change what was there.
    EXPECT_TRUE(std::filesystem::is_symlink("p.capitulos.txt"));
}

TEST_F(Exportar, AnAudioProjectBecomesAVideoInOneStep) {
    inicial = Proyecto::nuevo_solo_audio("p");
    // A rate set by hand, so the check below shows that the conversion keeps it.
    inicial.ajustes.fps = {25, 1};
    abrir();
    EXPECT_FALSE(editor->hay("editor-exportar") || editor->hay("publicar-boton"));
    EXPECT_FALSE(editor->control("editor-exportar-audio").activo);
    // Asks for the conversion through the signal instead of the button. Escape must then leave the
    // project equal to the one that was opened.
    editor->servicios().peticiones.convertir_a_video();
    editor->control("editor-convertir-aplicar");
    editor->tecla("Escape");
    EXPECT_TRUE(editor->guardado() == inicial);

    editor->clic("editor-convertir-video");
    editor->clic("proyectos-formato-vertical");
    editor->capturar("convertir");
    editor->clic("editor-convertir-aplicar");
    EXPECT_EQ(editor->guardado().ajustes, (proyecto::Ajustes{1080, 1920, {25, 1}}));
    EXPECT_THAT(editor->mensaje(), HasSubstr("1080×1920 a 25 fps"));
    EXPECT_THAT(deshacer_todo(), ElementsAre("Convertir en video"));
}

// Prepares one medium of each sort that gathering tells apart, then opens the confirmation window.
// The plan therefore exists before a test's body starts.
struct Reunir : ConSalida {
    Reunir() {
        // This folder lies outside the project, which is what makes its media candidates for
        // copying.
        const Ruta fuera = apoyo::carpeta_datos();
        using proyecto::TipoMedio;
        inicial.anadir_medio({apoyo::crear_tono(fuera / "voz.wav", 0.01), TipoMedio::Audio});
        inicial.anadir_medio({apoyo::crear_tono(fuera / "fondo.wav", 0.02), TipoMedio::Audio});
        // No file is written for this one, so it counts as missing.
        inicial.anadir_medio({fuera / "perdido.wav", TipoMedio::Audio});
        // Listed as audio but holding plain text, so it must not be copied.
        inicial.anadir_medio({apoyo::escribir(fuera / "clave", "secreto"), TipoMedio::Audio});
        // The same bytes are already in assets, so this medium needs a new path and no copy.
        apoyo::escribir("assets/fondo.wav", apoyo::leer(fuera / "fondo.wav"));
        abrir({}, {.ajustar = [](escritorio::Config& config) {
                  config.panel_editor = escritorio::PanelEditor::medios;
              }});
        editor->clic("editor-reunir");
        editor->control("editor-reunir-confirmar");
    }
};

TEST_F(Reunir, AsksThenCopiesAndRepointsInOneStep) {
    // Of the four media just voz.wav is copied, so the size shown is that of this one file.
    EXPECT_TRUE(editor->se_lee(fmt::format(
        "Se copiará 1 archivo ({})",
        escritorio::texto_tamano(std::filesystem::file_size(apoyo::carpeta_datos() / "voz.wav")))));
    EXPECT_TRUE(editor->hay("editor-reunir-ya-estan") && editor->hay("editor-reunir-faltan") &&
                editor->hay("editor-reunir-ajenos"));
    EXPECT_FALSE(editor->control("editor-reunir").activo);
    editor->capturar("reunir");
    editor->clic("editor-reunir-confirmar");
    ASSERT_TRUE(esperar_mensaje("1 archivo copiado"));
    EXPECT_EQ(apoyo::leer("assets/voz.wav"), apoyo::leer(apoyo::carpeta_datos() / "voz.wav"));
    EXPECT_FALSE(std::filesystem::exists("assets/clave"));
    EXPECT_EQ(editor->guardado().medios.at("m1").ruta, "assets/voz.wav");

    // On a second run the missing file is all that remains, and no further undo step may appear.
    editor->clic("editor-reunir");
    EXPECT_TRUE(esperar_mensaje("No hay nada que copiar: falta 1"));
    EXPECT_THAT(deshacer_todo(), ElementsAre("Reunir medios"));
}

TEST_F(Reunir, LeavesAloneAMediumThatHasBecomeAnotherFileSinceThePlan) {
    // Changes the path after the plan was made. The planned copy still takes place, but m1 keeps
    // its new path, while the untouched m2 is pointed at the copy in assets.
    sesion().editar("cambio", [](Proyecto& proyecto) -> Resultado<> {
        proyecto.medios.at("m1").ruta = "nueva.wav";
        return {};
    });
    editor->clic("editor-reunir-confirmar");
    ASSERT_TRUE(esperar_mensaje("1 archivo copiado"));
    EXPECT_EQ(editor->guardado().medios.at("m1").ruta, "nueva.wav");
    EXPECT_EQ(editor->guardado().medios.at("m2").ruta, "assets/fondo.wav");
}

TEST_F(Reunir, ChangesNeitherProjectWhenAnotherIsOpenByThen) {
    // The plan belongs to the first project, so confirming it now must not edit the one that is
    // open.
    abrir_otro();
    editor->clic("editor-reunir-confirmar");
    ASSERT_TRUE(editor->esperar([&] { return editor->se_lee("ya hay otro proyecto abierto"); }));
    EXPECT_EQ(sesion().historial().etiqueta_deshacer(), std::nullopt);
    // The first project is read back from disk, because the session no longer holds it.
    EXPECT_TRUE(bien(Proyecto::cargar(ruta)) == inicial);
}

}  // namespace
}  // namespace tovel::app
