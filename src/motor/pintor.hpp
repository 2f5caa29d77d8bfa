#pragma once

#include <unordered_map>

#include "motor/almacen.hpp"
#include "motor/geometria.hpp"
#include "motor/imagen.hpp"
#include "motor/texto/sistema.hpp"

namespace tovel::motor {

struct TexturaFuente {
    Imagen imagen;
    uint64_t version = 0;
    std::optional<std::weak_ptr<const void>> dueno;
};

using Fuentes = std::unordered_map<uint64_t, TexturaFuente>;

/// Draws single layers that are placed on the canvas already: sources, texts and colours.
class Pintor {
public:
    Pintor(const Fuentes& fuentes, SistemaTexto& texto);

    /// Lays the layer over the target, which shows the whole `lienzo`. Gives the box that it
    /// filled.
    std::optional<CajaCapa> pintar(const CapaEscena& capa, Tamano lienzo, const Destino& destino);
    void terminar_cuadro();

    size_t textos() const { return textos_.cuantos(); }
    size_t temporales() const { return desenfoques_.cuantos(); }

private:
    /// What a layer's content comes to: a picture and the rectangle that it fills at scale 1.
    struct Relleno {
        std::variant<const Imagen*, const Textura*> imagen;
        Tamano tamano;
        Rgba color = blanco;
        float radio = 0;
    };

    struct TexturaTexto {
        Textura textura;
        Tamano tamano_lienzo;
    };

    struct Desenfoque {
        Destino horizontal;
        Destino vertical;
    };

    enum class Efecto { capa, capa_con_bordes, desenfoque };

    std::optional<Relleno> preparar_capa(const CapaEscena& capa, Tamano lienzo, float relacion);
    std::optional<Relleno> preparar_fuente(const CapaEscena& capa, uint64_t id, Tamano lienzo);
    std::optional<Relleno> preparar_texto(const Texto& texto, float escala);
    const Textura& desenfocar(const Imagen& imagen, float sigma);
    /// The program for that effect and picture, in use and holding the picture.
    const Programa& empezar(Efecto efecto, std::variant<const Imagen*, const Textura*> imagen);

    const Fuentes& fuentes_;
    SistemaTexto& texto_;
    uint32_t lado_maximo_;
    Textura blanca_{1, 1};
    std::map<std::pair<Efecto, FormatoCuadro>, Programa> programas_;
    Almacen<uint64_t, std::optional<TexturaTexto>> textos_;
    Almacen<std::pair<uint32_t, uint32_t>, Desenfoque> desenfoques_;
};

/// The text of a file of `sombreadores/` after the version line and the given preamble.
std::string codigo_glsl(std::string_view archivo, std::string_view preambulo = {});

}  // namespace tovel::motor
