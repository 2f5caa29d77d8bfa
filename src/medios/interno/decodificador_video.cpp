/*
 * Picks a decoder for a video stream, attaches a GPU device to it if asked, and opens it.
 * `abrir_decodificador_video` leads: it turns away alpha on hardware, finds the codec, lets
 * `conectar_gpu` prepare the context and sets the threads. All of this must come before the
 * decoder is opened, when FFmpeg reads those fields. While decoding, FFmpeg calls
 * `elegir_formato_hw`, which finds the wanted format in the context's `opaque`.
 */
#include "medios/interno/decodificador_video.hpp"

#include <array>

#include "base/texto.hpp"

namespace tovel::medios {
namespace {

/// In order of preference. FFmpeg offers only those of the system it was built for.
constexpr std::array dispositivos{AV_HWDEVICE_TYPE_D3D11VA, AV_HWDEVICE_TYPE_DXVA2,
                                  AV_HWDEVICE_TYPE_VAAPI};

/// WebM keeps alpha in a side stream, which only libvpx's decoders read.
bool tiene_alfa_aparte(const AVStream& pista) {
    const AVDictionaryEntry* modo = av_dict_get(pista.metadata, "alpha_mode", nullptr, 0);
    return modo && base::recortar(modo->value) == "1";
}

const AVCodec* buscar_decodificador(const AVStream& pista) {
    const AVCodecID id = pista.codecpar->codec_id;
    if (tiene_alfa_aparte(pista) && (id == AV_CODEC_ID_VP8 || id == AV_CODEC_ID_VP9)) {
        const char* nombre = id == AV_CODEC_ID_VP8 ? "libvpx" : "libvpx-vp9";
        // An FFmpeg built without libvpx falls through to the default decoder, and the picture
        // then comes without its alpha.
        if (const AVCodec* codec = avcodec_find_decoder_by_name(nombre)) return codec;
    }
    return avcodec_find_decoder(id);
}

// A codec may list several configurations for one device type. Only those that work through
// `hw_device_ctx` will do, as that is the one field `conectar_gpu` fills.
const AVCodecHWConfig* configuracion_para(const AVCodec& codec, AVHWDeviceType tipo) {
    for (int i = 0; const AVCodecHWConfig* configuracion = avcodec_get_hw_config(&codec, i); ++i) {
        if (configuracion->device_type == tipo &&
            (configuracion->methods & AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX) != 0) {
            return configuracion;
        }
    }
    return nullptr;
}

ResultadoMedios<std::string_view> conectar_gpu(AVCodecContext& contexto, const AVCodec& codec) {
    // Devices that fail to open are expected here, as the loop just tries the next type, so
    // FFmpeg's log is kept quiet meanwhile.
    const Silencio silencio;
    for (const AVHWDeviceType tipo : dispositivos) {
        const AVCodecHWConfig* configuracion = configuracion_para(codec, tipo);
        if (!configuracion ||
            av_hwdevice_ctx_create(&contexto.hw_device_ctx, tipo, nullptr, nullptr, 0) < 0) {
            continue;
        }
        // The pixel format itself is stored in the pointer, not an address, so there is nothing to
        // free. `opaque` can't serve for anything else on this context.
        contexto.opaque = reinterpret_cast<void*>(static_cast<intptr_t>(configuracion->pix_fmt));
        contexto.get_format = elegir_formato_hw;
        // Decoders may draw surfaces from a fixed pool; these extra ones leave room for frames
        // that are still held outside the decoder.
        contexto.extra_hw_frames = 4;
        return av_hwdevice_get_type_name(tipo);
    }
    return fallo_ffmpeg("sin decodificación por hardware");
}

}  // namespace

// The wanted format may be missing from the list even after `conectar_gpu` succeeded, when the GPU
// can't take this stream; decoding then goes on in software. With neither kind on offer the result
// is `AV_PIX_FMT_NONE`, and decoding fails.
AVPixelFormat elegir_formato_hw(AVCodecContext* contexto, const AVPixelFormat* ofrecidos) {
    const auto deseado = reinterpret_cast<intptr_t>(contexto->opaque);
    AVPixelFormat por_software = AV_PIX_FMT_NONE;
    for (; *ofrecidos != AV_PIX_FMT_NONE; ++ofrecidos) {
        if (*ofrecidos == deseado) return *ofrecidos;
        if (por_software == AV_PIX_FMT_NONE &&
            !formato_tiene(*ofrecidos, AV_PIX_FMT_FLAG_HWACCEL)) {
            por_software = *ofrecidos;
        }
    }
    return por_software;
}

ResultadoMedios<std::optional<std::string_view>> abrir_decodificador_video(Flujo& flujo,
                                                                           const Ruta& ruta,
                                                                           bool hardware,
                                                                           int hilos) {
    AVCodecContext& contexto = flujo.contexto();
    if (hardware && (tiene_alfa_aparte(flujo.pista()) ||
                     formato_tiene(contexto.pix_fmt, AV_PIX_FMT_FLAG_ALPHA))) {
        return fallo_ffmpeg("un video con alfa se decodifica por software");
    }
    const AVCodec* codec = buscar_decodificador(flujo.pista());
    if (!codec) {
        return fallo(ErrorMedios::abrir(ruta, fmt::format("no hay decodificador para {}",
                                                          avcodec_get_name(contexto.codec_id))));
    }
    std::optional<std::string_view> aceleracion;
    if (hardware) aceleracion = INTENTAR(conectar_gpu(contexto, *codec));
    // The GPU does the work, so more threads would add delay and held surfaces rather than speed.
    // With one thread, `thread_type` has no effect.
    contexto.thread_count = hardware ? 1 : hilos;
    contexto.thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
    INTENTAR(flujo.abrir_decodificador(codec));
    return aceleracion;
}

}  // namespace tovel::medios
