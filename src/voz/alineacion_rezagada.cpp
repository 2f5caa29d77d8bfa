#include "voz/alineacion_rezagada.hpp"

#include <algorithm>
#include <cmath>

namespace tovel::voz {

std::vector<bool> rezagadas(std::span<const double> retrasos, std::span<const size_t> segmentos,
                            std::span<const double> voz_sin_palabra,
                            const std::vector<bool>& dichas_otra_vez) {
    // Late by this much, a word lies on the voice of another; by half of it, the alignment has
    // not caught up yet, and as much voice with no word is more than a pause holds.
    constexpr double lejos = 1.0;
    constexpr double alcanzada = lejos / 2;
    const size_t n = std::min({retrasos.size(), segmentos.size(), voz_sin_palabra.size()});
    std::vector<bool> tarde(n, false);
    for (size_t i = 1; i < n; ++i) {
        const bool otra_vez = i < dichas_otra_vez.size() && dichas_otra_vez[i];
        if (retrasos[i] < lejos || (segmentos[i] != segmentos[i - 1] && !otra_vez) ||
            std::abs(retrasos[i - 1]) >= lejos || voz_sin_palabra[i] < alcanzada)
            continue;
        size_t fin = i;
        while (fin < n && retrasos[fin] >= alcanzada) ++fin;
        if (fin == n || segmentos[fin] > segmentos[i] + 1) continue;
        for (size_t k = i; k < fin; ++k) tarde[k] = true;
        i = fin;
    }
    return tarde;
}

}  // namespace tovel::voz
