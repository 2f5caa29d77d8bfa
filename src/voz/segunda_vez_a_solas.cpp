#include <utility>

#include "voz/clausulas_dichas_otra_vez.hpp"

namespace tovel::voz::clausulas {

/// A clause said whole on a stretch of its own and said again whole on the next: one speaker says
/// the same words at one pace, and the two stretches last about as long. Where the recogniser gave
/// the second stretch the words of the second telling and then the first words of the next
/// sentence, no mark closing those, it ran that sentence's start on over the pause after the
/// telling: «…muy temprano, / mañana salimos muy temprano, eso es / todo por hoy.», heard with
/// «eso es» on the voice of the second «temprano», though it heard them after the pause. The second
/// telling, as long as the first, holds its own words alone, and those words go to the stretch
/// after it, whose sentence they start, where its words with them are said at no more than twice
/// the speaker's pace `paso`. Not words heard before that stretch's voice, in the pause.
void dejar_la_segunda_vez_a_solas(std::span<const proyecto::Palabra> palabras,
                                  std::span<size_t> suyo, std::span<const en_tramos::Tramo> tramos,
                                  double paso) {
    for (size_t desde = 0; desde < palabras.size();) {
        const size_t t = suyo[desde];
        size_t segunda = desde;
        while (segunda < palabras.size() && suyo[segunda] == t) ++segunda;
        const size_t primera = std::exchange(desde, segunda), n = segunda - primera;
        if (t + 2 >= tramos.size() || n < dichas_minimas || segunda + n >= palabras.size() ||
            suyo[segunda] != t + 1)
            continue;
        size_t tras = segunda;
        while (tras < palabras.size() && suyo[tras] == t + 1) ++tras;
        const size_t de_mas = segunda + n;
        if (tras <= de_mas || tras >= palabras.size() || suyo[tras] != t + 2 ||
            !en_tramos::cerrada(palabras[segunda - 1].texto) ||
            !en_tramos::cerrada(palabras[de_mas - 1].texto) ||
            !dicen_lo_mismo(palabras, primera, segunda, n) ||
            !al_paso(tramos[t + 1].largo(), tramos[t].largo()))
            continue;
        // The words given to the second stretch after its telling start a sentence: no mark
        // closes them, and the recogniser heard them on the voice of the stretch after it.
        bool abiertas = true;
        for (size_t m = de_mas; m < tras; ++m)
            abiertas = abiertas && !en_tramos::cerrada(palabras[m].texto) &&
                       palabras[m].t0 >= tramos[t + 2].desde;
        // So too where they start the clause a third time: heard on the voice after the pause,
        // they start that telling, and no pass for words said three times takes a telling
        // split over two stretches.
        size_t fin = tras;
        while (fin < palabras.size() && suyo[fin] == t + 2) ++fin;
        if (!abiertas ||
            !no_apretada(tramos[t + 2].largo(), sonidos_entre(palabras, de_mas, fin) * paso))
            continue;
        for (size_t m = de_mas; m < tras; ++m) suyo[m] = t + 2;
    }
}

}  // namespace tovel::voz::clausulas
