#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "base/utiles.hpp"
#include "voz/buscador_de_repeticiones.hpp"
#include "voz/cerrada_por_una_pausa.hpp"
#include "voz/clausulas_paralelas.hpp"
#include "voz/con_dos_cambios.hpp"
#include "voz/con_otro_final.hpp"
#include "voz/de_un_aliento.hpp"
#include "voz/de_una_frase.hpp"
#include "voz/dichas_otra_vez_en_el_texto.hpp"
#include "voz/elementos_de_lista.hpp"
#include "voz/nombrada_antes.hpp"
#include "voz/partes_de_un_todo.hpp"

namespace tovel::voz::limpieza {
namespace {

/// Whether the speaker stopped for a pause after the word at `i`: the recogniser put the next word
/// a pause later, or the voice stops for one between them.
bool pausa_tras(const PalabrasSinMuletillas& palabras, size_t i) {
    const ContextoPalabras& todas = palabras.todas();
    const size_t k = palabras.indice(i);
    return k + 1 < todas.size() && (todas[k + 1].t0 - todas[k].t1 >= todas.opciones().pausa ||
                                    cerrada_por_una_pausa(todas, k));
}

/// Whether the `n` words from `c` on and the `m` from `s` on, a word added or left out, are each
/// a clause set apart whole by marks, the first from the words before it: the recogniser may
/// write the end of a sentence said again as a comma, «…los fines de semana, riego las
/// tomateras por la mañana, riego todas las tomateras por la mañana, la tierra…». One word
/// changed for another only where the speaker stopped for a pause after the first, as after a
/// sentence's end, «…en un taller, trabaja desde las ocho de la mañana, trabaja desde las siete de
/// la mañana.»: run on at one go, they may be the same words heard otherwise, «It sat there…, it
/// sat there…» as «It's at there…, it's set there…», said twice on purpose. A second telling with
/// a word put in may go on past the words of the first, as one said again whole does: «El
/// revisor dijo que había nieve. El revisor nos dijo que había nieve en la vía.».
bool clausulas_enteras(const PalabrasSinMuletillas& palabras, size_t c, size_t n, size_t s,
                       size_t m) {
    const bool sigue = m > n && s + m < palabras.size();
    return (n != m || pausa_tras(palabras, s - 1)) && apartada(palabras, c, n) &&
           (cerrada(palabras, s + m - 1) || sigue);
}

/// Whether the clause of `n` words from `c` on is said again from `s` on in `m` words, its own
/// first words with the last one or two left out, each set apart whole by marks: «Leo el
/// periódico en el vagón del fondo, leo el periódico en el vagón.». A few words taken up again
/// are how a speaker asks back or answers, «Is it open now? Is it open?», «¿Lo encendía ella? Lo
/// encendía,», and the recogniser may leave out the question's mark. The second must end on a
/// mark of its own: one that ends only where the recogniser put the next word a pause later was
/// cut short by the words' times, not by the voice, «Little by little we learn, little by little
/// we… grow.», the last word heard late, past the voice, and is a clause of the same form.
bool sin_su_final(const PalabrasSinMuletillas& palabras, size_t c, size_t n, size_t s, size_t m) {
    const size_t fin = s + m - 1;
    const bool marcada =
        fin + 1 == palabras.size() || palabras.acaba_en(fin, {",", ";", ":", ".", "!", "?", "…"});
    return m >= 4 && m < n && apartada(palabras, c, n) && !cerrada(palabras, c + m - 1) &&
           cerrada(palabras, fin) && marcada && palabras.coinciden(c, s, m) == m;
}

/// How many of the `n` words from `c` on the `m` from `s` on say again from the first word on,
/// and how many of the rest from the last word back. An article takes the form that the next
/// word asks for: a word added after it may change «an» for «a», «at an angle, at a steep
/// angle», and it is the same word still.
std::pair<size_t, size_t> iguales_en_los_extremos(const PalabrasSinMuletillas& palabras, size_t c,
                                                  size_t n, size_t s, size_t m) {
    static constexpr std::array<std::string_view, 2> articulo{"a", "an"};
    const auto misma = [&](size_t una, size_t otra) {
        return palabras.forma(una) == palabras.forma(otra) ||
               (base::contiene(articulo, palabras.forma(una)) &&
                base::contiene(articulo, palabras.forma(otra)));
    };
    size_t delante = 0;
    while (delante < std::min(n, m) && misma(c + delante, s + delante)) ++delante;
    size_t detras = 0;
    while (detras < std::min(n, m) - delante && misma(c + n - 1 - detras, s + m - 1 - detras))
        ++detras;
    return {delante, detras};
}

/// Whether the `m` words from `s` on say all the `n` from `c` on again, their first and their
/// last among them, with words put in between and none changed: «a day, a whole day».
bool solo_puestas(const PalabrasSinMuletillas& palabras, size_t c, size_t n, size_t s, size_t m) {
    const auto [delante, detras] = iguales_en_los_extremos(palabras, c, n, s, m);
    return m > n && delante >= 1 && detras >= 1 && delante + detras == n;
}

}  // namespace

/// A take said again with one word changed, added or left out, or two or three added, all else the
/// same from its first word to its last: «for two minutes, for three minutes», «in pencil, in blue
/// pencil», «Es un trabajo bonito, es un trabajo tranquilo y bonito.». The first must have been
/// left: a pause or a comma after it. A take longer than the longest phrase is one where both are
/// whole sentences, as a longer one said again with no change is, or clauses set apart whole by
/// marks with a word added or left out: the recogniser may hear a word of it otherwise each
/// time, «It sat there» as «It's at there» and then «It's set there». A clause said again with
/// its last words left out is one too, one said again with words put in at two places, one
/// with words put in before its first word, and a whole sentence said again with the thing it
/// ends on named otherwise. Not two sentences that set parts of a group against each other,
/// each saying what its own does, «Some of us walk to work. Some of us drive to work.».
std::optional<Descarte> Buscador::cambiada(size_t c) const {
    std::optional<Descarte> elementos;
    for (size_t n = 2 * largo_max_; n >= 2; --n) {
        const size_t s = c + n;
        // Nor one that runs from within a sentence on into the next, as words said again
        // whole do not: «…hide under the trees. And the birds, the, and the birds eat…» takes
        // nothing of «the trees.». Nor a question, but for one said again whole, asked again,
        // with the thing it ends on named otherwise.
        if (!palabras_.sigue_de_cerca(s)) continue;
        const bool preguntada = palabras_.pregunta_entre(c, s);
        if ((preguntada && palabras_.pregunta_entre(c, s - 1)) || de_dos_frases(palabras_, c, n))
            continue;
        // Words may be put in before the first word said again, a clause set apart whole.
        const bool delante = palabras_.forma(c) != palabras_.forma(s);
        const bool titubea = palabras_.seguida_de_pausa(s - 1) || palabras_.muletilla_tras(s - 1);
        if (!titubea) continue;
        for (const size_t m : {n, n + 1, n - 1, n + 2, n - 2, n + 3}) {
            if (m < 2 || s + m > palabras_.size()) continue;
            const size_t puestas = delante ? con_palabras_delante(palabras_, c, n, s, m) : 0;
            // Words put in before them grow the phrase where the speaker says both in one
            // breath, «In the morning, early in the morning, we mend the nets.»: a speaker who
            // mends the first stops before it for longer than its breath at a comma. Not a word
            // that only links, which takes the clause again, «…with a pencil, and mark the wall
            // with a pencil where…», however short the breath before it.
            if (puestas > 0 && !enlaza(palabras_.forma(s)) && !retoma_tras_callar(s)) continue;
            // A word put in as the speaker runs on, at no more than the breath this speaker
            // takes at a comma, dwells on the thing named: «A day, a whole day, with the
            // glaze.», «the clock, the big clock, is a hundred years old.», clean, each lost
            // its first telling, though no stop before the second showed it mended. So does one
            // set apart by commas whose quiet before it is the breath after it, however long
            // that breath: «The nets, the wet nets, weigh a lot.» lost 0.67 s, clean, quiet for
            // 0.26 s before «the wet nets,» and 0.27 s after it, where the take's shortest
            // comma and a break make a breath of 0.21 s. Not where
            // the first was itself said again, which stumbles on to the word it looked for:
            // «in the afternoon, in the afternoon, in the late afternoon.». Nor where the first
            // says more than a thing named, its word before and one of how it is: a clause said
            // again with a word put in, «…remar durante horas, tuvimos que remar durante seis
            // horas.», is told again to mend it.
            constexpr size_t lo_nombrado = 3;
            const bool tropezada = c >= n && palabras_.coinciden(c - n, c, n) == n;
            if (!delante && !tropezada && n <= lo_nombrado && solo_puestas(palabras_, c, n, s, m) &&
                (!retoma_tras_callar(s) || nombrada_mas_de_cerca(palabras_, s, m)))
                continue;
            const bool cambio =
                delante
                    ? puestas > 0
                    : palabras_.forma(s - 1) == palabras_.forma(s + m - 1) &&
                          (((std::max(n, m) <= largo_max_ || frases_enteras(c, n, s, m) ||
                             clausulas_enteras(palabras_, c, n, s, m)) &&
                            un_cambio(c, n, s, m) && !clausulas_paralelas(palabras_, c, n, s, m) &&
                            !reparten_un_todo(palabras_, c, s, palabras_.coinciden(c, s, n))) ||
                           con_dos_cambios(palabras_, c, n, s, m));
            // Nor two such sentences that each end on what their own part does, «Some of us take
            // the bus. Some of us take the train.»: their frame is the group's, said on purpose.
            const bool final_cambiado =
                !delante && con_otro_final(palabras_, c, n, s, m) &&
                !reparten_un_todo(palabras_, c, s, palabras_.coinciden(c, s, n));
            // Two whole sentences are no items of one list, though the second goes on past the
            // thing it names otherwise by a word that joins: «I fire the kiln on Monday. I fire
            // the kiln on Tuesday and I wait.».
            const bool aparte = final_cambiado && palabras_.cierra_frase(s - 1);
            if ((!cambio && !final_cambiado && !sin_su_final(palabras_, c, n, s, m)) ||
                (preguntada && !final_cambiado) || palabras_.pregunta_entre(s, s + m - 1) ||
                (de_una_frase(palabras_, c, n) && !de_una_frase(palabras_, s, m)) ||
                (!aparte && de_una_lista(palabras_, c, s, s + m)) || retomada(c, s, m))
                continue;
            // A list's items follow each other after the breath this speaker takes at a comma;
            // a speaker who says one better stops for longer before it, and one who stops for
            // twice that breath has said it better, however apart the word put in sounds the
            // two tellings.
            const bool como_elementos =
                !aparte && antes_de_un_ultimo(palabras_, c, s, s + m) && !enmienda_tras_callar(s);
            if (como_elementos && !retoma_tras_callar(s)) continue;
            Descarte hallada{
                .palabras = n,
                .motivo = fmt::format("Dicho otra vez con un cambio: «{}» y luego «{}»",
                                      palabras_.texto(c, s - 1), palabras_.texto(s, s + m - 1)),
                .dichas_otra_vez = n,
                .en_la_segunda = m,
                .delante = puestas,
                .como_elementos = como_elementos};
            // Read as items of a list as well, they yield to any other reading.
            if (!hallada.como_elementos) return hallada;
            if (!elementos) elementos = std::move(hallada);
        }
    }
    return elementos;
}

/// Whether the take from `s`, `m` words, is a new sentence that picks up the last words of the
/// one before, from `c`, with a word of them left out, to go on from them: «…a flat stone and
/// the straight stick. The stick has to point…». A speaker who takes words again says the
/// first telling from where it starts, or ends the second where the first ended.
bool Buscador::retomada(size_t c, size_t s, size_t m) const {
    return m < s - c && !palabras_.abre_frase(c) && palabras_.cierra_frase(s - 1) &&
           palabras_.abre_frase(s) && !palabras_.cierra_frase(s + m - 1);
}

/// Whether the `n` words from `c` on become the `m` from `s` on by changing, adding or
/// leaving out one word between the first and the last, by adding two there in place of one
/// or none, or three in place of none: «al verano, hasta el verano».
bool Buscador::un_cambio(size_t c, size_t n, size_t s, size_t m) const {
    const auto [delante, detras] = iguales_en_los_extremos(palabras_, c, n, s, m);
    // At most one word of the first differs, and two of the second; none at either end. Where
    // none of the first differs, three may be put in at that one place: the speaker says the
    // same again with more of how much or where, «Ponía sal al final, ponía un poco de sal al
    // final.».
    const size_t distintas_primera = n - delante - detras, distintas_segunda = m - delante - detras;
    const size_t puestas_max = distintas_primera == 0 ? 3 : 2;
    return delante >= 1 && detras >= 1 && distintas_primera + distintas_segunda >= 1 &&
           distintas_primera <= 1 && distintas_segunda <= puestas_max;
}

}  // namespace tovel::voz::limpieza
