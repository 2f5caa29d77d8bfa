// Tracks, and cuts across all of them.

#include <algorithm>
#include <compare>
#include <ranges>

#include "base/utiles.hpp"
#include "proyecto/edicion.hpp"
#include "proyecto/reglas.hpp"

namespace tovel::proyecto::edicion {

using reglas::asentar;
using reglas::cae_dentro;
using reglas::comprobar_desbloqueada;
using reglas::dividir_en;
using reglas::finitos;
using reglas::localizar_pista;
using reglas::pista_nueva;
using reglas::tiempo_no_finito;
using reglas::todo_o_nada;
using reglas::tras_la_ultima;

// The new track goes right after the last one of its type, or at the end of the list if there is
// none yet.
std::string anadir_pista(Proyecto& p, TipoPista tipo) {
    const auto lugar = tras_la_ultima(p, tipo).value_or(p.pistas.size());
    return p.pistas.insert(p.pistas.begin() + lugar, pista_nueva(p, tipo))->id;
}

Resultado<> quitar_pista(Proyecto& p, std::string_view pista) {
    const auto hallada = p.pistas.begin() + INTENTAR(localizar_pista(p, pista));
    INTENTAR(comprobar_desbloqueada(*hallada));
    if (hallada->clips.size() == 1)
        return fallo("la pista «{}» tiene un clip: quítalo antes", pista);
    if (!hallada->clips.empty()) {
        return fallo("la pista «{}» tiene {} clips: quítalos antes", pista, hallada->clips.size());
    }
    // The last track of a type can't be removed, even when it is empty.
    if (std::ranges::count(p.pistas, hallada->tipo, &Pista::tipo) == 1) {
        return fallo("«{}» es la única pista de su tipo", pista);
    }
    p.pistas.erase(hallada);
    return {};
}

namespace {

// A locked track doesn't count as spare, even when it has no clips.
bool sobra(const Pista& pista) {
    return pista.clips.empty() && !pista.bloqueada;
}

}  // namespace

// Lists the tracks that can go while leaving at least one of each type that the project has.
Ids pistas_vacias(const Proyecto& p) {
    Ids ids;
    for (const auto tipo : {TipoPista::Video, TipoPista::Superposicion, TipoPista::Audio}) {
        // True from the start if some track of this type stays anyway, because it has clips or is
        // locked.
        bool queda_una = std::ranges::any_of(
            p.pistas, [&](const Pista& pista) { return pista.tipo == tipo && !sobra(pista); });
        for (const Pista& pista : p.pistas) {
            if (pista.tipo != tipo || !sobra(pista)) continue;
            // The exchange returns the old value, so when nothing else stays, the first empty
            // track is spared and the rest are listed. Of three empty audio tracks, the second and
            // third are returned; if a fourth has clips, all three are.
            if (std::exchange(queda_una, true)) ids.push_back(pista.id);
        }
    }
    return ids;
}

Ids quitar_pistas_vacias(Proyecto& p) {
    Ids ids = pistas_vacias(p);
    // A hand-edited file may repeat an id, and the namesake may hold clips.
    std::erase_if(p.pistas, [&](const Pista& pista) {
        return sobra(pista) && base::contiene(ids, pista.id);
    });
    return ids;
}

namespace {

// Slack for `normalizar_tramos`: ranges this short are dropped and gaps this narrow are joined.
constexpr double epsilon = 1e-6;

Resultado<> cortar(Proyecto& p, Tramo tramo) {
    for (Pista& pista : p.pistas) {
        if (pista.bloqueada) continue;
        // By index: each split inserts its second piece right after, where it is met next.
        for (size_t i = 0; i < pista.clips.size(); ++i) {
            for (const double t : {tramo.desde, tramo.hasta}) {
                // Fetched again for each edge, since the split before it may have reallocated the
                // list.
                const Clip& clip = pista.clips[i];
                if (cae_dentro({clip.inicio, clip.fin()}, t)) INTENTAR(dividir_en(p, pista, i, t));
            }
        }
    }
    for (Pista& pista : p.pistas) {
        if (pista.bloqueada) continue;
        // The same differences as in `cae_dentro`, so that rounding lets no clip slip between.
        std::erase_if(pista.clips, [&](const Clip& clip) {
            return tramo.desde - clip.inicio <= tolerancia &&
                   clip.fin() - tramo.hasta <= tolerancia;
        });
        for (Clip& clip : pista.clips) {
            if (tramo.hasta - clip.inicio <= tolerancia) clip.inicio -= tramo.duracion();
        }
        asentar(pista);
    }
    return {};
}

}  // namespace

Resultado<> quitar_tramo(Proyecto& p, double desde, double hasta) {
    // Also catches a range whose end comes before its start. NaN slips past this comparison and is
    // stopped by the next line.
    if (hasta - desde < tolerancia) return fallo("el tramo está vacío");
    if (!finitos(hasta - desde)) return tiempo_no_finito();
    return todo_o_nada(p, [&] { return cortar(p, {desde, hasta}); });
}

// Returns the total time removed. The ranges are merged first, so time covered by two of them is
// counted and cut once: 1 to 2 and 5 to 7 give 3.
Resultado<double> quitar_tramos(Proyecto& p, const std::vector<Tramo>& tramos) {
    const auto limpios = normalizar_tramos(tramos);
    return todo_o_nada(p, [&]() -> Resultado<double> {
        double total = 0;
        // From the last, so that no cut moves the ranges still to be cut.
        for (const Tramo& tramo : limpios | std::views::reverse) {
            if (tramo.duracion() < tolerancia) continue;
            INTENTAR(cortar(p, tramo));
            total += tramo.duracion();
        }
        return total;
    });
}

// Returns ranges sorted by start, with no overlaps and none starting before 0.
std::vector<Tramo> normalizar_tramos(std::vector<Tramo> tramos) {
    std::erase_if(tramos, [](const Tramo& tramo) {
        // Values that aren't finite have to go before the sort, because NaN has no place in an
        // ordering.
        return !finitos(tramo.desde, tramo.hasta) || tramo.duracion() <= epsilon ||
               tramo.hasta <= epsilon;
    });
    std::ranges::stable_sort(tramos, {}, &Tramo::desde);
    std::vector<Tramo> unidos;
    for (const Tramo& tramo : tramos) {
        // Thanks to the sort, only the last merged range can touch the next one: 1 to 3, 2 to 5
        // and 7 to 8 become 1 to 5 and 7 to 8. Taking the larger end covers a range that lies
        // wholly inside the previous one.
        if (!unidos.empty() && tramo.desde <= unidos.back().hasta + epsilon) {
            unidos.back().hasta = std::max(unidos.back().hasta, tramo.hasta);
        } else {
            unidos.push_back({std::max(0.0, tramo.desde), tramo.hasta});
        }
    }
    return unidos;
}

}  // namespace tovel::proyecto::edicion
