#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "proyecto/modelo.hpp"

// Media items as clips. These edits record no history: each caller makes its own undo step.
namespace tovel::linea {

/// A piece of a medium, in its own seconds.
struct TrozoMedio {
    double entrada = 0;
    double duracion = 0;

    bool operator==(const TrozoMedio&) const = default;
};

/// Its file's name.
std::string nombre_de_medio(const proyecto::Medio& medio);

/// The clip's own name, or else its file's name, first line, template or colour.
std::string nombre_de_clip(const proyecto::Proyecto& proyecto, const proyecto::Clip& clip);

/// How long a new clip of the medium is. Pictures ignore the piece.
double largo_de_medio(const proyecto::Medio& medio, const std::optional<TrozoMedio>& trozo = {});

/// The track `preferida` if it can hold that kind of medium, else the first that can: a video track
/// before an overlay. Null when there is none.
const proyecto::Pista* pista_para(const proyecto::Proyecto& proyecto, proyecto::TipoMedio tipo,
                                  std::string_view preferida = {});

struct Colocacion {
    std::string pista;             ///< Preferred; ignored when it does not suit the medium.
    std::optional<double> inicio;  ///< Without it, at the end of the track.
    std::optional<TrozoMedio> trozo;

    bool operator==(const Colocacion&) const = default;
};

/// The id of a new clip of the medium.
Resultado<std::string> poner_medio(proyecto::Proyecto& proyecto, const std::string& medio,
                                   const Colocacion& donde = {});

/// The same at `inicio`, on the first track that has room there, or else on a new one.
Resultado<std::string> anadir_trozo_de_medio(proyecto::Proyecto& proyecto, const std::string& medio,
                                             double inicio,
                                             const std::optional<TrozoMedio>& trozo = {});

}  // namespace tovel::linea
