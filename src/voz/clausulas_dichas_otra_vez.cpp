#include "voz/clausulas_dichas_otra_vez.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/texto.hpp"
#include "voz/habla.hpp"
#include "voz/voz_en_tramos.hpp"

namespace tovel::voz::clausulas {

using en_tramos::holgura_de_ritmo;
using en_tramos::termina_frase;

namespace {

/// Whether the recogniser closed the word with a mark: a full stop, or a comma.
bool cerrada(std::string_view texto) {
    return termina_frase(texto) || base::recortar_fin(texto).ends_with(',');
}

/// Whether sounds that take `esperado` at the speaker's pace fit `voz`: at about that pace, or
/// up to twice as fast, as a false start is said.
bool cabe(double voz, double esperado) {
    const double ritmo = std::log(voz / esperado);
    return ritmo <= holgura_de_ritmo && ritmo >= -std::numbers::ln2;
}

/// Past the words piled with no time where the `desde`th starts, on its stretch, up to the first
/// that a mark closes; their sounds are added to `total`.
size_t tras_las_apiladas(std::span<const proyecto::Palabra> palabras, std::span<const size_t> suyo,
                         size_t desde, double& total) {
    size_t hasta = desde;
    while (hasta < palabras.size() && suyo[hasta] == suyo[desde] &&
           palabras[hasta].t1 <= palabras[hasta].t0 && palabras[hasta].t0 == palabras[desde].t0) {
        total += sonidos_de(palabras[hasta]);
        if (cerrada(palabras[hasta++].texto)) break;
    }
    return hasta;
}

}  // namespace

/// The last word that the alignment gives a stretch, when no mark closes it, may run on across
/// the pause after it, far longer than its sounds take, alone or with the words of its clause
/// before it: the recogniser heard them over the voice of the words after them, which it then
/// places on the voice after the pause, late. The rest of the sentence, or of the clause up to a
/// comma, was said in the rest of that word's stretch: in the voice that the words before it there
/// leave, the one just before it drawn out no longer than its sounds allow, where its sounds and
/// theirs fit at the speaker's pace `paso`, or faster, as a false start is said. The stretch after
/// the pause keeps words of its own; when the rest leaves it none, or no whole clause, the
/// recogniser came later still on the words said there, and piled the rest of their clause, given
/// no time, where the words of the next stretch start: those go onto it, where their sounds fit it.
void traer_el_resto_de_la_frase(std::span<const proyecto::Palabra> palabras, std::span<size_t> suyo,
                                std::span<const en_tramos::Tramo> tramos, double paso) {
    for (size_t k = 0; k + 1 < palabras.size(); ++k) {
        const size_t t = suyo[k];
        const auto& palabra = palabras[k];
        if (t + 1 >= tramos.size() || suyo[k + 1] != t + 1 || cerrada(palabra.texto) ||
            palabra.t1 <= tramos[t + 1].desde)
            continue;
        // The word alone, or with the words of its clause before it in the stretch, run on.
        size_t primera = k;
        double todos = sonidos_de(palabra);
        while (primera > 0 && suyo[primera - 1] == t && !cerrada(palabras[primera - 1].texto))
            todos += sonidos_de(palabras[--primera]);
        if (palabra.t1 - palabra.t0 < alargamiento * sonidos_de(palabra) * paso &&
            palabra.t1 - palabras[primera].t0 < alargamiento * todos * paso)
            continue;
        // The voice that the words before it in the stretch leave: the one just before it, run
        // on too, ends where its sounds allow.
        const auto antes = [&] {
            if (k == 0 || suyo[k - 1] != t) return 0.0;
            const auto& anterior = palabras[k - 1];
            return std::min(anterior.t1, anterior.t0 + alargamiento * sonidos_de(anterior) * paso);
        };
        const double libre = std::clamp(antes(), tramos[t].desde, tramos[t].hasta);
        todos = sonidos_de(palabra);  // its sounds, and those of the rest brought back
        size_t fin = k + 1;
        while (fin < palabras.size() && suyo[fin] == t + 1) {
            todos += sonidos_de(palabras[fin]);
            if (cerrada(palabras[fin++].texto)) break;
        }
        if (!cerrada(palabras[fin - 1].texto) || fin == palabras.size() ||
            !cabe(tramos[t].hasta - libre, todos * paso))
            continue;
        // What the stretch after the pause keeps: its words up to a mark and, when those close no
        // clause, the rest of it piled where the next stretch's words start, which keeps some.
        size_t hasta = fin;
        double tardias = 0;
        while (hasta < palabras.size() && suyo[hasta] == t + 1) {
            tardias += sonidos_de(palabras[hasta]);
            if (cerrada(palabras[hasta++].texto)) break;
        }
        if (hasta == fin || !cerrada(palabras[hasta - 1].texto)) {
            const size_t apiladas = hasta;
            hasta = tras_las_apiladas(palabras, suyo, apiladas, tardias);
            if (hasta == apiladas || !cerrada(palabras[hasta - 1].texto) ||
                hasta == palabras.size() || suyo[hasta] != suyo[apiladas] ||
                !cabe(tramos[t + 1].largo(), tardias * paso))
                continue;
        }
        for (size_t m = k + 1; m < fin; ++m) suyo[m] = t;
        for (size_t m = fin; m < hasta; ++m) suyo[m] = t + 1;
    }
}

/// The first word of a stretch, closed by a mark, that the recogniser started on the voice before
/// the pause, after the words of its clause that no mark closes and that are all of that voice,
/// and ran on over all of the stretch, far longer than its sounds take at the speaker's pace
/// `paso`, ended that clause before the pause: it goes back onto that voice, where the clause fits
/// it said up to twice as fast (a misheard word may be written with more sounds than were said),
/// and the words after it keep the stretch.
void devolver_el_cierre(std::span<const proyecto::Palabra> palabras, std::span<size_t> suyo,
                        std::span<const en_tramos::Tramo> tramos, double paso) {
    for (size_t k = 1; k + 1 < palabras.size(); ++k) {
        const size_t t = suyo[k - 1];
        const auto& palabra = palabras[k];
        if (t + 1 >= tramos.size() || suyo[k] != t + 1 || suyo[k + 1] != t + 1 ||
            !cerrada(palabra.texto) || cerrada(palabras[k - 1].texto) ||
            palabra.t0 > tramos[t].hasta || palabra.t1 < tramos[t + 1].hasta ||
            palabra.t1 - palabra.t0 < alargamiento * sonidos_de(palabra) * paso)
            continue;
        size_t primera = k - 1;
        double todos = sonidos_de(palabra) + sonidos_de(palabras[primera]);
        while (primera > 0 && suyo[primera - 1] == t && !cerrada(palabras[primera - 1].texto))
            todos += sonidos_de(palabras[--primera]);
        if (primera > 0 && suyo[primera - 1] == t) continue;
        if (std::log(tramos[t].largo() / (todos * paso)) < -std::numbers::ln2) continue;
        suyo[k] = t;
    }
}

/// A clause that ends on a mark and is said again right after it was given up before a pause: a
/// false start, said again from its start, or a sentence whose last words are said again. The
/// stretch that holds the first words of such a clause, with the rest of it, up to its mark, at
/// the start of the next stretch, holds the whole of it, where what the words before leave there
/// is long enough for their sounds at the speaker's pace `paso`: a false start said up to twice as
/// fast, a sentence at that pace. Longer voice may hold a sound that was not written; the word
/// before, run on over the clause, leaves what its sounds do not take. The recogniser heard the
/// clause late, over the voice of what is said again; where that voice says it alone, what says it
/// again goes back onto that voice.
void juntar_el_comienzo_dejado(std::span<const proyecto::Palabra> palabras, std::span<size_t> suyo,
                               std::span<const en_tramos::Tramo> tramos, double paso) {
    for (size_t k = 0; k + 1 < palabras.size(); ++k) {
        const size_t t = suyo[k];
        if (t >= tramos.size() || suyo[k + 1] != t + 1 || cerrada(palabras[k].texto)) continue;
        size_t primera = k;  // where the clause begins, on this stretch
        while (primera > 0 && suyo[primera - 1] == t && !cerrada(palabras[primera - 1].texto))
            --primera;
        if (primera > 0 && !cerrada(palabras[primera - 1].texto)) continue;
        size_t cierre = k + 1;
        while (cierre < palabras.size() && suyo[cierre] == t + 1 &&
               !cerrada(palabras[cierre].texto))
            ++cierre;
        if (cierre + 1 >= palabras.size() || suyo[cierre] != t + 1) continue;
        // Past the words that say it again and go onto the next stretch: where the rest took all
        // of it, as when another voice answers with the words said again alone, the recogniser
        // came late on those too and piled them, up to their mark, with no time where the stretch
        // after it starts. They were said on the next one, where that is long enough for their
        // sounds at the speaker's pace.
        size_t repetida = cierre + 1;
        if (suyo[repetida] != t + 1) {
            if (suyo[repetida] != t + 2 || t + 2 >= tramos.size()) continue;
            double suyos = 0;
            repetida = tras_las_apiladas(palabras, suyo, repetida, suyos);
            if (repetida == cierre + 1 || !cerrada(palabras[repetida - 1].texto) ||
                repetida == palabras.size() || suyo[repetida] != t + 2 ||
                std::log(tramos[t + 1].largo() / (suyos * paso)) < -holgura_de_ritmo)
                continue;
        }
        // Said again from its start, as a false start; or from the words after its rest, as a
        // retake of a sentence's last words, said at the speaker's pace.
        const auto otra_vez = limpieza::normalizar(palabras[cierre + 1].texto);
        const bool desde_el_comienzo = otra_vez == limpieza::normalizar(palabras[primera].texto);
        if (!desde_el_comienzo && otra_vez != limpieza::normalizar(palabras[k + 1].texto)) continue;
        double todos = 0;
        for (size_t m = primera; m <= cierre; ++m) todos += sonidos_de(palabras[m]);
        // Where the word before ends, drawn out no longer than its sounds allow.
        double desde = tramos[t].desde;
        if (primera > 0 && suyo[primera - 1] == t) {
            const auto& antes = palabras[primera - 1];
            desde =
                std::clamp(std::min(antes.t1, antes.t0 + alargamiento * sonidos_de(antes) * paso),
                           tramos[t].desde, tramos[t].hasta);
        }
        const double ritmo = std::log((tramos[t].hasta - desde) / (todos * paso));
        if (ritmo < (desde_el_comienzo ? -std::numbers::ln2 : -holgura_de_ritmo)) continue;
        for (size_t m = k + 1; m <= cierre; ++m) suyo[m] = t;
        for (size_t m = cierre + 1; m < repetida; ++m) suyo[m] = t + 1;
    }
}

/// A clause that ends on a mark and is said again right after it, from its start, that the
/// recogniser placed whole on the stretch where it is said again was said on the stretch before
/// the pause: the recogniser came a stretch late over the pause, and gave that stretch the last
/// words of the sentence before, which it heard running on across the pause (the first of them
/// starting before that stretch's voice, or the word before them ending after it). The clause
/// goes onto that stretch, where its sounds fit it as a false start is said, and those words back
/// onto the stretch before it, where they fit with its words at the speaker's pace `paso`.
void devolver_la_primera_vez(std::span<const proyecto::Palabra> palabras, std::span<size_t> suyo,
                             std::span<const en_tramos::Tramo> tramos, double paso) {
    constexpr size_t dichas_minimas = 2;  // one word said twice may just be said twice
    for (size_t k = 1; k < palabras.size(); ++k) {
        const size_t t = suyo[k - 1];
        if (t == 0 || t + 1 >= tramos.size() || suyo[k] != t + 1) continue;
        size_t cierre = k;
        while (cierre < palabras.size() && suyo[cierre] == t + 1 &&
               !cerrada(palabras[cierre].texto))
            ++cierre;
        const size_t dichas = cierre + 1 - k;
        if (cierre >= palabras.size() || suyo[cierre] != t + 1 || dichas < dichas_minimas ||
            cierre + dichas >= palabras.size())
            continue;
        const auto dicha = palabras.subspan(k, dichas);
        const auto otra_vez = palabras.subspan(cierre + 1, dichas);
        if (std::any_of(suyo.begin() + static_cast<std::ptrdiff_t>(cierre + 1),
                        suyo.begin() + static_cast<std::ptrdiff_t>(cierre + 1 + dichas),
                        [&](size_t tramo) { return tramo != t + 1; }) ||
            !std::equal(dicha.begin(), dicha.end(), otra_vez.begin(),
                        [](const proyecto::Palabra& una, const proyecto::Palabra& otra) {
                            return limpieza::normalizar(una.texto) ==
                                   limpieza::normalizar(otra.texto);
                        }))
            continue;
        // The words of the stretch before: the end of a sentence begun on the stretch before them,
        // heard running on across the pause.
        size_t primera = k - 1;
        while (primera > 0 && suyo[primera - 1] == t) --primera;
        if (primera == 0 || suyo[primera - 1] + 1 != t ||
            termina_frase(palabras[primera - 1].texto) ||
            (palabras[primera].t0 >= tramos[t].desde &&
             palabras[primera - 1].t1 <= tramos[t].desde) ||
            std::any_of(
                palabras.begin() + static_cast<std::ptrdiff_t>(primera),
                palabras.begin() + static_cast<std::ptrdiff_t>(k - 1),
                [](const proyecto::Palabra& palabra) { return termina_frase(palabra.texto); }))
            continue;
        double clausula = 0, antes = 0;
        for (size_t m = k; m <= cierre; ++m) clausula += sonidos_de(palabras[m]);
        size_t desde = primera;
        while (desde > 0 && suyo[desde - 1] == t - 1) --desde;
        for (size_t m = desde; m < k; ++m) antes += sonidos_de(palabras[m]);
        if (!cabe(tramos[t].largo(), clausula * paso) ||
            std::log(antes * paso / tramos[t - 1].largo()) > holgura_de_ritmo)
            continue;
        for (size_t m = primera; m < k; ++m) suyo[m] = t - 1;
        for (size_t m = k; m <= cierre; ++m) suyo[m] = t;
    }
}

}  // namespace tovel::voz::clausulas
