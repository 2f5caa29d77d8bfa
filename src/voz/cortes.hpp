#pragma once

#include <map>
#include <optional>
#include <span>
#include <string_view>

#include "proyecto/consultas.hpp"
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

/// Whether the clip `otro`, now on track `pista`, shows what the clip `clip` analysed on track
/// `analizada` showed: it is that clip, or a piece split off it since, which is a clip on that
/// track that `analizado` did not have.
bool sigue_al_analizado(const proyecto::Proyecto& analizado, std::string_view clip,
                        std::string_view analizada, std::string_view otro, std::string_view pista);

/// Where a proposal placed on `analizado` lies on the timeline of `proyecto`, which may have been
/// edited since: found again from its times in the file, in the clips that `sigue_al_analizado`
/// tells. None when nothing shows it now.
std::vector<proyecto::TramoEnLinea> hallar_de_nuevo(const proyecto::Proyecto& proyecto,
                                                    const proyecto::Proyecto& analizado,
                                                    const PropuestaEnLinea& propuesta);

/// Transcript files by medium id.
using Enlaces = std::map<std::string, Ruta>;

/// Links those media, where the project still has them, to their transcripts, stored as a project
/// in `carpeta` stores a path.
void poner_enlaces(proyecto::Proyecto& proyecto, const Ruta& carpeta, const Enlaces& enlaces);

/// The one way to apply a clean-up, whoever asks: links the transcripts that the analysis used, and
/// cuts the proposals placed on `analizado`, each found again as `hallar_de_nuevo` says, out of
/// every unlocked track of `proyecto`. Refuses, naming the track, when a clip whose voice was
/// analysed lies on a locked one: cutting everything but the voice would put it out of step. The
/// caller makes the whole of it one undo step; after a failure it drops the project.
Resultado<Cortes> aplicar_propuestas(proyecto::Proyecto& proyecto,
                                     const proyecto::Proyecto& analizado,
                                     std::span<const PropuestaEnLinea> propuestas,
                                     const Enlaces& enlaces, const Ruta& carpeta);

}  // namespace tovel::voz
