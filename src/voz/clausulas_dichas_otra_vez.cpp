#include "voz/clausulas_dichas_otra_vez.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/texto.hpp"
#include "voz/habla.hpp"
#include "voz/voz_en_tramos.hpp"

namespace tovel::voz::clausulas {

using en_tramos::cerrada;
using en_tramos::holgura_de_ritmo;
using en_tramos::termina_frase;

namespace {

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

/// Past the words after the `cierre`th that say again, word for word, those from the `desde`th
/// up to it, a question's last words, where the recogniser wrote them with no mark, run on into
/// what the answer adds on their stretch; their sounds are added to `total`. Where they do not,
/// or the clause is not asked, the word after the `cierre`th.
size_t eco_de_la_pregunta(std::span<const proyecto::Palabra> palabras, std::span<const size_t> suyo,
                          size_t desde, size_t cierre, double& total) {
    const size_t eco = cierre + 1;
    const size_t dichas = cierre + 1 - desde;
    if (!en_tramos::sin_lo_que_cierra(palabras[cierre].texto).ends_with('?') ||
        eco + dichas >= palabras.size())
        return eco;
    for (size_t m = 0; m < dichas; ++m) {
        const auto& otra_vez = palabras[eco + m];
        if (suyo[eco + m] != suyo[eco] ||
            limpieza::normalizar(otra_vez.texto) != limpieza::normalizar(palabras[desde + m].texto))
            return eco;
        total += sonidos_de(otra_vez);
    }
    return eco + dichas;
}

/// Past a start given up from the `desde`th word, up to the first that a mark closes, that is said
/// again, word for word, right after it, both on one stretch; its sounds are added to `total`.
/// Where it is not, the `desde`th.
size_t tras_el_comienzo_dejado(std::span<const proyecto::Palabra> palabras,
                               std::span<const size_t> suyo, size_t desde, double& total) {
    size_t cierre = desde;
    while (cierre < palabras.size() && suyo[cierre] == suyo[desde] &&
           !cerrada(palabras[cierre].texto))
        ++cierre;
    const size_t dichas = cierre + 1 - desde;
    if (cierre >= palabras.size() || suyo[cierre] != suyo[desde] || dichas < dichas_minimas ||
        cierre + dichas >= palabras.size() || suyo[cierre + dichas] != suyo[desde])
        return desde;
    if (!dicen_lo_mismo(palabras, desde, cierre + 1, dichas)) return desde;
    for (size_t m = 0; m < dichas; ++m) total += sonidos_de(palabras[desde + m]);
    return cierre + 1;
}

/// Past the words from the `apiladas`th, at the start of the stretch after the `desde`th's, or at
/// the `desde`th itself, up to the first that a mark closes, where those from the `desde`th on say
/// again, word for word, the words just before it; their sounds are added to `total`. Where they do
/// not, the `apiladas`th.
size_t tras_lo_dicho_otra_vez(std::span<const proyecto::Palabra> palabras,
                              std::span<const size_t> suyo, size_t desde, size_t apiladas,
                              double& total) {
    if (desde > apiladas || apiladas == palabras.size() ||
        (desde < apiladas && suyo[apiladas] != suyo[desde] + 1))
        return apiladas;
    size_t hasta = apiladas;
    double suyas = 0;
    while (hasta < palabras.size() && suyo[hasta] == suyo[apiladas]) {
        suyas += sonidos_de(palabras[hasta]);
        if (cerrada(palabras[hasta++].texto)) break;
    }
    const size_t dichas = hasta - desde;
    if (hasta == apiladas || !cerrada(palabras[hasta - 1].texto) || dichas < dichas_minimas ||
        dichas > desde || !dichas_otra_vez(palabras, desde, dichas))
        return apiladas;
    total += suyas;
    return hasta;
}

/// Past the words from the `desde`th, at the start of the stretch after the `t`th, up to the
/// first that a mark closes, where the `t`th's words before it close no clause: the recogniser came
/// a stretch late on that clause too, and put its last words on the next stretch, which keeps words
/// of its own after them. Where the `t`th's voice takes the clause, with `total` sounds of its
/// words before, at about the speaker's pace `paso`, their sounds are added to `total`; where not,
/// the `desde`th.
size_t tras_la_clausula_tardia(std::span<const proyecto::Palabra> palabras,
                               std::span<const size_t> suyo,
                               std::span<const en_tramos::Tramo> tramos, size_t desde, size_t t,
                               double paso, double& total) {
    if (desde == palabras.size() || suyo[desde] != t + 1) return desde;
    size_t hasta = desde;
    double sonidos = total;
    while (hasta < palabras.size() && suyo[hasta] == t + 1) {
        sonidos += sonidos_de(palabras[hasta]);
        if (cerrada(palabras[hasta++].texto)) break;
    }
    if (!cerrada(palabras[hasta - 1].texto) || hasta == palabras.size() || suyo[hasta] != t + 1 ||
        !al_paso(tramos[t].largo(), sonidos * paso))
        return desde;
    total = sonidos;
    return hasta;
}

/// Whether the recogniser came late across the pause before the stretch `t` on the words from the
/// `primera`th on, which it placed there: the first of them starting before its voice, or the last
/// word that starts before it drawn on across the pause after its own stretch, into this one or,
/// run on over all of the one before, into that. Words heard wholly on a stretch's voice, as words
/// piled there with no time are, after words that keep to the voice before, came late over no
/// pause.
bool tarde_sobre_la_pausa(std::span<const proyecto::Palabra> palabras, std::span<const size_t> suyo,
                          std::span<const en_tramos::Tramo> tramos, size_t primera, size_t t) {
    if (palabras[primera].t0 < tramos[t].desde) return true;
    size_t antes = primera;
    while (antes > 0 && palabras[antes - 1].t0 >= tramos[t].desde) --antes;
    if (antes == 0) return false;
    const size_t suyo_antes = suyo[antes - 1];
    return suyo_antes + 1 < tramos.size() && palabras[antes - 1].t1 > tramos[suyo_antes + 1].desde;
}

}  // namespace

/// The first word of the clause before the `primera`th on its stretch: the first after the last
/// word a mark closes. The sounds of the words from it up to that one go into `antes`.
size_t inicio_de_su_clausula(std::span<const proyecto::Palabra> palabras,
                             std::span<const size_t> suyo, size_t primera, double& antes) {
    size_t inicio = primera;
    antes = 0;
    while (inicio > 0 && suyo[inicio - 1] == suyo[primera] && !cerrada(palabras[inicio - 1].texto))
        antes += sonidos_de(palabras[--inicio]);
    return inicio;
}

/// The first word of the clause before the `primera`th, on its stretch, from which on the words
/// up to that one take longer than their sounds at about the speaker's pace `paso`: where the
/// recogniser came late on the clause, drawing those words out over the voice after them. Their
/// sounds go into `antes`. Where no word of the clause is drawn out so, the `primera`th.
size_t tardia_en_su_clausula(std::span<const proyecto::Palabra> palabras,
                             std::span<const size_t> suyo, size_t primera, double paso,
                             double& antes) {
    size_t tardia = inicio_de_su_clausula(palabras, suyo, primera, antes);
    for (; tardia < primera; antes -= sonidos_de(palabras[tardia++]))
        if (std::log((palabras[primera].t0 - palabras[tardia].t0) / (antes * paso)) >
            holgura_de_ritmo)
            break;
    return tardia;
}

bool una_letra_de_mas_o_de_menos(std::string_view una, std::string_view otra) {
    constexpr size_t letras_minimas = 4;  // fewer, and a letter makes another word of it
    auto corta = base::a_caracteres(una), larga = base::a_caracteres(otra);
    if (corta.size() > larga.size()) std::swap(corta, larga);
    if (corta.size() < letras_minimas || larga.size() - corta.size() > 1 || corta == larga)
        return false;
    // Past the first letter that differs, the rest is the same: with that letter changed, or
    // dropped from the longer.
    const auto primera =
        static_cast<size_t>(std::ranges::mismatch(corta, larga).in1 - corta.begin());
    const std::u32string_view de_la_corta = corta, de_la_larga = larga;
    return de_la_larga.substr(primera + 1) ==
           de_la_corta.substr(corta.size() == larga.size() ? primera + 1 : primera);
}

bool dicen_lo_mismo(std::span<const proyecto::Palabra> palabras, size_t una, size_t otra,
                    size_t n) {
    size_t mal_oidas = 0;
    for (size_t m = 0; m < n; ++m) {
        const auto dicha = limpieza::normalizar(palabras[una + m].texto);
        const auto otra_vez = limpieza::normalizar(palabras[otra + m].texto);
        if (dicha != otra_vez && (!una_letra_de_mas_o_de_menos(dicha, otra_vez) || ++mal_oidas > 1))
            return false;
    }
    return mal_oidas < n;
}

bool dichas_otra_vez(std::span<const proyecto::Palabra> palabras, size_t s, size_t n) {
    return !termina_frase(palabras[s - 1].texto) && dicen_lo_mismo(palabras, s - n, s, n);
}

/// The last word that the alignment gives a stretch, when no mark closes it, may run on across
/// the pause after it, far longer than its sounds take, alone or with the words of its clause
/// before it, or a word of its clause before it may, with the words after it heard at its end on
/// the voice after the pause: the recogniser heard them over the voice of the words after them,
/// which it then places on the voice after the pause, late. The rest of the sentence, or of the
/// clause up to a comma, was said in the rest of that word's stretch: in the voice that the words
/// before it there leave, the one just before it drawn out no longer than its sounds allow, where
/// its sounds and theirs fit at the speaker's pace `paso`, or faster, as a false start is said; or,
/// where the clause starts the stretch and the pauses around it show, in all of its voice, where
/// the whole clause, brought back, takes it at about that pace: the recogniser came late on all of
/// it, and drew its words out. The stretch after the pause keeps words of its own; when the rest
/// leaves it none, or no whole clause, the recogniser came later still on the words said there,
/// and piled the rest of their clause, given no time, where the words of the next stretch start:
/// those go onto it, where their sounds fit it. So do the last words of a clause there that says
/// again, word for word, the words brought back, which the recogniser placed, with a length of
/// their own, at the start of the next stretch (or the whole clause, where the stretch after the
/// pause keeps no word of it), where that one keeps words of its own, or would
/// but for a start given up after them, closed by a mark, that the recogniser carried onto the
/// stretch after it with what says it again: that start goes back onto it, where its sounds fit it.
/// The word after the pause may also start in it, before any voice, where the word before ends:
/// that one runs on up to there as into the voice after the pause. And the words that the stretch
/// after the pause keeps may close no clause, whose last words lie at the start of the stretch
/// after it: the recogniser came a stretch late on that clause too, which goes back onto the
/// stretch after the pause where its voice takes the clause at about the speaker's pace.
/// Where the noise lies too near the voice to show its pauses (not `pausas_claras`), only the last
/// word's own run on tells, and only piled words go on with it.
void traer_el_resto_de_la_frase(std::span<const proyecto::Palabra> palabras, std::span<size_t> suyo,
                                std::span<const en_tramos::Tramo> tramos, double paso,
                                bool pausas_claras) {
    for (size_t k = 0; k + 1 < palabras.size(); ++k) {
        const size_t t = suyo[k];
        const auto& palabra = palabras[k];
        if (t + 1 >= tramos.size() || suyo[k + 1] != t + 1 || cerrada(palabra.texto)) continue;
        // Where the word after it starts in the pause, before any voice, the recogniser heard it
        // at the end of this one, which runs on up to there as into the voice after the pause.
        const double siguiente = palabras[k + 1].t0;
        const bool en_la_pausa = siguiente > tramos[t].hasta && siguiente < tramos[t + 1].desde;
        const double tras_la_pausa = en_la_pausa ? siguiente : tramos[t + 1].desde;
        const auto cruza = [&](size_t m) {
            return palabras[m].t1 > tras_la_pausa || (en_la_pausa && palabras[m].t1 == siguiente);
        };
        if (!cruza(k)) continue;
        // The word alone, or with the words of its clause before it in the stretch, run on.
        size_t primera = k;
        double todos = sonidos_de(palabra);
        while (primera > 0 && suyo[primera - 1] == t && !cerrada(palabras[primera - 1].texto))
            todos += sonidos_de(palabras[--primera]);
        const auto larga = [&](size_t m) {
            return palabras[m].t1 - palabras[m].t0 >= alargamiento * sonidos_de(palabras[m]) * paso;
        };
        // Or a word of its clause before it, run on into the voice after the pause, where the
        // recogniser heard the words after it, up to this one, at its end.
        size_t corrida = k;
        if (!larga(k) && palabra.t1 - palabras[primera].t0 < alargamiento * todos * paso) {
            if (!pausas_claras) continue;
            while (corrida > primera && palabras[corrida].t0 >= tras_la_pausa) --corrida;
            if (corrida == k || !larga(corrida) || !cruza(corrida)) continue;
        }
        // The voice that the words before it in the stretch leave: the one just before it, run
        // on too, ends where its sounds allow.
        const auto antes = [&] {
            if (corrida == 0 || suyo[corrida - 1] != t) return 0.0;
            const auto& anterior = palabras[corrida - 1];
            return std::min(anterior.t1, anterior.t0 + alargamiento * sonidos_de(anterior) * paso);
        };
        const double libre = std::clamp(antes(), tramos[t].desde, tramos[t].hasta);
        todos = 0;  // its sounds, the words' heard at its end, and those of the rest brought back
        for (size_t m = corrida; m <= k; ++m) todos += sonidos_de(palabras[m]);
        size_t fin = k + 1;
        while (fin < palabras.size() && suyo[fin] == t + 1) {
            todos += sonidos_de(palabras[fin]);
            if (cerrada(palabras[fin++].texto)) break;
        }
        // The whole clause, where it starts the stretch: its words before those run on too.
        double clausula = todos;
        for (size_t m = primera; m < corrida; ++m) clausula += sonidos_de(palabras[m]);
        const bool toda_en_el_tramo = (primera == 0 || suyo[primera - 1] != t) && pausas_claras &&
                                      al_paso(tramos[t].largo(), clausula * paso);
        if (!cerrada(palabras[fin - 1].texto) || fin == palabras.size() ||
            !(cabe(tramos[t].hasta - libre, todos * paso) || toda_en_el_tramo))
            continue;
        // What the stretch after the pause keeps: its words up to a mark and, when those close no
        // clause, the rest of it piled where the next stretch's words start, which keeps some.
        size_t hasta = fin;
        size_t dejado = fin;  // past a start given up after them, carried on with its retelling
        double tardias = 0;
        while (hasta < palabras.size() && suyo[hasta] == t + 1) {
            tardias += sonidos_de(palabras[hasta]);
            if (cerrada(palabras[hasta++].texto)) break;
        }
        // Or those words, closing no clause, and the rest of it at the start of the stretch
        // after it: the recogniser came a stretch late on that clause too, which goes back.
        if (pausas_claras && (hasta == fin || !cerrada(palabras[hasta - 1].texto))) {
            const size_t tardia =
                tras_la_clausula_tardia(palabras, suyo, tramos, hasta, t + 1, paso, tardias);
            if (tardia > hasta) hasta = dejado = tardia;
        }
        if (hasta == fin || !cerrada(palabras[hasta - 1].texto)) {
            const size_t apiladas = hasta;
            const double suyas = tardias;
            hasta = tras_las_apiladas(palabras, suyo, apiladas, tardias);
            if (hasta == apiladas || !cerrada(palabras[hasta - 1].texto) ||
                hasta == palabras.size() || suyo[hasta] != suyo[apiladas] ||
                !cabe(tramos[t + 1].largo(), tardias * paso)) {
                // Or the words there say again the clause brought back, and the recogniser came
                // later still on their last ones, which it placed with a length of their own at
                // the start of the next stretch, which keeps some: all of them were said after
                // the pause.
                tardias = suyas;
                hasta = pausas_claras && (fin < apiladas || suyo[fin] == t + 2)
                            ? tras_lo_dicho_otra_vez(palabras, suyo, fin, apiladas, tardias)
                            : apiladas;
                if (hasta == apiladas || hasta == palabras.size() ||
                    !cabe(tramos[t + 1].largo(), tardias * paso))
                    continue;
                // Where that stretch keeps none, the recogniser carried the start given up there
                // onto the stretch after it, with what says it again: it goes back.
                dejado = hasta;
                if (suyo[hasta] != suyo[apiladas]) {
                    double sonidos = 0;
                    dejado = tras_el_comienzo_dejado(palabras, suyo, hasta, sonidos);
                    if (dejado == hasta || suyo[hasta] != suyo[apiladas] + 1 ||
                        !cabe(tramos[suyo[apiladas]].largo(), sonidos * paso))
                        continue;
                }
            }
        }
        for (size_t m = k + 1; m < fin; ++m) suyo[m] = t;
        for (size_t m = fin; m < hasta; ++m) suyo[m] = t + 1;
        for (size_t m = hasta; m < dejado; ++m) suyo[m] = t + 2;
    }
}

/// The first word of a stretch, closed by a mark, that the recogniser started on the voice before
/// the pause, or in the pause nearer to that voice than a gap between words, after a word of its
/// clause that no mark closes, and ran on over all of the stretch, far longer than its sounds take
/// at the speaker's pace `paso`, ended that clause before the pause: it goes back onto that voice,
/// where the words placed there and it fit said up to twice as fast (a misheard word may be
/// written with more sounds than were said), and the words after it keep the stretch.
void devolver_el_cierre(std::span<const proyecto::Palabra> palabras, std::span<size_t> suyo,
                        std::span<const en_tramos::Tramo> tramos, double paso) {
    for (size_t k = 1; k + 1 < palabras.size(); ++k) {
        const size_t t = suyo[k - 1];
        const auto& palabra = palabras[k];
        if (t + 1 >= tramos.size() || suyo[k] != t + 1 || suyo[k + 1] != t + 1 ||
            !cerrada(palabra.texto) || cerrada(palabras[k - 1].texto) ||
            palabra.t0 > tramos[t].hasta + en_tramos::hueco_entre_palabras ||
            palabra.t1 < tramos[t + 1].hasta ||
            palabra.t1 - palabra.t0 < alargamiento * sonidos_de(palabra) * paso)
            continue;
        double todos = sonidos_de(palabra);
        for (size_t m = k; m > 0 && suyo[m - 1] == t; --m) todos += sonidos_de(palabras[m - 1]);
        if (std::log(tramos[t].largo() / (todos * paso)) < -std::numbers::ln2) continue;
        suyo[k] = t;
    }
}

namespace {

/// The telling that says again the words from the `dicha`th to the `cierre`th, which starts on
/// the stretch after theirs, ends with them, on their mark: its last words, which the recogniser
/// let spill over the pause onto the stretch after it, which it gave no other word, go back onto
/// the voice of the rest where all of its sounds fit there at the speaker's pace `paso`. The
/// stretch they spilled onto is another's, such as a hesitation's said on its own.
void devolver_lo_que_rebosa(std::span<const proyecto::Palabra> palabras, std::span<size_t> suyo,
                            std::span<const en_tramos::Tramo> tramos, size_t dicha, size_t cierre,
                            double paso) {
    const size_t otra = cierre + 1, n = cierre + 1 - dicha, t = suyo[otra];
    if (otra + n > palabras.size() || t + 1 >= tramos.size() ||
        !dicen_lo_mismo(palabras, dicha, otra, n))
        return;
    size_t rebosa = otra;
    while (rebosa < otra + n && suyo[rebosa] == t) ++rebosa;
    if (rebosa == otra + n || !cerrada(palabras[otra + n - 1].texto)) return;
    for (size_t m = rebosa; m < otra + n; ++m)
        if (suyo[m] != t + 1) return;
    // Only where they are alone there: where the words after the telling start on that stretch
    // too, it is theirs, and what of its voice the spilled words take is told word by word later.
    const size_t siguiente = otra + n;
    if (siguiente < palabras.size() && suyo[siguiente] == t + 1) return;
    double todos = 0;
    for (size_t m = otra; m < otra + n; ++m) todos += sonidos_de(palabras[m]);
    if (std::log(tramos[t].largo() / (todos * paso)) < -holgura_de_ritmo) return;
    for (size_t m = rebosa; m < otra + n; ++m) suyo[m] = t;
    // The voice they leave is that of what the recogniser heard next, before the stretch it put
    // that on: a clause of its own, such as a hesitation, which goes back onto it where it fits.
    if (siguiente >= palabras.size() || suyo[siguiente] != t + 2 || t + 2 >= tramos.size() ||
        palabras[siguiente].t0 >= tramos[t + 2].desde)
        return;
    size_t fin = siguiente;
    while (fin < palabras.size() && suyo[fin] == t + 2 && !cerrada(palabras[fin].texto)) ++fin;
    if (fin == palabras.size() || suyo[fin] != t + 2) return;
    double suyos = 0;
    for (size_t m = siguiente; m <= fin; ++m) suyos += sonidos_de(palabras[m]);
    if (std::log(tramos[t + 1].largo() / (suyos * paso)) < -holgura_de_ritmo) return;
    for (size_t m = siguiente; m <= fin; ++m) suyo[m] = t + 1;
}

}  // namespace

/// A clause that ends on a mark and is said again right after it was given up before a pause: a
/// false start, said again from its start, or a sentence whose last words are said again. The
/// stretch that holds the first words of such a clause, with the rest of it, up to its mark, at
/// the start of the next stretch, holds the whole of it, where what the words before leave there
/// is long enough for their sounds at the speaker's pace `paso`: a false start said up to twice as
/// fast, a sentence at that pace. Longer voice may hold a sound that was not written; the word
/// before, run on over the clause, leaves what its sounds do not take. The recogniser heard the
/// clause late, over the voice of what is said again; where that voice says it alone, what says it
/// again goes back onto that voice. So does another voice that answers a question with its last
/// words said again, which the recogniser wrote with no mark, run on into the rest of the answer.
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
        bool respondida = false;  // by another voice, whose pace is not the speaker's
        if (suyo[repetida] != t + 1) {
            if (suyo[repetida] != t + 2 || t + 2 >= tramos.size()) continue;
            double suyos = 0;
            repetida = tras_las_apiladas(palabras, suyo, repetida, suyos);
            if (repetida == cierre + 1 || !cerrada(palabras[repetida - 1].texto)) {
                suyos = 0;
                repetida = eco_de_la_pregunta(palabras, suyo, k + 1, cierre, suyos);
                respondida = true;
            }
            if (repetida == cierre + 1 || repetida == palabras.size() || suyo[repetida] != t + 2 ||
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
        if (ritmo < (desde_el_comienzo || respondida ? -std::numbers::ln2 : -holgura_de_ritmo))
            continue;
        for (size_t m = k + 1; m <= cierre; ++m) suyo[m] = t;
        for (size_t m = cierre + 1; m < repetida; ++m) suyo[m] = t + 1;
        if (repetida == cierre + 1)
            devolver_lo_que_rebosa(palabras, suyo, tramos, desde_el_comienzo ? primera : k + 1,
                                   cierre, paso);
    }
}

/// A clause that ends on a mark and is said again right after it, from its start, that the
/// recogniser placed whole on the stretch where it is said again was said on the stretch before
/// the pause: the recogniser came a stretch late over the pause, and gave that stretch the last
/// words of the sentence before, which it heard running on across the pause (the first of them
/// starting before that stretch's voice, or a word before them drawn on across a pause). The clause
/// goes onto that stretch, where its sounds fit it as a false start is said, and those words back
/// onto the stretch before it, where they fit with its words at the speaker's pace `paso`.
void devolver_la_primera_vez(std::span<const proyecto::Palabra> palabras, std::span<size_t> suyo,
                             std::span<const en_tramos::Tramo> tramos, double paso) {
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
        if (std::any_of(suyo.begin() + static_cast<std::ptrdiff_t>(cierre + 1),
                        suyo.begin() + static_cast<std::ptrdiff_t>(cierre + 1 + dichas),
                        [&](size_t tramo) { return tramo != t + 1; }) ||
            !dicen_lo_mismo(palabras, k, cierre + 1, dichas))
            continue;
        // The words of the stretch before: the end of a sentence begun on the stretch before them,
        // heard running on across the pause.
        size_t primera = k - 1;
        while (primera > 0 && suyo[primera - 1] == t) --primera;
        if (primera == 0 || suyo[primera - 1] + 1 != t ||
            termina_frase(palabras[primera - 1].texto) ||
            !tarde_sobre_la_pausa(palabras, suyo, tramos, primera, t) ||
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

/// Words said again straight on, a sentence's last words said twice with no pause between: the
/// recogniser runs their first telling on over the voice of both, and piles the second where the
/// voice after the pause starts, in far less time than its sounds take at the speaker's pace
/// `paso`, before the words said there, or its first words in the pause itself, with no time of
/// their own. Where the voice from where the first telling starts to the end of its stretch has
/// room for both, said no faster than about that pace, the second goes back onto that stretch, and
/// the next keeps the words after it. The recogniser may come late sooner, drawing out words of
/// the clause before the first telling over that telling's voice and hearing the first telling on
/// the second's: then the room is told from the first word drawn out so, for those words and both
/// tellings. Where it came as late on the words of the stretch before, none of them drawn out, as
/// a first telling whose own first word it draws out or that it closes with a mark shows, the room
/// is the whole stretch's, for all of its words and the second telling, where that closes its
/// clause. A retake said after a pause leaves that voice to its first telling
/// alone: half as long.
void devolver_lo_dicho_otra_vez(std::span<const proyecto::Palabra> palabras, std::span<size_t> suyo,
                                std::span<const en_tramos::Tramo> tramos, double paso) {
    for (size_t s = dichas_minimas; s < palabras.size(); ++s) {
        const size_t t = suyo[s - 1];
        // The second telling starts the next stretch, or its first words lie piled, with no time
        // of their own, past the end of this one.
        size_t siguiente = s;
        while (siguiente < palabras.size() && suyo[siguiente] == t &&
               palabras[siguiente].t0 >= tramos[t].hasta &&
               palabras[siguiente].t1 <= palabras[siguiente].t0)
            ++siguiente;
        if (t + 1 >= tramos.size() || siguiente == palabras.size() || suyo[siguiente] != t + 1)
            continue;
        // The most words said twice: the first telling ends the stretch, the second reaches into
        // the next one and leaves it words of its own.
        size_t dichas = 0;
        for (size_t n = dichas_minimas; n <= s && s + n < palabras.size(); ++n) {
            if (suyo[s - n] != t || (s + n > siguiente && suyo[s + n - 1] != t + 1)) break;
            if (s + n > siguiente && suyo[s + n] == t + 1 && dichas_otra_vez(palabras, s, n))
                dichas = n;
        }
        if (dichas == 0) continue;
        double sonidos = 0;
        for (size_t m = s; m < s + dichas; ++m) sonidos += sonidos_de(palabras[m]);
        const double apilada = palabras[s + dichas - 1].t1 - palabras[s].t0;
        if (apilada >= sonidos * paso / 2) continue;
        // A second telling that its sentence goes on from, not closed, is a start given up and
        // said again after the pause: the next stretch's own, where the words that stretch keeps
        // would leave its voice far slower than the pace, and with it they fit.
        double quedan = 0;
        for (size_t m = s + dichas; m < palabras.size() && suyo[m] == t + 1; ++m)
            quedan += sonidos_de(palabras[m]);
        if (!termina_frase(palabras[s + dichas - 1].texto) &&
            !cabe(tramos[t + 1].largo(), quedan * paso) &&
            cabe(tramos[t + 1].largo(), (quedan + sonidos) * paso))
            continue;
        const auto cabe_desde = [&](size_t primera, double antes) {
            const double desde = std::clamp(palabras[primera].t0, tramos[t].desde, tramos[t].hasta);
            return std::log((tramos[t].hasta - desde) / ((antes + 2 * sonidos) * paso)) >=
                   -holgura_de_ritmo;
        };
        // The recogniser may come late sooner, drawing out words of the clause before the first
        // telling: then the voice from the first of them has room for those and both tellings.
        double antes = 0;
        const size_t tardia = tardia_en_su_clausula(palabras, suyo, s - dichas, paso, antes);
        // Or it may come as late on the words of the stretch before the first telling, none of
        // them drawn out: no word tells where the lateness began, and only the whole stretch,
        // said at about the pace with all of its words and the second telling, shows the room.
        // Only where the second telling closes its clause: one that goes on past it was said
        // with the rest of its clause, after the pause.
        double del_tramo = 0;
        for (size_t m = s - dichas; m > 0 && suyo[m - 1] == t; --m)
            del_tramo += sonidos_de(palabras[m - 1]);
        const bool cabe_en_el_tramo =
            tarde_con_su_tramo(palabras, s - dichas, s - 1, paso) &&
            cerrada(palabras[s + dichas - 1].texto) &&
            std::log(tramos[t].largo() / ((del_tramo + 2 * sonidos) * paso)) >= -holgura_de_ritmo;
        if (!cabe_desde(s - dichas, 0) && (tardia == s - dichas || !cabe_desde(tardia, antes)) &&
            !cabe_en_el_tramo)
            continue;
        for (size_t m = s; m < s + dichas; ++m) suyo[m] = t;
    }
    // A telling piled so may be the third of three, heard a telling late.
    devolver_la_segunda_de_tres(palabras, suyo, tramos, paso);
}

namespace {

/// The words from the `desde`th up to the `hasta`th, one clause closed by a mark with none within
/// it, the stretch's own.
bool una_clausula(std::span<const proyecto::Palabra> palabras, size_t desde, size_t hasta) {
    return desde < hasta && cerrada(palabras[hasta - 1].texto) &&
           std::none_of(palabras.begin() + static_cast<std::ptrdiff_t>(desde),
                        palabras.begin() + static_cast<std::ptrdiff_t>(hasta - 1),
                        [](const proyecto::Palabra& palabra) { return cerrada(palabra.texto); });
}

}  // namespace

/// A start given up after a sentence's last words said again, heard a stretch late: the
/// recogniser draws the clause out over its first telling, hears each telling on the voice after
/// its own and the start given up at the start of the stretch after that, saying it again at once
/// in far less time than its sounds take at the speaker's pace `paso`. The stretch before the
/// start given up then holds one clause, closed by a mark, that says again the last words before
/// it (its first word may be misheard), and the voice there fits the start given up, said at that
/// pace or up to twice as fast. Where the stretch before that one has room for its own words and
/// that clause, said at about the pace and nearer it than its words alone, both tellings were said
/// straight on there; where it holds the first telling alone, which that second telling fits, and
/// the stretch before it has room so for its own words and the first telling, the retake was said
/// after a pause. The words go back a stretch each. A word begun past the end of its stretch, on
/// the voice of the next, is told here with the next.
void devolver_lo_oido_tarde(std::span<const proyecto::Palabra> palabras, std::span<size_t> suyo,
                            std::span<const en_tramos::Tramo> tramos, double paso) {
    // A word that the recogniser starts past the end of its stretch, on the voice of the next,
    // is told with the next: a telling that ends its stretch may lose its first word so, or a
    // start given up its first.
    std::vector<size_t> oido(suyo.begin(), suyo.end());
    for (size_t i = 0; i < palabras.size(); ++i)
        if (oido[i] + 1 < tramos.size() && palabras[i].t0 >= tramos[oido[i]].hasta &&
            palabras[i].t0 >= tramos[oido[i] + 1].desde)
            ++oido[i];
    const auto poner = [&](size_t desde, size_t hasta, size_t tramo) {
        for (size_t m = desde; m < hasta; ++m) suyo[m] = oido[m] = tramo;
    };
    // The first word of the stretch before the `hasta`th word's, where that one starts its own.
    const auto inicio = [&](size_t hasta) {
        size_t desde = hasta;
        while (desde > 0 && oido[desde - 1] == oido[hasta - 1]) --desde;
        return desde;
    };
    // Whether a stretch with its own words from the `desde`th up to the `hasta`th has room for
    // them and `mas` sounds more, said at about the pace, and nearer it than its words alone.
    const auto acoge = [&](size_t desde, size_t hasta, double mas) {
        const double voz = tramos[oido[desde]].largo();
        const double suyos = sonidos_entre(palabras, desde, hasta);
        return al_paso(voz, (suyos + mas) * paso) &&
               std::abs(std::log(voz / ((suyos + mas) * paso))) <
                   std::abs(std::log(voz / (suyos * paso)));
    };
    for (size_t a = 1; a < palabras.size(); ++a) {
        const size_t u = oido[a];
        if (u >= tramos.size() || oido[a - 1] + 1 != u) continue;
        double comienzo = 0;
        const size_t fin = tras_el_comienzo_dejado(palabras, oido, a, comienzo);
        if (fin == a ||
            palabras[fin + (fin - a) - 1].t1 - palabras[fin].t0 >= comienzo * paso / 2 ||
            !cabe(tramos[u - 1].largo(), comienzo * paso))
            continue;
        // The second telling, alone on the stretch before.
        const size_t b = inicio(a);
        if (b == 0 || oido[b - 1] + 1 != u - 1 || !una_clausula(palabras, b, a)) continue;
        // Its words, or all but a first one misheard where two or more are left, say again
        // those just before it.
        const size_t dichas = a - b;
        const auto dice_otra_vez = [&](size_t iguales) {
            return iguales >= dichas_minimas && iguales <= b &&
                   dicen_lo_mismo(palabras, b - iguales, a - iguales, iguales);
        };
        if (!dice_otra_vez(dichas) && !dice_otra_vez(dichas - 1)) continue;
        const double segunda = sonidos_entre(palabras, b, a);
        const size_t p = inicio(b);
        if (acoge(p, b, segunda)) {
            poner(b, a, u - 2);
        } else {
            if (p == 0 || oido[p - 1] + 1 != u - 2 || !una_clausula(palabras, p, b) ||
                !al_paso(tramos[u - 2].largo(), segunda * paso) ||
                !acoge(inicio(p), p, sonidos_entre(palabras, p, b)))
                continue;
            poner(p, b, u - 3);
            poner(b, a, u - 2);
        }
        poner(a, fin, u - 1);
    }
}

}  // namespace tovel::voz::clausulas
