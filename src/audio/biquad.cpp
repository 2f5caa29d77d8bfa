/*
 * Computes filter coefficients from a gain in decibels, a centre and a sample rate. Each public
 * function derives the shared terms through `Banda` and ends in `normalizar`, which divides by
 * `a0` so that filtering needs no division per sample.
 */
#include "audio/biquad.hpp"

#include <algorithm>
#include <numbers>

namespace tovel::audio {
namespace {

constexpr double factor_q = 0.7;

/// The terms that the formulas share.
struct Banda {
    double a, coseno, alfa;

    Banda(double db, double centro, double frecuencia) {
        // At a rate of 48000, a centre of 30000 is lowered to 21600, which keeps the angle below
        // pi. The rate must be above zero.
        const double omega =
            2 * std::numbers::pi * std::min(0.45 * frecuencia, centro) / frecuencia;
        // The square root of the linear gain: 20 dB gives about 3.16, whose square is 10.
        a = std::pow(10.0, db / 40);
        coseno = std::cos(omega);
        alfa = std::sin(omega) / (2 * factor_q);
    }
};

Biquad normalizar(double b0, double b1, double b2, double a0, double a1, double a2) {
    return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
}

/// A high shelf (`lado` -1) is the low shelf (+1) mirrored about a quarter of the rate.
Biquad estante(const Banda& banda, double lado) {
    const double a = banda.a, c = lado * banda.coseno, s = 2 * std::sqrt(a) * banda.alfa;
    return normalizar(a * ((a + 1) - (a - 1) * c + s), lado * 2 * a * ((a - 1) - (a + 1) * c),
                      a * ((a + 1) - (a - 1) * c - s), (a + 1) + (a - 1) * c + s,
                      lado * -2 * ((a - 1) + (a + 1) * c), (a + 1) + (a - 1) * c - s);
}

}  // namespace

Biquad Biquad::estante_grave(double db, double centro, double frecuencia) {
    return estante({db, centro, frecuencia}, 1);
}

Biquad Biquad::estante_agudo(double db, double centro, double frecuencia) {
    return estante({db, centro, frecuencia}, -1);
}

Biquad Biquad::campana(double db, double centro, double frecuencia) {
    const auto [a, c, alfa] = Banda(db, centro, frecuencia);
    // At 0 dB `a` is 1, both halves are equal and the sound passes unchanged.
    return normalizar(1 + alfa * a, -2 * c, 1 - alfa * a, 1 + alfa / a, -2 * c, 1 - alfa / a);
}

Biquad Biquad::paso_alto(double centro, double frecuencia) {
    const auto [a, c, alfa] = Banda(0, centro, frecuencia);
    // The `b` terms add up to zero, so a constant offset is removed. There is no gain here, and
    // `a` goes unread.
    return normalizar((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alfa, -2 * c, 1 - alfa);
}

}  // namespace tovel::audio
