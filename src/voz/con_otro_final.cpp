#include "voz/con_otro_final.hpp"

#include "voz/habla.hpp"

namespace tovel::voz::limpieza {

bool con_otro_final(const PalabrasSinMuletillas& palabras, size_t c, size_t n, size_t s, size_t m) {
    // Four words said again before the one changed: fewer are a frame that sayings share,
    // «Some like it hot. Some like it cold.».
    constexpr size_t dichas_antes = 4;
    constexpr size_t cerca_del_final = 2;  // words before the last, where what leads to it stands
    if (m != n || n < dichas_antes + 1 || s != c + n || s + m > palabras.size() ||
        !palabras.abre_frase(c) || !palabras.abre_frase(s) ||
        !palabras.acaba_en(s - 1, {".", "!"}) || !palabras.acaba_en(s + m - 1, {".", "!"}) ||
        palabras.coinciden(c, s, n - 1) < n - 1 ||
        palabras.forma(s - 1) == palabras.forma(s + m - 1))
        return false;
    bool lleva = false;
    for (size_t k = 2; k <= cerca_del_final + 1; ++k) {
        const auto& forma = palabras.forma(c + n - k);
        lleva = lleva || espera_un_nombre(forma) || lleva_a_lo_que_nombra(forma);
    }
    // A third sentence of the same frame, after them or before, makes the two of them a series.
    const auto abre_como = [&](size_t k) {
        return k + 1 < palabras.size() && palabras.abre_frase(k) &&
               palabras.forma(k) == palabras.forma(c) &&
               palabras.forma(k + 1) == palabras.forma(c + 1);
    };
    const bool tercera = abre_como(s + m) || (c >= n && abre_como(c - n));
    return lleva && !tercera;
}

}  // namespace tovel::voz::limpieza
