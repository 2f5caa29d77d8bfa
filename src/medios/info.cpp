#include "medios/info.hpp"

#include "base/numeros.hpp"
#include "medios/interno/entrada.hpp"

namespace tovel::medios {

ResultadoMedios<InfoMedio> leer_info(const Ruta& ruta) {
    const Entrada entrada = INTENTAR(abrir_entrada(ruta));
    InfoMedio info{.duracion = duracion_de(*entrada)};
    if (const AVStream* video = mejor_pista(*entrada, AVMEDIA_TYPE_VIDEO)) {
        info.pista_video = info_video(*video);
    }
    if (const AVStream* audio = mejor_pista(*entrada, AVMEDIA_TYPE_AUDIO)) {
        info.pista_audio = InfoAudio{
            .codec = avcodec_get_name(audio->codecpar->codec_id),
            .frecuencia = base::saturar<uint32_t>(audio->codecpar->sample_rate),
            .canales = base::saturar<uint16_t>(audio->codecpar->ch_layout.nb_channels),
        };
    }
    return info;
}

}  // namespace tovel::medios
