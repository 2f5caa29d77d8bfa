#include "voz/nombrada_antes.hpp"

#include <array>
#include <string>
#include <string_view>

#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "voz/cerrada_por_una_pausa.hpp"
#include "voz/clausulas_de_una_forma.hpp"
#include "voz/de_un_aliento.hpp"
#include "voz/habla.hpp"

namespace tovel::voz::limpieza {

bool nombrada_antes(const PalabrasSinMuletillas& palabras, size_t c) {
    const size_t s = c + 1;
    // Named once: a word said over and over, «Autobús. Autobús. Autobús dos veces…», was not
    // named first but taken again.
    if (s + 1 >= palabras.size() || palabras.forma(s) != palabras.forma(c) ||
        (c > 0 && palabras.forma(c - 1) == palabras.forma(c)))
        return false;
    // Closed whole: a full stop, not the dots of a voice that trails off, nor a question.
    if (!palabras.abre_frase(c) || !palabras.cierra_frase(c) || !palabras.acaba_en(c, {"."}) ||
        palabras.interrumpida(c) || !cierra_una_clausula(palabras.forma(c)))
        return false;
    // The next sentence goes on past the word it opens with, within itself.
    return palabras.abre_frase(s) && !palabras.cierra_frase(s) && !palabras.abre_frase(s + 1);
}

namespace {

/// The English possessives, whose language a closer naming after them follows.
constexpr std::array<std::string_view, 6> posesivos_ingleses{"my",  "your", "his",
                                                             "her", "our",  "their"};

/// Whether the normalised word says whose the thing named after it is: «mi», «sus», «their».
bool posesivo(std::string_view forma) {
    static constexpr std::array<std::string_view, 10> posesivos{
        "mi", "mis", "tu", "tus", "su", "sus", "nuestro", "nuestra", "nuestros", "nuestras"};
    return base::contiene(posesivos, forma) || base::contiene(posesivos_ingleses, forma);
}

/// Whether the `m` words from `s` on, a possessive and the word after it said again, add to them
/// words that name that one more closely: a phrase led by a preposition, «mis vecinos de arriba»,
/// «his friends from school», or one word, which in Spanish follows the thing it tells of, «mi
/// hermano pequeño», where English says it before: after the thing, only its name, written with a
/// capital, «my uncle Tom». Not a verb, «my father taught me», which tells what that one did, nor
/// a pronoun that goes with one, «mi padre me enseñó».
bool con_palabras_propias(const PalabrasSinMuletillas& palabras, size_t s, size_t m) {
    if (m > 3)
        return espera_un_nombre(palabras.forma(s + 2)) ||
               lleva_a_lo_que_nombra(palabras.forma(s + 2));
    const std::string_view escrita = base::recortar(palabras[s + 2].texto);
    if (!base::contiene(posesivos_ingleses, palabras.forma(s)))
        return !pronombre_atono(palabras.forma(s + 2)) && !espera_un_nombre(palabras.forma(s + 2));
    return base::minusculas(escrita) != escrita;
}

}  // namespace

bool nombrada_de_un_aliento(const PalabrasSinMuletillas& palabras, size_t c) {
    static constexpr std::array<std::string_view, 9> articulos{"the", "a",   "an", "el", "la",
                                                               "los", "las", "un", "una"};
    const size_t s = c + 2;
    const bool de_alguien = posesivo(palabras.forma(c));
    if (s + 1 >= palabras.size() || !(de_alguien || base::contiene(articulos, palabras.forma(c))) ||
        espera_un_nombre(palabras.forma(c + 1)) || palabras.coinciden(c, s, 2) < 2 ||
        !palabras.acaba_en(c + 1, {",", "."}) ||
        palabras.acaba_en(s + 1, {",", ".", "!", "?", ";", ":", "…"}) ||
        enlaza(palabras.forma(s + 2)) || (c > 0 && !palabras.acaba_en(c - 1, {",", ".", "!", "?"})))
        return false;
    // Named again more closely, its quiets before and after are measured alike, over a noise as
    // well: «Las redes, / las redes mojadas, / pesan mucho.», over noise, lost «Las redes,», quiet
    // for 0.36 s before the second telling and 0.46 s after «mojadas», heard with no comma, where
    // the take's breath at a comma measured 0.30 s; «un pulpo, / un pulpo grande si hay suerte.»,
    // taken again after a stop that measured 0.27 s there, has no breath after it to be held to.
    // A person or thing named by whose it is and said again bare goes on to what it did, as one
    // does who gives up a start: «My mother, / my mother showed me, / in this very shop.» was
    // begun again after 0.25 s, shorter than the breath after «me,». Only words of its own tell
    // that it was named again more closely: «Mi hermano, mi hermano pequeño, desde…».
    constexpr size_t mas_de_cerca = 2;  // words that name it more closely
    for (size_t m = 3; m <= 2 + mas_de_cerca; ++m)
        if ((!de_alguien || con_palabras_propias(palabras, s, m)) &&
            nombrada_mas_de_cerca(palabras, s, m))
            return true;
    if (de_alguien || palabras.todas().sobre_ruido()) return false;
    // A breath at a comma lasts no longer than half the pause the speaker makes after most marks,
    // however short its breath at another comma of the take: «The boat, the boat is old but
    // good.» was quiet for 0.18 s between them, where the speaker paused for 0.6 s after its
    // sentences and for no more than 0.15 s at another comma.
    const size_t entre = palabras.indice(c + 1);
    const auto aliento = aliento_en_una_coma(palabras.todas(), entre);
    if (!aliento) return false;
    const auto pausa = pausa_tras_sus_marcas(palabras.todas(), entre);
    const double callada = callada_tras_la_palabra(palabras.todas(), entre);
    return callada <= *aliento || (pausa && callada <= *pausa / 2);
}

bool nombrada_mas_de_cerca(const PalabrasSinMuletillas& palabras, size_t s, size_t m) {
    constexpr double de_un_aliento = 1.5;  // the quiet before them, against the one after
    const size_t fin = s + m - 1;
    const ContextoPalabras& todas = palabras.todas();
    if (!todas.voz() || fin + 1 >= palabras.size() || palabras.acaba_en(fin, {".", "!", "?"}))
        return false;
    const size_t entre = palabras.indice(s - 1);
    const double antes = callada_tras_la_palabra(todas, entre);
    const double despues = callada_tras_la_palabra(todas, palabras.indice(fin));
    const auto pausa = pausa_tras_sus_marcas(todas, entre);
    return pausa && antes < *pausa && despues < *pausa && antes <= de_un_aliento * despues;
}

bool entre_pausas(const PalabrasSinMuletillas& palabras, size_t c, double antes, double despues) {
    if (c == 0 || c + 1 >= palabras.size()) return false;
    return palabras[c].t0 - palabras[c - 1].t1 >= antes &&
           palabras[c + 1].t0 - palabras[c].t1 >= despues;
}

namespace {

/// Whether the word at `c` stands alone between a pause of `antes` seconds or more before it,
/// shown by the words' times or by the voice, and one of `despues` after it: over a noise near
/// the voice the recogniser may run the word on into the pause before it. The pause after it
/// is the one that tells a word named from a start given up, taken again at once after a short
/// one; the words' times alone are held to that.
bool apartada(const PalabrasSinMuletillas& palabras, size_t c, double antes, double despues) {
    if (c == 0 || c + 1 >= palabras.size()) return false;
    return (palabras[c].t0 - palabras[c - 1].t1 >= antes ||
            pausa_en_su_voz(palabras.todas(), palabras.indice(c - 1), palabras.indice(c), antes)) &&
           palabras[c + 1].t0 - palabras[c].t1 >= despues;
}

/// Whether the word at `c` ends on a comma an item of a list within its sentence, and the next
/// word follows it within a phrase's pause, in the words' times and in the voice: «We need
/// onions, carrots, / carrots, / carrots and a little salt.». The same word alone after it is
/// that item said over and over, not a thing named before the phrase that tells of it; a word
/// that ends a sentence, «…pide tomates. Tomates. Tomates maduros…», is set apart from the next
/// by a phrase's pause, whatever mark the recogniser wrote. Over a noise near the voice, neither
/// the words' times nor the voice show that pause, and nothing tells.
bool cierra_un_elemento(const PalabrasSinMuletillas& palabras, size_t c) {
    const double frase = 2 * palabras.todas().opciones().pausa;
    return c > 0 && c + 1 < palabras.size() && !palabras.todas().sobre_ruido() &&
           !palabras.abre_frase(c) && palabras.acaba_en(c, {","}) &&
           palabras[c + 1].t0 - palabras[c].t1 < frase &&
           !pausa_en_su_voz(palabras.todas(), palabras.indice(c), palabras.indice(c + 1), frase);
}

}  // namespace

bool sola_y_nombrada(const PalabrasSinMuletillas& palabras, size_t c) {
    constexpr double pausa_minima = 0.25;  // s: the shortest pause between two words
    // Named, a word is set down: the speaker leaves a whole pause after it before telling of it,
    // where a start given up is taken again at once; before it, any pause sets it apart. A word
    // that only joins or leads on to another names nothing, however long the pause after it:
    // «…twenty years. / And, and do you sell it…» is a start given up, and so is one that joins
    // by what it adds, «…near the farm. / But, but the path was closed…», or leads on to the next
    // step, «…no hace falta, / luego, luego recojo los tomates…».
    if (!cierra_una_clausula(palabras.forma(c)) || enlaza(palabras.forma(c)) ||
        lleva_al_siguiente_paso(palabras.forma(c)) ||
        !apartada(palabras, c, pausa_minima, pausa_a_solas))
        return false;
    const bool a_solas_antes = entre_pausas(palabras, c - 1, pausa_a_solas, pausa_a_solas) ||
                               (palabras.abre_frase(c - 1) && palabras.cierra_frase(c - 1));
    return !(palabras.forma(c - 1) == palabras.forma(c) &&
             (a_solas_antes || cierra_un_elemento(palabras, c - 1)));
}

}  // namespace tovel::voz::limpieza
