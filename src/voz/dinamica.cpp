/*
 * Shapes the tone and then the level of a mono signal in place, sample by sample. Each level stage
 * follows its own envelope of what the stage before it gave out and derives a gain from it, so the
 * order of the stages matters. Filter memories and envelopes start afresh on each call: a signal
 * passed in blocks would restart them at every block.
 */
#include "voz/dinamica.hpp"

#include <algorithm>
#include <numbers>

#include "audio/biquad.hpp"
#include "voz/decibelios.hpp"

namespace tovel::voz::ruido {
namespace {

/// Follows a level, at one speed upwards and another downwards.
class Envolvente {
public:
    Envolvente(double subida_ms, double bajada_ms, double frecuencia)
        : subida_(coeficiente(subida_ms, frecuencia)),
          bajada_(coeficiente(bajada_ms, frecuencia)) {}

    double seguir(double valor) {
        // A coefficient of 0 jumps straight to the new value; the nearer it is to 1, the slower
        // the level moves.
        nivel_ = (nivel_ - valor) * (valor > nivel_ ? subida_ : bajada_) + valor;
        // In digital silence it would decay into subnormals, which are very slow.
        if (nivel_ < 1e-100) nivel_ = 0;
        return nivel_;
    }

private:
    static double coeficiente(double ms, double frecuencia) {
        // After `ms` milliseconds exp(-2π), about 0.2 %, of a step is left to cover.
        return ms < 0.001 ? 0 : std::exp(-2 * std::numbers::pi * 1000 / (ms * frecuencia));
    }

    double subida_;
    double bajada_;
    double nivel_ = 0;
};

/// Fades the signal out as its level sinks below the threshold.
struct Puerta {
    Envolvente potencia;
    Envolvente nivel;
    double umbral;

    double operator()(double x) {
        const double actual = nivel.seguir(std::sqrt(potencia.seguir(x * x)));
        // A level at half the threshold halves the sample, with no jump in gain at the threshold
        // itself.
        return actual > umbral ? x : x * actual / umbral;
    }
};

struct Compresor {
    Envolvente nivel;
    double umbral;
    double ratio;

    double operator()(double x) {
        const double actual = nivel.seguir(std::abs(x));
        // At ratio 4, a level 16 times the threshold gets a gain of 16^(-0.75) = 1/8 and comes out
        // at twice the threshold.
        return actual < umbral ? x : x * std::pow(actual / umbral, 1 / ratio - 1);
    }
};

}  // namespace

void ecualizar(std::span<float> muestras, double frecuencia, const ParametrosVoz& parametros) {
    using audio::Biquad;
    const auto graves = Biquad::estante_grave(
        parametros.graves_ganancia, std::max(parametros.graves_frecuencia, 2.0), frecuencia);
    const auto agudos = Biquad::estante_agudo(
        parametros.agudos_ganancia, std::max(parametros.agudos_frecuencia, 2.0), frecuencia);
    Biquad::Memoria de_graves;
    Biquad::Memoria de_agudos;
    for (float& muestra : muestras) {
        muestra = static_cast<float>(agudos.filtrar(graves.filtrar(muestra, de_graves), de_agudos));
        de_graves.apagar_restos();
        de_agudos.apagar_restos();
    }
}

void dinamica(std::span<float> muestras, double frecuencia, const ParametrosVoz& p) {
    Puerta puerta{{0, 50, frecuencia}, {1, 100, frecuencia}, amplitud_de(p.puerta_umbral)};
    Compresor compresor{{p.compresor_ataque, p.compresor_liberacion, frecuencia},
                        amplitud_de(p.compresor_umbral),
                        p.compresor_ratio};
    Compresor nivelador{{2, 200, frecuencia}, amplitud_de(-10), 4};
    Compresor limitador{{0.001, 100, frecuencia}, amplitud_de(p.limitador_umbral), 1000};
    // Gives back the headroom the limiter took, up to 3.75 dB: a threshold of -2 is raised by 2,
    // one of -6 only by 3.75.
    const double escala = amplitud_de(std::min(-p.limitador_umbral, 3.75));
    const double compensacion = amplitud_de(p.ganancia_compensacion);

    for (float& muestra : muestras) {
        const double y = limitador(nivelador(compresor(puerta(muestra))));
        // Clamping comes before the make-up gain, so peaks are cut at full scale whatever that
        // gain is.
        muestra = static_cast<float>(std::clamp(y * escala, -1.0, 1.0) * compensacion);
    }
}

}  // namespace tovel::voz::ruido
