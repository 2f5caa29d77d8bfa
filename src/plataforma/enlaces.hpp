#pragma once

#include <optional>

#include "plataforma/archivos.hpp"

// Symbolic links.
namespace tovel::plataforma {

/// Fails when anything has that name.
ResultadoArchivo<> crear_enlace(const Ruta& enlace, const Ruta& destino);
/// As the link has it; none when that is no link.
std::optional<Ruta> destino_de_enlace(const Ruta& enlace);

}  // namespace tovel::plataforma
