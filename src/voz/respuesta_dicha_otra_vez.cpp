#include "voz/respuesta_dicha_otra_vez.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "voz/preguntas_oidas.hpp"

namespace tovel::voz::limpieza {

bool respuesta_dicha_otra_vez(const CorteDePalabras& corte, const ContextoPalabras& palabras,
                              const Timbre& timbre) {
    if (!corte.tomas || !corte.tomas->enteras || !corte.tomas->frase_dicha_otra_vez ||
        corte.tomas->suelta)
        return false;
    const auto& tomas = *corte.tomas;
    const auto [desde, hasta] = palabras_en(palabras, tomas.primera);
    const auto [otra, fin] = palabras_en(palabras, *tomas.frase_dicha_otra_vez);
    const size_t n = hasta - desde;
    // A sentence of its own, closed by a full stop, right after a question.
    if (desde == 0 || n == 0 || !palabras.abre_frase(desde) ||
        !palabras.acaba_en(hasta - 1, {"."}) || palabras.interrumpida(hasta - 1) ||
        !palabras.acaba_en(desde - 1, {"?"}))
        return false;
    // Said again whole, the longer sentence runs on from it with no mark between.
    const size_t ultima = otra + n - 1;
    if (otra < hasta || ultima + 1 >= fin || palabras.forma(otra) != palabras.forma(desde) ||
        palabras.acaba_en(ultima, {",", ".", ";", ":", "!", "?", "…", "-", "—"}))
        return false;
    size_t inicio = desde - 1;
    while (inicio > 0 && !palabras.abre_frase(inicio)) --inicio;
    const proyecto::Tramo pregunta{palabras[inicio].t0, palabras[desde - 1].t1};
    if (!timbre::otra_voz(timbre, pregunta, tomas.primera)) return false;
    // Given as an answer, its voice falls to its end as far as the speaker's does where a sentence
    // told ends; a start given up, however the recogniser closed it, leaves the voice higher, as a
    // comma does. That fall is the speaker's over the sentences they tell in the take, the one that
    // dwells on it among them: one sentence's end alone may not fall, «Most people can. / Most
    // people can fix it with one wrench.» heard with «wrench.» ending 0.9 semitones over its
    // sentence, and the start left level, 0.7 below its own, was kept as an answer, 1.4 s. Where no
    // sentence of theirs holds pitch enough, nothing tells.
    const auto cae = timbre::fin_del_tono(timbre, tomas.primera, true);
    const auto cierra = caida_al_contar(palabras, timbre, tomas.primera, desde, hasta);
    return cae && cierra && cae->sobre_el_medio <= *cierra;
}

}  // namespace tovel::voz::limpieza
