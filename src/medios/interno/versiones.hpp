#pragma once

#include <span>

#include "medios/interno/ffmpeg.hpp"

// Everything that differs between the FFmpeg versions we build against, 5.1 to 7.
namespace tovel::medios {

/// The bytes of a stream's display matrix; empty when it has none.
inline std::span<const uint8_t> matriz_de_pantalla(const AVStream& pista) {
#if LIBAVCODEC_VERSION_INT >= AV_VERSION_INT(60, 31, 100)
    const AVPacketSideData* dato =
        av_packet_side_data_get(pista.codecpar->coded_side_data, pista.codecpar->nb_coded_side_data,
                                AV_PKT_DATA_DISPLAYMATRIX);
    if (!dato) return {};
    return {dato->data, dato->size};
#else
    size_t tamano = 0;
    const uint8_t* datos = av_stream_get_side_data(&pista, AV_PKT_DATA_DISPLAYMATRIX, &tamano);
    return {datos, datos ? tamano : 0};
#endif
}

inline void fijar_duracion(AVFrame& marco, int64_t duracion) {
#if LIBAVUTIL_VERSION_MAJOR >= 58
    marco.duration = duracion;
#else
    marco.pkt_duration = duracion;
#endif
}

}  // namespace tovel::medios
