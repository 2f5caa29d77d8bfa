/*
 * Draws a scene's layers in order onto one target and returns the pixel zone they reached. Groups
 * recurse with a combined placement and opacity, while a transition renders its two sides to
 * temporary textures and then blends them into the target. Each drawing adds its corners to
 * `alcanzado_`, which `componer` empties first and encloses at the end.
 */
#include "motor/compositor.hpp"

#include <cmath>

#include "base/numeros.hpp"

namespace tovel::motor {
namespace {

constexpr size_t temporales_guardados = 8;

// The even pixels [first, second) of a side that enclose a stretch, given in fractions of it.
std::pair<uint32_t, uint32_t> pixeles_de(double centro, double medio, uint32_t lado) {
    // An infinite or NaN stretch takes the whole side, so the zone never leaves out something
    // drawn.
    if (!std::isfinite(centro + medio)) return {0, lado};
    const auto dentro = [&](double pixel) {
        return std::min(base::saturar<uint32_t>(pixel), lado);
    };
    // Halving before rounding keeps the ends even: 0.4 to 0.6 of 101 pixels gives 40 to 62. A full
    // side would round up to 102, so `dentro` caps it at 101.
    return {dentro(2 * std::floor((centro - medio) * lado / 2)),
            dentro(2 * std::ceil((centro + medio) * lado / 2))};
}

Zona zona_de(const CajaCapa& caja, Tamano lienzo, const Textura& salida) {
    const auto [izquierda, derecha] =
        pixeles_de(caja.centro.x / lienzo.ancho, caja.medio.x / lienzo.ancho, salida.ancho());
    const auto [arriba, abajo] =
        pixeles_de(caja.centro.y / lienzo.alto, caja.medio.y / lienzo.alto, salida.alto());
    return {izquierda, arriba, derecha - izquierda, abajo - arriba};
}

}  // namespace

Zona Compositor::componer(const Escena& escena, const Destino& salida) {
    alcanzado_.clear();
    salida.limpiar(premultiplicar(escena.fondo));
    const Sitio sitio{&salida, lienzo_de(escena.ancho, escena.alto)};
    for (const CapaEscena& capa : escena.capas) dibujar(capa, sitio);
    pintor_.terminar_cuadro();
    // Pruning waits until here because `dibujar_transicion` holds a reference to its entry while
    // it draws.
    temporales_.podar(temporales_guardados);
    return zona_de(envolver(alcanzado_).value_or(CajaCapa{}), sitio.lienzo, salida.textura());
}

void Compositor::anotar(const CajaCapa& caja) {
    std::ranges::copy(esquinas(caja), std::back_inserter(alcanzado_));
}

void Compositor::dibujar(const CapaEscena& capa, const Sitio& sitio) {
    // Negated so that a NaN progress counts as finished and the layer still shows.
    if (!capa.transicion || !(capa.transicion->progreso < 1)) {
        dibujar_contenido(capa, sitio);
    } else if (capa.transicion->progreso > 0) {
        dibujar_transicion(capa, sitio);
    } else if (capa.transicion->desde) {
        dibujar_contenido(*capa.transicion->desde, sitio);
    }
}

void Compositor::dibujar_contenido(const CapaEscena& capa, const Sitio& sitio) {
    const auto* grupo = std::get_if<Grupo>(&capa.contenido);
    if (!grupo) {
        const CapaEscena colocada =
            transformar(capa, sitio.colocacion, sitio.opacidad, sitio.lienzo);
        if (const auto caja = pintor_.pintar(colocada, sitio.lienzo, *sitio.destino)) anotar(*caja);
        return;
    }
    Sitio dentro = sitio;
    // Children draw straight onto the group's own target, so opacities multiply: 0.5 inside 0.5
    // gives 0.25, and overlapping children show through one another.
    dentro.colocacion = sitio.colocacion.dentro_de(capa, grupo->pivote, sitio.lienzo);
    dentro.opacidad *= capa.opacidad;
    for (const CapaEscena& hija : grupo->capas) dibujar(hija, dentro);
}

void Compositor::dibujar_transicion(const CapaEscena& capa, const Sitio& sitio) {
    const TransicionCapa& transicion = *capa.transicion;
    const uint32_t ancho = sitio.destino->textura().ancho();
    const uint32_t alto = sitio.destino->textura().alto();
    // The level is part of the key because a transition nested in either side runs while these
    // textures are in use; `dibujar_lado` passes the next level down.
    const Lados& lados = temporales_.tomar({ancho, alto, sitio.nivel}, [&] {
        return Lados{{ancho, alto}, {ancho, alto}};
    });
    const auto dibujar_lado = [&](const CapaEscena& lado, const Destino& destino) {
        destino.limpiar(transparente);
        dibujar_contenido(
            lado, {&destino, sitio.lienzo, sitio.colocacion, sitio.opacidad, sitio.nivel + 1});
    };
    dibujar_lado(capa, lados.hacia);
    if (transicion.desde) {
        dibujar_lado(*transicion.desde, lados.desde);
    } else {
        // With no outgoing layer, it starts from what is already on the target, copied before the
        // blend overwrites it.
        sitio.destino->copiar_a(lados.desde);
    }
    transiciones_.dibujar(transicion, sitio.lienzo, lados.desde.textura(), lados.hacia.textura(),
                          *sitio.destino);
    // A blend may touch any pixel, so half the canvas serves as both centre and half-extent: 960
    // by 540 covers all of 1920 by 1080.
    const Punto mitad{sitio.lienzo.ancho / 2, sitio.lienzo.alto / 2};
    anotar({mitad, mitad});
}

}  // namespace tovel::motor
