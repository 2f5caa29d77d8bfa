#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "escritorio/config.hpp"

// The speeds that the shuttle keys step through, as multiples of the normal one. A settings file
// may hold any numbers there.
namespace tovel::app::ajustes {

using Velocidades = std::vector<double>;

/// The range of every speed after the first, which is always 1.
inline constexpr double velocidad_minima = escritorio::velocidad_shuttle_minima;
inline constexpr double velocidad_maxima = escritorio::velocidad_shuttle_maxima;

struct VelocidadesHechas {
    std::string_view clave;  ///< Of their name.
    Velocidades velocidades;
};

/// The first are the default.
std::span<const VelocidadesHechas> velocidades_hechas();

void empezar_en_uno(Velocidades& velocidades);
/// Twice the last one, within the range.
void anadir_velocidad(Velocidades& velocidades);
/// Rising from 1, without repeats.
void ordenar_velocidades(Velocidades& velocidades);

}  // namespace tovel::app::ajustes
