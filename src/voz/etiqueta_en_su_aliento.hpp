#pragma once

#include <cstddef>
#include <optional>

#include "proyecto/modelo.hpp"
#include "voz/silencios.hpp"

// Where a tag said on from its phrase, in the same breath, starts its own voice.
namespace tovel::voz::limpieza {

/// A tag is said straight after the phrase it ends, in its breath: «Queda jugosa por dentro,
/// ¿no?», the voice of «¿no?» run on from that of «dentro». Its own voice starts where the level
/// dips between the phrase's last syllable and its own, as it does where the mouth moves from one
/// word's sound to the next: the last dip that falls far under the voice on both sides of it
/// before the end of the run, where the tag ends. The tag's voice after it lasts for one of this
/// speaker's syllables at least, as a tag that asks is drawn out, and no longer than `largo`, and
/// holds the tag's syllables and no more. Where noise near the voice fills the dips, those within
/// a word are told from those between words less plainly, and the dip lies after `desde` too,
/// where the phrase's last word was put to start; one that falls to the noise's floor is as deep
/// as the noise lets it be. Where the run shows no such dip, none is given.
std::optional<double> inicio_en_su_aliento(const Silencios& toma, const proyecto::Tramo& voz,
                                           double desde, double por_silaba, double largo,
                                           size_t silabas);

}  // namespace tovel::voz::limpieza
