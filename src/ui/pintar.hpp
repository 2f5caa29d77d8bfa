#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "ui/respuesta.hpp"

namespace tovel::ui {

/// An OpenGL texture that someone else keeps alive until the frame ends, top row first.
struct Imagen {
    unsigned textura = 0;
    Punto tamano;
    /// Changes whenever the texture is drawn into again, so that the window shows the new pixels.
    uint64_t version = 0;
    /// Stored as the window stores its pixels, so that an opaque picture at its own size reaches
    /// it as a plain copy of memory.
    bool como_la_ventana = false;
};

/// A picture on the GPU. Made on the GUI thread; it may be dropped in the frame that draws it.
class Textura {
public:
    /// From tightly packed rows of straight RGBA.
    static std::shared_ptr<Textura> de_rgba(uint32_t ancho, uint32_t alto,
                                            std::span<const uint8_t> pixeles);

    Textura(const Textura&) = delete;
    ~Textura();

    operator Imagen() const { return imagen_; }
    Punto tamano() const { return imagen_.tamano; }

private:
    explicit Textura(Imagen imagen) : imagen_(imagen) {}

    Imagen imagen_;
};

/// Takes room of that size and shows the picture fitted in it.
Respuesta imagen(const Imagen& imagen, Punto tamano, float redondeo = 0);

/// With `ancho` above 0 the text wraps.
Punto medir_texto(std::string_view texto, const Letra& letra = {}, float ancho = 0);
/// The text, or as much as fits followed by "…".
std::string texto_que_cabe(std::string_view texto, const Letra& letra, float ancho);
/// The part of the current panel or scroll area that can be seen.
Rect visible();

// Painting, in the current panel or window and in call order.
namespace pintar {

void relleno(const Rect& rect, Color color, float redondeo = 0);
/// Along the inside of the rectangle.
void borde(const Rect& rect, Color color, float redondeo = 0, float grosor = 1);
void linea(Punto desde, Punto hasta, Color color, float grosor = 1);
void discontinua(Punto desde, Punto hasta, Color color, float grosor = 1, float trazo = 5,
                 float hueco = 4);
void trazo(std::span<const Punto> puntos, Color color, float grosor = 1, bool cerrado = false);
void poligono(std::span<const Punto> convexo, Color color);
void triangulo(Punto a, Punto b, Punto c, Color color);
void circulo(Punto centro, float radio, Color color);
void aro(Punto centro, float radio, Color color, float grosor = 1);
/// The text's `ancla` goes at `donde`; gives its rectangle. With `ancho` above 0 it wraps.
Rect texto(Punto donde, Punto ancla, std::string_view texto, const Letra& letra = {},
           float ancho = 0);
/// `uv` is the part of the picture to show, in fractions.
void imagen(const Imagen& imagen, const Rect& rect, float redondeo = 0,
            const Rect& uv = {{0, 0}, {1, 1}}, float opacidad = 1);
/// A picture whose pixels replace what lies under them, alpha and all: an opaque one, or one with
/// its colours premultiplied to be seen over black. It is copied, stretched where `rect` in pixels
/// is not its size.
void imagen_opaca(const Imagen& imagen, const Rect& rect);

/// Clips both painting and the pointer.
void recortado(const Rect& rect, Cuerpo cuerpo);
/// Paints above every window.
void por_encima(Cuerpo cuerpo);

}  // namespace pintar
}  // namespace tovel::ui
