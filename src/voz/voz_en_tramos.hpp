#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "proyecto/transcripcion.hpp"
#include "voz/silencios.hpp"

// What the passes that put a transcript's words on the voice share: the take's level as the
// silence detection measures it, the stretches of voice between its pauses, and the sounds of a
// word, by which its time is told.
namespace tovel::voz::en_tramos {

// The fine envelope of the silence detection: a window of 5 ms every 2 ms.
inline constexpr double salto = 0.002;
inline constexpr double ventana = 0.005;
/// Longer than a stop consonant's closure, shorter than a breath between words.
inline constexpr double hueco_entre_palabras = 0.1;
/// Longer than any breath within a phrase.
inline constexpr double pausa = 0.6;

struct Nivel {
    std::span<const float> db;
    float umbral;

    size_t ventana_en(double t) const {
        const double lugar = std::round((t - ventana / 2) / salto);
        return static_cast<size_t>(std::clamp(lugar, 0.0, static_cast<double>(db.size() - 1)));
    }
    bool suena(size_t i) const { return db[i] > umbral; }
};

/// Between two phrases, or between a phrase and a filler said on its own.
inline constexpr double pausa_entre_frases = 0.25;
/// Less voice than this is a click or a breath.
inline constexpr double voz_minima = 0.05;
/// How long a sound lasts, roughly, at an ordinary pace; half or twice as fast is still speech.
inline constexpr double segundos_por_sonido = 0.07;
inline constexpr double holgura_de_ritmo = 0.3;  // ln of 1.35
/// A word shorter than this where the voice runs on has been given no time of its own.
inline constexpr double palabra_minima = 0.02;
/// A syllable of three sounds at an ordinary pace.
inline constexpr double silaba = 3 * segundos_por_sonido;
/// How far a word may reach past a gap between words and still lie before it.
inline constexpr double junto_al_hueco = 0.02;
/// More voice than this, in whole stretches between pauses, is more than any word holds, be it a
/// filler held or a word drawn out.
inline constexpr double voz_ajena = 2;

/// A stretch of voice between pauses of a phrase's length.
struct Tramo {
    double desde;
    double hasta;
    double largo() const { return hasta - desde; }
    double distancia(double t) const { return std::max({desde - t, t - hasta, 0.0}); }
};

/// The stretches without the sounds that no word makes (`silencios::de_ninguna_palabra`): a
/// stretch that is one such sound, a tap or a breath in a pause, no longer than a breath, holds no
/// word, and a breath that opens a stretch, longer than a syllable and parted by a moment's quiet
/// from the voice after it, is not its first word's start: the stretch begins where that voice
/// does. Where the noise lies near the voice, the breaths do not show, and the stretches stay.
/// `voz` has the take's fine envelopes.
std::vector<Tramo> sin_sonidos_de_ninguna_palabra(std::vector<Tramo> tramos, const Nivel& nivel,
                                                  const Silencios& voz);

/// The sounds of a word, roughly: its characters but for punctuation.
size_t sonidos(std::string_view texto);

/// The words share the time of the first of them, in proportion to their sounds.
void repartir(std::span<proyecto::Palabra> palabras);

/// Voice between quiets of `separacion` or longer.
std::vector<Tramo> tramos_de_voz(const Nivel& nivel, double separacion = pausa_entre_frases);

/// The word without the spaces, quote marks and brackets that the recogniser may write after its
/// last mark: «from?"» ends a question, «said,”» on a comma.
std::string_view sin_lo_que_cierra(std::string_view texto);

/// Whether the word ends a sentence, with the marks that may close it.
bool termina_frase(std::string_view texto);

/// Whether the recogniser closed the word with a mark: one that ends a sentence, or a comma.
bool cerrada(std::string_view texto);

/// The words share the stretch from `t0` to `t1` in proportion to their sounds.
void repartir_entre(std::span<proyecto::Palabra> palabras, double t0, double t1);

/// Where the alignment says each word starts. Words that it gives no time, piled up where the
/// word before them ends, were said with that word. A word that it stretches over seconds of
/// other voice, a whole stretch or more, with such words piled at its end, was said at its end,
/// with them.
std::vector<double> inicios_dichos(std::span<const proyecto::Palabra> palabras,
                                   std::span<const Tramo> tramos);

/// The first gap between words within the voice from `t0` to `t1`: where the voice before it ends
/// and where the voice after it begins.
std::optional<Tramo> primer_hueco(const Nivel& nivel, double t0, double t1);

/// The stretch of voice that each word was said in. The alignment places words by the text, and
/// may put the last words of a phrase on the voice after the pause that follows it, or the first
/// on a hesitation before it; the stretches have their own evidence: each holds as many words
/// as its length allows at a speaking pace, and voice at the start of a stretch is a word's. A
/// word whose time holds more of the voice after a pause than of the voice before it, after a
/// word heard on that, was said on the voice after the pause, unless the recogniser closed it with
/// a comma or a full stop, or ran it on over all of that voice, far longer than its sounds take,
/// or started it where that word ends, with more of the voice before still to come than it takes,
/// and as much of it left to no word by the words heard on it.
/// The alignment's lateness lasts over a run of words: the words that it brings late across a
/// pause were said as much earlier as the words after them, which it piles on less voice than
/// they take; but none across the end of a sentence that it brings late with them, where a word
/// that opens a question or an exclamation with its mark («¿», «¡») ends the one before, unless it
/// closes it too, a tag said on with that sentence («¿no?»). A word heard wholly in a pause and
/// said straight on into a word that lies on the voice after it goes with that word, unless it
/// was said with the word before, run on into the pause with no mark to close it; only with
/// `pausas_claras`, where the noise lies far enough under the voice for the pauses to show; there
/// too, a sentence heard to start where a stretch's voice begins, after the last word of the
/// sentence before was heard on the voice before the pause, starts on that stretch. Of the ways to
/// share the words out in order, the one that moves their starts least for that.
std::vector<size_t> tramo_de_cada_palabra(std::span<const proyecto::Palabra> palabras,
                                          std::span<const double> alineados,
                                          std::span<const Tramo> tramos, const Nivel& nivel,
                                          bool pausas_claras = true);

/// Within a stretch, the pieces of voice between gaps between words are said at about one pace:
/// where the words as placed leave them at paces far apart, the alignment's lateness has slid
/// words over a gap, and they go to the pieces that even the pace out. A gap that a word as
/// placed reaches well over on both sides is a stop's closure within it, and stays within it.
/// `crudas` is where the alignment ended each word. Unless the noise lies too near the voice
/// (`ruido_cercano`) to show the gaps, a piece that no word holds, or with words piled at its
/// start that the word before ran on into, shows that lateness too; and so, noise or not, does a
/// word that no mark closes run on by the alignment far into the piece after its own, in more than
/// twice what its sounds take: «…cada mañana con la marea, / con la marea, / con la marea alta…»,
/// heard with the first «con» drawn over the gap into the second telling, each telling a piece
/// late and the last piled.
void igualar_el_ritmo(std::span<proyecto::Palabra> palabras, std::span<const size_t> suyo,
                      std::span<const Tramo> tramos, const Nivel& nivel,
                      std::span<const double> crudas, bool ruido_cercano);

/// Within a stretch, words that the recogniser heard with no time of their own, piled where the
/// word before them ends, share that word's time; where that time runs on over a gap between words
/// and the voice stops there, they are squeezed at the end of the piece before the gap, and the
/// start of the piece after it is left to no word. Those of them that the recogniser ended on that
/// piece (`crudas`) go onto it, as many as even the pace of the two pieces out, and share its voice
/// up to the end of the first word placed there; the word left last before the gap keeps the voice
/// up to it.
void llevar_lo_apilado_a_su_trozo(std::span<proyecto::Palabra> palabras,
                                  std::span<const size_t> suyo, std::span<const Tramo> tramos,
                                  const Nivel& nivel, std::span<const double> crudas);

/// Within a stretch, a word that waits for what comes after it, an article, a preposition or a
/// word that links a clause on («the», «en», «and»), that no mark closes, placed last on a piece
/// of voice before a gap between words, with the word after it starting the next piece, was said
/// with that word: the recogniser, come late, ended it past the gap (`crudas`), and the quiet
/// before the gap took it back. It goes onto the next piece and shares the first word's time
/// there by their sounds; the word before it keeps the voice up to the gap.
void llevar_lo_que_espera_tras_el_hueco(std::span<proyecto::Palabra> palabras,
                                        std::span<const size_t> suyo, std::span<const Tramo> tramos,
                                        const Nivel& nivel, std::span<const double> crudas);

/// Within a stretch, a short pause between two phrases is a gap as short as a stop's closure, and
/// the alignment's lateness slides a phrase's last words over it. Where a clause that the
/// recogniser closed with a mark does not end at a gap, the stretch's clauses go onto runs of its
/// pieces in order, each ending at a gap and said at about the stretch's pace, if that can be
/// done: a clause whose words run on past its voice, or start before it, gives them the voice
/// left at its end, or at its start, and a clause that leaves the start of its voice to no word
/// shares all of it by their sounds. So do the clauses of stretches that a clause runs on
/// across, where it came late onto them; `oidas` are the words where the recogniser placed them.
void cerrar_las_clausulas_en_sus_huecos(std::span<proyecto::Palabra> palabras,
                                        std::span<const size_t> suyo, std::span<const Tramo> tramos,
                                        const Nivel& nivel,
                                        std::span<const proyecto::Palabra> oidas);

/// Words that close a sentence, heard with no time where the first word of the stretch after a
/// pause between sentences starts, after a word of that sentence on the stretch before the pause,
/// were said on that stretch: they go back to it where the speaker's pace `paso` fits both
/// stretches better so, and the one before holds them at that pace.
void devolver_el_cierre_oido_despues(std::span<const proyecto::Palabra> palabras,
                                     std::span<size_t> suyo, std::span<const Tramo> tramos,
                                     double paso);

/// Words that close a phrase, piled with no time at the start of the stretch after it, where the
/// word before them leaves the end of its stretch's voice to no word, were said on that voice:
/// they share it, with that word where the alignment squeezed it too, by their sounds at the
/// speaker's pace `paso`, if it holds them.
void devolver_el_final_apilado(std::span<proyecto::Palabra> palabras, std::span<size_t> suyo,
                               std::span<const Tramo> tramos, double paso);

/// A tag said on from its phrase in the same breath, «Este libro es muy largo, ¿no?», a word that
/// asks after a word closed with a comma: the recogniser may run that word on over the tag's voice
/// and hear the tag late, over the pause, on the start of the next stretch. The tag's voice is the
/// end of its phrase's stretch, from the dip where it starts (as `limpieza::inicio_en_su_aliento`
/// finds it, at the speaker's pace in syllables on the stretches), and the words of the phrase
/// put on the tag's voice come back before the dip, each keeping its share; the words after it on
/// the next stretch start where it was heard to. Where the voice shows no such dip, or the words
/// before would keep less than half their time, the words keep their times.
void devolver_la_coletilla(std::span<proyecto::Palabra> palabras, std::span<size_t> suyo,
                           std::span<const Tramo> tramos, const Silencios& voz);

/// The recogniser's times may drift from the voice by seconds over a run of sentences, after it
/// misheard a stretch: it writes a sentence where another was said, squeezes the next into what
/// is left, and comes late, or early, on all that follows. Each sentence, as it wrote them, is
/// said on a run of stretches whose voice lasts about as long as its sounds take at the speaker's
/// own pace in the take, in order, and ends before a pause; of the ways to share the sentences out
/// so, the one that leaves their voice nearest that pace and them nearest where they were heard.
/// A sentence heard near the start of a stretch, after the one before it was heard to end in the
/// pause before that stretch, begins on it: its voice is not the sentence before's.
/// A sentence heard more than a second from the start of the voice it goes to is laid on that
/// voice, its words as they were heard within it; so is one heard more than a second late within
/// a run of sentences that go onto the same voice, on its share of that voice by its sounds, where
/// the voice it was heard on is too little for its sounds at that pace. A
/// sentence that the recogniser wrote twice, heard the first time over the voice of another, goes
/// with its second writing onto that one's voice, and takes none of its own. The others keep
/// their times. A sentence's first words that the recogniser gives no time, heard after the words
/// that follow them, were said where those start.
void anclar_frases(std::span<proyecto::Palabra> palabras, std::span<const Tramo> tramos);

}  // namespace tovel::voz::en_tramos
