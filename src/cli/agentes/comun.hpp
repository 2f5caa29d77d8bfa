#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/json/valor.hpp"
#include "proyecto/estado.hpp"

// What `cola`, `estado` and `proyectos` share.
namespace tovel::cli {

using Programas = std::span<const proyecto::EstadoPrograma>;

/// A running job and the program that runs it; both point into the `Programas` it came from.
struct TareaDe {
    const proyecto::EstadoPrograma* programa;
    const proyecto::Tarea* tarea;
};

/// The jobs on one project, or all of them.
std::vector<TareaDe> tareas_de(Programas programas, const std::optional<Ruta>& proyecto);
json::Valor tareas_json(std::span<const TareaDe> tareas);
/// A job's progress as a whole percentage.
std::string porcentaje_de(const proyecto::Tarea& tarea);

/// The first program that has that project open, or null.
const proyecto::EstadoPrograma* abierto_en(Programas programas, const Ruta& proyecto);

/// When a file was last written, in milliseconds since 1970; 0 when that cannot be known.
uint64_t modificado_ms(const Ruta& archivo);
std::string texto_fecha(uint64_t ms);
/// "hace 3 min".
std::string hace(uint64_t ms);

/// The queue's notes about one project, or all of them; unless `todas`, only those that wait for
/// an agent or are being worked on.
Resultado<std::vector<json::Valor>> notas_de(const std::optional<Ruta>& proyecto,
                                             bool todas = false);

}  // namespace tovel::cli
