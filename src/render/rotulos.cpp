/*
 * Draws a frame's texts over its video without an engine. The plan is checked in full first, so a
 * refusal changes nothing; then each text becomes an image and a rectangle, and the rectangles'
 * union becomes the zone to repaint. The texts are layered into a transparent RGBA buffer of that
 * zone, which is finally mixed with the video. Text images live in two maps, the last frame's and
 * the current one's, swapped once per accepted frame.
 */
#include "render/rotulos.hpp"

#include <algorithm>
#include <cmath>

#include "render/escena.hpp"

namespace tovel::render {
namespace {

/// The side that the engine's software renderer allows a text image, which the image stays within.
constexpr uint32_t lado_maximo = 16384;

/// Pixels [desde, hasta) of one side.
struct Pixeles {
    uint32_t desde = 0;
    uint32_t hasta = 0;
};

uint32_t en_el_lado(double pixel, uint32_t lado) {
    // Clamped while still a double, since converting a negative or too large value to unsigned
    // would be undefined.
    return static_cast<uint32_t>(std::clamp(pixel, 0.0, static_cast<double>(lado)));
}

// The pixels whose centres the GPU's rasteriser takes as inside [inicio, fin): on a tie the left
// edge is inside and the right one is not, and across rows, since targets keep their top row first,
// the bottom edge is inside and the top one is not.
Pixeles columnas(double inicio, double fin, uint32_t lado) {
    // From 10.5 to 20.5 gives pixels 10 to 19: the centre at 10.5 is in, the one at 20.5 is out.
    return {en_el_lado(std::ceil(inicio - 0.5), lado), en_el_lado(std::ceil(fin - 0.5), lado)};
}
// The same 10.5 to 20.5 gives rows 11 to 20, since here the tie goes the other way.
Pixeles filas(double inicio, double fin, uint32_t lado) {
    return {en_el_lado(std::floor(inicio - 0.5) + 1, lado),
            en_el_lado(std::floor(fin - 0.5) + 1, lado)};
}

bool recta(const motor::CapaEscena& capa) {
    // A zero, negative or NaN scale fails the comparison, and an infinite one the finite test, so
    // later sizes and divisions rest on a positive scale.
    return capa.rotacion == 0 && capa.escala > 0 && std::isfinite(capa.escala) &&
           capa.recorte == std::array<float, 4>{};
}

// Bilinear, with the edges held, as the engine samples its textures.
std::array<float, 4> muestra(const motor::TextoRaster& raster, double u, double v) {
    // Whole numbers are texel centres here, so the fraction is directly the weight of the right or
    // lower neighbour.
    const double x = std::floor(u);
    const double y = std::floor(v);
    const auto fx = static_cast<float>(u - x);
    const auto fy = static_cast<float>(v - y);
    const auto texel = [&](double columna, double fila) {
        // Neighbours outside the image repeat its edge texel.
        const auto i = static_cast<size_t>(std::clamp(columna, 0.0, raster.ancho - 1.0));
        const auto j = static_cast<size_t>(std::clamp(fila, 0.0, raster.alto - 1.0));
        return &raster.pixeles[4 * (j * raster.ancho + i)];
    };
    const uint8_t* a = texel(x, y);
    const uint8_t* b = texel(x + 1, y);
    const uint8_t* c = texel(x, y + 1);
    const uint8_t* d = texel(x + 1, y + 1);
    std::array<float, 4> color{};
    for (size_t canal = 0; canal < 4; ++canal) {
        const float arriba =
            std::lerp(static_cast<float>(a[canal]), static_cast<float>(b[canal]), fx);
        const float abajo =
            std::lerp(static_cast<float>(c[canal]), static_cast<float>(d[canal]), fx);
        color[canal] = std::lerp(arriba, abajo, fy);
    }
    return color;
}

}  // namespace

std::optional<Parche> Rotulador::rotular(const medios::Cuadro& fondo, const escena::Plan& plan) {
    // The plan's positions are in pixels of the project's size, so they would not fit a picture of
    // another size.
    if (fondo.ancho != plan.ajustes.ancho || fondo.alto != plan.ajustes.alto) return std::nullopt;
    std::vector<motor::CapaEscena> capas;
    for (const escena::Plan::Entrada& entrada : plan.entradas) {
        if (entrada.stinger || entrada.capa.transicion) return std::nullopt;
        auto capa = escena::capa_de_texto(entrada.capa);
        if (!capa || !recta(*capa)) return std::nullopt;
        capas.push_back(std::move(*capa));
    }

    // Fonts go in before any image is looked up, since the text system's generation is part of
    // each image's key.
    for (const Ruta& fuente : plan.catalogo->fuentes) sistema_.registrar_archivo_fuente(fuente);
    const motor::Tamano lienzo = motor::lienzo_de(fondo.ancho, fondo.alto);
    std::vector<Rotulo> rotulos;
    // Starts inside out, from the far side to 0, so the first rectangle's minimum and maximum
    // replace both ends.
    Pixeles x{fondo.ancho, 0};
    Pixeles y{fondo.alto, 0};
    for (const motor::CapaEscena& capa : capas) {
        const auto rotulo = colocar(capa, lienzo);
        if (!rotulo) continue;
        const Pixeles suyas_x =
            columnas(rotulo->esquina.x, rotulo->esquina.x + rotulo->tamano.ancho, fondo.ancho);
        const Pixeles suyas_y =
            filas(rotulo->esquina.y, rotulo->esquina.y + rotulo->tamano.alto, fondo.alto);
        // A text wholly outside the frame, or so thin that it covers no pixel centre, must not
        // widen the zone.
        if (suyas_x.desde >= suyas_x.hasta || suyas_y.desde >= suyas_y.hasta) continue;
        x = {std::min(x.desde, suyas_x.desde), std::max(x.hasta, suyas_x.hasta)};
        y = {std::min(y.desde, suyas_y.desde), std::max(y.hasta, suyas_y.hasta)};
        rotulos.push_back(*rotulo);
    }
    // Only after all the texts are placed: this frame's images become the previous ones, and those
    // it did not use are freed. The pointers in `rotulos` stay valid, because swapping maps does
    // not move their elements.
    std::swap(anteriores_, usados_);
    usados_.clear();
    // An empty patch means success with nothing to lay over, unlike none, which means that this
    // plan cannot be drawn here.
    if (rotulos.empty()) return Parche{};

    // Four pixels share a chroma sample, so the zone starts and ends at even pixels.
    const motor::Zona zona{x.desde / 2 * 2, y.desde / 2 * 2,
                           std::min((x.hasta + 1) / 2 * 2, fondo.ancho) - x.desde / 2 * 2,
                           std::min((y.hasta + 1) / 2 * 2, fondo.alto) - y.desde / 2 * 2};
    // Cleared to transparent for each frame, reusing the vector's memory when it is large enough.
    // Columns 5 to 12, the end excluded, give a zone that starts at 4 and is 8 wide.
    encima_.assign(size_t{zona.ancho} * zona.alto * 4, 0);
    for (const Rotulo& rotulo : rotulos) pintar(rotulo, zona);
    return mezclar(fondo, encima_, zona);
}

std::optional<Rotulador::Rotulo> Rotulador::colocar(const motor::CapaEscena& capa,
                                                    motor::Tamano lienzo) {
    const float opacidad = motor::acotar_a_uno(capa.opacidad);
    if (opacidad <= 0) return std::nullopt;
    // Throws if the layer holds other content; `rotular` passes only layers obtained from
    // `capa_de_texto`.
    const auto& texto = std::get<motor::Texto>(capa.contenido);
    const motor::TextoRaster* raster = raster_de(texto, motor::escala_de_raster(capa.escala));
    if (!raster) return std::nullopt;
    const motor::Punto centro = motor::centro_de(capa, lienzo);
    // The size comes from the layer's own scale, not from the image's pixel count, so the scale
    // chosen for rasterising affects sharpness but not layout.
    const motor::Tamano tamano{capa.escala * raster->tamano_lienzo.ancho,
                               capa.escala * raster->tamano_lienzo.alto};
    return Rotulo{
        raster, {centro.x - tamano.ancho / 2, centro.y - tamano.alto / 2}, tamano, opacidad};
}

const motor::TextoRaster* Rotulador::raster_de(const motor::Texto& texto, float escala) {
    const uint64_t clave = motor::clave_de_raster(texto, escala, sistema_.generacion());
    auto hallado = usados_.find(clave);
    if (hallado == usados_.end()) {
        // Moves the map node itself, so an image still in use is neither copied nor drawn again.
        if (auto anterior = anteriores_.extract(clave)) {
            hallado = usados_.insert(std::move(anterior)).position;
        } else {
            hallado =
                usados_.emplace(clave, motor::rasterizar(sistema_, texto, escala, lado_maximo))
                    .first;
        }
    }
    // A text that gave no image is kept as an empty entry, so it is not rasterised again while it
    // stays on show. The pointer lasts until the entry is dropped from the maps.
    return hallado->second ? &*hallado->second : nullptr;
}

// Each pixel samples the image at its centre and is laid over what the texts below left there.
void Rotulador::pintar(const Rotulo& rotulo, motor::Zona zona) {
    const motor::TextoRaster& raster = *rotulo.raster;
    const double izquierda = rotulo.esquina.x;
    const double arriba = rotulo.esquina.y;
    // Uses the same rounding as `rotular`, so the rectangle lies inside the zone and the
    // subtractions for the buffer position cannot wrap below zero.
    const Pixeles x = columnas(izquierda, izquierda + rotulo.tamano.ancho, zona.x + zona.ancho);
    const Pixeles y = filas(arriba, arriba + rotulo.tamano.alto, zona.y + zona.alto);
    const double por_columna = raster.ancho / static_cast<double>(rotulo.tamano.ancho);
    const double por_fila = raster.alto / static_cast<double>(rotulo.tamano.alto);
    for (uint32_t fila = std::max(y.desde, zona.y); fila < y.hasta; ++fila) {
        // From pixel centre to texel position. With 200 image rows over 100 pixels from 0, the
        // first row samples at 0.5 * 2 - 0.5 = 0.5, midway between texel rows 0 and 1.
        const double v = (fila + 0.5 - arriba) * por_fila - 0.5;
        uint8_t* pixel = &encima_[4 * (size_t{fila - zona.y} * zona.ancho + x.desde - zona.x)];
        for (uint32_t columna = x.desde; columna < x.hasta; ++columna, pixel += 4) {
            const auto color = muestra(raster, (columna + 0.5 - izquierda) * por_columna - 0.5, v);
            const float alfa = color[3] * rotulo.opacidad;
            if (alfa == 0) continue;
            const float queda = 1 - alfa / 255;
            for (size_t canal = 0; canal < 4; ++canal) {
                // Colours are already multiplied by their alpha, so only opacity is applied to
                // them. An opaque 200 at opacity 0.5 over a stored 100 gives 100 + 100 * 0.5 =
                // 150. The alpha channel follows the same sum.
                const float valor = color[canal] * rotulo.opacidad + pixel[canal] * queda;
                pixel[canal] = static_cast<uint8_t>(std::clamp(valor + 0.5f, 0.0f, 255.0f));
            }
        }
    }
}

}  // namespace tovel::render
