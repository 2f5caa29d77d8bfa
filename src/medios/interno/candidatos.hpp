#pragma once

#include <array>
#include <vector>

#include "medios/codificar.hpp"
#include "medios/interno/ffmpeg.hpp"

namespace tovel::medios {

/// A video encoder that may be in FFmpeg, and how we set it up.
struct Candidato {
    struct Opcion {
        const char* clave;
        std::array<const char*, 3> valores;  ///< For each `Calidad`; or one for them all.
    };

    const char* nombre;
    bool hardware;
    int cuadros_b;
    std::vector<Opcion> opciones;
};

/// In order of preference.
const std::vector<Candidato>& candidatos_de_video();

/// In bits per second.
int64_t tasa_de_bits(const OpcionesCodificador& opciones);
ResultadoMedios<Contexto> abrir_candidato(const Candidato& candidato, const AVCodec& codec,
                                          const OpcionesCodificador& opciones);

}  // namespace tovel::medios
