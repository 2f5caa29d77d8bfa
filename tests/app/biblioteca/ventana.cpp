/*
 * Uses the library, the source monitor and the media tab as a person would, with clicks, keys and
 * drags in a running editor. Each test prepares its files first, starts the editor with the
 * fixture's options, and then checks the saved project, the configuration or what is on screen.
 * Files changed while the editor runs are noticed some time later, so the checks on them wait.
 * Times read from a click or a media file allow .02 seconds of error.
 */
#include "apoyo/medios.hpp"
#include "conductor/editor.hpp"
#include "plataforma/rutas.hpp"
#include "ui/sistema.hpp"

namespace tovel::app {
namespace {

using apoyo::Editor;
using apoyo::escribir;

// The library folder is made before any editor starts, so the tests begin with one that exists and
// is empty.
struct EnVentana : testing::Test {
    EnVentana() { apoyo::bien(plataforma::crear_carpetas("Library")); }

    // Writes an empty project to disk and returns options that open it, with the same
    // configuration as the plain ones. It has to be called before the editor is built.
    Editor::Opciones con_proyecto() {
        apoyo::bien(proyecto::Proyecto::nuevo("Demo").guardar("demo.tovel"));
        return {.abrir = apoyo::carpeta() / "demo.tovel", .ajustar = opciones.ajustar};
    }

