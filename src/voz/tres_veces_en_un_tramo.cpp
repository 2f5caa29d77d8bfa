/*
 * Finds a run of words said three times straight on inside one stretch whose last telling was
 * heard with no time of its own, and spreads its phrase over the time that phrase already holds.
 * The new times are worked out on a copy: first evenly by sound, then again between the gaps in
 * the voice where tellings end. The copy replaces the words only if it brings the second telling
 * forward enough.
 */
#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "voz/clausulas_dichas_otra_vez.hpp"

namespace tovel::voz::clausulas {

using en_tramos::repartir_entre;

namespace {

/// The gap between words, among those between the pieces of voice `piezas`, that lies nearest
/// `t`, no further than `lejos` from it; none where none is that near.
std::optional<en_tramos::Tramo> hueco_cerca(std::span<const en_tramos::Tramo> piezas, double t,
                                            double lejos) {
    std::optional<en_tramos::Tramo> mejor;
    double cerca = lejos;
    // Starts at 1 because a gap needs a piece on each side, so with no piece or a single one there
    // is none. Of two gaps equally near, the earlier stays.
    for (size_t b = 1; b < piezas.size(); ++b) {
        const en_tramos::Tramo hueco{piezas[b - 1].hasta, piezas[b].desde};
        const double distancia = hueco.distancia(t);
        if (distancia < cerca) {
            cerca = distancia;
            mejor = hueco;
        }
    }
    return mejor;
}

}  // namespace

// `oidas` and `suyo` run parallel to `palabras`: the times as heard, and the stretch each word
// belongs to. Only times within the phrase change; its outer limits stay.
void repartir_las_tres_veces(std::span<proyecto::Palabra> palabras,
                             std::span<const proyecto::Palabra> oidas, std::span<const size_t> suyo,
                             const en_tramos::Nivel& nivel, double paso) {
    if (oidas.size() != palabras.size()) return;
    const auto piezas = en_tramos::tramos_de_voz(nivel, en_tramos::hueco_entre_palabras);
    for (size_t i = 0; i < palabras.size(); ++i) {
        const size_t t = suyo[i];
        for (size_t n = dichas_minimas; i + 3 * n <= palabras.size(); ++n) {
            // With i = 4 and n = 6 the tellings are words 4 to 9, 10 to 15 and 16 to 21, and
            // `tras` is 22, which may equal the size.
            const size_t segunda = i + n, tercera = i + 2 * n, tras = i + 3 * n;
            // A longer telling would end further on still, so no larger `n` is tried from this
            // word.
            if (suyo[tras - 1] != t) break;
            if (!dichas_otra_vez(palabras, segunda, n) || !dichas_otra_vez(palabras, tercera, n))
                continue;
            bool en_el_tramo = true;
            for (size_t m = i; m < tras; ++m) en_el_tramo = en_el_tramo && suyo[m] == t;
            bool apilada = true;
            // Every word of the third telling must have been heard with no length; one with a
            // length rules the run out.
            for (size_t m = tercera; m < tras; ++m) apilada = apilada && oidas[m].t1 <= oidas[m].t0;
            if (!en_el_tramo || !apilada) continue;
            size_t primera = i;
            while (primera > 0 && suyo[primera - 1] == t &&
                   !en_tramos::termina_frase(palabras[primera - 1].texto))
                --primera;
            size_t fin = tras;
            while (fin < palabras.size() && suyo[fin] == t &&
                   !en_tramos::termina_frase(palabras[fin - 1].texto))
                ++fin;
            const double desde = palabras[primera].t0, hasta = palabras[fin - 1].t1;
            // The phrase must fit its present time at the speaker's pace, since no time is taken
            // from its neighbours.
            if (!al_paso(hasta - desde, sonidos_entre(palabras, primera, fin) * paso)) continue;
            std::vector<proyecto::Palabra> puestas(palabras.begin() + primera,
                                                   palabras.begin() + fin);
            repartir_entre(puestas, desde, hasta);
            // Each telling closed by a mark ends at the gap between words nearest where its
            // sounds end it, within half a telling: the speaker breathes there.
            const auto puesta = [&](size_t m) -> proyecto::Palabra& {
                return puestas[m - primera];
            };
            // Measured on the even spread, before any cut: with 1.2 s per telling, a gap must lie
            // within 0.6 s.
            const double una_vez = puesta(segunda).t0 - puesta(i).t0;
            std::vector<size_t> cortes{primera};
            std::vector<double> inicios{desde}, finales;
            for (const size_t cierre : {segunda, tercera, tras}) {
                // The phrase's own end is no cut, and `puestas` holds no word at `fin`.
                if (cierre >= fin || !en_tramos::cerrada(palabras[cierre - 1].texto)) continue;
                const auto hueco = hueco_cerca(piezas, puesta(cierre).t0, una_vez / 2);
                // Cuts must advance and stay inside the phrase, so that each part keeps some time.
                if (!hueco || hueco->desde <= inicios.back() || hueco->hasta >= hasta) continue;
                finales.push_back(hueco->desde);
                cortes.push_back(cierre);
                inicios.push_back(hueco->hasta);
            }
            finales.push_back(hasta);
            cortes.push_back(fin);
            for (size_t c = 0; c + 1 < cortes.size(); ++c)
                repartir_entre(
                    std::span(puestas).subspan(cortes[c] - primera, cortes[c + 1] - cortes[c]),
                    inicios[c], finales[c]);
            // Only tellings placed about a telling late are moved: a little off, they lie on
            // their own voice.
            if (palabras[segunda].t0 - puesta(segunda).t0 < una_vez / 2) continue;
            std::ranges::copy(puestas, palabras.begin() + static_cast<std::ptrdiff_t>(primera));
            // The loop's increment then resumes at `fin`, past the words just placed.
            i = fin - 1;
            break;
        }
    }
}

}  // namespace tovel::voz::clausulas
