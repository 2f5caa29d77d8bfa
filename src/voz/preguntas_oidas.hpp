#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "voz/habla.hpp"

// A question told by its voice and by its form, however the recogniser closed it.
namespace tovel::voz::limpieza {

/// Words that open a question in Spanish: «¿Cuánto tarda…?», «¿Cuándo se plantan?». The recogniser
/// may leave out their accent with the question's marks, and without it they open a statement as
/// well, «Como ya sabéis…»: only the voice, and where a mark closes the clause it opens, tell
/// which. «Por qué» may be heard as one word, «porque», which opens a statement's reason too.
bool pregunta_en_espanol(std::string_view forma);

/// Whether the words from `inicio`, where a sentence starts, up to `hasta` open as a question
/// does: a word that asks, after a word that only links it to what came before or not.
bool abre_como_pregunta(const ContextoPalabras& palabras, size_t inicio, size_t hasta);

/// Whether the words said over `dichas` end as asked: their voice rises over its last syllable,
/// up to the pause after it and before `hasta`, and ends no lower than a tone under the pitch it is
/// mostly said at, however the recogniser closed them. A statement's voice falls at its end, or
/// stays level where the speaker says little with the pitch. Of words said to their end,
/// `acabadas`, a last vowel too short to tell by itself is told with the syllable before it.
bool sube_al_final(const proyecto::Tramo& dichas, double hasta, const Timbre& timbre,
                   const Silencios* toma, bool acabadas = false);

/// The words whose middle lies within `tramo`: the first of them and one past the last.
std::pair<size_t, size_t> palabras_en(const ContextoPalabras& palabras,
                                      const proyecto::Tramo& tramo);

/// Whether the first of two tellings ends a question that the second, in the same voice or not,
/// answers with its words: «How heavy is the big one? The big one weighs more than a car.». The
/// sentence that holds it opens as a question does, before it; and either its voice rises at its
/// end and the second says the words as a statement, or, in English, it puts a verb before the
/// words, as a question puts it before its subject, and the sentence that the second goes on into
/// is not asked. A speaker who asks again asks again: «How heavy is the big one, the big one?»
/// rises at its end both times. A question opened only by words that link it to what was said
/// before, «¿Y suena…?», «What about…?», whose rest the words said again make, is told by its
/// voice as one that asks with a word is. Over a noise near the voice, where the pitch tells
/// little, an answer that turns the question's verb to its own person, «¿Saca…? Saco…», answers
/// it. A telling broken off on a word that waits for the name of a thing, «we fill the,», ends no
/// question.
bool pregunta_respondida(const CorteDePalabras& corte, const ContextoPalabras& palabras,
                         const Timbre& timbre, const Silencios* toma);

/// Whether the first of two tellings, some words that the second says again and sets apart from
/// what it goes on to, was asked. The second is then the answer of whoever was asked, who says the
/// question again, or some of its words, and no retake of it: a speaker who takes some words again
/// said them first as a statement, or broke off, and where that voice rose as it broke off, runs
/// on from them into what the new take adds.
bool primera_preguntada(const CorteDePalabras& corte, const Timbre& timbre, const Silencios* toma);

/// How far this speaker's voice falls where a sentence told ends, over the take: the middle of
/// the ends of the sentences closed by a full stop that are said at the pitch of `suya`, but for
/// the words from `desde` up to `hasta`. None where no such sentence holds pitch enough to tell.
std::optional<double> caida_al_contar(const ContextoPalabras& palabras, const Timbre& timbre,
                                      const proyecto::Tramo& suya, size_t desde, size_t hasta);

}  // namespace tovel::voz::limpieza
