/*
 * Encodes pictures with the first candidate that proves to work. `elegir` tries one through
 * `ensayar`, then opens it again with `abrir`, which sets up the encoder, the output frame and the
 * scaler. After `unir_a` has set the stream index, RGBA bytes go through `convertir` into
 * `cuadro_salida_`, while a `Cuadro` goes straight to the encoder or through `entre_yuv_`. Both
 * paths take their timestamps from `numerar`, and `vaciar` comes last.
 */
#include "medios/interno/pista_video.hpp"

#include <algorithm>

#include "base/texto.hpp"
#include "medios/interno/versiones.hpp"
#include "plataforma/hilos.hpp"

namespace tovel::medios {

ResultadoMedios<PistaVideo> PistaVideo::elegir(const OpcionesCodificador& opciones,
                                               std::span<const Candidato> candidatos) {
    std::vector<std::string> notas;
    for (const Candidato& candidato : candidatos) {
        const AVCodec* codec = avcodec_find_encoder_by_name(candidato.nombre);
        // Skipped without a note, so the final message lists just the candidates that were tried
        // and failed.
        if (!codec || (candidato.hardware && !opciones.hardware)) continue;
        // The lambda keeps a failed `INTENTAR` inside this attempt, so that the loop goes on to
        // the next candidate.
        auto pista = [&]() -> ResultadoMedios<PistaVideo> {
            // The trial has a track of its own, as it leaves its encoder drained and its numbering
            // moved on.
            INTENTAR(ensayar(candidato, *codec, opciones));
            return abrir(candidato, *codec, opciones);
        }();
        if (pista) return pista;
        notas.push_back(fmt::format("{}: {}", candidato.nombre, pista.error().texto()));
    }
    return fallo_ffmpeg("ningún codificador de video funcionó ({})", base::unir(notas, "; "));
}

// A hardware encoder may open and still fail on its first picture.
ResultadoMedios<> PistaVideo::ensayar(const Candidato& candidato, const AVCodec& codec,
                                      const OpcionesCodificador& opciones) {
    const Silencio silencio;
    PistaVideo pista = INTENTAR(abrir(candidato, codec, opciones));
    AVCodecContext* codificador = pista.codificador_.get();
    INTENTAR(pista.convertir(std::vector<uint8_t>(size_t{4} * opciones.ancho * opciones.alto)));
    INTENTAR(comprobar(avcodec_send_frame(codificador, pista.numerar(*pista.cuadro_salida_))));
    INTENTAR(comprobar(avcodec_send_frame(codificador, nullptr)));
    const Paquete paquete = nuevo_paquete();
    int paquetes = 0, codigo = 0;
    while ((codigo = avcodec_receive_packet(codificador, paquete.get())) >= 0) ++paquetes;
    // After the null frame the encoder must run until EOF; another code is a failure, and so is an
    // end without a packet.
    if (codigo != AVERROR_EOF) return comprobar(codigo);
    if (paquetes == 0) return fallo_ffmpeg("el cuadro de ensayo no produjo nada");
    return {};
}

ResultadoMedios<PistaVideo> PistaVideo::abrir(const Candidato& candidato, const AVCodec& codec,
                                              const OpcionesCodificador& opciones) {
    PistaVideo pista;
    pista.codificador_ = INTENTAR(abrir_candidato(candidato, codec, opciones));
    // The pixel format comes from the opened encoder, and the frame and the scaler are both built
    // from it.
    pista.disposicion_ = {pista.codificador_->pix_fmt, {opciones.ancho, opciones.alto}};
    pista.cuadro_salida_ = INTENTAR(reservar_marco(pista.disposicion_));
    INTENTAR(pista.crear_escalador());
    return pista;
}

ResultadoMedios<> PistaVideo::crear_escalador() {
    escalador_.reset(sws_alloc_context());
    if (!escalador_) return fallo_ffmpeg("sin memoria para swscale");
    const auto [ancho, alto] = disposicion_.tamano;
    // Source and destination have the same size, so only the format and colours change. Threads
    // stop at 4: 16 processors give 4, and 2 give 2.
    const std::initializer_list<std::pair<const char*, int64_t>> opciones{
        {"srcw", ancho},
        {"srch", alto},
        {"src_format", AV_PIX_FMT_RGBA},
        {"dstw", ancho},
        {"dsth", alto},
        {"dst_format", disposicion_.formato},
        {"sws_flags", SWS_BILINEAR},
        {"threads", std::min(plataforma::procesadores_disponibles(), 4U)},
    };
    const auto poner = [this](const auto& opcion) {
        return av_opt_set_int(escalador_.get(), opcion.first, opcion.second, 0) >= 0;
    };
    if (!std::ranges::all_of(opciones, poner) ||
        sws_init_context(escalador_.get(), nullptr, nullptr) < 0) {
        return fallo_ffmpeg("swscale no convierte RGBA a {}",
                            nombre_de_formato(disposicion_.formato));
    }
    fijar_colores(*escalador_, {.formato = AV_PIX_FMT_RGBA, .rango_completo = true}, disposicion_);
    return {};
}

ResultadoMedios<> PistaVideo::convertir(std::span<const uint8_t> rgba) {
    const auto [ancho, alto] = disposicion_.tamano;
    const size_t paso = size_t{4} * ancho;
    // swscale is given no buffer length, so it would read past the end of a shorter one.
    if (rgba.size() != paso * alto) {
        return fallo_ffmpeg("cuadro de {} bytes; a {}x{} se esperaban {}", rgba.size(), ancho, alto,
                            paso * alto);
    }
    // The encoder may still hold the previous picture's buffer; this gives the frame a new one
    // instead of overwriting it.
    INTENTAR(comprobar(av_frame_make_writable(cuadro_salida_.get())));
    // The empty `shared_ptr` owns nothing, so `rgba` must outlive the conversion.
    const Plano prestado{{std::shared_ptr<void>(), rgba.data()}, paso};
    const Marco origen =
        marco_de({.planos = {prestado}, .ancho = ancho, .alto = alto, .rango_completo = true});
    const int codigo = sws_scale_frame(escalador_.get(), cuadro_salida_.get(), origen.get());
    if (codigo >= 0) return {};
    return fallo_ffmpeg("swscale no pudo convertir a {}: {}",
                        nombre_de_formato(disposicion_.formato), texto_de_codigo(codigo));
}

AVFrame* PistaVideo::numerar(AVFrame& marco) {
    marco.color_primaries = AVCOL_PRI_BT709;
    marco.color_trc = AVCOL_TRC_BT709;
    // One tick per picture: 0, 1, 2. A picture whose conversion fails does not get here, and
    // leaves no hole.
    marco.pts = siguiente_pts_++;
    fijar_duracion(marco, 1);
    return &marco;
}

ResultadoMedios<> PistaVideo::unir_a(Contenedor& contenedor) {
    indice_ = INTENTAR(contenedor.crear_pista(*codificador_));
    return {};
}

ResultadoMedios<> PistaVideo::escribir(Contenedor& contenedor, std::span<const uint8_t> rgba) {
    INTENTAR(convertir(rgba));
    return contenedor.codificar(*codificador_, indice_, numerar(*cuadro_salida_));
}

ResultadoMedios<> PistaVideo::escribir(Contenedor& contenedor, const Cuadro& cuadro) {
    Marco marco = marco_de(cuadro);
    if (marco->format != disposicion_.formato) {
        marco = INTENTAR(entre_yuv_.escalar(*marco, disposicion_de(*marco), disposicion_));
    }
    return contenedor.codificar(*codificador_, indice_, numerar(*marco));
}

ResultadoMedios<> PistaVideo::vaciar(Contenedor& contenedor) {
    // A null frame makes the encoder give out the pictures it still holds.
    return contenedor.codificar(*codificador_, indice_, nullptr);
}

}  // namespace tovel::medios
