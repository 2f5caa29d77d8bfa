#pragma once

#include <array>
#include <string_view>

#include "base/toml.hpp"
#include "tema/tema.hpp"

// What the reader and the editor of theme texts share.
namespace tovel::tema {

inline constexpr std::array<std::string_view, 3> nombres_base{"oscuro", "negro", "claro"};

/// Calls `visitar(key, text)` with each colour, the key being its path below `[colores]`.
void por_cada_color(auto& colores, auto&& visitar) {
    visitar("fondo", colores.fondo);
    visitar("panel", colores.panel);
    visitar("panel_alto", colores.panel_alto);
    visitar("borde", colores.borde);
    visitar("texto", colores.texto);
    visitar("texto_suave", colores.texto_suave);
    visitar("acento", colores.acento);
    visitar("exito", colores.exito);
    visitar("aviso", colores.aviso);
    visitar("peligro", colores.peligro);
    visitar("cursor", colores.cursor);
    visitar("pistas.video", colores.pistas.video);
    visitar("pistas.superposicion", colores.pistas.superposicion);
    visitar("pistas.audio", colores.pistas.audio);
}

}  // namespace tovel::tema
