#include "voz/turnos.hpp"

namespace tovel::voz::limpieza {

std::vector<size_t> abren_turno(const std::vector<proyecto::Palabra>& palabras,
                                const std::vector<bool>& abre_frase, double pausa,
                                const Timbre& timbre, bool sobre_el_ruido) {
    // s: less of a voice than a phrase of a few words tells its speaker no better than the words
    // it holds; a filler or a word said alone sounds unlike the phrase of the same voice beside it.
    constexpr double para_decirlo = 1;
    std::vector<bool> abre = abre_frase;
    std::vector<size_t> abren;
    for (size_t i = 1; i < palabras.size(); ++i) {
        if (abre[i] || palabras[i].t0 - palabras[i - 1].t1 < pausa) continue;
        // The phrase the word ends, from where it opened, and the one it opens, up to where the
        // next opens.
        size_t desde = i - 1;
        while (desde > 0 && !abre[desde]) --desde;
        size_t hasta = i + 1;
        while (hasta < palabras.size() && !abre[hasta]) ++hasta;
        const proyecto::Tramo antes{palabras[desde].t0, palabras[i - 1].t1};
        const proyecto::Tramo despues{palabras[i].t0, palabras[hasta - 1].t1};
        if (antes.duracion() < para_decirlo || despues.duracion() < para_decirlo ||
            !timbre::otra_voz(timbre, antes, despues, sobre_el_ruido))
            continue;
        abre[i] = true;
        abren.push_back(i);
    }
    return abren;
}

}  // namespace tovel::voz::limpieza
