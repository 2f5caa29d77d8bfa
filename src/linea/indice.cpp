/*
 * Arranges clips by time for quick lookups. The index sorts each track and joins grouped
 * neighbours into runs, which are then found by binary search. Runs, sets and neighbours refer to
 * data held elsewhere, so they last only as long as it stays unchanged.
 */
#include "linea/indice.hpp"

#include "base/utiles.hpp"

namespace tovel::linea {

using proyecto::Clip;
using proyecto::Ids;
using proyecto::Pista;
using proyecto::Proyecto;
using proyecto::Tramo;

Indice::Indice(const Proyecto& proyecto) : duracion_(proyecto.duracion()) {
    for (const Pista& pista : proyecto.pistas) {
        auto& [id, clips, rachas] = carriles_.emplace_back(Carril{pista.id, en_orden(pista)});
        rachas.reserve(clips.size());
        double alcance = 0;
        for (const Clip* const& clip : clips) {
            // Groups g, g, none, g make three runs, since the last g is no neighbour of the first
            // two.
            if (rachas.empty() || !clip->grupo || clip->grupo != rachas.back().clips[0]->grupo)
                rachas.push_back({{&clip, 1}, clip->inicio, clip->fin()});
            Racha& racha = rachas.back();
            // Runs are spans over the sorted list, which must therefore be complete before this
            // loop.
            racha.clips = {racha.clips.data(), &clip + 1};
            racha.fin = std::max(racha.fin, clip->fin());
            racha.alcance = alcance = std::max(alcance, racha.fin);
        }
    }
}

std::span<const Indice::Racha> Indice::rachas(std::string_view pista, Tramo tramo) const {
    const Carril* carril = base::buscar(carriles_, pista, &Carril::pista);
    if (!carril) return {};
    const auto& todas = carril->rachas;
    // `alcance` never decreases, unlike `fin`, so it can be searched. Runs 0–10, 2–4 and 12–15
    // reach 10, 10 and 15; asking for 8 to 11 gives the first two, though the second ends earlier.
    const auto desde = std::ranges::lower_bound(todas, tramo.desde, {}, &Racha::alcance);
    return {desde, std::ranges::upper_bound(desde, todas.end(), tramo.hasta, {}, &Racha::inicio)};
}

const std::unordered_set<std::string_view>& ConjuntoDeIds::de(const Ids& ids) {
    if (ids != ids_) {
        // The views must point into this copy, as the caller's list may go away. The returned set
        // changes with the next different list.
        ids_ = ids;
        conjunto_.clear();
        conjunto_.insert(ids_.begin(), ids_.end());
    }
    return conjunto_;
}

std::vector<const Clip*> en_orden(const Pista& pista) {
    std::vector<const Clip*> clips;
    clips.reserve(pista.clips.size());
    for (const Clip& clip : pista.clips) clips.push_back(&clip);
    if (!std::ranges::is_sorted(clips, {}, &Clip::inicio))
        std::ranges::stable_sort(clips, {}, &Clip::inicio);
    return clips;
}

Vecinos vecinos_de(const Pista& pista, const Clip& clip) {
    const auto clips = en_orden(pista);
    // Compares addresses, so `clip` must be the track's own element; a copy has no neighbours.
    const auto suyo = std::ranges::find(clips, &clip);
    if (suyo == clips.end()) return {};
    return {suyo == clips.begin() ? nullptr : suyo[-1],
            suyo + 1 == clips.end() ? nullptr : suyo[1]};
}

}  // namespace tovel::linea
