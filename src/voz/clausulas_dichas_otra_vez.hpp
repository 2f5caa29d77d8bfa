#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <string_view>

#include "proyecto/transcripcion.hpp"
#include "voz/silencios.hpp"
#include "voz/voz_en_tramos.hpp"

// The passes that move a clause's words to the stretch of voice it was said in, where the
// recogniser ran a word on across a pause, or heard a clause given up or said again late. Each
// takes the stretch `suyo` of every word, the stretches `tramos`, and the speaker's pace `paso` in
// seconds a sound.
namespace tovel::voz::clausulas {

/// How many sounds the word has, as a length.
inline double sonidos_de(const proyecto::Palabra& palabra) {
    return static_cast<double>(std::max<size_t>(en_tramos::sonidos(palabra.texto), 1));
}

/// The sounds of the words from the `desde`th up to the `hasta`th.
inline double sonidos_entre(std::span<const proyecto::Palabra> palabras, size_t desde,
                            size_t hasta) {
    double sonidos = 0;
    for (size_t m = desde; m < hasta; ++m) sonidos += sonidos_de(palabras[m]);
    return sonidos;
}

/// How much longer than its sounds take at the speaker's pace a word may be drawn out.
inline constexpr double alargamiento = 2;

/// Whether the word lasts longer than its sounds take drawn out at the speaker's pace `paso`.
inline bool estirada(const proyecto::Palabra& palabra, double paso) {
    return palabra.t1 - palabra.t0 >= alargamiento * sonidos_de(palabra) * paso;
}

/// Whether a first telling of words said again straight on, from the `primera`th word up to the
/// `ultima`th, may have been heard as late as the words of its stretch before it, though none of
/// those is drawn out: where the recogniser drew the telling's own first word out over its voice,
/// or closed the telling with a mark, hearing where the speaker broke off. Two tellings written
/// as one run, with no mark between, it placed by their voice.
inline bool tarde_con_su_tramo(std::span<const proyecto::Palabra> palabras, size_t primera,
                               size_t ultima, double paso) {
    return estirada(palabras[primera], paso) || en_tramos::cerrada(palabras[ultima].texto);
}

/// One word said twice may just be said twice.
inline constexpr size_t dichas_minimas = 2;

/// Whether sounds that take `esperado` at the speaker's pace are said in `voz` no more than
/// twice as fast, as a false start is said.
inline bool no_apretada(double voz, double esperado) {
    return std::log(voz / esperado) >= -std::numbers::ln2;
}

/// Whether sounds that take `esperado` at the speaker's pace fit `voz`: at about that pace, or
/// up to twice as fast.
inline bool cabe(double voz, double esperado) {
    return std::log(voz / esperado) <= en_tramos::holgura_de_ritmo && no_apretada(voz, esperado);
}

/// Whether sounds that take `esperado` at the speaker's pace are said in `voz` at about that
/// pace, neither slower nor faster.
inline bool al_paso(double voz, double esperado) {
    return std::abs(std::log(voz / esperado)) <= en_tramos::holgura_de_ritmo;
}

/// The first word of the clause before the `primera`th on its stretch: the first after the last
/// word a mark closes. The sounds of the words from it up to that one go into `antes`.
size_t inicio_de_su_clausula(std::span<const proyecto::Palabra> palabras,
                             std::span<const size_t> suyo, size_t primera, double& antes);

/// The first word of the clause before the `primera`th, on its stretch, from which on the words
/// up to that one take longer than their sounds at about the speaker's pace `paso`: where the
/// recogniser came late on the clause, drawing those words out over the voice after them. Their
/// sounds go into `antes`. Where no word of the clause is drawn out so, the `primera`th.
size_t tardia_en_su_clausula(std::span<const proyecto::Palabra> palabras,
                             std::span<const size_t> suyo, size_t primera, double paso,
                             double& antes);

/// Whether two normalised words differ by one letter, changed, added or dropped, in four letters
/// or more: one word heard otherwise in one of two tellings («juntos», «junto»).
bool una_letra_de_mas_o_de_menos(std::string_view una, std::string_view otra);

/// Whether the `n` words from the `otra`th say again, word for word, those from the `una`th: one
/// of them, where another is the same, may be heard a letter apart.
bool dicen_lo_mismo(std::span<const proyecto::Palabra> palabras, size_t una, size_t otra, size_t n);

/// Whether the `n` words before the `s`th are said again, word for word, from it, as a speaker
/// says a clause's last words again: not after the end of a sentence, as an answer says the
/// question's again.
bool dichas_otra_vez(std::span<const proyecto::Palabra> palabras, size_t s, size_t n);

/// The rest of a sentence or clause that the recogniser put after a pause goes back to the voice
/// left in the stretch of the word run on across it.
void traer_el_resto_de_la_frase(std::span<const proyecto::Palabra> palabras, std::span<size_t> suyo,
                                std::span<const en_tramos::Tramo> tramos, double paso,
                                bool pausas_claras);
/// A clause's last word run on over all of a start given up after the pause goes back onto the
/// clause's voice.
void devolver_el_cierre(std::span<const proyecto::Palabra> palabras, std::span<size_t> suyo,
                        std::span<const en_tramos::Tramo> tramos, double paso);
/// A clause given up, or the last words of a sentence, said again after a pause keep their first
/// telling on the voice before the pause.
void juntar_el_comienzo_dejado(std::span<const proyecto::Palabra> palabras, std::span<size_t> suyo,
                               std::span<const en_tramos::Tramo> tramos, double paso);
/// A clause said again right after it, both tellings placed on the stretch after a pause, keeps
/// its first telling on the stretch before the pause, and the words placed there go back one.
void devolver_la_primera_vez(std::span<const proyecto::Palabra> palabras, std::span<size_t> suyo,
                             std::span<const en_tramos::Tramo> tramos, double paso);
/// Words said again straight on, which the recogniser ran their first telling over, or came late
/// on sooner in their clause, and piled, squeezed, at the start of the stretch after the pause or
/// in the pause, were said on the stretch before it.
void devolver_lo_dicho_otra_vez(std::span<const proyecto::Palabra> palabras, std::span<size_t> suyo,
                                std::span<const en_tramos::Tramo> tramos, double paso);
/// Words said three times straight on, a pause before the third telling, which the recogniser heard
/// a telling late and piled the third, keep the first two on the stretch before the pause.
void devolver_la_segunda_de_tres(std::span<const proyecto::Palabra> palabras,
                                 std::span<size_t> suyo, std::span<const en_tramos::Tramo> tramos,
                                 double paso);
/// A clause said whole on a stretch and again on the next, as long, whose second stretch was given
/// the first words of the sentence after it too: those go on to the stretch of that sentence.
void dejar_la_segunda_vez_a_solas(std::span<const proyecto::Palabra> palabras,
                                  std::span<size_t> suyo, std::span<const en_tramos::Tramo> tramos,
                                  double paso);
/// A start given up after a sentence's last words said again, heard a stretch late with those
/// words, was said on the stretch before, and they go back a stretch each.
void devolver_lo_oido_tarde(std::span<const proyecto::Palabra> palabras, std::span<size_t> suyo,
                            std::span<const en_tramos::Tramo> tramos, double paso);
/// Words said again straight on, within one stretch, whose first telling the recogniser ran on
/// over the voice of both, squeezing the second at its end, share that voice by their sounds.
void repartir_lo_dicho_otra_vez(std::span<proyecto::Palabra> palabras, std::span<const size_t> suyo,
                                double paso);
/// Words said three times straight on, with no pause between the tellings: the recogniser came a
/// telling late on them, heard the first over the second's voice and the second over the third's,
/// and piled the third where the words after it start, giving its words no time, as `oidas`, its
/// own times, show; the passes before spread the pile over the voice of the words after it. The
/// clause before the first telling, the three tellings and the rest of the sentence, on one
/// stretch, are said at about one pace: where the voice they were placed on holds their sounds at
/// about the pace, they share it by those, and each telling closed by a mark ends at the gap
/// between words (by `nivel`) nearest the end its share gives it, within half a telling; the
/// telling after it starts where the voice comes back. Only where that puts the second telling
/// half a telling or more before where it was placed.
void repartir_las_tres_veces(std::span<proyecto::Palabra> palabras,
                             std::span<const proyecto::Palabra> oidas, std::span<const size_t> suyo,
                             const en_tramos::Nivel& nivel, double paso);

/// The first telling of words said again after a pause, given up on a mark after a breath that
/// parts it from the phrase before it, is said on the voice after that breath, and the phrase
/// before it ends at it; unless the recogniser heard the first telling start after the pause.
/// Takes the words' times as placed, where the alignment says each starts (`inicios`) and `voz`,
/// where the breaths show.
void poner_la_primera_vez_tras_su_respiro(std::span<proyecto::Palabra> palabras,
                                          std::span<size_t> suyo,
                                          std::span<const en_tramos::Tramo> tramos,
                                          std::span<const double> inicios, const Silencios& voz,
                                          double paso);

}  // namespace tovel::voz::clausulas
