#include "voz/clausula_acabada.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "voz/cerrada_por_una_pausa.hpp"
#include "voz/clausulas_de_una_forma.hpp"
#include "voz/con_dos_cambios.hpp"
#include "voz/de_un_aliento.hpp"
#include "voz/habla.hpp"
#include "voz/preguntas_oidas.hpp"

namespace tovel::voz::limpieza {
namespace {

/// Whether the sentence that goes on from `cambia` ends on the word at `ultima` again, within
/// `largo` words: the same clause said again with words between changed, added or left out,
/// «Hay que esperar al verano, hay que esperar hasta el verano.», «The train was late again. The
/// train was twenty minutes late again.». A clause of the same form says another thing of its
/// subject, and ends otherwise. Only a mark ends the second before it: the words added may be
/// said after a pause.
bool acaba_como_la_segunda(const ContextoPalabras& palabras, size_t ultima, size_t cambia,
                           size_t largo) {
    for (size_t j = cambia; j < palabras.size() && j - cambia <= largo; ++j) {
        if (palabras.forma(j) == palabras.forma(ultima))
            return palabras.cierra_frase(j) || cerrada_por_una_pausa(palabras, j);
        if (palabras.acaba_en(j, {".", "!", "?"})) return false;
    }
    return false;
}

/// Whether the word written `texto` is «que» without its accent: the word that opens a clause.
bool abre_su_clausula(std::string_view texto) {
    std::string letras;
    for (const char32_t caracter : base::a_caracteres(base::minusculas(texto)))
        if (base::es_alfanumerico(caracter)) base::anadir_caracter(letras, caracter);
    return letras == "que";
}

/// Whether the voice from the word at `cambia` on, over as long as the first's own words from
/// `propia` up to `hasta` took, sounds unlike them: other words said, not those said again.
bool sigue_con_otras(const ContextoPalabras& palabras, const Timbre& timbre, size_t propia,
                     size_t hasta, size_t cambia) {
    constexpr double parecido = 0.6;  // of the difference from other speech: the same words
    if (propia >= hasta || cambia >= palabras.size()) return false;
    const proyecto::Tramo propias{palabras[propia].t0, palabras[hasta - 1].t1};
    const proyecto::Tramo otras{palabras[cambia].t0,
                                palabras[cambia].t0 + (propias.hasta - propias.desde)};
    return timbre::diferencia(timbre, propias, otras) >= parecido;
}

/// Whether the first's own words, from `propia` up to `hasta`, are the verb that joins its thing
/// to what is said of it and that saying, «…es buena,», and the second, from `cambia` to its
/// sentence's end, names none of them and goes on past as many words with others, «…viene del
/// valle cercano al pueblo.»: it says another thing of the same thing, where a start taken again
/// keeps what the first said of it, «The soil is quite, the soil is quite sandy…».
bool otra_cosa_de_lo_mismo(const ContextoPalabras& palabras, size_t propia, size_t hasta,
                           size_t cambia) {
    if (hasta < propia + 2 || !une_a_lo_dicho(palabras.forma(propia))) return false;
    size_t otras = 0;
    for (size_t j = cambia; j < palabras.size(); ++j) {
        for (size_t i = propia; i < hasta; ++i)
            if (palabras.forma(j) == palabras.forma(i)) return false;
        ++otras;
        if (palabras.cierra_frase(j) || palabras.acaba_en(j, {".", "!", "?"})) break;
    }
    return otras > hasta - propia;
}

}  // namespace

bool clausula_acabada(const CorteDePalabras& corte, const ContextoPalabras& palabras,
                      const Timbre& timbre) {
    constexpr double cae = -2;    // semitones: a statement ends a tone or more under its pitch
    constexpr double sube = 1.5;  // semitones: more than a level voice wavers by
    // Only a start that the telling kept says some words of again and then leaves: words said
    // again whole, or a sound alone between the tellings, are another case.
    if (!corte.tomas || corte.tomas->enteras || corte.tomas->suelta ||
        corte.tomas->dichas_otra_vez < 2)
        return false;
    const proyecto::Tramo dejada{corte.tomas->primera.desde, corte.fin_palabras};
    const auto [desde, hasta] = palabras_en(palabras, dejada);
    // Closed by a full stop, its words tell first, and its voice only where they do not.
    const bool con_punto = palabras.acaba_en(hasta - 1, {"."}) && !palabras.interrumpida(hasta - 1);
    if (hasta <= desde + corte.tomas->dichas_otra_vez ||
        !(palabras.acaba_en(hasta - 1, {","}) || con_punto))
        return false;
    // One that breaks off on a word that waits for more was given up, however it fell. So was
    // one that breaks off on «que» written without its accent, which opens a clause and waits
    // for it, «Lo primero que hago es que, lo primero que hago es limpiar…»; with it, «qué»
    // asks or stands for a thing, and ends a phrase as well as any. Over a noise near the voice
    // the recogniser may lose the accent, and only the voice tells.
    if (!cierra_una_clausula(palabras.forma(hasta - 1)) ||
        lleva_a_lo_que_nombra(palabras.forma(hasta - 1)) ||
        (!palabras.sobre_ruido() && abre_su_clausula(palabras[hasta - 1].texto)))
        return false;
    // A comma within the words that the second says again, where it sets one as well, parts
    // them alike in both: «Step by step, the table takes shape. Step by step, the chair…».
    const auto dicha_con_su_coma = [&](size_t i) {
        const size_t otra = hasta + (i - desde);
        return i < desde + corte.tomas->dichas_otra_vez && otra < palabras.size() &&
               palabras.acaba_en(i, {","}) && palabras.acaba_en(otra, {","}) &&
               palabras.forma(i) == palabras.forma(otra);
    };
    for (size_t i = desde; i + 1 < hasta; ++i)
        if (palabras.acaba_en(i, {",", ".", ";", ":", "!", "?", "…"}) && !dicha_con_su_coma(i))
            return false;
    // Two clauses of one form weigh about alike: past the words they share, the second ends its
    // sentence within as many words as the first holds. A start taken again may be said as a
    // statement too, «The soil is quite. The soil is quite sandy near the coast.», and the new
    // start goes on well past it. Its end may be written as a comma where the voice pauses.
    const size_t cambia = hasta + corte.tomas->dichas_otra_vez;
    const auto cierra = [&](size_t i) {
        return palabras.cierra_frase(i) || cerrada_por_una_pausa(palabras, i);
    };
    size_t fin_de_la_frase = cambia;
    while (fin_de_la_frase < palabras.size() && fin_de_la_frase - cambia < hasta - desde &&
           !cierra(fin_de_la_frase))
        ++fin_de_la_frase;
    // A second that goes on further is a clause of its own only where the voice tells so: where
    // it goes on from the words said again, it does not sound as the first's own words did, «The
    // rooms are bright, the rooms are full of old maps and boats.», as a start taken again does,
    // «The soil is quite, the soil is quite sandy…» heard «…white, …black sand».
    const bool mas_larga = fin_de_la_frase >= palabras.size() || !cierra(fin_de_la_frase);
    // A first that says whole what its thing is, and a second that says something else of it
    // by another verb, tell by their words alone: the voice at the mark between them may rise
    // or be lost to a pitch as it may, «The flower is fine. The flower comes from the mill.».
    if (otra_cosa_de_lo_mismo(palabras, desde + corte.tomas->dichas_otra_vez, hasta, cambia))
        return true;
    if (mas_larga &&
        !sigue_con_otras(palabras, timbre, desde + corte.tomas->dichas_otra_vez, hasta, cambia))
        return false;
    fin_de_la_frase = std::min(fin_de_la_frase, palabras.size() - 1);
    // What the first said of its thing, said again by the second, «The bakery is next door. The
    // bakery is right next door.», is that telling taken again, not a clause said whole; so is a
    // word said again in another form of it, as the count before it is mended, «una ventana. /
    // dos ventanas».
    const auto dicha_en_la_segunda = [&](size_t i) {
        const std::string& suya = palabras.forma(i);
        for (size_t j = cambia; j <= fin_de_la_frase; ++j) {
            const std::string& otra = palabras.forma(j);
            if (otra == suya || otra_forma_de(suya, otra) || otra_forma_de(otra, suya)) return true;
        }
        return false;
    };
    size_t sin_decir = 0;
    for (size_t i = desde + corte.tomas->dichas_otra_vez; i < hasta; ++i)
        sin_decir += dicha_en_la_segunda(i) ? 0 : 1;
    if (sin_decir == 0 || acaba_como_la_segunda(palabras, hasta - 1, cambia, hasta - desde))
        return false;
    // Where the words said again hold the verb that joins a thing to what is said of it, the
    // first said all it had to of that thing, on a word that a clause ends on, and the second
    // says another, «The stones were smooth, the stones were green with moss.»: the voice left
    // up by the comma tells nothing then.
    for (size_t i = desde + 1; !mas_larga && i < desde + corte.tomas->dichas_otra_vez; ++i)
        if (une_a_lo_dicho(palabras.forma(i))) return true;
    // Closed by a full stop, the voice tells as well: the recogniser may close a start given up
    // so where the speaker paused, and its voice, left up, does not bear the stop out. One that
    // falls to it was a sentence said whole, unless the speaker stopped after it for longer than
    // after every other mark, as one who takes it again: «Mañana les enseño a cambiar una cámara. /
    // Mañana les enseño también a centrar una rueda.», heard alike over noise once it was taken
    // away, lost its first sentence, 1.9 s. Nor one whose own words the second says again but
    // for one, the word it mends, whatever it goes on to: «We open at nine every day. / We open
    // at ten every day except Monday.».
    // Unless the second ends on a word that makes it another saying, «Step by step, the table
    // takes shape. Step by step, the chair takes shape too.»: it says the same of another thing
    // and mends nothing, and its words tell so however the voice went at the stop.
    if (con_punto && sin_decir == 1) return dice_otra_cosa(palabras.forma(fin_de_la_frase));
    const auto fin = timbre::fin_del_tono(timbre, dejada, true);
    return fin && fin->sobre_el_medio <= cae && fin->subida <= sube &&
           !(con_punto && parada_tras_la_palabra(palabras, hasta - 1));
}

}  // namespace tovel::voz::limpieza
