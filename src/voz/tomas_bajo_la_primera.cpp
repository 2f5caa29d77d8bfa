#include "voz/tomas_bajo_la_primera.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "voz/clausula_acabada.hpp"
#include "voz/dichas_al_empezar_otra.hpp"
#include "voz/preguntas_oidas.hpp"
#include "voz/silencios.hpp"
#include "voz/timbre.hpp"
#include "voz/tomas_apartadas.hpp"

namespace tovel::voz::limpieza {
namespace {

/// Whether `corte` is a sentence said twice whole, the same words, ended by a full stop or by the
/// comma that the recogniser may write in its place, with nothing said between the tellings and
/// neither of them asked. The second may be packed into less than it can be said in.
bool frase_dicha_dos_veces(const CorteDePalabras& corte) {
    // Fewer words are a phrase, which a speaker says again for weight, or a list's item.
    constexpr size_t dichas_minimas = 3;
    if (!corte.tomas) return false;
    const auto& tomas = *corte.tomas;
    return (tomas.enteras || tomas.apretada) && !tomas.suelta && !tomas.preguntada_en_texto &&
           !tomas.preguntadas && !tomas.como_elementos && !tomas.frase_dicha_otra_vez &&
           !tomas.tras_lo_puesto && tomas.dichas_otra_vez >= dichas_minimas &&
           (corte.propuesta.texto.ends_with('.') || corte.propuesta.texto.ends_with(','));
}

}  // namespace

bool tomas_bajo_la_primera(CorteDePalabras& corte, const ContextoPalabras& palabras,
                           const Silencios& toma, const Timbre& timbre,
                           const OpcionesLimpieza& opciones) {
    constexpr double silaba = 0.25;    // s: how far the words' times may be from their voice
    constexpr double promedio = 0.04;  // s: over which the noise's bursts even out
    constexpr double sonido = 0.05;    // s: a shorter one is the noise's, not a word's
    // Of the difference from other speech: one speaker's tellings of the same words.
    constexpr double parecido = 0.85;
    // How much longer one telling of the same words may take than the other.
    constexpr double a_su_ritmo = 1.5;
    if (!frase_dicha_dos_veces(corte) || pregunta_respondida(corte, palabras, timbre, &toma) ||
        dichas_al_empezar_otra(corte, palabras, timbre, &toma) ||
        clausula_acabada(corte, palabras, timbre))
        return false;
    const auto& tomas = *corte.tomas;
    // A pause parts the tellings; shorter quiet lies between words.
    const auto voz_de = [&](const proyecto::Tramo& tramo) {
        return toma.ruido_cercano
                   ? silencios::voz_sobre_el_ruido(toma, tramo.desde, tramo.hasta, opciones.pausa,
                                                   promedio, sonido)
                   : silencios::tramos_de_voz(toma, tramo.desde, tramo.hasta, opciones.pausa);
    };
    const auto parecidas = [&](const proyecto::Tramo& una, const proyecto::Tramo& otra) {
        return std::max(una.duracion(), otra.duracion()) <=
                   a_su_ritmo * std::min(una.duracion(), otra.duracion()) &&
               timbre::diferencia(timbre, una, otra) < parecido &&
               !timbre::otra_voz(timbre, una, otra, toma.ruido_cercano);
    };
    const auto voz = voz_de(tomas.primera);
    if (voz.size() >= 2) {
        // The tellings part at the longest quiet; a word may stand apart within either.
        size_t k = 0;
        for (size_t i = 1; i + 1 < voz.size(); ++i)
            if (voz[i + 1].desde - voz[i].hasta > voz[k + 1].desde - voz[k].hasta) k = i;
        const proyecto::Tramo una{voz.front().desde, voz[k].hasta},
            otra{voz[k + 1].desde, voz.back().hasta};
        // The first's words start on the one and end on the other; the second's lie after both.
        // The words kept before may have been put late as well, on the start of the first
        // telling's voice, «…for now. / She wrote…» heard with «now.» on «She»: that voice is
        // then the telling alone only where it is no longer than the telling kept by more than a
        // syllable, as it would be with a word kept in it.
        const bool puestas_tarde = una.desde < tomas.primera.desde - silaba;
        if (una.desde <= tomas.primera.desde + silaba &&
            std::abs(otra.hasta - tomas.primera.hasta) <= silaba &&
            tomas.segunda.desde >= otra.hasta && parecidas(una, otra) &&
            !(puestas_tarde && una.duracion() > otra.duracion() + silaba) &&
            timbre::diferencia(timbre, una, otra) <
                timbre::diferencia(timbre, otra, tomas.segunda)) {
            cortar_la_dejada(corte, una, otra);
            return true;
        }
        return false;
    }
    // Or each telling's words lie on a stretch of voice of their own, the next after the other,
    // where the recogniser packed the second's into the end of theirs, «Los niños juegan en el
    // patio. / Los niños juegan en el patio.» heard with the second in a tenth of a second: the
    // words' times tell nothing of how alike the tellings sound, and those stretches do. Only
    // where no word kept lies on either.
    const auto otra_voz = voz_de(tomas.segunda);
    if (voz.size() != 1 || otra_voz.size() != 1) return false;
    const proyecto::Tramo una = voz.front(), otra = otra_voz.front();
    if (!(una.hasta < otra.desde) || otra.desde - una.hasta > opciones.hueco_max ||
        (corte.antes && corte.antes->hasta > una.desde) || !parecidas(una, otra))
        return false;
    for (const proyecto::Tramo& entre : voz_de({una.hasta, otra.desde}))
        if (entre.desde > una.hasta && entre.hasta < otra.desde) return false;
    for (size_t i = 0; i < palabras.size(); ++i)
        if (palabras[i].t0 >= tomas.segunda.hasta) {
            if (palabras[i].t0 < otra.hasta) return false;
            break;
        }
    cortar_la_dejada(corte, una, otra);
    return true;
}

}  // namespace tovel::voz::limpieza
