#pragma once

#include <functional>
#include <limits>

#include "red/http.hpp"

// The body of an answer into a file, in constant memory.
namespace tovel::red {

struct Volcado {
    /// With one byte more the file is deleted and the error is `Exceso`.
    uint64_t maximo = std::numeric_limits<uint64_t>::max();
    /// Told of each piece once it is written, and of the bytes received so far.
    std::function<void(std::string_view trozo, uint64_t recibido)> al_recibir;
    /// Adds to the file, to resume a download, instead of starting it anew.
    bool anadir = false;
};

/// Writes the body to `ruta` and gives its length. After a failure, what arrived stays there.
Resultado<uint64_t, Error> volcar(Respuesta& respuesta, const Ruta& ruta, const Volcado& como = {});

/// The same through "<destino>.parte", creating its folder: `destino` is only replaced by a
/// complete body.
Resultado<uint64_t, Error> descargar(Respuesta& respuesta, const Ruta& destino,
                                     const Volcado& como = {});

}  // namespace tovel::red
