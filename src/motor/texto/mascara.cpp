/*
 * Coverage masks are shifted, grown and blurred to make outlines and shadows. Shifting and growing
 * both go through `estampar`, which merges a moved copy by maximum, while blurring runs a box
 * filter along rows and then columns. The operations return a new mask of the same size, so a
 * shape needs enough empty margin beforehand or it is cut at the border.
 */
#include "motor/texto/mascara.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace tovel::motor {
namespace {

using Desplazamientos = std::set<std::pair<int, int>>;

constexpr float separacion = 1.5f;  // Between rings, and between the points of a ring.
constexpr float vuelta = 2 * std::numbers::pi_v<float>;
constexpr float radio_maximo_de_anillos = 16;
constexpr int puntos_de_anillo_ancho = 48;

// Rounding makes neighbouring points of a small ring coincide, and the set keeps each offset once
// so that it is stamped once.
void anadir_anillo(Desplazamientos& desplazamientos, float radio, int puntos) {
    for (int i = 0; i < puntos; ++i) {
        const float angulo = i * vuelta / puntos;
        desplazamientos.emplace(std::lround(std::cos(angulo) * radio),
                                std::lround(std::sin(angulo) * radio));
    }
}

// Raises `destino` to the values of `origen` moved by (dx, dy).
void estampar(Mascara& destino, const Mascara& origen, int dx, int dy) {
    // Both masks must have the same size, as one width serves as the stride of both. For a width
    // of 100 and dx = -3, 97 columns are copied from column 3 to column 0.
    const int largo = origen.ancho - std::abs(dx);
    if (largo <= 0) return;
    for (int y = std::max(dy, 0); y < origen.alto + std::min(dy, 0); ++y) {
        const uint8_t* de = origen.valores.data() + (y - dy) * origen.ancho + std::max(-dx, 0);
        uint8_t* a = destino.valores.data() + y * origen.ancho + std::max(dx, 0);
        for (int x = 0; x < largo; ++x) a[x] = a[x] > de[x] ? a[x] : de[x];
    }
}

// A running sum, so that the cost does not grow with the radius.
void desenfocar_eje(float* linea, size_t paso, int n, int radio, std::vector<float>& copia) {
    for (int i = 0; i < n; ++i) copia[i] = linea[i * paso];
    float suma = 0;
    for (int i = 0; i < std::min(radio, n); ++i) suma += copia[i];
    for (int i = 0; i < n; ++i) {
        if (i + radio < n) suma += copia[i + radio];
        linea[i * paso] = suma / (2 * radio + 1);
        if (i >= radio) suma -= copia[i - radio];
    }
}

}  // namespace

Mascara Mascara::desplazada(int x, int y) const {
    Mascara movida(ancho, alto);
    estampar(movida, *this, x, y);
    return movida;
}

Mascara Mascara::ensanchada(float radio) const {
    // Written this way, the test also returns the shape unchanged for NaN.
    if (!(radio > 0)) return *this;
    // Filling a disc takes radius² stamps. Once a shape is half as wide, one ring fills the rest.
    const bool ancha = radio > radio_maximo_de_anillos;
    // A radius of 40 recurses to 20 and then 10. The 10 is filled with rings, and rings of radius
    // 10 and 20 then widen the result to 20 and 40.
    const Mascara sello = ancha ? ensanchada(radio / 2) : *this;
    Desplazamientos desplazamientos;
    if (ancha) {
        anadir_anillo(desplazamientos, radio / 2, puntos_de_anillo_ancho);
    } else {
        // For a radius of 10 this gives 7 rings about 1.43 apart, the outermost with 42 points.
        // The innermost would get 6 and is raised to 8.
        const int anillos = static_cast<int>(std::ceil(radio / separacion));
        for (int i = 1; i <= anillos; ++i) {
            const float parcial = i * radio / anillos;
            const int puntos = static_cast<int>(std::ceil(parcial * vuelta / separacion));
            anadir_anillo(desplazamientos, parcial, std::max(puntos, 8));
        }
    }
    Mascara resultado = sello;
    // Stamps read from `sello`, not from `resultado`, or each one would grow what the previous
    // ones had already grown.
    for (const auto& [dx, dy] : desplazamientos) estampar(resultado, sello, dx, dy);
    return resultado;
}

Mascara Mascara::desenfocada(int radio) const {
    // Floats keep the six passes from piling up rounding errors; the values are rounded once, at
    // the end.
    std::vector<float> finos(valores.begin(), valores.end());
    std::vector<float> copia(std::max(ancho, alto));
    for (int ronda = 0; ronda < 3; ++ronda) {
        for (int y = 0; y < alto; ++y) desenfocar_eje(&finos[y * ancho], 1, ancho, radio, copia);
        for (int x = 0; x < ancho; ++x) desenfocar_eje(&finos[x], ancho, alto, radio, copia);
    }
    Mascara suave(ancho, alto);
    std::ranges::transform(finos, suave.valores.begin(), [](float valor) {
        return static_cast<uint8_t>(std::clamp(valor + 0.5f, 0.0f, 255.0f));
    });
    return suave;
}

}  // namespace tovel::motor
