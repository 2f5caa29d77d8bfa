/*
 * Rasterises an SVG held in memory into an RGBA frame that fits a square of `lado` pixels, keeping
 * its proportions. librsvg parses and measures the drawing, cairo paints it into a buffer owned
 * here, and the result is converted from cairo's pixel words to plain bytes. No state outlives a
 * call.
 */
#include <algorithm>
#include <cmath>
#include <span>

#include <librsvg/rsvg.h>

#include "base/numeros.hpp"
#include "base/utiles.hpp"
#include "escritorio/miniatura.hpp"

namespace tovel::escritorio {
namespace {

/// In the drawing's own units. One that is sized in percentages is as large as its view box.
RsvgRectangle extension_de(RsvgHandle* dibujo) {
    RsvgRectangle caja{};
    if (rsvg_handle_get_intrinsic_size_in_pixels(dibujo, &caja.width, &caja.height)) return caja;
    gboolean tiene_caja = false;
    rsvg_handle_get_intrinsic_dimensions(dibujo, nullptr, nullptr, nullptr, nullptr, &tiene_caja,
                                         &caja);
    // With neither a pixel size nor a view box, a square of 100 units stands in.
    return tiene_caja ? caja : RsvgRectangle{0, 0, 100, 100};
}

/// Cairo's pixels are premultiplied ARGB words.
std::vector<uint8_t> a_rgba(std::span<const uint32_t> pixeles) {
    std::vector<uint8_t> rgba;
    rgba.reserve(pixeles.size() * 4);
    for (const uint32_t pixel : pixeles) {
        const uint32_t alfa = pixel >> 24;
        for (const int bit : {16, 8, 0}) {
            const uint32_t canal = pixel >> bit & 0xFF;
            // Undoes the premultiplication, rounding to nearest: with alpha 128, a channel of 64
            // gives (16320 + 64) / 128 = 128. Zero alpha must not reach the division, and the cap
            // keeps a channel larger than its alpha within a byte.
            rgba.push_back(alfa == 0 ? 0 : std::min(255u, (canal * 255 + alfa / 2) / alfa));
        }
        rgba.push_back(alfa);
    }
    return rgba;
}

}  // namespace

Resultado<medios::Cuadro> dibujar_svg(std::string_view svg, uint32_t lado) {
    const base::Dueno<RsvgHandle, g_object_unref> dibujo(
        svg.empty() ? nullptr
                    : rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()),
                                                svg.size(), nullptr));
    if (!dibujo) return fallo("SVG no válido");
    // Must precede the measuring, since lengths in physical units become pixels through it.
    rsvg_handle_set_dpi(dibujo.get(), 96);

    const RsvgRectangle propia = extension_de(dibujo.get());
    // A 200 by 100 drawing with `lado` 64 is scaled by 0.32, to 64 by 32. The floor of 1.0 avoids
    // dividing by zero.
    const double escala = lado / std::max({1.0, propia.width, propia.height});
    const RsvgRectangle ventana{0, 0, propia.width * escala, propia.height * escala};
    const auto pixeles_de = [&](double medida) {
        // Rounding up keeps a partly covered last row; the limits stop it from exceeding `lado` or
        // giving an empty surface.
        return std::max(1, base::saturar<int>(std::min<double>(std::ceil(medida), lado)));
    };
    const int ancho = pixeles_de(ventana.width), alto = pixeles_de(ventana.height);

    // Starts zeroed, so whatever is not painted stays transparent. The surface draws straight into
    // this memory, which must therefore outlive it.
    std::vector<uint32_t> pixeles(static_cast<size_t>(ancho) * alto);
    const base::Dueno<cairo_surface_t, cairo_surface_destroy> lienzo(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixeles.data()),
                                            CAIRO_FORMAT_ARGB32, ancho, alto, ancho * 4));
    const base::Dueno<cairo_t, cairo_destroy> pincel(cairo_create(lienzo.get()));
    if (!rsvg_handle_render_document(dibujo.get(), pincel.get(), &ventana, nullptr)) {
        return fallo("no se pudo dibujar el SVG");
    }
    // Cairo may hold back drawing until flushed, so this comes before reading the buffer.
    cairo_surface_flush(lienzo.get());
    return medios::Cuadro::de_rgba(a_rgba(pixeles), ancho, alto);
}

}  // namespace tovel::escritorio
