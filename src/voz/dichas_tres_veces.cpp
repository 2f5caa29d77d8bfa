#include <cmath>

#include "voz/clausulas_dichas_otra_vez.hpp"

namespace tovel::voz::clausulas {

/// Words said three times straight on, the pause that parts two stretches of voice falling before
/// the third telling: the recogniser came a telling late on them, heard the first over the second's
/// voice and the second over the third's, after the pause, and piled the third where the words
/// after it start, in far less time than its sounds take at the speaker's pace `paso`. Told by its
/// sounds, the piled telling could as well be a second one that the first ran on over; here the
/// stretch after the pause shows which: with the third telling and the words after it, up to its
/// end, it is said at about the pace, and nearer it than with those words alone. The first two
/// tellings then go onto the stretch where the first starts, and the third onto the one after the
/// pause.
void devolver_la_segunda_de_tres(std::span<const proyecto::Palabra> palabras,
                                 std::span<size_t> suyo, std::span<const en_tramos::Tramo> tramos,
                                 double paso) {
    for (size_t i = 0; i < palabras.size(); ++i) {
        const size_t t = suyo[i];
        if (t + 1 >= tramos.size()) continue;
        for (size_t n = dichas_minimas; i + 3 * n < palabras.size(); ++n) {
            const size_t segunda = i + n, tercera = i + 2 * n, tras = i + 3 * n;
            if (suyo[tras] != t + 1) continue;
            if (!dichas_otra_vez(palabras, segunda, n) || !dichas_otra_vez(palabras, tercera, n))
                continue;
            bool en_los_dos = true;  // every telling on the stretch of the first or the next
            for (size_t m = i; m < tras; ++m) en_los_dos = en_los_dos && suyo[m] - t <= 1;
            const double sonidos = sonidos_entre(palabras, tercera, tras);
            if (!en_los_dos || palabras[tras - 1].t1 - palabras[tercera].t0 >= sonidos * paso / 2)
                continue;
            size_t fin = tras;  // the end of the words after it on the stretch after the pause
            while (fin < palabras.size() && suyo[fin] == t + 1) ++fin;
            const double voz = tramos[t + 1].largo();
            const double suyos = sonidos_entre(palabras, tras, fin);
            if (!al_paso(voz, (suyos + sonidos) * paso) ||
                std::abs(std::log(voz / ((suyos + sonidos) * paso))) >=
                    std::abs(std::log(voz / (suyos * paso))))
                continue;
            for (size_t m = i; m < tercera; ++m) suyo[m] = t;
            for (size_t m = tercera; m < tras; ++m) suyo[m] = t + 1;
            i = tras - 1;
            break;
        }
    }
}

}  // namespace tovel::voz::clausulas
