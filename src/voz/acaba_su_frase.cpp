#include "voz/acaba_su_frase.hpp"

namespace tovel::voz::limpieza {

bool acaba_su_frase(const PalabrasSinMuletillas& palabras, size_t c, size_t largo_max) {
    if (palabras.abre_frase(c)) return false;
    for (size_t n = 1; n <= largo_max && c + n <= palabras.size(); ++n) {
        const size_t fin = c + n - 1, s = c + n;
        if (!palabras.cierra_frase(fin) || !palabras.acaba_en(fin, {".", "!"}) ||
            palabras.interrumpida(fin))
            continue;
        for (const size_t m : {n, n + 1, n - 1}) {
            const size_t tercera = s + m;
            if (m == 0 || tercera + m > palabras.size() || !palabras.sigue_de_cerca(s) ||
                !palabras.sigue_de_cerca(tercera))
                continue;
            if (palabras.forma(s) == palabras.forma(c) &&
                palabras.forma(s + m - 1) == palabras.forma(fin) &&
                palabras.coinciden(s, tercera, m) == m)
                return true;
        }
    }
    return false;
}

}  // namespace tovel::voz::limpieza
