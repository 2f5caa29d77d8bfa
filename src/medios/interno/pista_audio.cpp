/*
 * Turns interleaved stereo floats into encoded audio in a container. `escribir` alternates
 * `anadir`, which resamples into `pendientes_`, with `codificar`, which cuts that buffer into
 * frames for the encoder and leaves the remainder for the next call. `unir_a` must come before
 * `escribir` and `vaciar`, as it sets the stream index they use, and `vaciar` comes last.
 */
#include "medios/interno/pista_audio.hpp"

#include <array>
#include <cmath>

#include "base/numeros.hpp"
#include "medios/interno/versiones.hpp"

namespace tovel::medios {

EspecAudio espec_aac(int64_t bitrate) {
    // Static, because the result holds a span over this array.
    static constexpr std::array<uint32_t, 13> frecuencias{
        96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050, 16000, 12000, 11025, 8000, 7350};
    return {"aac", AV_SAMPLE_FMT_FLTP, bitrate, 0, frecuencias};
}

ResultadoMedios<PistaAudio> PistaAudio::abrir(const EspecAudio& espec, uint32_t frecuencia) {
    const AVCodec* codec = avcodec_find_encoder_by_name(espec.nombre);
    if (!codec)
        return fallo_ffmpeg("esta build de ffmpeg no tiene el codificador {}", espec.nombre);
    const int entrada = base::saturar<int>(frecuencia);
    const bool aceptada =
        espec.frecuencias.empty() || base::contiene(espec.frecuencias, frecuencia);

    PistaAudio pista;
    pista.codificador_ = nuevo_contexto(codec);
    AVCodecContext& contexto = *pista.codificador_;
    contexto.sample_fmt = espec.formato_muestra;
    // 22050 Hz is in the AAC list and stays, while 37800 Hz is not and is encoded at 48000.
    contexto.sample_rate = aceptada ? entrada : 48000;
    av_channel_layout_default(&contexto.ch_layout, 2);
    if (espec.bitrate > 0) contexto.bit_rate = espec.bitrate;
    contexto.bits_per_raw_sample = espec.bits_por_muestra;
    // One tick per sample, so timestamps are sample counts: at 48000 Hz, 96000 is 2 s.
    contexto.time_base = {1, contexto.sample_rate};
    contexto.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    INTENTAR(comprobar(avcodec_open2(&contexto, codec, nullptr)));
    pista.remuestreador_ =
        INTENTAR(crear_remuestreador(contexto.ch_layout, AV_SAMPLE_FMT_FLT, entrada, 2,
                                     AV_SAMPLE_FMT_FLT, contexto.sample_rate));
    return pista;
}

ResultadoMedios<> PistaAudio::unir_a(Contenedor& contenedor) {
    indice_ = INTENTAR(contenedor.crear_pista(*codificador_));
    return {};
}

ResultadoMedios<> PistaAudio::escribir(Contenedor& contenedor, std::span<const float> muestras) {
    if (muestras.size() % 2 != 0) {
        return fallo_ffmpeg("{} valores de audio: el estéreo intercalado va de dos en dos",
                            muestras.size());
    }
    // An even length, so that no left-right pair is split: 150000 values go as 65536, 65536 and
    // 18928.
    constexpr size_t max_trozo = 1 << 16;
    for (size_t i = 0; i < muestras.size(); i += max_trozo) {
        INTENTAR(anadir(muestras.subspan(i, std::min(max_trozo, muestras.size() - i))));
        INTENTAR(codificar(contenedor, false));
    }
    return {};
}

ResultadoMedios<> PistaAudio::vaciar(Contenedor& contenedor) {
    // The resampler's tail must be in `pendientes_` before the last, possibly short, frame is cut,
    // and only then does the null frame drain the encoder.
    INTENTAR(anadir({}));
    INTENTAR(codificar(contenedor, true));
    return contenedor.codificar(*codificador_, indice_, nullptr);
}

// With no samples, takes those that the resampler still holds.
ResultadoMedios<> PistaAudio::anadir(std::span<const float> muestras) {
    const auto cuadros = static_cast<int>(muestras.size() / 2);
    const int capacidad = swr_get_out_samples(remuestreador_.get(), cuadros);
    if (capacidad <= 0) return {};
    const size_t habia = pendientes_.size();
    // Grows to the upper bound and is cut back to what was made: 100 values, room for 1050 frames
    // and 1024 made give 2200, then 2148. A failure restores the old length.
    pendientes_.resize(habia + size_t{2} * capacidad);
    auto* salida = reinterpret_cast<uint8_t*>(pendientes_.data() + habia);
    const auto* entrada = reinterpret_cast<const uint8_t*>(muestras.data());
    const int hechos = swr_convert(remuestreador_.get(), &salida, capacidad,
                                   cuadros > 0 ? &entrada : nullptr, cuadros);
    pendientes_.resize(habia + size_t{2} * std::max(hechos, 0));
    return comprobar(hechos);
}

ResultadoMedios<> PistaAudio::codificar(Contenedor& contenedor, bool ultimo) {
    const size_t por_marco = 2 * (codificador_->frame_size > 0 ? codificador_->frame_size : 1024);
    std::span<const float> resto = pendientes_;
    // `resto` looks into `pendientes_`, so the erasing waits until the function ends, which covers
    // a failure halfway too.
    const base::AlSalir quitar_hechas(
        [&] { pendientes_.erase(pendientes_.begin(), pendientes_.end() - std::ssize(resto)); });
    // With 1024 samples a frame, 5000 values make two frames of 2048 values and leave 904; with
    // `ultimo`, those become a frame of 452 samples.
    while (resto.size() >= por_marco || (ultimo && !resto.empty())) {
        const size_t cuantas = std::min(resto.size(), por_marco);
        const Marco marco = INTENTAR(hacer_marco(resto.first(cuantas)));
        resto = resto.subspan(cuantas);
        siguiente_pts_ += marco->nb_samples;
        INTENTAR(contenedor.codificar(*codificador_, indice_, marco.get()));
    }
    return {};
}

ResultadoMedios<Marco> PistaAudio::hacer_marco(std::span<const float> muestras) const {
    Marco marco = nuevo_marco();
    marco->format = codificador_->sample_fmt;
    marco->sample_rate = codificador_->sample_rate;
    marco->nb_samples = static_cast<int>(muestras.size() / 2);
    av_channel_layout_default(&marco->ch_layout, 2);
    INTENTAR(comprobar(av_frame_get_buffer(marco.get(), 0)));
    marco->pts = siguiente_pts_;
    fijar_duracion(*marco, marco->nb_samples);
    for (size_t i = 0; i < muestras.size(); ++i) {
        // Value 5 is sample 2 of the right channel.
        if (marco->format == AV_SAMPLE_FMT_FLTP) {
            reinterpret_cast<float*>(marco->data[i % 2])[i / 2] = muestras[i];
        } else {
            // The product is in double, as a float cannot hold 2147483647; 0.5 becomes 1073741824.
            reinterpret_cast<int32_t*>(marco->data[0])[i] = base::saturar<int32_t>(
                std::round(std::clamp(muestras[i], -1.0f, 1.0f) * 2147483647.0));
        }
    }
    return marco;
}

}  // namespace tovel::medios
