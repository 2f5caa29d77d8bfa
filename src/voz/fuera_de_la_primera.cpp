#include "voz/fuera_de_la_primera.hpp"

#include <algorithm>
#include <optional>

#include "voz/tomas_apartadas.hpp"

namespace tovel::voz::limpieza {

bool fuera_de_la_primera(CorteDePalabras& corte, const CorteDePalabras& propuesto,
                         const ContextoPalabras& palabras, const Silencios& toma,
                         const Timbre& timbre) {
    constexpr double deriva = 0.5;    // s: how far the words' times drift from their voice
    constexpr double quietud = 0.04;  // s: the shortest quiet between two phrases said on
    constexpr double palabra = 0.25;  // s: the shortest telling of words said again
    if (!dichas_de_nuevo_a_la_vez(propuesto, palabras, toma, timbre, true)) return true;
    const auto& tomas = *propuesto.tomas;
    // The same words said at one pace last about as long: a first telling written longer than
    // the second by a word's worth holds other voice, the telling kept before it, unless the
    // recogniser packed the second's words into less than they are said in.
    if (!tomas.en_una_frase || tomas.apretada ||
        tomas.primera.duracion() - tomas.segunda.duracion() < palabra)
        return true;
    const auto partes = silencios::tramos_de_voz(toma, std::max(tomas.primera.desde - deriva, 0.0),
                                                 tomas.segunda.hasta + deriva, quietud);
    const double t0 = corte.propuesta.t0, t1 = corte.propuesta.t1;
    const auto en = std::ranges::find_if(
        partes, [&](const proyecto::Tramo& parte) { return parte.hasta > t0 + quietud; });
    // A cut that starts in quiet leaves the voice before it whole.
    if (en == partes.end() || en->desde >= t0 - quietud) return true;
    // The telling kept runs on from the phrase before it into the cut: the one taken again
    // starts after the longest quiet within the cut, the one between the two, and ends in quiet
    // within it. Where the voice shows no such telling, the cut stays where it was put.
    std::optional<proyecto::Tramo> dejada;
    double hueco = 0;
    for (auto parte = std::next(en); parte != partes.end() && parte->desde < t1; ++parte)
        if (const double antes = parte->desde - std::prev(parte)->hasta; antes > hueco) {
            hueco = antes;
            dejada = *parte;
        }
    if (!dejada) return false;
    if (dejada->hasta > t1 + quietud) return true;
    if (t1 - dejada->desde < palabra) return false;
    corte.propuesta.t0 = dejada->desde;
    corte.desde_minimo = std::max(corte.desde_minimo, dejada->desde);
    return true;
}

}  // namespace tovel::voz::limpieza
