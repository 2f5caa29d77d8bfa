#include "medios/interno/entrada.hpp"

#include <array>
#include <cmath>
#include <cstring>

extern "C" {
#include <libavutil/display.h>
}

#include "base/numeros.hpp"
#include "medios/interno/versiones.hpp"

namespace tovel::medios {

ResultadoMedios<Entrada> abrir_entrada(const Ruta& ruta) {
    iniciar_ffmpeg();
    std::error_code error;
    if (ruta.native().contains('\0') || !std::filesystem::exists(ruta, error)) {
        return fallo(ErrorMedios::abrir(ruta, "no existe"));
    }
    // Opening a pipe would wait for a writer for ever.
    if (std::filesystem::is_other(ruta, error)) {
        return fallo(ErrorMedios::abrir(ruta, "no es un archivo"));
    }
    const Silencio silencio;  // A failure is told once, by the error.
    Diccionario opciones;
    opciones.poner("pattern_type", "none");  // "foto%d.png" is a file, not a sequence of them.
    AVFormatContext* cruda = nullptr;
    int codigo =
        avformat_open_input(&cruda, url_de_archivo(ruta).c_str(), nullptr, opciones.direccion());
    Entrada entrada(cruda);
    if (codigo >= 0) codigo = avformat_find_stream_info(cruda, nullptr);
    if (codigo < 0) return fallo(ErrorMedios::abrir(ruta, texto_de_codigo(codigo)));
    return entrada;
}

AVStream* mejor_pista(AVFormatContext& entrada, AVMediaType tipo) {
    const std::span pistas(entrada.streams, entrada.nb_streams);
    const auto sirve = [tipo](const AVStream* pista) {
        return pista->codecpar->codec_type == tipo &&
               (pista->disposition & AV_DISPOSITION_ATTACHED_PIC) == 0;
    };
    const int mejor = av_find_best_stream(&entrada, tipo, -1, -1, nullptr, 0);
    if (mejor >= 0 && sirve(pistas[mejor])) return pistas[mejor];
    const auto primera = std::ranges::find_if(pistas, sirve);
    return primera == pistas.end() ? nullptr : *primera;
}

double inicio_de(const AVFormatContext& entrada) {
    if (entrada.start_time == AV_NOPTS_VALUE) return 0;
    return static_cast<double>(entrada.start_time) / AV_TIME_BASE;
}

double duracion_de(const AVFormatContext& entrada) {
    return entrada.duration > 0 ? static_cast<double>(entrada.duration) / AV_TIME_BASE : 0;
}

InfoVideo info_video(const AVStream& pista) {
    const auto valor = [](AVRational r) { return r.num > 0 && r.den > 0 ? av_q2d(r) : 0; };
    const double media = valor(pista.avg_frame_rate);
    return {
        .codec = avcodec_get_name(pista.codecpar->codec_id),
        .fps = media > 0 ? media : valor(pista.r_frame_rate),
        .ancho = base::saturar<uint32_t>(pista.codecpar->width),
        .alto = base::saturar<uint32_t>(pista.codecpar->height),
        .rotacion = rotacion_de(matriz_de_pantalla(pista)).value_or(0),
    };
}

std::optional<uint32_t> rotacion_de(std::span<const uint8_t> matriz) {
    std::array<int32_t, 9> valores;
    if (matriz.size() < sizeof valores) return std::nullopt;
    std::memcpy(valores.data(), matriz.data(), sizeof valores);
    const auto cuartos =
        base::saturar<int>(std::round(av_display_rotation_get(valores.data()) / -90));
    return (cuartos % 4 + 4) % 4 * 90;
}

std::optional<uint32_t> rotacion_de(const AVFrame& marco) {
    const AVFrameSideData* dato = av_frame_get_side_data(&marco, AV_FRAME_DATA_DISPLAYMATRIX);
    return dato ? rotacion_de({dato->data, dato->size}) : std::nullopt;
}

}  // namespace tovel::medios
