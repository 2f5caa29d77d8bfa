#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "plataforma/archivos.hpp"

namespace tovel::plataforma {

/// An advisory lock between programs and between threads, held until it is destroyed or its
/// process ends. Taking the same lock twice from one thread waits until the limit.
class Bloqueo {
public:
    /// Far longer than any writer holds one: past it, the holder is taken to be stuck.
    static constexpr std::chrono::minutes espera_maxima{1};

    /// Waits for the lock of a file or folder that exists, and leaves nothing on disk. A file's
    /// lock guards it from its reading to its atomic replacement; a folder's also covers files that
    /// do not exist yet. When another holds it for longer than `espera`, fails with
    /// `std::errc::timed_out`, whose text says so.
    static ResultadoArchivo<Bloqueo> tomar(const Ruta& ruta,
                                           std::chrono::milliseconds espera = espera_maxima);
    /// The same without waiting: none when someone else holds it.
    static ResultadoArchivo<std::optional<Bloqueo>> probar(const Ruta& ruta);

private:
    explicit Bloqueo(std::shared_ptr<void> nativo) : nativo_(std::move(nativo)) {}

    std::shared_ptr<void> nativo_;
};

}  // namespace tovel::plataforma
