#pragma once

#include <deque>
#include <map>

#include "app/nucleo/indice.hpp"
#include "app/nucleo/trabajos.hpp"
#include "proyecto/modelo.hpp"

namespace tovel::app {

/// The kind and length of library files. Finding them out opens the file, so it is done in the
/// background, one at a time and in the order asked. GUI thread only.
class SondeosDeBiblioteca {
public:
    struct Sondeo {
        proyecto::TipoMedio tipo = proyecto::TipoMedio::Imagen;
        std::optional<double> duracion;
    };

    explicit SondeosDeBiblioteca(Trabajos& trabajos) : trabajos_(trabajos) {}

    /// What its extension tells, until the file has been read and for good if it cannot be. A file
    /// that changes, as one still being copied does, is read again.
    Sondeo de(const ElementoBiblioteca& archivo);

private:
    using Clave = std::pair<Ruta, plataforma::Sello>;

    void empezar_siguiente();

    Trabajos& trabajos_;
    std::map<Clave, Sondeo> sondeos_;
    std::deque<Clave> pedidos_;
    Trabajo trabajo_;
};

}  // namespace tovel::app
