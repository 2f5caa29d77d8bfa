#pragma once

#include <chrono>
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
    /// The longest silence of the host while the file travels; what arrived stays for the next
    /// try.
    std::chrono::milliseconds inactividad = std::chrono::seconds(30);

    /// "base" or "small", in any letter case, also as a file name.
    static Resultado<Modelo> por_nombre(std::string_view nombre);
    /// The SHA-256 of a file, in hexadecimal.
    static Resultado<std::string> verificar(const Ruta& ruta);

    Ruta ruta() const;
    bool descargado() const;  ///< Its file is there, with the right size.

    /// For a file that would not load: unless it is the published one, whose fault lies elsewhere,
    /// it is deleted and the answer is true, so that `descargar` fetches it again.
    Resultado<bool> descartar_si_danado() const;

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
