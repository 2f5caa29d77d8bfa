#pragma once

#include <string>
#include <string_view>
#include <vector>

// A Markdown text as a tree of blocks.
namespace tovel::ui::interno {

/// A run of text in one style; a lone line feed is a forced break.
struct Tramo {
    std::string texto;
    bool negrita = false, cursiva = false, codigo = false, tachado = false;
    std::string enlace;
    std::string imagen;  ///< Its address; `texto` is then its description.
};

struct Bloque {
    /// A `Parrafo` also stands for whatever only holds other blocks.
    enum class Tipo { Parrafo, Titulo, Regla, Cita, Codigo, Elemento, Fila, Cabecera };

    Tipo tipo = Tipo::Parrafo;
    unsigned nivel = 0;  ///< Of a title, from 1; of an ordered list, its next number.
    std::string marca;   ///< Of a list item.
    std::vector<Tramo> tramos;
    std::vector<Bloque> hijos;
};

Bloque leer_markdown(std::string_view texto);

}  // namespace tovel::ui::interno
