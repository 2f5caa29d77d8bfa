/*
 * Runs the preview's frame: `logica` settles whether the canvas was on show, `atender_teclas`
 * relies on that to give it the arrow keys, and `dibujar` handles the pointer and paints. Drags
 * and nudges both go through `gestos_`, so the layer moves while the gesture is open and the
 * change is applied when it ends. Each way out of a gesture matters: release, hiding the canvas,
 * letting go of the arrows, or Escape, which abandons it.
 */
#include "app/lienzo/lienzo.hpp"
#include "ui/ui.hpp"

namespace tovel::app {
namespace {

struct Flecha {
    ui::Tecla tecla;
    ui::Punto paso;
};

constexpr Flecha flechas[] = {{ui::Tecla::Izquierda, {-1, 0}},
                              {ui::Tecla::Derecha, {1, 0}},
                              {ui::Tecla::Arriba, {0, -1}},
                              {ui::Tecla::Abajo, {0, 1}}};

/// Takes this frame's arrow presses, and adds them up in canvas pixels.
ui::Punto tomar_flechas() {
    ui::Punto suma;
    // Erasing a press is what takes it, so nothing later in the frame acts on it too. Combinations
    // with Alt or Ctrl stay in the queue. Right together with Shift+Right adds up to 11 pixels.
    std::erase_if(ui::teclas_de_atajo(), [&](const tema::EventoTecla& evento) {
        const auto* flecha = std::ranges::find(flechas, evento.tecla, &Flecha::tecla);
        if (flecha == std::end(flechas) || evento.modificadores.alt || evento.modificadores.ctrl)
            return false;
        suma = suma + flecha->paso * (evento.modificadores.mayus ? 10.F : 1.F);
        return true;
    });
    return suma;
}

/// Playback shows the frames that an export would, each composed once however fast the display is.
double tiempo_mostrado(const Transporte& transporte) {
    // At 30 fps a cursor at 1.05 s gives 31.5, floored to frame 31, so 1.0333 s is shown until
    // frame 32. When paused, or without a frame rate, the cursor is used as it is.
    const double fps = transporte.fps();
    return transporte.reproduciendo() && fps > 0 ? std::floor(transporte.cursor() * fps) / fps
                                                 : transporte.cursor();
}

}  // namespace

Lienzo::Lienzo(Sesion& sesion, const Transporte& transporte, Graficos& graficos,
               const Peticiones& peticiones, VistaEditor& vista, Gestos& gestos,
               SubtitulosEnLinea& subtitulos)
    : sesion_(sesion),
      transporte_(transporte),
      peticiones_(peticiones),
      vista_(vista),
      gestos_(gestos),
      subtitulos_(subtitulos),
      visor_(graficos) {
    sesion.al_cambiar_de_proyecto.conectar([this] { visor_.olvidar(); });
}

void Lienzo::logica() {
    // Reads the mark and clears it in one go; unless `dibujar` sets it again, the next call finds
    // the canvas hidden and applies the drag left open, since no release would be seen there.
    a_la_vista_ = std::exchange(dibujado_, false);
    if (!a_la_vista_ && arrastrando()) gestos_.aplicar_transformacion();
}

void Lienzo::atender_teclas() {
    if (arrastrando()) {
        // Whatever the modifiers, since a crop is dragged with Alt held.
        if (std::erase_if(ui::teclas(),
                          [](const auto& evento) { return evento.tecla == ui::Tecla::Escape; }) > 0)
            gestos_.abandonar();
        // During a drag the arrows are left alone, so two gestures never compete for the same
        // clip.
        return;
    }
    if (a_la_vista_ && (pulsado_ || ui::puntero_en(visor_.encuadre().panel()))) empujar();
    const bool mantenida = std::ranges::any_of(
        flechas, [](const Flecha& flecha) { return ui::entrada().abajo(flecha.tecla); });
    // Repeated presses share one gesture, closed once no arrow is held. This stays outside the
    // visibility test, so a nudge is also finished if the canvas disappears meanwhile.
    if (!mantenida && gestos_.tipo() == TipoGesto::Flechas) gestos_.aplicar_transformacion();
}

void Lienzo::empujar() {
    // The arrows are taken only when there is a clip to move; otherwise they remain in the queue
    // for others.
    const auto capa = ui::teclas_de_atajo().empty() ? std::nullopt : capa_elegida();
    const ui::Punto paso = capa ? tomar_flechas() : ui::Punto{};
    // Also covers the case of no clip, which yields a zero step, so `capa` can be dereferenced
    // below. Opposite arrows that cancel out open no gesture.
    if (paso == ui::Punto{}) return;
    const motor::Tamano lienzo = visor_.encuadre().lienzo();
    gestos_.cambiar(capa->clip, TipoGesto::Flechas, [&](Colocacion& colocacion) {
        // One press on a canvas 1920 wide adds 1/1920, exactly one canvas pixel.
        colocacion.transform.x += paso.x / lienzo.ancho;
        colocacion.transform.y += paso.y / lienzo.alto;
    });
}

void Lienzo::dibujar() {
    const ui::Rect panel = ui::disponible();
    // Returns before `dibujado_` is set, so for `logica` a project of sound alone counts as a
    // canvas not shown.
    if (sesion_.proyecto().ajustes.solo_audio) {
        visor_.olvidar();
        return panel_de_audio(panel);
    }
    dibujado_ = true;
    // The pointer comes first, so that the picture of this very frame shows what it did.
    const ui::Respuesta area = ui::area("lienzo", panel);
    atender_puntero(area);
    const bool con_motor =
        visor_.dibujar(panel, {sesion_.proyecto_visible(), sesion_.carpeta(),
                               sesion_.revision_visible(), tiempo_mostrado(transporte_)});
    ui::pintar::recortado(panel, [&] {
        // A black picture on a black theme still shows where it ends.
        ui::pintar::borde(visor_.encuadre().rect(), ui::paleta().borde);
        // Leaves only this clipped block: the handles and the zoom button are still drawn without
        // the engine.
        if (!con_motor) return pintar_sin_motor();
        if (vista_.subtitulos) pintar_subtitulo();
    });
    // With room for the handles of a clip that fills the canvas.
    ui::pintar::recortado(panel.ampliado(4), [&] { pintar_asas(); });
    visor_.boton_de_zoom();
}

void Lienzo::pintar_subtitulo() {
    // Requested before the early return, so a moment without a sentence is looked at again as
    // well.
    ui::repintar_en(SubtitulosEnLinea::segundos_de_vigencia);
    const auto* frase = subtitulos_.frase_en(transporte_.cursor());
    if (!frase) return;
    const ui::Rect imagen = visor_.encuadre().rect();
    // An image 400 points tall gives letters of 18; one of 200 would give 9 and is raised to 11,
    // and one of 720 would give 32.4 and is held at 28.
    const ui::Letra letra{.tamano = std::round(std::clamp(.045F * imagen.alto(), 11.F, 28.F)),
                          .color = ui::rgba(255, 255, 255)};
    const float ancho = .8F * imagen.ancho();
    // Anchored by its bottom at nine tenths of the height, so a sentence that wraps grows upwards.
    // Measuring and painting must share the same letter and width, or the backdrop would not match
    // the text.
    const ui::Rect bloque = ui::Rect::anclado(
        imagen.lugar({.5F, .9F}), ui::medir_texto(frase->texto, letra, ancho), ui::ancla::abajo);
    ui::pintar::relleno(bloque.ampliado(letra.tamano / 2, letra.tamano / 4), ui::rgba(0, 0, 0, 170),
                        4);
    ui::pintar::texto(bloque.min, ui::ancla::arriba_izquierda, frase->texto, letra, ancho);
}

}  // namespace tovel::app
