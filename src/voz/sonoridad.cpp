/*
 * Measures loudness with libebur128 and brings a signal to a target by turns of gain, limiting and
 * measuring again. `normalizar` drives the loop: `medir` feeds a whole signal to a `Medidor`, and
 * `limitar` then holds down the peaks that the gain raised. `limitar` works in place in one pass,
 * averaging the cuts that `RecorteCercano` finds ahead of the frame being written.
 */
#include "voz/sonoridad.hpp"

#include <algorithm>
#include <deque>
#include <limits>
#include <vector>

#include <ebur128.h>

#include "base/numeros.hpp"
#include "base/utiles.hpp"
#include "voz/decibelios.hpp"

namespace tovel::voz::sonoridad {
namespace {

constexpr double sin_medida = std::numeric_limits<double>::quiet_NaN();

unsigned cuantos(Canales canales) {
    return canales == Canales::Estereo ? 2 : 1;
}

/// The deepest cut that any frame within `radio` of a given one needs, as a fraction of its level.
/// It reads `radio` frames ahead, and must be asked about frames in order.
class RecorteCercano {
public:
    // Keeps a view, not a copy. `limitar` overwrites the same samples, but each frame is read
    // once, before it is scaled.
    RecorteCercano(std::span<const float> muestras, size_t canales, double techo, size_t radio)
        : muestras_(muestras),
          canales_(canales),
          tramas_(muestras.size() / canales),
          techo_(techo),
          radio_(radio) {}

    double en(size_t trama) {
        // Past the end it answers for the last frame. There must be at least one frame, or the
        // subtraction wraps around.
        trama = std::min(trama, tramas_ - 1);
        for (; leidas_ < std::min(trama + radio_ + 1, tramas_); ++leidas_) leer(leidas_);
        while (!picos_.empty() && picos_.front().trama + radio_ < trama) picos_.pop_front();
        return picos_.empty() ? 0 : picos_.front().recorte;
    }

private:
    struct Pico {
        size_t trama;
        double recorte;
    };

    void leer(size_t trama) {
        float pico = 0;
        for (const float muestra : muestras_.subspan(trama * canales_, canales_)) {
            pico = std::max(pico, std::abs(muestra));
        }
        if (pico <= techo_) return;
        // With a ceiling of 0.5, a peak of 0.8 needs a cut of 1 - 0.5 / 0.8 = 0.375. Earlier cuts
        // no deeper than this one leave the queue, as they can never again be the deepest, so the
        // front is always the answer.
        const double recorte = 1 - techo_ / pico;
        while (!picos_.empty() && picos_.back().recorte <= recorte) picos_.pop_back();
        picos_.push_back({trama, recorte});
    }

    std::span<const float> muestras_;
    size_t canales_;
    size_t tramas_;
    double techo_;
    size_t radio_;
    size_t leidas_ = 0;
    std::deque<Pico> picos_;  ///< Ever later and ever shallower.
};

}  // namespace

// Copies of a `Medidor` share this state: samples added through one count in the loudness of the
// others.
struct Medidor::Estado {
    base::Dueno<ebur128_state, ebur128_destroy> ebur;
};

Resultado<Medidor> Medidor::crear(Canales canales, unsigned frecuencia) {
    Medidor medidor;
    medidor.estado_ = std::make_shared<Estado>();
    auto& ebur = medidor.estado_->ebur;
    ebur.reset(ebur128_init(cuantos(canales), frecuencia, EBUR128_MODE_I));
    if (!ebur) return fallo("no se puede medir la sonoridad a {} Hz", frecuencia);
    if (canales == Canales::MonoDoble) ebur128_set_channel(ebur.get(), 0, EBUR128_DUAL_MONO);
    return medidor;
}

Resultado<> Medidor::anadir(std::span<const float> muestras) {
    ebur128_state* ebur = estado_->ebur.get();
    // The library counts frames, not samples, so the size is divided by the channels.
    if (ebur128_add_frames_float(ebur, muestras.data(), muestras.size() / ebur->channels) != 0) {
        return fallo("no hay memoria para medir la sonoridad");
    }
    return {};
}

double Medidor::lufs() const {
    double lufs = sin_medida;
    ebur128_loudness_global(estado_->ebur.get(), &lufs);
    return lufs;
}

double medir(std::span<const float> muestras, Canales canales, unsigned frecuencia) {
    auto medidor = Medidor::crear(canales, frecuencia);
    return medidor && medidor->anadir(muestras) ? medidor->lufs() : sin_medida;
}

void limitar(std::span<float> muestras, Canales canales, unsigned frecuencia, double techo_db,
             double ventana_ms) {
    const size_t ancho = cuantos(canales);
    const size_t tramas = muestras.size() / ancho;
    if (tramas == 0) return;
    const double techo = amplitud_de(techo_db);
    const auto tope = static_cast<float>(techo);
    const size_t radio = std::max<size_t>(base::saturar<size_t>(ventana_ms * frecuencia / 1000), 1);

    // The gain is the mean of the cuts around a frame, kept as a running sum over a ring of them.
    RecorteCercano recorte(muestras, ancho, techo, radio);
    std::vector<double> anillo(2 * radio + 1);
    double suma = 0;
    size_t lugar = 0;
    const auto meter = [&](double nuevo) {
        suma += nuevo - std::exchange(anillo[lugar], nuevo);
        if (++lugar == anillo.size()) lugar = 0;
    };
    // With the loop's first call these fill the ring, so that at frame i it holds the cuts around
    // i - radio to i + radio. Each of them covers frame i, so their mean is at least the cut it
    // needs. With a radius of 1, a lone peak cut by 0.375 leaves 0.25, 0.125 and 0 on the frames
    // after it.
    for (size_t i = 0; i < 2 * radio; ++i) meter(recorte.en(base::restar(i, radio)));

    const double peso = 1.0 / static_cast<double>(anillo.size());
    for (size_t i = 0; i < tramas; ++i) {
        meter(recorte.en(i + radio));
        for (float& muestra : muestras.subspan(i * ancho, ancho)) {
            // The clamp catches what rounding in the running sum leaves over the ceiling.
            muestra = std::clamp(static_cast<float>(muestra * (1 - suma * peso)), -tope, tope);
        }
    }
}

double normalizar(std::span<float> muestras, Canales canales, unsigned frecuencia, double objetivo,
                  const Progreso& progreso, std::stop_token parar) {
    constexpr int pasadas = 8;
    double lufs = medir(muestras, canales, frecuencia);
    // Silence measures -infinity and a failed measurement NaN: either ends the loop before a
    // sample changes.
    for (int i = 1; i <= pasadas && std::isfinite(lufs) && !parar.stop_requested(); ++i) {
        const double ganancia = amplitud_de(objetivo - lufs);
        for (float& muestra : muestras) muestra = static_cast<float>(muestra * ganancia);
        // Limiting takes away some of the loudness just gained, hence the new measurement and
        // further passes.
        limitar(muestras, canales, frecuencia, -1.0, 10.0);
        lufs = medir(muestras, canales, frecuencia);
        informar(progreso, i, pasadas);
        if (std::abs(lufs - objetivo) < 0.1) break;
    }
    return lufs;
}

}  // namespace tovel::voz::sonoridad
