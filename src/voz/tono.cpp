// The pitch of a voice, frame by frame, from the period at which its sound repeats itself.
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <limits>
#include <numbers>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "medios/fft.hpp"
#include "voz/timbre.hpp"

namespace tovel::voz {
namespace {

constexpr double ventana_del_tono = 0.032;         // s: two periods of a low voice
constexpr double mas_grave = 60, mas_aguda = 400;  // Hz: the pitches a speaking voice takes
/// How closely a frame must repeat itself one period on to have a pitch: noise and the
/// consonants without voice do not.
constexpr double claridad = 0.5;
/// Of the peaks nearly as high as the highest, the period is the shortest: the longer ones are
/// two or three periods of the same voice.
constexpr double casi = 0.9;

template <typename T>
T mediana(std::vector<T> valores) {
    const auto mitad = valores.begin() + static_cast<std::ptrdiff_t>(valores.size() / 2);
    std::ranges::nth_element(valores, mitad);
    return *mitad;
}

}  // namespace

std::vector<float> timbre::tonos(std::span<const float> muestras, unsigned frecuencia,
                                 size_t tramas) {
    std::vector<float> tonos(tramas, 0);
    if (frecuencia == 0) return tonos;
    const auto largo = static_cast<size_t>(std::lround(ventana_del_tono * frecuencia));
    const auto salto = static_cast<size_t>(std::lround(Timbre::salto * frecuencia));
    const auto corto = static_cast<size_t>(std::floor(frecuencia / mas_aguda));
    const auto largo_max =
        std::min(static_cast<size_t>(std::ceil(frecuencia / mas_grave)), largo - 1);
    // Room for the longest period without the autocorrelation wrapping round.
    size_t n = 2;
    while (n < largo + largo_max + 1) n *= 2;
    medios::FftReal fft(n);
    std::vector<float> hann(largo), trozo(n, 0), correlacion(n);
    for (size_t i = 0; i < largo; ++i)
        hann[i] = static_cast<float>(0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / largo));
    std::vector<std::complex<float>> espectro(n / 2 + 1);
    const auto autocorrelacion = [&] {
        fft.directa(trozo, espectro);
        for (auto& valor : espectro) valor = std::norm(valor);
        fft.inversa(espectro, correlacion);
    };
    // The window's own, by which a frame's is divided so that longer periods count as fully.
    std::ranges::copy(hann, trozo.begin());
    autocorrelacion();
    const std::vector<float> de_la_ventana(
        correlacion.begin(), correlacion.begin() + static_cast<std::ptrdiff_t>(largo));
    for (size_t t = 0; t < tramas; ++t) {
        const size_t inicio = t * salto;
        if (inicio + largo > muestras.size()) break;
        double media = 0;
        for (size_t i = 0; i < largo; ++i) media += muestras[inicio + i];
        media /= static_cast<double>(largo);
        for (size_t i = 0; i < largo; ++i)
            trozo[i] = static_cast<float>(muestras[inicio + i] - media) * hann[i];
        std::fill(trozo.begin() + static_cast<std::ptrdiff_t>(largo), trozo.end(), 0.0F);
        autocorrelacion();
        if (!(correlacion[0] > 0)) continue;
        const auto parecido = [&](size_t k) {
            return correlacion[k] / correlacion[0] / (de_la_ventana[k] / de_la_ventana[0]);
        };
        double mejor = 0;
        for (size_t k = corto; k <= largo_max; ++k) mejor = std::max(mejor, double{parecido(k)});
        if (mejor < claridad) continue;
        size_t periodo = corto;
        while (parecido(periodo) < casi * mejor) ++periodo;
        while (periodo < largo_max && parecido(periodo + 1) > parecido(periodo)) ++periodo;
        tonos[t] = static_cast<float>(frecuencia) / static_cast<float>(periodo);
    }
    return tonos;
}

std::optional<double> timbre::tono(const Timbre& timbre, const proyecto::Tramo& tramo) {
    constexpr float sonora_db = 15;  // under the loudest of the stretch: the vowels
    constexpr size_t pocas = 10;     // frames: a syllable's vowel
    std::vector<float> tonos;
    for (const size_t i : timbre::fuertes(timbre, tramo, sonora_db)) {
        if (timbre.tono[i] > 0) tonos.push_back(timbre.tono[i]);
    }
    if (tonos.size() < pocas) return std::nullopt;
    return 12 * std::log2(static_cast<double>(mediana(std::move(tonos))));
}

