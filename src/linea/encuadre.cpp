/*
 * Works out, frame by frame, which stretch of time and which rows the timeline shows. A layout
 * first gets its regions; then a pending fit, the wheel, a shortened project, a requested time,
 * the moving playhead and the scroll bar each adjust the stored scroll and zoom, in that order.
 * The result is written into the layout last, so that later steps correct earlier ones. Scroll is
 * kept in seconds across and in points down, and zoom in points per second.
 */
#include "linea/encuadre.hpp"

namespace tovel::linea {
namespace {

constexpr double margen_final = 1.05;

float zoom_valido(double zoom) {
    return std::clamp(static_cast<float>(zoom), Encuadre::zoom_minimo, Encuadre::zoom_maximo);
}

}  // namespace

DisposicionLinea Encuadre::disponer(const EntradaLinea& entrada, const proyecto::Proyecto& proyecto,
                                    double duracion, bool seguir) {
    DisposicionLinea d = regiones_de(entrada.rect, entrada.mandos);
    const float ancho = std::max(d.pistas.ancho(), 1.F);
    const float sobra = std::max(alto_de_filas(proyecto) - d.pistas.alto(), 0.F);
    // The emptiness test comes first, so a fit asked for while there is no room for tracks stays
    // pending.
    if (!d.pistas.vacio() && std::exchange(ajustar_pendiente_, false)) {
        // With 1050 points for 100 s the zoom is 1050 / (100 * 1.05) = 10. Projects under 10 s are
        // fitted as if they lasted 10 s.
        zoom_ = zoom_valido(ancho / (std::max(duracion, 10.0) * margen_final));
        desplazamiento_ = 0;
    }
    if (entrada.dentro && entrada.puntero) atender_rueda(entrada, d, sobra > .5F);

    const double visible = ancho / zoom_;
    // The end comes where the view's last tenth begins, so that following the playhead to it
    // moves nothing.
    const auto antes_de_acortar = std::exchange(duracion_vista_, duracion);
    // If 100 s become 60 while 50 s are visible from 40 on, the view moves to 60 - 45 = 15.
    if (antes_de_acortar && duracion < *antes_de_acortar && desplazamiento_ + visible > duracion)
        desplazamiento_ = std::max(duracion - .9 * visible, 0.0);
    const auto traer = [&](double t, double hasta, double a_la_altura) {
        if (t < desplazamiento_ || t > desplazamiento_ + hasta * visible)
            desplazamiento_ = std::max(t - a_la_altura * visible, 0.0);
    };
    if (const auto t = std::exchange(por_mostrar_, std::nullopt)) traer(*t, 1, .2);
    // Updated even when `seguir` is false, so a jump made during a gesture is not followed once it
    // ends. A playhead at rest does not pull back a view that was scrolled away.
    const auto antes = std::exchange(cursor_visto_, entrada.cursor);
    if (seguir && (!antes || std::abs(*antes - entrada.cursor) > 1e-6))
        traer(entrada.cursor, .98, .1);

    // Must come before the layout takes the scroll, because this also clamps it to the project.
    atender_barra(entrada, d.barra, visible, duracion);
    desplazamiento_vertical_ = std::clamp(desplazamiento_vertical_, 0.F, sobra);

    d.desplazamiento = desplazamiento_;
    d.zoom = zoom_;
    poner_filas(d, proyecto, std::round(desplazamiento_vertical_));
    return d;
}

void Encuadre::desplazar(Punto puntos) {
    desplazamiento_ += puntos.x / zoom_;
    desplazamiento_vertical_ += puntos.y;
}

void Encuadre::atender_rueda(const EntradaLinea& entrada, const DisposicionLinea& regiones,
                             bool sobran_filas) {
    const Punto puntero = *entrada.puntero;
    if (entrada.zoom != 1) {
        // The time under the pointer stays where it is.
        const double x = std::max(puntero.x - regiones.borde(), 0.F);
        const float antes = std::exchange(zoom_, zoom_valido(zoom_ * entrada.zoom));
        // At x = 200, going from zoom 40 to 80 adds 5 - 2.5 = 2.5 s. At a zoom limit both terms
        // are equal and nothing moves.
        desplazamiento_ += x / antes - x / zoom_;
    }
    const bool vertical =
        regiones.cabeceras.contiene(puntero) || (sobran_filas && regiones.pistas.contiene(puntero));
    const Punto rueda = entrada.rueda * -1;
    // Outside vertical scrolling, or with Shift, both wheel axes add up to movement in time.
    desplazar(vertical && !entrada.modificadores.mayus ? rueda : Punto{rueda.x + rueda.y, 0});
}

void Encuadre::atender_barra(const EntradaLinea& entrada, const Rect& barra, double visible,
                             double duracion) {
    const float ancho = std::max(barra.ancho(), 1.F);
    // Seconds per point of the bar. It reads the scroll at each call, so the thumb below is
    // measured after the clamp. The range grows to include a view that reaches past the project.
    const auto escala = [&] {
        return std::max(desplazamiento_ + visible, std::max(duracion, 1.0) * margen_final) / ancho;
    };
    if (entrada.barra.presion) {
        // `pulgar_` is still the thumb of the previous layout here. A press on it leaves the view
        // alone; a press beside it centres the view there.
        if (entrada.origen.x < pulgar_.min.x || entrada.origen.x > pulgar_.max.x)
            desplazamiento_ = (entrada.origen.x - barra.min.x) * escala() - visible / 2;
    } else if (entrada.barra.sujeto) {
        desplazamiento_ += entrada.movimiento.x * escala();
    }
    desplazamiento_ = std::clamp(desplazamiento_, 0.0, std::max(duracion, 0.0));

    // The inner minimum keeps the clamp's bounds in order when the bar is narrower than 24 points.
    const float largo =
        std::clamp(static_cast<float>(visible / escala()), std::min(24.F, ancho), ancho);
    const float x = std::min(ancho - largo, static_cast<float>(desplazamiento_ / escala()));
    pulgar_ = Rect::en(barra.min + Punto{x, 2}, {largo, barra.alto() - 4});
}

}  // namespace tovel::linea
