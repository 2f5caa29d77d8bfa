#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "proyecto/modelo.hpp"

namespace tovel::voz {

/// What a take sounds like from moment to moment, whatever its loudness: the shape of its spectrum
/// every 10 ms, as the ear hears it, in bands spaced by pitch.
struct Timbre {
    static constexpr double salto = 0.01;  ///< s between frames
    static constexpr size_t coeficientes = 12;
    std::vector<std::array<float, coeficientes>> tramas;
    std::vector<float> nivel;  ///< dB of each frame
    std::vector<float> tono;   ///< Hz of each frame's voice; 0 where it has no pitch
};

namespace timbre {

Timbre de(std::span<const float> muestras, unsigned frecuencia);

/// The frames of the stretch, by their index, whose level lies within `bajo_db` of its loudest.
std::vector<size_t> fuertes(const Timbre& timbre, const proyecto::Tramo& tramo, float bajo_db);

/// The pitch of each of the first `tramas` frames, in Hz, or 0 where the sound does not repeat
/// itself as a voice does.
std::vector<float> tonos(std::span<const float> muestras, unsigned frecuencia, size_t tramas);
/// The pitch that the voice of the stretch is mostly said at, in semitones, where enough of it
/// has one: one speaker says the same words at about the same pitch, two speakers seldom do.
std::optional<double> tono(const Timbre& timbre, const proyecto::Tramo& tramo);

/// The part of the stretch from its first sound with a pitch to its last: a vowel is voiced, the
/// burst of a stop let go before or after it is not. None where nothing in it has a pitch.
std::optional<proyecto::Tramo> sonora(const Timbre& timbre, const proyecto::Tramo& tramo);
/// The runs of sound with a pitch in the stretch, parted by at least `hueco` seconds with none: the
/// voiced sounds of its words, where a hiss or a closure between them has no pitch.
std::vector<proyecto::Tramo> sonoras(const Timbre& timbre, const proyecto::Tramo& tramo,
                                     double hueco);

/// How the pitch of a stretch's voice ends, over the last 50 ms of its last voiced sound, in
/// semitones.
struct FinDelTono {
    double sobre_el_medio;  ///< Above the pitch the stretch is mostly said at.
    double subida;          ///< Above the lowest of that sound's last syllable.
};
/// A statement's voice falls at its end, or stays level; a question's rises. None where the last
/// voiced sound holds too little pitch to tell, less than a vowel's. Of words said to their end,
/// `acabadas`, a last vowel too short to tell by itself is told with the syllable before it; a
/// start given up may break off within its last syllable.
std::optional<FinDelTono> fin_del_tono(const Timbre& timbre, const proyecto::Tramo& tramo,
                                       bool acabadas = false);

/// Whether the voices of the two stretches lie further apart in pitch than one speaker's do,
/// whatever each says; false where either has too little voice with a pitch to tell.
bool otro_tono(const Timbre& timbre, const proyecto::Tramo& una, const proyecto::Tramo& otra);

/// How unlike the two stretches of the take sound, said at their own pace: 0 when they are the
/// same, about 1 for two stretches of different speech by the same voice. The one is laid on the
/// other where they fit best, so that a word said a little faster matches itself.
double diferencia(const Timbre& timbre, const proyecto::Tramo& una, const proyecto::Tramo& otra);

/// Whether the two stretches, tellings of the same words, are said by two speakers: at pitches
/// further apart than one speaker says the same words at, the second starting them again, or
/// with another throat, which gives every sound it makes another outline of the spectrum, even
/// where two voices lie as near in pitch. Heard `sobre_el_ruido`, over a noise near the voice,
/// another throat moves that outline less.
bool otra_voz(const Timbre& timbre, const proyecto::Tramo& una, const proyecto::Tramo& otra,
              bool sobre_el_ruido = false);

}  // namespace timbre
}  // namespace tovel::voz
