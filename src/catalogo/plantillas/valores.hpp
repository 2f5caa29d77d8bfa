#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "catalogo/tokens.hpp"

// The small values of a template file. Lengths are in pixels of a frame whose shorter side is 1080.
namespace tovel::catalogo {

/// The values of a template's fields, by field id.
using ValoresCampos = std::map<std::string, std::string>;

/// "#rrggbb", "#rrggbbaa", "{token}" or "campo:<id>", and an opacity factor.
struct ColorRef {
    std::string de;
    float alfa = 1;

    bool operator==(const ColorRef&) const = default;
};

/// A cubic Bézier easing from (0, 0) to (1, 1); linear unless told otherwise.
struct Curva {
    float x1 = 0, y1 = 0, x2 = 1, y2 = 1;

    bool operator==(const Curva&) const = default;
};

inline constexpr Curva curva_estandar{0.2F, 0, 0, 1};
inline constexpr Curva curva_entrada{0, 0, 0.2F, 1};
inline constexpr Curva curva_salida{0.4F, 0, 1, 1};

/// The padding of a box on each of its sides.
struct Relleno {
    float horizontal = 0;
    float vertical = 0;
};

/// A number, or an arithmetic expression that may hold "{field}" placeholders.
struct Coord : std::variant<float, std::string> {
    using variant::variant;
};

enum class Alinear { Inicio, Centro, Fin };

struct TextoSustituido {
    std::string texto;
    bool en_blanco = false;  ///< It named at least one field, and all that it named were blank.
};

/// Replaces each "{id}" by that field's value; braces around anything else stay.
TextoSustituido sustituir_campos(std::string_view texto, const ValoresCampos& valores);

/// None when the reference names no colour.
std::optional<Rgba> color_de(const ColorRef& color, const ValoresCampos& valores);

/// None when the expression is malformed, nested too deeply or not finite.
std::optional<float> valor_coord(const Coord& coord, const ValoresCampos& valores);

/// The eased value of a progress in [0, 1]. It leaves that range where the curve overshoots.
float curva_en(const Curva& curva, float progreso);

}  // namespace tovel::catalogo
