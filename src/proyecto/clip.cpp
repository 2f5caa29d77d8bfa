/*
 * Builds clips, brings crops within their limits and maps timeline time to media time. Opposite
 * crop edges are limited as pairs, since together they must leave part of the picture visible.
 */
#include "proyecto/clip.hpp"

#include <algorithm>
#include <cmath>

#include "base/color.hpp"
#include "base/numeros.hpp"

namespace tovel::proyecto {
namespace {

void limitar_opuestos(float& uno, float& otro) {
    for (float* lado : {&uno, &otro}) {
        *lado = std::isfinite(*lado) ? std::clamp(*lado, 0.0f, Recorte::maximo) : 0;
    }
    // The sum is taken before either side changes, so both shrink by one factor: 0.9 and 0.9 add
    // up to 1.8 and become 0.475 each.
    if (const float suma = uno + otro; suma > Recorte::maximo) {
        uno *= Recorte::maximo / suma;
        otro *= Recorte::maximo / suma;
    }
}

}  // namespace

Recorte Recorte::normalizar() const {
    Recorte recorte = *this;
    limitar_opuestos(recorte.izquierda, recorte.derecha);
    limitar_opuestos(recorte.arriba, recorte.abajo);
    return recorte;
}

Clip Clip::de_medio(std::string medio, double entrada, double duracion) {
    return {.duracion = duracion, .contenido = ContenidoMedio{std::move(medio), entrada}};
}

Clip Clip::de_texto(std::string texto, double duracion) {
    return {.duracion = duracion, .contenido = ContenidoTexto{std::move(texto)}};
}

std::optional<double> Clip::tiempo_medio(double t) const {
    const auto* medio = contenido.medio();
    if (!medio) return std::nullopt;
    // For a clip at 10 with entry 3 and speed 2, `t` = 12 gives 7; a loop of 5 turns that into 2.
    // `t` is not held within the clip.
    const double tiempo = (t - inicio) * medio->velocidad + medio->entrada;
    return bucle > 0 ? base::modulo(tiempo, bucle) : tiempo;
}

std::optional<std::array<float, 4>> color_desde_hex(std::string_view texto) {
    const auto color = base::leer_color_hex(texto);
    return color ? std::optional(base::en_fracciones(*color)) : std::nullopt;
}

}  // namespace tovel::proyecto
