#include "voz/cerrada_por_una_pausa.hpp"

#include "voz/silencios.hpp"

namespace tovel::voz::limpieza {

bool cerrada_por_una_pausa(const ContextoPalabras& palabras, size_t i) {
    constexpr double silaba = 0.25;    // s: how far the words' times may be from their voice
    constexpr double promedio = 0.04;  // s: over which the noise's bursts even out
    constexpr double sonido = 0.05;    // s: a shorter one is the noise's, not a word's
    const Silencios* toma = palabras.voz();
    if (!toma || i + 1 >= palabras.size() || !palabras.acaba_en(i, {","})) return false;
    const double pausa = palabras.opciones().pausa;
    // The voice is looked for around both words, so that the noise it is told from is the noise
    // near them and not that of the pause alone.
    const double desde = palabras[i].t0 - silaba, hasta = palabras[i + 1].t1 + silaba;
    const auto voz = toma->ruido_cercano ? silencios::voz_sobre_el_ruido(*toma, desde, hasta, pausa,
                                                                         promedio, sonido)
                                         : silencios::tramos_de_voz(*toma, desde, hasta, pausa);
    // The quiet reaches between the middle of the word and that of the next, wherever the
    // recogniser put their ends.
    const double tras = (palabras[i].t0 + palabras[i].t1) / 2;
    const double antes = (palabras[i + 1].t0 + palabras[i + 1].t1) / 2;
    for (size_t j = 0; j + 1 < voz.size(); ++j)
        if (voz[j + 1].desde > tras && voz[j].hasta < antes) return true;
    return false;
}

}  // namespace tovel::voz::limpieza
