#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The output devices, by name, and the one that the person chose for the whole process.
namespace tovel::audio {

/// None, or a blank name, means the system's default. A change makes every player `salida_caida`.
void elegir_salida(std::optional<std::string> nombre);

struct EleccionDeSalida {
    std::optional<std::string> nombre;
    uint64_t generacion = 0;  ///< Grows with each change.
};

EleccionDeSalida salida_elegida();

/// These two ask the sound server, which takes some milliseconds: not for every frame.
std::optional<std::string> salida_predeterminada();
/// Without empty or repeated names.
std::vector<std::string> listar_salidas();

}  // namespace tovel::audio
