#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "medios/error.hpp"

namespace tovel::medios {

struct InfoVideo {
    std::string codec;
    double fps = 0;      ///< 0 when the stream gives no usable rate.
    uint32_t ancho = 0;  ///< As coded, before `rotacion`.
    uint32_t alto = 0;
    uint32_t rotacion = 0;  ///< Clockwise turn for display: 0, 90, 180 or 270.

    bool operator==(const InfoVideo&) const = default;
};

struct InfoAudio {
    std::string codec;
    uint32_t frecuencia = 0;  ///< 0 when unknown.
    uint16_t canales = 0;     ///< 0 when unknown.

    bool operator==(const InfoAudio&) const = default;
};

struct InfoMedio {
    std::optional<InfoVideo> pista_video;  ///< A cover picture does not count.
    std::optional<InfoAudio> pista_audio;
    double duracion = 0;  ///< Seconds; 0 when the container gives none.

    bool operator==(const InfoMedio&) const = default;
};

/// What a file holds. A missing stream is an absent field, never an error.
ResultadoMedios<InfoMedio> leer_info(const Ruta& ruta);

/// The second at which a file was cut short, when it ends clearly before the end that its header
/// or `duracion_conocida` gives. None for a whole file, which costs a look at its end.
ResultadoMedios<std::optional<double>> buscar_corte(const Ruta& ruta, double duracion_conocida = 0);

}  // namespace tovel::medios
