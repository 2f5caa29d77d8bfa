#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "motor/color.hpp"

// What the engine draws, as plain values. Lengths are scene pixels, those of the project's canvas,
// with y growing downwards; angles are degrees, clockwise on screen.
namespace tovel::motor {

struct Punto {
    float x = 0;
    float y = 0;
    bool operator==(const Punto&) const = default;
};

struct Tamano {
    float ancho = 0;
    float alto = 0;
    bool operator==(const Tamano&) const = default;
};

/// How a source is sized to the canvas: whole inside it, covering it, or pixel for pixel.
enum class Ajuste : uint8_t { encajar, llenar, original };

enum class Alineacion : uint8_t { izquierda, centro, derecha };

struct ContornoCapa {
    Rgba color = negro;
    float ancho = 0;
};

struct SombraCapa {
    Rgba color = negro;
    float x = 0;
    float y = 0;
    float desenfoque = 0;
};

struct EstiloTextoCapa {
    std::string fuente;  ///< A family name; one that no font carries gives sans-serif.
    float tamano = 64;   ///< Lines are 1.25 times as high.
    Rgba color = blanco;
    std::optional<Rgba> fondo;  ///< A panel behind the text.
    bool negrita = false;
    Alineacion alineacion = Alineacion::izquierda;
    std::optional<float> ancho_max;  ///< Lines wrap at this width when it is positive.
    std::optional<ContornoCapa> contorno;
    std::optional<SombraCapa> sombra;
};

/// One laid-out character cluster, placed from the top-left corner of its text block.
struct CajaTexto {
    size_t inicio = 0;  ///< Its bytes in the whole text.
    size_t fin = 0;
    size_t linea = 0;  ///< Counting wrapped lines too.
    float x = 0;
    float y = 0;
    float ancho = 0;
    float alto = 0;  ///< Of its line.
};

struct CapaEscena;

/// A picture uploaded with `Motor::subir_cuadro`.
struct Fuente {
    uint64_t id = 0;
};

struct Texto {
    std::string texto;
    EstiloTextoCapa estilo;
};

/// The whole canvas in one colour.
struct Color {
    Rgba color = negro;
};

struct Rectangulo {
    Rgba color = negro;
    float ancho = 0;
    float alto = 0;
    float radio = 0;
};

/// Layers on a canvas of their own, which scales and turns about `pivote` (units of `x`, `y`).
struct Grupo {
    std::vector<CapaEscena> capas;
    Punto pivote;
};

using ContenidoCapa = std::variant<Fuente, Texto, Color, Rectangulo, Grupo>;

struct TransicionCapa {
    std::string tipo;
    /// The layer being left. Without one, the transition starts from what lies below.
    std::shared_ptr<const CapaEscena> desde;
    float progreso = 0;  ///< NaN counts as finished.
};

struct CapaEscena {
    ContenidoCapa contenido;
    float x = 0;  ///< The centre's offset from the canvas centre, in canvas widths.
    float y = 0;
    float escala = 1;  ///< Negative mirrors; zero or not finite hides the layer.
    float rotacion = 0;
    std::array<float, 4> recorte{};   ///< The fraction cut away at the left, top, right and bottom.
    float desenfoque = 0;             ///< Blur radius. Sources only.
    Ajuste ajuste = Ajuste::encajar;  ///< Sources only.
    float opacidad = 1;
    std::optional<TransicionCapa> transicion;
};

struct Escena {
    std::vector<CapaEscena> capas;  ///< The first is at the bottom.
    Rgba fondo = negro;
    uint32_t ancho = 0;
    uint32_t alto = 0;
    std::vector<std::string> ids;  ///< The clip that each layer comes from, where one does.
};

}  // namespace tovel::motor
