#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>

#include "app/nucleo/trabajos.hpp"
#include "medios/picos.hpp"
#include "plataforma/archivos.hpp"

namespace tovel::app {

/// What is known of a file's waveform.
struct Onda {
    enum class Estado { Pendiente, Calculando, Lista, Fallida };

    Estado estado = Estado::Pendiente;
    double progreso = 0;                               ///< From 0 to 1, while it is computed.
    std::shared_ptr<const medios::Picos> picos;        ///< When it is ready,
    std::vector<std::pair<double, double>> silencios;  ///< with the file's pauses.
};

/// The waveforms that the editor shows, made in the background one file at a time, in the order in
/// which they were asked for. GUI thread only.
class CachePicos {
public:
    explicit CachePicos(Trabajos& trabajos) : trabajos_(trabajos) {}

    /// Of a file by its absolute path; cheap enough for every frame. `ahora` is any clock in
    /// seconds: by it, a file is looked at again now and then, and done anew if it has changed.
    const Onda& de(const Ruta& archivo, double ahora);

private:
    struct Entrada {
        Onda onda;
        std::optional<plataforma::Sello> sello;
        double revisado = 0;
    };

    void empezar_siguiente();

    Trabajos& trabajos_;
    std::map<std::string, Entrada> entradas_;
    std::deque<std::string> pedidos_;
    Trabajo trabajo_;
};

}  // namespace tovel::app
