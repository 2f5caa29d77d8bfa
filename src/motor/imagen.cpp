/*
 * Takes a decoded frame from memory to textures that a shader program can sample. A frame goes
 * first through `comprobar_cuadro`, whose checks the upload relies on and does not repeat.
 * `Imagen::escribir` then fills one texture per plane and stores the format, the quarter turns and
 * the colour matrix, and `enlazar` hands all of it to a program. `planos_de_cuadro` gives the
 * plane shapes to both the check and the allocation, so the two agree.
 */
#include "motor/imagen.hpp"

namespace tovel::motor {
namespace {

struct FormaDePlano {
    uint32_t ancho;
    uint32_t alto;
    uint32_t bytes_por_pixel;
};

std::vector<FormaDePlano> planos_de_cuadro(const CuadroMotor& cuadro) {
    // Half of the side rounded up, with no sum that could wrap: 5 gives 5 − 2 = 3, and 1 gives 1,
    // so a frame that is not empty has no empty chroma plane.
    const uint32_t medio_ancho = cuadro.ancho - cuadro.ancho / 2;
    const uint32_t medio_alto = cuadro.alto - cuadro.alto / 2;
    const FormaDePlano luma{cuadro.ancho, cuadro.alto, 1};
    switch (cuadro.formato) {
        case FormatoCuadro::Yuv420p:
            return {luma, {medio_ancho, medio_alto, 1}, {medio_ancho, medio_alto, 1}};
        case FormatoCuadro::Nv12: return {luma, {medio_ancho, medio_alto, 2}};
        case FormatoCuadro::Rgba8:
        case FormatoCuadro::Bgra8: break;
    }
    return {{cuadro.ancho, cuadro.alto, 4}};
}

// The columns of the matrix from (Y, U, V, 1) to RGB.
std::array<float, 12> conversion_de(const CuadroMotor& cuadro) {
    const auto [kr, kb] = pesos_de(cuadro.matriz);
    const float kg = 1 - kr - kb;
    // Limited range keeps luma in 16 to 235 and chroma in 224 steps. With samples read as byte /
    // 255, white comes to 235/219 − 16/219 = 1.
    const float luma = cuadro.rango_completo ? 1 : 255.0f / 219;
    const float croma = cuadro.rango_completo ? 1 : 255.0f / 224;
    const float cero = cuadro.rango_completo ? 0 : -16.0f / 219;
    constexpr float gris = 128.0f / 255;
    const float v_rojo = croma * 2 * (1 - kr);
    const float u_azul = croma * 2 * (1 - kb);
    // Green is what remains of Y = kr·R + kg·G + kb·B once red and blue are known. With kr 0.2126
    // and kb 0.0722 in full range, `v_rojo` is 1.5748 and `v_verde` about −0.468.
    const float u_verde = -u_azul * kb / kg;
    const float v_verde = -v_rojo * kr / kg;
    // clang-format off
    return {luma, luma, luma,
            0, u_verde, u_azul,
            v_rojo, v_verde, 0,
            cero - v_rojo * gris, cero - (u_verde + v_verde) * gris, cero - u_azul * gris};
    // clang-format on
}

// The columns of the matrix from upright coordinates to stored ones, for each quarter turn.
constexpr std::array<std::array<float, 6>, 4> orientaciones{{
    {1, 0, 0, 1, 0, 0},
    {0, -1, 1, 0, 0, 1},
    {-1, 0, 0, -1, 1, 1},
    {0, 1, -1, 0, 1, 0},
}};

/// Whether every pixel of an `Rgba8` picture is opaque, as those decoded from video are, so that
/// premultiplying would give the same bytes.
bool opaca(const CuadroMotor& cuadro) {
    const size_t fila = size_t{cuadro.ancho} * 4;
    for (size_t y = 0; y < cuadro.alto; ++y) {
        const uint8_t* de = cuadro.planos[0].datos.data() + y * cuadro.planos[0].paso;
        // The AND of a row's alphas stays 255 only if each of them is 255, so one test per row is
        // enough and the first row with transparency ends the search.
        uint8_t todos = 255;
        for (size_t x = 3; x < fila; x += 4) todos &= de[x];
        if (todos != 255) return false;
    }
    return true;
}

// Filtering straight alpha would bleed the colour of transparent pixels into their neighbours.
std::vector<uint8_t> premultiplicados(const CuadroMotor& cuadro) {
    const size_t fila = size_t{cuadro.ancho} * 4;
    // The copy is tightly packed: the padding that `paso` may add to the source rows is dropped.
    std::vector<uint8_t> pixeles(fila * cuadro.alto);
    for (size_t y = 0; y < cuadro.alto; ++y) {
        const uint8_t* de = cuadro.planos[0].datos.data() + y * cuadro.planos[0].paso;
        uint8_t* a = pixeles.data() + y * fila;
        for (size_t x = 0; x < fila; x += 4) {
            // Adding 127 rounds the division to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
            // Alpha 255 leaves a channel as it was, and alpha 0 clears it.
            const unsigned alfa = de[x + 3];
            for (size_t canal = x; canal < x + 3; ++canal)
                a[canal] = (de[canal] * alfa + 127) / 255;
            a[x + 3] = alfa;
        }
    }
    return pixeles;
}

}  // namespace

ResultadoMotor<> comprobar_cuadro(const CuadroMotor& cuadro, uint32_t lado_maximo) {
    const auto invalida = [](std::string detalle) {
        return fallo(ErrorMotor{ErrorMotor::ImagenInvalida, std::move(detalle)});
    };
    // Has to come before the plane checks, where `alto - 1` would wrap for a height of 0.
    if (cuadro.ancho == 0 || cuadro.alto == 0) {
        return invalida(fmt::format("tamaño vacío {}×{}", cuadro.ancho, cuadro.alto));
    }
    const auto formas = planos_de_cuadro(cuadro);
    for (size_t i = 0; i < formas.size(); ++i) {
        const Plano& plano = cuadro.planos[i];
        const size_t fila = size_t{formas[i].ancho} * formas[i].bytes_por_pixel;
        if (plano.paso < fila) {
            return invalida(
                fmt::format("plano {}: paso {} menor que la fila ({} bytes)", i, plano.paso, fila));
        }
        // The last row needs no padding after it: 3 rows of 4 bytes with a `paso` of 8 need 8 · 2
        // + 4 = 20 bytes, not 24.
        const size_t necesario = plano.paso * (formas[i].alto - 1) + fila;
        if (plano.datos.size() < necesario) {
            return invalida(fmt::format("plano {}: {} bytes, hacen falta {}", i, plano.datos.size(),
                                        necesario));
        }
    }
    // No plane is larger than the frame itself, so testing the frame's sides covers them all.
    if (cuadro.ancho > lado_maximo || cuadro.alto > lado_maximo) {
        return invalida(fmt::format("{}×{} supera el máximo de la GPU ({})", cuadro.ancho,
                                    cuadro.alto, lado_maximo));
    }
    return {};
}

void Imagen::escribir(const CuadroMotor& cuadro) {
    // Blue first is only the order its bytes come in: it is sampled as RGBA all the same.
    const bool azul_primero = cuadro.formato == FormatoCuadro::Bgra8;
    const FormatoCuadro formato = azul_primero ? FormatoCuadro::Rgba8 : cuadro.formato;
    // Comparing the first plane is enough, as the size and format settle the others. Frames that
    // alternate between `Bgra8` and `Rgba8` keep their texture.
    if (planos_.empty() || formato_ != formato || planos_[0].ancho() != cuadro.ancho ||
        planos_[0].alto() != cuadro.alto) {
        planos_.clear();
        for (const FormaDePlano& forma : planos_de_cuadro(cuadro)) {
            planos_.emplace_back(forma.ancho, forma.alto, forma.bytes_por_pixel);
        }
    }
    formato_ = formato;
    // The mask keeps the index within the four `orientaciones`: 270 gives 3, and 450 gives 5 & 3 =
    // 1.
    cuartos_de_vuelta_ = (cuadro.rotacion / 90) & 3;
    conversion_ = conversion_de(cuadro);
    // Opaque pictures skip the copy and upload their own rows below. The copy keeps the channel
    // order, so `azul_primero` still holds for it.
    if (formato_ == FormatoCuadro::Rgba8 && !cuadro.premultiplicado && !opaca(cuadro)) {
        return planos_[0].escribir({premultiplicados(cuadro), size_t{cuadro.ancho} * 4},
                                   azul_primero);
    }
    for (size_t i = 0; i < planos_.size(); ++i) planos_[i].escribir(cuadro.planos[i], azul_primero);
}

Tamano Imagen::tamano() const {
    // Needs an earlier `escribir`, since there is no first plane before it.
    const auto ancho = static_cast<float>(planos_[0].ancho());
    const auto alto = static_cast<float>(planos_[0].alto());
    return cuartos_de_vuelta_ % 2 == 0 ? Tamano{ancho, alto} : Tamano{alto, ancho};
}

const Textura* Imagen::textura_rgba() const {
    // The test on the number of planes also covers an image not yet written, whose other fields
    // would pass.
    if (formato_ != FormatoCuadro::Rgba8 || cuartos_de_vuelta_ != 0 || planos_.size() != 1)
        return nullptr;
    return &planos_[0];
}

void Imagen::enlazar(const Programa& programa) const {
    constexpr std::array nombres{"plano0", "plano1", "plano2"};
    for (size_t i = 0; i < planos_.size(); ++i) {
        programa.poner_textura(nombres[i], static_cast<int>(i), planos_[i]);
    }
    programa.poner("conversion", conversion_);
    // For one quarter turn, upright (x, y) becomes stored (y, 1 − x), so the upright origin reads
    // the stored point (0, 1).
    programa.poner("orientacion", orientaciones[cuartos_de_vuelta_]);
}

void Imagen::enlazar(const Programa& programa, const Textura& textura) {
    // No `conversion` is given, as the texture holds RGB colours already.
    programa.poner_textura("plano0", 0, textura);
    programa.poner("orientacion", orientaciones[0]);
}

}  // namespace tovel::motor
