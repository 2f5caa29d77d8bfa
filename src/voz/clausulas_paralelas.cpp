#include "voz/clausulas_paralelas.hpp"

#include <algorithm>

#include "voz/clausulas_de_una_forma.hpp"
#include "voz/con_dos_cambios.hpp"
#include "voz/habla.hpp"

namespace tovel::voz::limpieza {

bool clausulas_paralelas(const PalabrasSinMuletillas& palabras, size_t c, size_t n, size_t s,
                         size_t m) {
    const auto [delante, detras] = extremos_iguales(palabras, c, n, s, m);
    // A step phrase that opens both, «Uno por uno, los tomates se ponen rojos. / Uno por uno, los
    // pimientos se ponen rojos también.», is the saying that frames them: what each is about is
    // named after it, as what goes by those steps, and the second may end where the first did.
    constexpr size_t paso = 3;
    const bool enmarcadas = delante > paso && palabras.paso_desde(c);
    if (!enmarcadas && (s + m >= palabras.size() || cerrada(palabras, s + m - 1))) return false;
    // What each is about is named at its start, after an article or a word or two that lead to
    // it, by one word of the first (one or two of the second); the rest is said again. After the
    // saying, what each is about may be all that it changes before the word that ends the
    // first: «Mile by mile, the coast changes. / Mile by mile, the water changes colour too.».
    const size_t marco = enmarcadas ? paso : 0;
    return delante >= marco + 1 && delante <= marco + 2 && detras >= (enmarcadas ? 1 : 3) &&
           n - delante - detras == 1 && m - delante - detras <= 2;
}

bool de_un_marco(const PalabrasSinMuletillas& palabras, size_t c, size_t s, size_t iguales) {
    // The frame opens on a word said twice about a word between, as a saying of a course or of
    // time does, «poco a poco», «step by step», «year after year»: what follows it is said anew.
    constexpr size_t marco = 3;
    const size_t propias = s - c - std::min(iguales, s - c);
    if (iguales < marco || propias == 0 || s + iguales >= palabras.size() ||
        !palabras.paso_desde(c) || !cierra_una_clausula(palabras.forma(s - 1)) ||
        !cerrada(palabras, s - 1))
        return false;
    const auto& antes = palabras.forma(c + iguales - 1);
    if (espera_un_nombre(antes) || lleva_a_lo_que_nombra(antes)) return false;
    // The second's own words, to the end of its sentence: as many as the first's, one more or
    // one fewer. Where the frame alone is said again, the second goes on after it with words of
    // its own as far as it will, up to its mark: the saying goes on by its steps, «Paso a paso
    // subimos, paso a paso se ve el valle.». Over noise the first's own may be heard as fewer,
    // «suelata» for «sube la parra», and the second closed by a comma.
    const bool solo_el_marco = iguales == marco;
    for (size_t k = s + iguales;
         k < palabras.size() && (solo_el_marco || k <= s + iguales + propias); ++k) {
        if (!palabras.cierra_frase(k) && !(solo_el_marco && cerrada(palabras, k))) continue;
        const size_t suyas = k + 1 - s - iguales;
        return !palabras.acaba_en(k, {"?"}) && suyas + 1 >= propias;
    }
    return false;
}

}  // namespace tovel::voz::limpieza
