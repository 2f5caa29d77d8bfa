/*
 * Decodes still pictures and encodes them as PNG. A file goes through `LectorVideo`, and bytes in
 * memory go to a decoder chosen by their signature; both paths end in `enderezar`, which scales,
 * converts to `Rgba8` and turns. `escalar` brings any picture to `Rgba8` at a given size, and
 * `codificar_png` relies on it before encoding.
 */
#include "medios/imagen.hpp"

#include <cstring>

#include "medios/interno/convertir.hpp"
#include "medios/interno/entrada.hpp"
#include "medios/video.hpp"

namespace tovel::medios {
namespace {

// Goes by the first bytes alone. In a WebP, bytes 4 to 7 hold the length of the RIFF chunk, so
// they are skipped and the name is looked for at 8.
AVCodecID codec_por_firma(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return AV_CODEC_ID_PNG;
    if (bytes.starts_with("\xFF\xD8\xFF")) return AV_CODEC_ID_MJPEG;
    if (bytes.starts_with("GIF8")) return AV_CODEC_ID_GIF;
    if (bytes.starts_with("BM")) return AV_CODEC_ID_BMP;
    if (bytes.size() > 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WEBP") {
        return AV_CODEC_ID_WEBP;
    }
    return AV_CODEC_ID_NONE;
}

/// Shrinks first, which leaves fewer pixels to turn.
ResultadoMedios<Cuadro> enderezar(const AVFrame& marco, uint32_t rotacion,
                                  std::optional<Tamano> maximo) {
    // The limit is for the upright picture but is applied before the turn. For a limit of 200 x
    // 100 and a turn of 90, the picture must first fit in 100 x 200.
    if (maximo && rotacion % 180 != 0) std::swap(maximo->ancho, maximo->alto);
    return INTENTAR(Conversor().convertir(marco, 0, FormatoCuadro::Rgba8, maximo)).rotar(rotacion);
}

// The encoder takes its size and pixel format from `marco`, so alpha is kept if the frame has it.
ResultadoMedios<std::string> codificar_marco_png(AVFrame& marco) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_PNG);
    if (!codec) return fallo(ErrorMedios::de_ffmpeg(AVERROR_ENCODER_NOT_FOUND));
    const Contexto contexto = nuevo_contexto(codec);
    contexto->width = marco.width;
    contexto->height = marco.height;
    contexto->pix_fmt = static_cast<AVPixelFormat>(marco.format);
    contexto->time_base = {1, 1};
    contexto->flags |= AV_CODEC_FLAG_BITEXACT;
    Diccionario opciones;
    opciones.poner("pred", "paeth");
    INTENTAR(comprobar(avcodec_open2(contexto.get(), codec, opciones.direccion())));
    INTENTAR(comprobar(avcodec_send_frame(contexto.get(), &marco)));
    // The null frame says that no more will come, so the encoder must hand over the packet of the
    // only picture.
    INTENTAR(comprobar(avcodec_send_frame(contexto.get(), nullptr)));
    const Paquete paquete = nuevo_paquete();
    INTENTAR(comprobar(avcodec_receive_packet(contexto.get(), paquete.get())));
    return std::string(reinterpret_cast<const char*>(paquete->data), paquete->size);
}

}  // namespace

ResultadoMedios<Cuadro> leer_imagen(const Ruta& ruta, std::optional<Tamano> maximo) {
    return leer_fotograma(ruta, 0, maximo);
}

ResultadoMedios<Cuadro> leer_fotograma(const Ruta& ruta, double t, std::optional<Tamano> maximo) {
    // At full size, going by way of YUV 4:2:0 would blur the colours of a picture that has more.
    const auto formato = maximo ? std::nullopt : std::optional(FormatoCuadro::Rgba8);
    auto lector = INTENTAR(LectorVideo::abrir(ruta, {.formato = formato}));
    const Cuadro original = INTENTAR(lector.cuadro_en(t));
    Cuadro derecho = INTENTAR(enderezar(*marco_de(original), lector.rotacion(), maximo));
    // `enderezar` sees only the raw frame, so what the reader knew about time and opacity is
    // carried over here.
    derecho.tiempo = original.tiempo;
    derecho.opaco = derecho.opaco || original.opaco;
    return derecho;
}

ResultadoMedios<Cuadro> decodificar_imagen(std::string_view bytes, std::optional<Tamano> maximo) {
    iniciar_ffmpeg();
    const AVCodec* codec = avcodec_find_decoder(codec_por_firma(bytes));
    // FFmpeg measures packets in `int`, so longer input is refused before the cast below. An
    // unknown signature ends here too, without a decoder.
    if (!codec || !std::in_range<int>(bytes.size())) {
        return fallo(ErrorMedios::de_ffmpeg(AVERROR_INVALIDDATA));
    }
    const Contexto contexto = nuevo_contexto(codec);
    // Set before any data is sent, so a header that claims more pixels fails instead of having
    // them allocated. The limit is 67,108,864 pixels, or 256 MiB at four bytes each.
    contexto->max_pixels = max_pixeles_imagen;
    INTENTAR(comprobar(avcodec_open2(contexto.get(), codec, nullptr)));
    const Paquete paquete = nuevo_paquete();
    INTENTAR(comprobar(av_new_packet(paquete.get(), static_cast<int>(bytes.size()))));
    // Copied because decoders may read past the end of the data, and `av_new_packet` adds the
    // zeroed padding for that, which `bytes` need not have.
    std::memcpy(paquete->data, bytes.data(), bytes.size());
    paquete->flags |= AV_PKT_FLAG_KEY;
    INTENTAR(comprobar(avcodec_send_packet(contexto.get(), paquete.get())));
    // Ends the input, so that a decoder that holds pictures back releases the first one. Only that
    // one is received, even from an animation.
    INTENTAR(comprobar(avcodec_send_packet(contexto.get(), nullptr)));
    const Marco marco = nuevo_marco();
    INTENTAR(comprobar(avcodec_receive_frame(contexto.get(), marco.get())));
    return enderezar(*marco, rotacion_de(*marco).value_or(0), maximo);
}

ResultadoMedios<Cuadro> escalar(const Cuadro& cuadro, Tamano tamano) {
    iniciar_ffmpeg();
    Cuadro escalado = INTENTAR(Conversor().a_rgba(*marco_de(cuadro), tamano));
    escalado.tiempo = cuadro.tiempo;
    escalado.opaco = escalado.opaco || cuadro.opaco;
    return escalado;
}

ResultadoMedios<std::string> codificar_png(const Cuadro& cuadro) {
    // Same size, so this only brings the other formats to `Rgba8`.
    const Cuadro rgba = INTENTAR(escalar(cuadro, {cuadro.ancho, cuadro.alto}));
    return codificar_marco_png(*marco_de(rgba));
}

}  // namespace tovel::medios
