// usa: wgsl motor

#include <cstdlib>

#include "motor/gl/dispositivo.hpp"
#include "motor/gl/objetos.hpp"
#include "motor/pintor.hpp"
#include "wgsl/traductor.hpp"

/// Whatever the translator accepts, the driver compiles, and drawing it ends without taking the
/// process down, however the shader divides, shifts, indexes or loops.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    using namespace tovel;
    // Made once: a context is costly.
    static const auto dispositivo = motor::Dispositivo::propio().value();
    static const std::string vertices = motor::codigo_glsl("pantalla.vert");

    const auto glsl = wgsl::traducir_transicion({reinterpret_cast<const char*>(datos), largo});
    if (!glsl) return 0;
    const motor::Dispositivo::Turno turno(*dispositivo);
    const auto programa = motor::Programa::compilar(vertices, *glsl);
    if (!programa) {
        fmt::print(stderr, "{}\n{}\n", programa.error(), *glsl);
        std::abort();
    }
    // Two rows of two pixels, with room after them: the driver copies in whole words.
    static constexpr uint8_t pixeles[32] = {0,   0, 0, 255, 51,  0, 0, 255,
                                            102, 0, 0, 255, 255, 0, 0, 0};
    motor::Textura desde(2, 2), hacia(2, 2);
    desde.escribir({{pixeles, 16}, 8});
    hacia.escribir({{pixeles, 16}, 8});
    const motor::Destino destino(8, 8);
    programa->usar();
    programa->poner("datos.progreso", {0.5});
    programa->poner("datos.aspecto", {1});
    programa->poner_textura("t_desde", 0, desde);
    programa->poner_textura("t_hacia", 1, hacia);
    programa->dibujar(destino, 3, motor::Mezclado::reemplazar);
    std::vector<uint8_t> resultado;
    if (!destino.leer({0, 0, 8, 8}, resultado)) std::abort();
    return 0;
}
