/*
 * Drives the editor's effects, titles and templates panels the way a person would, and checks the
 * saved project after the steps that change it. The editor tests share one two-clip project, which
 * is written to disk first and then opened in a chosen panel. Whether a card's preview moves is
 * told by comparing its pixels between captures. The last test needs no editor and checks the
 * preview timing functions directly.
 */
#include "apoyo/medios.hpp"
#include "conductor/editor.hpp"

namespace tovel::app {
namespace {

using apoyo::Editor;
using escritorio::PanelEditor;
using proyecto::Transicion;
using testing::HasSubstr;
using testing::Pair;

/// "uno" and "dos" meet at 8 s on v1.
Editor::Opciones con_un_corte(PanelEditor panel, std::optional<Transicion> transicion = {}) {
    // The 8 s of "uno" bring its end to the start of "dos", which runs from 8 to 17 s. The
    // transition is stored on "dos", the clip after the cut, so the tests read it from there.
    auto p = proyecto::Proyecto::nuevo("Demo");
    p.pista("v1")->clips = {{.id = "uno",
                             .duracion = 8,
                             .contenido = proyecto::ContenidoColor{"#204060"},
                             .nombre = "Intro"},
                            {.id = "dos",
                             .inicio = 8,
                             .duracion = 9,
                             .contenido = proyecto::ContenidoColor{"#604020"},
                             .nombre = "Tema",
                             .transicion = transicion}};
    const Ruta ruta = apoyo::carpeta() / "demo.tovel";
    apoyo::bien(p.guardar(ruta));
    // The editor opens the project by path, so it has to be on disk by now. The lambda copies
    // panel because it runs after this function has returned.
    return {.abrir = ruta, .ajustar = [=](auto& config) { config.panel_editor = panel; }};
}

// Asks the timeline's current layout where a time on a track falls in the window, so the point
// holds for that layout. value() throws if the layout gives no point.
ui::Punto en_linea(Editor& editor, const char* pista, double t) {
    return editor.app().editor().linea().disposicion().punto(pista, t).value();
}

/// The pixels of a card's picture.
std::vector<uint8_t> imagen_de(Editor& editor, std::string_view tarjeta) {
    // The negative margin shrinks the rectangle, which keeps the card's border out of the
    // comparison.
    const ui::Rect rect = editor.control(tarjeta).rect.ampliado(-10);
    const ui::Pixeles& captura = editor.capturar();
    std::vector<uint8_t> pixeles;
    for (auto y = static_cast<size_t>(rect.min.y); y < static_cast<size_t>(rect.max.y) - 34; ++y) {
        // Four bytes per pixel, row after row: in a capture 1280 wide, pixel (100, 2) starts at
        // byte (2 * 1280 + 100) * 4 = 10640.
        const auto* fila = &captura.rgba[(y * captura.ancho + static_cast<size_t>(rect.min.x)) * 4];
        pixeles.insert(pixeles.end(), fila, fila + static_cast<size_t>(rect.ancho()) * 4);
    }
    // The rows are copied out of the capture, so two results can be compared after the editor has
    // drawn again.
    return pixeles;
}

TEST(Efectos, ATransitionIsDroppedOnACutChangedAndRemoved) {
    Editor editor(con_un_corte(PanelEditor::efectos));
    const auto transicion = [&] { return editor.guardado().clip("dos")->transicion; };
    const auto quieta = imagen_de(editor, "transicion:cruzado");
    // The comparison is exact, so one changed byte is enough to show that the preview moves.
    EXPECT_TRUE(editor.esperar([&] { return imagen_de(editor, "transicion:cruzado") != quieta; }));

    // The length is typed with a decimal comma and committed with Enter before the drag; the
    // dropped transition then takes it, 1.5 s.
    editor.rellenar("duracion_de_transicion", "1,5");
    editor.tecla("Enter");
    editor.arrastrar(editor.control("transicion:fundido-negro").rect.centro(),
                     en_linea(editor, "v1", 8));
    ASSERT_EQ(transicion(), (Transicion{"fundido-negro", 1.5}));

    // The session is changed directly here, without input, so frames have to pass before the panel
    // reflects the chosen cut.
    editor.sesion().transicion_elegida = "dos";
    editor.cuadros(2);
    editor.clic("transicion:cruzado");
    EXPECT_TRUE(editor.se_lee("Transición entre «Intro» y «Tema»"));
    // Choosing another card for the same cut swaps the kind and keeps the 1.5 s.
    EXPECT_EQ(transicion(), (Transicion{"cruzado", 1.5}));
    editor.rellenar("duracion_de_transicion", "2");
    // Typed text stays in the field until Enter, so the project still holds the old length.
    EXPECT_EQ(transicion()->duracion, 1.5);
    editor.tecla("Enter");
    EXPECT_EQ(transicion()->duracion, 2);
    editor.capturar("transiciones");
    editor.clic("catalogo-quitar-transicion");
    EXPECT_EQ(transicion(), std::nullopt);
}

TEST(Efectos, ALongTransitionStaysUntilThePersonEditsItsLength) {
    Editor editor(con_un_corte(PanelEditor::efectos, Transicion{"cruzado", 7}));
    editor.sesion().seleccion = {"dos"};
    editor.cuadros(2);
    // The field shows 5,00 s although the project stores 7, so what is displayed cannot be taken
    // for the stored value.
    EXPECT_EQ(editor.control("duracion_de_transicion").texto, "5,00 s");
    editor.clic("duracion_de_transicion");
    // Enter without typing must not write the displayed 5 over the stored 7, nor add an undo step.
    // Choosing another card below does write 5.
    editor.tecla("Enter");
    EXPECT_EQ(editor.guardado().clip("dos")->transicion->duracion, 7);
    EXPECT_EQ(editor.sesion().historial().etiqueta_deshacer(), std::nullopt);
    editor.clic("transicion:fundido-negro");
    EXPECT_EQ(editor.guardado().clip("dos")->transicion, (Transicion{"fundido-negro", 5}));
}

TEST(Efectos, AStingerShowsItsVideoAndKeepsItsOwnLength) {
    apoyo::escribir("transiciones/a/transicion.json", R"({"video": "a.mp4", "duracion": 0.8})");
    apoyo::crear_video("transiciones/a/a.mp4", {.ancho = 128, .alto = 72, .color = "red"});
    Editor editor(con_un_corte(PanelEditor::efectos));
    editor.sesion().seleccion = {"dos"};
    editor.mover(editor.control("transicion:cruzado").rect.centro());
    // The card has to be scrolled into view before its pixels are read, and the pointer is put
    // over the cards first so that the wheel acts on them.
    editor.rueda(-30);
    // The last four bytes are the last RGBA pixel, so index -4 from the end is its red value.
    // Above 200 means that the red video is being drawn.
    EXPECT_TRUE(editor.esperar([&] { return imagen_de(editor, "transicion:a").end()[-4] > 200; }));
    editor.clic("transicion:a");
    EXPECT_EQ(editor.guardado().clip("dos")->transicion, (Transicion{"a", .8}));
    editor.capturar("stinger");
}

TEST(Efectos, AShaderThatDoesNotCompileSaysSoBesideItsTransition) {
    apoyo::escribir("transiciones/rota.wgsl", "fn transicion(uv: vec2f, p: f32) -> vec4f {\n}");
    const std::string error = "línea 1: a «transicion» le falta un return";
    // The explanation follows the interface language, while the compiler's message stays the same
    // in both rounds.
    for (const auto& [idioma, ayuda] : {std::pair("es", "El shader no compila: "),
                                        std::pair("en", "The shader does not compile: ")}) {
        auto opciones = con_un_corte(PanelEditor::efectos, Transicion{"rota", 1});
        opciones.idioma = idioma;
        Editor editor(opciones);
        editor.sesion().seleccion = {"dos"};
        editor.cuadros(4);
        const std::string explicacion = fmt::format("{}{}.", ayuda, error);
        EXPECT_TRUE(editor.se_lee(explicacion)) << idioma;
        editor.mover(editor.control("transicion:cruzado").rect.centro());
        editor.rueda(-30);
        editor.mover(editor.control("transicion:rota").rect.centro());
        // Over the card, the text starts with the transition's name on a line of its own; that
        // tells it from the explanation already read above.
        EXPECT_TRUE(editor.esperar([&] { return editor.se_lee("rota\n" + explicacion); }))
            << idioma;
        editor.capturar(fmt::format("shader-roto-{}", idioma));
    }
}

TEST(Titulos, ATitleMovesUnderThePointerIsDroppedAndEdited) {
    Editor editor(con_un_corte(PanelEditor::titulos));
    editor.cuadros(20);
    editor.capturar("titulos");
    editor.clic("titulos-cat-tercio-inferior");
    editor.cuadros(4);
    const char* tarjeta = "titulo:tercio-inferior";
    // Taken before the pointer reaches the card, this is the resting picture that must come back,
    // byte for byte, once the pointer leaves.
    const auto fija = imagen_de(editor, tarjeta);
    editor.mover(editor.control(tarjeta).rect.centro());
    EXPECT_TRUE(editor.esperar([&] { return imagen_de(editor, tarjeta) != fija; }));
    editor.mover({700, 300});
    EXPECT_TRUE(editor.esperar([&] { return imagen_de(editor, tarjeta) == fija; }));

    editor.arrastrar(editor.control(tarjeta).rect.centro(), en_linea(editor, "s1", 2));
    // Fatal on purpose: campos() below calls front() on this list, which needs a clip to be there.
    ASSERT_EQ(editor.guardado().pista("s1")->clips.size(), 1U);
    EXPECT_THAT(editor.mensaje(), HasSubstr("Edita sus campos arriba, en Títulos"));
    // y grows downwards, so the field's bottom edge lies above the categories.
    EXPECT_LT(editor.control("campo_nombre").rect.max.y,
              editor.control("titulos-cat-tercio-inferior").rect.min.y);
    // Reads the saved project again at each call and returns a copy, so al_insertar keeps the
    // values from before the edits.
    const auto campos = [&] {
        return editor.guardado().pista("s1")->clips.front().contenido.plantilla()->campos;
    };
    const auto al_insertar = campos();
    editor.rellenar("campo_nombre", " ");
    editor.tecla("Enter");
    EXPECT_THAT(editor.mensaje(), HasSubstr("no puede quedar vacío"));
    editor.rellenar("campo_nombre", "Ana Ruiz");
    EXPECT_EQ(campos(), al_insertar);
    editor.tecla("Enter");
    EXPECT_EQ(campos()["nombre"], "Ana Ruiz");
    editor.capturar("titulo-editado");

    editor.clic("editor-deshacer");
    EXPECT_EQ(editor.control("campo_nombre").texto, "Nombre Apellido");
    editor.rellenar("campo_cargo", "Editora");
    // No Enter follows the typing here: moving the selection to another clip is what has to commit
    // the field.
    editor.sesion().seleccion = {"uno"};
    editor.cuadros();
    EXPECT_EQ(campos()["cargo"], "Editora") << "leaving the clip must not lose what was typed";
}

TEST(Efectos, PicturesAndTokensAreCommittedAtOnce) {
    apoyo::escribir("plantillas/logo/plantilla.json", R"({
        "id": "logo", "nombre": "Logo", "categoria": "mencion", "elementos": [{"tipo": "texto", "texto": "x"}],
        "campos": [{"id": "foto", "tipo": "imagen"}, {"id": "nota", "tipo": "parrafo"},
                   {"id": "tinta", "tipo": "color", "defecto": "#ff8547"}]})");
    Editor editor(con_un_corte(PanelEditor::efectos));
    editor.clic("catalogo-plantillas");
    editor.cuadros(4);
    editor.capturar("plantillas");
    editor.clic("catalogo-insertar", 1);
    // The answer to the file dialog is queued before the click that opens it.
    editor.responder({apoyo::carpeta() / "img/logo.png"});
    editor.clic("catalogo-elegir");
    editor.clic("catalogo-token");
    editor.clic("{aviso}");
    const auto clips = editor.guardado().pista("s1")->clips;
    ASSERT_EQ(clips.size(), 1U);
    // The picture is chosen by absolute path and stored relative to the project's folder, and the
    // colour holds the token's text. Neither needed Enter.
    EXPECT_THAT(clips.front().contenido.plantilla()->campos,
                testing::IsSupersetOf({Pair("foto", "img/logo.png"), Pair("tinta", "{aviso}")}));
    editor.capturar("campos");

    editor.doble_clic("plantilla:mencion");
    EXPECT_TRUE(editor.hay("campo_usuario"));
}

TEST(Vistas, PreviewsRestPlayAndHold) {
    // Progress reaches 1 at 2 s and is back at 0 by 2.5 s, so the preview starts over in between.
    // At 1 s it is already near .88, so it does not advance evenly.
    EXPECT_NEAR(progreso_de_vista(2.2 + .3), 0, 1e-6);
    EXPECT_NEAR(progreso_de_vista(1), .88, .01);
    EXPECT_NEAR(progreso_de_vista(2), 1, 1e-6);
    // For a length of 3, the time 3.5 still gives the last instant, 3, while 3.9 gives .1 of a new
    // round.
    EXPECT_EQ(tiempo_de_vista(3.5, 3), 3);
    EXPECT_NEAR(tiempo_de_vista(3.9, 3), .1, 1e-9);
}

}  // namespace
}  // namespace tovel::app
