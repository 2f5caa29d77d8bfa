#include "voz/tomas_puestas_antes.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "voz/timbre.hpp"

namespace tovel::voz::limpieza {

bool tomas_puestas_antes(CorteDePalabras& corte, const Silencios& toma, const Timbre& timbre,
                         const OpcionesLimpieza& opciones) {
    constexpr double silaba = 0.25;  // s: how far the words' times may be from their voice
    // s: the quiet that parts two tellings said at once, longer than a stop within a word
    constexpr double entre_tomas = 0.15;
    // Of the difference from other speech: one speaker's tellings of the same words.
    constexpr double parecido = 0.85;
    // How much longer one telling of the same words may take than the other.
    constexpr double a_su_ritmo = 1.5;
    // A word said twice sounds as alike taken again as said twice on purpose: two words or more.
    constexpr size_t dichas_minimas = 2;
    if (!corte.tomas || toma.ruido_cercano) return false;
    auto& tomas = *corte.tomas;
    if (!tomas.enteras || tomas.suelta || tomas.dichas_otra_vez < dichas_minimas) return false;
    // The voice under the second telling's words holds them alone, apart from what comes before
    // and after it.
    const auto segunda =
        silencios::voz_seguida(toma, tomas.segunda.desde, tomas.segunda.hasta, entre_tomas);
    if (!segunda || std::abs(segunda->desde - tomas.segunda.desde) > silaba ||
        segunda->hasta > tomas.segunda.hasta + silaba)
        return false;
    // The first telling's words lie on other voice before it, which does not sound as it does:
    // their times, not the speaker, part them so.
    const auto primera =
        silencios::voz_seguida(toma, tomas.primera.desde, tomas.primera.hasta, entre_tomas);
    if (!primera || primera->hasta > segunda->desde ||
        (timbre::diferencia(timbre, tomas.primera, tomas.segunda) < parecido &&
         !timbre::otra_voz(timbre, tomas.primera, tomas.segunda)))
        return false;
    // The voice after it, within the longest gap between two tellings, runs on, with no pause
    // between phrases, for about as long as the second telling's words were said in.
    const auto despues = silencios::tramos_de_voz(toma, segunda->hasta,
                                                  segunda->hasta + opciones.hueco_max, entre_tomas);
    const auto siguiente = std::ranges::find_if(
        despues, [&](const proyecto::Tramo& tramo) { return tramo.desde > segunda->hasta; });
    if (siguiente == despues.end()) return false;
    const auto seguida =
        silencios::voz_seguida(toma, siguiente->desde, siguiente->hasta, opciones.pausa);
    if (!seguida || (seguida->hasta - siguiente->desde) * a_su_ritmo < segunda->duracion())
        return false;
    const proyecto::Tramo queda{siguiente->desde,
                                std::min(seguida->hasta, siguiente->desde + segunda->duracion())};
    if (std::max(queda.duracion(), segunda->duracion()) >
            a_su_ritmo * std::min(queda.duracion(), segunda->duracion()) ||
        timbre::diferencia(timbre, *segunda, queda) >= parecido ||
        timbre::otra_voz(timbre, *segunda, queda))
        return false;
    tomas.primera = *segunda;
    tomas.segunda = queda;
    tomas.por_su_sonido = true;
    corte.propuesta.t0 = segunda->desde;
    corte.propuesta.t1 = segunda->hasta;
    corte.fin_palabras = segunda->hasta;
    corte.desde_minimo = std::min(corte.desde_minimo, segunda->desde);
    corte.hasta_maximo = segunda->hasta;
    corte.antes = *primera;
    corte.despues = queda;
    return true;
}

}  // namespace tovel::voz::limpieza
