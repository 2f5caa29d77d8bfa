/*
 * Reads one stream of a file packet by packet and decodes it into frames. After `abrir` the
 * context can still be adjusted, and `abrir_decodificador` must succeed before `decodificar` is
 * called. `decodificar` asks the decoder for a frame first, and goes to the file through
 * `alimentar` and `leer_paquete` only when the decoder wants input. The flags for draining,
 * changing and finished carry over between calls, and a successful seek in `ir_a` clears them.
 */
#include "medios/interno/flujo.hpp"

#include <cmath>

#include "base/numeros.hpp"

namespace tovel::medios {
namespace {

/// This many bad packets in a row are no longer damage: the stream cannot be decoded.
constexpr int max_danados = 1000;

/// Decoders disagree on how to say that a packet makes no sense.
bool es_dano(int codigo) {
    return codigo == AVERROR_INVALIDDATA || codigo == AVERROR_PATCHWELCOME ||
           codigo == AVERROR(EPERM) || codigo == AVERROR(EINVAL) || codigo == AVERROR(ERANGE);
}

}  // namespace

Flujo::Flujo(Entrada entrada, AVStream& pista)
    : entrada_(std::move(entrada)), pista_(&pista), inicio_(inicio_de(*entrada_)) {}

ResultadoMedios<Flujo> Flujo::abrir(const Ruta& ruta, AVMediaType tipo) {
    Entrada entrada = INTENTAR(abrir_entrada(ruta));
    AVStream* pista = mejor_pista(*entrada, tipo);
    if (!pista) {
        using enum ErrorMedios::Tipo;
        return fallo(ErrorMedios{tipo == AVMEDIA_TYPE_VIDEO ? SinVideo : SinAudio});
    }
    for (AVStream* otra : std::span(entrada->streams, entrada->nb_streams)) {
        if (otra != pista) otra->discard = AVDISCARD_ALL;
    }
    Flujo flujo(std::move(entrada), *pista);
    INTENTAR(comprobar(avcodec_parameters_to_context(flujo.contexto_.get(), pista->codecpar)));
    flujo.contexto_->pkt_timebase = pista->time_base;
    return flujo;
}

ResultadoMedios<> Flujo::abrir_decodificador(const AVCodec* codec) {
    codec_ = codec;
    // Read before opening, as FFmpeg may replace a 0 with the count it picks.
    hilos_ = contexto_->thread_count;
    return comprobar(codec ? avcodec_open2(contexto_.get(), codec, nullptr)
                           : AVERROR_DECODER_NOT_FOUND);
}

ResultadoMedios<Marco> Flujo::decodificar(const Filtro& filtro) {
    Marco marco = nuevo_marco();
    int danados = 0;
    while (!terminado_) {
        int codigo = avcodec_receive_frame(contexto_.get(), marco.get());
        if (codigo >= 0) {
            dio_algo_ = true;
            return marco;
        }
        if (codigo == AVERROR(EAGAIN) && !vaciando_) codigo = alimentar(filtro);
        // With a change under way, the end of the old decoder is not the end of the stream.
        if (codigo == AVERROR_EOF && cambiando_) codigo = seguir_tras_cambio();
        if (codigo == AVERROR_EOF || codigo == AVERROR(EAGAIN)) {
            // Set before the error is reported, so that a further call returns null instead of
            // failing again.
            terminado_ = true;
            INTENTAR(comprobar(error_de_lectura_));
        } else if (codigo < 0) {
            // The count starts anew with each call: 1000 damaged results without a frame are
            // skipped, and the next one fails.
            if (!es_dano(codigo) || ++danados > max_danados)
                return fallo(ErrorMedios::de_ffmpeg(codigo));
            if (primer_dano_ == 0) primer_dano_ = codigo;
        }
    }
    return Marco();
}

int Flujo::alimentar(const Filtro& filtro) {
    int codigo = 0;
    while ((codigo = leer_paquete()) >= 0) {
        if (filtro && !filtro(*paquete_)) continue;
        // Another decoder can start only at a picture that needs none before it.
        if (hilos_pendientes_ && (paquete_->flags & AV_PKT_FLAG_KEY) != 0) {
            // The key packet stays in `paquete_`, and nothing is read over it while `vaciando_` is
            // set.
            cambiando_ = vaciando_ = true;
            return avcodec_send_packet(contexto_.get(), nullptr);
        }
        codigo = avcodec_send_packet(contexto_.get(), paquete_.get());
        // `decodificar` would take EAGAIN for the end of the stream.
        return codigo == AVERROR(EAGAIN) ? 0 : codigo;
    }
    // A failed read drains the decoder just as the end does, so the frames before it still come
    // out.
    if (!es_fin_de_archivo(codigo)) error_de_lectura_ = codigo;
    vaciando_ = true;
    return avcodec_send_packet(contexto_.get(), nullptr);
}

int Flujo::leer_paquete() {
    for (int danados = 0;;) {
        av_packet_unref(paquete_.get());
        const int codigo = av_read_frame(entrada_.get(), paquete_.get());
        if (codigo == AVERROR(EAGAIN)) continue;
        if (codigo == AVERROR_INVALIDDATA && ++danados <= max_danados) continue;
        if (codigo < 0) return codigo;
        // An empty packet would tell the decoder that the stream has ended.
        if (paquete_->stream_index != pista_->index || paquete_->size == 0) continue;
        if (!primera_marca_) {
            primera_marca_ = paquete_->dts != AV_NOPTS_VALUE   ? paquete_->dts
                             : paquete_->pts != AV_NOPTS_VALUE ? paquete_->pts
                                                               : marca(0);
        }
        return 0;
    }
}

bool Flujo::es_fin_de_archivo(int codigo) const {
    const AVIOContext* archivo = entrada_->pb;
    // An I/O error wins over an end-of-file code. Without one, a file cut inside a packet may give
    // another code, but `eof_reached` still marks it as ended.
    if (archivo && archivo->error < 0 && archivo->error != AVERROR_EOF) return false;
    return codigo == AVERROR_EOF || (archivo && archivo->eof_reached);
}

// Rounds down, so that a seek target is not later than `t`. With a start of 1.5 s and a time base
// of 1/90000, 2 s gives 3.5 * 90000 = 315000.
int64_t Flujo::marca(double t) const {
    // Well inside the range, as demuxers add offsets to it.
    const double marcas = std::floor((t + inicio_) / av_q2d(pista_->time_base));
    return base::saturar<int64_t>(std::clamp(marcas, -0x1p60, 0x1p60));
}

bool Flujo::buscar(double t) {
    // After the jump, the first packet read need no longer be the stream's first.
    if (!primera_marca_) primera_marca_ = marca(0);
    return ir_a(marca(t), AVSEEK_FLAG_BACKWARD) >= 0;
}

// Some containers seek by decoding time, so the first picture's own time would land past it.
ResultadoMedios<> Flujo::rebobinar() {
    if (!primera_marca_ && !vaciando_) return {};
    int codigo = 0;
    // Tries a key frame at or before the mark, then one after it, then any frame at all.
    for (const int modo : {AVSEEK_FLAG_BACKWARD, 0, AVSEEK_FLAG_BACKWARD | AVSEEK_FLAG_ANY}) {
        codigo = ir_a(primera_marca_.value_or(0), modo);
        if (codigo >= 0) break;
    }
    return comprobar(codigo);
}

int Flujo::ir_a(int64_t marca, int modo) {
    const int codigo = av_seek_frame(entrada_.get(), pista_->index, marca, modo);
    if (codigo >= 0) {
        if (!reabrir()) avcodec_flush_buffers(contexto_.get());
        vaciando_ = terminado_ = cambiando_ = false;
        error_de_lectura_ = 0;
    }
    return codigo;
}

bool Flujo::reabrir() {
    if (!hilos_pendientes_) return false;
    // Clears the request even if opening fails, so that it is not retried at each key packet.
    const int hilos = *std::exchange(hilos_pendientes_, std::nullopt);
    Contexto nuevo = nuevo_contexto(codec_);
    if (!nuevo || avcodec_parameters_to_context(nuevo.get(), pista_->codecpar) < 0) return false;
    nuevo->pkt_timebase = pista_->time_base;
    nuevo->thread_count = hilos;
    nuevo->thread_type = contexto_->thread_type;
    nuevo->skip_frame = contexto_->skip_frame;
    if (avcodec_open2(nuevo.get(), codec_, nullptr) < 0) return false;
    contexto_ = std::move(nuevo);
    hilos_ = hilos;
    return true;
}

int Flujo::seguir_tras_cambio() {
    // A drained decoder takes packets again only after a flush; a new one needs none.
    if (!reabrir()) avcodec_flush_buffers(contexto_.get());
    cambiando_ = vaciando_ = false;
    const int codigo = avcodec_send_packet(contexto_.get(), paquete_.get());
    return codigo == AVERROR(EAGAIN) ? 0 : codigo;
}

}  // namespace tovel::medios
