/*
 * Builds the panels of the editor, connects them to each other and to the shared services, and
 * runs them in each frame. The drawing hands out the keys first and then lays out the regions from
 * the edges inwards, leaving the floating windows for last. The settings decide which side panels
 * show, while full screen is a state of the page itself and replaces the whole layout with the
 * picture.
 */
#include "app/editor/pagina.hpp"

#include "app/comun/medios.hpp"
#include "ui/ui.hpp"

namespace tovel::app {

// Members are built in the order in which the class declares them, whatever the order here. One
// that is handed to another must therefore be declared before it, as picos_ is before linea_ and
// origen_, or gestos_ and subtitulos_ before lienzo_.
PaginaEditor::PaginaEditor(Servicios& servicios, ServicioPublicar& publicar,
                           const CuentaTienda& cuenta_tienda)
    : servicios_(servicios),
      mandos_(servicios.transporte, servicios.config, servicios.tema),
      picos_(servicios.trabajos),
      linea_(servicios.sesion, servicios.mensajes, servicios.transporte, servicios.peticiones,
             servicios.tema, picos_),

      subtitulos_(servicios.sesion),
      gestos_(servicios.sesion, servicios.mensajes),
      lienzo_(servicios.sesion, servicios.transporte, servicios.graficos, servicios.peticiones,
              vista_, gestos_, subtitulos_),
      inspector_(servicios.sesion, servicios.mensajes, servicios.trabajos, servicios.peticiones,
                 servicios.tema, gestos_),
      cambiar_audio_(servicios.sesion, servicios.mensajes, servicios.transporte,
                     servicios.peticiones),

      pestana_medios_(servicios.sesion, servicios.mensajes, servicios.peticiones, servicios.ajustes,
                      servicios.graficos.miniaturas),
      pestana_library_(servicios.biblioteca, servicios.sesion, servicios.transporte,
                       servicios.trabajos, servicios.mensajes, servicios.peticiones,
                       servicios.graficos.miniaturas),
      monitor_(servicios.sesion, servicios.transporte, servicios.mensajes, servicios.peticiones),
      origen_(monitor_, servicios.transporte, servicios.graficos, picos_, servicios.tema),

      catalogo_(servicios.sesion, servicios.mensajes, servicios.peticiones, servicios.transporte,
                servicios.graficos, servicios.trabajos),
      estilos_(servicios.sesion, servicios.mensajes, servicios.peticiones, servicios.trabajos,
               servicios.config, cuenta_tienda, servicios.graficos.miniaturas),

      voz_(servicios, vista_, subtitulos_),

      ia_(servicios, vista_),

