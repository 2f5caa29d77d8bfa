#include "proyecto/clip.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/numeros.hpp"

namespace tovel::proyecto {
namespace {

void limitar_opuestos(float& uno, float& otro) {
    for (float* lado : {&uno, &otro}) {
        *lado = std::isfinite(*lado) ? std::clamp(*lado, 0.0f, Recorte::maximo) : 0;
    }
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
    const double tiempo = (t - inicio) * medio->velocidad + medio->entrada;
    return bucle > 0 ? base::modulo(tiempo, bucle) : tiempo;
}

std::optional<std::array<float, 4>> color_desde_hex(std::string_view texto) {
    if (!texto.starts_with('#') || (texto.size() != 7 && texto.size() != 9)) return std::nullopt;
    std::array<float, 4> color{0, 0, 0, 1};
    for (size_t i = 0; i < texto.size() / 2; ++i) {
        const char* par = texto.data() + 1 + 2 * i;
        unsigned valor = 0;
        if (std::from_chars(par, par + 2, valor, 16).ptr != par + 2) return std::nullopt;
        color[i] = static_cast<float>(valor) / 255;
    }
    return color;
}

}  // namespace tovel::proyecto
