/*
 * Moves a word that leans on what follows it across a gap in the voice, from the end of one piece
 * to the start of the next. The moved word shares the next word's time, and the word before it
 * takes over the voice left behind. Times change in place, so later words are weighed against
 * those already moved.
 */
#include <algorithm>
#include <vector>

#include "voz/habla.hpp"
#include "voz/voz_en_tramos.hpp"

namespace tovel::voz::en_tramos {
namespace {

/// Whether the word, as written, waits for the words after it.
bool espera_lo_que_sigue(std::string_view texto) {
    if (cerrada(texto)) return false;
    const std::string forma = limpieza::normalizar(texto);
    return limpieza::espera_un_nombre(forma) || limpieza::enlaza(forma) ||
           limpieza::lleva_a_lo_que_nombra(forma);
}

}  // namespace

void llevar_lo_que_espera_tras_el_hueco(std::span<proyecto::Palabra> palabras,
                                        std::span<const size_t> suyo, std::span<const Tramo> tramos,
                                        const Nivel& nivel, std::span<const double> crudas) {
    const auto trozos = tramos_de_voz(nivel, hueco_entre_palabras);
    for (size_t i = 1; i + 1 < palabras.size(); ++i) {
        if (suyo[i] >= tramos.size() || suyo[i - 1] != suyo[i] || suyo[i + 1] != suyo[i] ||
            !espera_lo_que_sigue(palabras[i].texto))
            continue;
        const Tramo& tramo = tramos[suyo[i]];
        // The gap after the word: the end of the piece it lies on, and the start of the next.
        const double medio = (palabras[i].t0 + palabras[i].t1) / 2;
        const Tramo* antes = nullptr;
        const Tramo* despues = nullptr;
        // A word on the last piece, or on none, leaves `antes` null and stays put.
        for (size_t t = 0; t + 1 < trozos.size(); ++t) {
            if (trozos[t].desde <= medio && medio < trozos[t].hasta) {
                antes = &trozos[t];
                despues = &trozos[t + 1];
                break;
            }
        }
        // The word before must reach into this piece, or nothing could take over its voice.
        if (!antes || despues->desde >= tramo.hasta ||
            palabras[i].t1 > antes->hasta + junto_al_hueco || palabras[i - 1].t1 <= antes->desde ||
            palabras[i + 1].t0 < despues->desde - junto_al_hueco ||
            palabras[i + 1].t0 > despues->desde + junto_al_hueco || crudas[i] <= despues->desde)
            continue;
        // With pieces 1.0–2.0 and 2.4–3.0 and a next word ending at 2.8, both words share 2.4–2.8
        // and the one before reaches 2.0.
        const double fin = palabras[i + 1].t1;
        repartir_entre(palabras.subspan(i, 2), despues->desde, fin);
        palabras[i - 1].t1 = std::max(palabras[i - 1].t1, antes->hasta);
    }
}

}  // namespace tovel::voz::en_tramos
