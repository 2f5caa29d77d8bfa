/*
 * Passes interleaved stereo through three biquad sections in series, with separate memory for each
 * channel and section. New gains replace the sections through `disenar` and leave the memories as
 * they are.
 */
#include "audio/ecualizador.hpp"

#include <algorithm>
#include <cmath>

namespace tovel::audio {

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
    const auto db = [&](size_t banda) {
        return std::isfinite(ganancias_[banda]) ? std::clamp(ganancias_[banda], -12.0f, 12.0f) : 0;
    };
    secciones_ = {
        Biquad::estante_grave(db(0), 120, frecuencia_),
        Biquad::campana(db(1), 1000, frecuencia_),
        Biquad::estante_agudo(db(2), 8000, frecuencia_),
    };
}

void FiltroEq::procesar(std::span<float> muestras) {
    // An odd value at the end is left unfiltered: of 7 values, 6 are processed.
    for (size_t i = 0; i < muestras.size() / 2 * 2; ++i) {
        // A NaN that got into a recursive filter's memory would spoil the output after it.
        double x = std::isfinite(muestras[i]) ? muestras[i] : 0;
        for (size_t k = 0; k < secciones_.size(); ++k) {
            x = secciones_[k].filtrar(x, memorias_[i % 2][k]);
        }
        muestras[i] = static_cast<float>(x);
    }
    for (auto& canal : memorias_) {
        for (Biquad::Memoria& memoria : canal) memoria.apagar_restos();
    }
}

}  // namespace tovel::audio
