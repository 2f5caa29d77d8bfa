#pragma once

#include <span>

#include "motor/escena.hpp"

struct _PangoLayout;
struct _PangoLayoutLine;

namespace tovel::motor {

class Tipografias;

/// A laid-out text, measured in scene pixels. It is shaped at one fixed size and scaled from there,
/// so its lines break in the same places in a thumbnail, the preview and the export.
class Maqueta {
public:
    /// None when the text has no extent. The style's size must be positive and finite.
    static std::optional<Maqueta> de(Tipografias& tipografias, std::string_view texto,
                                     const EstiloTextoCapa& estilo);

    Tamano tamano() const { return tamano_; }
    std::vector<CajaTexto> cajas() const;

    /// Draws the glyphs, opaque, into zeroed premultiplied RGBA rows `ancho` pixels long. The block
    /// is scaled by `escala` and starts at the pixel `origen`.
    void dibujar(std::span<uint8_t> pixeles, uint32_t ancho, Punto origen, float escala,
                 const Rgba& color) const;

private:
    struct Linea {
        _PangoLayoutLine* linea;
        float x;
        float base;  ///< The y of its baseline.
    };

    Maqueta() = default;

    std::shared_ptr<_PangoLayout> disposicion_;
    std::vector<Linea> lineas_;
    Tamano tamano_;
    float alto_de_linea_ = 0;
    float por_unidad_ = 0;  // Scene pixels in one unit of the layout.
};

}  // namespace tovel::motor
