#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "proyecto/modelo.hpp"

// The results of `Proyecto`'s queries. Views and pointers refer into the project, and are valid
// until it changes.
namespace tovel::proyecto {

struct TransicionActiva {
    std::string_view tipo;
    /// The abutting clip before, run on past its end; null when there is none.
    std::shared_ptr<const CapaVisible> desde;
    float progreso = 0;  ///< 0 to 1.
};

struct CapaVisible {
    std::string_view pista;
    const Clip* clip = nullptr;
    std::optional<double> tiempo_medio;  ///< For media clips only.
    Transform transform;
    float opacidad = 1;
    std::optional<TransicionActiva> transicion;  ///< While it runs.
};

struct ClipAudible {
    std::string_view pista;
    const Clip* clip = nullptr;
    std::string_view medio;
    float ganancia = 1;  ///< The track's, linear. The clip's own gain is the mixer's business.
};

struct TramoEnLinea {
    std::string clip;
    std::string pista;
    size_t indice = 0;  ///< Of the stretch in the list that was asked about.
    double desde = 0;
    double hasta = 0;

    bool operator==(const TramoEnLinea&) const = default;
};

struct Capitulo {
    double t = 0;
    std::string nombre;

    bool operator==(const Capitulo&) const = default;
};

struct MenosDeTres {
    size_t n = 0;

    bool operator==(const MenosDeTres&) const = default;
};

struct CapituloCorto {
    std::string nombre;
    double segundos = 0;

    bool operator==(const CapituloCorto&) const = default;
};

/// Why a video platform would not show the chapters.
using AvisoCapitulo = std::variant<MenosDeTres, CapituloCorto>;

struct Capitulos {
    std::string texto;                ///< "0:00 Intro", a line each, with no final line feed.
    std::vector<Capitulo> capitulos;  ///< At least one; the first is at 0.
    std::vector<AvisoCapitulo> avisos;
};

}  // namespace tovel::proyecto
