#pragma once

#include <optional>
#include <string_view>
#include <unordered_set>

#include "proyecto/modelo.hpp"

namespace tovel::linea {

inline constexpr float distancia_de_ajuste = 10;  ///< In points, so it feels the same at any zoom.

struct Ajustado {
    double t = 0;
    std::optional<double> punto;  ///< What it snapped to.
};

/// Snapping to the project's start, the playhead, the markers and the clips' edges, which win a
/// tie in that order.
struct Iman {
    std::optional<double> alcance;  ///< In seconds. Without it, nothing snaps.
    std::optional<double> cursor;

    /// Something `largo` seconds long that would start at `t`, moved so that the nearer of its ends
    /// meets a target. The clips `excluidos` attract nothing.
    Ajustado ajustar(const proyecto::Proyecto& proyecto, double t, double largo = 0,
                     const std::unordered_set<std::string_view>& excluidos = {}) const;
};

}  // namespace tovel::linea
