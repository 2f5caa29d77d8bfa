#include "voz/dicha_ademas.hpp"

namespace tovel::voz::limpieza {
namespace {

/// Whether the word at `k`, or it with the next before `hasta`, adds to what was said.
bool anade_en(const PalabrasSinMuletillas& palabras, size_t k, size_t hasta) {
    return anade_a_lo_dicho(palabras.forma(k), k + 1 < hasta ? palabras.forma(k + 1) : "");
}

}  // namespace

bool dicha_ademas(const PalabrasSinMuletillas& palabras, size_t c, size_t s) {
    // Said whole: a telling broken off, «Poco a poco, la...», ends no sentence.
    if (c >= s || s >= palabras.size() || !palabras.acaba_en(s - 1, {".", "!"}) ||
        palabras.interrumpida(s - 1))
        return false;
    // The first's sentence may open before it: where the take said again is its last words,
    // what those say in addition is said by the sentence they end.
    size_t desde = c;
    while (desde > 0 && !palabras.abre_frase(desde) && !palabras.cierra_frase(desde - 1)) --desde;
    // A sentence that says something of a thing names it and says what: three words at least.
    // Fewer, «My sister. / My sister sells candles too.», are as likely a start broken off, where
    // the recogniser closed the pause after it with a stop.
    constexpr size_t frase_min = 3;
    if (s - desde < frase_min || enlaza(palabras.forma(desde))) return false;
    for (size_t k = desde; k < s; ++k)
        if (anade_en(palabras, k, s)) return false;
    // The second's sentence ends at its mark, however long the speaker pauses within it, as
    // one who sets a step phrase apart does, «Step by step, / the chair takes shape too.»; or
    // where another speaker takes a turn.
    for (size_t k = s; k < palabras.size(); ++k) {
        if (k > s && palabras.todas().abre_turno(palabras.indice(k))) return false;
        if (anade_en(palabras, k, palabras.size())) return true;
        if (palabras.acaba_en(k, {".", "!", "?"})) return false;
    }
    return false;
}

}  // namespace tovel::voz::limpieza
