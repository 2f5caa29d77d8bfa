/*
 * Turns the timeline's rectangle and the project's tracks into the places that drawing and pointer
 * handling share. `regiones_de` makes a layout without rows, and `poner_filas` then fills them in
 * from its regions, so it has to come second. The lookups search those rows and find nothing until
 * then.
 */
#include "linea/disposicion.hpp"

#include <algorithm>
#include <ranges>

#include "base/utiles.hpp"

namespace tovel::linea {
namespace {

float alto_de(const proyecto::Pista& pista) {
    return pista.es_audio() ? 58 : 46;
}

}  // namespace

const FilaPista* DisposicionLinea::fila_de_pista(std::string_view pista) const {
    return base::buscar(filas, pista, &FilaPista::pista);
}

const FilaPista* DisposicionLinea::fila_a_la_altura(float y) const {
    for (const FilaPista& fila : filas) {
        // Both edges count, so a height shared by two rows belongs to the upper one. Rows scrolled
        // out of view match too.
        if (fila.area.min.y <= y && y <= fila.area.max.y) return &fila;
    }
    return nullptr;
}

std::optional<Punto> DisposicionLinea::punto(std::string_view pista, double t) const {
    const FilaPista* fila = fila_de_pista(pista);
    if (!fila) return std::nullopt;
    return Punto{x_de_tiempo(t), fila->area.centro().y};
}

DisposicionLinea regiones_de(const Rect& total, float mandos) {
    const Punto desde = total.min + Punto{ancho_cabecera, alto_regla};
    const Punto hasta = total.max - Punto{0, alto_barra};
    // The ruler gives way first but never ends before it starts: 200 points wide with `mandos` at
    // 60, it ends at 176, is empty, and leaves the box 24.
    const float fin_de_regla = std::max(hasta.x - mandos, desde.x);
    return {.total = total,
            .regla = {{desde.x, total.min.y}, {fin_de_regla, desde.y}},
            .mandos = {{fin_de_regla, total.min.y}, {hasta.x, desde.y}},
            .cabeceras = {{total.min.x, desde.y}, {desde.x, hasta.y}},
            .pistas = {desde, hasta},
            .barra = {{desde.x, hasta.y}, total.max}};
}

float alto_de_filas(const proyecto::Proyecto& proyecto) {
    float alto = 0;
    for (const auto& pista : proyecto.pistas) alto += alto_de(pista);
    return alto;
}

void poner_filas(DisposicionLinea& d, const proyecto::Proyecto& proyecto, float subidas) {
    d.filas.clear();
    float y = d.pistas.min.y - subidas;
    const auto poner = [&](const proyecto::Pista& pista) {
        const float abajo = y + alto_de(pista);
        d.filas.push_back({pista.id,
                           {{d.borde(), y}, {d.total.max.x, abajo}},
                           {{d.total.min.x, y}, {d.borde(), abajo}}});
        y = abajo;
    };
    // Later picture tracks are upper layers: V1, A1, V2, A2 become V2, V1, A1, A2.
    for (const auto& pista : proyecto.pistas | std::views::reverse) {
        if (!pista.es_audio()) poner(pista);
    }
    for (const auto& pista : proyecto.pistas) {
        if (pista.es_audio()) poner(pista);
    }
}

}  // namespace tovel::linea
