/*
 * Tests a proposed cut against the voice of the take: each function asks for the stretches of
 * voice around one edge or gap and compares them with where the words were put. True lets the cut
 * stand, and is also the answer where a check does not apply, as with no tellings. Only
 * `apretada_tras_una_pausa` changes the cut, so checks run after it see the moved edges.
 */
#include "voz/tomas_en_su_sitio.hpp"

#include <algorithm>

namespace tovel::voz::limpieza {

bool partida_de_lo_que_queda(const CorteDePalabras& corte, const Silencios& toma, double margen) {
    constexpr double hueco = 0.04;
    if (!corte.tomas || toma.ruido_cercano) return true;
    const double fin = corte.fin_palabras, queda = corte.tomas->segunda.desde;
    // A gap within `margen`, or words that overlap, passes without looking at the voice.
    if (queda - fin <= margen) return true;
    const auto voz = silencios::tramos_de_voz(toma, fin, queda, hueco);
    // Fails only where one stretch covers the whole gap: with `fin` 2.00 and `queda` 2.30, voice
    // over 1.90–2.40 fails, but voice starting at 2.05 passes, as quiet follows the cut words.
    return voz.size() != 1 || voz.front().desde > fin || voz.front().hasta < queda;
}

bool partidas_por_un_hueco(const CorteDePalabras& corte, const Silencios& toma, double cierre) {
    constexpr double hueco = 0.01;  // s: shorter than any break counted
    if (!corte.tomas || corte.tomas->suelta || corte.tomas->por_su_sonido || toma.ruido_cercano)
        return true;
    const auto& tomas = *corte.tomas;
    const auto medio = [](const proyecto::Tramo& tramo) { return (tramo.desde + tramo.hasta) / 2; };
    const double desde = medio(tomas.primera), hasta = medio(tomas.segunda);
    if (!(desde < hasta)) return true;
    const auto voz = silencios::tramos_de_voz(toma, desde, hasta, hueco);
    if (voz.empty()) return true;
    // Either term is negative where the voice runs past that middle, so only quiet inside the span
    // counts. Middles at 1.0 and 2.0 with voice over 0.8–1.45 and 1.60–2.3 give -0.2 here, then
    // 0.15 from the gap.
    double callado = std::max(voz.front().desde - desde, hasta - voz.back().hasta);
    for (size_t i = 1; i < voz.size(); ++i)
        callado = std::max(callado, voz[i].desde - voz[i - 1].hasta);
    const bool tomadas_otra_vez = tomas.enteras && tomas.dichas_otra_vez >= 2;
    // Against 0, one stretch covering both middles still fails, its `callado` being negative.
    return callado > (tomadas_otra_vez ? 0 : cierre);
}

bool apretada_tras_una_pausa(CorteDePalabras& corte, const Silencios& toma, double pausa) {
    constexpr double silaba = 0.25;  // s: how far before its words the voice may start
    if (!corte.tomas || !corte.tomas->apretada) return true;
    // Unlike the other checks, noise refuses here: packed words need their start confirmed by the
    // voice.
    if (toma.ruido_cercano) return false;
    auto& tomas = *corte.tomas;
    const double queda = tomas.segunda.desde;
    const auto voz = silencios::tramos_de_voz(toma, queda, queda + silaba, pausa);
    if (voz.empty() || voz.front().desde >= queda + silaba) return false;
    const double empieza = voz.front().desde;
    // With `queda` at 3.00, voice starting from 2.75 up to 3.25 leaves the cut as it is; a start
    // at 2.60 goes on to move it.
    if (empieza >= queda - silaba) return true;
    // Voice that starts no later than the first telling holds both and cannot part them.
    if (!(empieza > tomas.primera.desde) || tomas.suelta) return false;
    // Each end is only ever brought earlier, so the cut can shrink but never reach further into
    // the words kept.
    tomas.primera.hasta = std::min(tomas.primera.hasta, empieza);
    tomas.segunda.desde = empieza;
    corte.propuesta.t1 = std::min(corte.propuesta.t1, empieza);
    corte.hasta_maximo = std::min(corte.hasta_maximo, empieza);
    return true;
}

bool nada_sin_escribir_entre(const CorteDePalabras& corte, const ContextoPalabras& palabras,
                             const Silencios& toma, double pausa) {
    constexpr double silaba = 0.25;    // s
    constexpr double promedio = 0.04;  // s: over which the noise's bursts even out
    constexpr double sonido = 0.05;    // s: a shorter one is the noise's, not a word's
    if (!corte.tomas) return true;
    const double desde = corte.tomas->primera.hasta, hasta = corte.tomas->segunda.desde;
    // A shorter gap has no room for a syllable with a pause on both sides: with `pausa` 0.2 it
    // must exceed 0.65 s.
    if (!(hasta - desde > 2 * pausa + silaba)) return true;
    const auto voz = toma.ruido_cercano ? silencios::voz_sobre_el_ruido(toma, desde, hasta, pausa,
                                                                        promedio, sonido)
                                        : silencios::tramos_de_voz(toma, desde, hasta, pausa);
    const auto sin_escribir = [&](const proyecto::Tramo& tramo) {
        // A stretch that touches either telling is taken as part of its voice, not as something
        // said between.
        if (tramo.desde <= desde || tramo.hasta >= hasta || tramo.duracion() < silaba) return false;
        for (size_t i = 0; i < palabras.size(); ++i)
            if (palabras[i].t1 > tramo.desde && palabras[i].t0 < tramo.hasta) return false;
        return true;
    };
    return std::ranges::none_of(voz, sin_escribir);
}

bool lo_de_antes_en_su_sitio(const CorteDePalabras& corte, const ContextoPalabras& palabras,
                             const Silencios& toma, double pausa) {
    constexpr double silaba = 0.08;  // s: the shortest a syllable is said in, a word no shorter
    constexpr size_t cuantas = 3;    // the words before the cut looked at
    if (toma.ruido_cercano) return true;
    const double inicio = corte.propuesta.t0;
    // Relies on the words being in order of start, as the scan stops at the first one not before
    // the cut.
    size_t fin = 0;  // one past the last word before the cut
    while (fin < palabras.size() && palabras[fin].t0 < inicio) ++fin;
    if (fin < cuantas) return true;
    const size_t desde = fin - cuantas;
    // Three words need 0.24 s; the 0.14 s of «work knows with» falls short and goes on to the
    // voice.
    if (palabras[fin - 1].t1 - palabras[desde].t0 >= silaba * static_cast<double>(cuantas))
        return true;
    // The last word may be put to end past the start of the cut.
    const double antes = std::min(palabras[fin - 1].t1, inicio);
    const auto voz = silencios::tramos_de_voz(toma, antes - pausa, inicio + pausa, pausa);
    const auto suya = std::ranges::find_if(
        voz, [&](const proyecto::Tramo& tramo) { return tramo.hasta >= antes; });
    // Refused only where a single stretch runs from the end of the packed words to the cut.
    return suya == voz.end() || suya->desde > antes || suya->hasta < inicio;
}

bool suelta_del_que_repite(const CorteDePalabras& corte, const Silencios& toma,
                           const Timbre* timbre) {
    constexpr double hueco = 0.1;  // s: longer than a stop within a word
    if (!corte.tomas || !corte.tomas->suelta) return true;
    const auto& tomas = *corte.tomas;
    const auto voz =
        silencios::tramos_de_voz(toma, tomas.suelta->desde, tomas.suelta->hasta, hueco);
    if (voz.empty()) return true;
    // Of the voice, what lies between the tellings.
    const proyecto::Tramo suya{std::max(voz.front().desde, tomas.primera.hasta),
                               std::min(voz.back().hasta, tomas.segunda.desde)};
    if (!(suya.desde < suya.hasta)) return true;
    // Without a `timbre` the count of syllables decides alone; the pitch is compared with the
    // first telling only.
    return nucleos(toma, suya.desde, suya.hasta) <= 1 &&
           (!timbre || !timbre::otro_tono(*timbre, tomas.primera, suya));
}

}  // namespace tovel::voz::limpieza
