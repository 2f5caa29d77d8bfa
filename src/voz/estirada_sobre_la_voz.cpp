#include "voz/estirada_sobre_la_voz.hpp"

#include <algorithm>

namespace tovel::voz {

double voz_bajo(std::span<const proyecto::Palabra> palabras, std::span<const proyecto::Tramo> voz) {
    double cuanta = 0;
    for (const proyecto::Palabra& palabra : palabras)
        for (const proyecto::Tramo& tramo : voz)
            cuanta += std::max(
                std::min(tramo.hasta, palabra.t1) - std::max(tramo.desde, palabra.t0), 0.0);
    return cuanta;
}

size_t antes_de_la_estirada(std::span<const proyecto::Palabra> palabras,
                            std::span<const proyecto::Tramo> voz, double voz_despues) {
    size_t n = palabras.size();
    while (n > 0 && voz_bajo(palabras.subspan(n - 1, 1), voz) <= voz_de_una_palabra) --n;
    if (n == 0) return 0;
    // Where the words after it hold no voice either, the alignment found none of the text on the
    // voice: nothing tells which of its words lie where they were said.
    const double despues = voz_bajo(palabras.subspan(n), voz) + voz_despues;
    return despues >= voz_de_lo_que_sigue ? n : 0;
}

}  // namespace tovel::voz
