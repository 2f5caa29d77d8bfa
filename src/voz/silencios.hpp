#pragma once

#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "base/json/declarar.hpp"
#include "base/resultado.hpp"
#include "proyecto/modelo.hpp"

namespace tovel::voz {

/// Times in seconds.
struct ParametrosSilencios {
    double minimo = 0.6;           ///< The shortest gap that is a silence.
    double margen_antes = 0.12;    ///< Kept before the word that follows a silence.
    double margen_despues = 0.18;  ///< Kept after the word that precedes it.
    double sobre_ruido_db = 6;     ///< How far above the noise floor voice begins.
    double histeresis_db = 2;
    double percentil_ruido = 10;
    double umbral_minimo_db = -70;
    double voz_minima = 0.05;  ///< Shorter sounds do not break a silence.
    /// A take with less contrast is all silence when it lies below `piso_voz_db`, else all voice.
    double contraste_minimo_db = 12;
    double piso_voz_db = -45;

    /// Names the first value that is out of range.
    Resultado<> validar() const;
};
JSON_DECLARAR(ParametrosSilencios);

struct Silencios {
    std::vector<proyecto::Tramo> tramos;  ///< In order, margins already taken off.
    /// The same as they may be cut: where the noise lies near the voice, each pulled in to the
    /// quiet that the audio shows at its ends, past the soft edges of the words beside it, and
    /// none where it shows no such quiet. The voice the recogniser is given lies between `tramos`.
    std::vector<proyecto::Tramo> en_calma;
    std::vector<float> envolvente;         ///< The level in dB, every 2 ms.
    std::vector<float> envolvente_agudos;  ///< The same of the highs, where breath and hiss show.
    /// The same in the voice's range, where `de_agudos`: a rumble under it holds up the whole level
    /// of every sound in the take, a breath's as a word's. Empty elsewhere.
    std::vector<float> envolvente_de_la_voz;
    double ruido_db = -120;
    double ruido_agudos_db = -120;  ///< The floor of the fine envelope of the highs.
    /// How far under the whole level of the take's loud voice its highs lie, in dB: some voices
    /// are brighter than others, a breath's highs brighter than any.
    double agudos_de_la_voz_db = std::numeric_limits<double>::infinity();
    double umbral_db = 0;
    /// The take has been through noise suppression, or a rumble under the voice's range holds up
    /// the level of its pauses: `umbral_db` parts voice from quiet in the highs, not in the whole
    /// level.
    bool de_agudos = false;
    /// The noise lies too near the voice, in all the take or in a stretch of it, for its pauses
    /// to be told from speech: noise suppression first would find them.
    bool ruido_cercano = false;
    double duracion = 0;
};

namespace silencios {

/// Finds the pauses of a mono signal. The caller has validated the parameters.
Silencios detectar(std::span<const float> muestras, unsigned frecuencia,
                   const ParametrosSilencios& parametros);

/// The voice that a transcription puts its words on. Where the noise lies near the voice, its
/// level is taken in the voice's range: the slow swings of a rumble under it, which carries most
/// of such noise, lift a pause over the threshold for a while, where a phrase's last word would
/// run on into it or its first start early. What the recogniser is told of the voice, and the
/// pauses proposed, are `detectar`'s.
Silencios voz_de_las_palabras(std::span<const float> muestras, unsigned frecuencia);

/// The middle of the best quiet stretch between two times: a long one, near `objetivo`. A quiet
/// of `cierre` seconds or less whose middle lies beyond them, wholly within one of `palabras`, is
/// passed over: as short as the closure of a stop, with the word's voice on both sides of it, it
/// is part of that word, unless that word starts with it (or ends with it, before the stretch).
/// Within the stretch, such a quiet is taken only where no longer one lies there: the closure of
/// a stop has voice on both sides as a short break between words has, and the recogniser's
/// times may put a word's end on it, where the pause after that word is the longer quiet.
std::optional<double> pausa_cercana(const Silencios& silencios, double objetivo, double desde,
                                    double hasta, std::span<const proyecto::Tramo> palabras = {},
                                    double cierre = 0);

/// The voice: what lies between the pauses, in order.
std::vector<proyecto::Tramo> entre_pausas(const Silencios& silencios);

/// The voice that runs on around the stretch from `t0` to `t1` with no quiet of `hueco` seconds
/// or more, by the fine envelope (of the highs, after noise suppression); none where no voice
/// lies within the stretch.
std::optional<proyecto::Tramo> voz_seguida(const Silencios& silencios, double t0, double t1,
                                           double hueco);

/// The value that `p` percent of `valores` lie under, one of them.
double percentil(std::vector<double> valores, double p);

/// The stretches of voice that lie within `t0` to `t1`, in order, each run on past them to its
/// ends, parted by quiet of `hueco` seconds or more. Quiet lies under the take's threshold, or
/// `relieve_db` under the loudest of the voice within the stretch: an echo fills the breaks between
/// words with sound that dies away.
std::vector<proyecto::Tramo> tramos_de_voz(
    const Silencios& silencios, double t0, double t1, double hueco,
    double relieve_db = std::numeric_limits<double>::infinity());

/// The same where the noise lies near the voice: by the level averaged over `promedio` seconds
/// around each moment, in which the bursts of the noise even out while the voice stays loud, and
/// against a threshold over the noise near the stretch, which may be louder than the take's
/// floor, or `relieve_db` under the loudest of that level within the stretch. A sound shorter than
/// `minimo` is the noise's.
std::vector<proyecto::Tramo> voz_sobre_el_ruido(
    const Silencios& silencios, double t0, double t1, double hueco, double promedio, double minimo,
    double relieve_db = std::numeric_limits<double>::infinity());

/// The stretches of voice within `t0` to `t1` as `tramos_de_voz` finds them; where the noise lies
/// near the voice, as `voz_sobre_el_ruido` does, with the noise's bursts evened out over 40 ms and
/// a sound shorter than 50 ms taken for the noise's, so that a short word set apart by pauses
/// shows over the noise as it does in quiet. Quiet lies `relieve_db` under the loudest of the
/// voice within the stretch too.
std::vector<proyecto::Tramo> voz_sobre_su_ruido(
    const Silencios& silencios, double t0, double t1, double hueco,
    double relieve_db = std::numeric_limits<double>::infinity());

/// Whether the highs, where breath and hiss show, lie under `bajo_db` for `largo` seconds on end
/// somewhere from `t0` to `t1`, or down to the take's floor, where it has none to hear.
bool calma_en_agudos(const Silencios& silencios, double t0, double t1, double largo,
                     double bajo_db);
/// How loud the highs mostly are from `t0` to `t1`, in dB: the middle of their levels, which an
/// edge's click does not move; none where the take holds none there.
std::optional<float> agudos_de(const Silencios& silencios, double t0, double t1);

/// How closely the level rises and falls alike over `largo` seconds from `una` and from `otra`,
/// from -1 to 1 (the correlation of the fine envelope, of the highs after noise suppression):
/// the same words said twice at one pace line up syllable by syllable, where two stretches that
/// only sound alike do not. 0 where either stretch is flat or runs past the take.
double a_la_par(const Silencios& silencios, double una, double otra, double largo);

}  // namespace silencios
}  // namespace tovel::voz
