/*
 * Multiplies rows of inputs by a fixed weight matrix, one group at a time. The constructor repacks
 * the weights into panels of sixteen outputs, with a line of biases after the last input.
 * `aplicar` describes each group as a `Producto`, `multiplicar` cuts it into tiles, and `baldosa`
 * sums a tile and writes its outputs. Packing and reading must agree on a stride of `entradas + 1`
 * lines a panel.
 */
#include "voz/red_neuronal/densa.hpp"

#include <algorithm>
#include <cstring>

// The resolver that picks a clone runs while the program is being loaded, before ThreadSanitizer's
// runtime can take the calls that its instrumentation adds, so a build under it has one version.
#if defined(__x86_64__) && defined(__ELF__) && !defined(__SANITIZE_THREAD__)
#define PARA_CADA_PROCESADOR [[gnu::target_clones("arch=x86-64-v3", "default")]]
#else
#define PARA_CADA_PROCESADOR
#endif

namespace tovel::voz::red_neuronal {
namespace {

constexpr size_t ancho = sizeof(Densa::Linea) / sizeof(float);
using Vector [[gnu::vector_size(32), gnu::may_alias]] = float;
constexpr size_t vectores = sizeof(Densa::Linea) / sizeof(Vector);

// The product of one group. Its steps are the length of a whole row, all groups included, so that
// it skips the other groups' values between rows.
struct Producto {
    const Densa::Linea* lineas;
    size_t entradas;
    size_t salidas;
    const float* x;
    size_t paso_x;
    float* y;
    size_t paso_y;
};

/// A tile small enough for its sums to stay in registers.
template <size_t filas, size_t paneles>
[[gnu::always_inline]] inline void baldosa(const Producto& p, size_t fila, size_t panel) {
    const auto* pesos = reinterpret_cast<const Vector*>(p.lineas + panel * (p.entradas + 1));
    const auto indice = [&](size_t v, size_t entrada) {
        return (v / vectores * (p.entradas + 1) + entrada) * vectores + v % vectores;
    };
    Vector sumas[filas][paneles * vectores] = {};
    for (size_t i = 0; i < p.entradas; ++i) {
        for (size_t f = 0; f < filas; ++f) {
            const float x = p.x[(fila + f) * p.paso_x + i];
            for (size_t v = 0; v < paneles * vectores; ++v) sumas[f][v] += x * pesos[indice(v, i)];
        }
    }
    // Outputs left from this panel on: of 60, panel 3 has 12. Copying its padding as well would
    // run into the next group or past the end of `y`.
    const size_t validas = p.salidas - panel * ancho;
    for (size_t f = 0; f < filas; ++f) {
        Vector salida[paneles * vectores];
        for (size_t v = 0; v < paneles * vectores; ++v) {
            salida[v] = sumas[f][v] + pesos[indice(v, p.entradas)];
        }
        float* y = p.y + (fila + f) * p.paso_y + panel * ancho;
        if (validas >= paneles * ancho) {
            std::memcpy(y, salida, sizeof salida);
        } else {
            std::memcpy(y, salida, validas * sizeof(float));
        }
    }
}

PARA_CADA_PROCESADOR void multiplicar(const Producto& p, size_t filas, size_t paneles) {
    // Either tile keeps eight vectors of sums. Six rows make one block of four and two single
    // rows.
    const size_t enteras = filas - filas % 4;
    for (size_t panel = 0; panel < paneles; ++panel) {
        for (size_t fila = 0; fila < enteras; fila += 4) baldosa<4, 1>(p, fila, panel);
    }
    for (size_t fila = enteras; fila < filas; ++fila) {
        size_t panel = 0;
        for (; panel + 4 <= paneles; panel += 4) baldosa<1, 4>(p, fila, panel);
        for (; panel < paneles; ++panel) baldosa<1, 1>(p, fila, panel);
    }
}

}  // namespace

// The panels round up, so 60 outputs take 4. The lines start at zero, so padding and absent biases
// add nothing.
Densa::Densa(Forma forma, Orden orden, std::span<const float> pesos, std::span<const float> sesgo)
    : forma_(forma),
      paneles_((forma.salidas + ancho - 1) / ancho),
      lineas_(forma.grupos * paneles_ * (forma.entradas + 1)) {
    const auto [grupos, entradas, salidas] = forma;
    for (size_t g = 0; g < grupos; ++g) {
        for (size_t s = 0; s < salidas; ++s) {
            Linea* panel = &lineas_[(g * paneles_ + s / ancho) * (entradas + 1)];
            for (size_t e = 0; e < entradas; ++e) {
                const size_t lugar =
                    orden == Orden::PorEntrada ? e * salidas + s : s * entradas + e;
                panel[e].pesos[s % ancho] = pesos[g * entradas * salidas + lugar];
            }
            if (!sesgo.empty()) panel[entradas].pesos[s % ancho] = sesgo[g * salidas + s];
        }
    }
}

Tensor Densa::operator()(std::span<const float> x) const {
    Tensor y(x.size() / entradas() * salidas());
    if (!y.empty()) aplicar(x, y.data());
    return y;
}

// `y` needs room for `salidas()` values a row and must not overlap `x`, which later groups read
// after earlier ones have written.
void Densa::aplicar(std::span<const float> x, float* y) const {
    for (size_t g = 0; g < forma_.grupos; ++g) {
        multiplicar({.lineas = &lineas_[g * paneles_ * (forma_.entradas + 1)],
                     .entradas = forma_.entradas,
                     .salidas = forma_.salidas,
                     .x = x.data() + g * forma_.entradas,
                     .paso_x = entradas(),
                     .y = y + g * forma_.salidas,
                     .paso_y = salidas()},
                    x.size() / entradas(), paneles_);
    }
}

}  // namespace tovel::voz::red_neuronal
