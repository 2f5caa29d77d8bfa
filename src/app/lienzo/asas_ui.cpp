/*
 * Handles the pointer on the preview and paints the selected clip's box, crop and snap lines.
 * `atender_puntero` runs once per drawn frame: it may open a drag through `empezar_arrastre`,
 * which freezes the starting state in `arrastre_`, then feeds each new transform to `gestos_` and
 * finally closes the gesture on release. `guias_` carries the snap lines of the latest step over
 * to `pintar_asas`, which therefore has to come after it in the frame.
 */
#include <ranges>

#include "app/lienzo/lienzo.hpp"
#include "ui/ui.hpp"

namespace tovel::app {
namespace {

ui::Cursor cursor_de(const Asa& asa) {
    // Edges 0 and 2 are left and right, and 1 and 3 top and bottom. Corners 0 and 2 are top left
    // and bottom right, which share one diagonal, so parity is enough for both.
    const bool par = asa.cual % 2 == 0;
    if (asa.tipo == TipoGesto::Recortar) return par ? ui::Cursor::Horizontal : ui::Cursor::Vertical;
    if (asa.tipo == TipoGesto::Escalar)
        return par ? ui::Cursor::DiagonalBaja : ui::Cursor::DiagonalSube;
    return ui::Cursor::Mover;
}

using Esquinas = std::array<ui::Punto, 4>;

Esquinas en_pantalla(const Encuadre& encuadre, const std::array<motor::Punto, 4>& esquinas) {
    Esquinas puntos;
    std::ranges::transform(esquinas, puntos.begin(),
                           [&](motor::Punto esquina) { return encuadre.a_pantalla(esquina); });
    return puntos;
}

void pintar_recorte(const Esquinas& esquinas) {
    for (size_t i = 0; i < esquinas.size(); ++i) {
        // The remainder joins corner 3 back to corner 0 and closes the outline.
        ui::pintar::discontinua(esquinas[i], esquinas[(i + 1) % esquinas.size()],
                                ui::paleta().aviso, 1.5F, 6, 4);
    }
}

void pintar_caja(const Esquinas& esquinas) {
    // The wider, translucent dark stroke goes underneath, so the accent line keeps an edge against
    // a picture of similar colour.
    ui::pintar::trazo(esquinas, ui::rgba(0, 0, 0, 110), 3, true);
    ui::pintar::trazo(esquinas, ui::paleta().acento, 1.5F, true);
    for (const ui::Punto esquina : esquinas) {
        const ui::Rect asa = ui::Rect::anclado(esquina, {8, 8}, ui::ancla::centro);
        ui::pintar::relleno(asa, ui::rgba(255, 255, 255), 1);
        ui::pintar::borde(asa, ui::paleta().acento, 1);
    }
}

void pintar_guias(const Encuadre& encuadre, const Guias& guias) {
    const auto linea = [&](motor::Punto desde, motor::Punto hasta) {
        ui::pintar::linea(encuadre.a_pantalla(desde), encuadre.a_pantalla(hasta),
                          ui::paleta().aviso);
    };
    if (const auto x = guias.vertical) linea({*x, 0}, {*x, encuadre.lienzo().alto});
    if (const auto y = guias.horizontal) linea({0, *y}, {encuadre.lienzo().ancho, *y});
}

}  // namespace

std::optional<Visor::Capa> Lienzo::capa_elegida() const {
    if (sesion_.seleccion.empty()) return std::nullopt;
    const auto capas = visor_.capas();
    // Only the first clip of the selection gets handles, and only while it is among the layers in
    // view; otherwise the result is empty.
    const auto capa = std::ranges::find(capas, sesion_.seleccion.front(), &Visor::Capa::clip);
    return capa != capas.end() ? std::optional(*capa) : std::nullopt;
}

/// Selects the topmost clip there with its group; where there is none, the selection stays.
std::optional<Visor::Capa> Lienzo::elegir_en(ui::Punto punto) {
    const auto capas = visor_.capas();
    for (const Visor::Capa& capa : capas | std::views::reverse) {
        // A layer whose clip is not in the project is passed over. `empezar_arrastre` dereferences
        // that lookup, so it counts on this.
        if (!contiene(capa.caja, visor_.encuadre().a_lienzo(punto)) ||
            !sesion_.proyecto().clip(capa.clip))
            continue;
        sesion_.seleccion = sesion_.proyecto().clip_con_grupo(capa.clip);
        return capa;
    }
    return std::nullopt;
}

std::optional<Asa> Lienzo::asa_bajo(const Visor::Capa& capa, ui::Punto punto) const {
    const Encuadre& encuadre = visor_.encuadre();
    return asa_en(capa.caja, encuadre.a_lienzo(punto), encuadre.puntos_por_pixel(),
                  ui::entrada().modificadores.alt);
}

bool Lienzo::arrastrando() const {
    // There is no separate flag: a drag lasts while the open gesture is of the type that was
    // grabbed. Once `gestos_` reports another type, the drag is over here too. A nudge with the
    // arrow keys never matches, since no handle has that type.
    return gestos_.tipo() == arrastre_.asa.tipo;
}

void Lienzo::atender_puntero(const ui::Respuesta& area) {
    const ui::Entrada& entrada = ui::entrada();
    // A press of any button anywhere updates this, so one outside the canvas takes the arrow keys
    // away from it.
    if (entrada.primario.pulsado || entrada.secundario.pulsado || entrada.central.pulsado)
        pulsado_ = ui::puntero_en(area.rect);
    // Comes before the test below, so the frame in which a drag begins already moves the layer.
    if (area.empieza_arrastre) empezar_arrastre();
    if (arrastrando() && entrada.puntero) {
        const Encuadre& encuadre = visor_.encuadre();
        const auto paso = arrastre_.hasta(encuadre.a_lienzo(*entrada.puntero),
                                          encuadre.puntos_por_pixel(), entrada.modificadores.mayus);
        gestos_.cambiar([&](Colocacion& colocacion) { colocacion.transform = paso.transform; });
        guias_ = paso.guias;
        ui::poner_cursor(cursor_de(arrastre_.asa));
    } else if (area.encima && entrada.puntero) {
        // The click selects first, so the cursor chosen below belongs to the clip that has just
        // been picked.
        if (area.clic) elegir_en(*entrada.puntero);
        if (area.doble_clic) vista_.inspector = true;
        const auto capa = capa_elegida();
        if (const auto asa = capa ? asa_bajo(*capa, *entrada.puntero) : std::nullopt)
            ui::poner_cursor(cursor_de(*asa));
    }
    // Runs after the last step has been stored, so the position at release is part of what is
    // applied. The frame that starts a drag is excluded, so it cannot close its own gesture.
    if (arrastrando() && !area.empieza_arrastre && !area.arrastrando)
        gestos_.aplicar_transformacion();
}

void Lienzo::empezar_arrastre() {
    const ui::Punto origen = ui::entrada().origen;
    auto capa = capa_elegida();
    auto asa = capa ? asa_bajo(*capa, origen) : std::nullopt;
    // The selected clip has first claim on the pointer, even with another clip above it. Only when
    // none of its handles is hit does the topmost clip there get selected, and then it is moved.
    if (!asa) {
        capa = elegir_en(origen);
        asa = Asa{};
    }
    if (!capa || !gestos_.iniciar_gesto(capa->clip, asa->tipo)) return;
    // Uses the place where the button went down, not where the pointer is by now, so the travel
    // needed to recognise a drag is not lost. All of it is kept in canvas pixels.
    arrastre_ = {*asa, capa->caja, visor_.encuadre().a_lienzo(origen),
                 sesion_.proyecto().clip(capa->clip)->transform, visor_.encuadre().lienzo()};
}

void Lienzo::pintar_asas() const {
    const Encuadre& encuadre = visor_.encuadre();
    if (const auto capa = capa_elegida()) {
        const proyecto::Recorte& recorte =
            sesion_.proyecto_visible().clip(capa->clip)->transform.recorte;
        if (!recorte.vacio())
            pintar_recorte(en_pantalla(encuadre, esquinas_visibles(capa->caja, recorte)));
        pintar_caja(en_pantalla(encuadre, motor::esquinas(capa->caja)));
    }
    if (arrastrando()) pintar_guias(encuadre, guias_);
}

}  // namespace tovel::app
