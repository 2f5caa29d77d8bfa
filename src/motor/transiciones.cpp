/*
 * Draws a step of the change between two pictures with a shader chosen by name. Bodies given to
 * `registrar` and the built-in ones, which `programa_de` compiles at their first use, share the
 * map `transiciones_`, so later draws reuse the program. `dibujar` tries the name itself, then
 * what its alias stands for, then the default, and draws nothing when even that gives no program.
 */
#include "motor/transiciones.hpp"

#include "base/utiles.hpp"
#include "motor/pintor.hpp"
#include "motor/recursos_transiciones.hpp"
#include "wgsl/traductor.hpp"

namespace tovel::motor {
namespace {

constexpr std::string_view por_defecto = "cruzado";

struct Alias {
    std::string_view alias;
    std::string_view nombre;
};

// Looked up only once, so `nombre` must be a real transition and not another alias: "negro"
// becomes "fundido-negro", read from "fundido-negro.wgsl".
constexpr std::array<Alias, 7> alias{{
    {"negro", "fundido-negro"},
    {"fundido", "fundido-negro"},
    {"mezcla", "cruzado"},
    {"disolver", "cruzado"},
    {"empujar", "empujar-izquierda"},
    {"barrido", "barrido-derecha"},
    {"deslizar", "deslizar-izquierda"},
}};

Resultado<Programa> compilar(std::string_view cuerpo) {
    const std::string fragmentos = INTENTAR(wgsl::traducir_transicion(cuerpo));
    return Programa::compilar(codigo_glsl("pantalla.vert"), fragmentos);
}

}  // namespace

ResultadoMotor<> Transiciones::registrar(std::string_view nombre, std::string_view cuerpo) {
    TransicionMotor& transicion = transiciones_[std::string(nombre)];
    // The same body again gives the stored result, even a failure, without compiling. A new entry
    // holds no body yet, so an empty one is still tried.
    if (transicion.cuerpo == cuerpo) return transicion.resultado;
    transicion.cuerpo = cuerpo;
    transicion.resultado = {};
    if (auto programa = compilar(cuerpo)) {
        transicion.programa = std::move(*programa);
    } else {
        transicion.resultado = fallo(ErrorMotor{ErrorMotor::ShaderInvalido, programa.error()});
    }
    return transicion.resultado;
}

void Transiciones::dibujar(const TransicionCapa& transicion, Tamano lienzo, const Textura& desde,
                           const Textura& hacia, const Destino& destino) {
    // A body registered under the very name comes before the built-in that name stands for.
    const auto* registrada = base::buscar(transiciones_, transicion.tipo);
    const Alias* otro = base::buscar(alias, transicion.tipo, &Alias::alias);
    const Programa* programa = registrada && registrada->programa
                                   ? &*registrada->programa
                                   : programa_de(otro ? otro->nombre : transicion.tipo);
    if (!programa) programa = programa_de(por_defecto);
    if (!programa) return;
    programa->usar();
    programa->poner_textura("t_desde", 0, desde);
    programa->poner_textura("t_hacia", 1, hacia);
    programa->poner("datos.progreso", {transicion.progreso});
    programa->poner("datos.aspecto", {lienzo.ancho / lienzo.alto});
    programa->poner("datos.queda", {transicion.desde ? 0.0f : 1.0f});
    // With no layer to leave, `desde` already holds what the target shows, so the result replaces
    // it; blending would count that picture twice.
    programa->dibujar(destino, 3, transicion.desde ? Mezclado::encima : Mezclado::reemplazar);
}

const Programa* Transiciones::programa_de(std::string_view nombre) {
    if (const auto* hecha = base::buscar(transiciones_, nombre); hecha && hecha->programa) {
        return &*hecha->programa;
    }
    const auto cuerpo = base::recurso(recursos_transiciones(), fmt::format("{}.wgsl", nombre));
    if (cuerpo.empty()) return nullptr;
    auto programa = compilar(cuerpo);
    if (!programa) return nullptr;
    // The pointer stays valid while other names are added: `std::map` does not move its elements.
    return &transiciones_[std::string(nombre)].programa.emplace(std::move(*programa));
}

}  // namespace tovel::motor
