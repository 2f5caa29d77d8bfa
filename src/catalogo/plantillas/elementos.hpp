#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "catalogo/plantillas/valores.hpp"

// The tree of what a template shows. Times are in seconds and angles in degrees.
namespace tovel::catalogo {

struct Contorno {
    ColorRef color;
    float ancho = 4;
};

struct SombraTexto {
    ColorRef color{"#000000", 0.5F};
    float x = 0;
    float y = 4;
    float desenfoque = 8;
};

struct EstiloTextoPlantilla {
    std::string fuente = "Inter";
    float tamano = 36;
    ColorRef color{"{texto}"};
    bool negrita = false;
    bool mayusculas = false;
    Alinear alineacion = Alinear::Inicio;
    std::optional<float> ancho_max;  ///< Lines wrap at this width.
    std::optional<Contorno> contorno;
    std::optional<SombraTexto> sombra;
};

enum class UnidadTexto { Letra, Palabra, Linea };

enum class EfectoTexto {
    Aparecer,
    Fundido,
    Subir,
    Bajar,
    Izquierda,
    Derecha,
    Escala,
    Rebote,
    Girar
};

/// A vertical wave that runs through the units of a text for the whole clip.
struct Ola {
    float altura = 12;
    double periodo = 1.4;
};

/// How a text comes in, one unit after another.
struct AnimTexto {
    UnidadTexto unidad = UnidadTexto::Letra;
    EfectoTexto efecto = EfectoTexto::Fundido;
    double duracion = 0.35;    ///< Of one unit.
    double escalonado = 0.05;  ///< From one unit's start to the next one's.
    double retardo = 0;
    float distancia = 40;
    float escala = 0.4F;
    float angulo = -25;
    std::optional<Curva> curva;
    std::optional<Ola> ola;
};

struct ElementoTexto {
    std::string texto;  ///< May hold "{field}" placeholders.
    EstiloTextoPlantilla estilo;
    std::optional<AnimTexto> animacion;
};

struct ElementoImagen {
    std::string campo;  ///< The field whose value is the image's path.
    float alto = 64;
    std::optional<float> ancho;
};

struct Trazo {
    std::array<Coord, 2> desde;
    std::array<Coord, 2> hasta;
    float ancho = 2;
    ColorRef color{"{texto}"};
    std::optional<float> flecha;  ///< The length of the arrowhead's two lines.
    std::optional<float> brillo;  ///< A glow, from 0 to 1.
};

/// Straight strokes, measured from the top-left corner of an area of fixed size.
struct Trazos {
    float ancho = 0;
    float alto = 0;
    std::vector<Trazo> trazos;
};

struct Borde {
    ColorRef color;
    float ancho = 2;
};

enum class DireccionRecuadro { Vertical, Horizontal };

struct Elemento;

/// A box that stacks its children. One without children stretches across its parent: a bar.
struct Recuadro {
    std::optional<ColorRef> color;
    float radio = 0;
    std::optional<Borde> borde;
    Relleno relleno;
    float separacion = 0;
    DireccionRecuadro direccion = DireccionRecuadro::Vertical;
    Alinear alinear = Alinear::Inicio;
    std::optional<float> ancho;
    std::optional<float> alto;
    std::optional<float> ancho_min;
    std::vector<Elemento> elementos;
};

struct Elemento : std::variant<Recuadro, ElementoTexto, ElementoImagen, Trazos> {
    using variant::variant;
};

}  // namespace tovel::catalogo
