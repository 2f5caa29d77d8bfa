/*
 * Computes the offset, scale, rotation and opacity of a template, or of one unit of its text, at a
 * given time. For a whole template, `entrada_o_salida` picks the entrance, the exit or rest, and
 * `aplicar_bucle` then adds the loop on top. For text, `inicio_de_unidad` says when a unit begins
 * and `estado_unidad` turns the time since then into a pose. Nothing is remembered between calls,
 * so frames may be asked for in any order.
 */
#include "catalogo/dibujo/animacion.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tovel::catalogo {
namespace {

constexpr float vuelta = 2 * std::numbers::pi_v<float>;

/// The part of a clip within which an animated text has come in whole.
constexpr double parte_para_entrar = 0.7;

/// From 0 to 1, overshooting before it settles.
float rebote(float progreso) {
    // `q` runs from -1 to 0. The result is 0 at the start, peaks at about 1.1 near progress 0.58
    // and ends at 1.
    const float q = std::clamp(progreso, 0.0F, 1.0F) - 1;
    return 1 + 2.70158F * q * q * q + 1.70158F * q * q;
}

float opacidad_de_rebote(float progreso) {
    return std::min(4 * progreso, 1.0F);
}

double duracion_de(const Animacion& animacion) {
    if (animacion.tipo == TipoAnimacion::Ninguna || !std::isfinite(animacion.duracion)) return 0;
    return std::max(animacion.duracion, 0.0);
}

Lado lado_de(Anclaje anclaje) {
    // The anchors run in rows of three, so the remainder by 3 is the column. The top centre goes
    // first because its column would otherwise send it downwards.
    if (anclaje == Anclaje::Arriba) return Lado::Arriba;
    constexpr std::array por_columna = {Lado::Izquierda, Lado::Abajo, Lado::Derecha};
    return por_columna.at(static_cast<size_t>(anclaje) % 3);
}

void deslizar(EstadoAnimacion& estado, const Animacion& animacion, float fuera, Anclaje anclaje,
              const Rectangulo& caja, const Momento& momento) {
    // Without a set distance the box travels just far enough to leave the frame. With `x` 100 and
    // width 300, an exit to the left ends with `dx` at -400, where the right edge touches 0.
    const auto avance = [&](float hasta_salir) {
        return fuera *
               (animacion.distancia ? *animacion.distancia * momento.escala() : hasta_salir);
    };
    switch (animacion.desde.value_or(lado_de(anclaje))) {
        case Lado::Izquierda: estado.dx = -avance(caja.x + caja.ancho); break;
        case Lado::Derecha: estado.dx = avance(momento.ancho - caja.x); break;
        case Lado::Arriba: estado.dy = -avance(caja.y + caja.alto); break;
        case Lado::Abajo: estado.dy = avance(momento.alto - caja.y); break;
    }
}

/// The pose of an entrance or exit, from in place (`fuera` 0) to fully out (1).
EstadoAnimacion animacion_en(const Animacion& animacion, float fuera, Anclaje anclaje,
                             const Rectangulo& caja, const Momento& momento) {
    fuera = std::clamp(fuera, 0.0F, 1.0F);
    EstadoAnimacion estado;
    // A slide does not fade unless `fundido` asks for it; scaling and turning do unless it forbids
    // it. Ninguna and Fundido override the setting below.
    bool funde = animacion.fundido.value_or(animacion.tipo != TipoAnimacion::Deslizar);
    switch (animacion.tipo) {
        case TipoAnimacion::Ninguna: funde = false; break;
        case TipoAnimacion::Fundido: funde = true; break;
        case TipoAnimacion::Deslizar:
            deslizar(estado, animacion, fuera, anclaje, caja, momento);
            break;
        case TipoAnimacion::Giro:
            estado.rotacion = animacion.angulo.value_or(-12) * fuera;
            [[fallthrough]];
        case TipoAnimacion::Escala:
        case TipoAnimacion::Rebote: estado.escala = (animacion.escala - 1) * fuera + 1; break;
    }
    if (funde) estado.opacidad = 1 - fuera;
    return estado;
}

EstadoAnimacion entrada_o_salida(const Plantilla& plantilla, const Rectangulo& caja,
                                 const Momento& momento) {
    const Animacion& entrada = plantilla.entrada;
    const Animacion& salida = plantilla.salida;
    const Anclaje anclaje = plantilla.posicion.anclaje;
    double entrar = duracion_de(entrada);
    double salir = duracion_de(salida);
    // When both do not fit, they shrink in proportion: 2 s and 1 s in a clip of 1.5 s become 1 s
    // and 0.5 s, so that they do not overlap.
    if (const double ambas = entrar + salir; ambas > momento.duracion && ambas > 0) {
        const double cabe = std::max(momento.duracion, 0.0) / ambas;
        entrar *= cabe;
        salir *= cabe;
    }

    if (entrar > 0 && momento.t < entrar) {
        const auto progreso = static_cast<float>(momento.t / entrar);
        // Handled apart from `animacion_en`, whose clamp would cut off the overshoot. The curve
        // setting has no effect here, and an exit of this type is a plain scaling.
        if (entrada.tipo == TipoAnimacion::Rebote) {
            return {.escala = std::lerp(entrada.escala, 1.0F, rebote(progreso)),
                    .opacidad = opacidad_de_rebote(progreso)};
        }
        const float dentro = curva_en(entrada.curva.value_or(curva_entrada), progreso);
        return animacion_en(entrada, 1 - dentro, anclaje, caja, momento);
    }
    if (const double queda = momento.duracion - momento.t; salir > 0 && queda < salir) {
        const float fuera =
            curva_en(salida.curva.value_or(curva_salida), static_cast<float>(1 - queda / salir));
        return animacion_en(salida, fuera, anclaje, caja, momento);
    }
    return {};
}

void aplicar_bucle(EstadoAnimacion& estado, const Bucle& bucle, const Rectangulo& caja,
                   const Momento& momento) {
    const double ciclos = momento.t / (bucle.periodo > 0 ? bucle.periodo : Bucle{}.periodo);
    const auto fase = static_cast<float>(ciclos - std::trunc(ciclos));
    const float angulo = vuelta * fase;
    switch (bucle.tipo) {
        case TipoBucle::Latido:
            estado.escala *=
                1 + (0.5F - 0.5F * std::cos(angulo)) * bucle.intensidad.value_or(0.05F);
            break;
        case TipoBucle::Flotar:
            estado.dy += momento.escala() * std::sin(angulo) * bucle.intensidad.value_or(10);
            break;
        case TipoBucle::Parpadeo:
            // Two short dips in each period: with a period of 2 s, from 0 to 0.08 s and from 0.16
            // to 0.22 s.
            if (fase < 0.04F || (fase >= 0.08F && fase < 0.11F)) {
                estado.opacidad *= 1 - std::clamp(bucle.intensidad.value_or(0.35F), 0.0F, 1.0F);
            }
            break;
        case TipoBucle::Balanceo:
            estado.rotacion += std::sin(angulo) * bucle.intensidad.value_or(4);
            break;
        case TipoBucle::Rodar: {
            // Rolls once over the whole clip, whatever the period: the box starts just below the
            // frame and ends just above it.
            const double parte =
                momento.duracion > 0 ? std::clamp(momento.t / momento.duracion, 0.0, 1.0) : 0;
            estado.dy +=
                std::lerp(momento.alto - caja.y, -(caja.y + caja.alto), static_cast<float>(parte));
            break;
        }
    }
}

double inicio_de_unidad(const AnimTexto& animacion, size_t indice, size_t cuantas, double clip) {
    double paso = std::max(animacion.escalonado, 0.0);
    // The gap between units shrinks so that the last one can be in whole by 70% of the clip. With
    // 10 units of 0.5 s, no delay and a clip of 4 s, at most (2.8 - 0.5) / 9, or about 0.26 s, is
    // left for each gap.
    if (cuantas > 1) {
        const double sitio =
            parte_para_entrar * clip - animacion.retardo - std::max(animacion.duracion, 0.0);
        paso = std::min(paso, std::max(0.0, sitio / static_cast<double>(cuantas - 1)));
    }
    return animacion.retardo + static_cast<double>(indice) * paso;
}

}  // namespace

