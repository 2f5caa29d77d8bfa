#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

namespace tovel::motor {

/// Keeps what composing needs from frame to frame, and drops what goes unused for 300 frames.
template <class Clave, class Valor>
class Almacen {
public:
    /// The value of that key, made with `crear()` if it is not held. It stays until `podar`.
    template <class Crear>
    Valor& tomar(const Clave& clave, Crear&& crear) {
        auto hallada = entradas_.find(clave);
        if (hallada == entradas_.end()) hallada = entradas_.emplace(clave, Entrada{crear()}).first;
        hallada->second.ultimo_uso = cuadro_;
        return hallada->second.valor;
    }

    /// Ends a frame. Beyond `maximo` entries, it keeps only those that this frame used: an animated
    /// size asks for a new one in every frame.
    void podar(std::size_t maximo) {
        const uint64_t plazo = entradas_.size() > maximo ? 0 : 300;
        std::erase_if(entradas_,
                      [&](const auto& par) { return par.second.ultimo_uso + plazo < cuadro_; });
        ++cuadro_;
    }

    std::size_t cuantos() const { return entradas_.size(); }

private:
    struct Entrada {
        Valor valor;
        uint64_t ultimo_uso = 0;
    };

    std::map<Clave, Entrada> entradas_;
    uint64_t cuadro_ = 0;
};

}  // namespace tovel::motor
