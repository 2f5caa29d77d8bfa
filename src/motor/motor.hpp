#pragma once

#include <memory>

#include "motor/cuadro.hpp"
#include "motor/error.hpp"
#include "motor/geometria.hpp"
#include "motor/texto/sistema.hpp"

namespace tovel::motor {

class Destino;

/// A texture that the engine composes into: 8-bit RGBA, premultiplied, with its top row first, so
/// that a GUI shows it from (0, 0) to (1, 1). It never changes size, and may outlive its engine.
class Salida {
public:
    Salida(Salida&&) noexcept = default;
    Salida& operator=(Salida&&) noexcept = default;
    ~Salida() = default;

    uint32_t ancho() const;
    uint32_t alto() const;
    /// Its OpenGL name, valid in the context of the engine that made it.
    uint32_t textura() const;
    /// Whether it is stored as the window that the engine draws in stores its pixels.
    bool como_la_ventana() const;
    /// Which composition it holds: no two of any output have the same.
    uint64_t version() const { return version_; }

private:
    friend class Motor;
    explicit Salida(std::shared_ptr<Destino> destino) : destino_(std::move(destino)) {}

    std::shared_ptr<Destino> destino_;
    uint64_t version_ = 0;
};

/// What a caller tells the engine about a picture, so that it need not keep track itself.
struct Vigencia {
    uint64_t version = 0;  ///< Tells this picture from the others uploaded under its id.
    /// When given, the engine frees the source once nobody else holds this.
    std::shared_ptr<const void> dueno;
};

/// The GPU compositor. One thread uses it at a time, and every call is done when it returns.
class Motor {
public:
    /// On an OpenGL context of its own, which needs no display and is current only inside a call.
    static ResultadoMotor<Motor> nuevo();

    /// On the caller's OpenGL 3.3 core context, which must be current in every call and when the
    /// engine and its outputs are destroyed. A call leaves the framebuffers, viewport, scissor test
    /// and blending switch as it found them, and no program, vertex array or texture bound.
    static ResultadoMotor<Motor> con_dispositivo();

    Motor(Motor&&) noexcept = default;
    Motor& operator=(Motor&&) noexcept = default;
    ~Motor() = default;

    /// A side of 0 becomes 1, and one beyond `lado_maximo` becomes that.
    Salida crear_salida(uint32_t ancho, uint32_t alto);
    uint32_t lado_maximo() const;

    /// Makes the frame the picture of source `id`. A failure keeps the earlier picture.
    ResultadoMotor<> subir_cuadro(uint64_t id, const CuadroMotor& cuadro, Vigencia vigencia = {});
    /// The upright size of a source in pixels; none when the engine does not hold it.
    std::optional<Tamano> tamano_de_fuente(uint64_t id) const;
    std::optional<uint64_t> version_de_fuente(uint64_t id) const;
    struct TexturaRgba {
        uint32_t nombre = 0;
        /// Stored as the window stores its pixels, and its picture given in that order, so
        /// that the picture reaches a window through plain copies of memory alone.
        bool como_la_ventana = false;
    };
    /// The source's texture, when it is one upright RGBA plane that a window may show as it is.
    std::optional<TexturaRgba> textura_rgba_de_fuente(uint64_t id) const;
    bool olvidar_fuente(uint64_t id);
    /// Frees the sources whose owner is gone, as every composition does.
    void soltar_fuentes_sin_dueno();

    /// Adds or replaces a transition. `cuerpo` is WGSL that defines
    /// `fn transicion(uv: vec2f, p: f32) -> vec4f` with the help of `wgsl/cabecera.wgsl`.
    /// Giving the same body again costs a comparison, whether it compiled or not.
    ResultadoMotor<> registrar_transicion(std::string_view nombre, std::string_view cuerpo);

    /// Draws the scene stretched over the whole output. Layers that cannot be drawn are left out.
    /// Gives a zone outside which the output is plain background; its edges are at even pixels,
    /// where the output's size allows.
    Zona componer(const Escena& escena, Salida& salida);

    /// Waits for the output's pixels: tightly packed RGBA rows, the top one first.
    ResultadoMotor<> leer_salida(const Salida& salida, std::vector<uint8_t>& destino);
    ResultadoMotor<> leer_zona(const Salida& salida, Zona zona, std::vector<uint8_t>& destino);
    ResultadoMotor<std::vector<uint8_t>> leer_cuadro(const Salida& salida);

    /// The box of a top-level layer on a canvas of that size; a group's encloses what it shows.
    std::optional<CajaCapa> caja_de_capa(const CapaEscena& capa, uint32_t ancho, uint32_t alto);

    /// The fonts that its texts are drawn with, and their measures.
    SistemaTexto& texto();

    /// What the engine is keeping on the GPU.
    struct Ocupacion {
        size_t fuentes = 0;
        size_t textos = 0;
        size_t temporales = 0;
    };
    Ocupacion ocupacion() const;

private:
    struct Estado;
    explicit Motor(std::shared_ptr<Estado> estado) : estado_(std::move(estado)) {}

    std::shared_ptr<Estado> estado_;
};

}  // namespace tovel::motor
