#include "voz/ruido.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <deque>
#include <numbers>
#include <numeric>

#include "medios/fft.hpp"
#include "voz/red_neuronal/redes.hpp"

namespace tovel::voz::ruido {
namespace {

using red_neuronal::bandas_erb;
using red_neuronal::bins_df;
using red_neuronal::Codificador;
using red_neuronal::Codigo;
using red_neuronal::DecodificadorDf;
using red_neuronal::DecodificadorErb;
using red_neuronal::orden_df;
using red_neuronal::Redes;
using red_neuronal::Tensor;

constexpr size_t salto = 480;
constexpr size_t ventana = 2 * salto;
constexpr size_t anticipo = 2;            ///< Frames that the model looks ahead.
constexpr size_t retardo = anticipo + 1;  ///< In hops; the overlap adds one.
constexpr size_t tramas_por_lote = 32;
constexpr size_t saltos_por_informe = 200;

constexpr std::array<size_t, bandas_erb> anchos_de_banda{2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,
                                                         2,  2,  5,  5,  7,  7,  8,  10, 12, 13, 15,
                                                         18, 20, 24, 28, 31, 37, 42, 50, 56, 67};

// Below the first a frame is all noise; above the second it is left as it is. Both decoders run
// on everything in between: the band mask alone would thin out loud speech.
constexpr float snr_minimo_db = -10;
constexpr float snr_maximo_db = 30;

// The model rests after a few hops of digital silence.
constexpr double potencia_de_silencio = 1e-7;
constexpr size_t calma_maxima = 5;

using Salto = std::array<float, salto>;
using Espectro = std::array<std::complex<float>, salto + 1>;

/// From overlapping windows to spectra and back.
class Transformada {
public:
    Transformada() {
        for (size_t i = 0; i < ventana; ++i) {
            const double seno = std::sin(std::numbers::pi * (i + 0.5) / ventana);
            pesos_[i] = static_cast<float>(std::sin(std::numbers::pi / 2 * seno * seno));
        }
    }

    Espectro analizar(const Salto& nuevo) {
        std::array<float, ventana> trama;
        for (size_t i = 0; i < salto; ++i) {
            trama[i] = anterior_[i] * pesos_[i];
            trama[salto + i] = nuevo[i] * pesos_[salto + i];
        }
        anterior_ = nuevo;
        Espectro espectro;
        fft_.directa(trama, espectro);
        for (auto& bin : espectro) bin /= ventana;
        return espectro;
    }

    Salto sintetizar(const Espectro& espectro) {
        std::array<float, ventana> trama;
        fft_.inversa(espectro, trama);
        Salto salida;
        for (size_t i = 0; i < salto; ++i) {
            salida[i] = trama[i] * pesos_[i] + solape_[i];
            solape_[i] = trama[salto + i] * pesos_[salto + i];
        }
        return salida;
    }

private:
    medios::FftReal fft_{ventana};
    std::array<float, ventana> pesos_;
    Salto anterior_{};
    Salto solape_{};
};

/// What the encoder sees of a spectrum: levels relative to their running means.
class Rasgos {
public:
    Rasgos() {
        for (size_t b = 0; b < bandas_erb; ++b) nivel_[b] = -60 - 30.0 * b / (bandas_erb - 1);
        for (size_t f = 0; f < bins_df; ++f) amplitud_[f] = 0.001 - 0.0009 * f / (bins_df - 1);
    }

    void anadir_bandas(const Espectro& espectro, Tensor& rasgos) {
        auto bin = espectro.begin();
        for (size_t b = 0; b < bandas_erb; ++b) {
            double potencia = 0;
            for (size_t i = 0; i < anchos_de_banda[b]; ++i) potencia += std::norm(*bin++);
            const double db = 10 * std::log10(potencia / anchos_de_banda[b] + 1e-10);
            nivel_[b] = 0.99 * nivel_[b] + 0.01 * db;
            rasgos.push_back(static_cast<float>((db - nivel_[b]) / 40));
        }
    }

    void anadir_bins(const Espectro& espectro, Tensor& rasgos) {
        for (size_t f = 0; f < bins_df; ++f) {
            // The floor keeps a long silence from ending in a division by zero.
            amplitud_[f] = std::max(0.99 * amplitud_[f] + 0.01 * std::abs(espectro[f]), 1e-30);
            const auto escala = static_cast<float>(1 / std::sqrt(amplitud_[f]));
            rasgos.push_back(espectro[f].real() * escala);
            rasgos.push_back(espectro[f].imag() * escala);
        }
    }

private:
    std::array<double, bandas_erb> nivel_;
    std::array<double, bins_df> amplitud_;
};

/// Takes hops one by one and runs the networks on batches of them. Each cleaned hop is written
/// over the signal, always behind the hops that were read.
class Reductor {
public:
    Reductor(const Redes& redes, std::span<float> muestras) : redes_(redes), muestras_(muestras) {}

