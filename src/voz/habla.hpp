#pragma once

#include <limits>
#include <optional>

#include "voz/limpieza.hpp"

namespace tovel::voz::limpieza {

/// A word as it is compared: lower case, no accents on vowels, letters and digits only.
std::string normalizar(std::string_view palabra);

/// Whether a phrase cannot end on this normalised word, since it waits for the name of a thing
/// after it: an article, a possessive, a preposition, «the», «my».
bool espera_un_nombre(std::string_view forma);

/// Whether the word as written waits for the name of a thing after it, as `espera_un_nombre`
/// tells, or is the possessive «mi» or «tu», which its missing accent tells from the pronoun «mí»
/// or «tú» that may end a phrase.
bool espera_su_nombre(std::string_view texto);

/// Whether the normalised English word leads on to the thing it names, as «en» or «de» do: «at»,
/// «from», «in», «of»… Not those that also end a phrase as a verb's particle, «on», «off», «up».
bool lleva_a_lo_que_nombra(std::string_view forma);

/// Whether the normalised Spanish word is a pronoun said with a verb, before or after it: «me»,
/// «lo», «les»…
bool pronombre_atono(std::string_view forma);

/// Whether the normalised word only links the clause it opens to what was said before it: «and»,
/// «but», «pero», «y»…
bool enlaza(std::string_view forma);

/// Whether the normalised word, or it with the one after it (`siguiente`), says that its clause
/// comes in addition to what was said before, as «too», «also», «as well», «again», «también»,
/// «además», «otra vez» do; or, of a clause that denies, «tampoco» and «either».
bool anade_a_lo_dicho(std::string_view forma, std::string_view siguiente = {});

/// Whether the normalised word leads on from one step to the next, as «then» and «luego» do: it
/// names nothing, and a speaker who breaks off after it says it again as the new start's first.
bool lleva_al_siguiente_paso(std::string_view forma);

/// Whether the normalised word is a verb that joins a thing to what is said of it: «is», «es»,
/// «fueron»…
bool une_a_lo_dicho(std::string_view forma);

/// Whether the word, as written, agrees with what was just said: «sí», «exacto», «yes». Words
/// said on either side of it are said again on purpose, to bear them out. Its accent tells «sí»
/// from «si», which opens a condition; heard over a noise near the voice, `sin_tildes`, the
/// recogniser may lose that accent, and then a mark straight after it tells: a condition's «si»
/// waits for its clause. So it tells «sí» written as «sin», a preposition that waits for its noun.
bool asiente(std::string_view texto, bool sin_tildes);

/// A cut of whole words, which takes most of a short gap after them too.
struct CorteDePalabras {
    Propuesta propuesta;
    double fin_palabras = 0;  ///< Where the last word cut ends.
    /// The middles of the words kept on either side: a cut looking for a pause takes no more of
    /// them.
    double desde_minimo = -std::numeric_limits<double>::infinity();
    /// Where the word kept before the cut was put to start.
    double inicio_de_la_de_antes = -std::numeric_limits<double>::infinity();
    double hasta_maximo = std::numeric_limits<double>::infinity();
    /// Where the recogniser put the words kept on either side.
    std::optional<proyecto::Tramo> antes, despues;
    /// How many syllables the word kept after the cut has.
    size_t silabas_despues = 0;
    /// The middles of the words within a second after that one, each with its syllables.
    std::vector<std::pair<double, size_t>> tras_la_siguiente;
    /// Proposed only where the cut before it in its list was not.
    bool si_no_la_anterior = false;
    /// Of a repetition, what is said in the take that goes and again in the one that stays.
    struct DosTomas {
        proyecto::Tramo primera;
        proyecto::Tramo segunda;
        bool enteras = false;  ///< Both are the same words, whose ends are where they are said.
        /// The recogniser packed the second's words into less than they can be said in, where
        /// its voice starts; it is taken as long as the first.
        bool apretada = false;
        /// Where the recogniser put a short sound alone between the two, cut with the first.
        std::optional<proyecto::Tramo> suelta;
        /// Where the second sets the words it says again apart before it goes on, by the end of
        /// the last of them, as an answer that says the question again, or some of its words,
        /// does: only the voice of the first tells whether it was asked, however the recogniser
        /// closed it.
        std::optional<double> aparte;
        /// The first is a sentence of its own, which the second says again whole at the start
        /// of a longer one, set apart before it goes on or not: where the words of that longer
        /// one lie.
        std::optional<proyecto::Tramo> frase_dicha_otra_vez;
        /// The first was written as a question, which the second says again and runs on from:
        /// a start given up on a rising voice, or a question answered, as only the voices tell.
        bool preguntada_en_texto = false;
        /// Both were written as questions, the second the first with the thing it ends on named
        /// otherwise: only one speaker's voice that asks neither shows the first mended.
        bool preguntadas = false;
        /// Both are whole sentences, the second the first with the thing it ends on named
        /// otherwise: only the voice tells the first mended from one said to its end.
        bool otro_final = false;
        /// The two say the same words whole and read as well as two items of a list followed by
        /// another, which the recogniser heard alike: only their sound tells them taken again.
        bool como_elementos = false;
        /// The first is the last words of a phrase left open, which the second says again and
        /// ends the phrase with: «…poca nieve en la sierra, en la sierra.».
        bool ultimas_palabras = false;
        /// How many words of the first the second says again.
        size_t dichas_otra_vez = 0;
        /// Both lie within one phrase: the first runs on from the words of its sentence before
        /// it, and the second from the first, with no pause between phrases nor a mark that
        /// ends a sentence; or the first is left open by a comma, whatever pause follows it.
        bool en_una_frase = false;
        /// The first ends on a comma, as the recogniser wrote it, and opens with no word that asks:
        /// a statement left open.
        bool abierta = false;
        /// Of a start given up that the second says again only the first word of, or fewer than
        /// half its words, where all its words lie: those alone may hold too little voice to tell
        /// whose.
        std::optional<proyecto::Tramo> arranque;
        /// Of a start given up that the second says again but for the words it breaks off on,
        /// half of them or more, where all its words lie: the recogniser may lay the words said
        /// again over those that each telling goes on with, which differ.
        std::optional<proyecto::Tramo> cambia_al_final;
        /// Of a start given up that is one word alone, which only links, said again as the
        /// first word of the second: it holds too little voice to tell a throat by.
        bool sola = false;
        /// Both were found by their sound, where the recogniser's times put neither: the break
        /// between them is where the sound parts them, however softly.
        bool por_su_sonido = false;
        /// Of a second that puts words in before the first word it says again, where it says
        /// the first's words again, from that word on.
        std::optional<proyecto::Tramo> tras_lo_puesto;
    };
    std::optional<DosTomas> tomas;
    /// Of a filler, where it counts as one.
    Lugar lugar = Lugar::Siempre;
    /// Of a tag said on from its phrase, its start lies at the dip where its own voice starts.
    bool en_su_aliento = false;
};

/// How many syllables the voice from `desde` to `hasta` holds, by its level: each rises to a peak
/// and falls from it by `relieve_db` at least.
size_t nucleos(const Silencios& toma, double desde, double hasta, double relieve_db = 3);

/// The words of a transcript with the pauses and punctuation around them and, where it is given,
/// the voice they were said in. It refers to its arguments, which must outlive it.
class ContextoPalabras {
public:
    ContextoPalabras(const proyecto::Transcripcion& transcripcion, const OpcionesLimpieza& opciones,
                     const Silencios* voz = nullptr, const Timbre* timbre = nullptr);

