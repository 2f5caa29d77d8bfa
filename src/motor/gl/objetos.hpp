#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "base/resultado.hpp"
#include "motor/color.hpp"
#include "motor/cuadro.hpp"

// Owners of OpenGL objects. Their device must be current whenever one is made, used or destroyed.
namespace tovel::motor {

class NombreGl {
public:
    using Borrar = void (*)(uint32_t);

    NombreGl() = default;
    NombreGl(uint32_t nombre, Borrar borrar) : nombre_(nombre), borrar_(borrar) {}
    NombreGl(NombreGl&& otro) noexcept { *this = std::move(otro); }
    NombreGl& operator=(NombreGl&& otro) noexcept {
        std::swap(nombre_, otro.nombre_);
        std::swap(borrar_, otro.borrar_);
        return *this;
    }
    ~NombreGl() {
        if (nombre_ != 0) borrar_(nombre_);
    }

    uint32_t valor() const { return nombre_; }

private:
    uint32_t nombre_ = 0;
    Borrar borrar_ = nullptr;
};

/// One, two or four bytes a pixel, sampled bilinearly and clamped at the edges. Row 0 is the top.
/// Four bytes a pixel made while a window is being drawn are stored blue first, as the window
/// stores its own, so that copying the texture there at its size is a plain copy of memory;
/// they are written, sampled and read as RGBA all the same.
class Textura {
public:
    Textura(uint32_t ancho, uint32_t alto, uint32_t bytes_por_pixel = 4);

    /// Replaces every pixel; the plane must be large enough. Four bytes a pixel may come blue
    /// first.
    void escribir(const Plano& plano, bool azul_primero = false);
    void enlazar(int unidad) const;

    uint32_t nombre() const { return nombre_.valor(); }
    uint32_t ancho() const { return ancho_; }
    uint32_t alto() const { return alto_; }
    bool como_la_ventana() const { return como_la_ventana_; }
    /// Whether the last pixels written came in the order it stores them, so that writing them
    /// was a plain copy of memory.
    bool escrita_como_se_guarda() const { return escrita_como_se_guarda_; }

private:
    NombreGl nombre_;
    uint32_t ancho_;
    uint32_t alto_;
    uint32_t bytes_por_pixel_;
    bool como_la_ventana_;
    bool escrita_como_se_guarda_ = false;
};

/// An RGBA texture that can be drawn into.
class Destino {
public:
    Destino(uint32_t ancho, uint32_t alto);

    const Textura& textura() const { return textura_; }

    /// Sends the following draws here.
    void elegir() const;
    void limpiar(const Rgba& premultiplicado) const;
    void copiar_a(const Destino& otro) const;
    Resultado<> leer(Zona zona, std::vector<uint8_t>& pixeles) const;

private:
    Textura textura_;
    NombreGl marco_;
};

/// Whether what is drawn replaces the target's pixels or is laid over them, premultiplied.
enum class Mezclado { reemplazar, encima };

class Programa {
public:
    /// The error is the driver's log.
    static Resultado<Programa> compilar(std::string_view vertices, std::string_view fragmentos);

    /// Makes it the program that `poner` and `dibujar` act on.
    void usar() const;
    /// Sets a uniform of one to four floats, or a 4 × 3 or 3 × 2 matrix given by columns.
    void poner(const char* nombre, std::span<const float> valores) const;
    void poner(const char* nombre, std::initializer_list<float> valores) const {
        poner(nombre, std::span(valores));
    }
    void poner_textura(const char* nombre, int unidad, const Textura& textura) const;
    /// Draws triangles whose vertices the shader makes from their index.
    void dibujar(const Destino& destino, int vertices, Mezclado mezclado) const;

private:
    Programa() = default;

    NombreGl nombre_;
    NombreGl vertices_;  // Empty, but a core context draws nothing without one.
};

/// The longest side that a texture may have.
uint32_t lado_maximo_de_textura();

}  // namespace tovel::motor
