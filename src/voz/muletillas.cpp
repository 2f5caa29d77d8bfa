#include <algorithm>
#include <optional>

#include "base/json/esquema.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "voz/habla.hpp"
#include "voz/palabras_sin_muletillas.hpp"
#include "voz/preguntas_oidas.hpp"

namespace tovel::voz {

JSON_DEFINIR(Lugar, json::enumeracion("siempre", "inicio", "suelta", "coletilla"))

namespace limpieza {
namespace {

/// Whether the normalised word is a joining word heard a letter apart: with one letter changed,
/// added or dropped, or two side by side swapped, and one of its letters left. Between two items of
/// a series, the recogniser writes «pero» as «pelo», «peo» or «peor», «o» as «lo».
bool enlace_mal_oido(std::string_view forma) {
    static constexpr std::array<std::string_view, 5> enlaces{"y", "e", "o", "u", "pero"};
    const std::u32string oida = base::a_caracteres(forma);
    const auto a_una_letra = [&](std::string_view escrito) {
        const std::u32string enlace = base::a_caracteres(escrito);
        std::u32string_view corta = enlace, larga = oida;
        if (corta.size() > larga.size()) std::swap(corta, larga);
        // A joining word of one letter changed is another word: «a» is no «o».
        if (larga.size() - corta.size() > 1 || corta == larga ||
            (enlace.size() == 1 && larga.size() == 1))
            return false;
        const auto primera =
            static_cast<size_t>(std::ranges::mismatch(corta, larga).in1 - corta.begin());
        if (corta.size() < larga.size()) return larga.substr(primera + 1) == corta.substr(primera);
        if (larga.substr(primera + 1) == corta.substr(primera + 1)) return true;
        return primera + 1 < corta.size() && corta[primera] == larga[primera + 1] &&
               corta[primera + 1] == larga[primera] &&
               larga.substr(primera + 2) == corta.substr(primera + 2);
    };
    // A word that waits for its noun makes the item after it that noun, «Pues, hoy en día,»: no
    // series is told from it.
    return !oida.empty() && !enlaza(forma) && !espera_un_nombre(forma) &&
           std::ranges::any_of(enlaces, a_una_letra);
}

/// Whether the normalised word is a verb as it is named, «dejar», «hacer», «hacerlo»: it ends on
/// «ar», «er» or «ir», or on one of them and a pronoun that goes with it.
bool infinitivo(std::string_view forma) {
    const auto es_verbo = [](std::string_view verbo) {
        constexpr size_t letras_minimas = 4;  // fewer, and it is «mar», «ser»… said as a name
        return verbo.size() >= letras_minimas &&
               (verbo.ends_with("ar") || verbo.ends_with("er") || verbo.ends_with("ir"));
    };
    if (es_verbo(forma)) return true;
    for (size_t largo = 2; largo <= 3 && largo < forma.size(); ++largo)
        if (pronombre_atono(forma.substr(forma.size() - largo)) &&
            es_verbo(forma.substr(0, forma.size() - largo)))
            return true;
    return false;
}

/// Whether a word after the one at `i`, up to the one at `coma`, opens a clause: «que», «si»,
/// «if»… An item names or says how a thing is; a word that opens a clause starts no item:
/// «Bueno, el riego, eso sí,» heard as «Bueno, tener o que eso sí,».
bool abre_una_clausula(const ContextoPalabras& palabras, size_t i, size_t coma) {
    static constexpr std::array<std::string_view, 10> abren{
        "que", "si", "cuando", "como", "donde", "porque", "that", "if", "when", "because"};
    for (size_t k = i + 1; k <= coma; ++k)
        if (base::contiene(abren, palabras.forma(k))) return true;
    return false;
}

/// Where the words after the word at `i` reach a comma, within the words of an item or two, with
/// the phrase going on after it; none where they reach a mark first, or no mark soon.
std::optional<size_t> coma_tras_un_elemento(const ContextoPalabras& palabras, size_t i) {
    const auto suelta = [&](size_t k) {
        return !palabras.acaba_en(k, {",", ".", "!", "?", ":", ";", "…"});
    };
    // Only a mark ends the phrase there: a speaker may pause at the comma for as long as between
    // phrases, and the recogniser may start a segment of its own after it: «Pues, sin prisa, …
    // regamos».
    constexpr size_t palabras_del_ultimo = 3;
    size_t coma = i + 1;
    while (coma < palabras.size() && coma <= i + 2 + palabras_del_ultimo && suelta(coma)) ++coma;
    if (coma + 1 >= palabras.size() || coma > i + 2 + palabras_del_ultimo ||
        !palabras.acaba_en(coma, {","}))
        return std::nullopt;
    return coma;
}

/// Whether the word at `i`, closed by a comma, is the first item of a series that the next words
/// end: another item, a word that joins the last one, and that last one, closed by a mark.
/// «Bueno, bonito y barato, decía mi padre» opens with a word of its phrase, said with the pause
/// of its comma. The series may be read loosely where the phrase goes on after its comma: the
/// last item may hold several words, «Bueno, bonito y de temporada, así lo compramos», the items
/// be set against each other, «lento pero seguro», or the recogniser may drop the joining word,
/// «Bueno, caro barato, el pescado…», where the two items left are no article nor preposition
/// and agree with the word in number.
/// A word that opens an aside of manner or a saying is one of its phrase too: «Pues, sin prisa,
/// regamos», «Pues, poco a poco, el puesto se llena», and the aside may name its thing in a few
/// words, «Pues, con mucho cuidado, pelamos», «Pues, sin hacer ruido, los vecinos charlan». What
/// follows a filler's comma that starts with a joining word joins the phrase to what came before,
/// «Bueno, y si tenéis dudas, …».
bool abre_una_serie(const ContextoPalabras& palabras, size_t i) {
    const auto suelta = [&](size_t k) {
        return !palabras.acaba_en(k, {",", ".", "!", "?", ":", ";", "…"});
    };
    // Over noise the recogniser may leave the word's comma out, though the pause after it is
    // heard: «pues sin levantar la vista, mi abuelo trabajaba…».
    if (i + 3 >= palabras.size() || !(palabras.acaba_en(i, {","}) || suelta(i))) return false;
    if (suelta(i + 1) && !base::contiene(juntan, palabras.forma(i + 1)) && suelta(i + 2) &&
        base::contiene(juntan, palabras.forma(i + 2)) &&
        (!suelta(i + 3) || palabras.cierra_frase(i + 3)))
        return true;
    // The words up to the next comma, with the phrase going on after it: one item, the word that
    // joins the last, and a last item of up to a few words.
    const auto tras_el_elemento = coma_tras_un_elemento(palabras, i);
    if (!tras_el_elemento || abre_una_clausula(palabras, i, *tras_el_elemento)) return false;
    const size_t coma = *tras_el_elemento;
    const auto forma = [&](size_t k) -> std::string_view { return palabras.forma(k); };
    const auto nombra = [&](size_t k) { return !enlaza(forma(k)) && !espera_un_nombre(forma(k)); };
    const size_t cuantas = coma - i;
    if (base::contiene(juntan, forma(i + 1))) return false;
    static constexpr std::array<std::string_view, 2> de_manera{"sin", "con"};
    // An aside of one word more names its thing; one of two more ends on what it names, which
    // may follow an article: «Pues, con las manos,». Longer, it says what was done, «Pues, con
    // eso volvemos a casa,», and leaves the filler standing apart.
    if ((cuantas == 2 || cuantas == 3) && base::contiene(de_manera, forma(i + 1)) &&
        nombra(cuantas == 2 ? i + 2 : coma))
        return true;
    // One that says how by what was not done is as long as that saying: «Pues, sin dejar de
    // remover, añadimos…», «Pues, sin hacer caso al viento, jugamos…».
    if (cuantas >= 2 && forma(i + 1) == "sin" && infinitivo(forma(i + 2))) return true;
    if (!nombra(i + 1)) return false;
    if (cuantas == 3 && forma(i + 2) == "a" && forma(i + 3) == forma(i + 1)) return true;
    // The word that joins the last item may follow an item of two words, «muy bonito y barato»;
    // between two items of one word each, it may be heard a letter apart: «Bueno, largo pelo
    // tranquilo, el trayecto…», «Bueno, viejo perro bonito, el quiosco…».
    if (cuantas >= 3)
        return enlaza(forma(i + 2)) || (cuantas == 4 && enlaza(forma(i + 3))) ||
               (cuantas == 3 && nombra(coma) && enlace_mal_oido(forma(i + 2)));
    // Items left side by side agree in number with the word that opens them: «Bueno, buenos días,»
    // is a greeting after a filler.
    const auto plural = [&](size_t k) { return forma(k).ends_with('s'); };
    return cuantas == 2 && nombra(i + 2) && plural(i + 1) == plural(i) &&
           plural(i + 2) == plural(i);
}

/// Whether the clause that opens at the word at `k` asks with its first word, after a word that
/// only links it to what came before or not: «¿Qué es lo más difícil…», «¿Y cómo…», «¿Por qué…».
/// The question's mark tells it. Without the mark, a word that asks may open an exclamation, «Qué
/// frío hace, ¿no?», which takes a tag; but over a noise near the voice the recogniser loses
/// marks, and accents too, and then a word that asks with its accent, or one that counts,
/// «cuantos años…», which opens no statement, tells it.
bool abre_preguntando(const ContextoPalabras& palabras, size_t k, size_t hasta) {
    static constexpr std::array<std::string_view, 5> tildes{"á", "é", "í", "ó", "ú"};
    const bool marcada = base::recortar(palabras[k].texto).starts_with("¿");
    if (k + 1 < hasta && enlaza(palabras.forma(k))) ++k;
    if (k + 1 < hasta && palabras.forma(k) == "por" && palabras.forma(k + 1) == "que") ++k;
    const std::string& forma = palabras.forma(k);
    if (!pregunta_en_espanol(forma)) return false;
    if (marcada) return true;
    return palabras.sobre_ruido() &&
           (forma.starts_with("cuant") || std::ranges::any_of(tildes, [&](std::string_view tilde) {
                return palabras[k].texto.find(tilde) != std::string::npos;
            }));
}

/// Whether the word at `i` ends a question of its own words, and is what that question asks
/// about, not a tag that asks for assent to a statement: after a clause that asks, «¿Qué es lo
/// más difícil del huerto?» heard as «… de ver, ¿no?»; said on, with no comma, from a question
/// opened on an earlier word of its phrase, «¿Vienes o no?», or from the word that asks right
/// before it, «¿Por qué no?», «¿Cómo no?», whose opening mark the recogniser may leave out. A
/// question that asks yes or no may take a tag after its comma: «¿Es muy largo, no?».
bool cierra_su_pregunta(const ContextoPalabras& palabras, size_t i) {
    static constexpr std::array<std::string_view, 3> antes_preguntan{"que", "como", "porque"};
    const auto abre_pregunta = [&](size_t k) {
        return base::recortar(palabras[k].texto).starts_with("¿");
    };
    if (i == 0) return false;
    // A tag that opens its own question, or stands after a comma, is said apart from the words
    // before it.
    const bool suelta = abre_pregunta(i) || palabras.acaba_en(i - 1, {","});
    if (!suelta && base::contiene(antes_preguntan, palabras.forma(i - 1))) return true;
    for (size_t k = i; k-- > 0;) {
        if (palabras.acaba_en(k, {".", "!", "?", ":", ";", "…"})) return false;
        const bool abre_clausula = k == 0 || palabras.abre_frase(k) ||
                                   palabras.acaba_en(k - 1, {",", ".", "!", "?", ":", ";", "…"});
        if (abre_clausula && abre_preguntando(palabras, k, i)) return true;
        if (!suelta && abre_pregunta(k)) return true;
        if (palabras.abre_frase(k)) return false;
    }
    return false;
}

bool lugar_cumple(const ContextoPalabras& palabras, Lugar lugar, size_t primera, size_t ultima) {
    switch (lugar) {
        case Lugar::Siempre: return true;
        // The speaker who answers another may open with it, whatever mark the recogniser put
        // on the other's last word.
        case Lugar::Inicio:
            return (palabras.abre_frase(primera) || palabras.abre_turno(primera)) &&
                   (palabras.seguida_de_pausa(ultima) || palabras.cierra_frase(ultima)) &&
                   !abre_una_serie(palabras, ultima);
        // Right after an article or a preposition, with no pause between, it is the thing they
        // wait for: «la ladera del este, junto a la ermita».
        case Lugar::Suelta:
            return palabras.seguida_de_pausa(ultima) &&
                   (primera == 0 || palabras.seguida_de_pausa(primera - 1) ||
                    !espera_un_nombre(palabras.forma(primera - 1)));
        case Lugar::Coletilla: break;
    }
    // "es así, ¿no?" is a tag; a "¿No?" that opens its phrase is a real question. One that the
    // next phrase opens on again, and goes on from, is its first word said twice, «No. No bebáis
    // del arroyo…»: a speaker who ends a phrase on a tag goes on with other words, or says the
    // tag again alone, «es fácil, ¿no? ¿No?».
    if (const size_t otra = ultima + 1;
        otra < palabras.size() && palabras.forma(otra) == palabras.forma(ultima) &&
        !palabras.cierra_frase(otra) &&
        !palabras.acaba_en(otra, {",", ".", "!", "?", "…", ";", ":"}))
        return false;
    const bool tras_coma = primera > 0 && palabras.acaba_en(primera - 1, {","});
    if (cierra_su_pregunta(palabras, primera)) return false;
    if (palabras[ultima].texto.contains('?')) return tras_coma || !palabras.abre_frase(primera);
    return tras_coma && palabras.cierra_frase(ultima);
}

/// How many words the filler takes at that position; 0 when it is not there.
size_t palabras_de(const Muletilla& muletilla, const ContextoPalabras& palabras, size_t desde) {
    size_t hasta = desde;
    for (const std::string_view parte : base::partir(muletilla.texto, ' ')) {
        if (hasta == palabras.size() || palabras.forma(hasta++) != parte) return 0;
    }
    return lugar_cumple(palabras, muletilla.lugar, desde, hasta - 1) ? hasta - desde : 0;
}

/// Whether the word after `i` is the same word as it, with the same marks, and follows it with no
/// pause between.
bool copia_de(const ContextoPalabras& palabras, size_t i) {
    const auto escrita = [&](size_t k) {
        return base::minusculas(base::recortar(palabras[k].texto));
    };
    return palabras.forma(i + 1) == palabras.forma(i) && escrita(i + 1) == escrita(i) &&
           !palabras.seguida_de_pausa(i);
}

std::string motivo_de(const Muletilla& muletilla) {
    static constexpr std::array<std::string_view, 4> motivos{
        "Muletilla «{}»", "«{}» de relleno al principio de la frase",
        "«{}» suelto, sin nada que señalar", "«¿{}?» de relleno al final de la frase"};
    return fmt::format(fmt::runtime(motivos.at(static_cast<size_t>(muletilla.lugar))),
                       muletilla.texto);
}

}  // namespace

bool puede_abrir_una_serie(const ContextoPalabras& palabras, size_t i) {
    const auto coma = coma_tras_un_elemento(palabras, i);
    return coma && pueden_ser_sus_elementos(palabras, i, *coma);
}

bool pueden_ser_sus_elementos(const ContextoPalabras& palabras, size_t i, size_t coma) {
    return !abre_una_clausula(palabras, i, coma) && !espera_su_nombre(palabras[coma].texto);
}

bool abre_una_clausula_tras(const ContextoPalabras& palabras, size_t i) {
    return i + 1 < palabras.size() &&
           (abre_una_clausula(palabras, i, i + 1) || base::contiene(juntan, palabras.forma(i + 1)));
}

std::vector<Muletilla> muletillas_por_defecto() {
    using enum Lugar;
    return {{"eh"},           {"ehh"},          {"eeh"},          {"ehm"},
            {"em"},           {"emm"},          {"mm"},           {"mmm"},
            {"hmm"},          {"o sea"},        {"este", Suelta}, {"bueno", Inicio},
            {"pues", Inicio}, {"no", Coletilla}};
}

Resultado<Muletilla> leer_muletilla(std::string_view texto) {
    const size_t arroba = texto.rfind('@');
    std::optional<Lugar> lugar = Lugar::Siempre;
    if (arroba != texto.npos) {
        const std::string_view nombre = base::recortar(texto.substr(arroba + 1));
        lugar = json::caso_de<Lugar>(nombre);
        if (!lugar) {
            return fallo(
                "muletilla «{}»: «{}» no es un lugar; usa siempre, inicio, suelta o coletilla",
                texto, nombre);
        }
    }
    std::vector<std::string> formas;
    for (const std::string_view palabra : base::palabras(texto.substr(0, arroba))) {
        if (std::string forma = normalizar(palabra); !forma.empty())
            formas.push_back(std::move(forma));
    }
    if (formas.empty()) return fallo("muletilla «{}» vacía", texto);
    return Muletilla{base::unir(formas, " "), *lugar};
}

bool sostenida(std::string_view formas) {
    return formas.find_first_not_of("aeiouhm") == formas.npos;
}

bool zumbido(std::string_view formas) {
    return formas.find_first_not_of("hm") == formas.npos;
}

size_t silabas(std::string_view formas) {
    constexpr std::string_view vocales = "aeiou";
    constexpr std::string_view fuertes = "aeo";
    size_t cuantas = 0;
    char anterior = 0;
    for (const char letra : formas) {
        // Two strong vowels side by side are two syllables: «o sea», «ahora»; a weak one joins
        // the vowel beside it: «bueno».
        const bool vocal = vocales.contains(letra);
        const bool de_hiato =
            fuertes.contains(letra) && anterior != 0 && fuertes.contains(anterior);
        if (vocal && (!vocales.contains(anterior) || de_hiato)) ++cuantas;
        anterior = vocal ? letra : 0;
    }
    return std::max<size_t>(cuantas, 1);
}

size_t picos_propios(std::string_view formas) {
    constexpr std::string_view vocales = "aeiou";
    constexpr std::string_view debiles = "iu";
    // A hiss held at the end: «Pues...» with its «s» drawn out.
    constexpr std::string_view siseos = "sfjz";
    size_t picos = silabas(formas);
    for (size_t i = 1; i < formas.size(); ++i) {
        const char antes = formas[i - 1], letra = formas[i];
        if (vocales.contains(antes) && vocales.contains(letra) &&
            (debiles.contains(antes) || debiles.contains(letra)))
            ++picos;
    }
    if (!formas.empty() && siseos.contains(formas.back())) ++picos;
    return picos;
}

double largo_maximo_de_muletilla(std::string_view formas, std::optional<double> por_silaba,
                                 bool solo_sus_silabas) {
    constexpr double silaba_lenta = 0.25;
    constexpr double holgura = 0.15;
    constexpr double sonido_sostenido = 1.5;
    if (sostenida(formas)) return sonido_sostenido;
    // However fast the speaker, no filler is said in less: a hearing that puts the pace a little
    // quick must not lose a real one.
    constexpr double silaba_rapida = 0.2;
    const auto cuantas = static_cast<double>(silabas(formas));
    // Said on its own, a filler is drawn out by about one more of the speaker's syllables; a
    // phrase that opens with its sounds goes on for more of them. A voice that rises and falls
    // once for each of the filler's syllables, no more and no fewer, holds no other word's: the
    // speaker who draws the filler out holds its last sound, «Pues...» with its «s», for as long
    // as two more syllables.
    const double alargada = solo_sus_silabas ? 2 : 1;
    if (por_silaba) return std::max((cuantas + alargada) * *por_silaba, cuantas * silaba_rapida);
    return cuantas * silaba_lenta + holgura;
}

double largo_minimo_de_muletilla(std::string_view formas, std::optional<double> por_silaba) {
    // Of one syllable of the speaker's, the least that a hesitation is held for: the pace is the
    // middle of the paces of their phrases, which spread around it, and holds the breaks between
    // their words. The last syllable of a word, unstressed, is said in half of one or less, «de»
    // of «borde,» heard as «eh,»; a speaker who hesitates only briefly, «Eh...» said on its own
    // between pauses, still holds the sound for more than half of one.
    constexpr double de_una_silaba = 0.55;
    // A hum, said with the lips closed and no vowel, is held longer still, for half as long again
    // as a syllable: a word that starts with its sound, «Emma» heard as «MM,», is said in about
    // one.
    constexpr double de_un_zumbido = 1.5;
    if (!por_silaba || !sostenida(formas)) return 0;
    return (zumbido(formas) ? de_un_zumbido : de_una_silaba) * *por_silaba;
}

size_t muletilla_en(const ContextoPalabras& palabras, size_t i) {
    size_t largo = 0;
    for (const Muletilla& muletilla : palabras.opciones().muletillas)
        largo = std::max(largo, palabras_de(muletilla, palabras, i));
    return largo;
}

std::vector<CorteDePalabras> muletillas(const ContextoPalabras& palabras) {
    std::vector<CorteDePalabras> propuestas;
    for (size_t i = 0; i < palabras.size();) {
        const Muletilla* elegida = nullptr;
        size_t largo = 1;
        for (const Muletilla& muletilla : palabras.opciones().muletillas) {
            const size_t cuantas = palabras_de(muletilla, palabras, i);
            if (cuantas < largo) continue;
            elegida = &muletilla;
            largo = cuantas;
        }
        if (elegida) {
            // The recogniser may write the filler's last word twice over its one sound, the copy
            // with the same marks right after it: «fácil, ¿no? ¿No?», where the copy then seems
            // to open a question of its own. The filler takes the copy with it.
            while (i + largo < palabras.size() && copia_de(palabras, i + largo - 1)) ++largo;
            propuestas.push_back(
                palabras.proponer(i, i + largo, TipoPropuesta::Muletilla, motivo_de(*elegida)));
            propuestas.back().lugar = elegida->lugar;
        }
        i += largo;
    }
    return propuestas;
}

}  // namespace limpieza
}  // namespace tovel::voz