    size_t size() const { return palabras_.size(); }
    const proyecto::Palabra& operator[](size_t i) const { return palabras_[i]; }
    const std::string& forma(size_t i) const { return formas_[i]; }
    const OpcionesLimpieza& opciones() const { return opciones_; }
    /// The voice the words were said in; none where it was not given.
    const Silencios* voz() const { return voz_; }

    bool acaba_en(size_t i, std::initializer_list<std::string_view> finales) const;
    bool interrumpida(size_t i) const { return acaba_en(i, {"-", "—", "…", "..."}); }
    bool abre_frase(size_t i) const { return abre_frase_[i]; }
    /// Whether another speaker's turn opens at the word: said after a pause by another voice
    /// than the phrase before it. Needs the timbre; the recogniser's marks may not show it.
    bool abre_turno(size_t i) const { return abre_turno_[i]; }
    bool cierra_frase(size_t i) const;
    bool seguida_de_pausa(size_t i) const;
    /// A short last word before a pause that the voice does not bear out: the recogniser ended a
    /// phrase with a word it only guessed, on the tail of the word before.
    bool sin_voz_propia(size_t i) const;
    /// How many stretches of voice, parted by quiet of `hueco` seconds or more, lie from the
    /// middle of word `i` to that of the later word `j`, wherever the recogniser put the words
    /// between them; 0 without the voice.
    size_t voces_entre(size_t i, size_t j, double hueco) const;
    /// Whether the take's noise lies near its voice, where the recogniser may lose the accents
    /// and marks of the words it writes.
    bool sobre_ruido() const;
    /// How many syllables the voice holds from the start of word `i` up to that of the later word
    /// `j`, wherever the recogniser put the words between them; 0 without the voice.
    size_t nucleos_entre(size_t i, size_t j) const;
    /// The voice from the start of the stretch that holds the middle of word `i` to the end of the
    /// one that holds the middle of the later word `j`, stretches parted by quiet of `hueco`
    /// seconds or more, wherever the recogniser put the words; none without the voice.
    std::optional<proyecto::Tramo> voz_de(size_t i, size_t j, double hueco) const;