      salida_(servicios, publicar) {
    // Serves both requests about styles, whatever they carry. The tab is chosen and the left side
    // unfolded in one change, because the tab alone would stay hidden on a folded side.
    const auto mostrar_estilos = [ajustes = servicios.ajustes](const auto&) mutable {
        ajustes.cambiar([](escritorio::Config& config) {
            config.panel_editor = escritorio::PanelEditor::estilos;
            config.plegar_izquierda = false;
        });
    };
    servicios.peticiones.mostrar_estilo.conectar(mostrar_estilos);
    // Looks at the settings each time it is asked. The titles tab counts only while the left side
    // is unfolded.
    servicios.peticiones.en_titulos = [this] {
        return servicios_.config.panel_editor == escritorio::PanelEditor::titulos &&
               !servicios_.config.plegar_izquierda;
    };
    servicios.peticiones.importar_estilo.conectar(mostrar_estilos);
    // Voice and AI paint over the timeline through these hooks, so it needs to know neither. They
    // hold the address of this page, which must not change while they are connected.
    linea_.sobre_onda.conectar([this](const auto& tira) { voz_.pintar_sobre(tira); });
    linea_.sobre_linea.conectar([this](const auto& disposicion) { ia_.marcas(disposicion); });
}

void PaginaEditor::logica() {
    lienzo_.logica();
    inspector_.logica();
    // The transport advances before it is asked how long the next frame will take. Only playback
    // asks for that repaint, so a stopped transport does not keep the page drawing.
    servicios_.transporte.avanzar();
    if (servicios_.transporte.reproduciendo())
        ui::repintar_en(servicios_.transporte.hasta_el_proximo_cuadro());
    pestana_library_.logica();

    voz_.logica();
}

void PaginaEditor::dibujar() {
    atender_teclas();
    // Also in full screen, since it has taken its keys.
    ventana_de_cambiar_audio(cambiar_audio_, servicios_.sesion, servicios_.tema.atajos());
    if (pantalla_completa_) {
        ui::panel_central({.margen = ui::Punto{}, .relleno = ui::rgba(0, 0, 0)}, [&] { imagen(); });
        return;
    }
    // Each region takes its room from what the earlier ones left, so the order is the layout: the
    // bottom panel comes after the left side and before the right one. The central panel must be
    // last, and its rectangle is what the windows are given.
    ui::panel("barra_editor", ui::Lado::Arriba, {.margen = ui::Punto{10, 6}},
              [&] { ui::compacto([&] { barra_superior(); }); });
    lado_izquierdo();
    voz_.grabacion_acoplada();
    ui::panel("inferior", ui::Lado::Abajo,
              {.tamano = 320, .minimo = 160, .maximo = 900, .margen = ui::Punto{}},
              [&] { panel_inferior(); });
    lado_derecho();
    ventanas(ui::panel_central({.relleno = ui::paleta().fondo}, [&] { area_central(); }));
}

/// In the order in which they get to see a key.
void PaginaEditor::atender_teclas() {
    teclas_de_cambiar_audio(cambiar_audio_, servicios_.tema.atajos());
    ia_.empezar_cuadro();
    lienzo_.atender_teclas();

    // The mode is tested first so that outside full screen Escape is not taken from those that
    // come later.
    if (pantalla_completa_ && !ui::escribiendo() && ui::tomar_tecla(ui::Tecla::Escape))
        alternar_pantalla_completa();

    origen_.atender_teclas();
    mandos_.atender_teclas();

    if (!pantalla_completa_) voz_.atender_teclas();
}

void PaginaEditor::ventanas(const ui::Rect& centro) {
    const linea::DisposicionLinea& linea = linea_.disposicion();
    // The second value is the stretch of timeline in view, as start and end: with an offset of 10
    // and 30 visible it is 10 to 40.
    voz_.ventanas(centro, {linea.desplazamiento, linea.desplazamiento + linea.duracion_visible()});

    ia_.ventana(centro);

    salida_.ventanas();

    estilos_.ventana_de_reglas(centro);
}

void PaginaEditor::al_dejar() {
    servicios_.sesion.confirmar_pendientes();
    // The page's logic goes on advancing the transport while another page is shown, so playback
    // would continue out of sight.
    servicios_.transporte.parar();
    pestana_library_.dejar_de_escuchar();
}

void PaginaEditor::soltar_archivos(const std::vector<Ruta>& rutas) {
    // Files that the AI panels accept are not added to the media as well.
    if (ia_.soltar_archivos(rutas)) return;
    importar_medios(servicios_.sesion, servicios_.mensajes, rutas);
}

std::vector<proyecto::Tarea> PaginaEditor::tareas() const {
    std::vector<proyecto::Tarea> en_curso;
    // An idle exporter gives no job, so with nothing running the list is empty.
    if (const auto tarea = salida_.exportacion().tarea()) en_curso.push_back(*tarea);

    if (const auto tarea = voz_.tarea()) en_curso.push_back(*tarea);

    return en_curso;
}

void PaginaEditor::alternar_pantalla_completa() {
    pantalla_completa_ = !pantalla_completa_;
    ui::poner_pantalla_completa(pantalla_completa_);
}

}  // namespace tovel::app