float Momento::escala() const {
    // 1 for a shorter side of 1080, so both 1920x1080 and 1080x1920 give 1, and 3840x2160 gives 2.
    // The floor of one pixel keeps the result above 0.
    return std::max(1.0F, std::min(ancho, alto)) / 1080;
}

EstadoAnimacion estado_animacion(const Plantilla& plantilla, const Rectangulo& caja,
                                 const Momento& momento) {
    EstadoAnimacion estado = entrada_o_salida(plantilla, caja, momento);
    if (plantilla.bucle) aplicar_bucle(estado, *plantilla.bucle, caja, momento);
    return estado;
}

EstadoAnimacion estado_unidad(const AnimTexto& animacion, size_t indice, size_t cuantas,
                              const Momento& momento) {
    const double lleva = momento.t - inicio_de_unidad(animacion, indice, cuantas, momento.duracion);
    // Replaces the progress when the duration is 0, and is the opacity of Aparecer, which shows a
    // unit at once.
    const float empezada = lleva >= 0 ? 1 : 0;
    const float progreso =
        animacion.duracion > 0
            ? static_cast<float>(std::clamp(lleva / animacion.duracion, 0.0, 1.0))
            : empezada;
    // The curve only comes close to 0; a unit that has not begun must cost nothing to draw.
    const float dentro =
        progreso > 0 ? curva_en(animacion.curva.value_or(curva_entrada), progreso) : 0;
    const float falta = (1 - dentro) * animacion.distancia * momento.escala();

    EstadoAnimacion estado{.opacidad = dentro};
    switch (animacion.efecto) {
        case EfectoTexto::Aparecer: estado.opacidad = empezada; break;
        case EfectoTexto::Fundido: break;
        case EfectoTexto::Subir: estado.dy = falta; break;
        case EfectoTexto::Bajar: estado.dy = -falta; break;
        case EfectoTexto::Izquierda: estado.dx = -falta; break;
        case EfectoTexto::Derecha: estado.dx = falta; break;
        case EfectoTexto::Escala: estado.escala = std::lerp(animacion.escala, 1.0F, dentro); break;
        case EfectoTexto::Rebote:
            estado.escala = rebote(progreso);
            estado.opacidad = opacidad_de_rebote(progreso);
            break;
        case EfectoTexto::Girar:
            estado.rotacion = (1 - dentro) * animacion.angulo;
            estado.escala = 0.6F + 0.4F * dentro;
            break;
    }
    if (const auto& ola = animacion.ola) {
        const auto ciclos =
            static_cast<float>(momento.t / (ola->periodo > 0 ? ola->periodo : Ola{}.periodo));
        // Each unit lags 0.55 radians behind the one before, so a full wave spans about 11 units.
        // It goes on after the entrance has ended.
        const float retraso = 0.55F * static_cast<float>(indice);
        estado.dy += momento.escala() * std::sin(vuelta * ciclos - retraso) * ola->altura;
    }
    return estado;
}

}  // namespace tovel::catalogo
