/*
 * Keeps decoded sound as stereo floats at `frecuencia_`, in segments placed by frame number.
 * `anadir` resamples a decoded frame onto the last segment, or onto a new one after a gap;
 * `copiar` reads a range and `descartar_antes_de` frees the front. `remuestrear` appends to the
 * last segment, so a resampler may exist only while there is one.
 */
#include "medios/interno/ventana_audio.hpp"

#include <cmath>
#include <numeric>

#include "base/numeros.hpp"

namespace tovel::medios {
namespace {

/// A jump in the timestamps up to this long is jitter, and is closed up.
constexpr double max_hueco = 0.05;
/// Keeps a wild timestamp from overflowing frame arithmetic.
constexpr double max_segundos = 1e9;

}  // namespace

ResultadoMedios<> VentanaAudio::anadir(const AVFrame& marco, std::optional<double> t) {
    bool sigue = !tramos_.empty();
    if (sigue && t) {
        const int64_t retenidos =
            remuestreador_ ? swr_get_delay(remuestreador_.get(), frecuencia_) : 0;
        // Frames still inside the resampler count as part of the segment. At 48000, an end of
        // 96000 with 480 held puts the next frame at 2.01 s: 2.05 continues, 2.10 opens a new
        // segment.
        sigue = *t - static_cast<double>(*fin() + retenidos) / frecuencia_ <= max_hueco;
    }
    int saltadas = 0;
    if (!sigue) {
        // The tail belongs to the old segment, so it goes out before `abrir_tramo` adds another.
        INTENTAR(vaciar());
        const auto sobran =
            abrir_tramo(marco, std::clamp(t.value_or(0), -max_segundos, max_segundos));
        if (!sobran) return {};
        saltadas = *sobran;
    }
    INTENTAR(preparar_remuestreador(marco));

    const auto formato = static_cast<AVSampleFormat>(marco.format);
    const int canales = marco.ch_layout.nb_channels;
    const bool planar = av_sample_fmt_is_planar(formato) != 0;
    std::vector<const uint8_t*> planos(marco.extended_data,
                                       marco.extended_data + (planar ? canales : 1));
    for (const uint8_t*& plano : planos) {
        plano += saltadas * av_get_bytes_per_sample(formato) * (planar ? 1 : canales);
    }
    return remuestrear(planos.data(), marco.nb_samples - saltadas);
}

// Starts at an input sample that falls exactly on an output frame, so that the sound is the same
// wherever decoding began. Gives how many samples to skip for that; none when it is all of them.
std::optional<int> VentanaAudio::abrir_tramo(const AVFrame& marco, double t) {
    const int64_t entrada = std::max(marco.sample_rate, 1);
    const int64_t comun = std::gcd(entrada, frecuencia_);
    const int64_t periodo = entrada / comun;
    // Aligning could cost more than a tenth of a second here, so the start is just rounded: 44101
    // to 48000 has a period of 44101.
    if (periodo > entrada / 10) {
        tramos_.push_back({std::llround(t * frecuencia_)});
        return 0;
    }
    const int64_t primera = std::llround(t * entrada);
    // From 44100 to 48000, 147 samples make 160 frames. At 1.001 s the first sample is 44144, so
    // 103 are skipped and the segment starts at 44247 / 147 * 160 = 48160. The outer remainder
    // covers exact multiples and negative times.
    const int64_t saltadas = (periodo - primera % periodo) % periodo;
    if (saltadas >= marco.nb_samples) return std::nullopt;
    tramos_.push_back({(primera + saltadas) / periodo * (frecuencia_ / comun)});
    return static_cast<int>(saltadas);
}

ResultadoMedios<> VentanaAudio::preparar_remuestreador(const AVFrame& marco) {
    const std::tuple formato(marco.format, marco.sample_rate, marco.ch_layout.nb_channels);
    if (remuestreador_ && formato == formato_remuestreo_) return {};
    // Comes before `mono_` changes, as the old tail must be treated by the old format.
    INTENTAR(vaciar());
    // Mono is doubled by hand: the resampler would lower it by 3 dB.
    mono_ = marco.ch_layout.nb_channels < 2;
    remuestreador_ = INTENTAR(crear_remuestreador(
        marco.ch_layout, static_cast<AVSampleFormat>(marco.format), marco.sample_rate,
        mono_ ? 1 : 2, AV_SAMPLE_FMT_FLT, base::saturar<int>(frecuencia_)));
    formato_remuestreo_ = formato;
    return {};
}

ResultadoMedios<> VentanaAudio::vaciar() {
    if (!remuestreador_) return {};
    const base::AlSalir soltar([this] { remuestreador_.reset(); });
    return remuestrear(nullptr, 0);
}

ResultadoMedios<> VentanaAudio::remuestrear(const uint8_t** planos, int cuantas) {
    const int capacidad = std::max(swr_get_out_samples(remuestreador_.get(), cuantas), 1);
    temporal_.resize(size_t{2} * capacidad);
    auto* salida = reinterpret_cast<uint8_t*>(temporal_.data());
    const int cuadros = swr_convert(remuestreador_.get(), &salida, capacidad, planos, cuantas);
    INTENTAR(comprobar(cuadros));
    // Runs backwards, as going forwards would write over sample 1 before it is read.
    for (int i = cuadros - 1; mono_ && i >= 0; --i) {
        temporal_[2 * i] = temporal_[2 * i + 1] = temporal_[i];
    }
    std::vector<float>& muestras = tramos_.back().muestras;
    muestras.insert(muestras.end(), temporal_.begin(), temporal_.begin() + 2 * cuadros);
    return {};
}

void VentanaAudio::descartar_antes_de(int64_t cuadro) {
    while (tramos_.size() > 1 && tramos_.front().fin() <= cuadro) tramos_.pop_front();
    if (tramos_.empty()) return;
    Tramo& tramo = tramos_.front();
    // With frames 1000 to 3000 and `cuadro` 1500, 500 frames go, or 1000 values. The last segment
    // stays even when emptied, for the resampler to append to.
    const int64_t sobran = std::clamp(cuadro, tramo.inicio, tramo.fin()) - tramo.inicio;
    tramo.muestras.erase(tramo.muestras.begin(), tramo.muestras.begin() + 2 * sobran);
    tramo.inicio += sobran;
}

// Fills just what the segments cover and leaves the rest of `destino` untouched. For 512 frames
// from 1000, a long segment that starts at 1200 gives 312 frames, written from index 400.
void VentanaAudio::copiar(int64_t desde, std::span<float> destino) const {
    for (const Tramo& tramo : tramos_) {
        const int64_t a = std::max(desde, tramo.inicio);
        const int64_t b = std::min(desde + std::ssize(destino) / 2, tramo.fin());
        if (b <= a) continue;
        std::copy_n(tramo.muestras.begin() + 2 * (a - tramo.inicio), 2 * (b - a),
                    destino.begin() + 2 * (a - desde));
    }
}

std::optional<int64_t> VentanaAudio::inicio() const {
    return tramos_.empty() ? std::nullopt : std::optional(tramos_.front().inicio);
}

// Leaves out what the resampler holds, which `anadir` adds by itself.
std::optional<int64_t> VentanaAudio::fin() const {
    return tramos_.empty() ? std::nullopt : std::optional(tramos_.back().fin());
}

}  // namespace tovel::medios
