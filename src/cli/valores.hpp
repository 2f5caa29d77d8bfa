#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/resultado.hpp"

// Readers of the values that several commands take, so that all accept and refuse the same.
namespace tovel::cli {

/// Seconds from "83.5", "83,5", "1:23.5" or "1:02:03"; always finite and not negative.
Resultado<double> leer_tiempo(std::string_view texto);
Resultado<std::optional<double>> leer_tiempo_opcional(const std::optional<std::string>& texto);

/// Refuses NaN and the infinities, naming the argument. An absent value passes.
Resultado<> exigir_finito(std::string_view argumento, std::optional<double> valor);

struct Lienzo {
    uint32_t ancho = 0;
    uint32_t alto = 0;
    bool operator==(const Lienzo&) const = default;
};

/// A shape's name, a ratio or "1280x720", already trimmed and in lower case. Checks no range.
std::optional<Lienzo> leer_lienzo(std::string_view clave);

/// "clave=valor" texts; keys are trimmed, and the last of equal keys stays.
Resultado<std::map<std::string, std::string>> leer_campos(const std::vector<std::string>& textos);

/// `por` when given, else `TOVEL_AGENTE` when it is set.
std::optional<std::string> autor_por_defecto(const std::optional<std::string>& por);

/// `TOVEL_IDIOMA`, unless it is blank.
std::optional<std::string> idioma_del_entorno();

}  // namespace tovel::cli
