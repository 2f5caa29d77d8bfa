#pragma once

#include <memory>
#include <optional>

#include "plataforma/archivos.hpp"

namespace tovel::plataforma {

/// An advisory lock between programs and between threads, held until it is destroyed or its
/// process ends. Taking the same lock twice from one thread waits for ever.
class Bloqueo {
public:
    /// Waits for the lock of a file or folder that exists, and leaves nothing on disk. A file's
    /// lock guards it from its reading to its atomic replacement; a folder's also covers files that
    /// do not exist yet.
    static ResultadoArchivo<Bloqueo> tomar(const Ruta& ruta);
    /// The same without waiting: none when someone else holds it.
    static ResultadoArchivo<std::optional<Bloqueo>> probar(const Ruta& ruta);

private:
    explicit Bloqueo(std::shared_ptr<void> nativo) : nativo_(std::move(nativo)) {}

    std::shared_ptr<void> nativo_;
};

}  // namespace tovel::plataforma
