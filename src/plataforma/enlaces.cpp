/*
 * Makes and reads symbolic links, with failures as values instead of exceptions.
 */
#include "plataforma/enlaces.hpp"

namespace tovel::plataforma {

ResultadoArchivo<> crear_enlace(const Ruta& enlace, const Ruta& destino) {
    std::error_code codigo;
    // The standard call takes the target first, the reverse of this function's order.
    std::filesystem::create_symlink(destino, enlace, codigo);
    if (codigo) return fallo(ErrorArchivo{enlace, codigo});
    return {};
}

std::optional<Ruta> destino_de_enlace(const Ruta& enlace) {
    std::error_code codigo;
    Ruta destino = std::filesystem::read_symlink(enlace, codigo);
    return codigo ? std::nullopt : std::optional(std::move(destino));
}

}  // namespace tovel::plataforma
