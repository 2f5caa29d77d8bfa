#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/resultado.hpp"
#include "base/ruta.hpp"

// The editor's look and shortcuts, as the person writes them in tema.toml.
namespace tovel::tema {

enum class Base : uint8_t { oscuro, negro, claro };
enum class Densidad : uint8_t { compacta, normal, amplia };

struct ColoresPistas {
    std::string video, superposicion, audio;

    bool operator==(const ColoresPistas&) const = default;
};

/// Colour texts, as written.
struct Colores {
    std::string fondo, panel, panel_alto, borde, texto, texto_suave;
    std::string acento, exito, aviso, peligro, cursor;
    ColoresPistas pistas;

    bool operator==(const Colores&) const = default;
};

struct Tipografia {
    std::string fuente;  ///< A font file; empty for the program's own.
    float tamano = 0;    ///< Of body text, in points: 6 to 48.
    std::string monoespaciada;

    bool operator==(const Tipografia&) const = default;
};

struct Espaciado {
    Densidad densidad = Densidad::normal;
    float redondeo = 0;

    bool operator==(const Espaciado&) const = default;
};

/// The key texts of one action.
using Teclas = std::vector<std::string>;

struct Tema {
    std::string nombre;
    Base base = Base::oscuro;  ///< Supplies whatever the file leaves out.
    Colores colores;
    Tipografia tipografia;
    Espaciado espaciado;
    std::map<std::string, Teclas> atajos;

    /// The text laid over the built-in theme that it names, or its first problem.
    static Resultado<Tema> desde_toml(std::string_view texto);
    static Tema incluido(Base base);
    static Tema oscuro() { return incluido(Base::oscuro); }

    /// Reads a file and resolves its font paths against its folder. Errors start with the path.
    static Resultado<Tema> cargar(const Ruta& ruta);
    /// The same, first writing the commented dark theme where there is no file.
    static Resultado<Tema> cargar_o_crear(const Ruta& ruta);

    bool operator==(const Tema&) const = default;
};

/// The TOML text of a built-in theme. The dark one documents the format.
std::string_view texto_incluido(Base base);

/// A theme text with the name, base and colours of a built-in theme, and every other byte kept.
Resultado<std::string> con_colores_de(std::string_view texto, Base base);

}  // namespace tovel::tema
