#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/lienzo/encuadre.hpp"
#include "motor/motor.hpp"
#include "proyecto/modelo.hpp"
#include "ui/pintar.hpp"

namespace tovel::render {
class CacheEscena;
}

namespace tovel::app {

class Graficos;

/// The picture of a project at one time, which the person can zoom and pan. The engine composes it
/// into a texture that the window shows as it is, and only when it would come out different; a
/// picture that is one video filling the canvas, decoded at the size shown, needs no composing.
/// Decoding runs ahead on other threads, so drawing does not wait for it.
class Visor {
public:
    struct Contenido {
        const proyecto::Proyecto& proyecto;
        Ruta carpeta;
        uint64_t revision = 0;  ///< Changes whenever the project does, or is another.
        double t = 0;
    };

    explicit Visor(Graficos& graficos);
    ~Visor();

    /// Paints inside `panel`, and takes no room there. False when there is no engine, and then
    /// only the black canvas has been painted.
    bool dibujar(const ui::Rect& panel, const Contenido& contenido);
    /// Shown while it is zoomed. Call it after whatever else lies over the picture.
    void boton_de_zoom();
    /// Closes the media files, until it is drawn again.
    void olvidar();

    const Encuadre& encuadre() const { return encuadre_; }

    struct Capa {
        std::string clip;
        motor::CajaCapa caja;
    };
    /// What the picture shows, bottom to top.
    std::vector<Capa> capas() const;

    const motor::Salida* salida() const { return salida_ ? &*salida_ : nullptr; }
    /// Whether the picture is final, with no video frame still on its way.
    bool al_dia() const;
    uint64_t composiciones() const { return composiciones_; }
    /// How many video pictures its decoders have decoded since the project's folder was opened.
    size_t decodificados() const;

private:
    void atender_zoom();
    void preparar(motor::Motor& motor, const Ruta& carpeta);
    void componer(motor::Motor& motor, const Contenido& contenido);

    Graficos& graficos_;
    Encuadre encuadre_;
    std::unique_ptr<render::CacheEscena> cache_;
    std::optional<motor::Salida> salida_;
    std::optional<std::pair<uint64_t, double>> compuesto_;  ///< The revision and time in `salida_`.
    motor::Escena escena_;
    std::optional<std::string> error_;  ///< Why something is missing from it.
    /// A scene of one plain picture that fills the canvas is shown as it was decoded, with no
    /// composition: the engine's source texture and its version.
    std::optional<ui::Imagen> sin_componer_;
    uint64_t composiciones_ = 0;
};

}  // namespace tovel::app
