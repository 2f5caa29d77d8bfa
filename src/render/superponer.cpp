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
constexpr float escala_u = 112.0f / 255 / (1 - kb);
constexpr float escala_v = 112.0f / 255 / (1 - kr);
constexpr Componente luma{{kr * escala_y, kg* escala_y, kb* escala_y}, 16};
constexpr Componente croma_u{{-kr * escala_u, -kg* escala_u, (1 - kb) * escala_u}, 128};
constexpr Componente croma_v{{(1 - kr) * escala_v, -kg* escala_v, -kb* escala_v}, 128};

void copiar_planos(medios::Cuadro& cuadro) {
    for (size_t i = 0; i < cuadro.planos.size(); ++i) {
        medios::Plano& plano = cuadro.planos[i];
        const size_t bytes = plano.paso * (i == 0 ? cuadro.alto : cuadro.alto / 2);
        const auto copia = std::make_shared_for_overwrite<uint8_t[]>(bytes);
        std::memcpy(copia.get(), plano.datos.get(), bytes);
        plano.datos = {copia, copia.get()};
    }
    cuadro.serie = medios::Cuadro::nueva_serie();
}

}  // namespace

medios::Cuadro superponer(const medios::Cuadro& fondo, std::span<const uint8_t> encima,
                          motor::Zona zona) {
    medios::Cuadro cuadro = fondo;
    copiar_planos(cuadro);
    const auto [plano_y, plano_u, plano_v] = muestras_de<uint8_t>(cuadro);
    // Four pixels share a chroma sample.
    for (size_t y = 0; y < zona.alto; y += 2) {
        for (size_t x = 0; x < zona.ancho; x += 2) {
            std::array<float, 4> media{};
            for (size_t n = 0; n < 4; ++n) {
                const uint8_t* pixel = &encima[4 * ((y + n / 2) * zona.ancho + x + n % 2)];
                if (pixel[3] == 0) continue;
                std::array<float, 4> color{};
                std::copy_n(pixel, 4, color.begin());
                uint8_t& muestra = plano_y.en(zona.x + x + n % 2, zona.y + y + n / 2);
                muestra = luma.mezclar(muestra, color);
                for (size_t canal = 0; canal < 4; ++canal) media[canal] += color[canal] / 4;
            }
            if (media[3] == 0) continue;
            uint8_t& u = plano_u.en((zona.x + x) / 2, (zona.y + y) / 2);
            uint8_t& v = plano_v.en((zona.x + x) / 2, (zona.y + y) / 2);
            u = croma_u.mezclar(u, media);
            v = croma_v.mezclar(v, media);
        }
    }
    return cuadro;
}

}  // namespace tovel::render
