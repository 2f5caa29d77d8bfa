/*
 * Finds the smallest shift, within reach, that brings one end of a stretch onto a target, by
 * trying every target against the start and then the end.
 */
#include "linea/iman.hpp"

#include <limits>

namespace tovel::linea {

Ajustado Iman::ajustar(const proyecto::Proyecto& proyecto, double t, double largo,
                       const std::unordered_set<std::string_view>& excluidos) const {
    Ajustado mejor{t};
    if (!alcance) return mejor;
    double menor = std::numeric_limits<double>::infinity();

    // With `largo` 5 and `t` 10, a clip starting at 15.2 meets the end and gives `t` 10.2 and
    // `punto` 15.2.
    for (const double extremo : {0.0, largo}) {
        const auto probar = [&](double punto, std::string_view clip = {}) {
            const double distancia = std::abs(punto - (t + extremo));
            // An equal distance loses, so the earlier target wins, and the start wins over the
            // end.
            if (distancia > *alcance || distancia >= menor || excluidos.contains(clip)) return;
            menor = distancia;
            mejor = {punto - extremo, punto};
        };
        probar(0);
        if (cursor) probar(*cursor);
        for (const auto& marcador : proyecto.marcadores) {
            probar(marcador.t);
            probar(marcador.t + marcador.duracion);
        }
        for (const auto& pista : proyecto.pistas) {
            for (const auto& clip : pista.clips) {
                probar(clip.inicio, clip.id);
                probar(clip.fin(), clip.id);
            }
        }
    }
    return mejor;
}

}  // namespace tovel::linea
