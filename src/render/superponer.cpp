/*
 * Lays premultiplied RGBA over a YUV picture in two steps. `mezclar` copies the zone's samples out
 * of the background into a `Parche` and blends there, leaving the background as it was;
 * `Lienzo::pegar` writes such a patch into a full copy of a picture. Both go through `copiar` and
 * views of the three components, with position and size halved for chroma, so the zone must be
 * even and lie inside the picture.
 */
#include "render/superponer.hpp"

#include <algorithm>
#include <cstring>

#include "render/muestras.hpp"

namespace tovel::render {
namespace {

// A YUV component is an affine function of RGB, so blending it gives what blending RGB would.
struct Componente {
    std::array<float, 3> pesos;
    float origen;

    // `color` is premultiplied, so only `origen` still has to be scaled by alpha: that pulls the
    // sample towards it, and the weights then add the colour. For luma, white at alpha 128 is 128
    // in every channel; over a sample of 16 it gives 16 + 0 + 128 * 219 / 255 = 125.9, stored as
    // 126.
    uint8_t mezclar(uint8_t debajo, const std::array<float, 4>& color) const {
        const float valor = debajo + (origen - debajo) * color[3] / 255 + pesos[0] * color[0] +
                            pesos[1] * color[1] + pesos[2] * color[2];
        return static_cast<uint8_t>(std::clamp(valor + 0.5f, 0.0f, 255.0f));
    }
};

constexpr float kr = motor::pesos_de(motor::Matriz::Bt709).rojo;
constexpr float kb = motor::pesos_de(motor::Matriz::Bt709).azul;
constexpr float kg = 1 - kr - kb;
constexpr float escala_y = 219.0f / 255;
// Scaled so that full blue moves the sample by 112: (1 - kb) * escala_u * 255 = 112, which ends at
// 240. The three weights of a chroma component add up to zero, so greys stay at 128.
constexpr float escala_u = 112.0f / 255 / (1 - kb);
constexpr float escala_v = 112.0f / 255 / (1 - kr);
constexpr Componente luma{{kr * escala_y, kg* escala_y, kb* escala_y}, 16};
constexpr Componente croma_u{{-kr * escala_u, -kg* escala_u, (1 - kb) * escala_u}, 128};
constexpr Componente croma_v{{(1 - kr) * escala_v, -kg* escala_v, -kb* escala_v}, 128};

/// The samples of a zone of one component, `zona` in pixels of the luma.
Muestras<uint8_t> del_parche(std::vector<uint8_t>& muestras, motor::Zona zona, size_t escala) {
    return {muestras.data(), zona.ancho / static_cast<ptrdiff_t>(escala),
            zona.alto / static_cast<ptrdiff_t>(escala),
            zona.ancho / static_cast<ptrdiff_t>(escala)};
}

// The samples that both views span, from (x, y) of `origen` to (x_destino, y_destino) of `destino`.
void copiar(const Muestras<const uint8_t>& origen, ptrdiff_t x, ptrdiff_t y,
            const Muestras<uint8_t>& destino, ptrdiff_t x_destino, ptrdiff_t y_destino) {
    // The limits compare sizes and leave the offsets out, so an offset plus the copied size has to
    // stay inside its plane.
    for (ptrdiff_t fila = 0; fila < std::min(origen.alto, destino.alto); ++fila) {
        for (ptrdiff_t columna = 0; columna < std::min(origen.ancho, destino.ancho); ++columna) {
            destino.en(x_destino + columna, y_destino + fila) = origen.en(x + columna, y + fila);
        }
    }
}

}  // namespace

Parche mezclar(const medios::Cuadro& fondo, std::span<const uint8_t> encima, motor::Zona zona) {
    Parche parche{zona, std::vector<uint8_t>(size_t{zona.ancho} * zona.alto),
                  std::vector<uint8_t>(size_t{zona.ancho / 2} * (zona.alto / 2)),
                  std::vector<uint8_t>(size_t{zona.ancho / 2} * (zona.alto / 2))};
    const auto debajo = muestras_de<const uint8_t>(fondo);
    const std::array<Muestras<uint8_t>, 3> zonas{del_parche(parche.lumas, zona, 1),
                                                 del_parche(parche.cromas_u, zona, 2),
                                                 del_parche(parche.cromas_v, zona, 2)};
    for (size_t i = 0; i < zonas.size(); ++i) {
        const ptrdiff_t escala = i == 0 ? 1 : 2;
        copiar({debajo[i].datos, zonas[i].ancho, zonas[i].alto, debajo[i].paso, debajo[i].salto},
               zona.x / escala, zona.y / escala, zonas[i], 0, 0);
    }
    const auto& [plano_y, plano_u, plano_v] = zonas;
    // Four pixels share a chroma sample.
    for (size_t y = 0; y < zona.alto; y += 2) {
        for (size_t x = 0; x < zona.ancho; x += 2) {
            std::array<float, 4> media{};
            for (size_t n = 0; n < 4; ++n) {
                const uint8_t* pixel = &encima[4 * ((y + n / 2) * zona.ancho + x + n % 2)];
                if (pixel[3] == 0) continue;
                std::array<float, 4> color{};
                std::copy_n(pixel, 4, color.begin());
                uint8_t& muestra = plano_y.en(x + n % 2, y + n / 2);
                muestra = luma.mezclar(muestra, color);
                // Transparent pixels add nothing but the divisor stays 4: one opaque pixel in a
                // block gives an alpha of 63.75, and the shared chroma moves a quarter of the way.
                for (size_t canal = 0; canal < 4; ++canal) media[canal] += color[canal] / 4;
            }
            if (media[3] == 0) continue;
            uint8_t& u = plano_u.en(x / 2, y / 2);
            uint8_t& v = plano_v.en(x / 2, y / 2);
            u = croma_u.mezclar(u, media);
            v = croma_v.mezclar(v, media);
        }
    }
    return parche;
}

medios::Cuadro Lienzo::pegar(const medios::Cuadro& fondo, const Parche& parche) {
    const auto filas = [&](size_t plano) { return plano == 0 ? fondo.alto : fondo.alto / 2; };
    size_t bytes = 0;
    for (size_t i = 0; i < fondo.planos.size(); ++i) bytes += fondo.planos[i].paso * filas(i);
    // The encoder may still hold the last picture, as one that encodes on its own thread does.
    if (!pixeles_ || pixeles_.use_count() > 1) {
        pixeles_ = std::make_shared<std::vector<uint8_t>>(bytes);
    } else {
        pixeles_->resize(bytes);
    }
    medios::Cuadro cuadro = fondo;
    uint8_t* libre = pixeles_->data();
    for (size_t i = 0; i < cuadro.planos.size(); ++i) {
        medios::Plano& plano = cuadro.planos[i];
        const size_t suyos = plano.paso * filas(i);
        std::memcpy(libre, plano.datos.get(), suyos);
        // The pointer shares ownership of the whole buffer, which is what the use count above
        // sees. It is replaced only after the memcpy, which still needs the background's address.
        plano.datos = {pixeles_, libre};
        libre += suyos;
    }
    // `cuadro` began as a copy of `fondo` and would otherwise keep its series number with
    // different pixels.
    cuadro.serie = medios::Cuadro::nueva_serie();
    const auto encima = muestras_de<uint8_t>(cuadro);
    const motor::Zona zona = parche.zona;
    const std::array<const std::vector<uint8_t>*, 3> muestras{&parche.lumas, &parche.cromas_u,
                                                              &parche.cromas_v};
    for (size_t i = 0; i < muestras.size(); ++i) {
        const ptrdiff_t escala = i == 0 ? 1 : 2;
        const ptrdiff_t ancho = zona.ancho / escala;
        copiar({muestras[i]->data(), ancho, zona.alto / escala, ancho}, 0, 0, encima[i],
               zona.x / escala, zona.y / escala);
    }
    return cuadro;
}

}  // namespace tovel::render
