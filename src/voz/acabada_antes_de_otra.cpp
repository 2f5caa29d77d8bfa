#include "voz/acabada_antes_de_otra.hpp"

#include "voz/de_un_aliento.hpp"
#include "voz/preguntas_oidas.hpp"

namespace tovel::voz::limpieza {

bool acabada_antes_de_otra(const CorteDePalabras& corte, const ContextoPalabras& palabras,
                           const Timbre& timbre) {
    constexpr double cae = -2;    // semitones: a statement ends a tone or more under its pitch
    constexpr double sube = 1.5;  // semitones: more than a level voice wavers by
    if (!corte.tomas || !corte.tomas->otro_final) return false;
    const proyecto::Tramo& primera = corte.tomas->primera;
    const auto [desde, hasta] = palabras_en(palabras, primera);
    // Closed by a full stop: one the recogniser closed with a comma, as set apart for a pause,
    // may be a clause left for another, whichever way its voice went.
    if (hasta == desde || hasta >= palabras.size() || !palabras.acaba_en(hasta - 1, {"."}))
        return false;
    const size_t ultima = hasta - 1;
    const auto fin = timbre::fin_del_tono(timbre, primera, true);
    // The quiet after it is a sentence's at this speaker's pace: longer than its breath at a
    // comma, and no longer than it is after most of its marks.
    const auto aliento = aliento_en_una_coma(palabras, ultima);
    const auto pausa = pausa_tras_sus_marcas(palabras, ultima);
    const double callada = callada_tras_la_palabra(palabras, ultima);
    return fin && fin->sobre_el_medio <= cae && fin->subida <= sube && aliento && pausa &&
           callada > *aliento && callada <= *pausa;
}

}  // namespace tovel::voz::limpieza
