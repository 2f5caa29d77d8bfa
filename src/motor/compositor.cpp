#include "motor/compositor.hpp"

namespace tovel::motor {
namespace {

constexpr size_t temporales_guardados = 8;

}  // namespace

void Compositor::componer(const Escena& escena, const Destino& salida) {
    salida.limpiar(premultiplicar(escena.fondo));
    const Sitio sitio{&salida, lienzo_de(escena.ancho, escena.alto)};
    for (const CapaEscena& capa : escena.capas) dibujar(capa, sitio);
    pintor_.terminar_cuadro();
    temporales_.podar(temporales_guardados);
}

void Compositor::dibujar(const CapaEscena& capa, const Sitio& sitio) {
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
        return pintor_.pintar(transformar(capa, sitio.colocacion, sitio.opacidad, sitio.lienzo),
                              sitio.lienzo, *sitio.destino);
    }
    Sitio dentro = sitio;
    dentro.colocacion = sitio.colocacion.dentro_de(capa, grupo->pivote, sitio.lienzo);
    dentro.opacidad *= capa.opacidad;
    for (const CapaEscena& hija : grupo->capas) dibujar(hija, dentro);
}

void Compositor::dibujar_transicion(const CapaEscena& capa, const Sitio& sitio) {
    const TransicionCapa& transicion = *capa.transicion;
    const uint32_t ancho = sitio.destino->textura().ancho();
    const uint32_t alto = sitio.destino->textura().alto();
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
        sitio.destino->copiar_a(lados.desde);
    }
    transiciones_.dibujar(transicion, sitio.lienzo, lados.desde.textura(), lados.hacia.textura(),
                          *sitio.destino);
}

}  // namespace tovel::motor
