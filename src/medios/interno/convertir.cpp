/*
 * Converts pictures both ways between FFmpeg's `AVFrame` and `Cuadro`, sharing pixels where it can
 * and calling swscale where it can't. `convertir` first brings a GPU frame into memory, then
 * settles format and size; `hacer_cuadro` settles the colours and either references the frame's
 * buffers or asks `escalar` for new ones. Either way, the planes of the result keep the `AVFrame`
 * alive. `marco_de` goes the other way. A `Conversor` changes its cached scaler as it works,
 * without a lock, so two threads must not use one at once.
 */
#include "medios/interno/convertir.hpp"

#include <array>
#include <cmath>

extern "C" {
#include <libavutil/hwcontext.h>
}

#include "base/numeros.hpp"

namespace tovel::medios {
namespace {

struct Formato {
    AVPixelFormat pixeles;
    int planos;
    const char* nombre;
};

// The enumerator's value is the index, so the rows must keep the order of `FormatoCuadro`, and a
// new format needs a row here.
const Formato& describir(FormatoCuadro formato) {
    static constexpr std::array<Formato, 4> formatos{{
        {AV_PIX_FMT_RGBA, 1, "Rgba8"},
        {AV_PIX_FMT_YUV420P, 3, "Yuv420p"},
        {AV_PIX_FMT_NV12, 2, "Nv12"},
        {AV_PIX_FMT_BGRA, 1, "Bgra8"},
    }};
    return formatos[std::to_underlying(formato)];
}

// Indexed by the enumerator's value, like `describir`. Each entry is one that `matriz_de` reads
// back as the same matrix, so a picture that goes through `marco_de` keeps its own.
AVColorSpace espacio_de(MatrizColor matriz) {
    constexpr std::array espacios{AVCOL_SPC_BT470BG, AVCOL_SPC_BT709, AVCOL_SPC_BT2020_NCL};
    return espacios[std::to_underlying(matriz)];
}

MatrizColor matriz_de(const AVFrame& marco) {
    switch (marco.colorspace) {
        case AVCOL_SPC_BT709: return MatrizColor::Bt709;
        case AVCOL_SPC_FCC:
        case AVCOL_SPC_BT470BG:
        case AVCOL_SPC_SMPTE170M: return MatrizColor::Bt601;
        case AVCOL_SPC_BT2020_NCL:
        case AVCOL_SPC_BT2020_CL: return MatrizColor::Bt2020;
        // A frame that names no known matrix is judged by its height: 1080 lines give Bt709, 576
        // give Bt601. RGB frames may land here too, but `hacer_cuadro` replaces their matrix.
        default: return marco.height >= 720 ? MatrizColor::Bt709 : MatrizColor::Bt601;
    }
}

/// The deprecated JPEG formats are the plain ones at full range.
AVPixelFormat sin_rango(int formato) {
    switch (formato) {
        case AV_PIX_FMT_YUVJ420P: return AV_PIX_FMT_YUV420P;
        case AV_PIX_FMT_YUVJ422P: return AV_PIX_FMT_YUV422P;
        case AV_PIX_FMT_YUVJ444P: return AV_PIX_FMT_YUV444P;
        case AV_PIX_FMT_YUVJ440P: return AV_PIX_FMT_YUV440P;
        default: return static_cast<AVPixelFormat>(formato);
    }
}

// The output format when the caller asks for none. Grey, palette, RGB and alpha sources become
// Rgba8, which can hold all they have; other YUV, such as 4:2:2 or 10 bits, is brought down to
// Yuv420p.
FormatoCuadro formato_natural(AVPixelFormat formato) {
    if (formato == AV_PIX_FMT_NV12) return FormatoCuadro::Nv12;
    const auto* descriptor = av_pix_fmt_desc_get(formato);
    const bool sin_croma = descriptor && descriptor->nb_components < 3;
    constexpr auto no_yuv = AV_PIX_FMT_FLAG_PAL | AV_PIX_FMT_FLAG_RGB | AV_PIX_FMT_FLAG_ALPHA;
    return sin_croma || formato_tiene(formato, no_yuv) ? FormatoCuadro::Rgba8
                                                       : FormatoCuadro::Yuv420p;
}

// Fills in only the description. `reservar_marco` needs format and size set before FFmpeg can work
// out the buffers; `marco_de` points the planes at pixels that exist already.
Marco marco_sin_pixeles(const Disposicion& disposicion) {
    Marco marco = nuevo_marco();
    marco->format = disposicion.formato;
    marco->width = base::saturar<int>(disposicion.tamano.ancho);
    marco->height = base::saturar<int>(disposicion.tamano.alto);
    marco->colorspace = espacio_de(disposicion.matriz);
    marco->color_range = disposicion.rango_completo ? AVCOL_RANGE_JPEG : AVCOL_RANGE_MPEG;
    return marco;
}

}  // namespace

Disposicion disposicion_de(const AVFrame& marco) {
    const AVPixelFormat formato = sin_rango(marco.format);
    // `sin_rango` changes nothing but the JPEG formats, so a format that differs from the frame's
    // own means full range, even where `color_range` says nothing.
    return {
        .formato = formato,
        .tamano = {base::saturar<uint32_t>(marco.width), base::saturar<uint32_t>(marco.height)},
        .matriz = matriz_de(marco),
        .rango_completo = marco.color_range == AVCOL_RANGE_JPEG || formato != marco.format,
    };
}

// One scale serves both sides, the smaller of the two ratios, and it never enlarges. For 1920×1080
// within 854×480 the ratios are 0.4448 and 0.4444, so the width comes to 853 and the height to
// 480. A `maximo` side of 0 counts as 1.
Tamano ajustar(Tamano tamano, Tamano maximo, FormatoCuadro formato) {
    const double escala = std::min(std::max<double>(maximo.ancho, 1) / tamano.ancho,
                                   std::max<double>(maximo.alto, 1) / tamano.alto);
    if (escala >= 1) return tamano;
    const auto lado = [&](uint32_t original) {
        auto pixeles = base::saturar<uint32_t>(std::round(original * escala));
        // Planes with halved chroma want even sides: the 853 above becomes 852 in YUV and stays
        // 853 in RGB. The floor of 2 wins over `maximo` when that is smaller still. A picture
        // returned unscaled keeps its odd sides.
        if (!es_rgb(formato)) pixeles &= ~1u;
        return std::max(pixeles, 2u);
    };
    return {lado(tamano.ancho), lado(tamano.alto)};
}

ResultadoMedios<Marco> reservar_marco(const Disposicion& disposicion) {
    Marco marco = marco_sin_pixeles(disposicion);
    // Rows are aligned to 64 bytes, so they may end in padding: readers must step by `linesize`,
    // not by the width.
    INTENTAR(comprobar(av_frame_get_buffer(marco.get(), 64)));
    return marco;
}

Marco marco_de(const Cuadro& cuadro) {
    Marco marco = marco_sin_pixeles({describir(cuadro.formato).pixeles,
                                     {cuadro.ancho, cuadro.alto},
                                     cuadro.matriz,
                                     cuadro.rango_completo});
    for (size_t i = 0; i < cuadro.planos.size(); ++i) {
        // The copy of the `Plano` shares ownership of the pixels, and FFmpeg's buffer holds it as
        // its opaque pointer. When the last reference to the buffer goes, the callback deletes the
        // copy and with it that share.
        auto plano = std::make_unique<Plano>(cuadro.planos[i]);
        // Planes after the first are 4:2:0 chroma, with half the rows, rounded up: 541 for a
        // height of 1081.
        const size_t filas = i == 0 ? cuadro.alto : (cuadro.alto + 1) / 2;
        marco->data[i] = const_cast<uint8_t*>(plano->datos.get());
        marco->linesize[i] = static_cast<int>(plano->paso);
        // The read-only flag is what makes the `const_cast` above tenable: FFmpeg then reports the
        // frame as not writable, and `av_frame_make_writable` copies it instead of touching the
        // shared pixels.
        marco->buf[i] = av_buffer_create(
            marco->data[i], plano->paso * filas,
            [](void* dueno, uint8_t*) { delete static_cast<Plano*>(dueno); }, plano.get(),
            AV_BUFFER_FLAG_READONLY);
        // Until this check passes, `plano` still owns the copy and frees it on the throw.
        // Afterwards the buffer's callback does, so it must be released here or it would be
        // deleted twice.
        if (!marco->buf[i]) throw std::bad_alloc();
        plano.release();
    }
    return marco;
}

void fijar_colores(SwsContext& escalador, const Disposicion& origen, const Disposicion& destino) {
    constexpr int unidad = 1 << 16;
    sws_setColorspaceDetails(
        &escalador, sws_getCoefficients(espacio_de(origen.matriz)), origen.rango_completo,
        sws_getCoefficients(espacio_de(destino.matriz)),
        destino.rango_completo || formato_tiene(destino.formato, AV_PIX_FMT_FLAG_RGB), 0, unidad,
        unidad);
}

ResultadoMedios<Cuadro> Conversor::convertir(const AVFrame& marco, double tiempo,
                                             std::optional<FormatoCuadro> formato,
                                             std::optional<Tamano> maximo) {
    if (formato_tiene(marco.format, AV_PIX_FMT_FLAG_HWACCEL)) {
        const Marco en_memoria = nuevo_marco();
        INTENTAR(comprobar(av_hwframe_transfer_data(en_memoria.get(), &marco, 0)));
        // The transfer brings the pixels; the matrix and range come with the properties. Without
        // them `disposicion_de` would guess the matrix from the height. The copy is no longer a
        // hardware frame, so the call below recurses just once.
        INTENTAR(comprobar(av_frame_copy_props(en_memoria.get(), &marco)));
        return convertir(*en_memoria, tiempo, formato, maximo);
    }
    const Disposicion origen = disposicion_de(marco);
    const FormatoCuadro salida = formato.value_or(formato_natural(origen.formato));
    const Tamano tamano = maximo ? ajustar(origen.tamano, *maximo, salida) : origen.tamano;
    Cuadro cuadro = INTENTAR(hacer_cuadro(marco, origen, salida, tamano));
    cuadro.tiempo = tiempo;
    return cuadro;
}

ResultadoMedios<Cuadro> Conversor::a_rgba(const AVFrame& marco, Tamano tamano) {
    return hacer_cuadro(marco, disposicion_de(marco), FormatoCuadro::Rgba8, tamano);
}

ResultadoMedios<Cuadro> Conversor::hacer_cuadro(const AVFrame& marco, Disposicion origen,
                                                FormatoCuadro formato, Tamano tamano) {
    if (marco.width < 1 || marco.height < 1) return fallo_ffmpeg("cuadro vacío");
    const auto& [pixeles, planos, nombre] = describir(formato);
    Disposicion destino{pixeles, tamano};
    // RGB and palette sources have no YUV matrix, so they take the destination's default, Bt709.
    // From YUV to YUV the matrix and range carry over and the colours stay as they were. From YUV
    // to RGB the source keeps its own matrix, which is needed to decode it.
    if (formato_tiene(origen.formato, AV_PIX_FMT_FLAG_RGB | AV_PIX_FMT_FLAG_PAL)) {
        origen.matriz = destino.matriz;
    } else if (!es_rgb(formato)) {
        destino.matriz = origen.matriz;
        destino.rango_completo = origen.rango_completo;
    }

    // A negative `linesize` means rows stored bottom up, which the unsigned step of a `Cuadro`
    // can't express, so such a frame goes through swscale even when format and size match.
    const bool tal_cual =
        origen.formato == pixeles && origen.tamano == tamano &&
        std::all_of(marco.linesize, marco.linesize + planos, [](int paso) { return paso > 0; });
    Marco salida = nuevo_marco();
    if (tal_cual) {
        INTENTAR(comprobar(av_frame_ref(salida.get(), &marco)));
    } else if (!sws_isSupportedInput(origen.formato)) {
        return fallo_ffmpeg("swscale no admite {} → {}", nombre_de_formato(marco.format), nombre);
    } else {
        salida = INTENTAR(escalar(marco, origen, destino));
    }

    // Each plane's pointer shares ownership of the whole frame, so the pixels last until the last
    // plane is dropped, even after the caller reuses `marco`.
    const std::shared_ptr<AVFrame> dueno = std::move(salida);
    Cuadro cuadro{
        .ancho = tamano.ancho,
        .alto = tamano.alto,
        .rango_completo = destino.rango_completo,
        .matriz = destino.matriz,
        .formato = formato,
        .opaco = es_rgb(formato) &&
                 !formato_tiene(origen.formato, AV_PIX_FMT_FLAG_ALPHA | AV_PIX_FMT_FLAG_PAL)};
    for (int i = 0; i < planos; ++i) {
        cuadro.planos.push_back({{dueno, dueno->data[i]}, static_cast<size_t>(dueno->linesize[i])});
    }
    return cuadro;
}

ResultadoMedios<Marco> Conversor::escalar(const AVFrame& marco, const Disposicion& origen,
                                          const Disposicion& destino) {
    // Shrinking 4:2:0 to RGB the quick way, the planes are shrunk first and then turned to RGB at
    // their new size: swscale has quick code for both steps, and none for the two at once, which
    // took twice their time.
    const bool encoge =
        destino.tamano.ancho < origen.tamano.ancho && destino.tamano.alto < origen.tamano.alto;
    // From 1920×1080 to 640×360, this scaler makes a 640×360 YUV frame and `a_rgb_` turns it to
    // RGB. The recursion ends there: the first call has no RGB destination, and the second doesn't
    // shrink. With a single `Conversor` the key would change twice per frame and the scaler be
    // rebuilt each time.
    if (rapido_ && encoge && origen.formato == AV_PIX_FMT_YUV420P &&
        formato_tiene(destino.formato, AV_PIX_FMT_FLAG_RGB) && destino.tamano.ancho % 2 == 0 &&
        destino.tamano.alto % 2 == 0) {
        Disposicion planos = origen;
        planos.tamano = destino.tamano;
        const Marco encogido = INTENTAR(escalar(marco, origen, planos));
        if (!a_rgb_) a_rgb_ = std::make_unique<Conversor>(true);
        return a_rgb_->escalar(*encogido, planos, destino);
    }
    // A new frame for every call, since the pictures already handed out share the pixels of the
    // earlier ones.
    Marco salida = INTENTAR(reservar_marco(destino));
    // The key holds matrix and range as well as format and size, so a change of colours alone also
    // rebuilds the scaler. `origen` must describe `marco`, whose own size is what the scaler is
    // built with. After a failure `escalador_` is null, and the next call tries again.
    if (!escalador_ || clave_escalador_ != std::pair(origen, destino)) {
        // Without these, RGB is a few levels off, and wrong in the last column of an odd width.
        constexpr int exacto = SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT | SWS_FULL_CHR_H_INP;
        const bool con_rgb = formato_tiene(destino.formato, AV_PIX_FMT_FLAG_RGB) ||
                             formato_tiene(origen.formato, AV_PIX_FMT_FLAG_RGB);
        // The quick way is some three times quicker to RGB, and right but in the last levels.
        const bool aproximar = rapido_ && destino.tamano.ancho % 2 == 0;
        // Shrinking, the quick way averages the pixels that each one covers: fewer taps than a
        // bilinear filter widened to the same reach, a third less time, and as smooth a picture.
        const int filtro = rapido_ && encoge ? SWS_AREA : SWS_BILINEAR;
        const int modo = filtro | (con_rgb && !aproximar ? exacto : 0);
        escalador_.reset(sws_getContext(marco.width, marco.height, origen.formato, salida->width,
                                        salida->height, destino.formato, modo, nullptr, nullptr,
                                        nullptr));
        if (escalador_) fijar_colores(*escalador_, origen, destino);
        clave_escalador_ = {origen, destino};
    }
    if (!escalador_ || sws_scale(escalador_.get(), marco.data, marco.linesize, 0, marco.height,
                                 salida->data, salida->linesize) <= 0) {
        return fallo_ffmpeg("swscale no pudo convertir {}", nombre_de_formato(marco.format));
    }
    return salida;
}

}  // namespace tovel::medios
