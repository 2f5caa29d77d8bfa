/*
 * Reads what the header says of a file, and checks whether its packets reach the end that was
 * promised. `buscar_corte` asks `alcance_de`, which first looks at the last second or so and reads
 * the whole file only when that does not settle it.
 */
#include "medios/info.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "base/numeros.hpp"
#include "medios/interno/entrada.hpp"

namespace tovel::medios {
namespace {

/// Headers are a little off even in whole files.
constexpr double holgura_de_duracion = 0.5;

struct Recorrido {
    double fin = 0;  ///< Of the packet that ends last.
    int64_t paquetes = 0;
};

// Reads from wherever `entrada` stands: after a seek, `paquetes` counts only the tail. Packets
// without any timestamp are counted but do not move `fin`.
Recorrido leer_hasta_el_final(AVFormatContext& entrada) {
    Recorrido recorrido;
    for (const Paquete paquete = nuevo_paquete(); av_read_frame(&entrada, paquete.get()) >= 0;
         av_packet_unref(paquete.get())) {
        ++recorrido.paquetes;
        const int64_t marca = paquete->pts != AV_NOPTS_VALUE ? paquete->pts : paquete->dts;
        if (marca == AV_NOPTS_VALUE) continue;
        const double unidad = av_q2d(entrada.streams[paquete->stream_index]->time_base);
        // In a time base of 1/90000, a packet at 90000 that lasts 3000 ends at 1.033 s. The start
        // of the file is then taken off, to compare with a duration.
        const double fin = (static_cast<double>(marca) + paquete->duration) * unidad;
        recorrido.fin = std::max(recorrido.fin, fin - inicio_de(entrada));
    }
    return recorrido;
}

/// Whether the header counts the packets of every stream, and there were that many. Their times
/// alone miss a long last picture.
bool estan_todos(const AVFormatContext& entrada, int64_t paquetes) {
    // Each stream takes its count from what is left. Counts of 100 and 200 pass with 300 packets
    // read; with 299, the second finds only 199. A count of 0 means unknown, which proves nothing.
    for (const AVStream* pista : std::span(entrada.streams, entrada.nb_streams)) {
        if (pista->nb_frames <= 0 || pista->nb_frames > paquetes) return false;
        paquetes -= pista->nb_frames;
    }
    return true;
}

/// How many seconds a file really holds.
ResultadoMedios<double> alcance_de(AVFormatContext& entrada, const Ruta& ruta) {
    const double duracion = duracion_de(entrada);
    // An estimate from the bit rate comes from the size of the file, so it shrinks along with a
    // cut file and reading on would tell nothing more.
    if (entrada.duration_estimation_method == AVFMT_DURATION_FROM_BITRATE && duracion > 0) {
        return duracion;
    }
    // One second before the end, in microseconds, as stream -1 expects. Seeks go by timestamps, so
    // the start is added back.
    const auto casi_el_final =
        base::saturar<int64_t>((inicio_de(entrada) + duracion - 1) * AV_TIME_BASE);
    if (duracion > 0 && av_seek_frame(&entrada, -1, casi_el_final, AVSEEK_FLAG_BACKWARD) >= 0 &&
        leer_hasta_el_final(entrada).fin >= duracion - holgura_de_duracion) {
        return duracion;
    }
    // `entrada` has been moved by the seek, so a second one reads from the beginning and counts
    // every packet.
    const Entrada entera = INTENTAR(abrir_entrada(ruta));
    const auto [fin, paquetes] = leer_hasta_el_final(*entera);
    // Some headers give the last timestamp for a duration, however late the first one is.
    const bool llega = std::abs(inicio_de(entrada) + fin - duracion) <= holgura_de_duracion;
    return llega || estan_todos(*entera, paquetes) ? std::max(fin, duracion) : fin;
}

}  // namespace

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

ResultadoMedios<std::optional<double>> buscar_corte(const Ruta& ruta, double duracion_conocida) {
    const Entrada entrada = INTENTAR(abrir_entrada(ruta));
    // The longer promise rules. A header cut down to 40 s is thus still caught by a known duration
    // of 60.
    const double prometida = std::max(duracion_de(*entrada), duracion_conocida);
    if (prometida <= holgura_de_duracion) return std::nullopt;
    const double alcance = INTENTAR(alcance_de(*entrada, ruta));
    // Of 60 s promised, a reach of 59.6 counts as whole, and one of 59.4 is returned as the cut.
    return alcance < prometida - holgura_de_duracion ? std::optional(alcance) : std::nullopt;
}

}  // namespace tovel::medios
