#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "base/utiles.hpp"
#include "voz/acaba_su_frase.hpp"
#include "voz/buscador_de_repeticiones.hpp"
#include "voz/clausulas_de_una_forma.hpp"
#include "voz/con_otro_final.hpp"
#include "voz/de_un_aliento.hpp"
#include "voz/dicha_ademas.hpp"
#include "voz/dichas_otra_vez_en_el_texto.hpp"
#include "voz/enlazada_con_la_siguiente.hpp"
#include "voz/preguntas_oidas.hpp"
#include "voz/tras_su_marca.hpp"

namespace tovel::voz::limpieza {
namespace {

/// Words that only link a phrase to what came before, which a speaker who starts again may leave
/// out of the new start: «So what you want to do, what you want is…». Not those that say how it
/// bears on it, as «but» or «then» do: they were meant for the new start too.
bool es_enlace(std::string_view forma) {
    static constexpr std::array<std::string_view, 9> enlaces{
        "and", "so", "well", "okay", "ok", "y", "pues", "entonces", "bueno"};
    return base::contiene(enlaces, forma);
}

}  // namespace

std::vector<CorteDePalabras> Buscador::buscar() const {
    std::vector<CorteDePalabras> propuestas;
    // The words said again in the take that stays are kept: only the first of them may start
    // another repetition, which would otherwise cut the rest of what stays.
    size_t queda_desde = 0, queda_hasta = 0;
    // Of last words said three times, the first telling's pair with the middle one, held back
    // until the middle one's pair with the last is found: only where that pair is not borne
    // out is the earlier one tried, and only where the recogniser put the words a telling late.
    std::optional<CorteDePalabras> reserva;
    size_t reserva_en = 0;
    for (size_t c = 0; c < palabras_.size();) {
        const size_t media = sigue_su_frase(c) ? media_de_tres(palabras_, c, largo_max_) : 0;
        std::optional<Descarte> descarte;
        // Words said twice read a word or two early are held back as the pair of three tellings
        // is: the words are read from their mark on, and only where the voice does not bear
        // that reading out are they tried as they were first read.
        const size_t tras_su_marca = dicha_tras_su_marca(palabras_, c, largo_max_);
        if ((c <= queda_desde || c >= queda_hasta) && !acaba_su_frase(palabras_, c, largo_max_)) {
            descarte = repetida(c);
            // Words said again that read as items of a list as well yield to any other reading.
            std::optional<Descarte> como_elementos;
            if (descarte && descarte->como_elementos) como_elementos = std::exchange(descarte, {});
            if (!descarte) descarte = arranque_fallido(c);
            if (!descarte) descarte = cambiada(c);
            if (descarte && descarte->como_elementos) {
                if (!como_elementos) como_elementos = std::move(descarte);
                descarte.reset();
            }
            if (!descarte) descarte = cortada(c);
            if (!descarte) descarte = unidas_por_un_enlace(c);
            if (!descarte) descarte = como_elementos;
            // Words said whole and left on a word that only links are said for weight, or they
            // are a clause taken again after that word, which opens the telling kept: «Cut the
            // post to size / and / cut the post to size with care.», heard with a pause on
            // either side of «and», read first as a start given up with «and» in it.
            if (descarte && enlazada_con_la_siguiente(palabras_, c, c + descarte->palabras,
                                                      descarte->dichas_otra_vez))
                descarte = unidas_por_un_enlace(c);
            // Whichever reading found them, a sentence said whole and then again with a word that
            // adds it to what was said gave nothing up: the second takes the first as said.
            if (descarte && dicha_ademas(palabras_, c, c + descarte->palabras)) descarte.reset();
            // Two tellings of one frame, with one word or their end changed, that the voice runs
            // on between, quiet for less than this speaker is between any other two sentences,
            // were said as one, the second saying something else of the same: both are kept.
            if (const size_t otra = descarte ? con_otra_cosa(c, *descarte) : 0;
                otra > 0 && !dejada_abierta(c, c + descarte->palabras) &&
                de_una_tirada(palabras_, c, c + descarte->palabras, c + descarte->palabras + otra))
                descarte.reset();
        }
        const size_t siguiente = c + (descarte ? descarte->palabras : 1);
        const bool aplazada = descarte && tras_su_marca != 0;
        if (descarte) {
            const size_t desde =
                descarte->dichas_otra_vez >= 2 ? c - enlaces_antes(c, siguiente, queda_hasta) : c;
            auto corte =
                palabras_.todas().proponer(palabras_.indice(desde), palabras_.indice(siguiente),
                                           TipoPropuesta::Repeticion, descarte->motivo);
            corte.tomas = tomas(c, siguiente, descarte->dichas_otra_vez,
                                descarte->dichas_otra_vez + descarte->sueltas == descarte->palabras,
                                descarte->en_la_segunda);
            if (descarte->delante > 0)
                corte.tomas->tras_lo_puesto = proyecto::Tramo{
                    palabras_[siguiente + descarte->delante].t0, corte.tomas->segunda.hasta};
            if (descarte->sueltas > 0) {
                const auto& suelta = palabras_[siguiente - 1];
                corte.tomas->suelta = proyecto::Tramo{suelta.t0, suelta.t1};
            }
            corte.tomas->preguntada_en_texto = descarte->preguntada;
            corte.tomas->como_elementos = descarte->como_elementos;
            corte.tomas->dichas_otra_vez = descarte->dichas_otra_vez;
            // A pause after a comma leaves the phrase open: the speaker goes on with it.
            const bool coma = palabras_.acaba_en(siguiente - 1, {","});
            corte.tomas->en_una_frase =
                sigue_su_frase(c) && (!palabras_.abre_frase(siguiente) || coma);
            corte.tomas->abierta =
                coma && !abre_como_pregunta(palabras_.todas(), palabras_.indice(c),
                                            palabras_.indice(siguiente - 1) + 1);
            // A start given up whose words said again are too few to tell the speaker by is told
            // by its whole voice: where the new start says again only its first word, or fewer
            // than half its words, the linking word it leaves out among them, «So the soup should
            // be, / the soup must cook…», which says again only «the soup».
            const size_t dejadas = siguiente - desde;
            if (descarte->en_la_segunda == 0 && descarte->sueltas + 1 < descarte->palabras &&
                (descarte->dichas_otra_vez == 1 ||
                 (descarte->dichas_otra_vez > 1 && 2 * descarte->dichas_otra_vez < dejadas)))
                corte.tomas->arranque =
                    proyecto::Tramo{palabras_[desde].t0, palabras_[siguiente - 1].t1};
            // So, by the voice of the words said again alone, is one said again but for the words
            // it breaks off on, where those show it broken off: on a word that waits for more, or
            // on a modal that the new start says another in place of, «The teacher should, / the
            // teacher must check…». Not a clause said whole before another of its form, «The
            // stones were smooth, the stones were green…», which opens as alike.
            else if (descarte->en_la_segunda == 0 && descarte->sueltas == 0 && desde == c &&
                     descarte->dichas_otra_vez > 1 && descarte->dichas_otra_vez < dejadas &&
                     (dejada_abierta(c, siguiente) ||
                      otro_modal_en_su_lugar(palabras_, c, siguiente)))
                corte.tomas->cambia_al_final =
                    proyecto::Tramo{palabras_[desde].t0, palabras_[siguiente - 1].t1};
            // So is a lone word that only links or leads on, said again as the first of the
            // telling kept: «Y, / y luego planto…», «Then, / then we boil the water…».
            corte.tomas->sola =
                descarte->palabras == 1 && descarte->dichas_otra_vez == 1 &&
                descarte->en_la_segunda == 0 &&
                (enlaza(palabras_.forma(c)) || lleva_al_siguiente_paso(palabras_.forma(c)));
            const bool entera =
                descarte->dichas_otra_vez == descarte->palabras && descarte->en_la_segunda == 0;
            corte.tomas->ultimas_palabras =
                entera && ultimas_palabras(palabras_, c, siguiente, descarte->palabras);
            if (entera && frase_dicha_otra_vez(c, siguiente, descarte->palabras))
                corte.tomas->frase_dicha_otra_vez = frase_desde(siguiente);
            // A sentence said again whole with the thing it ends on named otherwise.
            const bool otro_final = descarte->en_la_segunda > 0 && descarte->delante == 0 &&
                                    con_otro_final(palabras_, c, descarte->palabras, siguiente,
                                                   descarte->en_la_segunda);
            corte.tomas->preguntadas = otro_final && palabras_.acaba_en(siguiente - 1, {"?"});
            corte.tomas->otro_final = otro_final && !corte.tomas->preguntadas;
            if (descarte->en_la_segunda == 0)
                corte.tomas->aparte =
                    dichas_aparte(palabras_, c, siguiente, descarte->palabras - descarte->sueltas,
                                  descarte->dichas_otra_vez);
            // An answer says the question again in its own person, «¿Qué pesca en invierno?
            // Qué pesco en invierno, pues…»: a word changed, as many words. Not the thing that a
            // sentence said again whole ends on: whoever answers changes the verb to their own
            // person, and a voice that rose at the first end was the speaker's, who mended it,
            // «We feed the goats in the barn. / We feed the goats in the yard.».
            else if (descarte->en_la_segunda == descarte->palabras && !otro_final)
                corte.tomas->aparte = dichas_aparte(palabras_, c, siguiente, descarte->palabras,
                                                    descarte->en_la_segunda);
            // Heard joined by a word, the telling kept starts with it, and the cut takes none
            // of it. Where that word stands for the preposition that opens the telling kept,
            // both tellings are heard in as many words, and the recogniser may have put them
            // late by a word: their sound is not searched for, for it parts the voice as
            // late again, and the cut stands only where a break parts them.
            if (descarte->unida > 0) {
                corte.tomas->segunda = {palabras_[siguiente].t0,
                                        palabras_[siguiente + descarte->unida - 1].t1};
                corte.tomas->enteras = true;
                corte.tomas->ultimas_palabras = descarte->palabras < descarte->unida;
                corte.tomas->aparte.reset();
                corte.hasta_maximo = std::min(corte.hasta_maximo, palabras_[siguiente].t0);
            }
            if (aplazada) {
                if (!reserva) {
                    reserva = std::move(corte);
                    reserva_en = tras_su_marca;
                }
            } else if (media != 0 && siguiente == media && !reserva) {
                // Where the words lie on their own voice, the first telling is its phrase's end.
                if (tres_veces_tarde(palabras_, media, media - c)) {
                    reserva = std::move(corte);
                    reserva_en = media;
                }
            } else {
                propuestas.push_back(std::move(corte));
                if (reserva && c == reserva_en) reserva->si_no_la_anterior = true;
            }
            // A telling kept shorter than the one that goes, «cerca de la playa, / cerca del
            // puerto,», ends where its own words do: the next word may start a retake again.
            if (!aplazada) {
                queda_desde = siguiente;
                queda_hasta =
                    siguiente + (descarte->en_la_segunda > 0
                                     ? descarte->en_la_segunda
                                     : std::max(descarte->dichas_otra_vez, descarte->unida));
            }
        }
        if (reserva && c >= reserva_en) {
            propuestas.push_back(std::move(*reserva));
            reserva.reset();
        }
        c = aplazada ? c + 1 : siguiente;
    }
    if (reserva) propuestas.push_back(std::move(*reserva));
    return propuestas;
}

/// How many words the telling kept says, where it says again the telling from `c` that
/// `descarte` gives up, to its mark, but for one word said otherwise: one within it, to the same
/// last word, «Many of the children walk to school. Many of the children ride to school.», or the
/// last one, «Year after year they last, year after year they shine.», heard «Near off to near
/// the last, near off to near the shine.» after noise was taken away; or, where it was said again
/// with a change, but for all it says after the words they open with alike, none of which comes
/// back: «Wave by wave the shore goes by, wave by wave the town gets small.», heard «Wait by way
/// of the sharkas by, wait by way of the tongue gets small.». None where it does not.
size_t Buscador::con_otra_cosa(size_t c, const Descarte& descarte) const {
    constexpr size_t marco_min = 3;  // words the two open with alike, where their ends differ
    const size_t n = descarte.palabras, s = c + n, m = descarte.en_la_segunda;
    const auto con_su_marca = [&](size_t fin) {
        return fin < palabras_.size() && (palabras_.cierra_frase(fin) ||
                                          palabras_.acaba_en(fin, {",", ";", ":", ".", "!", "?"}));
    };
    if (descarte.unida != 0 || descarte.sueltas != 0) return 0;
    if (con_su_marca(s + n - 1) &&
        (un_cambio(c, n, s, n) || (n >= 3 && palabras_.coinciden(c, s, n) == n - 1)))
        return n;
    const size_t iguales = palabras_.coinciden(c, s, std::min(n, m));
    if (m == 0 || !con_su_marca(s + m - 1) || iguales < marco_min || iguales >= std::min(n, m))
        return 0;
    for (size_t i = c + iguales; i < s; ++i) {
        for (size_t k = s + iguales; k < s + m; ++k) {
            if (palabras_.forma(i) == palabras_.forma(k)) return 0;
        }
    }
    return m;
}

/// The words said twice, in the take that goes (from `c`) and in the one that stays (from
/// `s`); `iguales` of them, `enteras` where they are all the words of both, or of a cut word
/// the start of the next as long as it.
CorteDePalabras::DosTomas Buscador::tomas(size_t c, size_t s, size_t iguales, bool enteras,
                                          size_t en_la_segunda) const {
    const auto de = [&](size_t desde, size_t cuantas) {
        return proyecto::Tramo{palabras_[desde].t0, palabras_[desde + cuantas - 1].t1};
    };
    if (en_la_segunda > 0) return {de(c, iguales), de(s, en_la_segunda), false};
    if (iguales > 0) {
        const proyecto::Tramo primera = de(c, iguales), segunda = de(s, iguales);
        if (!enteras || !apretada(segunda, iguales)) return {primera, segunda, enteras};
        // The recogniser may pack the words said again into less than they can be said in, at
        // the start of the voice that holds them: they are told as long as the first telling,
        // within the words said with them, and their pace is not known.
        const double hasta = fin_de_lo_dicho_con(s + iguales - 1);
        return {primera,
                {segunda.desde,
                 std::max(segunda.hasta, std::min(hasta, segunda.desde + primera.duracion()))},
                false,
                true};
    }
    const proyecto::Tramo cortada = de(c, 1), entera = de(s, 1);
    return {cortada, {entera.desde, std::min(entera.hasta, entera.desde + cortada.duracion())}};
}

/// Whether `cuantas` words were put in less time than a syllable each.
bool Buscador::apretada(const proyecto::Tramo& tramo, size_t cuantas) {
    constexpr double silaba = 0.08;  // s: the shortest a syllable is said in
    return tramo.duracion() < silaba * static_cast<double>(cuantas);
}

/// Where the words said on from the one at `c`, with no pause among them, end.
double Buscador::fin_de_lo_dicho_con(size_t c) const {
    while (c + 1 < palabras_.size() && !palabras_.seguida_de_pausa(c) &&
           !palabras_.cierra_frase(c) && palabras_.sigue_de_cerca(c + 1))
        ++c;
    return palabras_[c].t1;
}

/// How many words that only link, opening the phrase that the take from `c` to `s` leaves,
/// go with it: those said before the words said again, running on into them, where the new
/// take starts without them. None before `libre`, which another cut takes or keeps.
size_t Buscador::enlaces_antes(size_t c, size_t s, size_t libre) const {
    constexpr size_t mas = 2;
    if (s >= palabras_.size() || palabras_.abre_frase(c)) return 0;
    for (size_t k = 1; k <= mas && k <= c && c - k >= libre; ++k) {
        const size_t p = c - k;
        if (!es_enlace(palabras_.forma(p)) || palabras_.seguida_de_pausa(p) ||
            palabras_.muletilla_tras(p))
            return 0;
        if (palabras_.abre_frase(p)) return palabras_.forma(s) == palabras_.forma(p) ? 0 : k;
    }
    return 0;
}

/// Whether the word at `c` runs on from words of its own sentence that say something: not
/// only from those that link it to what came before, «And the ropes? The ropes…».
bool Buscador::sigue_su_frase(size_t c) const {
    for (size_t k = c; k > 0 && !palabras_.abre_frase(k); --k)
        if (!es_enlace(palabras_.forma(k - 1))) return true;
    return false;
}

std::vector<CorteDePalabras> repeticiones(const ContextoPalabras& palabras) {
    return Buscador(palabras).buscar();
}

}  // namespace tovel::voz::limpieza
