#include "voz/partes_de_un_todo.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/utiles.hpp"
#include "voz/clausulas_de_una_forma.hpp"
#include "voz/habla.hpp"

namespace tovel::voz::limpieza {
namespace {

/// Whether the normalised word names a part of a whole, set against the other parts that the
/// clauses after it name alike: «some days…, some days…», «a veces…, a veces…», «ni…, ni…». The
/// singular names one too, «alguna tarde…, alguna tarde…», and it is what the recogniser writes
/// of a plural whose last sound it runs into the next word: «Algunas tardes» heard «alguna star».
/// «veces» names one only after «a»: alone it is what the recogniser may write of another word,
/// «Los peces suben en mayo.» heard «Los veces suen en hype,».
bool nombra_una_parte(std::string_view antes, std::string_view forma) {
    static constexpr std::array<std::string_view, 20> partes{
        "some",   "sometimes", "algunos", "algunas", "alguno", "alguna", "algun",
        "veces",  "ni",        "neither", "unos",    "unas",   "otros",  "otras",
        "others", "muchos",    "muchas",  "many",    "few",    "most"};
    return base::contiene(partes, forma) && (forma != "veces" || antes == "a");
}

/// The first words of a clause, at most, among which the word that names its part stands.
constexpr size_t cabeza_de_la_parte = 2;

/// Whether the second telling, from `s` up to `fin`, says the first, from `c` up to `s`, word for
/// word but for one word past the words that name the part, in place of which it says one or two
/// of its own: what it says of its own part, «Some of us walk to work. Some of us drive to work.»,
/// «Muchos niños van andando al colegio. Muchos niños van en coche al colegio.». Not another form
/// of the same word, «walk» for «walks», nor words put in, «…catch fish, …catch more fish», nor
/// the word said again beside them, which mend the first.
bool otra_cosa_de_su_parte(const PalabrasSinMuletillas& palabras, size_t c, size_t s,
                           size_t iguales, size_t fin) {
    constexpr size_t suyas_max = 2;  // words the second says in place of the first's one
    const size_t n = s - c, m = fin + 1 - s;
    if (m < n || m > n + suyas_max - 1) return false;
    size_t delante = std::min(iguales, n);
    while (delante < n && palabras.forma(c + delante) == palabras.forma(s + delante)) ++delante;
    size_t detras = 0;
    while (detras < n - delante &&
           palabras.forma(c + n - 1 - detras) == palabras.forma(s + m - 1 - detras))
        ++detras;
    if (n - delante - detras != 1) return false;
    const std::string_view una = palabras.forma(c + delante);
    for (size_t k = s + delante; k < s + m - detras; ++k) {
        const std::string_view otra = palabras.forma(k);
        if (una == otra || otra_forma_de(una, otra) || otra_forma_de(otra, una)) return false;
    }
    return true;
}

}  // namespace

bool reparten_un_todo(const PalabrasSinMuletillas& palabras, size_t c, size_t s, size_t iguales) {
    // A last word that the voice does not bear out may have been put by the recogniser on the
    // tail of the one before, «a veces sale bien,»: the first ends whole still where that one can
    // end a clause too, or waits for a noun, which the recogniser wrote after it because one was
    // said, «Some plants love the sun,».
    if (iguales == 0 || c + iguales >= s || s + iguales >= palabras.size() ||
        !palabras.acaba_en(s - 1, {",", "."}) || !cierra_una_clausula(palabras.forma(s - 1)) ||
        (palabras.sin_voz_propia(s - 1) && !cierra_una_clausula(palabras.forma(s - 2)) &&
         !espera_un_nombre(palabras.forma(s - 2))))
        return false;
    bool parte = false;
    for (size_t k = c; k < c + std::min(iguales, cabeza_de_la_parte); ++k)
        parte = parte || nombra_una_parte(k > c ? palabras.forma(k - 1) : "", palabras.forma(k));
    if (!parte) return false;
    // One clause each: no mark within the first.
    for (size_t k = c; k + 1 < s; ++k)
        if (palabras.acaba_en(k, {",", ".", "!", "?", ";", ":", "…"})) return false;
    // The second says its own of its part up to where its phrase ends, and does not end as the
    // first did: who takes a telling again to change a word of it says the rest again, up to the
    // word it ended on, «Some days we catch fish, some days we catch more fish». A word of the
    // first's may come back in the second, «algunos años da mucho, algunos años no da casi nada»,
    // and so may all of them but one, where that one says what this part does that the other
    // does not: «Some of us walk to work. Some of us drive to work.».
    const std::string_view ultima = palabras.forma(s - 1);
    for (size_t k = s + iguales; k < palabras.size(); ++k) {
        const bool cierra =
            palabras.acaba_en(k, {",", ".", "!", "?", ";", ":", "…"}) || palabras.cierra_frase(k);
        if (palabras.forma(k) == ultima || otra_forma_de(ultima, palabras.forma(k)))
            return cierra && otra_cosa_de_su_parte(palabras, c, s, iguales, k);
        if (cierra) return true;
    }
    return false;
}

}  // namespace tovel::voz::limpieza
