/*
 * Runs the whole translation: the body becomes tokens, then declarations, and Modulo turns these
 * and the header's into GLSL, closed by a main that calls transicion. The first failure ends it.
 * Errors in reading the body carry their own line; later ones take it from modulo.linea.
 */
#include "wgsl/traductor.hpp"

#include "base/utiles.hpp"
#include "wgsl/modulo.hpp"
#include "wgsl/recursos_sombreadores.hpp"

namespace tovel::wgsl {
namespace {

constexpr size_t max_bytes = 256 * 1024;

// A format string, so doubled braces print single ones. The two gaps take what iniciales gives and
// the GLSL name of transicion.
constexpr std::string_view principal = R"(in vec2 uv;
layout(location = 0) out vec4 color;
void main() {{
{}color = {}(uv, clamp(datos.progreso, 0.0, 1.0));
}}
)";

std::vector<Declaracion> leer_cabecera() {
    auto fichas = leer_fichas(base::recurso(recursos_sombreadores(), "cabecera.wgsl")).value();
    // A body can break the header by redefining a built-in; its lines would only mislead.
    for (Ficha& ficha : fichas) ficha.linea = 0;
    return analizar(std::move(fichas)).value();
}

Resultado<std::string> traducir(Modulo& modulo, const std::vector<Declaracion>& cuerpo) {
    // Read once, on the first call, and shared by later ones, so it must stay constant.
    static const std::vector<Declaracion> cabecera = leer_cabecera();
    INTENTAR(modulo.anadir(cabecera, true));
    INTENTAR(modulo.anadir(cuerpo, false));
    INTENTAR(modulo.traducir());

    const auto* transicion = std::get_if<Funcion>(INTENTAR(modulo.buscar("transicion")));
    const std::vector parametros{Tipo::de(Escalar::f32, 2), Tipo::de(Escalar::f32)};
    if (!transicion || transicion->parametros != parametros ||
        transicion->resultado != Tipo::de(Escalar::f32, 4)) {
        // The line of the body's own transicion if it declares one, else 0 for the body as a
        // whole.
        const auto* declarada = base::buscar(
            cuerpo, "transicion", [](const Declaracion& una) { return una.variable.nombre; });
        modulo.linea = declarada ? declarada->variable.linea : 0;
        return fallo("falta fn transicion(uv: vec2f, p: f32) -> vec4f");
    }
    modulo.emisor.declarar(fmt::format(principal, modulo.iniciales(), transicion->glsl));
    return modulo.emisor.terminar();
}

}  // namespace

Resultado<std::string, ErrorWgsl> traducir_transicion(std::string_view cuerpo) {
    if (cuerpo.size() > max_bytes) return fallo(ErrorWgsl{0, "el shader es demasiado grande"});
    std::vector<Ficha> fichas = INTENTAR(leer_fichas(cuerpo));
    const std::vector<Declaracion> declaraciones = INTENTAR(analizar(std::move(fichas)));

    // Kept out here so that its line outlives a failure in traducir.
    Modulo modulo;
    auto glsl = traducir(modulo, declaraciones);
    if (!glsl) return fallo(ErrorWgsl{modulo.linea, std::move(glsl).error()});
    return std::move(*glsl);
}

}  // namespace tovel::wgsl
