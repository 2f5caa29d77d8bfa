/*
 * Tests the whole application from outside, in two ways. The Marco tests drive an Editor inside
 * the test process with clicks, keys and dropped files, then read its pages, messages and saved
 * project. The Programa tests start the real tovel-app executable and judge it by its exit code,
 * its output and the state it publishes in the data folder. Projects are prepared on disk first,
 * through the model or the tovel command, because the editor receives them as paths. What happens
 * over several frames is waited for, not checked at once.
 */
#include "apoyo/programa_falso.hpp"
#include "base/version.hpp"
#include "conductor/editor.hpp"
#include "plataforma/procesos.hpp"
#include "proyecto/archivo.hpp"
#include "ui/estilo.hpp"

namespace tovel::app {
namespace {

using apoyo::Editor;

Ruta proyecto_nuevo(const std::string& nombre) {
    const Ruta ruta = apoyo::carpeta() / (nombre + ".tovel");
    apoyo::bien(proyecto::Proyecto::nuevo(nombre).guardar(ruta));
    return ruta;
}

TEST(Marco, TabsAndKeysChangeThePageButTheEditorNeedsAProject) {
    Editor editor;
    // With no project open, the shortcut below must leave this page showing, and the editor's tab
    // must not exist.
    editor.clic("app-pestana-ajustes");
    editor.tecla("Ctrl+5");
    EXPECT_EQ(editor.app().pagina(), Pagina::Ajustes);
    EXPECT_FALSE(editor.hay("app-pestana-editor-de"));

    editor.soltar_archivos({proyecto_nuevo("Demo")}, {700, 400});
    EXPECT_EQ(editor.app().pagina(), Pagina::Editor);
    EXPECT_EQ(editor.control("app-pestana-editor-de").texto, "Editor · Demo");
    editor.capturar("editor-vacio");
    editor.tecla("F1");
    EXPECT_EQ(editor.app().pagina(), Pagina::Ayuda);
}

// Runs the command-line program as another process, so its edits reach an open editor as outside
// changes. A failure throws, which ends the test with the program's own error text.
void tovel(std::vector<std::string> argumentos) {
    const auto fin =
        apoyo::bien(plataforma::ejecutar({apoyo::programa("tovel"), std::move(argumentos)}));
    if (!fin.bien()) throw std::runtime_error(fin.errores);
}

TEST(Marco, PlaysToTheEndAndAnOutsideEditKeepsThePlayhead) {
    const Ruta ruta = proyecto_nuevo("Demo");
    // The only clip lasts half a second, so playback stops by itself, and the playhead must rest
    // exactly at its end.
    tovel({"texto", ruta, "Hola", "--en", "0", "--duracion", "0.5"});
    Editor editor({.abrir = ruta});
    const Transporte& transporte = editor.servicios().transporte;
    editor.tecla("Space");
    ASSERT_TRUE(editor.esperar([&] { return !transporte.reproduciendo(); }));
    EXPECT_EQ(transporte.cursor(), .5);
    // J while K is held steps back. From 0.5 s, frame 15 at 30 per second, one step gives 14/30,
    // about 0.467. The check accepts less, in case the keys were held long enough to move further.
    editor.bajar("K");
    editor.tecla("J");
    editor.subir("K");
    const double cursor = transporte.cursor();
    EXPECT_LE(cursor, 14.0 / 30);

    tovel({"marcador", ruta, "--en", "0.2"});
    ASSERT_TRUE(
        editor.esperar([&] { return editor.se_lee("Recargado: el archivo cambió desde fuera"); }));
    EXPECT_EQ(editor.sesion().proyecto().marcadores.size(), 1);
    // Reloading replaces the project but must not move the playhead back to the start or to the
    // new marker.
    EXPECT_EQ(transporte.cursor(), cursor);
}

// The window can show nothing while it waits for another program's lock, so an edit waits only
// the moment after which every program tells, and then says so in the person's language.
TEST(Marco, AnEditWhileAnotherProgramHasTheProjectSaysSoAtOnce) {
    const Ruta ruta = proyecto_nuevo("Demo");
    Editor editor({.abrir = ruta, .idioma = "en"});
    // An optional, so that the lock can be let go in the middle of the test and the same key tried
    // again.
    std::optional cerrojo = apoyo::bien(proyecto::Cerrojo::tomar(ruta));
    editor.tecla("M");
    EXPECT_EQ(editor.mensaje(),
              "Could not save: " + ruta.string() +
                  ": another program is changing the project and did not let go of it in 1 s; "
                  "close it or wait for it to finish, and try again");
    EXPECT_TRUE(editor.guardado().marcadores.empty());
    cerrojo.reset();
    editor.tecla("M");
    // One marker, though the key was pressed twice: the refused edit did not turn up as a second
    // one.
    EXPECT_EQ(editor.guardado().marcadores.size(), 1u);
}

TEST(Marco, FoldedSidesStayFoldedUntilAPanelIsOpened) {
    const Editor::Opciones opciones{.abrir = proyecto_nuevo("Demo")};
    Editor editor(opciones);
    editor.clic("editor_riel_derecha");
    editor.salir();
    // Starts again with the same project after leaving, so the folded side can only come from the
    // saved settings.
    editor.arrancar(opciones);
    EXPECT_TRUE(editor.servicios().config.plegar_derecha);
    editor.clic("editor-inspector");
    editor.clic("editor-inspector");
    // Reads the settings afresh from disk, which shows that the change was saved and not only made
    // in the running editor.
    EXPECT_FALSE(escritorio::Config::cargar().plegar_derecha);
}

TEST(Marco, TheThemeFollowsItsFileAndAMendedErrorGoesAway) {
    Editor editor;
    const Ruta archivo = apoyo::carpeta_datos() / "tema.toml";
    // Written while the editor runs, with a value that is not a colour. The editor must notice the
    // file without a restart.
    apoyo::escribir(archivo, "[colores]\nacento = \"nada\"\n");
    ASSERT_TRUE(editor.esperar([&] { return editor.se_lee("tema.toml: "); }));
    apoyo::escribir(archivo, "base = \"claro\"\n");
    ASSERT_TRUE(editor.esperar([&] { return !ui::estilo().oscuro; }));
    // Not waited for: the error must already be gone when the mended theme is in use.
    EXPECT_FALSE(editor.se_lee("tema.toml: "));
}

TEST(Marco, OpeningAProjectTellsWhatItsExportWouldRefuse) {
    auto p = proyecto::Proyecto::nuevo("Demo");
    // Fills the list directly, which lets two markers share an id. Saving accepts it, so the
    // problem is first told on opening.
    p.marcadores = {{.id = "mk1", .t = 1}, {.id = "mk1", .t = 2}};
    p.anadir_medio({.ruta = "falta.png", .tipo = proyecto::TipoMedio::Imagen});
    const Ruta ruta = apoyo::carpeta() / "Demo.tovel";
    apoyo::bien(p.guardar(ruta));
    Editor editor({.abrir = ruta});
    EXPECT_EQ(editor.app().pagina(), Pagina::Editor);
    // The message must hold both problems, the repeated id and the missing image, with the image's
    // path given in full.
    const std::string problemas = fmt::format(
        "El proyecto no se podrá exportar mientras tenga esto: marcador «mk1»: lo tienen 2 "
        "marcadores, y una orden solo alcanza al primero; medio m1: no existe {}/falta.png",
        apoyo::carpeta());
    EXPECT_TRUE(editor.esperar([&] { return editor.mensaje() == problemas; })) << editor.mensaje();
    editor.capturar("proyecto-con-problemas");
}

// A value that no edit sets is the person's to see and mend: the project opens, the editor says
// what it found and, as the render draws it, that it is drawn.
TEST(Marco, AProjectWithAValueNoEditSetsOpensAndSaysWhatItFound) {
    auto p = proyecto::Proyecto::nuevo("Demo");
    const auto clip = apoyo::bien(p.anadir_clip("s1", proyecto::Clip::de_texto("Hola", 2)));
    // Set on the model, past the 0 to 1 that edits keep to. Such a value does not stop the file
    // from being saved or opened.
    p.clip(clip)->opacidad = 1.7f;
    const Ruta ruta = apoyo::carpeta() / "Demo.tovel";
    apoyo::bien(p.guardar(ruta));
    Editor editor({.abrir = ruta});
    EXPECT_EQ(editor.app().pagina(), Pagina::Editor);
    EXPECT_EQ(editor.mensaje(),
              "El proyecto tiene valores fuera de lo que admite una edición, que se dibujan "
              "igualmente: clip «c1»: opacidad 1.7: va de 0 a 1");
}

TEST(Marco, ALinkToAnythingButAProjectOpensNothing) {
    // The option takes a link as well as a plain path. A path that is not a project must be named
    // to the person and not opened.
    Editor editor({.abrir = "tovel:abrir?proyecto=/bin/sh"});
    EXPECT_TRUE(editor.se_lee("/bin/sh"));
    editor.clic("app-cerrar");
    EXPECT_FALSE(editor.hay("app-nube-titulo"));
}

TEST(Marco, WhatIsHandedInIsOpenedAsAProjectOrARecordingAndNeverByAnotherProgram) {
    // Takes the place of the desktop's file opener for the length of the test.
    const apoyo::ProgramaFalso abridor("xdg-open");
    const std::string foto = apoyo::escribir("foto.png", ""),
                      nota = apoyo::escribir("nota.txt", "");
    // One existing file comes through the application's own link and one through a file address,
    // so both ways in are covered. Neither is a project.
    for (const std::string& abrir : {"tovel:abrir?proyecto=" + foto, "file://" + nota}) {
        Editor editor({.abrir = abrir});
        EXPECT_EQ(editor.app().pagina(), Pagina::Proyectos) << abrir;
        // Looks for the part from the last slash on, such as "/foto.png", which shows that the
        // message names the refused file.
        EXPECT_TRUE(editor.se_lee(abrir.substr(abrir.rfind('/')))) << abrir;
        EXPECT_TRUE(editor.se_lee("no es un proyecto de tovel")) << abrir;
    }
}

TEST(Programa, ASecondStartHandsItsProjectToTheFirstWhichTakesRealKeys) {
    // Made before the program starts, which needs a display to open its window on.
    const apoyo::Pantalla pantalla(1280, 720);
    const Ruta ruta = proyecto_nuevo("Demo");
    // Ten minutes of text, so playback cannot reach the end while the test waits to see it move.
    tovel({"texto", ruta, "Hola", "--en", "0", "--duracion", "600"});
    auto primera = apoyo::bien(plataforma::Proceso::lanzar({apoyo::programa("tovel-app")}));
    // Reads the state that running programs publish. With none running it gives an empty one,
    // which the last check of the test relies on.
    const auto estado = [] {
        const auto todos = proyecto::estado::leer_estados(apoyo::carpeta_datos());
        return todos.empty() ? proyecto::EstadoPrograma{} : todos.front();
    };
    // The first must be known to be running before the second starts, or the second could take
    // itself for the first.
    ASSERT_TRUE(apoyo::esperar([&] { return estado().programa == "app"; }));
    // The second start has to end by itself, and with success; the first then shows the project.
    EXPECT_TRUE(apoyo::bien(plataforma::ejecutar({apoyo::programa("tovel-app"), {ruta}})).bien());
    ASSERT_TRUE(apoyo::esperar([&] { return estado().proyecto == ruta; }));

    // Sends the key through the X server to the window titled exactly "tovel", after waiting for
    // it to have the focus, without which the key could go elsewhere.
    apoyo::bien(plataforma::ejecutar(
        {"xdotool", {"search", "--name", "^tovel$", "windowfocus", "--sync", "key", "space"}}));
    EXPECT_TRUE(apoyo::esperar(
        [&] { return estado().editor.value_or(proyecto::EstadoEditor{}).tiempo > 0; }));

    // Plain kill sends SIGTERM. The program must take it as a request to leave: end with success
    // and remove its published state.
    apoyo::bien(plataforma::ejecutar({"kill", {std::to_string(primera.id())}}));
    const auto fin = primera.esperar();
    EXPECT_TRUE(fin.bien()) << fin.errores;
    EXPECT_EQ(estado().programa, "");
}

TEST(Programa, HelpAndVersionAreAnsweredWithoutAWindow) {
    // No screen is set up here, so the answer has to come before any attempt to open a window.
    const auto ayuda =
        apoyo::bien(plataforma::ejecutar({apoyo::programa("tovel-app"), {"--help"}}));
    EXPECT_EQ(ayuda.codigo, 0);
    EXPECT_THAT(ayuda.salida, testing::StartsWith("Uso: tovel-app [RUTA]\n"));
    const auto version = apoyo::bien(plataforma::ejecutar({apoyo::programa("tovel-app"), {"-V"}}));
    EXPECT_EQ(version.salida, fmt::format("tovel-app {}\n", base::version()));
}

TEST(Programa, WithoutADisplayItSaysSoAndFails) {
    const auto fin = apoyo::bien(plataforma::ejecutar({apoyo::programa("tovel-app")}));
    EXPECT_EQ(fin.codigo, 1);
    EXPECT_THAT(fin.errores, testing::HasSubstr("Error: no se pudo abrir la ventana"));
}

}  // namespace
}  // namespace tovel::app
