#pragma once

#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "base/utiles.hpp"
#include "medios/error.hpp"

// FFmpeg's headers, owners for its handles, and its return codes as errors.
namespace tovel::medios {

using Contexto = base::Dueno<AVCodecContext, avcodec_free_context>;
using Marco = base::Dueno<AVFrame, av_frame_free>;
using Paquete = base::Dueno<AVPacket, av_packet_free>;
using Escalador = base::Dueno<SwsContext, sws_freeContext>;
using Remuestreador = base::Dueno<SwrContext, swr_free>;

/// Once for the process, before any other use of FFmpeg. From any thread.
void iniciar_ffmpeg();

/// Keeps FFmpeg from logging, on every thread, while something that may well fail is tried.
class Silencio {
public:
    Silencio();
    Silencio(const Silencio&) = delete;
    Silencio& operator=(const Silencio&) = delete;
    ~Silencio();
};

/// These throw `std::bad_alloc`, like any other allocation.
Marco nuevo_marco();
Paquete nuevo_paquete();
Contexto nuevo_contexto(const AVCodec* codec);

std::string texto_de_codigo(int codigo);
/// A negative return code as an error.
ResultadoMedios<> comprobar(int codigo);

template <class... Argumentos>
[[nodiscard]] std::unexpected<ErrorMedios> fallo_ffmpeg(fmt::format_string<Argumentos...> formato,
                                                        Argumentos&&... argumentos) {
    return fallo(
        ErrorMedios::ffmpeg(fmt::format(formato, std::forward<Argumentos>(argumentos)...)));
}

/// A path as FFmpeg must get it, so that a colon in it never selects a protocol.
std::string url_de_archivo(const Ruta& ruta);

/// "YUV420P", for messages.
std::string nombre_de_formato(int formato);
/// Whether a pixel format has any of these `AV_PIX_FMT_FLAG_` bits.
bool formato_tiene(int formato, uint64_t marcas);

/// A resampler to floats at `frecuencia`.
ResultadoMedios<Remuestreador> crear_remuestreador(AVChannelLayout canales_entrada,
                                                   AVSampleFormat formato_entrada,
                                                   int frecuencia_entrada, int canales,
                                                   AVSampleFormat formato, int frecuencia);

/// Options for a codec or a container.
class Diccionario {
public:
    Diccionario() = default;
    Diccionario(const Diccionario&) = delete;
    Diccionario& operator=(const Diccionario&) = delete;
    ~Diccionario() { av_dict_free(&entradas_); }

    void poner(const char* clave, const char* valor) { av_dict_set(&entradas_, clave, valor, 0); }
    AVDictionary** direccion() { return &entradas_; }

private:
    AVDictionary* entradas_ = nullptr;
};

}  // namespace tovel::medios
