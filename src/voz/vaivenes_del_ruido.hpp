#pragma once

#include <span>
#include <vector>

#include "proyecto/modelo.hpp"

namespace tovel::voz::silencios {

/// For each window of a take, whether it holds only the noise: neither its level in the voice's
/// band, above the noise's rumble, nor that of its highs, both in dB, rises over the quiet that
/// they mostly have by more than such noise flickers. The swings of the rumble, which carries
/// most of the power of such noise, lift the whole level there as a soft sound would.
std::vector<char> solo_ruido(std::span<const double> banda, std::span<const double> agudos);

/// Those of `voz`, a take's stretches of voice in order as its whole level found them, whose
/// windows of `largo` seconds every `salto` all hold only the noise by `ruido`: swings of it,
/// which no voice makes, and those that do but for a tap struck while the noise swung, as short
/// as a click. A pause that holds one is a pause still.
std::vector<proyecto::Tramo> vaivenes_del_ruido(std::span<const proyecto::Tramo> voz,
                                                const std::vector<char>& ruido, double largo,
                                                double salto);

/// `voz` with the windows at either end of each stretch that hold only the noise by `ruido` left
/// to the pause beside it: a swing of the rumble just before a word, or just after one, runs on
/// into its voice and holds the pause's edge back from the quiet. Each stretch keeps its voice.
/// For a take whose noise swings alone, where `vaivenes_del_ruido` found some: where it never
/// does, there is no rumble to swing, and a sound that holds only the noise's band at a stretch's
/// end is the soft end of a word under that band, its fundamental alone.
std::vector<proyecto::Tramo> sin_bordes_de_ruido(std::vector<proyecto::Tramo> voz,
                                                 const std::vector<char>& ruido, double largo,
                                                 double salto);

/// Marks as quiet in `calma`, of the windows of a pause in order, each run of those that are not
/// whose windows all hold only the noise by `ruido`, from the pause's first window on, where quiet
/// parts it from the voice on either side: a swing of the noise, not the fade of a word beside it.
/// With `hasta_la_voz`, for a take whose noise swings alone, every window that holds only the
/// noise is quiet: a run that reaches the voice beside the pause is such a swing too, as
/// `sin_bordes_de_ruido` tells, and so is one that reaches it through a soft sound of the word
/// there, up to that sound.
void calmar_vaivenes(std::vector<bool>& calma, std::span<const char> ruido, bool hasta_la_voz);

}  // namespace tovel::voz::silencios
