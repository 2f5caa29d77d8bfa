#include "voz/preguntas_oidas.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "base/utiles.hpp"
#include "voz/abre_tras_vacilar.hpp"
#include "voz/silencios.hpp"
#include "voz/timbre.hpp"

namespace tovel::voz::limpieza {
namespace {

/// The English verbs that a question puts before its subject: «Is it loud…», «Do you…».
bool auxiliar(std::string_view forma) {
    static constexpr std::array<std::string_view, 21> auxiliares{
        "is",  "are",   "was",  "were",  "do",    "does",   "did",
        "can", "could", "will", "would", "shall", "should", "have",
        "has", "had",   "isnt", "arent", "dont",  "doesnt", "didnt"};
    return base::contiene(auxiliares, forma);
}

/// English words that only ask, and those that also open a clause of a statement.
constexpr std::array<std::string_view, 2> solo_preguntan{"how", "why"};
constexpr std::array<std::string_view, 6> tambien_enlazan{"what", "when",  "where",
                                                          "who",  "which", "whose"};

/// Whether the English words from `k` up to `hasta` open as a question: with a word that only
/// asks, «How heavy…», «Why…», or with a verb before its subject, «Is it loud…», «Do you…»; or
/// with a word that also opens a clause of a statement, «When the bell rings…», «What you want…»,
/// where a verb before its subject follows it within two words: «When do you…», «What is…», «Which
/// wheel is…».
bool pregunta_en_ingles(const ContextoPalabras& palabras, size_t k, size_t hasta) {
    const std::string& forma = palabras.forma(k);
    if (base::contiene(solo_preguntan, forma) || auxiliar(forma)) return true;
    if (!base::contiene(tambien_enlazan, forma)) return false;
    for (size_t i = k + 1; i < std::min(hasta, k + 3); ++i)
        if (auxiliar(palabras.forma(i))) return true;
    return false;
}

}  // namespace

bool pregunta_en_espanol(std::string_view forma) {
    static constexpr std::array<std::string_view, 14> abren{
        "que",     "como",    "cuando", "donde",   "adonde", "cuanto", "cuanta",
        "cuantos", "cuantas", "quien",  "quienes", "cual",   "cuales", "porque"};
    return base::contiene(abren, forma);
}

namespace {

/// Whether the word, English or Spanish, asks, with its accent or without it: «how», «qué».
bool pregunta(std::string_view forma) {
    return base::contiene(solo_preguntan, forma) || base::contiene(tambien_enlazan, forma) ||
           pregunta_en_espanol(forma);
}

/// Whether the words from `inicio` up to `hasta` only link what follows them to what was said
/// before: «Y…», «And…», «What about…», «And what about…». The recogniser may lose the short
/// «What» into the pause before it and hear «About the glass…»: a statement seldom opens so and
/// ends there.
bool solo_enlaza(const ContextoPalabras& palabras, size_t inicio, size_t hasta) {
    size_t k = inicio;
    if (k + 1 < hasta && enlaza(palabras.forma(k))) ++k;
    if (k + 1 < hasta && (palabras.forma(k) == "what" || palabras.forma(k) == "how")) ++k;
    if (k + 1 == hasta && palabras.forma(k) == "about") return true;
    return hasta == inicio + 1 && enlaza(palabras.forma(inicio));
}

/// The Spanish word that asks at `k`, after a word that only links it to what came before or not,
/// or `hasta` where none does before it: «¿Cuánto tarda…?», «¿Y cómo…?», «¿Por qué…?».
size_t pregunta_en_espanol(const ContextoPalabras& palabras, size_t k, size_t hasta) {
    if (k + 1 < hasta && enlaza(palabras.forma(k))) ++k;
    if (palabras.forma(k) == "por" && k + 1 < hasta && palabras.forma(k + 1) == "que") ++k;
    return k < hasta && limpieza::pregunta_en_espanol(palabras.forma(k)) ? k : hasta;
}

}  // namespace

bool abre_como_pregunta(const ContextoPalabras& palabras, size_t inicio, size_t hasta) {
    size_t k = inicio;
    if (k + 1 < hasta && enlaza(palabras.forma(k))) ++k;
    if (k >= hasta) return false;
    if (pregunta_en_ingles(palabras, k, hasta)) return true;
    // Written with its accent, the Spanish word asks.
    static constexpr std::array<std::string_view, 5> tildes{"á", "é", "í", "ó", "ú"};
    if (const size_t pregunta = pregunta_en_espanol(palabras, inicio, hasta);
        pregunta < hasta && std::ranges::any_of(tildes, [&](std::string_view tilde) {
            return palabras[pregunta].texto.find(tilde) != std::string::npos;
        }))
        return true;
    // Without it, it asks where it opens the clause that holds the words said again: it may also
    // open a clause of a statement that a mark closes before them, and that rises there as a clause
    // going on does, «Cuando las piedras están blancas, metemos el pan con una pala larga, con una
    // pala larga.».
    size_t clausula = hasta;
    while (clausula > inicio && !palabras.acaba_en(clausula - 1, {",", ";", ":"})) --clausula;
    return pregunta_en_espanol(palabras, clausula, hasta) < hasta;
}

namespace {

/// How far the voice moves, in semitones, through the last vowel in `tramo`: from its pitch a
/// tenth of a second of voice before its end, over a few frames, to its pitch at the end. A
/// question's last syllable rises through its vowel, a statement's falls or stays level. None where
/// too little of it has a pitch.
std::optional<double> giro_final(const Timbre& timbre, const proyecto::Tramo& tramo) {
    constexpr size_t al_final = 5;  // frames: the end of a vowel
    constexpr size_t antes = 10;    // frames back from there: the middle of that vowel
    constexpr double desafina = 6;  // semitones: a frame this far off is a wrong period
    const auto en = [&](double t) {
        return static_cast<size_t>(std::clamp(std::round(t / Timbre::salto), 0.0,
                                              static_cast<double>(timbre.tono.size())));
    };
    std::vector<double> tonos;
    for (size_t i = en(tramo.desde); i < en(tramo.hasta); ++i)
        if (timbre.tono[i] > 0) tonos.push_back(12 * std::log2(double{timbre.tono[i]}));
    if (tonos.size() < antes + al_final) return std::nullopt;
    const double medio = silencios::percentil(tonos, 50);
    std::erase_if(tonos, [&](double tono) { return std::abs(tono - medio) > desafina; });
    if (tonos.size() < antes + al_final) return std::nullopt;
    const auto de = [&](size_t desde) {
        return silencios::percentil(
            std::vector<double>(tonos.end() - static_cast<std::ptrdiff_t>(desde),
                                tonos.end() - static_cast<std::ptrdiff_t>(desde - al_final)),
            50);
    };
    return de(al_final) - de(antes + al_final);
}

/// Whether a word of the second telling turns a verb of the first to the speaker's own person,
/// as whoever was asked answers with the question's words: «¿De dónde saca el barro? De dónde
/// saco el barro…», «¿Vende en el mercado? Vendo…». The two are the same word but for its last
/// vowel, that of a verb said to another, «saca», «vende», turned to that of one said of oneself,
/// «saco», «vendo». A speaker who mends a word's ending says it so as well, «Qué pesca, qué
/// pesco…», and only the voice of the first, rising or not, tells the two apart where it is heard.
bool vuelta_a_su_persona(const ContextoPalabras& palabras, size_t pregunta, size_t respuesta,
                         size_t cuantas) {
    constexpr size_t largo_minimo = 4;  // letters: a verb's stem and its ending
    for (size_t i = 0; i < cuantas; ++i) {
        const std::string &dicha = palabras.forma(pregunta + i),
                          &vuelta = palabras.forma(respuesta + i);
        if (dicha.size() < largo_minimo || dicha.size() != vuelta.size() ||
            (dicha.back() != 'a' && dicha.back() != 'e') || vuelta.back() != 'o')
            continue;
        if (std::string_view{dicha}.substr(0, dicha.size() - 1) ==
            std::string_view{vuelta}.substr(0, vuelta.size() - 1))
            return true;
    }
    return false;
}

/// Where the voice of the first of two tellings ends, as far as the second's words let it: where
/// they start, or, where that voice runs on unbroken over their first word up to a pause that
/// the rest of them lie after, at that pause. The recogniser may put the first word of an answer
/// on the question's last syllable, «¿Y las lechugas? Las lechugas van…» heard «y las lechugas,
/// las… lechugas van», where only the voice shows how the question ends.
double fin_de_la_primera(const CorteDePalabras::DosTomas& tomas, const Silencios* toma) {
    constexpr double pausa = 0.3;  // s: quiet that parts two sentences
    if (!toma) return tomas.segunda.desde;
    for (const proyecto::Tramo& tramo :
         silencios::tramos_de_voz(*toma, tomas.primera.desde, tomas.segunda.hasta, pausa))
        if (tramo.desde < tomas.primera.hasta && tramo.hasta > tomas.segunda.desde &&
            tramo.hasta < tomas.segunda.hasta)
            return tramo.hasta;
    return tomas.segunda.desde;
}

/// Whether the first of two tellings, ending at the word before `hasta`, was broken off on a word
/// that waits for the name of a thing, «we fill the, we fill the tank»: where it ends on one, or
/// where the second telling, from `respuesta` up to `dicha`, opens with one said on its own voice,
/// apart from the first telling's last word, and followed by a pause before the rest of it. No
/// question ends on «the», and whoever answers with a question's words says them at one go: the
/// word so set apart was the last of the start given up, and the new telling starts after it,
/// «And the boats, the… boats wait». The recogniser may put the answer's first word on the
/// question's last syllable, «y las lechugas, las… lechugas van», where the voice runs on into it.
bool dejada_en_lo_que_nombra(const ContextoPalabras& palabras, size_t hasta, size_t respuesta,
                             size_t dicha) {
    constexpr double entre_palabras = 0.15;  // s: longer than a stop within a word
    if (espera_un_nombre(palabras.forma(hasta - 1))) return true;
    return respuesta + 1 < dicha && respuesta > 0 && espera_un_nombre(palabras.forma(respuesta)) &&
           palabras.seguida_de_pausa(respuesta) &&
           palabras.voces_entre(respuesta - 1, respuesta, entre_palabras) >= 2;
}

/// Whether the words from `respuesta` up to `dicha` start with those from `desde` up to `hasta`,
/// said again as they were; the last of them may carry an English clitic that the recogniser
/// made of the next word's first sound, «on Mondays it, on Mondays it's…».
bool dichas_como_eran(const ContextoPalabras& palabras, size_t desde, size_t hasta,
                      size_t respuesta, size_t dicha) {
    if (dicha - respuesta < hasta - desde) return false;
    for (size_t k = desde; k < hasta; ++k) {
        const std::string &era = palabras.forma(k), &otra = palabras.forma(respuesta + k - desde);
        const bool con_clitico =
            k + 1 == hasta && otra == era + "s" &&
            (palabras[respuesta + k - desde].texto.find('\'') != std::string::npos ||
             palabras[respuesta + k - desde].texto.find("’") != std::string::npos);
        if (era != otra && !con_clitico) return false;
    }
    return true;
}

/// Whether the voice breaks off where the recogniser ended a word, `fin`: within a syllable of
/// there, voice ends or starts by quiet longer than a stop within a word. The recogniser may set
/// words apart by a pause that the voice does not hold, «Can anyone buy it? Can anyone buy it
/// here?» said at one go and heard with a pause before «here». Where the noise lies too near the
/// voice, by its level over the noise, or by how far it falls under the voice beside it: the
/// noise's bursts may rise over its floor all through a pause, where the voice falls towards that
/// noise, further than its sounds within a word fall.
bool parte_la_voz(const Silencios& toma, double fin) {
    constexpr double silaba = 0.25;    // s: how far the words' times may be from their voice
    constexpr double hueco = 0.15;     // s: longer than a stop within a word
    constexpr double promedio = 0.04;  // s: over which the noise's bursts even out
    constexpr double sonido = 0.05;    // s: a shorter one is the noise's, not a word's
    constexpr double relieve = 12;     // dB under the loudest voice there: down towards the noise
    const double desde = std::max(fin - silaba, 0.0), hasta = fin + silaba;
    const auto voz = toma.ruido_cercano ? silencios::voz_sobre_el_ruido(toma, desde, hasta, hueco,
                                                                        promedio, sonido, relieve)
                                        : silencios::tramos_de_voz(toma, desde, hasta, hueco);
    return voz.empty() || std::ranges::any_of(voz, [&](const proyecto::Tramo& tramo) {
               return (tramo.hasta > desde && tramo.hasta < hasta) ||
                      (tramo.desde > desde && tramo.desde < hasta);
           });
}

}  // namespace

bool sube_al_final(const proyecto::Tramo& dichas, double hasta, const Timbre& timbre,
                   const Silencios* toma, bool acabadas) {
    constexpr double cae = -2;       // semitones: a statement ends a tone or more under its pitch
    constexpr double sube = 1.5;     // semitones: more than a level voice wavers by
    constexpr double alcance = 0.4;  // s: how far the recogniser's end may lie before the voice's
    constexpr double hueco = 0.1;    // s: longer than a stop within a word
    proyecto::Tramo voz = dichas;
    if (toma) {
        for (const proyecto::Tramo& tramo :
             silencios::tramos_de_voz(*toma, voz.desde, dichas.hasta + alcance, hueco))
            if (tramo.desde < dichas.hasta)
                voz.hasta = std::min(std::max(tramo.hasta, dichas.hasta), hasta);
    }
    const auto fin = timbre::fin_del_tono(timbre, voz, acabadas);
    return fin && fin->sobre_el_medio > cae && fin->subida > sube;
}

std::pair<size_t, size_t> palabras_en(const ContextoPalabras& palabras,
                                      const proyecto::Tramo& tramo) {
    const auto medio = [&](size_t i) { return (palabras[i].t0 + palabras[i].t1) / 2; };
    size_t desde = 0;
    while (desde < palabras.size() && medio(desde) < tramo.desde) ++desde;
    size_t hasta = desde;
    while (hasta < palabras.size() && medio(hasta) < tramo.hasta) ++hasta;
    return {desde, hasta};
}

bool pregunta_respondida(const CorteDePalabras& corte, const ContextoPalabras& palabras,
                         const Timbre& timbre, const Silencios* toma) {
    if (!corte.tomas) return false;
    const auto& tomas = *corte.tomas;
    const auto [desde, hasta] = palabras_en(palabras, tomas.primera);
    const auto [respuesta, dicha] = palabras_en(palabras, tomas.segunda);
    if (hasta == desde || respuesta == dicha) return false;
    if (dejada_en_lo_que_nombra(palabras, hasta, respuesta, dicha)) return false;
    // Over a noise near the voice, the pitch tells neither: a retake missed rather than a question
    // cut.
    if (toma && toma->ruido_cercano &&
        vuelta_a_su_persona(palabras, desde, respuesta, std::min(hasta - desde, dicha - respuesta)))
        return true;
    size_t inicio = desde;
    while (inicio > 0 && !palabras.abre_frase(inicio)) --inicio;
    // A word that asks, with no mark after it, before the pause that opens the sentence: the
    // recogniser heard it on the tail of the words before, «…de bicicleta, que a mienta hace
    // falta, hace falta…» for «…de bicicleta. ¿Qué herramienta hace falta? Hace falta…».
    if (inicio > 0 && inicio < desde &&
        !palabras.acaba_en(inicio - 1, {".", "!", "?", ":", ";", ",", "…"}) &&
        limpieza::pregunta_en_espanol(palabras.forma(inicio - 1)))
        --inicio;
    // A sound that says nothing opens no question: «Mm, I find new, I find new maps…» opens on
    // «I», after it. Nor does one that the list holds no filler for, which the recogniser may write
    // for a hesitation, «Ah, on Fridays we, on Fridays we read…», before a start left open on a
    // comma, or broken off, whose words the second telling says again as they were, «Er, the
    // oldest one is... the oldest one is…». Such a sound may be said for itself too, «Ah, close?
    // Close enough…», and where the second telling changes a word, the two may be clauses of one
    // list that it opens, «Um, my sister grows beans, my brother grows beans…»: there it stays the
    // sentence's opening.
    // Nor, there, does a word alone that a comma sets apart from the words said again, whatever
    // the recogniser wrote for it: a question's verb runs on into what it asks, and «Are, on cold
    // days they, on cold days they hide…» was «Uh…» before a start given up. A word that links or
    // asks may stand apart so, «¿Y, las cadenas?», «¿Qué, las cadenas?».
    const bool dejada_y_dicha_igual =
        (palabras.acaba_en(respuesta - 1, {","}) || palabras.interrumpida(respuesta - 1)) &&
        dichas_como_eran(palabras, desde, hasta, respuesta, dicha);
    const auto apartada = [&](size_t i) {
        return i + 1 == desde && palabras.acaba_en(i, {","}) && !enlaza(palabras.forma(i)) &&
               !pregunta(palabras.forma(i));
    };
    while (inicio < desde &&
           (dejada_y_dicha_igual ? vacila_en(palabras, inicio) || apartada(inicio)
                                 : base::contiene(palabras.opciones().muletillas,
                                                  Muletilla{palabras.forma(inicio)})))
        ++inicio;
    // A question that asks for yes or no may open with no word that asks, only with words that
    // link it to what was said before, «¿Y suena cada hora? Suena cada hora…», «¿Y las cadenas? Las
    // cadenas…», «What about the sails? The sails…», or with its verb alone after a sentence that
    // the recogniser closed, «¿Es difícil de cuajar? Difícil de cuajar no es…»: a pause opens a
    // sentence on one word within a statement too, «Las barcas… vuelven con la marea, con la
    // marea.». Where the words said again make the rest of its sentence, up to where it closes
    // or, away from noise, to the comma the recogniser may write for its mark, it is told by its
    // voice alone, as one that asks with a word is. A phrase left open and taken again runs on
    // from words of its own sentence before it. A word that leads on to a thing is no such verb,
    // «In the morning, the morning the train…»: the words said again are the thing it led on to.
    const bool de_si_o_no =
        (solo_enlaza(palabras, inicio, desde) ||
         (desde == inicio + 1 && !lleva_a_lo_que_nombra(palabras.forma(inicio)) &&
          (inicio == 0 || palabras.acaba_en(inicio - 1, {".", "?", "!"})))) &&
        (palabras.cierra_frase(hasta - 1) ||
         (!(toma && toma->ruido_cercano) && palabras.acaba_en(hasta - 1, {","})));
    if (inicio == desde || !(de_si_o_no || abre_como_pregunta(palabras, inicio, desde)))
        return false;
    // The sentence that the second telling goes on into, up to its end.
    size_t fin = respuesta;
    while (fin + 1 < palabras.size() && !palabras.cierra_frase(fin)) ++fin;
    const bool sube_la_respuesta = sube_al_final(
        {palabras[respuesta].t0, palabras[fin].t1},
        fin + 1 < palabras.size() ? palabras[fin + 1].t0 : std::numeric_limits<double>::infinity(),
        timbre, toma, true);
    // An English question puts its verb before the subject that the answer opens with: «How deep
    // is the hole? The hole is…», «When do we plant them? We plant them…». Its voice may fall at
    // its end as a statement's does; the answer is known by not being asked.
    if (auxiliar(palabras.forma(desde - 1)) && !sube_la_respuesta && !palabras.acaba_en(fin, {"?"}))
        return true;
    // The whole first telling, up to its last word, said to its end.
    const double fin_de_la_pregunta = fin_de_la_primera(tomas, toma);
    const proyecto::Tramo pregunta{
        tomas.primera.desde,
        std::min(std::max(tomas.primera.hasta, corte.fin_palabras), fin_de_la_pregunta)};
    if (!sube_al_final(pregunta, fin_de_la_pregunta, timbre, toma, true)) return false;
    // Whoever answers with the question's words says them as a statement: lower through their
    // last vowel than the question, by more than a level voice wavers, or on into a sentence whose
    // voice ends as a statement's does. Whoever asks again asks again, and where the pitch cannot
    // tell, a question that rose is taken as answered: a retake missed rather than a question cut.
    constexpr double vacila = 1.5;  // semitones: more than a level voice wavers by
    const auto asi_acaba = giro_final(timbre, pregunta),
               asi_responde = giro_final(timbre, tomas.segunda);
    return !asi_acaba || !asi_responde || *asi_responde + vacila < *asi_acaba || !sube_la_respuesta;
}

bool primera_preguntada(const CorteDePalabras& corte, const Timbre& timbre, const Silencios* toma) {
    if (!corte.tomas || !corte.tomas->aparte ||
        (toma && !parte_la_voz(*toma, *corte.tomas->aparte)))
        return false;
    // Nobody is answered within a phrase: words said again in one, that sound as one speaker's
    // same words do where they were put, were taken again, and a voice that rises on the first
    // telling leaves the phrase open, as it rises before a comma: «…we keep them in the shed, in
    // the shed, until the spring.». A word said twice may be said so for weight, and is told as
    // before; so are words heard over a noise near the voice, which brings any two stretches of
    // one voice nearer.
    constexpr size_t tomadas_otra_vez = 2;
    constexpr double casi_iguales = 0.5;  // of the difference from other speech
    if (corte.tomas->en_una_frase && corte.tomas->dichas_otra_vez >= tomadas_otra_vez &&
        !(toma && toma->ruido_cercano) &&
        timbre::diferencia(timbre, corte.tomas->primera, corte.tomas->segunda) < casi_iguales &&
        !timbre::otra_voz(timbre, corte.tomas->primera, corte.tomas->segunda))
        return false;
    // Nor is a speaker who mends a word of a phrase they left open by a comma: they say it again
    // at once, the rest as before, their voice raised at the comma as before any other, «Somos
    // ocho personas, / somos nueve personas, con el conductor.», and the word changed makes the
    // two tellings sound less alike than the same words do. Whoever answers a question with other
    // words says them in a voice of their own; over a noise near the voice, two voices of one
    // pitch range sound as one.
    if (corte.tomas->abierta && !corte.tomas->enteras && !corte.tomas->preguntada_en_texto &&
        corte.tomas->dichas_otra_vez >= tomadas_otra_vez && !(toma && toma->ruido_cercano) &&
        !timbre::otra_voz(timbre, corte.tomas->primera, corte.tomas->segunda))
        return false;
    // The whole first telling, up to its last word: it may say more than the second says again.
    // Set apart by a break in the voice, it was said to its end.
    CorteDePalabras::DosTomas tomas = *corte.tomas;
    if (!tomas.suelta)
        tomas.primera.hasta =
            std::min(std::max(tomas.primera.hasta, corte.fin_palabras), tomas.segunda.desde);
    if (!sube_al_final(tomas.primera, tomas.segunda.desde, timbre, toma, true)) return false;
    // Whoever says a question back as its answer says it as told, and its voice falls or stays
    // level; a speaker who takes a whole sentence again says it as the first time, its voice
    // rising at the end both times, though written as told: «The trams came back. The trams came
    // back, traffic…». Where one voice says both tellings so, a sentence said again whole and not
    // written as asked was taken again. Not over a noise near the voice, which brings two voices
    // of one pitch range together.
    return !(
        tomas.enteras && !tomas.preguntada_en_texto && tomas.dichas_otra_vez >= tomadas_otra_vez &&
        !(toma && toma->ruido_cercano) &&
        timbre::diferencia(timbre, tomas.primera, tomas.segunda) < casi_iguales &&
        !timbre::otra_voz(timbre, tomas.primera, tomas.segunda) &&
        sube_al_final(tomas.segunda, std::numeric_limits<double>::infinity(), timbre, toma, true));
}

std::optional<double> caida_al_contar(const ContextoPalabras& palabras, const Timbre& timbre,
                                      const proyecto::Tramo& suya, size_t desde, size_t hasta) {
    std::vector<double> caidas;
    size_t inicio = 0;
    for (size_t i = 0; i < palabras.size(); ++i) {
        if (palabras.abre_frase(i)) inicio = i;
        if (!palabras.cierra_frase(i) || !palabras.acaba_en(i, {"."}) || palabras.interrumpida(i) ||
            (i >= desde && inicio < hasta))
            continue;
        const proyecto::Tramo frase{palabras[inicio].t0, palabras[i].t1};
        if (timbre::otro_tono(timbre, frase, suya)) continue;
        if (const auto fin = timbre::fin_del_tono(timbre, frase, true))
            caidas.push_back(fin->sobre_el_medio);
    }
    if (caidas.empty()) return std::nullopt;
    const auto medio = caidas.begin() + static_cast<std::ptrdiff_t>(caidas.size() / 2);
    std::ranges::nth_element(caidas, medio);
    return *medio;
}

}  // namespace tovel::voz::limpieza
