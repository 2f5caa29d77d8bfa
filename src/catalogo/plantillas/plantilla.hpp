#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json/declarar.hpp"
#include "base/resultado.hpp"
#include "catalogo/origen.hpp"
#include "catalogo/plantillas/elementos.hpp"

namespace tovel::catalogo {

enum class CategoriaPlantilla {
    Mencion,
    Fuente,
    Herramienta,
    Comentario,
    Titulo,
    TercioInferior,
    Apertura,
    Subtitulo,
    Llamada,
    Redes,
    Creditos,
    Otra,
};
JSON_DECLARAR(CategoriaPlantilla);

/// "Tercio inferior".
std::string_view etiqueta_de(CategoriaPlantilla categoria);

enum class TipoCampo { Texto, Imagen, Color, Parrafo };
JSON_DECLARAR(TipoCampo);

/// A value that the person fills in for each clip.
struct Campo {
    std::string id;
    std::string nombre;
    TipoCampo tipo = TipoCampo::Texto;
    std::string defecto;
    bool obligatorio = false;
    std::string ayuda;
};
JSON_DECLARAR(Campo);

/// Row by row, from the top left.
enum class Anclaje {
    ArribaIzquierda,
    Arriba,
    ArribaDerecha,
    Izquierda,
    Centro,
    Derecha,
    AbajoIzquierda,
    Abajo,
    AbajoDerecha,
};
JSON_DECLARAR(Anclaje);

struct Posicion {
    Anclaje anclaje = Anclaje::AbajoIzquierda;
    std::array<float, 2> margen{64, 64};  ///< Horizontal and vertical; unused on a centred axis.
};

enum class TipoAnimacion { Ninguna, Fundido, Deslizar, Escala, Rebote, Giro };

enum class Lado { Izquierda, Derecha, Arriba, Abajo };

/// An entrance or an exit. Its values describe the end at which the template is out of place.
struct Animacion {
    TipoAnimacion tipo = TipoAnimacion::Fundido;
    double duracion = 0.4;
    std::optional<Curva> curva;
    std::optional<Lado> desde;       ///< By default, the side of the anchor.
    std::optional<float> distancia;  ///< By default, just out of the frame.
    float escala = 0.85F;
    std::optional<bool> fundido;  ///< By default everything fades but a slide.
    std::optional<float> angulo;
};

enum class TipoBucle { Latido, Flotar, Parpadeo, Balanceo, Rodar };

/// A movement that goes on for the whole clip.
struct Bucle {
    TipoBucle tipo = TipoBucle::Latido;
    double periodo = 1.2;
    std::optional<float> intensidad;
};

/// An animated overlay: the content of a `plantilla.json`, and where the catalogue found it.
struct Plantilla {
    std::string id;
    std::string nombre;
    CategoriaPlantilla categoria = CategoriaPlantilla::Otra;
    std::string descripcion;
    std::vector<Campo> campos;
    double duracion = 4;
    Posicion posicion;
    std::vector<Elemento> elementos;
    Animacion entrada;
    Animacion salida;
    std::optional<Bucle> bucle;
    std::optional<ColorRef> fondo;  ///< Fills the whole frame.
    std::optional<std::string> miniatura;

    OrigenCatalogo origen;
    std::optional<Ruta> carpeta;  ///< None for a built-in template.

    /// Every field's default, with `valores` laid over them.
    ValoresCampos valores_campos(const ValoresCampos& valores = {}) const;
};

/// Reads a `plantilla.json`. An error names its line and column.
Resultado<Plantilla> leer_plantilla(std::string_view texto);

}  // namespace tovel::catalogo
