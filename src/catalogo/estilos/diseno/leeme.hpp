#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogo/estilos/estilo.hpp"

// What the README of a design package, in Markdown, says about its style.
namespace tovel::catalogo::leeme {

/// Its first top-level heading; empty when it has none.
std::string titulo(std::string_view leeme);

/// Its first paragraph as plain text, cut at 400 characters.
std::string descripcion(std::string_view leeme);

/// The canvas shape that it mentions first.
std::optional<std::string> lienzo(std::string_view leeme);

/// The rows of its first table that has a column of sections and one of times.
std::vector<Tramo> estructura(std::string_view leeme);

/// Without the sections whose heading speaks of a transcript.
std::string sin_transcripciones(std::string_view leeme);

/// Any Markdown text with every heading two levels lower.
std::string bajar_titulos(std::string_view markdown);

}  // namespace tovel::catalogo::leeme
