#include "voz/habla.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "voz/turnos.hpp"
#include "voz/voz_en_tramos.hpp"

namespace tovel::voz::limpieza {

std::string normalizar(std::string_view palabra) {
    constexpr std::u32string_view acentuadas = U"àáâäèéêëìíîïòóôöùúûü";
    constexpr std::u32string_view vocales = U"aeiou";
    std::string forma;
    for (const char32_t caracter : base::a_caracteres(base::minusculas(palabra))) {
        if (!base::es_alfanumerico(caracter)) continue;
        const size_t lugar = acentuadas.find(caracter);
        base::anadir_caracter(forma, lugar == acentuadas.npos ? caracter : vocales[lugar / 4]);
    }
    return forma;
}

bool espera_un_nombre(std::string_view forma) {
    static constexpr std::array<std::string_view, 22> esperan{
        "a",  "an", "the", "my", "your", "our", "their", "el",   "la", "los", "las",
        "un", "al", "del", "de", "en",   "con", "por",   "para", "su", "sus", "mis"};
    return base::contiene(esperan, forma);
}

bool pronombre_atono(std::string_view forma) {
    static constexpr std::array<std::string_view, 11> pronombres{
        "me", "te", "se", "lo", "la", "le", "nos", "os", "los", "las", "les"};
    return base::contiene(pronombres, forma);
}

namespace {

/// The word as written, lower case, its letters and digits only: its accents kept.
std::string letras_de(std::string_view texto) {
    std::string forma;
    for (const char32_t caracter : base::a_caracteres(base::minusculas(texto)))
        if (base::es_alfanumerico(caracter)) base::anadir_caracter(forma, caracter);
    return forma;
}

}  // namespace

bool espera_su_nombre(std::string_view texto) {
    static constexpr std::array<std::string_view, 2> posesivos{"mi", "tu"};
    return espera_un_nombre(normalizar(texto)) || base::contiene(posesivos, letras_de(texto));
}

bool enlaza(std::string_view forma) {
    static constexpr std::array<std::string_view, 10> enlaces{"and", "but",  "so", "or", "y",
                                                              "e",   "pero", "o",  "u",  "ni"};
    return base::contiene(enlaces, forma);
}

bool anade_a_lo_dicho(std::string_view forma, std::string_view siguiente) {
    static constexpr std::array<std::string_view, 4> en_ingles{"too", "also", "again", "either"};
    static constexpr std::array<std::string_view, 3> en_espanol{"tambien", "ademas", "tampoco"};
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 2> de_dos{
        {{"as", "well"}, {"otra", "vez"}}};
    return base::contiene(en_ingles, forma) || base::contiene(en_espanol, forma) ||
           base::contiene(de_dos, std::pair{forma, siguiente});
}

bool lleva_al_siguiente_paso(std::string_view forma) {
    static constexpr std::array<std::string_view, 3> llevan{"then", "luego", "despues"};
    return base::contiene(llevan, forma);
}

bool une_a_lo_dicho(std::string_view forma) {
    static constexpr std::array<std::string_view, 14> unen{
        "is",   "are",  "was",   "were",   "es",      "son", "era",
        "eran", "esta", "estan", "estaba", "estaban", "fue", "fueron"};
    return base::contiene(unen, forma);
}

bool lleva_a_lo_que_nombra(std::string_view forma) {
    static constexpr std::array<std::string_view, 8> llevan{"at", "from", "in",   "into",
                                                            "of", "to",   "with", "for"};
    return base::contiene(llevan, forma);
}

bool asiente(std::string_view texto, bool sin_tildes) {
    static constexpr std::array<std::string_view, 6> asienten{"sí",  "eso",  "exacto",
                                                              "yes", "yeah", "exactly"};
    const std::string forma = letras_de(texto);
    // A mark straight after a word that waits for what it opens tells the word of assent heard
    // otherwise: «sin» is «sí» with the nasal of the pause after it, and «si», over a noise that
    // may take its accent, a condition waiting for its clause.
    const bool cerrada = texto.find_last_of(",.!;") == texto.size() - 1;
    return base::contiene(asienten, forma) ||
           (cerrada && (forma == "sin" || (sin_tildes && forma == "si")));
}

/// How many syllables the voice from `desde` to `hasta` holds, by its level: each vowel is a peak
/// of it that stands out of the dips on either side. The level is smoothed over less than a
/// syllable first, so that the ripple within a sound counts for none.
size_t nucleos(const Silencios& toma, double desde, double hasta, double relieve) {
    constexpr double salto = 0.002, ventana = 0.005;  // of the fine envelope
    constexpr size_t alrededor = 10;                  // windows either side, some 40 ms in all
    const auto& nivel = toma.envolvente;
    if (nivel.empty() || !(desde < hasta)) return 0;
    const auto ventana_de = [&](double t) {
        const double i = std::round(std::max(t - ventana / 2, 0.0) / salto);
        return std::min(static_cast<size_t>(i), nivel.size() - 1);
    };
    size_t cuantos = 0;
    bool subiendo = true;
    double extremo = -std::numeric_limits<double>::infinity();
    for (size_t i = ventana_de(desde), ultima = ventana_de(hasta); i <= ultima; ++i) {
        const size_t primera = base::restar(i, alrededor);
        const size_t fin = std::min(i + alrededor + 1, nivel.size());
        double suma = 0;
        for (size_t j = primera; j < fin; ++j) suma += nivel[j];
        const double db = suma / static_cast<double>(fin - primera);
        if (subiendo) {
            extremo = std::max(extremo, db);
            if (db < extremo - relieve) ++cuantos, subiendo = false, extremo = db;
        } else {
            extremo = std::min(extremo, db);
            if (db > extremo + relieve) subiendo = true, extremo = db;
        }
    }
    return subiendo ? cuantos + 1 : cuantos;
}

ContextoPalabras::ContextoPalabras(const proyecto::Transcripcion& transcripcion,
                                   const OpcionesLimpieza& opciones, const Silencios* voz,
                                   const Timbre* timbre)
    : palabras_(transcripcion.palabras), opciones_(opciones), voz_(voz) {
    for (size_t i = 0; i < size(); ++i) {
        formas_.push_back(normalizar(palabras_[i].texto));
        abre_frase_.push_back(i == 0 || acaba_en(i - 1, {".", "!", "?", ":", ";", "…"}) ||
                              hueco_tras(i - 1) >= 2 * opciones.pausa);
    }
    for (const proyecto::Segmento& segmento : transcripcion.segmentos) {
        if (segmento.primera < size()) abre_frase_[segmento.primera] = true;
    }
    // «Or» and «our» sound alike in many English voices, and the recogniser may write the linking
    // word said alone as the possessive: «…later. / Or, / you can order…» heard «Our, you can…»,
    // «Or, / or we clean…» heard «Our, our we clean…». A possessive waits for the thing it names:
    // closed by a mark, or before a word that names the one who does something, it names nothing.
    // Said again straight after such a word, «Our, / our warm oven.», it is that word again, as the
    // two tellings of one word sound alike.
    static constexpr std::array<std::string_view, 7> quien{"i",  "we",  "you", "they",
                                                           "he", "she", "it"};
    bool leida_como_enlace = false;
    for (size_t i = 0; i < size(); ++i) {
        const bool posesivo = formas_[i] == "our";
        if (posesivo && (leida_como_enlace || i + 1 == size() ||
                         acaba_en(i, {",", ".", "!", "?", ";", ":", "…"}) || interrumpida(i) ||
                         base::contiene(quien, formas_[i + 1])))
            formas_[i] = "or";
        leida_como_enlace = posesivo && formas_[i] == "or";
    }
    abre_turno_.assign(size(), false);
    if (timbre) {
        for (const size_t i : abren_turno(palabras_, abre_frase_, opciones.pausa, *timbre,
                                          voz && voz->ruido_cercano))
            abre_turno_[i] = true;
    }
}

bool ContextoPalabras::acaba_en(size_t i, std::initializer_list<std::string_view> finales) const {
    const std::string_view texto = en_tramos::sin_lo_que_cierra(palabras_[i].texto);
    return std::ranges::any_of(finales, [&](std::string_view fin) { return texto.ends_with(fin); });
}

bool ContextoPalabras::cierra_frase(size_t i) const {
    return i + 1 == size() || abre_frase(i + 1);
}

bool ContextoPalabras::seguida_de_pausa(size_t i) const {
    return i + 1 == size() || acaba_en(i, {","}) || interrumpida(i) ||
           hueco_tras(i) >= opciones_.pausa;
}

bool ContextoPalabras::sobre_ruido() const {
    return voz_ && voz_->ruido_cercano;
}

size_t ContextoPalabras::voces_entre(size_t i, size_t j, double hueco) const {
    if (!voz_) return 0;
    const auto medio = [&](size_t k) { return (palabras_[k].t0 + palabras_[k].t1) / 2; };
    return silencios::tramos_de_voz(*voz_, medio(i), medio(j), hueco).size();
}

std::optional<proyecto::Tramo> ContextoPalabras::voz_de(size_t i, size_t j, double hueco) const {
    if (!voz_) return std::nullopt;
    const auto medio = [&](size_t k) { return (palabras_[k].t0 + palabras_[k].t1) / 2; };
    const auto tramos = silencios::tramos_de_voz(*voz_, medio(i), medio(j), hueco);
    if (tramos.empty()) return std::nullopt;
    return proyecto::Tramo{tramos.front().desde, tramos.back().hasta};
}

size_t ContextoPalabras::nucleos_entre(size_t i, size_t j) const {
    return voz_ ? nucleos(*voz_, palabras_[i].t0, palabras_[j].t0) : 0;
}

bool ContextoPalabras::sin_voz_propia(size_t i) const {
    constexpr double sin_largo = 0.08;  // s: too short for a syllable of its own before a pause
    if (!voz_ || i == 0 || !seguida_de_pausa(i)) return false;
    const proyecto::Palabra &palabra = palabras_[i], &anterior = palabras_[i - 1];
    return palabra.t1 - palabra.t0 < sin_largo &&
           nucleos(*voz_, anterior.t0, palabra.t1) <= silabas(formas_[i - 1]);
}

std::vector<double> ContextoPalabras::huecos_en_palabras() const {
    constexpr double hueco = 0.04;  // a break, as between words
    std::vector<double> huecos;
    if (!voz_) return huecos;
    for (size_t i = 0; i < size(); ++i) {
        const proyecto::Palabra& palabra = palabras_[i];
        if (silabas(formas_[i]) < 2) continue;
        const auto tramos = silencios::tramos_de_voz(*voz_, palabra.t0, palabra.t1, hueco);
        double mas_largo = 0;
        for (size_t k = 1; k < tramos.size(); ++k) {
            if (tramos[k - 1].hasta > palabra.t0 && tramos[k].desde < palabra.t1)
                mas_largo = std::max(mas_largo, tramos[k].desde - tramos[k - 1].hasta);
        }
        huecos.push_back(mas_largo);
    }
    std::ranges::sort(huecos, std::greater());
    return huecos;
}

std::string ContextoPalabras::texto_de(size_t desde, size_t hasta) const {
    std::vector<std::string_view> textos;
    for (size_t i = desde; i < hasta; ++i) textos.push_back(base::recortar(palabras_[i].texto));
    return base::unir(textos, " ");
}

CorteDePalabras ContextoPalabras::proponer(size_t desde, size_t hasta, TipoPropuesta tipo,
                                           std::string motivo) const {
    const double inicio = palabras_[desde].t0;
    const double fin_palabras = palabras_[hasta - 1].t1;
    double fin = fin_palabras;
    if (hasta < size() && hueco_tras(hasta - 1) < 1) {
        fin = std::max(fin, palabras_[hasta].t0 - opciones_.margen);
    }
    const auto medio = [&](size_t i) { return (palabras_[i].t0 + palabras_[i].t1) / 2; };
    CorteDePalabras corte{
        {texto_de(desde, hasta), std::move(motivo), inicio, std::max(fin, inicio), tipo},
        fin_palabras};
    if (desde > 0) {
        corte.desde_minimo = medio(desde - 1);
        corte.inicio_de_la_de_antes = palabras_[desde - 1].t0;
        corte.antes = proyecto::Tramo{palabras_[desde - 1].t0, palabras_[desde - 1].t1};
    }
    if (hasta < size()) {
        corte.hasta_maximo = medio(hasta);
        corte.despues = proyecto::Tramo{palabras_[hasta].t0, palabras_[hasta].t1};
        corte.silabas_despues = silabas(forma(hasta));
        constexpr double alcance = 1;  // s: how far after it the words are kept
        for (size_t i = hasta + 1; i < size() && palabras_[i].t0 < palabras_[hasta].t1 + alcance;
             ++i)
            corte.tras_la_siguiente.emplace_back(medio(i), silabas(forma(i)));
    }
    if (voz_) {
        constexpr double hueco = 0.04;      // a break, as between words
        constexpr double chasquido = 0.03;  // a shorter sound is no word's
        constexpr double parada = 0.15;     // s: a stop within a word
        constexpr double silaba = 0.25;     // s: how far the words' times may be from their voice
        const double hasta_donde = std::min(corte.hasta_maximo, fin + 1);
        // Voice that runs on from the last word cut after a stop, and that a break longer than
        // any stop within a word parts from the next word's own voice where that word was put,
        // is the rest of the last word, which the recogniser ended early: «…not at night, not at
        // night.», the first «night,» ended before its vowel did; «con pan, con pan tostado.»
        // heard as «compa, compa…», the first ended on its «pa» and 0.24 s, shorter than a pause,
        // before the telling kept. That rest may break again within it, at a stop, «take,» ended
        // before its «k»: it runs up to the break. Where the noise lies too near the voice, no
        // stop can be heard to tell.
        const auto de_la_ultima = [&](const proyecto::Tramo& otra) -> std::optional<double> {
            if (hasta >= size() || voz_->ruido_cercano || otra.desde - fin_palabras > parada)
                return std::nullopt;
            const double siguiente = palabras_[hasta].t0;
            double acaba = otra.hasta;
            for (const proyecto::Tramo& suya :
                 silencios::tramos_de_voz(*voz_, otra.hasta, siguiente + silaba, hueco)) {
                if (suya.desde <= acaba || suya.duracion() < chasquido) continue;
                if (suya.desde - acaba < parada && suya.desde < siguiente - opciones_.pausa) {
                    acaba = suya.hasta;
                    continue;
                }
                if (suya.desde - acaba > parada && std::abs(suya.desde - siguiente) <= silaba)
                    return acaba;
                return std::nullopt;
            }
            return std::nullopt;
        };
        double suya_hasta = fin_palabras;
        for (const proyecto::Tramo& otra :
             silencios::tramos_de_voz(*voz_, fin_palabras, hasta_donde, hueco)) {
            if (otra.desde <= suya_hasta || otra.duracion() < chasquido) continue;
            if (const auto acaba = de_la_ultima(otra)) {
                suya_hasta = *acaba;
                continue;
            }
            corte.propuesta.t1 = std::clamp(otra.desde, fin_palabras, corte.propuesta.t1);
            corte.hasta_maximo = std::min(corte.hasta_maximo, otra.desde);
            break;
        }
    }
    return corte;
}

}  // namespace tovel::voz::limpieza
