#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "i18n/i18n.hpp"
#include "tema/paleta.hpp"

// Colours, letters and labels.
namespace tovel::ui {

using tema::Color;  ///< Premultiplied by its alpha.

/// The theme in force.
const tema::Estilo& estilo();
inline const tema::Paleta& paleta() {
    return estilo().paleta;
}

/// From straight, not premultiplied, channels.
Color rgba(int rojo, int verde, int azul, int alfa = 255);
/// The colour at a fraction of its opacity.
Color atenuado(Color color, float opacidad);
Color mezcla(Color desde, Color hacia, float fraccion);

/// The colours of notes and states. A light theme takes its own, which can be read on it.
Color gris();
Color rojo();
Color verde();
Color ambar();
Color azul();

struct Letra {
    float tamano = 0;            ///< In points; 0 is the theme's body size.
    std::optional<Color> color;  ///< The theme's text colour unless set.
    bool negrita = false;
    bool cursiva = false;
    bool mono = false;

    Letra en(Color otro) const { return {tamano, otro, negrita, cursiva, mono}; }
    Letra de(float puntos) const { return {puntos, color, negrita, cursiva, mono}; }
};

namespace letra {
inline Letra normal() {
    return {};
}
inline Letra fuerte() {
    return {.negrita = true};
}
inline Letra suave() {
    return {.color = paleta().texto_suave};
}
inline Letra pequena() {
    return {.tamano = estilo().letra_pequena};
}
inline Letra nota() {
    return pequena().en(paleta().texto_suave);
}  ///< Help under a control.
inline Letra titulo() {
    return {.tamano = estilo().letra_titulo, .negrita = true};
}
inline Letra mono() {
    return {.tamano = estilo().letra_mono, .mono = true};
}
}  // namespace letra

/// What a control shows, and the name by which it is told from its neighbours and found by tests:
/// its message key, or else its text.
struct Rotulo {
    std::string texto;
    std::string nombre;

    Rotulo() = default;
    Rotulo(const char* literal) : texto(literal) {}
    Rotulo(std::string_view literal) : texto(literal) {}
    Rotulo(std::string literal) : texto(std::move(literal)) {}
    /// For a symbol or a text that changes: `{"⚙", "ajustes_render"}`.
    Rotulo(std::string literal, std::string_view nombre_)
        : texto(std::move(literal)), nombre(nombre_) {}

    const std::string& id() const { return nombre.empty() ? texto : nombre; }
};

/// A message as a label.
inline Rotulo t(std::string_view clave, std::initializer_list<i18n::Argumento> argumentos = {}) {
    return {i18n::t(clave, argumentos), clave};
}

}  // namespace tovel::ui
