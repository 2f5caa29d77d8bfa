#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json/valor.hpp"
#include "base/resultado.hpp"
#include "base/ruta.hpp"

namespace tovel::catalogo {

inline constexpr std::string_view archivo_de_estilo = "estilo.json";
inline constexpr std::string_view formato_de_estilo = "tovel-estilo";
inline constexpr uint32_t version_de_estilo = 1;

struct ColorEstilo {
    std::string nombre;
    std::string hex;
    std::string uso;

    bool operator==(const ColorEstilo&) const = default;
};

struct FuenteEstilo {
    std::string familia;
    std::string uso;
    std::optional<std::string> archivo;  ///< Relative to the style's folder.

    bool operator==(const FuenteEstilo&) const = default;
};

/// A section of the video that inspired the style.
struct Tramo {
    std::string nombre;
    std::optional<double> desde;
    std::optional<double> hasta;
    std::string que;
    std::vector<std::string> plantillas;

    bool operator==(const Tramo&) const = default;
};

/// How to ask an image generator for a picture in the style's look.
struct Receta {
    std::string nombre;
    std::string tipo;
    std::string prompt;
    std::string negativo;
    std::string notas;

    bool operator==(const Receta&) const = default;
};

/// An example scene; it has at least one of its two files.
struct EscenaEstilo {
    std::string nombre;
    std::optional<Ruta> html;
    std::optional<Ruta> imagen;

    bool operator==(const EscenaEstilo&) const = default;
};

/// A look for videos: the content of an `estilo.json`, and what its folder holds.
struct Estilo {
    std::string formato;
    uint32_t version = version_de_estilo;
    std::string id;
    std::string nombre;
    std::string descripcion;
    std::string autor;
    std::optional<std::string> lienzo;
    std::vector<ColorEstilo> paleta;
    std::vector<FuenteEstilo> fuentes;
    std::vector<std::string> etiquetas;
    std::optional<std::string> origen;
    json::Valor precio;
    json::Valor licencia;
    std::optional<std::string> revision;
    std::vector<Tramo> estructura;
    std::optional<double> duracion;
    std::vector<Receta> recetas;

    // Never read from the document: `leer_carpeta_estilo` fills these.
    Ruta carpeta;
    std::optional<Ruta> reglas;
    std::vector<EscenaEstilo> escenas;
    std::optional<Ruta> portada;
    std::optional<Ruta> demo;
    std::vector<Ruta> referencia;
    bool de_la_nube = false;
    bool del_proyecto = false;

    /// The file of one of its fonts, when it names one that exists.
    std::optional<Ruta> archivo(const FuenteEstilo& fuente) const;
    /// Whether it is made for "9:16", "16:9" or "1:1".
    bool lienzo_es(std::string_view forma) const;

    bool operator==(const Estilo&) const = default;
};
JSON_DECLARAR(Estilo);

/// A style as `leer_carpeta_estilo` returns it.
using EstiloInstalado = Estilo;

/// Refuses a document of another kind.
Resultado<> comprobar_formato(const Estilo& estilo);
/// Refuses a document that only a newer program understands.
Resultado<> comprobar_version(const Estilo& estilo);

/// A style as the commands print it. Fails on a path that is not UTF-8.
Resultado<json::Valor> estilo_a_valor(const EstiloInstalado& estilo);

/// Red, green and blue of "#rgb", "#rrggbb" or "#rrggbbaa".
std::optional<std::array<uint8_t, 3>> leer_color_hex(const ColorEstilo& color);

}  // namespace tovel::catalogo
