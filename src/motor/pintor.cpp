/*
 * Draws one placed layer at a time onto a target. `pintar` has the content resolved to a
 * `Relleno`, a picture and the rectangle it fills, then `empezar` picks the program for that
 * picture and binds both, and the remaining uniforms and the draw follow. Text textures and blur
 * targets are kept in stores between frames, and a `Relleno` only points into them, so it must be
 * drawn before `terminar_cuadro` trims them.
 */
#include "motor/pintor.hpp"

#include <bit>
#include <cmath>
#include <stdexcept>

#include "base/numeros.hpp"
#include "base/utiles.hpp"
#include "motor/recursos_sombreadores.hpp"
#include "motor/texto/raster.hpp"

namespace tovel::motor {
namespace {

constexpr size_t textos_guardados = 1024;
constexpr size_t desenfoques_guardados = 16;
// In source pixels; a weaker blur is skipped and the picture is drawn sharp.
constexpr float sigma_minima = 0.3f;
constexpr uint32_t reduccion_maxima = 32;
// Only very wide blurs reach this. Up to a sigma of 96 the reduction keeps the reduced sigma at 3
// or less, so 9 taps suffice; beyond that the reduction stays at 32, and the cap takes hold past a
// sigma of 256.
constexpr float taps_maximos = 24;

// False for NaN too, as it fails the comparison.
bool es_positivo(float valor) {
    return valor > 0 && std::isfinite(valor);
}

}  // namespace

std::string codigo_glsl(std::string_view archivo, std::string_view preambulo) {
    // GLSL wants `#version` ahead of everything else, so the preamble can only go after it.
    return fmt::format("#version 330 core\n{}\n{}", preambulo,
                       base::recurso(recursos_sombreadores(), archivo));
}

Pintor::Pintor(const Fuentes& fuentes, SistemaTexto& texto)
    : fuentes_(fuentes), texto_(texto), lado_maximo_(lado_maximo_de_textura()) {
    // Plain colours and rectangles draw this white pixel and get their colour from `tinte`, so
    // they share the shaders of pictures.
    constexpr std::array<uint8_t, 4> pixel{255, 255, 255, 255};
    blanca_.escribir({pixel, pixel.size()});
}

std::optional<CajaCapa> Pintor::pintar(const CapaEscena& capa, Tamano lienzo,
                                       const Destino& destino) {
    const float opacidad = acotar_a_uno(capa.opacidad);
    if (opacidad == 0 || !es_positivo(std::abs(capa.escala))) return std::nullopt;
    // Target pixels per canvas unit: 1080 rows for a canvas 2160 high give 0.5.
    const float relacion = static_cast<float>(destino.textura().alto()) / lienzo.alto;
    const auto relleno = preparar_capa(capa, lienzo, relacion);
    if (!relleno) return std::nullopt;

    // A software renderer pays for every instruction, so plain layers skip edges and blending.
    const bool con_bordes = relleno->radio > 0 || capa.recorte != std::array<float, 4>{};
    const auto* imagen = std::get_if<const Imagen*>(&relleno->imagen);
    // Only the YUV formats are known to have no alpha. A blurred source arrives as a `Textura`, so
    // it is blended even if it came from video.
    const bool opaca =
        !con_bordes && opacidad == 1 && imagen && (*imagen)->formato() != FormatoCuadro::Rgba8;

    const Programa& programa =
        empezar(con_bordes ? Efecto::capa_con_bordes : Efecto::capa, relleno->imagen);
    const Punto centro = centro_de(capa, lienzo);
    // Keeps the sign of the scale, so a negative one mirrors the layer; the box returned at the
    // end takes absolute values.
    const Punto medio{capa.escala * relleno->tamano.ancho / 2,
                      capa.escala * relleno->tamano.alto / 2};
    const Punto giro = girar({1, 0}, capa.rotacion);
    programa.poner("centro", {centro.x, centro.y});
    programa.poner("medio", {medio.x, medio.y});
    programa.poner("lienzo", {lienzo.ancho, lienzo.alto});
    programa.poner("giro", {giro.x, giro.y});
    programa.poner("tinte", premultiplicar(relleno->color, opacidad));
    programa.poner("radio", {std::abs(capa.escala) * relleno->radio});
    // The size of one target pixel in canvas units: 2 when `relacion` is 0.5. The floor keeps it
    // above zero.
    programa.poner("suavizado", {std::max(1 / relacion, 0.0001f)});
    programa.poner("recorte", capa.recorte);
    programa.dibujar(destino, 6, opaca ? Mezclado::reemplazar : Mezclado::encima);
    return CajaCapa{centro, {std::abs(medio.x), std::abs(medio.y)}, capa.rotacion};
}

void Pintor::terminar_cuadro() {
    textos_.podar(textos_guardados);
    desenfoques_.podar(desenfoques_guardados);
}

std::optional<Pintor::Relleno> Pintor::preparar_capa(const CapaEscena& capa, Tamano lienzo,
                                                     float relacion) {
    using Posible = std::optional<Relleno>;
    return std::visit(
        base::Casos{
            [&](const Fuente& fuente) { return preparar_fuente(capa, fuente.id, lienzo); },
            [&](const Texto& texto) {
                // Text is rasterised for the size it will have on the target, so the layer's scale
                // and the target's resolution both count.
                return preparar_texto(texto, escala_de_raster(std::abs(capa.escala) * relacion));
            },
            [&](const Color& color) -> Posible {
                return Relleno{&blanca_, lienzo, color.color};
            },
            [&](const Rectangulo& forma) -> Posible {
                if (!es_positivo(forma.ancho) || !es_positivo(forma.alto)) return std::nullopt;
                return Relleno{&blanca_, {forma.ancho, forma.alto}, forma.color, forma.radio};
            },
            [](const Grupo&) -> Posible { return std::nullopt; },
        },
        capa.contenido);
}

std::optional<Pintor::Relleno> Pintor::preparar_fuente(const CapaEscena& capa, uint64_t id,
                                                       Tamano lienzo) {
    const TexturaFuente* fuente = base::buscar(fuentes_, id);
    if (!fuente) return std::nullopt;
    const Tamano pixeles = fuente->imagen.tamano();
    Relleno relleno{&fuente->imagen, ajustar(pixeles, capa.ajuste, lienzo)};
    const float aumento = std::abs(capa.escala) * relleno.tamano.ancho / pixeles.ancho;
    // Takes the blur from canvas units to source pixels. A picture 1000 pixels wide shown over 500
    // units has an `aumento` of 0.5, so a `desenfoque` of 20 gives 20 / 0.5 / 2 = 20.
    const float sigma = capa.desenfoque / std::max(aumento, 0.0001f) / 2;
    if (std::isfinite(sigma) && sigma >= sigma_minima) {
        // Only the picture changes. The rectangle keeps the size worked out from the sharp one,
        // whatever the size of the blurred copy.
        relleno.imagen = &desenfocar(fuente->imagen, sigma);
    }
    return relleno;
}

std::optional<Pintor::Relleno> Pintor::preparar_texto(const Texto& texto, float escala) {
    // The generation is part of the key, so a raster made under another one is not reused.
    const uint64_t clave = clave_de_raster(texto, escala, texto_.generacion());
    // The stored value is itself optional, so a text that yields no raster is remembered as such
    // too.
    const auto& hecho = textos_.tomar(clave, [&]() -> std::optional<TexturaTexto> {
        const auto raster = rasterizar(texto_, texto, escala, lado_maximo_);
        if (!raster) return std::nullopt;
        Textura textura(raster->ancho, raster->alto);
        textura.escribir({raster->pixeles, size_t{raster->ancho} * 4});
        return TexturaTexto{std::move(textura), raster->tamano_lienzo};
    });
    if (!hecho) return std::nullopt;
    return Relleno{&hecho->textura, hecho->tamano_lienzo};
}

// A wide blur runs on a reduced copy, which is then stretched over the same rectangle.
const Textura& Pintor::desenfocar(const Imagen& imagen, float sigma) {
    // A sigma of 20 gives ceil(6.67) = 7, rounded up to 8: the blur runs at an eighth of the size
    // with a sigma of 2.5 and 8 taps. The limit is itself a power of two, so `bit_ceil` cannot go
    // past it.
    const auto reduccion = static_cast<float>(std::bit_ceil(
        std::clamp(base::saturar<uint32_t>(std::ceil(sigma / 3)), 1u, reduccion_maxima)));
    // Rounding up keeps at least one pixel per side.
    const float ancho = std::ceil(imagen.tamano().ancho / reduccion);
    const float alto = std::ceil(imagen.tamano().alto / reduccion);
    const std::pair lados{static_cast<uint32_t>(ancho), static_cast<uint32_t>(alto)};
    // Targets are shared by size, not by source. The next blur with the same reduced size
    // overwrites this result, so it has to be drawn first, as `pintar` does.
    const Desenfoque& temporal = desenfoques_.tomar(lados, [&] {
        return Desenfoque{{lados.first, lados.second}, {lados.first, lados.second}};
    });
    const auto pasar = [&](const Programa& programa, Punto paso, const Destino& destino) {
        programa.poner("paso", {paso.x, paso.y});
        programa.poner("sigma", {sigma / reduccion});
        programa.poner("taps", {std::clamp(std::ceil(3 * sigma / reduccion), 1.0f, taps_maximos)});
        programa.dibujar(destino, 3, Mezclado::reemplazar);
    };
    // The first pass reads the original planes, so it also converts the colour and shrinks the
    // picture; the second reads the RGBA result of the first. `empezar` runs before `pasar` sets
    // its uniforms, which need the program in use.
    pasar(empezar(Efecto::desenfoque, &imagen), {1 / ancho, 0}, temporal.horizontal);
    pasar(empezar(Efecto::desenfoque, &temporal.horizontal.textura()), {0, 1 / alto},
          temporal.vertical);
    return temporal.vertical.textura();
}

const Programa& Pintor::empezar(Efecto efecto, std::variant<const Imagen*, const Textura*> imagen) {
    const auto* planos = std::get_if<const Imagen*>(&imagen);
    const std::pair clave{efecto, planos ? (*planos)->formato() : FormatoCuadro::Rgba8};
    if (!programas_.contains(clave)) {
        // Indexed by the value of the format, so the order must follow the enum. `Bgra8` needs no
        // entry, because `Imagen` records it as `Rgba8`.
        constexpr std::array formatos{"RGBA8", "YUV420P", "NV12"};
        const std::string preambulo =
            fmt::format("#define {}\n{}\n{}", formatos[static_cast<size_t>(clave.second)],
                        efecto == Efecto::capa_con_bordes ? "#define BORDES" : "",
                        base::recurso(recursos_sombreadores(), "imagen.glsl"));
        const bool desenfoque = efecto == Efecto::desenfoque;
        auto programa = Programa::compilar(
            codigo_glsl(desenfoque ? "pantalla.vert" : "capa.vert"),
            codigo_glsl(desenfoque ? "desenfoque.frag" : "capa.frag", preambulo));
        // Every OpenGL 3.3 driver takes these shaders; one that does not is beyond repair here.
        if (!programa) {
            throw std::runtime_error(
                ErrorMotor{ErrorMotor::ShaderInvalido, programa.error()}.texto());
        }
        programas_.emplace(clave, std::move(*programa));
    }
    // A `std::map` does not move its elements, so this reference stays valid when other programs
    // are added.
    const Programa& programa = programas_.at(clave);
    programa.usar();
    if (planos) {
        (*planos)->enlazar(programa);
    } else {
        Imagen::enlazar(programa, *std::get<const Textura*>(imagen));
    }
    return programa;
}

}  // namespace tovel::motor
