#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/resultado.hpp"

// Transitions are written in WGSL and drawn with OpenGL. Pure functions, for any thread.
namespace tovel::wgsl {

/// The first thing wrong with a shader.
struct ErrorWgsl {
    int linea = 0;  ///< In the body, from 1; 0 when it is about the body as a whole.
    std::string mensaje;

    /// "línea 3: …"
    std::string texto() const {
        return linea > 0 ? fmt::format("línea {}: {}", linea, mensaje) : mensaje;
    }
};

/// All the loops that run for one pixel share this much work. A turn costs what the loop's code
/// does, in steps of expressions and scalars, and at least `trabajo_minimo_de_vuelta`, so a small
/// loop turns at most 32768 times. A loop whose turn finds nothing left ends there, as if it broke,
/// and a function left that way returns zeros.
inline constexpr uint32_t max_trabajo_en_bucles = 1 << 19;
inline constexpr uint32_t trabajo_minimo_de_vuelta = 16;

/// Checks the body of a transition, which defines `fn transicion(uv: vec2f, p: f32) -> vec4f` and
/// may use all that cabecera.wgsl declares, and gives a whole GLSL 3.30 fragment shader with:
///
///     in vec2 uv;                           // (0, 0) is the top-left corner, in the textures too
///     uniform sampler2D t_desde, t_hacia;   // premultiplied; sample them linear and clamped
///     uniform Datos datos;                  // floats "datos.progreso", "datos.aspecto",
///     "datos.queda" layout(location = 0) out vec4 color;  // premultiplied
///
/// The caller brings the vertex shader. Any text is safe to pass.
Resultado<std::string, ErrorWgsl> traducir_transicion(std::string_view cuerpo);

}  // namespace tovel::wgsl
