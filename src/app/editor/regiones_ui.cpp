/*
 * Lays out the sides, the bottom and the middle of the editor, and shares the window's width among
 * them. Each side has a strip at the edge that folds it; folding and the chosen tab live in the
 * settings, while the view says which right panels are open. The picture's room is reckoned first
 * and then the minimums of the panels still to be drawn, so the left side, which is drawn earlier,
 * already leaves place for the right.
 */
#include "app/comun/vistas.hpp"
#include "app/editor/pagina.hpp"

namespace tovel::app {
namespace {

using escritorio::PanelEditor;

constexpr float ancho_de_riel = 18;

/// The strip on a window's edge that folds that side's panels away. True when it is clicked.
bool riel(ui::Lado lado, bool plegado) {
    const bool izquierda = lado == ui::Lado::Izquierda;
    const char* nombre = izquierda ? "editor_riel_izquierda" : "editor_riel_derecha";
    const char* ayuda = izquierda
                            ? (plegado ? "editor-desplegar-izquierda" : "editor-plegar-izquierda")
                            : (plegado ? "editor-desplegar-derecha" : "editor-plegar-derecha");
    // Set from inside the panel's body, which has run by the time the call returns.
    bool pulsado = false;
    ui::panel(nombre, lado, {.tamano = ancho_de_riel, .margen = ui::Punto{}}, [&] {
        const ui::Respuesta area = ui::area(nombre, ui::disponible()).ayuda(ui::t(ayuda));
        if (area.encima) {
            ui::pintar::relleno(area.rect, ui::estilo().relleno_encima, 2);
            ui::poner_cursor(ui::Cursor::Mano);
        }
        // The arrow points the way the edge will move: ◂ on an open left side or a folded right
        // one, ▸ in the other two cases.
        ui::pintar::texto(area.rect.lugar(ui::ancla::arriba) + ui::Punto{0, 20}, ui::ancla::centro,
                          izquierda == plegado ? "▸" : "◂",
                          area.encima ? ui::letra::normal() : ui::letra::suave());
        pulsado = area.clic;
    });
    return pulsado;
}

void pestanas_panel(Ajustes& ajustes) {
    struct Pestana {
        PanelEditor panel;
        const char* texto;
        const char* ayuda;
    };
    constexpr Pestana pestanas[] = {
        {PanelEditor::medios, "editor-medios", "editor-pestana-medios-ayuda"},
        {PanelEditor::library, "editor-pestana-library", "editor-pestana-library-ayuda"},
        {PanelEditor::efectos, "editor-pestana-efectos", "editor-pestana-efectos-ayuda"},
        {PanelEditor::titulos, "editor-pestana-titulos", "editor-pestana-titulos-ayuda"},
        {PanelEditor::estilos, "editor-pestana-estilos", "editor-pestana-estilos-ayuda"}};
    ui::fila_envuelta({.separacion = 0}, [&] {
        for (const auto& [panel, texto, ayuda] : pestanas) {
            const ui::OpcionesDeBoton aspecto{.aspecto = ui::Aspecto::Plano,
                                              .elegido = ajustes->panel_editor == panel,
                                              .pequeno = true,
                                              .alto = ui::alto_de_control()};
            if (ui::boton(ui::t(texto), aspecto).ayuda(ui::t(ayuda)))
                ajustes.poner(&escritorio::Config::panel_editor, panel);
        }
    });
}

// The minimums here are also added up to limit the left panel, so raising one narrows that panel
// too.
constexpr ui::OpcionesDePanel en_transcripcion{.tamano = 300, .minimo = 220, .maximo = 560};
constexpr ui::OpcionesDePanel en_ia{.tamano = 320, .minimo = 240, .maximo = 600};
constexpr ui::OpcionesDePanel en_inspector{.tamano = 280, .minimo = 220, .maximo = 420};

/// In a narrow window a side panel shrinks, down to `piso`, so that the picture keeps its room
/// first and the panels that come after it (`despues`) theirs.
ui::OpcionesDePanel encogido(ui::OpcionesDePanel opciones, float despues, float piso = 0) {
    // The picture gets 45% of the window and at least 340: 450 of 1000, but 340 of 700.
    const float centro = std::max(340.F, std::round(ui::entrada().pantalla.ancho() * .45F));
    const float sitio = ui::disponible().ancho() - centro - despues;
    // With 982 available in a window of 1000 and 238 kept for later panels, 294 is left, and that
    // becomes the maximum. When too little is left, the maximum stays one above the larger of
    // minimum and `piso`. The clamp needs its lower limit not to exceed the upper one, so a
    // panel's own maximum must be greater than both.
    opciones.maximo = std::clamp(sitio, std::max(opciones.minimo, piso) + 1, opciones.maximo);
    return opciones;
}

}  // namespace

void PaginaEditor::lado_izquierdo() {
    Ajustes& ajustes = servicios_.ajustes;
    if (riel(ui::Lado::Izquierda, ajustes->plegar_izquierda))
        ajustes.poner(&escritorio::Config::plegar_izquierda, !ajustes->plegar_izquierda);
    // The strip is drawn even when the side is folded, since it is what unfolds it.
    if (ajustes->plegar_izquierda) return;
    // Narrower than this, the buttons at the top of its tabs run into each other; the person may
    // still make it so.
    constexpr float piso = 240;
    ui::panel("lateral", ui::Lado::Izquierda,
              encogido({.tamano = 280, .minimo = 180, .maximo = 560}, minimo_a_la_derecha(), piso),
              [&] { panel_lateral(); });
}

void PaginaEditor::panel_lateral() {
    pestanas_panel(servicios_.ajustes);
    ui::separador();
    switch (servicios_.config.panel_editor) {
        // The button belongs to the output panels, so the tab receives it as something to draw in
        // its place.
        case PanelEditor::medios: pestana_medios_.dibujar([&] { salida_.boton_reunir(); }); break;
        case PanelEditor::library: pestana_library_.dibujar(); break;
        case PanelEditor::efectos: catalogo_.dibujar_efectos(); break;
        case PanelEditor::titulos: catalogo_.dibujar_titulos(); break;
        case PanelEditor::estilos: estilos_.dibujar(); break;
    }
}

// The mode alone opens no column: notes or tray must be open too. The width reckoning and the
// drawing both ask here, so they agree.
bool PaginaEditor::con_ia() const {
    return servicios_.modo_ia.activo() && (vista_.notas || vista_.bandeja);
}

float PaginaEditor::minimo_a_la_derecha() const {
    const bool abiertos = vista_.transcripcion || con_ia() || vista_.inspector;
    // With no panel open there is no strip either, hence 0 and not its width.
    if (!abiertos) return 0;
    if (servicios_.config.plegar_derecha) return ancho_de_riel;
    // With the transcription and the inspector open this is 18 + 220 + 220 = 458.
    return ancho_de_riel + (vista_.transcripcion ? en_transcripcion.minimo : 0) +
           (con_ia() ? en_ia.minimo : 0) + (vista_.inspector ? en_inspector.minimo : 0);
}

void PaginaEditor::lado_derecho() {
    Ajustes& ajustes = servicios_.ajustes;
    const bool con_ia = this->con_ia();
    // Only a higher count than in the last frame unfolds the side: 1 to 2 does, 2 to 1 does not.
    // The new count is stored before the return below, so closing all of them is remembered as 0
    // and opening one again counts as a rise.
    const size_t abiertos = size_t{vista_.transcripcion} + con_ia + vista_.inspector;
    // Opening a panel shows it, but those that are open at the start leave a folded side folded.
    if (abiertos > std::exchange(paneles_derechos_, abiertos).value_or(abiertos))
        ajustes.poner(&escritorio::Config::plegar_derecha, false);
    if (abiertos == 0) return;
    if (riel(ui::Lado::Derecha, ajustes->plegar_derecha)) {
        // Once folded, the inspector is no longer drawn, so pending changes are confirmed first.
        servicios_.sesion.confirmar_pendientes();
        ajustes.poner(&escritorio::Config::plegar_derecha, !ajustes->plegar_derecha);
    }
    if (ajustes->plegar_derecha) return;

    // The strip has already taken its room, so only the panels' minimums remain. Each panel takes
    // off its own before it is sized: with the transcription and the inspector open, 440 becomes
    // 220 for the first and 0 for the second. The sum and the calls below must therefore cover the
    // same panels.
    float despues = minimo_a_la_derecha() - ancho_de_riel;
    const auto panel = [&](const char* nombre, const ui::OpcionesDePanel& opciones,
                           ui::Cuerpo cuerpo) {
        despues -= opciones.minimo;
        ui::panel(nombre, ui::Lado::Derecha, encogido(opciones, despues), cuerpo);
    };
    if (vista_.transcripcion)
        panel("transcripcion", en_transcripcion, [&] { voz_.transcripcion(); });
    if (con_ia) panel("ia", en_ia, [&] { ia_.columna(); });
    if (vista_.inspector) panel("inspector", en_inspector, [&] { inspector_.dibujar(); });
}

void PaginaEditor::panel_inferior() {
    // Its rows are as low as they can be, so that five tracks fit below them in a small window.
    ui::panel("transporte", ui::Lado::Arriba, {.margen = ui::Punto{10, 3}},
              [&] { ui::compacto_bajo([&] { barra_de_transporte(); }); });
    // Comes after the transport row, because it fills what that row leaves.
    ui::panel_central({.margen = ui::Punto{}}, [&] { linea_.dibujar(); });
}

void PaginaEditor::area_central() {
    constexpr float ancho_con_texto = 480;
    ui::Rotulo completa = ui::t("editor-pantalla-completa");
    // Only the visible text is replaced, which leaves more of a narrow row to the tabs.
    if (ui::disponible().ancho() < ancho_con_texto) completa.texto = "⛶";
    ui::extremos([&] { origen_.pestanas(); },
                 [&] {
                     if (ui::boton(completa, {.aspecto = ui::Aspecto::Plano})
                             .ayuda(ui::t("editor-pantalla-completa-ayuda")))
                         alternar_pantalla_completa();
                 });
    // A docked teleprompter keeps the picture out of this area. Full screen draws the picture
    // directly, without this test.
    if (!voz_.teleprompter_acoplado()) imagen();
}

void PaginaEditor::imagen() {
    // The source, when it is on view, takes the canvas's place in the page and in full screen
    // alike.
    monitor_.a_la_vista() ? origen_.dibujar() : lienzo_.dibujar();
}

}  // namespace tovel::app
