#pragma once

#include <cstddef>
#include <span>
#include <vector>

// Words that the alignment carried late within what the decoder heard on time.
namespace tovel::voz {

/// Which words the alignment carried late: given, for each word in order, how far the alignment's
/// start lies after the decoder's (`retrasos`, seconds), which segment it is in, and the voice
/// from where the decoder starts it to where the alignment does, once the alignment has ended the
/// word before (`voz_sin_palabra`), the runs that begin within a segment, a second or more behind
/// a word that lay near the decoder, over half a second of such voice, and stay half a second
/// behind until the alignment catches up with the decoder, in that segment or the next. The
/// alignment gave that voice to a punctuation mark, and every word after comes late until it
/// catches up; the decoder, which times the words apart from that, heard them where they were
/// said. A run that does not catch up so soon is the decoder's drift instead, which it carries
/// from one segment to the next; where the decoder starts a word on the word before, or in a
/// pause, its times are no better than the alignment's. A run that begins a segment is the
/// alignment's too where its first two words are said again after it, in its segment or the next
/// (`dichas_otra_vez`): it came a telling late on a start said twice, heard both times.
std::vector<bool> rezagadas(std::span<const double> retrasos, std::span<const size_t> segmentos,
                            std::span<const double> voz_sin_palabra,
                            const std::vector<bool>& dichas_otra_vez = {});

}  // namespace tovel::voz
