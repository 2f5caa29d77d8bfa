/*
 * Draws a template at one moment as a tree of scene layers. `dibujar_plantilla` has `maquetar` lay
 * out the elements, anchors the root box in the frame, asks for the pose and lets `Pintor` turn
 * the elements into a flat list of layers. That list is then wrapped in groups: the template's own
 * animation inside, the clip's transform around it and, if there is one, the backdrop behind both.
 * Boxes are in canvas pixels from the top left corner; `centro_de` converts them to the units of
 * the layers.
 */
#include "catalogo/dibujo/dibujar.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "catalogo/dibujo/maqueta.hpp"

namespace tovel::catalogo {
namespace {

using motor::CapaEscena;

Rectangulo movido(Rectangulo caja, float dx, float dy) {
    caja.x += dx;
    caja.y += dy;
    return caja;
}

Rectangulo anclar(Rectangulo caja, const Posicion& posicion, const Momento& momento) {
    // The anchor's remainder by 3 is its column and its quotient the row. At the right of a frame
    // 1920 wide, at scale 1, a box of 400 with a margin of 60 gets `x` 1920 - 400 - 60 = 1460. The
    // middle third ignores the margin.
    const auto en_eje = [&](size_t tercio, float libre, float margen) {
        margen *= momento.escala();
        return std::array{margen, libre / 2, libre - margen}.at(tercio);
    };
    const auto anclaje = static_cast<size_t>(posicion.anclaje);
    caja.x = en_eje(anclaje % 3, momento.ancho - caja.ancho, posicion.margen[0]);
    caja.y = en_eje(anclaje / 3, momento.alto - caja.alto, posicion.margen[1]);
    return caja;
}

/// An offset in pixels, in the canvas widths and heights by which layers are placed.
motor::Punto en_lienzos(float dx, float dy, const Momento& momento) {
    return {dx / std::max(momento.ancho, 1.0F), dy / std::max(momento.alto, 1.0F)};
}

motor::Punto centro_de(const Rectangulo& caja, const Momento& momento) {
    // Measured from the middle of the frame, so a centred box gives 0. A box at 1460, 400 wide in
    // 1920, gives (1460 - 760) / 1920, about 0.36.
    return en_lienzos(caja.x + (caja.ancho - momento.ancho) / 2,
                      caja.y + (caja.alto - momento.alto) / 2, momento);
}

CapaEscena capa_de(motor::ContenidoCapa contenido, motor::Punto en = {},
                   const EstadoAnimacion& estado = {}) {
    return {.contenido = std::move(contenido),
            .x = en.x,
            .y = en.y,
            .escala = estado.escala,
            .rotacion = estado.rotacion,
            .ajuste = motor::Ajuste::original,
            .opacidad = estado.opacidad};
}

/// Turns laid-out elements into layers, back to front.
class Pintor {
public:
    explicit Pintor(const Momento& momento) : momento_(momento) {}

    void pintar(const ElementoDibujado& elemento, const Rectangulo& caja) {
        std::visit([&](const auto& contenido) { pintar(contenido, caja); }, elemento.contenido);
    }

    std::vector<CapaEscena> tomar() { return std::move(capas_); }

private:
    void anadir(motor::ContenidoCapa contenido, const Rectangulo& caja,
                const EstadoAnimacion& estado = {}) {
        // The offset goes into the position here; `capa_de` takes only scale, rotation and opacity
        // from the pose.
        const motor::Punto centro = centro_de(movido(caja, estado.dx, estado.dy), momento_);
        capas_.push_back(capa_de(std::move(contenido), centro, estado));
    }

    void pintar(const RecuadroMaquetado& maquetado, const Rectangulo& caja) {
        const Recuadro& recuadro = *maquetado.recuadro;
        const float radio = recuadro.radio * momento_.escala();
        float borde = 0;
        if (maquetado.borde) {
            borde = recuadro.borde->ancho * momento_.escala();
            anadir(motor::Rectangulo{*maquetado.borde, caja.ancho, caja.alto, radio}, caja);
        }
        if (maquetado.relleno) {
            // The border is a full rectangle behind, and the fill covers all but its rim: with a
            // width of 200, a border of 4 and a radius of 12, the fill is 192 wide with a radius
            // of 8.
            anadir(motor::Rectangulo{*maquetado.relleno, std::max(caja.ancho - 2 * borde, 0.0F),
                                     std::max(caja.alto - 2 * borde, 0.0F),
                                     std::max(radio - borde, 0.0F)},
                   caja);
        }
        // Boxes of children are relative to their parent, and being added later they lie on top.
        for (const ElementoDibujado& hijo : maquetado.hijos)
            pintar(hijo, movido(hijo.caja, caja.x, caja.y));
    }