std::vector<proyecto::Tramo> timbre::sonoras(const Timbre& timbre, const proyecto::Tramo& tramo,
                                             double hueco) {
    const auto en = [&](double t) {
        return static_cast<size_t>(std::clamp(std::round(t / Timbre::salto), 0.0,
                                              static_cast<double>(timbre.tono.size())));
    };
    // A pitch found in one frame alone may be a noise that repeats itself for a moment.
    const auto con_tono = [&](size_t i) {
        return timbre.tono[i] > 0 && ((i > 0 && timbre.tono[i - 1] > 0) ||
                                      (i + 1 < timbre.tono.size() && timbre.tono[i + 1] > 0));
    };
    const auto segundos = [](size_t i) { return static_cast<double>(i) * Timbre::salto; };
    const size_t desde = en(tramo.desde), hasta = std::max(en(tramo.hasta), desde);
    std::vector<proyecto::Tramo> tramos;
    for (size_t i = desde; i < hasta; ++i) {
        if (!con_tono(i)) continue;
        if (!tramos.empty() && segundos(i) - tramos.back().hasta < hueco)
            tramos.back().hasta = segundos(i + 1);
        else
            tramos.push_back({segundos(i), segundos(i + 1)});
    }
    return tramos;
}

std::optional<proyecto::Tramo> timbre::sonora(const Timbre& timbre, const proyecto::Tramo& tramo) {
    const auto tramos = sonoras(timbre, tramo, tramo.duracion());
    if (tramos.empty()) return std::nullopt;
    return tramos.front();
}

std::optional<timbre::FinDelTono> timbre::fin_del_tono(const Timbre& timbre,
                                                       const proyecto::Tramo& tramo,
                                                       bool acabadas) {
    constexpr size_t pocas = 10;       // frames with a pitch: a syllable's vowel
    constexpr size_t al_final = 5;     // frames: the end of that vowel
    constexpr size_t arranque = 3;     // frames: where a vowel starts, one wrong period outvoted
    constexpr size_t hueco = 5;        // frames without a pitch within a vowel's stretch
    constexpr size_t consonante = 15;  // frames: the longest consonant said without voice
    constexpr size_t ultimas = 30;     // frames: a syllable, over which the voice rises or falls
    constexpr double desafina = 6;     // semitones: a frame this far off is a wrong period
    const auto en = [&](double t) {
        return static_cast<size_t>(std::clamp(std::round(t / Timbre::salto), 0.0,
                                              static_cast<double>(timbre.tono.size())));
    };
    std::vector<std::pair<size_t, double>> tonos;
    for (size_t i = en(tramo.desde); i < en(tramo.hasta); ++i)
        if (timbre.tono[i] > 0) tonos.emplace_back(i, 12 * std::log2(double{timbre.tono[i]}));
    if (tonos.size() < pocas) return std::nullopt;
    std::vector<double> todos;
    for (const auto& [i, tono] : tonos) todos.push_back(tono);
    const double medio = mediana(std::move(todos));
    std::erase_if(tonos, [&](const auto& uno) { return std::abs(uno.second - medio) > desafina; });
    // The last stretch of frames with a pitch, none of its gaps longer than a stop's.
    const auto inicio_del_tramo = [&](size_t hasta) {
        size_t desde = hasta;
        while (desde > 0 &&
               (desde == hasta || tonos[desde].first - tonos[desde - 1].first <= hueco))
            --desde;
        return desde;
    };
    size_t desde = inicio_del_tramo(tonos.size());
    // Fewer frames than the end of a vowel, alone after the voice, are the noise's.
    while (desde > 0 && tonos.size() - desde < al_final) {
        tonos.resize(desde);
        desde = inicio_del_tramo(desde);
    }
    // Of words said to their end, a last vowel too short to tell by itself, after a consonant said
    // without voice, «granja», that ends no lower than it starts, is told with the syllable before
    // it: the voice rose from there into it. One that falls fell. Where the voice starts again
    // after the consonant, its first frame may take a wrong period, «¿Y la corteza?»: the vowel
    // starts where most of its first frames lie.
    const auto empieza = [&](size_t desde) {
        std::vector<double> primeros;
        for (size_t k = desde; k < std::min(desde + arranque, tonos.size()); ++k)
            primeros.push_back(tonos[k].second);
        return mediana(std::move(primeros));
    };
    if (acabadas && tonos.size() - desde < pocas && tonos.size() - desde >= al_final && desde > 0 &&
        tonos[desde].first - tonos[desde - 1].first <= consonante &&
        tonos.back().second >= empieza(desde))
        desde = inicio_del_tramo(desde);
    if (tonos.size() - desde < pocas) return std::nullopt;
    std::vector<double> final;
    for (size_t k = tonos.size() - al_final; k < tonos.size(); ++k)
        final.push_back(tonos[k].second);
    const double fin = mediana(std::move(final));
    double fondo = fin;
    for (size_t k = std::max(desde, tonos.size() - std::min(ultimas, tonos.size()));
         k < tonos.size(); ++k)
        fondo = std::min(fondo, tonos[k].second);
    return FinDelTono{.sobre_el_medio = fin - medio, .subida = fin - fondo};
}

}  // namespace tovel::voz
