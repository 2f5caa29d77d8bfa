#include "voz/etiqueta_en_su_aliento.hpp"

#include <algorithm>
#include <limits>

#include "voz/habla.hpp"

namespace tovel::voz::limpieza {

std::optional<double> inicio_en_su_aliento(const Silencios& toma, const proyecto::Tramo& voz,
                                           double desde, double por_silaba, double largo,
                                           size_t silabas) {
    constexpr double chasquido_antes_de_la_etiqueta = 0.03;  // s: a shorter sound is no word's
    constexpr double salto = 0.002;                          // s: of the fine envelope
    constexpr double hondura_db = 15;  // under the loudest voice on either side
    // Noise near the voice fills the dips up to its own floor: one that falls to within a few dB
    // of that floor is as deep as the noise lets it be, and lies far under the voice still.
    constexpr double sobre_el_fondo_db = 4;
    constexpr double hondura_sobre_el_ruido_db = 10;
    const auto& nivel = toma.envolvente;
    const auto ventana = [&](double t) {
        return std::min(static_cast<size_t>(std::max(t, 0.0) / salto), nivel.size());
    };
    const auto mayor = [&](size_t desde, size_t hasta) {
        return desde < hasta ? *std::max_element(nivel.begin() + static_cast<long>(desde),
                                                 nivel.begin() + static_cast<long>(hasta))
                             : -std::numeric_limits<float>::infinity();
    };
    const size_t primera = ventana(std::max(
                     {voz.hasta - largo, voz.desde + chasquido_antes_de_la_etiqueta, desde})),
                 ultima = ventana(voz.hasta - por_silaba), alcance = ventana(por_silaba / 2);
    for (size_t i = ultima; i > primera; --i) {
        const size_t m = i - 1;
        if (m == 0 || m + 1 >= nivel.size() || nivel[m] > nivel[m - 1] || nivel[m] > nivel[m + 1])
            continue;
        const bool en_el_fondo =
            toma.ruido_cercano && nivel[m] <= toma.ruido_db + sobre_el_fondo_db;
        const double honda = en_el_fondo ? hondura_sobre_el_ruido_db : hondura_db;
        if (mayor(m > alcance ? m - alcance : 0, m) - nivel[m] < honda ||
            mayor(m + 1, std::min(m + 1 + alcance, nivel.size())) - nivel[m] < honda)
            continue;
        const double t = static_cast<double>(m) * salto;
        if (nucleos(toma, t, voz.hasta) != silabas) return std::nullopt;
        return t;
    }
    return std::nullopt;
}

}  // namespace tovel::voz::limpieza
