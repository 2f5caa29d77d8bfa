#include "voz/cerrada_por_una_pausa.hpp"

#include "voz/silencios.hpp"

namespace tovel::voz::limpieza {

bool pausa_en_su_voz(const ContextoPalabras& palabras, size_t i, size_t j, double largo) {
    constexpr double silaba = 0.25;    // s: how far the words' times may be from their voice
    constexpr double promedio = 0.04;  // s: over which the noise's bursts even out
    constexpr double sonido = 0.05;    // s: a shorter one is the noise's, not a word's
    const Silencios* toma = palabras.voz();
    if (!toma || j <= i || j >= palabras.size()) return false;
    // The voice is looked for around both words, so that the noise it is told from is the noise
    // near them and not that of the pause alone.
    const double desde = palabras[i].t0 - silaba, hasta = palabras[j].t1 + silaba;
    const auto voz = toma->ruido_cercano ? silencios::voz_sobre_el_ruido(*toma, desde, hasta, largo,
                                                                         promedio, sonido)
                                         : silencios::tramos_de_voz(*toma, desde, hasta, largo);
    // The quiet reaches between the middles of the words, wherever the recogniser put their
    // ends.
    const double tras = (palabras[i].t0 + palabras[i].t1) / 2;
    const double antes = (palabras[j].t0 + palabras[j].t1) / 2;
    for (size_t k = 0; k + 1 < voz.size(); ++k)
        if (voz[k + 1].desde > tras && voz[k].hasta < antes) return true;
    return false;
}

bool cerrada_por_una_pausa(const ContextoPalabras& palabras, size_t i) {
    return palabras.acaba_en(i, {","}) &&
           pausa_en_su_voz(palabras, i, i + 1, palabras.opciones().pausa);
}

}  // namespace tovel::voz::limpieza
