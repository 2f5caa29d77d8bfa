#include "voz/con_otro_final.hpp"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include "base/utiles.hpp"
#include "voz/con_dos_cambios.hpp"
#include "voz/de_un_aliento.hpp"
#include "voz/habla.hpp"

namespace tovel::voz::limpieza {
namespace {

/// Whether the word is an article, whose form the noun after it chooses.
bool articulo_del_nombre(std::string_view forma) {
    static constexpr std::array<std::string_view, 9> articulos{"el",  "la",  "los", "las", "un",
                                                               "una", "the", "a",   "an"};
    return base::contiene(articulos, forma);
}

/// Whether the word counts the thing that the word after it names, as an article leads to it:
/// «every morning», «cada tarde».
bool cuenta_lo_nombrado(std::string_view forma) {
    static constexpr std::array<std::string_view, 3> cuentan{"every", "each", "cada"};
    return base::contiene(cuentan, forma);
}

/// Whether the word leads to the thing that the word after it names: a day, a place, an hour
/// («by noon»).
bool lleva_justo_antes(std::string_view forma) {
    return espera_un_nombre(forma) || lleva_a_lo_que_nombra(forma) || cuenta_lo_nombrado(forma) ||
           forma == "on" || forma == "by";
}

/// Whether the word leads to the place or the thing named after it: a preposition, not an
/// article; so also one of those that lead to a place only with an article after them, «by the
/// fence», «onto the van», «along the river», as they do here.
bool lleva_a_un_lugar(std::string_view forma) {
    static constexpr std::array<std::string_view, 9> con_articulo{
        "by", "on", "onto", "along", "across", "under", "behind", "near", "past"};
    return (espera_un_nombre(forma) && !articulo_del_nombre(forma)) ||
           lleva_a_lo_que_nombra(forma) || base::contiene(con_articulo, forma);
}

/// Words in a place or a thing named after the word that leads to it: more are a clause.
constexpr size_t nombrado_max = 6;

/// How many words the second telling, whose last word `fin` is closed by no mark, goes on by
/// within its sentence, or within the clause that a comma closes: none where it breaks off
/// there, or runs on for more words than a thing named is said in.
size_t dichas_despues(const PalabrasSinMuletillas& palabras, size_t fin) {
    if (palabras.acaba_en(fin, {",", ".", ";", ":", "!", "?", "…"})) return 0;
    for (size_t k = fin + 1; k < palabras.size() && k <= fin + nombrado_max; ++k)
        if (cerrada(palabras, k)) return k - fin;
    return 0;
}

/// Whether the word at `k` is a preposition that leads to the thing named after it, straight or
/// through an article: «by ten», «on Tuesday», «a las siete», where «a» is no article but the
/// preposition before one. Not «of» or «de», which tie it to the word before them.
bool preposicion_ante(const PalabrasSinMuletillas& palabras, size_t k) {
    const auto& forma = palabras.forma(k);
    return forma != "of" && forma != "de" &&
           (lleva_a_un_lugar(forma) || (forma == "a" && k + 1 < palabras.size() &&
                                        articulo_del_nombre(palabras.forma(k + 1))));
}

/// How many words end each telling with the thing named: the last; with the article before it
/// where the thing takes another; with «del» or «al», a preposition and an article in one, where
/// the other telling says them apart, «cerca del molino / cerca de la granja»; with the article
/// that only one telling says before the thing, «antes de comer / antes de la cena». None where
/// the tellings differ otherwise in length.
std::optional<std::pair<size_t, size_t>> finales(const PalabrasSinMuletillas& palabras, size_t c,
                                                 size_t n, size_t s, size_t m) {
    const auto articulo_en = [&](size_t k) { return articulo_del_nombre(palabras.forma(k)); };
    const auto junta = [&](size_t k, size_t aparte) {
        const auto& forma = palabras.forma(k);
        const auto& preposicion = palabras.forma(aparte);
        return ((forma == "del" && preposicion == "de") || (forma == "al" && preposicion == "a")) &&
               articulo_en(aparte + 1);
    };
    // A place or a thing named in more words, each telling's from its own article on, after the
    // word that leads to it, which both say: «…por el camino del río. / …por la calle mayor.».
    // No mark within either: a telling that closed a clause before its end said it whole. Looked
    // for first: an article that only one telling says before its last word may be that of a
    // place named after the thing, «…onto the small red van. / …onto the truck by the gate.».
    size_t previas = palabras.coinciden(c, s, std::min(n, m) - 1);
    while (previas > 0 && articulo_en(c + previas - 1)) --previas;
    const size_t en_una = n - previas, en_otra = m - previas;
    const auto sin_marcas = [&](size_t desde, size_t hasta) {
        for (size_t k = desde; k < hasta; ++k)
            if (palabras.acaba_en(k, {",", ".", ";", ":", "!", "?", "…"})) return false;
        return true;
    };
    if (previas >= 1 && std::max(en_una, en_otra) <= nombrado_max &&
        std::min(en_una, en_otra) >= 2 && std::max(en_una, en_otra) >= 3 &&
        lleva_a_un_lugar(palabras.forma(c + previas - 1)) && articulo_en(c + previas) &&
        articulo_en(s + previas) && sin_marcas(c, s - 1) && sin_marcas(s, s + m - 1))
        return std::pair<size_t, size_t>{en_una, en_otra};
    if (m == n + 1 && junta(c + n - 2, s + m - 3)) return std::pair<size_t, size_t>{2, 3};
    if (n == m + 1 && junta(s + m - 2, c + n - 3)) return std::pair<size_t, size_t>{3, 2};
    if (m == n + 1 && articulo_en(s + m - 2) && !articulo_en(c + n - 2))
        return std::pair<size_t, size_t>{1, 2};
    if (n == m + 1 && articulo_en(c + n - 2) && !articulo_en(s + m - 2))
        return std::pair<size_t, size_t>{2, 1};
    if (m != n) return std::nullopt;
    if (articulo_en(c + n - 2) && articulo_en(s + m - 2) &&
        palabras.forma(c + n - 2) != palabras.forma(s + m - 2))
        return std::pair<size_t, size_t>{2, 2};
    // A thing named in two words after its article, «the old shed / the new barn», «el horno
    // viejo / la estufa nueva», the article too where it changes with them.
    if (n >= 3 && articulo_en(c + n - 3) && articulo_en(s + m - 3) &&
        palabras.forma(c + n - 2) != palabras.forma(s + m - 2)) {
        const size_t con_el_articulo = palabras.forma(c + n - 3) != palabras.forma(s + m - 3);
        return std::pair<size_t, size_t>{2 + con_el_articulo, 2 + con_el_articulo};
    }
    return std::pair<size_t, size_t>{1, 1};
}

}  // namespace

bool con_otro_final(const PalabrasSinMuletillas& palabras, size_t c, size_t n, size_t s, size_t m) {
    // Four words said again before the one changed: fewer are a frame that sayings share,
    // «Some like it hot. Some like it cold.». Three where the one just before it leads to the
    // thing named, as «it» does not: «Fire it on Monday. Fire it on Friday.».
    constexpr size_t dichas_antes = 4, dichas_antes_de_lo_nombrado = 3;
    constexpr size_t cerca_del_final = 2;  // words before the last, where what leads to it stands
    if (std::min(n, m) < dichas_antes_de_lo_nombrado + 1 || s != c + n || s + m > palabras.size() ||
        palabras.forma(s - 1) == palabras.forma(s + m - 1))
        return false;
    // A sentence closed by a stop; or, where the speaker stopped for a pause after it, a clause
    // set apart whole by commas: the recogniser may write the end of a sentence said again as
    // one, «…dejamos secar la pieza en la sombra, dejamos secar la pieza en el patio,». Or one
    // written as asked both times, which only the voice tells asked or told.
    // A second sentence may go on past the thing named, where that thing is an hour, a day or a
    // place that a preposition leads to: the speaker mends it and says more of it, «We sell out
    // by nine. We sell out by ten on most days.». A thing that a verb takes, «La gente pide el
    // blanco. La gente pide el azul claro.», is another thing said of, on purpose. Clauses set
    // apart by commas go on so as items of a list do, «…a las ocho, a las nueve y…».
    const size_t despues = dichas_despues(palabras, s + m - 1);
    const auto acaban_en = [&](std::initializer_list<std::string_view> marcas) {
        return palabras.acaba_en(s - 1, marcas) && palabras.acaba_en(s + m - 1, marcas);
    };
    const bool sigue = despues > 0 && palabras.acaba_en(s - 1, {".", "!"}) &&
                       palabras.acaba_en(s + m - 1 + despues, {".", "!"});
    const bool frases = palabras.abre_frase(c) && palabras.abre_frase(s) &&
                        (acaban_en({".", "!"}) || acaban_en({"?"}) || sigue);
    if (!frases && !(palabras.seguida_de_pausa(s - 1) && apartada(palabras, c, n) &&
                     palabras.acaba_en(s - 1, {","}) && cerrada(palabras, s + m - 1)))
        return false;
    // The article before the thing takes the form of the thing named otherwise: «Vendemos el
    // pescado en el puerto. Vendemos el pescado en la lonja.».
    const auto cambiadas = finales(palabras, c, n, s, m);
    if (!cambiadas) return false;
    const size_t iguales = n - cambiadas->first;
    // Going on, the second changes the last word alone, after the preposition that leads to it
    // or its article; and a second whose whole names the thing otherwise in more words is read
    // so: «We feed the goats in the barn. We feed the goats in the big yard.» goes on by none.
    if (sigue && (m != n || cambiadas->first != 1 || cambiadas->second != 1 ||
                  con_otro_final(palabras, c, n, s, m + despues) ||
                  !(preposicion_ante(palabras, c + n - 2) ||
                    (articulo_del_nombre(palabras.forma(c + n - 2)) &&
                     preposicion_ante(palabras, c + n - 3)))))
        return false;
    // Three only in whole sentences: clauses set apart by commas in one sentence share short
    // frames on purpose, «Some work in sheds, some work in garages.». So too before a place named
    // in more words, each from its own article on after the word that leads to it: «We sit by
    // the pond. / We sit by the big oak tree.» mends the place as «…on Saturdays. / …on
    // Sundays.» mends the day.
    const auto& lleva_a = palabras.forma(c + iguales - 1);
    const bool nombrado =
        frases && cambiadas->first == 1 && cambiadas->second == 1 && lleva_justo_antes(lleva_a);
    // Not where a word of the end says the second adds to the first, «We fish in the lake. We
    // fish in the river too.», nor where the voice runs on between them with no more than a
    // breath at a comma, as a saying of one frame does, «Week by week the shop grows, week by
    // week the line gets longer.», heard once its noise was taken away as «We'll try with the
    // shopgirls. / We'll try with the line that's longer.».
    bool anade = false;
    for (size_t k = iguales; k < std::max(n, m + despues); ++k)
        anade = anade || (k < n && dice_otra_cosa(palabras.forma(c + k))) ||
                (k < m + despues && dice_otra_cosa(palabras.forma(s + k)));
    const ContextoPalabras& todas = palabras.todas();
    const auto aliento = aliento_en_una_coma(todas, palabras.indice(s - 1));
    const bool tras_callar =
        !aliento || callada_tras_la_palabra(todas, palabras.indice(s - 1)) > *aliento;
    const bool un_lugar = frases && cambiadas->first >= 2 && lleva_a_un_lugar(lleva_a) &&
                          lleva_a != "of" && lleva_a != "de" &&
                          articulo_del_nombre(palabras.forma(c + iguales)) &&
                          articulo_del_nombre(palabras.forma(s + iguales)) && !anade && tras_callar;
    if (iguales < (nombrado || un_lugar ? dichas_antes_de_lo_nombrado : dichas_antes) ||
        palabras.coinciden(c, s, iguales) < iguales)
        return false;
    // A frame that opens on a word said twice about another is a saying of a course or of time,
    // said anew each time: «Year after year they last, year after year they shine.», heard «Near
    // after near the last, near after near the shine.». Not where the speaker stopped between
    // the two for longer than after any other sentence or clause, as one who mends the
    // first: «Poco a poco sube la parra. / Poco a poco sube la vid.» was kept whole.
    if (palabras.forma(c) == palabras.forma(c + 2) && palabras.forma(c) != palabras.forma(c + 1) &&
        !parada_tras_la_palabra(palabras.todas(), palabras.indice(s - 1)))
        return false;
    // The word that leads to the thing named stands near the end, or just before a thing named
    // in more words, «…onto the small red van. / …onto the truck by the gate.»; not «of» or
    // «de», which tie what follows to the word before them, and after which a saying may go on
    // as a clause: «Step by step the work goes on, step by step the house gets done.», over
    // noise heard «Stet was 10th of the work was on. Stet was 10th of the house gets done.».
    const auto& antes_de_lo_nombrado = palabras.forma(c + iguales - 1);
    bool lleva = lleva_a_un_lugar(antes_de_lo_nombrado) && antes_de_lo_nombrado != "of" &&
                 antes_de_lo_nombrado != "de";
    for (size_t k = 2; k <= cerca_del_final + 1; ++k) {
        const auto& forma = palabras.forma(c + n - k);
        lleva = lleva || espera_un_nombre(forma) || lleva_a_lo_que_nombra(forma) ||
                cuenta_lo_nombrado(forma);
    }
    // A third sentence of the same frame, after them or before, makes the two of them a series.
    const auto abre_como = [&](size_t k) {
        return k + 1 < palabras.size() && (palabras.abre_frase(k) || !frases) &&
               palabras.forma(k) == palabras.forma(c) &&
               palabras.forma(k + 1) == palabras.forma(c + 1);
    };
    // The one before may say the thing named in more words or fewer.
    bool antes = false;
    for (size_t k = c - std::min(c, n + nombrado_max); k + 1 < c; ++k)
        antes = antes || abre_como(k);
    const bool tercera = abre_como(s + m + despues) || antes;
    return (lleva || nombrado) && !tercera && !(sigue && anade);
}

}  // namespace tovel::voz::limpieza