    const Editor::Opciones opciones{.ajustar = [](escritorio::Config& config) {
        config.bibliotecas = {apoyo::carpeta() / "Library"};
        config.panel_editor = escritorio::PanelEditor::library;
    }};
};

// The reference points into the project received. When that is a temporary, the clip has to be
// copied or used within the same statement.
const proyecto::Clip& unico_clip(const proyecto::Proyecto& proyecto, const char* pista) {
    EXPECT_EQ(proyecto.pista(pista)->clips.size(), 1);
    return proyecto.pista(pista)->clips.at(0);
}

TEST_F(EnVentana, AFileCopiedIntoANewSubfolderAppears) {
    const Ruta foto = apoyo::crear_imagen("foto.png", "red");
    Editor editor(opciones);
    editor.clic("app-pestana-biblioteca");
    editor.control("biblioteca-sin-archivos");

    apoyo::bien(plataforma::crear_carpetas("Library/viaje/playa"));
    // The fold button appears once the new folders have been noticed, so the clicks below do not
    // run ahead of the scan.
    ASSERT_TRUE(editor.esperar([&] { return editor.hay("plegar_carpeta"); }));
    editor.clic("Library");
    editor.clic("Library/viaje");
    editor.clic("Library/viaje/playa");
    // Copied in only now, so the deepest new folder must itself be watched for the photo to
    // appear.
    std::filesystem::copy_file(foto, "Library/viaje/playa/foto.png");
    editor.clic("foto.png");
    EXPECT_EQ(editor.control("nombre_del_archivo").texto, "foto.png");
    editor.clic("plegar_carpeta");
    EXPECT_FALSE(editor.hay("Library/viaje"));

    // Removing the folder that was chosen takes the view back to asking for one.
    apoyo::bien(plataforma::borrar_arbol("Library/viaje"));
    editor.control("biblioteca-elige");
}

TEST_F(EnVentana, SearchFindsASidecarsPromptAndItsResultOpensOnlyAsAWebAddress) {
    for (const char* nombre : {"Library/a.png", "Library/b.png"})
        apoyo::crear_imagen(nombre, "red");
    escribir("Library/a.json", R"({"url": "https://example.org/a"})");
    escribir("Library/b.json", R"({"prompt": "Un faro al Atardecer", "url": "file:///bin/sh"})");
    // Stands in for the desktop's opener and adds each address it receives to a file beside
    // itself. Being first in PATH, it is found before the real one.
    const Ruta abridor = escribir("bin/xdg-open", "#!/bin/sh\necho \"$1\" >>\"$0.abiertos\"\n");
    std::filesystem::permissions(abridor, std::filesystem::perms::owner_all);
    apoyo::poner_variable(
        "PATH", abridor.parent_path().string() + ":" + *plataforma::variable_de_entorno("PATH"));

    Editor editor(opciones);
    editor.clic("app-pestana-biblioteca");
    editor.control("a.png");
    // Both words are in the prompt, but in the other order and with other capitals.
    editor.rellenar("buscar", "atardecer FARO");
    EXPECT_FALSE(editor.hay("a.png"));
    editor.clic("b.png");
    editor.clic("biblioteca-copiar-prompt");
    EXPECT_EQ(ui::texto_del_portapapeles(), "Un faro al Atardecer");

    // This result is a file: address and must not be opened. It is clicked before the web one, so
    // an opening would add a line of its own to the log.
    editor.clic("biblioteca-resultado-original");
    editor.rellenar("buscar", "a.pn");
    editor.clic("a.png");
    editor.clic("biblioteca-resultado-original");
    const auto abiertos = [] {
        return plataforma::leer_texto("bin/xdg-open.abiertos").value_or("");
    };
    // The opener is another process, so its line is awaited. The comparison that follows covers
    // the whole log and not just the expected line.
    ASSERT_TRUE(apoyo::esperar([&] { return abiertos().contains("https"); }));
    EXPECT_EQ(abiertos(), "https://example.org/a\n");
}

TEST_F(EnVentana, AMarkedRangeLandsOnTheTimelineAsOneUndoStep) {
    apoyo::crear_video("Library/toma.mp4", {.segundos = 4});
    // Narrow enough for the controls under the bar to take two rows.
    auto opciones = con_proyecto();
    opciones.tamano = {1280, 720};
    Editor editor(opciones);
    const proyecto::Proyecto antes = editor.guardado();
    Transporte& transporte = editor.servicios().transporte;
    // The place where the piece will land, set on the timeline before the monitor takes over the
    // transport.
    transporte.ir_a(7);
    editor.doble_clic("toma.mp4");
    // On a file of 4 seconds, a quarter of the bar is second 1 and three quarters is second 3,
    // which makes a piece of 2 seconds.
    const ui::Rect barra = editor.control("barra_de_origen").rect;
    editor.clic_en(barra.lugar({.25F, .5F}));
    editor.tecla("I");
    editor.clic_en(barra.lugar({.75F, .5F}));
    editor.tecla("O");
    editor.clic("origen-anadir");

    const proyecto::Clip clip = unico_clip(editor.guardado(), "v1");
    EXPECT_EQ(clip.inicio, 7);
    EXPECT_NEAR(clip.contenido.medio()->entrada, 1, .02);
    EXPECT_NEAR(clip.duracion, 2, .02);
    EXPECT_THAT(editor.sesion().seleccion, testing::ElementsAre(clip.id));
    EXPECT_EQ(editor.mensaje(), "«toma.mp4» añadido en 00:07:00");
    // A single undo has to remove both the new medium and its clip, with nothing left to undo
    // after it.
    editor.clic("editor-deshacer");
    EXPECT_EQ(editor.guardado(), antes);
    EXPECT_FALSE(editor.sesion().historial().etiqueta_deshacer());
}

TEST_F(EnVentana, ACardAPieceAndATileCanBeDraggedOntoTheTimeline) {
    apoyo::crear_video("Library/toma.mp4", {.segundos = 2});
    Editor editor(con_proyecto());
    const auto llevar = [&](const char* control, double t) {
        editor.arrastrar(editor.control(control).rect.centro(),
                         editor.app().editor().linea().disposicion().punto("v1", t).value());
    };
    // The card carries the whole file, 2 seconds long. The places .5, 4 and 7 leave room for each
    // clip.
    llevar("toma.mp4", 0.5);
    editor.doble_clic("toma.mp4");
    // A click in the middle of the bar goes to second 1, so with the entry marked there the piece
    // dragged from the picture lasts 1 second.
    editor.clic("barra_de_origen");
    editor.clic("origen-entrada");
    llevar("imagen_de_origen", 4);
    editor.clic("editor-medios");
    // The tile in the media tab ignores the marks made in the monitor and carries all 2 seconds
    // again.
    llevar("toma.mp4", 7);

    const proyecto::Proyecto guardado = editor.guardado();
    EXPECT_EQ(guardado.medios.size(), 1);
    const auto de = [](double segundos) {
        return testing::Field(&proyecto::Clip::duracion, testing::DoubleNear(segundos, .02));
    };
    EXPECT_THAT(guardado.pista("v1")->clips, testing::ElementsAre(de(2), de(1), de(2)));
}

TEST_F(EnVentana, EscapeLeavesTheMonitorOnlyWhenItIsMeantForIt) {
    apoyo::crear_tono("Library/tono.wav");
    Editor editor(con_proyecto());
    const Transporte& transporte = editor.servicios().transporte;
    editor.doble_clic("tono.wav");
    // The double click was on the library's card, so this Escape is not for the monitor.
    editor.tecla("Escape");
    ASSERT_TRUE(transporte.en_origen());
    // This click gives the monitor the keyboard as well as moving to the middle. It keeps it when
    // the pointer goes elsewhere, so the next Escape does leave.
    editor.clic("imagen_de_origen");
    EXPECT_NEAR(transporte.posicion(), .5, .02);
    editor.mover({5, 5});
    editor.tecla("Escape");
    EXPECT_FALSE(transporte.en_origen());

    // Leaving did not close the file: its tab brings it back at the same position. Only the close
    // button makes the transport forget it.
    editor.clic("origen-pestana-con-nombre");
    EXPECT_NEAR(transporte.posicion(), .5, .02);
    editor.clic_en(editor.app().editor().linea().disposicion().punto("v1", 1).value());
    EXPECT_FALSE(transporte.en_origen());
    editor.clic("origen-cerrar-ayuda");
    EXPECT_FALSE(transporte.origen());
}

TEST_F(EnVentana, ASongsMenuEditsItsNotesAndPutsItInTheProject) {
    const Ruta tema = apoyo::crear_tono("Library/tema.wav");
    // A tag used by another song is what the sheet offers as "+ intro".
    apoyo::bien(catalogo::Musica::anotar("otra.mp3", [](auto& d) { d.etiquetas = {"intro"}; }));
    Editor editor(con_proyecto());
    const auto elegir = [&](const char* celda, const char* opcion) {
        editor.clic_secundario(celda);
        editor.clic(opcion);
    };
    elegir("tema.wav", "editor-library-editar-ficha");
    // The two spellings differ only in case and are saved as one tag, in lower case.
    editor.rellenar("etiquetas", "Épica; épica");
    // Kept from before the tag is added, to check that the button does not move under the pointer.
    const ui::Rect guardar = editor.control("editor-ficha-guardar").rect;
    editor.clic("+ intro");
    EXPECT_FALSE(editor.hay("+ intro"));
    EXPECT_EQ(editor.control("editor-ficha-guardar").rect, guardar) << "the tags moved Save";
    editor.capturar("ficha");
    editor.clic("editor-ficha-guardar");
    elegir("tema.wav", "editor-library-marcar-favorita");
    EXPECT_EQ(catalogo::Musica::cargar().datos_de(tema),
              (catalogo::DatosCancion{true, {"épica", "intro"}}));

    // A favourite's cell is named with the star in front, so the old name no longer finds it.
    elegir("★ tema.wav", "editor-library-a-medios");
    EXPECT_EQ(editor.mensaje(), "«tema.wav» está en Medios");
    elegir("★ tema.wav", "editor-medio-al-final");
    // The song was already in the project's media, and the clip uses that same medium.
    EXPECT_EQ(unico_clip(editor.guardado(), "a1").contenido.medio()->medio,
              editor.sesion().medio_elegido);
}

TEST_F(EnVentana, TheMediaTabImportsAndNoticesAMissingFile) {
    const Ruta video = apoyo::crear_video("toma.mp4");
    Editor editor(con_proyecto());
    editor.clic("editor-medios");
    // The answer is set before the click that asks for a file, as there is no real dialog to fill
    // in.
    editor.responder({video});
    editor.clic("editor-importar");
    editor.clic_secundario("toma.mp4");
    editor.clic("editor-medio-al-final");
    // Called for its check alone: the import and the menu leave exactly one clip on v1.
    unico_clip(editor.guardado(), "v1");

    editor.clic("editor-medios-lista");
    EXPECT_TRUE(escritorio::Config::cargar().medios_lista);
    // The file goes missing while the editor runs. Its menu then disables opening it, but the path
    // can still be copied.
    apoyo::bien(plataforma::borrar(video));
    editor.clic_secundario("toma.mp4");
    EXPECT_TRUE(editor.esperar([&] { return !editor.control("origen-abrir").activo; }));
    editor.clic("editor-medio-copiar-ruta");
    EXPECT_EQ(ui::texto_del_portapapeles(), video);
}

}  // namespace
}  // namespace tovel::app
