/*
 * Paints the band at the top of the update windows: a gradient in the theme's colours, the logo if
 * there is one, and two or three lines of text centred in height. The gradient is a small texture
 * kept between frames and made again when the palette changes. Sizes follow the band's height
 * within limits.
 */
#include "app/actualizar/portada.hpp"
#include "ui/ui.hpp"

namespace tovel::app::actualizaciones {
namespace {

/// A slope between two colours, with a faint glow of the third at the top right.
std::shared_ptr<ui::Textura> degradado(const std::array<ui::Color, 3>& colores) {
    constexpr uint32_t ancho = 96, alto = 48;
    std::vector<uint8_t> pixeles;
    for (uint32_t y = 0; y < alto; ++y) {
        for (uint32_t x = 0; x < ancho; ++x) {
            const float u = static_cast<float>(x) / (ancho - 1);
            const float v = static_cast<float>(y) / (alto - 1);
            // The glow is 1 at the top right, .5 halfway along the top edge and 0 at the top left.
            // At the bottom left it would be about -.12, and squaring that below would light the
            // corner again, hence the floor at 0.
            const float brillo = std::max(0.F, 1 - .5F * std::hypot(2 * (1 - u), v));
            const ui::Color base = ui::mezcla(colores[0], colores[1], .35F * u + .65F * v);
            const ui::Color color = ui::mezcla(base, colores[2], .22F * brillo * brillo);
            pixeles.insert(pixeles.end(), {color.r, color.g, color.b, color.a});
        }
    }
    return ui::Textura::de_rgba(ancho, alto, pixeles);
}

}  // namespace

const ui::Textura& Portada::fondo() {
    const std::array colores{ui::paleta().panel_alto, ui::paleta().fondo, ui::paleta().acento};
    // The exchange stands first so that the new colours are stored even when there is no texture
    // yet. The second test covers the first call, whatever the palette is.
    if (std::exchange(colores_, colores) != colores || !fondo_) fondo_ = degradado(colores);
    return *fondo_;
}

void Portada::dibujar(float alto, const ui::Rotulo& titulo, const std::string& version,
                      const std::string& detalle) {
    // With a height of 100, the margin is .15 * 100 = 15. With 260 it would be 39 and stops at 34.
    const auto escala = [alto](float fraccion, float minimo, float maximo) {
        return std::clamp(fraccion * alto, minimo, maximo);
    };
    const ui::Rect banda = ui::reservar({ui::disponible().ancho(), alto});
    ui::pintar::imagen(fondo(), banda, 10);
    ui::pintar::borde(banda, ui::paleta().borde, 10);

    const float margen = escala(.15F, 14, 34);
    ui::Rect textos = banda.ampliado(-margen, 0);
    if (const ui::Imagen logo = graficos_.logo(); logo.textura != 0) {
        const float lado = escala(.5F, 40, 112);
        ui::pintar::imagen(logo, ui::Rect::anclado(textos.lugar(ui::ancla::izquierda), {lado, lado},
                                                   ui::ancla::izquierda));
        // Must precede the measuring below, because a narrower space can wrap the text into more
        // lines.
        textos.min.x += lado + .75F * margen;
    }

    std::vector<std::pair<ui::Rotulo, ui::Letra>> lineas{
        {titulo, ui::letra::suave().de(escala(.075F, 11, 15))},
        {version, ui::letra::fuerte().de(escala(.25F, 22, 58)).en(ui::paleta().acento)}};
    if (!detalle.empty()) lineas.emplace_back(detalle, ui::letra::suave().de(escala(.1F, 12, 14)));
    const float hueco = escala(.02F, 2, 5);
    // Starts one gap short, as each line adds a gap after itself: three lines end up with two
    // gaps.
    float bloque = -hueco;
    for (const auto& [texto, letra] : lineas)
        bloque += ui::medir_texto(texto.texto, letra, textos.ancho()).y + hueco;
    textos.min.y += (alto - bloque) / 2;
    ui::dentro_de(textos, [&] {
        ui::columna({.separacion = hueco}, [&] {
            for (const auto& [texto, letra] : lineas) ui::etiqueta(texto, letra);
        });
    });
}

}  // namespace tovel::app::actualizaciones
