#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "proyecto/modelo.hpp"
#include "proyecto/transcripcion.hpp"

namespace tovel::voz {

/// A piece of a word as the recogniser gives it. Its bytes may hold only part of a character.
struct Token {
    std::string bytes;
    double t0 = 0;
    double t1 = 0;
    float probabilidad = 0;
    /// The decoder's own times, rougher than the alignment's `t0` and `t1` but found apart from
    /// them.
    double t0_decodificado = 0;
    double t1_decodificado = 0;
};

/// Joins the tokens of one segment into words, with their punctuation and with times that never
/// run backwards.
std::vector<proyecto::Palabra> palabras_de_tokens(std::span<const Token> tokens);

/// The tokens of one segment, from `t0` to `t1`, as the recogniser wrote it.
struct SegmentoDeTokens {
    double t0 = 0;
    double t1 = 0;
    std::string texto;
    std::vector<Token> tokens;
};

/// The fewest words that the alignment may start at one instant before it counts as collapsed.
constexpr size_t palabras_de_un_colapso = 5;

/// How many segments before and after one the decoder is looked at for the same words again.
constexpr size_t segmentos_de_un_bucle = 3;

/// `segmentos` without those that the decoder wrote again and again while it heard nothing: a
/// segment whose words the alignment starts and ends at one instant, where it also put every word
/// of another of the `segmentos_de_un_bucle` segments written just before or after, which are the
/// same words. On a long take the decoder may loop over a phrase, writing it again and again in
/// one-second segments; placed by the decoder's times, those copies would lie on speech said
/// later. None of them was heard, so none stays: their voice, if any, is left for the
/// transcription to hear again. A phrase said again, heard at least once, stays.
std::vector<SegmentoDeTokens> sin_repetir_lo_no_oido(std::vector<SegmentoDeTokens> segmentos);

/// The words of each of `segmentos`, in order, with sound times. Where the alignment of the text
/// with the audio has collapsed, starting `palabras_de_un_colapso` or more words in a row at one
/// instant that the decoder spreads out, those words, and the words next to them that the
/// alignment has carried a second or more from the decoder's times, take the decoder's own. A
/// second or more between the two from the first word of a segment on is the decoder's drift
/// instead: those words keep the alignment's times, and the collapsed ones take the decoder's
/// moved by that drift. So is such a run over a segment's first word up to a collapse that ends
/// what was heard, where the pauses show clearly and the decoder leaves after its last word half
/// as much voice as it drifted, or more. Placed so, a run of words never starts before the segment
/// heard before it ends, nor ends after the segment heard after it starts: the words that would are
/// pressed before it. Given where the sound has `voz`, a segment's words up to one that the
/// alignment stretched over voice are left out (`antes_de_la_estirada`), and the words after it
/// keep the alignment's times. Where the pauses of the sound show clearly (`pausas_claras`), the
/// words that the alignment carried late over voice that it gave to a punctuation mark
/// (`rezagadas`) take the decoder's times too. So do the words before a collapse that says their
/// first words again, from no sooner than the word before them ends, when the alignment left to no
/// word the voice that the decoder gives them, though they start a segment: it came a telling late
/// on a sentence said twice, not the decoder.
std::vector<std::vector<proyecto::Palabra>> palabras_de_segmentos(
    std::span<const SegmentoDeTokens> segmentos, std::span<const proyecto::Tramo> voz = {},
    bool pausas_claras = true);

}  // namespace tovel::voz
