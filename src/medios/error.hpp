#pragma once

#include <string>

#include "base/resultado.hpp"
#include "base/ruta.hpp"

namespace tovel::medios {

/// Why a media operation failed. Its text is a whole sentence, shown to the person as it is.
struct ErrorMedios {
    enum class Tipo { Abrir, Escribir, SinVideo, SinAudio, Ffmpeg, Cancelado };

    Tipo tipo = Tipo::Ffmpeg;
    std::string causa;  ///< Of `Abrir`, `Escribir` and `Ffmpeg`.
    Ruta ruta;          ///< Of `Abrir` and `Escribir`.

    static ErrorMedios abrir(Ruta ruta, std::string causa);
    /// The file system refused a write, as a full disk does.
    static ErrorMedios escribir(Ruta ruta, std::string causa);
    static ErrorMedios ffmpeg(std::string causa);
    /// From a negative FFmpeg return code.
    static ErrorMedios de_ffmpeg(int codigo);

    std::string texto() const;
    bool operator==(const ErrorMedios&) const = default;
};

template <class T = void>
using ResultadoMedios = Resultado<T, ErrorMedios>;

}  // namespace tovel::medios
