#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/json/valor.hpp"
#include "plataforma/archivos.hpp"

// The queue's file. Programs share it without a lock: each line is appended in one write, and each
// is judged alone, so that a torn or garbled one costs only itself.
namespace tovel::cola {

/// The queue of a data root.
Ruta ruta_cola(const Ruta& raiz);

/// Larger than a person's notes ever grow; a queue beyond it is refused rather than read.
constexpr uint64_t maximo_de_cola = uint64_t{16} << 20;

/// The queue holds the agent's instructions, so only the person may have written it: a file that
/// is a link, or that belongs to another user, is refused with a message that says so. A missing
/// one is no fault.
Resultado<> comprobar_cola(const Ruta& cola);

/// Its lines, trimmed, but for those that are blank or not UTF-8; none when it is missing. Read a
/// piece at a time.
Resultado<std::vector<std::string>> leer_lineas(const Ruta& cola);
/// The lines that are JSON objects, each with every key once.
Resultado<std::vector<json::Valor>> leer_registros(const Ruta& cola);
/// The same, handed on one at a time as they are read.
Resultado<> recorrer_registros(const Ruta& cola,
                               const std::function<void(const json::Valor&)>& registro);
/// Creates the file, only for the person, but not its folder.
Resultado<> anadir_linea(const Ruta& cola, std::string_view linea);
Resultado<> anadir_registro(const Ruta& cola, const json::Valor& registro);
/// The text of a line, when it is an object whose keys are each given once.
std::optional<json::Valor> registro_de(std::string_view linea);

/// Follows the queue from its present end. A queue that is removed and made again is followed from
/// its start.
class Seguidor {
public:
    /// Creates the file and its folder, both only for the person, when they are missing.
    static Resultado<Seguidor> abrir(const Ruta& cola);

    /// The objects whose lines were completed since the last call. Does not wait.
    Resultado<std::vector<json::Valor>> nuevos();

private:
    Seguidor(Ruta cola, uint64_t leidos) : cola_(std::move(cola)), leidos_(leidos) {}

    Ruta cola_;
    uint64_t leidos_;
    std::string pendiente_;  ///< The start of a line whose end has not come yet.
};

}  // namespace tovel::cola
