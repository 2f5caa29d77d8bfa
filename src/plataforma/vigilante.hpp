#pragma once

#include <functional>
#include <memory>

#include "plataforma/archivos.hpp"

namespace tovel::plataforma {

/// Reports entries of a folder that are written, created, renamed or removed; never reads. To
/// follow a file that is replaced atomically, watch its folder.
class Vigilante {
public:
    enum class Alcance { Carpeta, Arbol };

    /// `al_cambiar` runs on the watcher's own thread, never after its destruction, with the entry's
    /// path; or with `carpeta` itself when changes were missed and anything may have changed.
    static ResultadoArchivo<Vigilante> crear(const Ruta& carpeta, Alcance alcance,
                                             std::function<void(const Ruta&)> al_cambiar);

    Vigilante(Vigilante&&) noexcept;
    Vigilante& operator=(Vigilante&&) noexcept;
    ~Vigilante();

private:
    struct Estado;
    explicit Vigilante(std::unique_ptr<Estado> estado);

    std::unique_ptr<Estado> estado_;
};

}  // namespace tovel::plataforma
