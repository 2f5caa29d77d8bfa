/*
 * A styled text becomes one premultiplied image, painted from back to front: panel, shadow,
 * outline, glyphs. `rasterizar` lays the text out, finds a scale at which the image fits its
 * limits, and draws the glyphs opaque into a separate buffer. The alpha of that buffer is the
 * shape from which the effects are made, and the text's own alpha is applied only when the glyphs
 * are laid on top. `clave_de_raster` hashes the style values that these steps read.
 */
#include "motor/texto/raster.hpp"

#include <algorithm>
#include <cmath>

#include "base/hash.hpp"
#include "base/numeros.hpp"
#include "motor/texto/maqueta.hpp"
#include "motor/texto/mascara.hpp"

namespace tovel::motor {
namespace {

// Twice a 4K frame. With the working images this bounds a text to about 250 MB.
constexpr double pixeles_maximos = 4096.0 * 4096;
constexpr int intentos = 4;

// The size of the image, still in floats: nothing is allocated until it is known to fit.
struct Encuadre {
    float escala;
    Punto margen;
    Tamano imagen;
};

// In scene pixels. The shadow starts from the outlined shape, so the outline's width adds to it:
// an outline of 4, a blur of 10 and a shift of (3, -6) reach 4 + 20 + 6 = 30.
float alcance_de_efectos(const EstiloTextoCapa& estilo) {
    float alcance = estilo.contorno ? std::max(estilo.contorno->ancho, 0.0f) : 0;
    if (const auto& sombra = estilo.sombra) {
        alcance += 2 * std::max(sombra->desenfoque, 0.0f) +
                   std::fmax(std::abs(sombra->x), std::abs(sombra->y));
    }
    return alcance;
}

Encuadre encuadrar(Tamano bloque, const EstiloTextoCapa& estilo, float escala) {
    const float tamano = estilo.tamano * escala;
    const auto margen = [&](float de_fondo) {
        // Without a panel, a little air remains for ink that leaves the font's logical box. With
        // one, size 64 at scale 2 gives 0.35 * 128 = 44.8 across and 0.15 * 128 = 19.2 down,
        // rounded up to 45 and 20 if there are no effects.
        const float aire = estilo.fondo ? de_fondo * tamano : 0.1f * tamano + 2;
        // The margin must be a whole number: `dibujar` rounds only the baseline's offset from it,
        // so a fraction here would blur horizontal strokes.
        return std::ceil(aire + alcance_de_efectos(estilo) * escala);
    };
    const Punto margenes{margen(margen_de_fondo.ancho), margen(margen_de_fondo.alto)};
    return {escala,
            margenes,
            {2 * margenes.x + std::ceil(bloque.ancho * escala),
             2 * margenes.y + std::ceil(bloque.alto * escala)}};
}

// Shrinks the scale until the image fits, and gives up after a few attempts or once the font would
// be under half a pixel.
std::optional<Encuadre> encuadre_que_cabe(Tamano bloque, const EstiloTextoCapa& estilo,
                                          float escala, uint32_t lado_maximo) {
    for (int intento = 0; intento < intentos && estilo.tamano * escala >= 0.5f; ++intento) {
        const Encuadre encuadre = encuadrar(bloque, estilo, escala);
        const double ancho = encuadre.imagen.ancho;
        const double alto = encuadre.imagen.alto;
        if (!std::isfinite(ancho + alto)) break;
        // A side shrinks in proportion to the scale but the area with its square, hence the root.
        // An image of 10000 by 1000 with a side limit of 8192 gets min(0.82, 1.30) = 0.82.
        const double holgura = std::min(lado_maximo / std::max(ancho, alto),
                                        std::sqrt(pixeles_maximos / (ancho * alto)));
        if (holgura >= 1) return encuadre;
        // Rounding and the fixed air do not shrink with the scale, so the exact ratio could still
        // miss by a few pixels; the 2% makes up for that.
        escala *= static_cast<float>(holgura * 0.98);
    }
    return std::nullopt;
}

// Lays a premultiplied colour over one pixel.
void cubrir(uint8_t* pixel, const Rgba& color, float cobertura) {
    // `color` must already be premultiplied. Opaque white at half coverage over opaque black gives
    // 0.5 * 255 + 0.5 = 128 in the colours, while alpha stays at 255.
    const float queda = 1 - cobertura * color[3];
    for (size_t canal = 0; canal < 4; ++canal) {
        const float valor = queda * pixel[canal] + cobertura * color[canal] * 255;
        pixel[canal] = static_cast<uint8_t>(std::min(valor + 0.5f, 255.0f));
    }
}

void colorear(TextoRaster& raster, const Mascara& mascara, const Rgba& color) {
    const Rgba tinta = premultiplicar(color);
    for (size_t i = 0; i < mascara.valores.size(); ++i) {
        if (const uint8_t valor = mascara.valores[i]) {
            cubrir(&raster.pixeles[4 * i], tinta, valor / 255.0f);
        }
    }
}

// The shadow is cast by the outlined shape, and both keep their strength under faint glyphs.
void pintar_efectos(TextoRaster& raster, std::span<const uint8_t> glifos,
                    const EstiloTextoCapa& estilo, float escala) {
    Mascara silueta(raster.ancho, raster.alto);
    // The glyphs were drawn opaque, so their alpha is pure coverage.
    for (size_t i = 0; i < silueta.valores.size(); ++i) silueta.valores[i] = glifos[4 * i + 3];
    if (estilo.contorno) silueta = silueta.ensanchada(estilo.contorno->ancho * escala);
    if (const auto& sombra = estilo.sombra) {
        const auto pixeles = [&](float largo) {
            return base::saturar<int>(std::round(largo * escala));
        };
        Mascara mancha = silueta.desplazada(pixeles(sombra->x), pixeles(sombra->y));
        if (const int desenfoque = pixeles(sombra->desenfoque); desenfoque > 0) {
            // Three box passes with half the blur as radius spread it 1.5 times as far: a blur of
            // 10 gives radius 5 and a spread of 15, within the 20 reserved by
            // `alcance_de_efectos`.
            mancha = mancha.desenfocada(std::max(desenfoque / 2, 1));
        }
        colorear(raster, mancha, sombra->color);
    }
    // The outline is a filled shape, not a hollow band, so it has to go over the shadow and under
    // the glyphs.
    if (estilo.contorno) colorear(raster, silueta, estilo.contorno->color);
}

void pintar_glifos(TextoRaster& raster, std::span<const uint8_t> glifos, float alfa) {
    for (size_t i = 0; i < glifos.size(); i += 4) {
        if (glifos[i + 3] == 0) continue;
        const auto canal = [&](size_t cual) { return glifos[i + cual] / 255.0f; };
        // These channels are already premultiplied, so the text's alpha enters as coverage and
        // scales all four alike.
        cubrir(&raster.pixeles[i], {canal(0), canal(1), canal(2), canal(3)}, alfa);
    }
}

void pintar_fondo(TextoRaster& raster, const Rgba& color) {
    std::array<uint8_t, 4> pixel{};
    // Every pixel of the panel is the same, so the colour is converted once and repeated.
    cubrir(pixel.data(), premultiplicar(color), 1);
    for (size_t i = 0; i < raster.pixeles.size(); ++i) raster.pixeles[i] = pixel[i % 4];
}

}  // namespace

float escala_de_raster(float escala) {
    // `escala` must be positive. For 1.3, 16 * log2 is about 6.06, which rounds to 6 and gives
    // 2^(6/16), about 1.297.
    return std::exp2(std::round(16 * std::log2(escala)) / 16);
}

std::optional<TextoRaster> rasterizar(SistemaTexto& sistema, const Texto& texto, float escala,
                                      uint32_t lado_maximo) {
    const EstiloTextoCapa& estilo = texto.estilo;
    const auto maqueta = sistema.maquetar(texto.texto, estilo, escala);
    if (!maqueta) return std::nullopt;
    const auto encuadre = encuadre_que_cabe(maqueta->tamano(), estilo, escala, lado_maximo);
    if (!encuadre) return std::nullopt;

    const Tamano imagen = encuadre->imagen;
    TextoRaster raster{static_cast<uint32_t>(imagen.ancho), static_cast<uint32_t>(imagen.alto)};
    // Divided by the scale really used, so an image that had to shrink still covers its full area
    // of the scene.
    raster.tamano_lienzo = {imagen.ancho / encuadre->escala, imagen.alto / encuadre->escala};
    raster.pixeles.resize(size_t{raster.ancho} * raster.alto * 4);
    if (estilo.fondo) pintar_fondo(raster, *estilo.fondo);
    // A fully transparent text loses its shadow and outline as well; only the panel remains.
    if (const float alfa = acotar_a_uno(estilo.color[3]); alfa > 0) {
        std::vector<uint8_t> glifos(raster.pixeles.size());
        maqueta->dibujar(glifos, raster.ancho, encuadre->margen, encuadre->escala, estilo.color);
        if (estilo.contorno || estilo.sombra) {
            pintar_efectos(raster, glifos, estilo, encuadre->escala);
        }
        pintar_glifos(raster, glifos, alfa);
    }
    return raster;
}

uint64_t clave_de_raster(const Texto& texto, float escala, uint64_t generacion_de_fuentes) {
    const EstiloTextoCapa& estilo = texto.estilo;
    base::Fnv1a clave;
    clave.numero(clave_de_texto(texto.texto, estilo)).numero(escala).numero(generacion_de_fuentes);
    const auto anadir = [&](char cual, const Rgba& color, std::initializer_list<float> largos) {
        // The letter marks which part follows, so a panel and an outline of the same colour do not
        // feed the hash the same values.
        clave.numero(cual);
        for (const float canal : color) clave.numero(canal);
        for (const float largo : largos) clave.numero(largo);
    };
    anadir('t', estilo.color, {});
    if (estilo.fondo) anadir('f', *estilo.fondo, {});
    if (estilo.contorno) anadir('c', estilo.contorno->color, {estilo.contorno->ancho});
    if (const auto& sombra = estilo.sombra) {
        anadir('s', sombra->color, {sombra->x, sombra->y, sombra->desenfoque});
    }
    return clave.valor();
}

}  // namespace tovel::motor
