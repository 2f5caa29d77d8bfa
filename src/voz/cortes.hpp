#pragma once

#include <optional>
#include <span>

#include "voz/limpieza.hpp"

// Proposals, which are in seconds of a file, on the timeline.
namespace tovel::voz {

/// The clips whose voice a clean-up looks at: those with sound on the audio tracks that are neither
/// muted nor locked or, when there are none, on such video tracks.
proyecto::Ids clips_con_voz(const proyecto::Proyecto& proyecto);

/// The part of a proposal that one clip shows.
struct PropuestaEnLinea {
    Propuesta propuesta;
    size_t indice = 0;  ///< Of the proposal in the list that was placed.
    std::string clip;
    std::string pista;
    std::string medio;
    proyecto::Tramo linea;
};

/// Places the proposals of a medium on each of those clips that shows them, in timeline order.
std::vector<PropuestaEnLinea> propuestas_en_linea(const proyecto::Proyecto& proyecto,
                                                  const std::string& medio,
                                                  std::span<const Propuesta> propuestas,
                                                  const proyecto::Ids& clips);

/// The seconds that they cover, counting overlaps once.
double duracion_de(std::span<const PropuestaEnLinea> propuestas);

struct Cortes {
    size_t propuestas = 0;  ///< Those that were still on the timeline.
    double quitado = 0;     ///< Seconds.
};

/// Cuts proposals that were placed on `analizado` out of every unlocked track of `proyecto`, which
/// may have been edited since: each is found again from its times in the file, in its clip or in
/// what was split off it. After a failure the project may be partly changed.
Resultado<Cortes> cortar_propuestas(proyecto::Proyecto& proyecto,
                                    const proyecto::Proyecto& analizado,
                                    std::span<const PropuestaEnLinea> propuestas);

}  // namespace tovel::voz
