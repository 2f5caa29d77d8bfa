#include "voz/nombrada_antes.hpp"

#include "voz/clausulas_de_una_forma.hpp"

namespace tovel::voz::limpieza {

bool nombrada_antes(const PalabrasSinMuletillas& palabras, size_t c) {
    const size_t s = c + 1;
    // Named once: a word said over and over, «Autobús. Autobús. Autobús dos veces…», was not
    // named first but taken again.
    if (s + 1 >= palabras.size() || palabras.forma(s) != palabras.forma(c) ||
        (c > 0 && palabras.forma(c - 1) == palabras.forma(c)))
        return false;
    // Closed whole: a full stop, not the dots of a voice that trails off, nor a question.
    if (!palabras.abre_frase(c) || !palabras.cierra_frase(c) || !palabras.acaba_en(c, {"."}) ||
        palabras.interrumpida(c) || !cierra_una_clausula(palabras.forma(c)))
        return false;
    // The next sentence goes on past the word it opens with, within itself.
    return palabras.abre_frase(s) && !palabras.cierra_frase(s) && !palabras.abre_frase(s + 1);
}

}  // namespace tovel::voz::limpieza
