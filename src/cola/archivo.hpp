#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/json/valor.hpp"
#include "plataforma/archivos.hpp"

// The queue's file. Programs share it without a lock: each line is appended in one write, and each
// is judged alone, so that a torn or garbled one costs only itself.
namespace tovel::cola {

/// The queue of a data root.
Ruta ruta_cola(const Ruta& raiz);

/// Its lines, trimmed, but for those that are blank or not UTF-8.
plataforma::ResultadoArchivo<std::vector<std::string>> leer_lineas(const Ruta& cola);
/// The lines that are JSON objects. A queue that cannot be read has none.
std::vector<json::Valor> leer_registros(const Ruta& cola);
/// Creates the file, but not its folder.
plataforma::ResultadoArchivo<> anadir_registro(const Ruta& cola, const json::Valor& registro);

/// Follows the queue from its present end. A queue that is removed and made again is followed from
/// its start.
class Seguidor {
public:
    /// Creates the file and its folder when they are missing.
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
