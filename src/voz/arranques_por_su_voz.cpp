#include "voz/arranques_por_su_voz.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

#include "voz/silencios.hpp"
#include "voz/timbre.hpp"

namespace tovel::voz::limpieza {

namespace {

/// Where the first word written after the voice of the lone word left starts, where the word said
/// again was put by the recogniser on that voice, with the words after it, and was said after it:
/// «Or, / or use a little oil…», heard «Or, or / use…», both on the first voice. That voice holds
/// fewer syllables than the words put on it, and the telling kept is the next voice, after the
/// pause, which the cut may reach up to that word. None where it was not.
std::optional<double> dicha_tras_su_voz(const ContextoPalabras& palabras, const Silencios& toma,
                                        const proyecto::Tramo& suya,
                                        const proyecto::Tramo& segunda) {
    if (segunda.desde >= suya.hasta) return std::nullopt;
    size_t puestas = 0;
    std::optional<double> siguiente;
    for (size_t i = 0; i < palabras.size(); ++i) {
        const double medio = (palabras[i].t0 + palabras[i].t1) / 2;
        if (suya.desde <= medio && medio <= suya.hasta) puestas += silabas(palabras.forma(i));
        if (!siguiente && palabras[i].t0 >= suya.hasta) siguiente = palabras[i].t0;
    }
    if (nucleos(toma, suya.desde, suya.hasta) >= puestas) return std::nullopt;
    return siguiente;
}

/// A lone linking word said again as the first word of the telling kept: the cut takes its voice,
/// from where it starts after quiet to where the voice kept starts after quiet again. Its pitch
/// tells the speaker, where its throat cannot: one speaker says one word again at its pitch. None
/// over a noise near the voice, where the quiet around so short a word does not show, nor where
/// the voice does not part it from the words on either side.
bool sola_por_su_tono(CorteDePalabras& corte, const ContextoPalabras& palabras,
                      const Silencios& toma, const Timbre& timbre) {
    constexpr double silaba = 0.25;  // s: how far the words' times may be from their voice
    constexpr double hueco = 0.15;   // s: longer than a stop within a word
    const auto& tomas = *corte.tomas;
    if (toma.ruido_cercano) return false;
    constexpr double pausa_larga = 1.0;  // s: the longest pause after a word left
    const auto voz = silencios::tramos_de_voz(toma, std::max(tomas.primera.desde - silaba, 0.0),
                                              tomas.segunda.desde + silaba + pausa_larga, hueco);
    const auto cerca = [&](const proyecto::Tramo& tramo, double puesta) {
        return std::abs(tramo.desde - puesta) <= silaba;
    };
    const auto suya = std::ranges::find_if(
        voz, [&](const proyecto::Tramo& tramo) { return cerca(tramo, tomas.primera.desde); });
    if (suya == voz.end() || std::next(suya) == voz.end()) return false;
    const bool tras_su_voz = !cerca(*std::next(suya), tomas.segunda.desde);
    const auto hasta_la_siguiente =
        tras_su_voz ? dicha_tras_su_voz(palabras, toma, *suya, tomas.segunda) : std::nullopt;
    if (tras_su_voz && !hasta_la_siguiente) return false;
    const double hasta_maximo = tras_su_voz ? *hasta_la_siguiente : corte.hasta_maximo;
    // The word kept, as long as the one that goes from where its voice starts. It is heard for
    // its pitch on as far as its voice runs on into the sentence, by a syllable at most: so short
    // a word may hold too little voice with a pitch on its own, «y».
    const proyecto::Tramo dicha{std::next(suya)->desde, std::next(suya)->desde + suya->duracion()};
    const proyecto::Tramo con_tono{
        dicha.desde, std::max(dicha.hasta, std::min(std::next(suya)->hasta, dicha.hasta + silaba))};
    if (!timbre::tono(timbre, *suya) || !timbre::tono(timbre, con_tono) ||
        timbre::otro_tono(timbre, *suya, con_tono))
        return false;
    const proyecto::Tramo cortada{suya->desde, dicha.desde};
    if ((!tras_su_voz && suya->hasta > tomas.segunda.desde) || cortada.desde < corte.desde_minimo ||
        cortada.hasta > hasta_maximo || (corte.antes && cortada.desde < corte.antes->hasta))
        return false;
    corte.propuesta.t0 = cortada.desde;
    corte.propuesta.t1 = cortada.hasta;
    return true;
}

}  // namespace

bool arranque_por_su_voz(CorteDePalabras& corte, const ContextoPalabras& palabras,
                         const Silencios& toma, const Timbre& timbre,
                         const OpcionesLimpieza& opciones, double cierre) {
    if (corte.tomas && corte.tomas->sola) return sola_por_su_tono(corte, palabras, toma, timbre);
    if (!corte.tomas || !corte.tomas->arranque) return false;
    const auto& tomas = *corte.tomas;
    const proyecto::Tramo dejada = *tomas.arranque;
    const proyecto::Tramo otra{tomas.segunda.desde, tomas.segunda.desde + dejada.duracion()};
    if (!timbre::tono(timbre, dejada) || !timbre::tono(timbre, otra) ||
        timbre::otra_voz(timbre, dejada, otra))
        return false;
    return repeticion_oida(corte, palabras, &toma, nullptr, opciones, cierre);
}

}  // namespace tovel::voz::limpieza
