#include "voz/unidas_por_un_enlace.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/utiles.hpp"

namespace tovel::voz::limpieza {
namespace {

/// Whether the telling kept, up to `c`, ends its phrase or is followed by a pause: said again to
/// end the phrase, it closes it, where one that runs on into more words of the phrase adds to the
/// first: «…on Sunday and on Sunday night.».
bool termina_la_frase(const PalabrasSinMuletillas& palabras, size_t c) {
    return palabras.cierra_frase(c) || palabras.deja(c);
}

/// The telling from `c` whose words from `desde` on are said again after a joining word.
std::optional<UnidasPorUnEnlace> unidas_desde(const PalabrasSinMuletillas& palabras, size_t c,
                                              size_t desde, size_t largo_max) {
    static constexpr std::array<std::string_view, 4> enlazan{"and", "or", "y", "o"};
    constexpr size_t minimas = 2;
    for (size_t n = largo_max; n >= minimas; --n) {
        const size_t enlace = desde + n, s = enlace + 1;
        if (s + n > palabras.size() || !base::contiene(enlazan, palabras.forma(enlace)) ||
            base::contiene(enlazan, palabras.forma(desde)) || palabras.coinciden(desde, s, n) < n ||
            !palabras.sigue_de_cerca(enlace) || !palabras.sigue_de_cerca(s) ||
            palabras.frase_entre(c, s + n) || palabras.cierra_frase(enlace - 1) ||
            palabras.acaba_en(enlace - 1, {","}) || palabras.pregunta_entre(c, s + n) ||
            !termina_la_frase(palabras, s + n - 1))
            continue;
        return UnidasPorUnEnlace{.dejadas = enlace - c, .tomadas = n + 1};
    }
    return std::nullopt;
}

/// The clause that opens its sentence from `c`, set apart by a comma or a pause, said again at
/// once after «and» and gone on past: «Cut the post to size, and cut the post to size with
/// care.». The speaker took it again to say the more, and led the new telling with the word that
/// ties it to the sentence before. Three words said again at least, a clause and not a word said
/// twice for weight, «We waited, and waited for hours.»; and the second must run on within its
/// phrase: ending where the first did, «…at six, and at six.», it adds the first again for weight.
/// The first may close its sentence only by the pause after it, which the speaker who breaks off
/// to take it again makes: «Leave it for three minutes / and leave it for three minutes before
/// you drink it.», heard with no comma and two thirds of a second before «and». The recogniser
/// writes a full stop in that pause as often as none, «Scrape the old paint off. And scrape the
/// old paint off with a wire brush.», and the sentence it closes is all the clause said again:
/// only a mark that tells how the voice ended it, a question's, a list's or one trailing off, ends
/// the telling.
std::optional<UnidasPorUnEnlace> retomada_tras_el_enlace(const PalabrasSinMuletillas& palabras,
                                                         size_t c, size_t largo_max) {
    static constexpr std::array<std::string_view, 3> anaden{"and", "y", "e"};
    constexpr size_t minimas = 3;
    const auto pausa_antes = [&](size_t k) {
        return k > 0 && palabras[k].t0 - palabras[k - 1].t1 >= palabras.todas().opciones().pausa;
    };
    // The recogniser may run the clause on from the sentence before by a comma, where the
    // speaker stopped for a pause: «Today we tidy the garage, sweep the floor first, / and
    // sweep the floor first with the big broom.».
    if (!palabras.abre_frase(c) && !(pausa_antes(c) && palabras.acaba_en(c - 1, {","})))
        return std::nullopt;
    // The recogniser may put the «y» said after the break on the end of the first telling, in
    // less than a syllable and before the pause: «corta las papas en trozos / y corta las papas
    // en trozos pequeños», heard «…en trozos y, cortan las papas…».
    const auto puesto_antes_de_la_pausa = [&](size_t enlace) {
        constexpr double silaba = 0.08;  // s: the shortest a syllable is said in
        return palabras[enlace].t1 - palabras[enlace].t0 < silaba && pausa_antes(enlace + 1);
    };
    // The new telling runs on past the words said again though the speaker takes a breath after
    // them, shorter than the break made to take the clause again: «Pump the tyres up. / And pump
    // the tyres up / before a long ride.», 0.7 s before «And» and 0.3 s after «up». Only a pause:
    // a mark, a word left off or a sound that says nothing there ends it.
    const auto hueco_tras = [&](size_t k) { return palabras[k + 1].t0 - palabras[k].t1; };
    const auto sigue_tras_respirar = [&](size_t ultima, size_t enlace) {
        return !palabras.muletilla_tras(ultima) && !palabras.acaba_en(ultima, {","}) &&
               !palabras.interrumpida(ultima) &&
               hueco_tras(ultima) < std::max(hueco_tras(enlace - 1), hueco_tras(enlace));
    };
    for (size_t n = largo_max; n >= minimas; --n) {
        const size_t enlace = c + n, s = enlace + 1;
        if (s + n >= palabras.size() || !base::contiene(anaden, palabras.forma(enlace)) ||
            !(palabras.deja(enlace - 1) || puesto_antes_de_la_pausa(enlace)) ||
            palabras.acaba_en(enlace - 1, {"!", "?", ":", ";", "…"}) ||
            palabras.coinciden(c, s, n) < n || !palabras.sigue_de_cerca(s) ||
            palabras.pregunta_entre(c, s + n) || palabras.cierra_frase(s + n - 1) ||
            (palabras.deja(s + n - 1) && !sigue_tras_respirar(s + n - 1, enlace)))
            continue;
        return UnidasPorUnEnlace{.dejadas = n, .tomadas = n + 1};
    }
    return std::nullopt;
}

}  // namespace

std::optional<UnidasPorUnEnlace> unidas_por_un_enlace(const PalabrasSinMuletillas& palabras,
                                                      size_t c, size_t largo_max) {
    static constexpr std::array<std::string_view, 15> preposiciones{
        "in",   "on", "at",  "for", "of", "by", "to",  "from",
        "with", "en", "por", "con", "de", "a",  "para"};
    // Opened after a mark, the first telling is a phrase set apart, as whole as one closed by a
    // comma, and the joining word adds a second to it: «…twice a day, at six and at six.». So
    // after a sentence's end, where the recogniser may have written that comma: last words of a
    // phrase said again follow words of it, «Was weak. On Monday and on Monday night.».
    // A clause that opens its sentence is said whole before the new telling goes on from it, as
    // a start given up is, and may be as long: «We buy the food at the market / and we buy the
    // food at the market on Saturday.», seven words.
    if (auto retomada = retomada_tras_el_enlace(palabras, c, 2 * largo_max)) return retomada;
    if (c > 0 && palabras.acaba_en(c - 1, {",", ";", ":", ".", "!", "?", "…"})) return std::nullopt;
    // A preposition heard as the joining word goes with the first telling.
    const bool preposicion = base::contiene(preposiciones, palabras.forma(c));
    if (preposicion) {
        if (auto unidas = unidas_desde(palabras, c, c + 1, largo_max)) return unidas;
    }
    if (!preposicion && !base::contiene(articulos, palabras.forma(c))) return std::nullopt;
    return unidas_desde(palabras, c, c, largo_max);
}

}  // namespace tovel::voz::limpieza
