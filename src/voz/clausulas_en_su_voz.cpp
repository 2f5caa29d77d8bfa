#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>

#include "voz/clausulas_dichas_otra_vez.hpp"
#include "voz/silencios.hpp"

// The passes that share a stretch's voice among the words placed on it, where the recogniser
// squeezed words said again at its end or ran a phrase on over a breath.
namespace tovel::voz::clausulas {

using en_tramos::cerrada;
using en_tramos::holgura_de_ritmo;
using en_tramos::repartir_entre;

namespace {

/// Words said again straight on from the `s`th, `dichas` of them, whose first telling the
/// recogniser heard at about the speaker's pace `paso` and whose second it squeezed before more
/// words of their stretch: the words of their clause before the first telling drawn out share,
/// with both tellings and the words after up to the sentence's end, the voice they were heard in.
void repartir_tras_la_clausula_tardia(std::span<proyecto::Palabra> palabras,
                                      std::span<const size_t> suyo, size_t s, size_t dichas,
                                      double paso) {
    const size_t primera = s - dichas;
    double antes = 0;
    const size_t tardia = tardia_en_su_clausula(palabras, suyo, primera, paso, antes);
    if (tardia == primera) return;
    size_t fin = s + dichas;
    while (fin < palabras.size() && suyo[fin] == suyo[s] &&
           !en_tramos::termina_frase(palabras[fin - 1].texto))
        ++fin;
    double todos = antes;
    for (size_t m = primera; m < fin; ++m) todos += sonidos_de(palabras[m]);
    const double desde = palabras[tardia].t0;
    const double hasta = palabras[fin - 1].t1;
    if (!al_paso(hasta - desde, todos * paso)) return;
    repartir_entre(palabras.subspan(tardia, fin - tardia), desde, hasta);
}

/// Whether a breath between the pieces of voice `piezas` parts the word `antes` from the word
/// `despues`: the one ends where a piece does, the other starts where the next begins.
bool partidas_por_un_respiro(std::span<const proyecto::Tramo> piezas,
                             const proyecto::Palabra& antes, const proyecto::Palabra& despues) {
    for (size_t b = 1; b < piezas.size(); ++b) {
        if (antes.t1 <= piezas[b - 1].hasta + en_tramos::palabra_minima &&
            despues.t0 >= piezas[b].desde - en_tramos::palabra_minima)
            return true;
    }
    return false;
}

}  // namespace

/// Words said again straight on, both tellings on one stretch: the recogniser, as it does when the
/// second lies after a pause, runs the first telling on over the voice of both and squeezes the
/// second at its end, in less than half the time its sounds take at the speaker's pace `paso`.
/// Where the first telling lasts longer than its sounds take at about that pace, and the voice
/// from where it starts to where the second ends has room for both, said no faster than that,
/// they share it by their sounds. The recogniser may come late sooner, drawing out words of the
/// clause before the first telling over that telling's voice and hearing the first telling, at
/// about the pace, on the second's: where the second then ends the stretch, and the words of the
/// clause from one of them up to the first telling take longer than their sounds at about that
/// pace, those words, from the first such, share the voice with both. Where the recogniser drew out
/// the first telling, it may have come late on the words of its clause before it as well: where
/// those, none placed a pause between phrases apart, and the last of them, take longer than their
/// sounds at the pace, and the voice from the clause's start holds them and both tellings at about
/// the pace, leaving those words less than they were heard in, they share it with both.
void repartir_lo_dicho_otra_vez(std::span<proyecto::Palabra> palabras, std::span<const size_t> suyo,
                                double paso) {
    for (size_t s = dichas_minimas; s < palabras.size(); ++s) {
        size_t dichas = 0;
        for (size_t n = dichas_minimas; n <= s && s + n <= palabras.size(); ++n) {
            if (suyo[s - n] != suyo[s] || suyo[s + n - 1] != suyo[s]) break;
            if (dichas_otra_vez(palabras, s, n)) dichas = n;
        }
        if (dichas == 0) continue;
        double sonidos = 0;
        for (size_t m = s; m < s + dichas; ++m) sonidos += sonidos_de(palabras[m]);
        const double hasta = palabras[s + dichas - 1].t1;
        if (hasta - palabras[s].t0 >= sonidos * paso / 2) continue;
        // The first telling drawn out or, where it is said at about the pace, words of its clause
        // before it: the recogniser came late sooner, drawing those out over the voice after
        // them, and heard the first telling on the voice of the second. Then the words from those
        // on share the voice.
        size_t primera = s - dichas;
        double todos = 2 * sonidos;
        if (std::log((palabras[s - 1].t1 - palabras[primera].t0) / (sonidos * paso)) <=
            holgura_de_ritmo) {
            // Only where the second telling ends the stretch: squeezed before more words of it,
            // it was heard early, not late.
            const size_t tras = s + dichas;
            if (tras < palabras.size() && suyo[tras] == suyo[s]) {
                repartir_tras_la_clausula_tardia(palabras, suyo, s, dichas, paso);
                continue;
            }
            // From the first word of the clause drawn out so: the words before that one keep
            // their times. Where none is, but the first telling shows it was heard as late as the
            // words before it, only the whole stretch tells the lateness: its words from its
            // start share the voice.
            double antes = 0;
            size_t tardia = tardia_en_su_clausula(palabras, suyo, primera, paso, antes);
            if (tardia == primera) {
                if (!tarde_con_su_tramo(palabras, primera, s - 1, paso)) continue;
                while (tardia > 0 && suyo[tardia - 1] == suyo[s])
                    antes += sonidos_de(palabras[--tardia]);
                if (tardia == primera) continue;
            }
            todos += antes;
            primera = tardia;
        } else {
            // The first telling drawn out. Where the words of its clause before it, and the last
            // of them, take longer than their sounds at the pace too, none placed a pause apart,
            // the recogniser came late on them already: where the voice from the clause's start
            // holds them and both tellings at about the pace, and the share of it their sounds
            // leave them ends before the first telling as heard, they share it with both.
            double antes = 0;
            const size_t inicio = inicio_de_su_clausula(palabras, suyo, primera, antes);
            const auto lenta = [&](size_t desde, double sus_sonidos) {
                return palabras[primera].t0 - palabras[desde].t0 > sus_sonidos * paso;
            };
            // Words it placed as far apart as two phrases lie about a break in the voice, which
            // sharing by their sounds would spread them over; a shorter quiet it may leave where
            // it heard a stop's closure or a breath.
            const bool seguidas =
                std::ranges::all_of(std::views::iota(inicio + 1, primera + 1), [&](size_t m) {
                    return palabras[m].t0 - palabras[m - 1].t1 <= en_tramos::pausa_entre_frases;
                });
            const double voz = hasta - palabras[inicio].t0;
            if (inicio < primera && seguidas && lenta(inicio, antes) &&
                lenta(primera - 1, sonidos_de(palabras[primera - 1])) &&
                al_paso(voz, (todos + antes) * paso) &&
                palabras[inicio].t0 + voz * antes / (todos + antes) < palabras[primera].t0) {
                todos += antes;
                primera = inicio;
            }
        }
        const double desde = palabras[primera].t0;
        if (std::log((hasta - desde) / (todos * paso)) < -holgura_de_ritmo) continue;
        repartir_entre(palabras.subspan(primera, s + dichas - primera), desde, hasta);
    }
}

/// Words said again right after a pause, their first telling closed by a mark: the voice of the
/// stretch before the pause, after its last breath, held the first telling, when the stretch holds
/// a phrase before that breath, said in its voice no more than twice as fast. The recogniser, heard
/// late over the breath, runs the phrase's last word on over the first telling and places that one
/// later, squeezed before what says it again or on its voice after the pause. The first telling
/// starts back where the words said twice begin, or with the words of their clause before them, at
/// the split that leaves both sides of the breath nearest the speaker's pace `paso`; its sounds fit
/// the voice after the breath, as a sentence's last words are said or up to twice as fast. The
/// phrase before ends at the breath. Where the first telling was placed after the pause, what says
/// it again takes its voice there.
void poner_la_primera_vez_tras_su_respiro(std::span<proyecto::Palabra> palabras,
                                          std::span<size_t> suyo,
                                          std::span<const en_tramos::Tramo> tramos,
                                          std::span<const double> inicios, const Silencios& voz,
                                          double paso) {
    // A breath between the words of a phrase, shorter than a pause: longer than the quiet within
    // a word's voice but for a stop's closure, which the sounds after it tell apart.
    constexpr double respiro = 0.05;
    for (size_t c = 1; c + 1 < palabras.size(); ++c) {
        if (!cerrada(palabras[c].texto) || suyo[c + 1] == 0 || suyo[c + 1] >= tramos.size())
            continue;
        const size_t t = suyo[c + 1] - 1;  // the stretch before the pause
        if (suyo[c] != t && suyo[c] != t + 1) continue;
        // The most words said twice, of one clause, all said again after the pause.
        size_t dichas = 0;
        for (size_t n = 1; n <= c && c + n < palabras.size(); ++n) {
            const size_t primera = c + 1 - n;
            if (suyo[c + n] != t + 1 || (n > 1 && cerrada(palabras[primera].texto)) ||
                (suyo[primera] != t && suyo[primera] != t + 1))
                break;
            if (dicen_lo_mismo(palabras, primera, c + 1, n)) dichas = n;
        }
        if (dichas == 0) continue;
        const auto piezas =
            silencios::tramos_de_voz(voz, tramos[t].desde, tramos[t].hasta, respiro);
        if (piezas.size() < 2) continue;
        size_t primera_del_tramo = c;
        while (primera_del_tramo > 0 && suyo[primera_del_tramo - 1] >= t) --primera_del_tramo;
        if (suyo[primera_del_tramo] != t) continue;
        // Where the words said twice already part from the words before them at a breath, they
        // stay where the voice put them.
        const size_t dicha = c + 1 - dichas;
        if (suyo[c] == t && partidas_por_un_respiro(piezas, palabras[dicha - 1], palabras[dicha]))
            continue;
        // So does a first telling that the recogniser heard start on the voice after the pause:
        // heard late over the breath before the pause, it starts before the pause, where the
        // phrase's last word leaves it.
        if (inicios[dicha] >= tramos[t + 1].desde) continue;
        // Of the breaths, and of where the first telling starts, the pair that leaves both
        // sides nearest the pace. It starts with the words said twice or, after the last breath,
        // with words of their clause placed after it, past a word before.
        size_t mejor = palabras.size();
        double tras = 0, ante = 0;  // where the voice after the breath starts, and before it ends
        double mas_cerca = std::numeric_limits<double>::infinity();
        for (size_t b = 1; b < piezas.size(); ++b) {
            const double hasta = piezas[b - 1].hasta;
            const double voz_tras = tramos[t].hasta - piezas[b].desde;
            for (size_t s = dicha;
                 s > primera_del_tramo && suyo[s - 1] == t &&
                 !dicen_lo_mismo(palabras, s - 1, c, 1) &&
                 (s == dicha || (b + 1 == piezas.size() && !cerrada(palabras[s].texto) &&
                                 palabras[s].t0 >= hasta));
                 --s) {
                double antes = 0, despues = 0;
                for (size_t m = primera_del_tramo; m < s; ++m) antes += sonidos_de(palabras[m]);
                for (size_t m = s; m <= c; ++m) despues += sonidos_de(palabras[m]);
                const double lejos =
                    std::abs(std::log((hasta - tramos[t].desde) / (antes * paso))) +
                    std::abs(std::log(voz_tras / (despues * paso)));
                // The phrase keeps the voice before the breath that its own words take.
                if (cabe(voz_tras, despues * paso) &&
                    no_apretada(hasta - tramos[t].desde, antes * paso) && lejos < mas_cerca) {
                    mejor = s;
                    mas_cerca = lejos;
                    tras = piezas[b].desde;
                    ante = hasta;
                }
            }
        }
        if (mejor == palabras.size()) continue;
        // The phrase before ends at the breath; words it leaves no room there are not moved.
        size_t desde = mejor - 1;
        while (desde > primera_del_tramo && palabras[desde].t0 >= ante - en_tramos::palabra_minima)
            --desde;
        if (palabras[desde].t0 >= ante - en_tramos::palabra_minima) continue;
        if (suyo[c] == t + 1) {
            size_t tarde = c;  // the first word of the first telling placed after the pause
            while (suyo[tarde - 1] == t + 1) --tarde;
            repartir_entre(palabras.subspan(c + 1, dichas), palabras[tarde].t0, palabras[c].t1);
        }
        if (desde + 1 == mejor)
            palabras[desde].t1 = std::min(palabras[desde].t1, ante);
        else
            repartir_entre(palabras.subspan(desde, mejor - desde), palabras[desde].t0, ante);
        repartir_entre(palabras.subspan(mejor, c + 1 - mejor), tras, tramos[t].hasta);
        for (size_t m = mejor; m <= c; ++m) suyo[m] = t;
    }
}

}  // namespace tovel::voz::clausulas
