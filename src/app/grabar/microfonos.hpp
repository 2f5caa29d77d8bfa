#pragma once

#include <optional>
#include <span>
#include <string>

#include "app/nucleo/ajustes.hpp"
#include "audio/grabacion.hpp"

// Which microphone to record with. The settings hold the chosen one and the preferred one; ids may
// change when a device is plugged in again, so the preferred one is also known by its name.
namespace tovel::app {

bool es_preferido(const escritorio::Config& config, std::string_view id, std::string_view nombre);

/// The id that the preferred microphone has among `conectados`.
std::optional<std::string> preferido_conectado(const escritorio::Config& config,
                                               std::span<const audio::Microfono> conectados);

/// The id of the one to open; none for the system's default.
std::optional<std::string> microfono_elegido(const escritorio::Config& config,
                                             std::span<const audio::Microfono> conectados);

/// Makes it the chosen and the preferred one. The settings change even when saving them fails.
bool recordar_microfono(Ajustes ajustes, const std::string& id, const std::string& nombre);

}  // namespace tovel::app
