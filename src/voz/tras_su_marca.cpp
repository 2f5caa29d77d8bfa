#include "voz/tras_su_marca.hpp"

namespace tovel::voz::limpieza {

bool dicha_tras_su_marca(const PalabrasSinMuletillas& palabras, size_t c, size_t largo_max) {
    for (size_t n = largo_max; n >= 2; --n) {
        if (c + 2 * n > palabras.size() || palabras.coinciden(c, c + n, n) < n) continue;
        for (size_t tras = c + 1; tras < c + n; ++tras) {
            if (palabras.acaba_en(tras - 1, {",", ".", ";", ":", "!", "?", "…"}) &&
                tras + 2 * n <= palabras.size() && palabras.coinciden(tras, tras + n, n) == n)
                return true;
        }
    }
    return false;
}

}  // namespace tovel::voz::limpieza
