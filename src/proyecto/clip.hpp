#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "base/json/declarar.hpp"

// A clip and the values inside it. Times are seconds. The records accept any value; the limits
// belong to the edits.
namespace tovel::proyecto {

/// Edges closer than this are touching, and no clip may be shorter.
inline constexpr double tolerancia = 1.0 / 240;

/// How a picture is fitted to the canvas before scaling: inside it, covering it, or not at all.
enum class Ajuste { Encajar, Llenar, Original };

/// The fraction of the clip's own width or height that is hidden at each edge.
struct Recorte {
    static constexpr float maximo = 0.95f;

    float izquierda = 0;
    float arriba = 0;
    float derecha = 0;
    float abajo = 0;

    bool operator==(const Recorte&) const = default;
    bool vacio() const { return *this == Recorte{}; }
    /// The nearest crop that the edits accept; opposite sides keep their proportion.
    [[nodiscard]] Recorte normalizar() const;
};

struct Transform {
    static constexpr float desenfoque_maximo = 200;

    float x = 0;  ///< From the canvas centre, in canvas widths, to the right.
    float y = 0;  ///< From the canvas centre, in canvas heights, downward.
    float escala = 1;
    float rotacion = 0;  ///< Degrees.
    Ajuste ajuste = Ajuste::Encajar;
    Recorte recorte;
    float desenfoque = 0;  ///< Blur radius in video pixels.

    bool operator==(const Transform&) const = default;
};

/// Blends into a clip from the one before it, during the clip's first `duracion` seconds.
struct Transicion {
    std::string tipo;  ///< An id of the catalogue.
    double duracion = 0;

    bool operator==(const Transicion&) const = default;
};

struct Ecualizador {
    static constexpr float maximo_db = 12;

    float graves_db = 0;
    float medios_db = 0;
    float agudos_db = 0;

    bool operator==(const Ecualizador&) const = default;
    bool plano() const { return *this == Ecualizador{}; }
};

enum class Alineacion { Izquierda, Centro, Derecha };

struct EstiloTexto {
    std::string fuente = "Inter";
    float tamano = 64;  ///< Canvas pixels.
    std::string color = "#ffffff";
    std::optional<std::string> fondo;
    bool negrita = false;
    Alineacion alineacion = Alineacion::Centro;

    bool operator==(const EstiloTexto&) const = default;
};

struct ContenidoMedio {
    std::string medio;   ///< A key of `Proyecto::medios`.
    double entrada = 0;  ///< The media time at the clip's start.
    double velocidad = 1;

    bool operator==(const ContenidoMedio&) const = default;
};

struct ContenidoTexto {
    std::string texto;
    EstiloTexto estilo;

    bool operator==(const ContenidoTexto&) const = default;
};

struct ContenidoPlantilla {
    std::string plantilla;  ///< An id of the catalogue.
    std::map<std::string, std::string> campos;

    bool operator==(const ContenidoPlantilla&) const = default;
};

struct ContenidoColor {
    std::string color;

    bool operator==(const ContenidoColor&) const = default;
};

/// What a clip shows or plays. Each accessor gives null for the other alternatives.
struct Contenido
    : std::variant<ContenidoMedio, ContenidoTexto, ContenidoPlantilla, ContenidoColor> {
    using variant::variant;
    using Medio = ContenidoMedio;
    using Texto = ContenidoTexto;
    using Plantilla = ContenidoPlantilla;
    using Color = ContenidoColor;

    bool operator==(const Contenido&) const = default;

    const Medio* medio() const { return std::get_if<Medio>(this); }
    Medio* medio() { return std::get_if<Medio>(this); }
    const Texto* texto() const { return std::get_if<Texto>(this); }
    Texto* texto() { return std::get_if<Texto>(this); }
    const Plantilla* plantilla() const { return std::get_if<Plantilla>(this); }
    Plantilla* plantilla() { return std::get_if<Plantilla>(this); }
    const Color* color() const { return std::get_if<Color>(this); }
    Color* color() { return std::get_if<Color>(this); }
};

/// One placed piece of the timeline. It covers its start and not its end.
struct Clip {
    static constexpr float volumen_minimo_db = -96;
    static constexpr float volumen_maximo_db = 24;
    static constexpr float paneo_maximo = 1;  ///< All to the right; its negative, to the left.

    std::string id;
    double inicio = 0;
    double duracion = 0;
    Contenido contenido;
    std::string nombre;
    float volumen_db = 0;
    double fade_in = 0;
    double fade_out = 0;
    float opacidad = 1;
    Transform transform;
    std::optional<Transicion> transicion;
    std::optional<std::string> grupo;  ///< Clips with the same group are edited together.
    Ecualizador eq;
    float paneo = 0;  ///< -1 left, 1 right.
    bool silenciado = false;
    double bucle = 0;  ///< Loop length in media time; 0 or less does not loop.

    /// Clips at 0 with no id, ready to be added to a track.
    static Clip de_medio(std::string medio, double entrada, double duracion);
    static Clip de_texto(std::string texto, double duracion);

    bool operator==(const Clip&) const = default;

    double fin() const { return inicio + duracion; }
    /// The media time shown at timeline time `t`, looped; nothing for other contents.
    std::optional<double> tiempo_medio(double t) const;
};

/// "#rrggbb" or "#rrggbbaa" as red, green, blue and alpha from 0 to 1.
std::optional<std::array<float, 4>> color_desde_hex(std::string_view texto);

JSON_DECLARAR(Ajuste);
JSON_DECLARAR(Recorte);
JSON_DECLARAR(Transform);
JSON_DECLARAR(Transicion);
JSON_DECLARAR(Ecualizador);
JSON_DECLARAR(Alineacion);
JSON_DECLARAR(EstiloTexto);
JSON_DECLARAR(ContenidoMedio);
JSON_DECLARAR(ContenidoTexto);
JSON_DECLARAR(ContenidoPlantilla);
JSON_DECLARAR(ContenidoColor);
JSON_DECLARAR(Contenido);
JSON_DECLARAR(Clip);

}  // namespace tovel::proyecto
