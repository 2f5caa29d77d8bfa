/*
 * Lists the video encoders to try, with their settings, and opens one of them for given export
 * options. `abrir_candidato` sets what all encoders share, with the rate from `tasa_de_bits`, and
 * then adds the candidate's own options for the chosen quality.
 */
#include "medios/interno/candidatos.hpp"

#include <cmath>
#include <utility>

#include "base/numeros.hpp"

namespace tovel::medios {
namespace {

double fps_de(const OpcionesCodificador& opciones) {
    return static_cast<double>(opciones.fps_num) / opciones.fps_den;
}

}  // namespace

// Built on the first call and never changed, so references to it stay valid. The three values of
// an option follow the order of `Calidad`, as do the rates in `tasa_de_bits`; where only one is
// written, the other two are null.
const std::vector<Candidato>& candidatos_de_video() {
    // clang-format off
    static const std::vector<Candidato> candidatos{
        {"h264_nvenc", true, 2, {{"preset", {"p3", "p5", "p7"}}, {"tune", {"hq"}}, {"rc", {"vbr"}},
                                 {"cq", {"28", "23", "19"}}, {"spatial-aq", {"1"}},
                                 {"profile", {"high"}}}},
        {"h264_qsv", true, 2, {{"preset", {"veryfast", "medium", "slower"}}, {"profile", {"high"}}}},
        {"h264_amf", true, 0, {{"usage", {"transcoding"}},
                               {"quality", {"speed", "balanced", "quality"}},
                               {"rc", {"vbr_peak"}}, {"profile", {"high"}}}},
        {"h264_mf", true, 0, {{"hw_encoding", {"1"}}, {"rate_control", {"pc_vbr"}},
                              {"scenario", {"archive"}}}},
        {"libopenh264", false, 0, {{"rc_mode", {"bitrate"}}, {"profile", {"high"}},
                                   {"allow_skip_frames", {"0"}}}},
        {"libx264", false, 2, {{"preset", {"veryfast", "medium", "slow"}},
                               {"crf", {"26", "21", "18"}}, {"profile", {"high"}}}},
        {"mpeg4", false, 2, {}},
    };
    // clang-format on
    return candidatos;
}

// Grows in step with the pixels but more slowly with the frame rate: twice the pictures take about
// 1.52 times the bits. For 1280 x 720 at 60 fps in the middle quality, 10e6 * 1.516 * 0.444 gives
// some 6.7 Mbit/s. Rates under 3 fps count as 3, and the result is never below 500 kbit/s.
int64_t tasa_de_bits(const OpcionesCodificador& opciones) {
    constexpr std::array a_1080p30{4e6, 10e6, 16e6};
    const double pixeles = static_cast<double>(opciones.ancho) * opciones.alto / (1920 * 1080);
    const double ritmo = std::pow(std::max(fps_de(opciones) / 30, 0.1), 0.6);
    const double tasa = a_1080p30[std::to_underlying(opciones.calidad)] * ritmo * pixeles;
    return base::saturar<int64_t>(std::max(tasa, 500e3));
}

ResultadoMedios<Contexto> abrir_candidato(const Candidato& candidato, const AVCodec& codec,
                                          const OpcionesCodificador& opciones) {
    Contexto contexto = nuevo_contexto(&codec);
    contexto->width = base::saturar<int>(opciones.ancho);
    contexto->height = base::saturar<int>(opciones.alto);
    contexto->framerate = {base::saturar<int>(opciones.fps_num),
                           base::saturar<int>(opciones.fps_den)};
    // One tick is one picture: 30000/1001 fps gives 1001/30000 s. `Contenedor::codificar` depends
    // on this when it gives each video packet a duration of 1.
    contexto->time_base = av_inv_q(contexto->framerate);
    contexto->sample_aspect_ratio = {1, 1};
    contexto->pix_fmt = candidato.hardware ? AV_PIX_FMT_NV12 : AV_PIX_FMT_YUV420P;
    // A keyframe at least every half second, so 15 pictures apart at 30 fps. At very low rates the
    // minimum of 1 makes every picture a keyframe.
    contexto->gop_size = std::max(base::saturar<int>(std::round(fps_de(opciones) / 2)), 1);
    contexto->max_b_frames = candidato.cuadros_b;
    contexto->bit_rate = tasa_de_bits(opciones);
    // Peaks may reach one and a half times the average, over a buffer that holds two seconds of
    // it.
    contexto->rc_max_rate = base::saturar<int64_t>(1.5 * contexto->bit_rate);
    contexto->rc_buffer_size = base::saturar<int>(2.0 * contexto->bit_rate);
    contexto->color_primaries = AVCOL_PRI_BT709;
    contexto->color_trc = AVCOL_TRC_BT709;
    contexto->colorspace = AVCOL_SPC_BT709;
    contexto->color_range = AVCOL_RANGE_MPEG;
    // Puts the codec's headers in the context instead of in the stream, where MP4 wants them;
    // `crear_pista` copies them to the file's stream.
    contexto->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    contexto->thread_count = 0;

    Diccionario propias;
    for (const auto& [clave, valores] : candidato.opciones) {
        // Null means one value for every quality: "rc" is "vbr" in all three, while "preset"
        // changes with each.
        const char* valor = valores[std::to_underlying(opciones.calidad)];
        propias.poner(clave, valor ? valor : valores[0]);
    }
    INTENTAR(comprobar(avcodec_open2(contexto.get(), &codec, propias.direccion())));
    return contexto;
}

}  // namespace tovel::medios
