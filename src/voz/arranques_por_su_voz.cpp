#include "voz/arranques_por_su_voz.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>

#include "voz/preguntas_oidas.hpp"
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
/// tells the speaker, where its throat cannot: one speaker says one word again at its pitch. Over
/// a noise near the voice, its voice and the telling kept's are found by their level over that
/// noise, which still shows the quiet around so short a word, «…a cake. / Then, / then we walk
/// home…»: the quiet after the word must be a pause at least, and as the soft first sound of the
/// telling kept lies under the noise, the cut ends in the middle of that pause. None where the
/// voice does not part the word from the words on either side.
bool sola_por_su_tono(CorteDePalabras& corte, const ContextoPalabras& palabras,
                      const Silencios& toma, const Timbre& timbre) {
    constexpr double silaba = 0.25;  // s: how far the words' times may be from their voice
    constexpr double hueco = 0.15;   // s: longer than a stop within a word
    const auto& tomas = *corte.tomas;
    constexpr double pausa_larga = 1.0;  // s: the longest pause after a word left
    const auto voz =
        silencios::voz_sobre_su_ruido(toma, std::max(tomas.primera.desde - silaba, 0.0),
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
    const double queda = toma.ruido_cercano ? (suya->hasta + dicha.desde) / 2 : dicha.desde;
    const proyecto::Tramo cortada{suya->desde, queda};
    if ((toma.ruido_cercano && dicha.desde - suya->hasta < palabras.opciones().pausa) ||
        (!tras_su_voz && suya->hasta > tomas.segunda.desde) || cortada.desde < corte.desde_minimo ||
        cortada.hasta > hasta_maximo || (corte.antes && cortada.desde < corte.antes->hasta))
        return false;
    corte.propuesta.t0 = cortada.desde;
    corte.propuesta.t1 = cortada.hasta;
    return true;
}

/// Over a noise near the voice, the voice of a start given up and of the telling kept that says it
/// again but for the words it breaks off on, as the level over that noise parts them: the noise
/// smears the words' times late, by more than a syllable, «The boats can, / the boats will leave
/// at noon.», heard with the first «The» 0.37 s after its voice starts and the second «the» 0.76
/// s after it, while the quiet that the speaker left before starting again still shows over the
/// noise. The start's voice is the first stretch after the middle of the word kept before, no
/// later than a syllable after the start's words; it runs on through the stretches that start
/// before those words end, and ends within a syllable of where they do. The telling kept's is the
/// next stretch, which starts no later than a syllable after its words. A pause at least parts
/// the start from the words on either side: a speaker stops before giving a start up and before
/// taking it again. None where the voice shows no such stretches.
std::pair<std::optional<proyecto::Tramo>, std::optional<proyecto::Tramo>> sobre_el_ruido(
    const CorteDePalabras& corte, const Silencios& toma, double pausa) {
    constexpr double silaba = 0.25;  // s: how far the words' times may lag behind their voice
    constexpr double hueco = 0.15;   // s: longer than a stop within a word
    const auto& tomas = *corte.tomas;
    const proyecto::Tramo dejada = *tomas.cambia_al_final;
    const double desde = std::max(corte.desde_minimo, 0.0);
    const auto voz = silencios::voz_sobre_su_ruido(toma, desde, tomas.segunda.hasta, hueco);
    const auto suya = std::ranges::find_if(
        voz, [&](const proyecto::Tramo& tramo) { return tramo.desde > desde; });
    if (suya == voz.end() || suya->desde > dejada.desde + silaba ||
        suya->desde - (suya == voz.begin() ? desde : std::prev(suya)->hasta) < pausa)
        return {};
    auto ultima = suya;
    while (std::next(ultima) != voz.end() && std::next(ultima)->desde < dejada.hasta) ++ultima;
    const auto otra = std::next(ultima);
    if (otra == voz.end() || ultima->hasta > dejada.hasta + silaba ||
        otra->desde - ultima->hasta < pausa || otra->desde > tomas.segunda.desde + silaba)
        return {};
    return {proyecto::Tramo{suya->desde, ultima->hasta},
            proyecto::Tramo{otra->desde, std::max(otra->hasta, tomas.segunda.hasta)}};
}

/// A start given up that the telling kept says again but for the words it breaks off on, «The
/// teacher should, / the teacher must check the books.»: the recogniser may put the words said
/// again late, over the word that each telling goes on with, and those differ, «should» and
/// «must», so that the two stretches sound like two throats though one speaker said both. The
/// speaker is told by the voice of the words said again alone: from where each telling's voice
/// starts after quiet, for the share of the start's voice that their syllables take but their
/// last, where they meet the word changed. Those must sound as alike as one speaker's tellings of
/// the same words, at one pitch and with one throat. Over a noise near the voice, where the quiet
/// between words does not show, the tellings are those that the level over the noise parts, and
/// the cut goes from where the start's voice starts to where the telling kept's does, whatever
/// the words' times say. None where the voice does not start near where each telling's words
/// were put.
bool por_lo_dicho_otra_vez(CorteDePalabras& corte, const ContextoPalabras& palabras,
                           const Silencios& toma, const Timbre& timbre) {
    constexpr double silaba = 0.25;    // s: how far the words' times may be from their voice
    constexpr double hueco = 0.04;     // s: a break, as between words
    constexpr double parecido = 0.85;  // of the difference from other speech
    const auto& tomas = *corte.tomas;
    const proyecto::Tramo dejada = *tomas.cambia_al_final;
    const auto [desde, hasta] = palabras_en(palabras, dejada);
    const auto [suyas, fin] = palabras_en(palabras, tomas.primera);
    size_t todas = 0, dichas = 0;
    for (size_t i = desde; i < hasta; ++i) todas += silabas(palabras.forma(i));
    for (size_t i = suyas; i < fin; ++i) dichas += silabas(palabras.forma(i));
    if (dichas < 2 || dichas >= todas) return false;
    // Where each telling's voice starts: the first stretch of voice near its words, after the
    // words before it.
    const auto voz_desde = [&](double puesta,
                               double hasta_la_voz) -> std::optional<proyecto::Tramo> {
        const auto voz =
            silencios::tramos_de_voz(toma, std::max(puesta - silaba, 0.0), hasta_la_voz, hueco);
        const auto suya = std::ranges::find_if(voz, [&](const proyecto::Tramo& tramo) {
            return tramo.desde >= puesta - silaba && tramo.desde >= corte.desde_minimo;
        });
        if (suya == voz.end()) return std::nullopt;
        return proyecto::Tramo{suya->desde, voz.back().hasta};
    };
    const auto [primera, segunda] =
        toma.ruido_cercano ? sobre_el_ruido(corte, toma, palabras.opciones().pausa)
                           : std::pair{voz_desde(dejada.desde, dejada.hasta),
                                       voz_desde(tomas.segunda.desde, tomas.segunda.hasta)};
    if (!primera || !segunda || primera->hasta > segunda->desde) return false;
    const double largo =
        primera->duracion() * static_cast<double>(dichas - 1) / static_cast<double>(todas);
    const proyecto::Tramo una{primera->desde, primera->desde + largo},
        otra{segunda->desde, segunda->desde + largo};
    if (!timbre::tono(timbre, una) || !timbre::tono(timbre, otra) ||
        timbre::otra_voz(timbre, una, otra) || timbre::diferencia(timbre, una, otra) >= parecido)
        return false;
    if (toma.ruido_cercano) {
        auto& movidas = *corte.tomas;
        movidas.primera = una;
        movidas.segunda = otra;
        corte.propuesta.t0 = primera->desde;
        corte.propuesta.t1 = segunda->desde;
    }
    return true;
}

}  // namespace

bool arranque_por_su_voz(CorteDePalabras& corte, const ContextoPalabras& palabras,
                         const Silencios& toma, const Timbre& timbre,
                         const OpcionesLimpieza& opciones, double cierre) {
    if (corte.tomas && corte.tomas->sola) return sola_por_su_tono(corte, palabras, toma, timbre);
    if (corte.tomas && corte.tomas->cambia_al_final)
        return por_lo_dicho_otra_vez(corte, palabras, toma, timbre) &&
               repeticion_oida(corte, palabras, &toma, nullptr, opciones, cierre);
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
