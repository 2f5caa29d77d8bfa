#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "catalogo/dibujo/animacion.hpp"
#include "catalogo/dibujo/dibujar.hpp"

// A template's elements once measured: fields filled in, colours resolved, lengths in canvas
// pixels. It points into the template, which must outlive it.
namespace tovel::catalogo {

/// A letter, word or line of an animated text, placed from the text's top-left corner.
struct TrozoDeTexto {
    std::string texto;
    Rectangulo caja;
};

struct TextoMaquetado {
    motor::Texto texto;
    const AnimTexto* animacion = nullptr;
    std::vector<TrozoDeTexto> trozos;  ///< Only with `animacion`.
};

struct Segmento {
    motor::Punto desde;
    motor::Punto hasta;
    float ancho = 0;
    Rgba color{};
};

struct ElementoDibujado;

struct RecuadroMaquetado {
    const Recuadro* recuadro = nullptr;
    std::optional<Rgba> relleno;
    std::optional<Rgba> borde;
    std::vector<ElementoDibujado> hijos;
};

struct ElementoDibujado {
    std::variant<RecuadroMaquetado, TextoMaquetado, ImagenDeCampo, std::vector<Segmento>> contenido;
    Rectangulo caja;  ///< From the top-left corner of its parent.
};

/// Lays the elements out as a column. None when nothing of them shows.
std::optional<ElementoDibujado> maquetar(const Plantilla& plantilla, const ValoresCampos& valores,
                                         float escala, MedidorPlantilla& medidor);

}  // namespace tovel::catalogo
