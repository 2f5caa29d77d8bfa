#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/nucleo/sesion.hpp"
#include "base/tiempo.hpp"

namespace tovel::audio {
class Reproductor;
}

namespace tovel::render {
class CacheEscena;
}

namespace tovel::app {

/// The one player, and the two views that share it: the timeline and the source monitor. Each
/// keeps its own position; whatever does not name a view acts on the active one.
class Transporte {
public:
    /// What the source monitor plays: a project of its own around one file.
    struct Origen {
        proyecto::Proyecto proyecto;
        Ruta carpeta;
        double fps = 30;
    };

    /// While it is set, `original` is heard in place of `procesado`. Both are media ids.
    struct Sustitucion {
        std::string procesado;
        std::string original;
    };

    Transporte(Sesion& sesion, Mensajes& mensajes);
    ~Transporte();

    /// Once a frame: keeps the mix current, follows the clock and the output device, and stops at
    /// either end.
    void avanzar();

    double cursor() const { return cursor_; }  ///< The timeline's playhead.
    /// Makes the timeline the active view and moves its playhead; playback goes on from there.
    void ir_a(double t);

    double posicion() const { return en_origen_ ? posicion_origen_ : cursor_; }
    double fin() const;
    double fps() const;
    void buscar(double t);
    void paso_de_cuadro(int cuadros);

    bool reproduciendo() const { return velocidad_ != 0; }
    double velocidad() const { return velocidad_; }  ///< Negative is backwards.
    /// Seconds, while playing. Redrawing then gives each picture its whole turn to be drawn in.
    double hasta_el_proximo_cuadro() const;
    void poner_velocidad(double velocidad);
    void reproducir() { poner_velocidad(1); }
    void parar() { poner_velocidad(0); }
    /// What the play button does; it is refused during a take that is recorded in silence.
    void alternar();

    /// Stops, and makes this the active view, at 0; with none, closes the source.
    void poner_origen(std::optional<Origen> origen);
    const std::optional<Origen>& origen() const { return origen_; }
    bool en_origen() const { return en_origen_; }
    /// Changing the active view stops playback.
    void mostrar_origen();
    void volver_a_linea();

    void sustituir(std::optional<Sustitucion> sustitucion);
    const std::optional<Sustitucion>& sustitucion() const { return sustitucion_; }

    /// Of what is being heard, linear, left and right; zero when stopped.
    struct Niveles {
        std::array<float, 2> pico{};
        std::array<float, 2> rms{};
    };
    Niveles niveles() const;

    /// Kept current by the recording panel.
    struct Toma {
        bool en_curso = false;
        bool con_sonido = false;  ///< The project may play along.
    } toma;

private:
    void preparar_audio();
    void revisar_salida_audio();
    /// Once, until an output comes back.
    void avisar_sin_salida();
    void crear_reproductor();
    void leer_reloj();
    void cambiar_de_vista(bool al_origen);
    double& posicion_activa() { return en_origen_ ? posicion_origen_ : cursor_; }

    Sesion& sesion_;
    Mensajes& mensajes_;
    std::unique_ptr<audio::Reproductor> reproductor_;
    std::unique_ptr<render::CacheEscena> cache_;
    std::optional<uint64_t> revision_mezclada_;  ///< None while the player's mix is stale.
    std::optional<base::Instante> ultimo_reinicio_;
    std::optional<Sustitucion> sustitucion_;
    std::optional<Origen> origen_;
    bool en_origen_ = false;
    double cursor_ = 0;
    double posicion_origen_ = 0;
    double velocidad_ = 0;
    bool sin_salida_avisado_ = false;
};

}  // namespace tovel::app