    void pintar(const TextoMaquetado& maquetado, const Rectangulo& caja) {
        if (!maquetado.animacion) return anadir(maquetado.texto, caja);
        motor::EstiloTextoCapa estilo = maquetado.texto.estilo;
        // The pieces come already placed, so the layer must not wrap or align them a second time.
        estilo.ancho_max.reset();
        estilo.alineacion = motor::Alineacion::izquierda;
        const auto& trozos = maquetado.trozos;
        for (size_t i = 0; i < trozos.size(); ++i) {
            const EstadoAnimacion estado =
                estado_unidad(*maquetado.animacion, i, trozos.size(), momento_);
            if (estado.opacidad <= 0) continue;
            anadir(motor::Texto{trozos[i].texto, estilo}, movido(trozos[i].caja, caja.x, caja.y),
                   estado);
        }
    }

    void pintar(const ImagenDeCampo& imagen, const Rectangulo& caja) {
        // The scale comes from the height alone: an image 400 high in a box of 100 gets 0.25.
        anadir(motor::Fuente{imagen.id}, caja,
               {.escala = caja.alto / static_cast<float>(imagen.alto)});
    }

    /// Each segment is a capsule, turned about its middle.
    void pintar(const std::vector<Segmento>& segmentos, const Rectangulo& caja) {
        for (const auto& [desde, hasta, ancho, color] : segmentos) {
            // The width or height may be negative here, which still gives the right middle. From
            // (0, 0) to (30, 40) with a width of 6, the capsule is 50 + 6 = 56 long, since each
            // round end reaches half a width beyond its point.
            const Rectangulo tramo{caja.x + desde.x, caja.y + desde.y, hasta.x - desde.x,
                                   hasta.y - desde.y};
            const float grados =
                std::atan2(tramo.alto, tramo.ancho) * 180 / std::numbers::pi_v<float>;
            anadir(motor::Rectangulo{color, std::hypot(tramo.ancho, tramo.alto) + ancho, ancho,
                                     ancho / 2},
                   tramo, {.rotacion = grados});
        }
    }

    // Held by reference, so the moment must outlive the painter.
    const Momento& momento_;
    std::vector<CapaEscena> capas_;
};

/// Groups layers without copying them, as an initialiser list would.
motor::Grupo grupo_de(motor::Punto pivote, auto&&... capas) {
    motor::Grupo grupo{.pivote = pivote};
    (grupo.capas.push_back(std::forward<decltype(capas)>(capas)), ...);
    return grupo;
}

}  // namespace

std::optional<CapaEscena> dibujar_plantilla(const Plantilla& plantilla,
                                            const ValoresCampos& valores, double t, double duracion,
                                            uint32_t ancho, uint32_t alto,
                                            const proyecto::Transform& transform,
                                            MedidorPlantilla& medidor) {
    const Momento momento{static_cast<float>(ancho), static_cast<float>(alto), t, duracion};
    const auto raiz = maquetar(plantilla, valores, momento.escala(), medidor);
    if (!raiz) return std::nullopt;
    const Rectangulo caja = anclar(raiz->caja, plantilla.posicion, momento);
    const EstadoAnimacion estado = estado_animacion(plantilla, caja, momento);
    // A template that is wholly transparent yields no layer, so its backdrop is not drawn either.
    if (estado.opacidad <= 0) return std::nullopt;

    Pintor pintor(momento);
    pintor.pintar(*raiz, caja);

    // The template's own movement and the clip's transform both turn about the centre of its box.
    const motor::Punto pivote = centro_de(caja, momento);
    CapaEscena animada = capa_de(motor::Grupo{pintor.tomar(), pivote},
                                 en_lienzos(estado.dx, estado.dy, momento), estado);
    CapaEscena capa = capa_de(grupo_de(pivote, std::move(animada)), {transform.x, transform.y},
                              {.escala = transform.escala, .rotacion = transform.rotacion});
    const proyecto::Recorte& recorte = transform.recorte;
    capa.recorte = {recorte.izquierda, recorte.arriba, recorte.derecha, recorte.abajo};
    capa.desenfoque = transform.desenfoque;

    const auto fondo = plantilla.fondo ? color_de(*plantilla.fondo, valores) : std::nullopt;
    if (!fondo) return capa;
    // The backdrop shares the fade of the template but neither its movement nor the clip's
    // transform, crop and blur.
    CapaEscena telon = capa_de(motor::Color{*fondo}, {}, {.opacidad = estado.opacidad});
    return capa_de(grupo_de({}, std::move(telon), std::move(capa)));
}

}  // namespace tovel::catalogo
