#pragma once

#include <string>
#include <variant>
#include <vector>

#include "linea/medios.hpp"
#include "proyecto/edicion.hpp"

// The edit that a gesture or a drop would make if it ended now.
namespace tovel::linea {

inline constexpr double transicion_minima = 0.05;

/// The clip, unless it is gone or its track is locked.
Resultado<const proyecto::Clip*> clip_editable(const proyecto::Proyecto& proyecto,
                                               std::string_view id);

struct MoverClips {
    std::vector<proyecto::edicion::Movimiento> movimientos;

    bool operator==(const MoverClips&) const = default;
};

struct RecortarClip {
    std::string clip;
    proyecto::edicion::Borde borde{};
    double t = 0;

    bool operator==(const RecortarClip&) const = default;
};

struct CambiarDuracionTransicion {
    std::string clip;
    double duracion = 0;

    bool operator==(const CambiarDuracionTransicion&) const = default;
};

struct CambiarFundido {
    std::string clip;
    bool es_entrada = true;
    double duracion = 0;

    bool operator==(const CambiarFundido&) const = default;
};

/// The id of one of the project's media, or a file that is to join them.
using Fuente = std::variant<std::string, proyecto::Medio>;

/// Null for an id that the project does not have.
const proyecto::Medio* medio_de_fuente(const proyecto::Proyecto& proyecto, const Fuente& fuente);

struct AnadirMedio {
    Fuente fuente;
    Colocacion donde;

    bool operator==(const AnadirMedio&) const = default;
};

struct ReemplazarMedio {
    Fuente fuente;
    std::string clip;

    bool operator==(const ReemplazarMedio&) const = default;
};

using Operacion = std::variant<MoverClips, RecortarClip, CambiarDuracionTransicion, CambiarFundido,
                               AnadirMedio, ReemplazarMedio>;

/// The message key that names its undo step.
std::string_view etiqueta_de_operacion(const Operacion& operacion);

/// Gives the clips that it placed, moved, trimmed or replaced. A failure may leave the project
/// partly changed.
Resultado<proyecto::Ids> aplicar_operacion(proyecto::Proyecto& proyecto,
                                           const Operacion& operacion);

struct TramoDePista {
    std::string pista;
    double desde = 0;
    double hasta = 0;

    bool operator==(const TramoDePista&) const = default;
};

/// Where it would put things, whether or not the project accepts it.
std::vector<TramoDePista> tramos_de_operacion(const proyecto::Proyecto& proyecto,
                                              const Operacion& operacion);

}  // namespace tovel::linea
