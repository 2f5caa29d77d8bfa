/*
 * Wraps FFmpeg's C calls for the rest of the code: allocations become owners that throw
 * `bad_alloc` instead of being null, and negative codes become errors. It also governs FFmpeg's
 * log level, which is one for the whole process.
 */
#include "medios/interno/ffmpeg.hpp"

#include <mutex>
#include <new>

#include "base/texto.hpp"

namespace tovel::medios {
namespace {

std::mutex mutex_de_silencios;
// Counts the `Silencio` objects alive on all threads, under the mutex. With two that overlap, the
// first to begin silences the log and the last to end restores it, in whatever order they end.
int silencios = 0;

template <class T>
T* exigir(T* puntero) {
    if (!puntero) throw std::bad_alloc();
    return puntero;
}

}  // namespace

void iniciar_ffmpeg() {
    static std::once_flag una_vez;
    // Just once, so that a later call can't undo a living `Silencio`.
    std::call_once(una_vez, av_log_set_level, AV_LOG_ERROR);
}

Silencio::Silencio() {
    const std::lock_guard cierre(mutex_de_silencios);
    if (silencios++ == 0) av_log_set_level(AV_LOG_QUIET);
}

Silencio::~Silencio() {
    const std::lock_guard cierre(mutex_de_silencios);
    if (--silencios == 0) av_log_set_level(AV_LOG_ERROR);
}

Marco nuevo_marco() {
    return Marco(exigir(av_frame_alloc()));
}

Paquete nuevo_paquete() {
    return Paquete(exigir(av_packet_alloc()));
}

Contexto nuevo_contexto(const AVCodec* codec) {
    return Contexto(exigir(avcodec_alloc_context3(codec)));
}

std::string texto_de_codigo(int codigo) {
    char texto[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(codigo, texto, sizeof texto);
    return texto;
}

ResultadoMedios<> comprobar(int codigo) {
    if (codigo < 0) return fallo(ErrorMedios::de_ffmpeg(codigo));
    return {};
}

std::string url_de_archivo(const Ruta& ruta) {
    // The prefix keeps a name with a colon, such as "a:b.mp4", from being read as a protocol.
    return "file:" + ruta.string();
}

std::string nombre_de_formato(int formato) {
    const char* nombre = av_get_pix_fmt_name(static_cast<AVPixelFormat>(formato));
    return nombre ? base::mayusculas_ascii(nombre) : "None";
}

// True when the format has at least one of `marcas`; an unknown format has none.
bool formato_tiene(int formato, uint64_t marcas) {
    const auto* descriptor = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(formato));
    return descriptor && (descriptor->flags & marcas) != 0;
}

ResultadoMedios<Remuestreador> crear_remuestreador(AVChannelLayout canales_entrada,
                                                   AVSampleFormat formato_entrada,
                                                   int frecuencia_entrada, int canales,
                                                   AVSampleFormat formato, int frecuencia) {
    // Some sources give a channel count without saying which is which. The usual layout for that
    // count is assumed, with 0 channels taken as 1.
    if (canales_entrada.order == AV_CHANNEL_ORDER_UNSPEC) {
        av_channel_layout_default(&canales_entrada, std::max(canales_entrada.nb_channels, 1));
    }
    AVChannelLayout canales_salida;
    av_channel_layout_default(&canales_salida, canales);
    SwrContext* crudo = nullptr;
    INTENTAR(comprobar(swr_alloc_set_opts2(&crudo, &canales_salida, formato, frecuencia,
                                           &canales_entrada, formato_entrada, frecuencia_entrada, 0,
                                           nullptr)));
    // Owned before `swr_init`, so a failure there frees it.
    Remuestreador remuestreador(crudo);
    INTENTAR(comprobar(swr_init(crudo)));
    return remuestreador;
}

}  // namespace tovel::medios
