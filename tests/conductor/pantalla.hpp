#pragma once

#include "plataforma/procesos.hpp"

namespace tovel::apoyo {

struct OpcionesPantalla {
    /// Whether it offers its clients memory to share pictures through, as a local server does.
    bool memoria_compartida = true;
};

/// A private X server, named by DISPLAY for as long as the test runs.
class Pantalla {
public:
    Pantalla(int ancho, int alto, OpcionesPantalla opciones = {});
    Pantalla(const Pantalla&) = delete;
    ~Pantalla();

    /// The server's process.
    uint32_t id() const { return servidor_.id(); }

private:
    plataforma::Proceso servidor_;
};

}  // namespace tovel::apoyo
