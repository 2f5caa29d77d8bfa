#pragma once

#include "cli/argumentos/definicion.hpp"
#include "cli/orden.hpp"

// The parts of the command table that fill the records of cli/acciones.hpp.
namespace tovel::cli {

Comando comando_cola(Orden& orden);
Comando comando_voz(Orden& orden);
Comando comando_cuentas(Orden& orden);
Comando comando_publicar(Orden& orden);

}  // namespace tovel::cli