    /// The longest break in the voice that this speaker makes within each word of two syllables
    /// or more, where a stop closes, in seconds, longest first; 0 for a word said without one. A
    /// pause between words is longer. Needs the voice.
    std::vector<double> huecos_en_palabras() const;

    /// Of the words from `desde` up to, but not including, `hasta`.
    std::string texto_de(size_t desde, size_t hasta) const;
    /// The cut of those words takes most of a short quiet after them, but no voice there: that is
    /// another word's, however the words were placed.
    CorteDePalabras proponer(size_t desde, size_t hasta, TipoPropuesta tipo,
                             std::string motivo) const;

private:
    double hueco_tras(size_t i) const { return palabras_[i + 1].t0 - palabras_[i].t1; }

    const std::vector<proyecto::Palabra>& palabras_;
    const OpcionesLimpieza& opciones_;
    const Silencios* voz_;
    std::vector<std::string> formas_;
    std::vector<bool> abre_frase_;
    std::vector<bool> abre_turno_;
};

std::vector<CorteDePalabras> muletillas(const ContextoPalabras& palabras);
/// How many words from `i` on a filler of the options takes where it is said; 0 where none is.
size_t muletilla_en(const ContextoPalabras& palabras, size_t i);
/// Whether the word at `i` may open a series or an aside that the recogniser garbled, «Bueno, y
/// cohíbarato, decía mi padre»: the words after it reach another comma within an item or two, and
/// the phrase goes on after it, and they may be its items, as `pueden_ser_sus_elementos` tells.
/// Only its voice then tells such a word from a filler.
bool puede_abrir_una_serie(const ContextoPalabras& palabras, size_t i);

/// Whether the words after the one at `i`, up to the one at `coma`, may be the items that it opens,
/// however garbled: no word among them opens a clause, «Bueno, y si tenéis dudas,» heard as
/// «Bueno, en si venéis dudas,», and the last ends on what it names, not on a word that waits for
/// its noun, «Bueno, el mi, ojo…» for «Bueno, el micrófono…».
bool pueden_ser_sus_elementos(const ContextoPalabras& palabras, size_t i, size_t coma);

/// Whether the word after the one at `i` opens a clause, «que», «si», «when»…, or joins one to what
/// was said before, «y», «or»…: what follows is no item that the word at `i` opens, «Bueno, si me
/// dan sitio, sí.», «Bueno, y si tenéis dudas, …».
bool abre_una_clausula_tras(const ContextoPalabras& palabras, size_t i);
/// Whether the normalised words are a hesitation of vowels, hums and breath, which can be held; a
/// word cannot.
bool sostenida(std::string_view formas);
/// Whether the normalised words are a hum, said with the lips closed and no vowel.
bool zumbido(std::string_view formas);
/// The syllables of normalised Spanish words, by their vowels; at least one.
size_t silabas(std::string_view formas);
/// How many times the level of these normalised words may rise and fall when they are said alone
/// and drawn out: once a syllable, once more for each vowel that glides into the next, «ue» of
/// «pues», and once more for a hiss held at the end, its «s».
size_t picos_propios(std::string_view formas);
/// The longest that the filler of these normalised words is said in: a few syllables, at the pace
/// of the speaker (seconds a syllable) where it is known, else as a slow speaker says them; or as
/// long as a speaker holds a hesitation sound such as «eh» or «mm». A voice that holds the filler's
/// syllables and no other may be that filler drawn out for longer.
double largo_maximo_de_muletilla(std::string_view formas,
                                 std::optional<double> por_silaba = std::nullopt,
                                 bool solo_sus_silabas = false);
/// The shortest that the filler of these normalised words is said in where the speaker's pace is
/// known: a hesitation sound is held, for more than half a syllable, a hum for longer still; a
/// word may be said quickly.
double largo_minimo_de_muletilla(std::string_view formas, std::optional<double> por_silaba);
/// Whether the take's sound bears a filler out: its voice could be that filler, said on its own,
/// at this speaker's pace (`por_silaba`, seconds a syllable, where it is known), and, with the
/// voices, no tag of a question that the other speaker answers. It may start the cut earlier,
/// where the recogniser wrote the filler's own sound as a word, and end it later, where the
/// recogniser ended the words before the filler's last syllables. `cierre` is the longest break
/// that this speaker makes within a word; `aliento`, the longest quiet of its breath at a comma,
/// where it is known, parts a tag said apart where its pace is not. `coma`, the longest breath at a
/// comma that this speaker takes within a phrase, where only the voice tells a filler that opens a
/// phrase from a word that opens a series, «Bueno,», «Pues,»: it is a filler only where the quiet
/// after it outlasts that breath. `al_contar`, how far this speaker's voice falls where a sentence
/// told ends, where it is known: a filler that opens a phrase and falls as far was said as a phrase
/// of its own.
bool muletilla_oida(CorteDePalabras& corte, const Silencios& silencios, const Timbre* timbre,
                    double cierre, std::optional<double> por_silaba,
                    std::optional<double> aliento = std::nullopt,
                    std::optional<double> coma = std::nullopt,
                    std::optional<double> al_contar = std::nullopt);
std::vector<CorteDePalabras> repeticiones(const ContextoPalabras& palabras);
/// Whether the take's sound bears a repetition of these words out: its two tellings parted from
/// each other and from the words kept, nothing unwritten said between them, and both said by one
/// speaker, as a statement and not a question answered. It may move the cut and the tellings to
/// where the voice shows them. Without the sound only the voices' likeness counts; with neither,
/// every one stands. `cierre` is the longest break that this speaker makes within a word.
bool repeticion_oida(CorteDePalabras& corte, const ContextoPalabras& palabras,
                     const Silencios* silencios, const Timbre* timbre,
                     const OpcionesLimpieza& opciones, double cierre);

}  // namespace tovel::voz::limpieza
