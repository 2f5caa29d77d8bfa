#include <cmath>
#include <optional>
#include <vector>

#include "voz/sonidos_sueltos.hpp"
#include "voz/voz_en_tramos.hpp"

namespace tovel::voz::en_tramos {
namespace {

/// s: quiet this long, or longer, parts a breath from the word that follows it.
constexpr double tras_el_soplo = 0.02;

/// Where the first piece of voice of `tramo` ends, parted from the rest by quiet of
/// `tras_el_soplo` or longer, and where the voice after it begins; none where it runs on to the
/// stretch's end.
std::optional<Tramo> primer_corte(const Nivel& nivel, const Tramo& tramo) {
    const auto largo = static_cast<size_t>(std::lround(tras_el_soplo / salto));
    const size_t hasta = nivel.ventana_en(tramo.hasta);
    size_t callada = 0;
    for (size_t i = nivel.ventana_en(tramo.desde); i <= hasta; ++i) {
        if (!nivel.suena(i)) {
            ++callada;
            continue;
        }
        if (callada >= largo)
            return Tramo{static_cast<double>(i - callada - 1) * salto + ventana,
                         static_cast<double>(i) * salto};
        callada = 0;
    }
    return std::nullopt;
}

}  // namespace

std::vector<Tramo> sin_sonidos_de_ninguna_palabra(std::vector<Tramo> tramos, const Nivel& nivel,
                                                  const Silencios& voz) {
    // Where the noise lies near the voice, its breaths do not show.
    if (voz.ruido_cercano || voz.envolvente.empty() ||
        voz.envolvente_agudos.size() != voz.envolvente.size())
        return tramos;
    const double voz_db = silencios::percentil({voz.envolvente.begin(), voz.envolvente.end()}, 99);
    const auto ninguna = [&](const Tramo& tramo) {
        return silencios::de_ninguna_palabra(voz, {tramo.desde, tramo.hasta}, voz_db);
    };
    // Voice that lasts longer than any breath is a word's, however soft.
    std::erase_if(tramos,
                  [&](const Tramo& tramo) { return tramo.largo() <= pausa && ninguna(tramo); });
    for (Tramo& tramo : tramos) {
        const auto corte = primer_corte(nivel, tramo);
        if (corte && corte->desde - tramo.desde > silaba && ninguna({tramo.desde, corte->desde}))
            tramo.desde = corte->hasta;
    }
    return tramos;
}

}  // namespace tovel::voz::en_tramos
