#pragma once

#include <thread>

#include "base/canal.hpp"
#include "proyecto/estado.hpp"

namespace tovel::escritorio {

/// Keeps the editor's state file fresh for the other programs, from a thread of its own. The file
/// is gone when the destructor returns.
class EstadoVivo {
public:
    explicit EstadoVivo(Ruta raiz);

    /// Calls `funcion(EstadoPrograma&)` under a lock. Cheap enough for every frame; any thread.
    template <class Funcion>
    void cambiar(Funcion&& funcion) {
        estado_.con(std::forward<Funcion>(funcion));
    }

private:
    void publicar(std::stop_token parar) const;

    Ruta raiz_;
    base::Protegido<proyecto::EstadoPrograma> estado_;
    std::jthread hilo_;
};

}  // namespace tovel::escritorio
