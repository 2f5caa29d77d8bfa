// The ruler, with the markers and the playhead that hang from it.

#include <algorithm>
#include <string>

#include "base/numeros.hpp"
#include "linea/dibujo/dibujo.hpp"
#include "linea/tiempo.hpp"

namespace tovel::linea::dibujo {

using proyecto::Marcador;

namespace {

constexpr float espacio_entre_rotulos = 90;

void escala(const DisposicionLinea& d, double fps) {
    const auto [paso, divisiones, en_fotogramas] =
        paso_de_regla(d.zoom, fps, espacio_entre_rotulos);
    // The distance between two neighbouring ticks: a `paso` of 5 with 5 `divisiones` puts one at
    // each second.
    const double menor = paso / divisiones;
    // From a labelled tick, whose text may reach into view.
    const double primero = std::floor(d.desplazamiento / paso) * paso;
    // The scale starts up to one whole `paso` left of the view, so `divisiones` extra ticks make
    // up for that, and one more for the fraction that the conversion drops. With a `paso` of 5,
    // ticks 1 apart, the view starting at 12 and 12 visible, this gives 18: ticks from 10 to 28
    // for a view that ends at 24.
    const int cuantos =
        base::saturar<int>(d.duracion_visible() / menor) + static_cast<int>(divisiones) + 1;
    for (int k = 0; k <= cuantos; ++k) {
        // Multiplied out from `k` instead of summed, so that rounding errors do not pile up along
        // the ruler.
        const double t = primero + k * menor;
        const float x = d.x_de_tiempo(t);
        const bool mayor = k % divisiones == 0;
        vertical(x, d.regla.max.y - (mayor ? 10 : 5), d.regla.max.y, gris(110));
        if (!mayor) continue;
        // A number is shown whole or not at all: the ruler's row ends in the razor's box.
        const std::string numero = formatear_tiempo(t, fps, en_fotogramas);
        const ui::Letra letra{10, gris(170)};
        if (x + 7 + ui::medir_texto(numero, letra).x <= d.regla.max.x - 2)
            pintar::texto({x + 7, d.regla.min.y + 2}, ancla::arriba_izquierda, numero, letra);
    }
    // Comes after the ticks, which reach down to the same edge, so the line runs unbroken over
    // their feet.
    pintar::relleno({{d.borde(), d.regla.max.y - 1}, d.regla.max}, gris(50));
}

/// Its name goes beside its flag, as far as `tope`, over the scale's numbers there.
void marcador(const Marcador& marcador, const DisposicionLinea& d, float tope) {
    const float x = std::round(d.x_de_tiempo(marcador.t));
    const float fin = d.x_de_tiempo(marcador.t + marcador.duracion);
    // The end is tested on the left, not the start, so a marker with a duration stays while any of
    // its stretch is in view. The 8 points of slack cover the flag, which reaches 5 to each side.
    if (x > d.total.max.x + 8 || fin < d.borde() - 8) return;
    const Color color = color_de(marcador.color_rgb());
    const float base = d.regla.max.y;
    if (marcador.duracion > 0)
        pintar::relleno(Rect{{x, base - 5}, {fin, base - 1}}.cortado(d.regla), color.al(.8F), 1);
    vertical(x, base, d.pistas.max.y, color.al(.3F));

    const float y = d.regla.min.y + 2;
    const Punto bandera[] = {{x - 5, y}, {x + 5, y}, {x + 5, y + 9}, {x, y + 14}, {x - 5, y + 9}};
    pintar::poligono(bandera, color);
    pintar::trazo(bandera, sombra(120), 1, true);

    const ui::Letra letra{11, ui::mezcla(color, blanco, .35F)};
    // The name of a marker that began left of the view sticks to the left edge while its stretch
    // is still visible.
    const float desde = std::max(x + 8, d.borde() + 2);
    // With flags at 300 and 330, `tope` is 322 and `desde` 308: 14 points are too few, so the flag
    // stands without a name.
    if (marcador.nombre.empty() || tope - desde <= 24) return;
    const std::string nombre = ui::texto_que_cabe(marcador.nombre, letra, tope - desde);
    const Punto medida = ui::medir_texto(nombre, letra);
    pintar::relleno({{desde - 2, d.regla.min.y + 1}, {desde + medida.x + 3, y + 13}}, gris(30));
    pintar::texto({desde, y}, ancla::arriba_izquierda, nombre, letra);
}

void cabezal(const DisposicionLinea& d, double t) {
    const float x = std::round(d.x_de_tiempo(t));
    if (x < d.borde() || x > d.total.max.x) return;
    const float y = d.regla.min.y;
    vertical(x, y + 10, d.pistas.max.y, naranja, 2);
    pintar::triangulo({x - 6, y + 8}, {x + 6, y + 8}, {x, y + 16}, naranja);
}

}  // namespace

void regla(const Linea& linea) {
    const DisposicionLinea& d = linea.disposicion();
    const auto& marcadores = linea.proyecto().marcadores;
    pintar::recortado(d.regla.unido(d.pistas), [&] {
        pintar::relleno(d.regla, gris(30));
        escala(d, linea.proyecto().ajustes.fps.valor());
        for (size_t i = 0; i < marcadores.size(); ++i) {
            // Looks only at the next marker in the list, so names have room only if the list runs
            // in time order. Stopping 8 points before it leaves 3 clear of its flag.
            const float siguiente =
                i + 1 < marcadores.size() ? d.x_de_tiempo(marcadores[i + 1].t) - 8 : d.regla.max.x;
            marcador(marcadores[i], d, std::min(siguiente, d.regla.max.x - 4));
        }
        if (const auto& ajuste = linea.senales().ajuste)
            vertical(d.x_de_tiempo(*ajuste), d.regla.min.y, d.pistas.max.y, {255, 216, 74, 255});
    });
    // Outside the clipped block, because at the left edge the playhead's head reaches 6 points
    // over the headers and would be cut in half.
    cabezal(d, linea.cursor());
}

}  // namespace tovel::linea::dibujo
