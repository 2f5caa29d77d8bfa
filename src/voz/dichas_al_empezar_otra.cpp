#include "voz/dichas_al_empezar_otra.hpp"

#include <cstddef>

namespace tovel::voz::limpieza {

/// A voice falls through a sentence towards its end and starts the next one higher: the last
/// words of one, said again to start the next, are said higher the second time. One speaker who
/// takes words again says them at about the same pitch. The first telling is heard up to its last
/// syllable: a statement's voice falls at its very end, however high it was said, and a statement
/// said again apart is taken again. The words alone cannot tell: a retake of the last words that
/// goes on past them is heard so where the recogniser closes its first telling, «…que el
/// calendario. Que el calendario, y tenía razón.». Where either telling holds too little voice
/// with a pitch, nothing tells.
bool dichas_al_empezar_otra(const CorteDePalabras& corte, const ContextoPalabras& palabras,
                            const Timbre& timbre) {
    constexpr double mas_arriba = 1.5;  // semitones: more than a level voice wavers by
    constexpr double silaba = 0.25;     // s: the last syllable, where a statement falls
    if (!corte.tomas) return false;
    const auto& tomas = *corte.tomas;
    // The first word whose middle lies at or after `t`.
    const auto desde = [&](double t) {
        size_t i = 0;
        while (i < palabras.size() && (palabras[i].t0 + palabras[i].t1) / 2 < t) ++i;
        return i;
    };
    const size_t inicio = desde(tomas.primera.desde), fin = desde(tomas.primera.hasta),
                 despues = desde(tomas.segunda.hasta);
    if (inicio >= fin || despues <= fin || palabras.abre_frase(inicio) ||
        !palabras.cierra_frase(fin - 1) || palabras.cierra_frase(despues - 1))
        return false;
    const auto primera = timbre::tono(timbre, {tomas.primera.desde, tomas.primera.hasta - silaba});
    const auto segunda = timbre::tono(timbre, tomas.segunda);
    return primera && segunda && *segunda - *primera > mas_arriba;
}

}  // namespace tovel::voz::limpieza
