#include "audio/ecualizador.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tovel::audio {
namespace {

constexpr double factor_q = 0.7;

/// The terms that the Audio EQ Cookbook's formulas share.
struct Banda {
    double a, coseno, alfa;

    Banda(float ganancia_db, double centro, double frecuencia) {
        const double db = std::isfinite(ganancia_db) ? std::clamp(ganancia_db, -12.0f, 12.0f) : 0;
        const double omega =
            2 * std::numbers::pi * std::min(0.45 * frecuencia, centro) / frecuencia;
        a = std::pow(10.0, db / 40);
        coseno = std::cos(omega);
        alfa = std::sin(omega) / (2 * factor_q);
    }
};

}  // namespace

FiltroEq::FiltroEq(GananciasEq ganancias, double frecuencia)
    : frecuencia_(frecuencia), ganancias_(ganancias) {
    disenar();
}

void FiltroEq::fijar_ganancias(GananciasEq ganancias) {
    if (ganancias == ganancias_) return;
    ganancias_ = ganancias;
    disenar();
}

void FiltroEq::disenar() {
    const auto normalizar = [](double b0, double b1, double b2, double a0, double a1, double a2) {
        return Biquad{b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
    };
    // A high shelf (`lado` -1) is the low shelf (+1) mirrored about a quarter of the rate.
    const auto estante = [&](const Banda& banda, double lado) {
        const double a = banda.a, c = lado * banda.coseno, s = 2 * std::sqrt(a) * banda.alfa;
        return normalizar(a * ((a + 1) - (a - 1) * c + s), lado * 2 * a * ((a - 1) - (a + 1) * c),
                          a * ((a + 1) - (a - 1) * c - s), (a + 1) + (a - 1) * c + s,
                          lado * -2 * ((a - 1) + (a + 1) * c), (a + 1) + (a - 1) * c - s);
    };
    const auto [a, c, alfa] = Banda(ganancias_[1], 1000, frecuencia_);
    secciones_ = {
        estante(Banda(ganancias_[0], 120, frecuencia_), 1),
        normalizar(1 + alfa * a, -2 * c, 1 - alfa * a, 1 + alfa / a, -2 * c, 1 - alfa / a),
        estante(Banda(ganancias_[2], 8000, frecuencia_), -1),
    };
}

void FiltroEq::procesar(std::span<float> muestras) {
    for (size_t i = 0; i < muestras.size() / 2 * 2; ++i) {
        double x = std::isfinite(muestras[i]) ? muestras[i] : 0;
        for (size_t k = 0; k < secciones_.size(); ++k) {
            const Biquad& seccion = secciones_[k];
            Memoria& memoria = memorias_[i % 2][k];
            const double y = seccion.b0 * x + memoria.z1;
            memoria.z1 = seccion.b1 * x - seccion.a1 * y + memoria.z2;
            memoria.z2 = seccion.b2 * x - seccion.a2 * y;
            x = y;
        }
        muestras[i] = static_cast<float>(x);
    }
    // In digital silence the memories would decay into subnormals, which are very slow.
    for (auto& canal : memorias_) {
        for (Memoria& memoria : canal) {
            if (std::abs(memoria.z1) + std::abs(memoria.z2) < 1e-60) memoria = {};
        }
    }
}

}  // namespace tovel::audio
