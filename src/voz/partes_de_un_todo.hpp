#pragma once

#include <cstddef>

#include "voz/palabras_sin_muletillas.hpp"

// Two clauses of one sentence that share a whole out between them, each headed by the same words
// that name a part of it. Positions are those of the words that say something.
namespace tovel::voz::limpieza {

/// Whether the take from `c` up to `s`, closed by a comma or a full stop, and the one from `s` on,
/// which starts with its first `iguales` words, tell two parts of one whole: a word that names a
/// part of it heads both, «some», «sometimes», «algunos», «a veces», «ni», «many», «otros», and
/// each clause says something of its own about its part, the first ending whole on a word that
/// can end a clause, the second not saying the first's last word again, nor a fuller form of it,
/// before its phrase ends: «Some days nothing, some days a bucket full.», «Algunos días vendo
/// todo, algunos días vuelvo con la caja llena.»; or saying the first again word for word but one
/// in place of another, what this part does, «Some of us walk to work. Some of us drive to
/// work.». A speaker who gives such a start up breaks off on a word that waits for more, «Some
/// days the, some days we catch…», or before saying anything of the part, «Some days we, some
/// days we catch more», or says again what the first said, up to its last word, to put words in.
bool reparten_un_todo(const PalabrasSinMuletillas& palabras, size_t c, size_t s, size_t iguales);

}  // namespace tovel::voz::limpieza
