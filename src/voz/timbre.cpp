#include "voz/timbre.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <limits>
#include <numbers>
#include <span>
#include <utility>
#include <vector>

#include "medios/fft.hpp"
#include "voz/silencios.hpp"

namespace tovel::voz {
namespace {

constexpr double ventana = 0.025;  // s: a few periods of the lowest voice
constexpr size_t bandas = 24;
constexpr double grave = 100, agudo = 7000;  // Hz: where speech tells its sounds apart
/// A frame this far below the loudest of its stretch is the quiet between sounds.
constexpr float callado_db = 30;

double a_mel(double hercios) {
    return 2595 * std::log10(1 + hercios / 700);
}

double de_mel(double mel) {
    return 700 * (std::pow(10, mel / 2595) - 1);
}

using Trama = std::array<float, Timbre::coeficientes>;

/// The frames of a stretch but its quiet ones, each less the mean of them, so that what the
/// room or the microphone adds to every frame counts for nothing.
std::vector<Trama> tramas_de(const Timbre& timbre, const proyecto::Tramo& tramo) {
    std::vector<Trama> tramas;
    Trama media{};
    for (const size_t i : timbre::fuertes(timbre, tramo, callado_db)) {
        tramas.push_back(timbre.tramas[i]);
        for (size_t c = 0; c < media.size(); ++c) media[c] += timbre.tramas[i][c];
    }
    for (auto& trama : tramas) {
        for (size_t c = 0; c < media.size(); ++c)
            trama[c] -= media[c] / static_cast<float>(tramas.size());
    }
    return tramas;
}

double distancia(const Trama& una, const Trama& otra) {
    double suma = 0;
    for (size_t c = 0; c < una.size(); ++c) suma += (una[c] - otra[c]) * (una[c] - otra[c]);
    return std::sqrt(suma);
}

/// The mean distance between the frames of the shorter and those of the start of the longer
/// along the path that lays them on each other best, each frame of either on one or more of the
/// other, in order. Both start where they are said; where the longer ends is less sure.
double alineadas(std::span<const Trama> una, std::span<const Trama> otra) {
    if (una.size() > otra.size()) std::swap(una, otra);
    if (una.empty()) return std::numeric_limits<double>::infinity();
    constexpr double infinito = std::numeric_limits<double>::infinity();
    struct Paso {
        double coste = infinito;
        size_t largo = 0;
    };
    std::vector<Paso> antes(otra.size() + 1), ahora(otra.size() + 1);
    antes[0] = {0, 0};
    for (size_t i = 1; i <= una.size(); ++i) {
        ahora[0] = {};
        for (size_t j = 1; j <= otra.size(); ++j) {
            const double d = distancia(una[i - 1], otra[j - 1]);
            Paso mejor = antes[j - 1];
            for (const Paso& otro : {antes[j], ahora[j - 1]}) {
                if (otro.coste < mejor.coste) mejor = otro;
            }
            ahora[j] = {mejor.coste + d, mejor.largo + 1};
        }
        std::swap(antes, ahora);
    }
    // At least half as long as the shorter: said twice as fast at most.
    double mejor = infinito;
    for (size_t j = (una.size() + 1) / 2; j <= otra.size(); ++j) {
        if (antes[j].largo > 0)
            mejor = std::min(mejor, antes[j].coste / static_cast<double>(antes[j].largo));
    }
    return mejor;
}

/// The level, in dB, that the quietest tenth of the take's frames lie under: its noise, where
/// it has any.
float piso_de(const Timbre& timbre) {
    if (timbre.nivel.empty()) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(silencios::percentil({timbre.nivel.begin(), timbre.nivel.end()}, 10));
}

/// The frames of a stretch where its voice is loudest, the vowels, as they are: what the voice
/// gives every sound it makes is kept. Over a loud noise, the noise alone may lie as near the
/// loudest of a stretch as its vowels do, and its outline is not the voice's: only the frames
/// that stand clear of the take's noise count, where enough of them do.
std::vector<Trama> sonoras_de(const Timbre& timbre, const proyecto::Tramo& tramo, float piso) {
    constexpr float sonora_db = 15;          // under the loudest of the stretch
    constexpr float sobre_el_ruido_db = 10;  // a vowel over the noise, where it is heard at all
    constexpr size_t pocas = 5;              // frames: less than a vowel
    std::vector<Trama> todas, claras;
    for (const size_t i : timbre::fuertes(timbre, tramo, sonora_db)) {
        todas.push_back(timbre.tramas[i]);
        if (timbre.nivel[i] >= piso + sobre_el_ruido_db) claras.push_back(timbre.tramas[i]);
    }
    return claras.size() < pocas ? todas : claras;
}

/// The pairs of frames, one of the shorter and one of the start of the longer, that lay them on
/// each other best, each frame of either on one or more of the other, in order: the shorter
/// from first to last, the longer from its first to where it fits best, as `alineadas` does.
std::vector<std::pair<size_t, size_t>> camino(std::span<const Trama> una,
                                              std::span<const Trama> otra) {
    const bool al_reves = una.size() > otra.size();
    if (al_reves) std::swap(una, otra);
    const size_t n = una.size(), m = otra.size();
    if (n == 0) return {};
    struct Paso {
        double coste = std::numeric_limits<double>::infinity();
        size_t largo = 0;
    };
    std::vector<Paso> pasos((n + 1) * (m + 1));
    const auto en = [&](size_t i, size_t j) -> Paso& { return pasos[i * (m + 1) + j]; };
    en(0, 0) = {0, 0};
    for (size_t i = 1; i <= n; ++i) {
        for (size_t j = 1; j <= m; ++j) {
            Paso mejor = en(i - 1, j - 1);
            for (const Paso& otro : {en(i - 1, j), en(i, j - 1)}) {
                if (otro.coste < mejor.coste) mejor = otro;
            }
            en(i, j) = {mejor.coste + distancia(una[i - 1], otra[j - 1]), mejor.largo + 1};
        }
    }
    // At least half as long as the shorter: said twice as fast at most.
    size_t fin = m;
    for (size_t j = (n + 1) / 2; j <= m; ++j) {
        const Paso& paso = en(n, j);
        if (paso.largo > 0 &&
            paso.coste / static_cast<double>(paso.largo) <
                en(n, fin).coste / static_cast<double>(std::max<size_t>(en(n, fin).largo, 1)))
            fin = j;
    }
    std::vector<std::pair<size_t, size_t>> pares;
    for (size_t i = n, j = fin; i > 0 && j > 0;) {
        pares.emplace_back(al_reves ? j - 1 : i - 1, al_reves ? i - 1 : j - 1);
        const double junto = en(i - 1, j - 1).coste, arriba = en(i - 1, j).coste,
                     izquierda = en(i, j - 1).coste;
        if (junto <= arriba && junto <= izquierda) {
            --i;
            --j;
        } else if (arriba <= izquierda) {
            --i;
        } else {
            --j;
        }
    }
    std::ranges::reverse(pares);
    return pares;
}

/// For each band's outline, the middle, over these pairs of frames, of how the frame of the first
/// stretch differs from the one of the second laid on it.
std::array<double, Timbre::coeficientes> diferencias_de(
    std::span<const Trama> primera, std::span<const Trama> segunda,
    std::span<const std::pair<size_t, size_t>> pares) {
    std::array<double, Timbre::coeficientes> medias{};
    if (pares.empty()) return medias;
    std::vector<float> diferencias(pares.size());
    for (size_t c = 0; c < Timbre::coeficientes; ++c) {
        for (size_t k = 0; k < pares.size(); ++k)
            diferencias[k] = primera[pares[k].first][c] - segunda[pares[k].second][c];
        const auto mitad = diferencias.begin() + static_cast<std::ptrdiff_t>(pares.size() / 2);
        std::ranges::nth_element(diferencias, mitad);
        medias[c] = *mitad;
    }
    return medias;
}

/// How far apart two stretches sound in every sound they share, in dB across the bands.
struct Deriva {
    double toda = 0;   ///< over all their frames
    double comun = 0;  ///< what the first half of their frames and the second show alike
};

/// How far apart the two stretches sound in every sound they share, in dB across the bands: for
/// each band's outline, the middle, over the frames of the one laid on those of the other, of
/// how it differs. What changes from sound to sound, as two tellings never match, and the few
/// frames laid on a sound the other does not hold, count for little; what a throat gives every
/// sound it makes stays. It stays alike in the first half of the words and in the second, where
/// what noise and its removal leave in one telling and not in the other changes from sound to
/// sound: the common part counts, of each band, the least that both halves show in one sense.
/// Of the outline's first `coeficientes` cosines only, the broadest first.
Deriva deriva(const Timbre& timbre, const proyecto::Tramo& una, const proyecto::Tramo& otra,
              size_t coeficientes = Timbre::coeficientes) {
    const float piso = piso_de(timbre);
    const auto primera = sonoras_de(timbre, una, piso), segunda = sonoras_de(timbre, otra, piso);
    const auto pares = camino(primera, segunda);
    if (pares.empty()) return {};
    const std::span<const std::pair<size_t, size_t>> todos(pares);
    const auto toda = diferencias_de(primera, segunda, todos);
    const auto antes = diferencias_de(primera, segunda, todos.first(pares.size() / 2));
    const auto despues = diferencias_de(primera, segunda, todos.subspan(pares.size() / 2));
    double suma = 0, comun = 0;
    for (size_t c = 0; c < coeficientes; ++c) {
        suma += toda[c] * toda[c];
        if (antes[c] * despues[c] > 0) {
            const double menor = std::min(std::abs(antes[c]), std::abs(despues[c]));
            comun += menor * menor;
        }
    }
    // The cosines are orthonormal over the bands: their sum of squares is the bands'.
    return {std::sqrt(suma / bandas), std::sqrt(comun / bandas)};
}

}  // namespace

bool timbre::otro_tono(const Timbre& timbre, const proyecto::Tramo& una,
                       const proyecto::Tramo& otra) {
    // Semitones: one speaker says the same words within some three, a new start a little higher
    // than the one it leaves.
    constexpr double lejos = 4;
    const auto tono = timbre::tono(timbre, una), otro = timbre::tono(timbre, otra);
    return tono && otro && std::abs(*tono - *otro) > lejos;
}

bool timbre::otra_voz(const Timbre& timbre, const proyecto::Tramo& una, const proyecto::Tramo& otra,
                      bool sobre_el_ruido) {
    // dB: a speaker who says the same words again, louder or nearer, changes the outline of the
    // spectrum by about one; the throat of another, even at the same pitch, moves its
    // resonances further.
    constexpr double otra_garganta = 2;
    // dB, of what both halves of the words show alike. Once the noise of a take has been taken
    // out, one speaker's two tellings may differ by as much as another throat overall, but from
    // sound to sound: what they show alike stays about one.
    constexpr double otra_garganta_en_todo = 1.2;
    // Semitones: one speaker says the same words within some three of the first telling's pitch,
    // and starts them again as much as half an octave higher, afresh, where the first trailed
    // off lower as the speaker gave it up.
    constexpr double mas_abajo = 4, mas_arriba = 6;
    const auto lejos_en_tono = [&](const proyecto::Tramo& primera, const proyecto::Tramo& segunda) {
        const auto tono = timbre::tono(timbre, primera), otro = timbre::tono(timbre, segunda);
        return tono && otro && (*otro - *tono > mas_arriba || *tono - *otro > mas_abajo);
    };
    // The first telling trails off lower, and the second goes on from its first words higher, as
    // a new start is said; but one speaker says the first syllable of both at one pitch, within
    // what a level voice wavers by, where another voice lies further from it. Where either
    // syllable has too little pitch to tell, the whole tells alone.
    constexpr double silaba = 0.25;    // s
    constexpr double a_un_tono = 1.5;  // semitones
    const auto al_empezar = [&](const proyecto::Tramo& tramo) {
        return timbre::tono(timbre, {tramo.desde, std::min(tramo.hasta, tramo.desde + silaba)});
    };
    if (lejos_en_tono(una, otra)) {
        const auto empieza = al_empezar(una), otro_empieza = al_empezar(otra);
        if (!empieza || !otro_empieza || std::abs(*empieza - *otro_empieza) > a_un_tono)
            return true;
    }
    // The finer half of the outline's cosines follows the harmonics of the voice as much as its
    // resonances: with bands as narrow as those under 1 kHz, a voice said higher lays its
    // harmonics on other bands. Where the two tellings lie further apart in pitch than one speaker
    // says the same words within, «Each hive holds a queen. A queen and…» said again five
    // semitones higher, only the broad outline, the throat's resonances, tells the throat.
    constexpr double a_su_tono = 3;  // semitones
    const auto tono = timbre::tono(timbre, una), otro = timbre::tono(timbre, otra);
    const bool a_otro_tono = tono && otro && std::abs(*tono - *otro) > a_su_tono;
    const Deriva lejos =
        deriva(timbre, una, otra, a_otro_tono ? Timbre::coeficientes / 2 : Timbre::coeficientes);
    // dB: over a noise near the voice, the noise fills alike in both tellings the bands where the
    // voice is weak and leaves less of the outline to the throat: one speaker's tellings over it
    // still differ by about one, as in the clear, while another throat's move it by less than
    // there. «¿Y los pájaros? Los pájaros se comen…», asked and answered by two voices of one
    // pitch range over a noise 11 dB under them, differed by 1.8 and was cut as a retake of the
    // answer. Only where the tellings last about as long, within half as long again: words given
    // twice the time of the others lie on other sounds as well, which differ by more, «Cuando
    // sube el, / Cuando sube el río…» heard with the first squeezed into a third of a second.
    constexpr double otra_garganta_sobre_el_ruido = 1.1;
    constexpr double a_la_par = 1.5;
    const bool comparables = std::max(una.duracion(), otra.duracion()) <=
                             a_la_par * std::min(una.duracion(), otra.duracion());
    return lejos.toda >
               (sobre_el_ruido && comparables ? otra_garganta_sobre_el_ruido : otra_garganta) ||
           lejos.comun > otra_garganta_en_todo;
}

std::vector<size_t> timbre::fuertes(const Timbre& timbre, const proyecto::Tramo& tramo,
                                    float bajo_db) {
    const auto en = [&](double t) {
        const double i = std::round(t / Timbre::salto);
        return static_cast<size_t>(std::clamp(i, 0.0, static_cast<double>(timbre.nivel.size())));
    };
    const size_t desde = en(tramo.desde), hasta = std::max(en(tramo.hasta), desde);
    float mas_fuerte = -std::numeric_limits<float>::infinity();
    for (size_t i = desde; i < hasta; ++i) mas_fuerte = std::max(mas_fuerte, timbre.nivel[i]);
    std::vector<size_t> cuales;
    for (size_t i = desde; i < hasta; ++i) {
        if (timbre.nivel[i] >= mas_fuerte - bajo_db) cuales.push_back(i);
    }
    return cuales;
}

Timbre timbre::de(std::span<const float> muestras, unsigned frecuencia) {
    Timbre timbre;
    if (frecuencia == 0) return timbre;
    const auto largo = static_cast<size_t>(std::lround(ventana * frecuencia));
    const auto salto = static_cast<size_t>(std::lround(Timbre::salto * frecuencia));
    size_t n = 2;
    while (n < largo) n *= 2;
    medios::FftReal fft(n);
    std::vector<float> hann(largo), trozo(n, 0);
    for (size_t i = 0; i < largo; ++i)
        hann[i] = static_cast<float>(0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / largo));
    std::vector<std::complex<float>> espectro(n / 2 + 1);
    // Triangular bands, evenly spaced in pitch, over the bins of the spectrum.
    std::array<double, bandas + 2> bordes{};
    for (size_t b = 0; b < bordes.size(); ++b) {
        const double mel = a_mel(grave) + (a_mel(agudo) - a_mel(grave)) * static_cast<double>(b) /
                                              static_cast<double>(bandas + 1);
        bordes[b] = de_mel(mel) * static_cast<double>(n) / frecuencia;
    }
    // Each bin lies in the rising half of one band and the falling half of the one before.
    struct Parte {
        size_t bin, banda;
        double peso;
    };
    std::vector<Parte> partes;
    for (size_t k = 0; k < espectro.size(); ++k) {
        const double bin = static_cast<double>(k);
        for (size_t b = 0; b < bandas; ++b) {
            if (bin <= bordes[b] || bin >= bordes[b + 2]) continue;
            partes.push_back({k, b,
                              bin < bordes[b + 1]
                                  ? (bin - bordes[b]) / (bordes[b + 1] - bordes[b])
                                  : (bordes[b + 2] - bin) / (bordes[b + 2] - bordes[b + 1])});
        }
    }
    std::vector<double> cosenos;
    for (size_t c = 0; c < Timbre::coeficientes; ++c) {
        for (size_t b = 0; b < bandas; ++b) {
            cosenos.push_back(std::sqrt(2.0 / bandas) *
                              std::cos(std::numbers::pi * static_cast<double>(c + 1) *
                                       (static_cast<double>(b) + 0.5) / bandas));
        }
    }
    std::array<double, bandas> energia{};
    for (size_t inicio = 0; inicio + largo <= muestras.size(); inicio += salto) {
        for (size_t i = 0; i < largo; ++i) trozo[i] = muestras[inicio + i] * hann[i];
        fft.directa(trozo, espectro);
        energia.fill(0);
        double total = 0;
        for (const auto& valor : espectro) total += std::norm(valor);
        for (const Parte& parte : partes)
            energia[parte.banda] += std::norm(espectro[parte.bin]) * parte.peso;
        for (double& e : energia) e = 10 * std::log10(e + 1e-10);
        // The outline of the bands, without their mean: the cosines of the first few periods
        // over them.
        Trama trama{};
        for (size_t c = 0; c < trama.size(); ++c) {
            double suma = 0;
            for (size_t b = 0; b < bandas; ++b) suma += energia[b] * cosenos[c * bandas + b];
            trama[c] = static_cast<float>(suma);
        }
        timbre.tramas.push_back(trama);
        timbre.nivel.push_back(
            static_cast<float>(10 * std::log10(total / static_cast<double>(largo) + 1e-12)));
    }
    timbre.tono = tonos(muestras, frecuencia, timbre.tramas.size());
    return timbre;
}

double timbre::diferencia(const Timbre& timbre, const proyecto::Tramo& una,
                          const proyecto::Tramo& otra) {
    const auto primera = tramas_de(timbre, una);
    const double entre_ellas = alineadas(primera, tramas_de(timbre, otra));
    // What the first sounds like beside other speech of the same voice and length: the speech
    // right after the second and right before the first.
    const double total = static_cast<double>(timbre.tramas.size()) * Timbre::salto;
    std::vector<double> otras;
    for (const double desde : {otra.hasta, otra.hasta + otra.duracion(),
                               una.desde - otra.duracion(), una.desde - 2 * otra.duracion()}) {
        if (desde < 0 || desde + otra.duracion() > total) continue;
        const double d = alineadas(primera, tramas_de(timbre, {desde, desde + otra.duracion()}));
        if (std::isfinite(d)) otras.push_back(d);
    }
    if (otras.empty() || !std::isfinite(entre_ellas)) return 0;
    std::ranges::sort(otras);
    return entre_ellas / otras[otras.size() / 2];
}

}  // namespace tovel::voz
