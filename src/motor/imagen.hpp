#pragma once

#include "motor/error.hpp"
#include "motor/escena.hpp"
#include "motor/gl/objetos.hpp"

namespace tovel::motor {

/// Whether the frame's planes hold what its size needs, and that size fits in a texture.
ResultadoMotor<> comprobar_cuadro(const CuadroMotor& cuadro, uint32_t lado_maximo);

/// A picture on the GPU, kept in the planes that it came in; `sombreadores/imagen.glsl` reads it.
class Imagen {
public:
    /// Takes a frame that passed `comprobar_cuadro`. Its textures are reused for one of the same
    /// size and format.
    void escribir(const CuadroMotor& cuadro);

    FormatoCuadro formato() const { return formato_; }
    /// In pixels, upright.
    Tamano tamano() const;

    /// Its one texture, when that is RGBA and upright, as a window can show it without the engine.
    const Textura* textura_rgba() const;

    /// Gives it to the program in use.
    void enlazar(const Programa& programa) const;
    /// The same for a texture that is premultiplied RGBA and upright already.
    static void enlazar(const Programa& programa, const Textura& textura);

private:
    std::vector<Textura> planos_;
    FormatoCuadro formato_ = FormatoCuadro::Rgba8;
    int cuartos_de_vuelta_ = 0;
    std::array<float, 12> conversion_{};
};

}  // namespace tovel::motor
