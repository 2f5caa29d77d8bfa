#pragma once

#include <variant>

#include "actualizar/error.hpp"
#include "actualizar/instalacion.hpp"
#include "plataforma/procesos.hpp"

namespace tovel::actualizar {

/// A program start that is prepared now and run when the editor closes.
using Lanzamiento = plataforma::Comando;

/// The new version is in place, and runs from the next start.
struct Reemplazada {
    Lanzamiento reiniciar;
};

/// An installer has to run once the editor has closed.
struct AlCerrar {
    Lanzamiento al_cerrar, reiniciar;
};

/// The person has to update this kind of installation.
struct Manual {
    TipoInstalacion tipo;
    std::string error;  ///< Why a disk image could not be installed.
};

using Instalado = std::variant<Reemplazada, AlCerrar, Manual>;

/// Puts a verified package in place. It blocks and must be let finish; a failure leaves the old
/// program as it was.
Desenlace<Instalado> instalar(const Ruta& paquete, const TipoInstalacion& tipo);

/// Starts what is due as the editor closes, if anything. A failure goes to standard error.
void lanzar_al_salir(const Instalado& instalado, bool reiniciar);

/// Deletes what an earlier installation of this kind left behind, and nothing else.
void limpiar_restos(const TipoInstalacion& tipo);

}  // namespace tovel::actualizar
