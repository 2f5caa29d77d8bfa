#pragma once

#include <cstdint>
#include <stop_token>
#include <string>

#include "base/ruta.hpp"
#include "voz/progreso.hpp"

namespace tovel::voz {

/// A speech model of whisper.cpp.
struct Modelo {
    std::string nombre;
    std::string archivo;
    std::string sha256;
    uint64_t bytes = 0;

    /// "base" or "small", in any letter case, also as a file name.
    static Resultado<Modelo> por_nombre(std::string_view nombre);
    /// The SHA-256 of a file, in hexadecimal.
    static Resultado<std::string> verificar(const Ruta& ruta);

    Ruta ruta() const;
    bool descargado() const;  ///< Its file is there, with the right size.

    /// Fetches the file unless it is there. It takes its name only once its digest is right; until
    /// then it is "<name>.part", which the next call continues after a failure or a stop.
    Resultado<> descargar(const Progreso& progreso = {}, std::stop_token parar = {}) const;
};

namespace modelos {

/// `TOVEL_MODELOS`, else a folder among the user's local data. It may not exist yet.
Ruta carpeta();
/// Where the files are fetched from: `TOVEL_URL_MODELOS`, else their published home.
std::string direccion();

}  // namespace modelos
}  // namespace tovel::voz
