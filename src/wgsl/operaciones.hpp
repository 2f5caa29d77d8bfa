#pragma once

#include "wgsl/emisor.hpp"

// All that can be done with values. Each checks the types, works out the result if the operands
// are known, and otherwise gives GLSL that keeps WGSL's meaning.
namespace tovel::wgsl {

Resultado<Valor> operar(Emisor& emisor, std::string_view signo, Valor operando);
Resultado<Valor> operar(Emisor& emisor, std::string_view signo, Valor izquierdo, Valor derecho);

/// `valor.nombre`: a member or a swizzle.
Resultado<Valor> tomar_miembro(const Valor& valor, std::string_view nombre);
/// `valor[indice]`, which never reads outside the value.
Resultado<Valor> tomar_elemento(Emisor& emisor, Valor valor, Valor indice);

/// `tipo(argumentos)`
Resultado<Valor> construir(Emisor& emisor, const Tipo& tipo, std::vector<Valor> argumentos);
/// What a bare `vec3`, `mat2x2` or `array` makes of these arguments; `nada` for any other name.
Resultado<Tipo> deducir_tipo(std::string_view nombre, std::vector<Valor> argumentos);
/// `bitcast<tipo>(valor)`
Resultado<Valor> reinterpretar(Emisor& emisor, const Tipo& tipo, Valor valor);

Resultado<Valor> llamar_integrada(Emisor& emisor, std::string_view nombre,
                                  const std::vector<Valor>& argumentos);

}  // namespace tovel::wgsl