    void avanzar() {
        Salto entrada{};
        std::ranges::copy(tramo(leidos_++), entrada.begin());
        const double energia =
            std::inner_product(entrada.begin(), entrada.end(), entrada.begin(), 0.0);
        const bool callado = energia / salto < potencia_de_silencio;

        // Whether the model rests depends on the hops still waiting, each of which adds at most
        // two.
        if (callado && calma_ + 2 * callados_.size() >= calma_maxima) vaciar();
        if (callado && calma_ >= calma_maxima) return entregar({});

        espectros_.push_back(transformada_.analizar(entrada));
        rasgos_.anadir_bandas(espectros_.back(), bandas_);
        rasgos_.anadir_bins(espectros_.back(), bins_);
        callados_.push_back(callado);
        if (callados_.size() == tramas_por_lote) vaciar();
    }

    void vaciar() {
        if (callados_.empty()) return;
        Codigo codigo = redes_.codificador(bandas_, bins_, memoria_);
        const Tensor snr = codigo.snr_db;
        std::vector<size_t> con_ruido;
        for (size_t t = 0; t < snr.size(); ++t) {
            if (snr[t] >= snr_minimo_db && snr[t] <= snr_maximo_db) con_ruido.push_back(t);
        }
        codigo = std::move(codigo).elegir(con_ruido);
        const Tensor mascaras = redes_.erb(codigo, memoria_erb_);
        const Tensor filtros = redes_.df(codigo, memoria_df_);

        for (size_t t = 0, fila = 0; t < snr.size(); ++t) {
            Espectro limpio{};
            if (snr[t] > snr_maximo_db) {
                limpio = espectros_[actual];
            } else if (snr[t] >= snr_minimo_db) {
                limpio =
                    filtrar(&mascaras[fila * bandas_erb], &filtros[fila * bins_df * orden_df * 2]);
                ++fila;
            }
            calma_ = snr[t] > snr_maximo_db ? (callados_[t] ? calma_ + 2 : 1) : 0;
            entregar(transformada_.sintetizar(limpio));
            espectros_.pop_front();
        }
        bandas_.clear();
        bins_.clear();
        callados_.clear();
    }

private:
    /// Where the frame being cleaned lies among the `orden_df` at the front of `espectros_`.
    static constexpr size_t actual = orden_df - 1 - anticipo;

    Espectro filtrar(const float* mascara, const float* filtro) const {
        Espectro limpio = espectros_[actual];
        auto bin = limpio.begin();
        for (size_t b = 0; b < bandas_erb; ++b) {
            for (size_t i = 0; i < anchos_de_banda[b]; ++i) *bin++ *= mascara[b];
        }
        for (size_t f = 0; f < bins_df; ++f) {
            limpio[f] = 0;
            for (size_t k = 0; k < orden_df; ++k, filtro += 2) {
                limpio[f] += std::complex(filtro[0], filtro[1]) * espectros_[k][f];
            }
        }
        return limpio;
    }

    std::span<float> tramo(size_t numero) const {
        const auto resto = muestras_.subspan(std::min(numero * salto, muestras_.size()));
        return resto.first(std::min(salto, resto.size()));
    }

    void entregar(const Salto& salida) {
        const size_t numero = escritos_++;
        if (numero < retardo) return;
        const auto destino = tramo(numero - retardo);
        for (size_t i = 0; i < destino.size(); ++i) {
            destino[i] = std::isfinite(salida[i]) ? salida[i] : 0;
        }
    }

    const Redes& redes_;
    std::span<float> muestras_;
    size_t leidos_ = 0;
    size_t escritos_ = 0;
    size_t calma_ = 0;  ///< Counts silent hops and hops that needed no cleaning, in a row.

    Transformada transformada_;
    Rasgos rasgos_;
    Codificador::Memoria memoria_;
    DecodificadorErb::Memoria memoria_erb_;
    DecodificadorDf::Memoria memoria_df_;

    // The hops that wait for the networks; the spectra of the four before them come first.
    std::deque<Espectro> espectros_ = std::deque<Espectro>(orden_df - 1);
    std::vector<bool> callados_;
    Tensor bandas_;
    Tensor bins_;
};

}  // namespace

Resultado<> reducir(std::span<float> muestras, unsigned frecuencia, const Progreso& progreso,
                    std::stop_token parar) {
    informar(progreso, 0, 1);
    if (frecuencia != frecuencia_del_modelo) {
        return fallo("la reducción de ruido trabaja a {} Hz y la señal está a {} Hz",
                     frecuencia_del_modelo, frecuencia);
    }
    const auto& redes = Redes::incluidas();
    if (!redes) return fallo(redes.error());

    Reductor reductor(*redes, muestras);
    const size_t saltos = (muestras.size() + salto - 1) / salto + retardo;
    for (size_t i = 0; i < saltos; ++i) {
        if (parar.stop_requested()) return cancelado();
        reductor.avanzar();
        if (i % saltos_por_informe == 0) informar(progreso, i, saltos);
    }
    reductor.vaciar();
    informar(progreso, 1, 1);
    return {};
}

}  // namespace tovel::voz::ruido
