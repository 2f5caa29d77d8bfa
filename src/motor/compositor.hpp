#pragma once

#include "motor/geometria.hpp"
#include "motor/pintor.hpp"
#include "motor/transiciones.hpp"

namespace tovel::motor {

/// Walks a scene: places the layers of groups, and draws both sides of a transition apart before
/// it blends them.
class Compositor {
public:
    Compositor(Pintor& pintor, Transiciones& transiciones)
        : pintor_(pintor), transiciones_(transiciones) {}

    /// Gives the zone that the layers reached.
    Zona componer(const Escena& escena, const Destino& salida);

    size_t temporales() const { return temporales_.cuantos(); }

private:
    /// Where layers are being drawn.
    struct Sitio {
        const Destino* destino;
        Tamano lienzo;
        Colocacion colocacion;
        float opacidad = 1;
        int nivel = 0;  ///< How many transitions it is inside.
    };

    struct Lados {
        Destino desde;
        Destino hacia;
    };

    void dibujar(const CapaEscena& capa, const Sitio& sitio);
    void dibujar_contenido(const CapaEscena& capa, const Sitio& sitio);
    void dibujar_transicion(const CapaEscena& capa, const Sitio& sitio);
    void anotar(const CajaCapa& caja);

    Pintor& pintor_;
    Transiciones& transiciones_;
    Almacen<std::tuple<uint32_t, uint32_t, int>, Lados> temporales_;
    std::vector<Punto> alcanzado_;  // The corners of all that this frame has drawn.
};

}  // namespace tovel::motor
