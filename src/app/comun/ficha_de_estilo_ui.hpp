#pragma once

#include <optional>
#include <span>
#include <string>

#include "catalogo/estilos/estilo.hpp"
#include "ui/ui.hpp"

// What the views of an installed style and of one in the store have in common.
namespace tovel::app::ficha_de_estilo {

inline constexpr float ancho_de_tarjeta = 150;

std::optional<ui::Color> color_de(const catalogo::ColorEstilo& color);

/// Those that are not empty, joined by a middle dot.
std::string con_puntos(std::vector<std::string> partes);
/// A card's second line.
std::string lienzo_y_etiquetas(const std::optional<std::string>& lienzo,
                               std::span<const std::string> etiquetas);
/// Empty for no author.
std::string de_autor(const std::string& autor);

/// True when it is clicked.
bool volver();
void encabezado(const std::string& nombre, const std::string& datos,
                const std::string& descripcion);
void etiquetas(std::span<const std::string> etiquetas);

}  // namespace tovel::app::ficha_de_estilo
