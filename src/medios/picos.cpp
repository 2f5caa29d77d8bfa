/*
 * Condenses sound into the lowest and highest sample of each short bucket of time, and answers
 * questions from those pairs. ConstructorPicos folds interleaved stereo samples into one open
 * bucket and stores it when the running count of frames reaches another; terminar closes the last
 * one and derives the coarser levels, each from the level before. Of the readers, rango picks the
 * level that suits the length of time asked for, while the search for silence works on the finest.
 */
#include "medios/picos.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/numeros.hpp"

namespace tovel::medios {
namespace {

constexpr float escala = 32767;
constexpr size_t reduccion = 8;  // Buckets of one level in each bucket of the next.
// The extremes start crossed, so any ordinary sample replaces both, and a minimum still above the
// maximum means that no sample counted.
constexpr std::pair sin_muestras{std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::lowest()};
// Joining this with another pair through abarcar gives that other pair back.
constexpr ParPicos neutro{std::numeric_limits<int16_t>::max(), std::numeric_limits<int16_t>::min()};

ParPicos abarcar(ParPicos a, ParPicos b) {
    return {std::min(a.minimo, b.minimo), std::max(a.maximo, b.maximo)};
}

// Louder samples are clipped: 1.2 gives 32767, and -1 gives -32767, so both signs share one scale.
int16_t cuantizar(float muestra) {
    return static_cast<int16_t>(std::round(std::clamp(muestra, -1.0f, 1.0f) * escala));
}

Nivel reducir(const Nivel& fino) {
    Nivel grueso{.tasa = fino.tasa / reduccion, .canales = fino.canales};
    // Rounds up so that an incomplete last group keeps its bucket: 17 buckets become 3.
    grueso.pares.assign((fino.cubetas() + reduccion - 1) / reduccion * fino.canales, neutro);
    for (size_t i = 0; i < fino.pares.size(); ++i) {
        // In stereo, pair 19 is channel 1 of bucket 9; it goes to bucket 9 / 8 = 1, at index 1 * 2
        // + 1 = 3.
        ParPicos& par =
            grueso.pares[i / fino.canales / reduccion * fino.canales + i % fino.canales];
        par = abarcar(par, fino.pares[i]);
    }
    return grueso;
}

/// The peak of each bucket of the finest level, over its channels, in dBFS.
std::vector<float> niveles_db(const Picos& picos) {
    if (picos.niveles.empty()) return {};
    const Nivel& nivel = picos.niveles.front();
    const size_t canales = std::max(nivel.canales, 1u);
    std::vector<float> niveles(nivel.cubetas());
    for (size_t k = 0; k < niveles.size(); ++k) {
        int pico = 0;
        for (const ParPicos par : std::span(nivel.pares).subspan(k * canales, canales)) {
            pico = std::max({pico, std::abs(par.minimo), std::abs(par.maximo)});
        }
        // The floor turns digital silence into -200 dBFS, where the logarithm of zero would be
        // minus infinity.
        niveles[k] = 20 * std::log10(std::max(pico / escala, 1e-10f));
    }
    return niveles;
}

}  // namespace

// Both rates are raised to at least 1, which keeps the divisions by them defined; 1.0 comes first
// in std::max so that NaN gives 1 too.
ConstructorPicos::ConstructorPicos(uint32_t canales, double frecuencia, double tasa)
    : base_{.tasa = std::max(1.0, tasa), .canales = std::clamp(canales, 1u, 2u)},
      frecuencia_(std::max(1.0, frecuencia)),
      acumulado_{sin_muestras, sin_muestras} {}

void ConstructorPicos::agregar(std::span<const float> muestras) {
    for (size_t i = 0; i + 1 < muestras.size(); i += 2, ++cuenta_) {
        // Worked out from the total count, so rounding does not build up and the calls may cut the
        // sound anywhere between frames. At 48000 Hz and 400 buckets a second, frame 120 opens
        // bucket 1.
        const auto cubeta = base::saturar<uint64_t>(cuenta_ * base_.tasa / frecuencia_);
        if (cubeta != cubeta_) {
            cerrar_cubeta();
            // When there are more buckets than frames, some are skipped; they are filled with
            // zeros here so that a bucket's number still gives its place.
            base_.pares.resize(cubeta * base_.canales);
            cubeta_ = cubeta;
        }
        for (size_t canal = 0; canal < 2; ++canal) {
            auto& [minimo, maximo] = acumulado_[canal];
            minimo = std::min(minimo, muestras[i + canal]);  // In this order, NaN is ignored.
            maximo = std::max(maximo, muestras[i + canal]);
        }
    }
}

void ConstructorPicos::cerrar_cubeta() {
    // Before the first frame no bucket is open, so empty sound yields no pairs.
    if (!cubeta_) return;
    for (const auto& [minimo, maximo] : std::span(acumulado_).first(base_.canales)) {
        base_.pares.push_back(minimo > maximo ? ParPicos{}
                                              : ParPicos{cuantizar(minimo), cuantizar(maximo)});
    }
    acumulado_.fill(sin_muestras);
}

Picos ConstructorPicos::terminar() && {
    cerrar_cubeta();
    Picos picos{.duracion = cuenta_ / frecuencia_, .canales = base_.canales};
    base_.pares.shrink_to_fit();
    picos.niveles.push_back(std::move(base_));
    // From 400 buckets a second this makes levels of 50 and 6.25, and stops because the next would
    // have fewer than 2 a second.
    while (picos.niveles.back().tasa / reduccion >= 2 && picos.niveles.back().cubetas() >= 2) {
        picos.niveles.push_back(reducir(picos.niveles.back()));
    }
    return picos;
}

std::optional<std::pair<float, float>> Picos::rango(double a, double b, uint32_t primero,
                                                    uint32_t fin) const {
    if (!std::isfinite(a) || !std::isfinite(b) || niveles.empty()) return std::nullopt;
    if (a > b) std::swap(a, b);
    if (b <= 0 || a >= duracion) return std::nullopt;

    // Goes from the coarsest level to the first whose buckets are no longer than the span. With
    // rates of 400, 50 and 6.25, a span of 0.1 s takes 50, as 1 / 6.25 = 0.16 is too long. A span
    // shorter than the finest bucket uses the finest level.
    const auto grueso = std::find_if(niveles.rbegin(), niveles.rend(),
                                     [&](const Nivel& nivel) { return 1 / nivel.tasa <= b - a; });
    const Nivel& nivel = grueso == niveles.rend() ? niveles.front() : *grueso;
    if (nivel.cubetas() == 0) return std::nullopt;
    const size_t desde = std::min(base::saturar<size_t>(a * nivel.tasa), nivel.cubetas() - 1);
    // At least one bucket is read, even when `a` equals `b`. `desde` stops at the last bucket, so
    // the lower bound of the clamp cannot pass the upper.
    const size_t hasta =
        std::clamp(base::saturar<size_t>(std::ceil(b * nivel.tasa)), desde + 1, nivel.cubetas());

    ParPicos total = neutro;
    for (size_t k = desde; k < hasta; ++k) {
        for (size_t canal = primero; canal < std::min(fin, nivel.canales); ++canal) {
            total = abarcar(total, nivel.pares[k * nivel.canales + canal]);
        }
    }
    return std::pair(total.minimo / escala, total.maximo / escala);
}

float Picos::umbral_silencio() const {
    std::vector<float> db = niveles_db(*this);
    if (db.empty()) return -50;
    const auto percentil = [&](double fraccion) {
        // nth_element reorders `db`, which is harmless as it is a local copy and the order in time
        // does not matter here.
        const auto lugar = db.begin() + std::llround(fraccion * (db.size() - 1));
        std::ranges::nth_element(db, lugar);
        return *lugar;
    };
    const float fondo = percentil(0.1), voz = percentil(0.9);
    // A quarter of the way up from the quiet tenth to the loud one: -60 and -20 give -50.
    return std::clamp(fondo + 0.25f * (voz - fondo), -70.0f, -30.0f);
}

std::vector<std::pair<double, double>> Picos::tramos_silenciosos(float umbral_db,
                                                                 double minimo) const {
    const std::vector<float> db = niveles_db(*this);
    const auto callada = [umbral_db](float nivel) { return nivel < umbral_db; };
    // Called just inside the loop, which an empty `db` does not enter, so there is a first level
    // to read.
    const auto instante = [&](auto cubeta) { return (cubeta - db.begin()) / niveles.front().tasa; };
    std::vector<std::pair<double, double>> tramos;
    for (auto desde = std::ranges::find_if(db, callada); desde != db.end();) {
        const auto hasta = std::find_if_not(desde, db.end(), callada);
        // The last bucket may reach past the end of the sound, so the stretch is cut at the
        // duration.
        const double inicio = instante(desde), fin = std::min(instante(hasta), duracion);
        if (fin - inicio >= minimo) tramos.emplace_back(inicio, fin);
        desde = std::find_if(hasta, db.end(), callada);
    }
    return tramos;
}

}  // namespace tovel::medios
