/*
 * Drives one audio player for both views. While playing, the active position is copied from the
 * player's clock; while stopped, it is just a number kept here. Clearing `revision_mezclada_` is
 * how the rest of the code asks for a new mix, which `preparar_audio` builds on its next call. A
 * change of view, source or project stops playback before it touches the state that playback uses.
 */
#include "app/nucleo/transporte.hpp"

#include <cmath>

#include "audio/reproductor.hpp"
#include "base/numeros.hpp"
#include "i18n/i18n.hpp"
#include "render/cache.hpp"
#include "render/mezcla.hpp"

namespace tovel::app {
namespace {

/// This close to an end counts as being there.
constexpr double margen = 0.001;

// NaN becomes 0 too, since the comparison is false for it.
double no_negativo(double t) {
    return t > 0 ? t : 0;
}

}  // namespace

Transporte::Transporte(Sesion& sesion, Mensajes& mensajes) : sesion_(sesion), mensajes_(mensajes) {
    sesion.al_cambiar_de_proyecto.conectar([this] {
        // First, because stopping writes the player's clock into the active position, which would
        // otherwise undo the reset of the cursor.
        parar();
        origen_.reset();
        sustitucion_.reset();
        cache_.reset();
        revision_mezclada_.reset();
        en_origen_ = false;
        cursor_ = 0;
    });
}

Transporte::~Transporte() = default;

double Transporte::fin() const {
    if (en_origen_) return origen_->proyecto.duracion();
    return sesion_.abierta() ? sesion_.proyecto().duracion() : 0;
}

double Transporte::fps() const {
    if (en_origen_) return origen_->fps;
    return (sesion_.abierta() ? sesion_.proyecto().ajustes.fps : proyecto::Ajustes().fps).valor();
}

void Transporte::avanzar() {
    if (!reproduciendo()) return;
    // The order matters: this may replace the player, which leaves the mix stale, so the mix
    // follows, and the clock is read from the player that remains.
    revisar_salida_audio();
    preparar_audio();
    leer_reloj();
    const double tope = fin();
    if (velocidad_ < 0 ? posicion() <= 0 : posicion() >= tope) {
        const double extremo = velocidad_ < 0 ? 0 : tope;
        parar();
        // After `parar`, which reads the clock once more and could leave the position slightly
        // past the end.
        posicion_activa() = no_negativo(extremo);
    }
}

void Transporte::leer_reloj() {
    if (reproduciendo()) posicion_activa() = no_negativo(reproductor_->posicion());
}

void Transporte::buscar(double t) {
    // Only the source is held to its end. The timeline's playhead may be put beyond the last clip.
    posicion_activa() = en_origen_ ? std::min(no_negativo(t), fin()) : no_negativo(t);
    if (reproduciendo()) reproductor_->buscar(posicion());
}

void Transporte::ir_a(double t) {
    volver_a_linea();
    buscar(t);
}

void Transporte::paso_de_cuadro(int cuadros) {
    constexpr double redondeo = 1e-6;
    if (!(fps() > 0)) return;
    const double ultimo = std::max(std::ceil(fin() * fps() - redondeo) - 1, 0.0);
    buscar(std::clamp(std::floor(posicion() * fps() + redondeo) + cuadros, 0.0, ultimo) / fps());
}

double Transporte::hasta_el_proximo_cuadro() const {
    constexpr double espera_maxima = 1.0 / 24;  // The playhead and the meter keep moving.
    const double pasado = base::modulo(posicion() * fps(), 1);
    // At 25 fps and normal speed, 0.05 s is 1.25 frames: 0.75 of a frame is left, 0.03 s, and
    // `margen` makes it 0.031 so that the wait ends just past the boundary. Backwards, it is the
    // part already passed that counts.
    const double falta = (velocidad_ > 0 ? 1 - pasado : pasado) / (fps() * std::abs(velocidad_));
    // `fmin` ignores a NaN, so a division of zero by zero still gives the longest wait.
    return std::fmin(falta + margen, espera_maxima);
}

void Transporte::poner_velocidad(double velocidad) {
    if (velocidad == velocidad_) return;
    // The tests below compare the position, so it has to be up to date.
    leer_reloj();
    if (velocidad == 0 || (velocidad < 0 && posicion() <= margen) || !sesion_.abierta()) {
        if (reproductor_) reproductor_->pausar();
        velocidad_ = 0;
        return;
    }
    // Playing at normal speed or faster from the end starts over at 0; slower speeds do not
    // rewind.
    const bool vuelve_a_empezar = velocidad >= 1 && posicion() >= fin() - margen;
    if (vuelve_a_empezar) posicion_activa() = 0;
    if (!reproductor_) crear_reproductor();
    if (!reproduciendo()) revisar_salida_audio();
    preparar_audio();
    reproductor_->fijar_velocidad(velocidad);
    // A player that is already running keeps its own place when just the speed changes. One that
    // was stopped has to be told where to start.
    if (!reproduciendo() || vuelve_a_empezar) reproductor_->buscar(posicion());
    reproductor_->reproducir();
    velocidad_ = velocidad;
    avisar_sin_salida();
}

void Transporte::avisar_sin_salida() {
    if (reproductor_->nombre_salida()) {
        sin_salida_avisado_ = false;
    } else if (!std::exchange(sin_salida_avisado_, true)) {
        mensajes_.error(i18n::t("editor-audio-sin-salida"));
    }
}

void Transporte::alternar() {
    if (reproduciendo()) return parar();
    if (toma.en_curso && !toma.con_sonido)
        return mensajes_.informar(i18n::t("editor-grabando-sin-sonido"));
    reproducir();
}

void Transporte::cambiar_de_vista(bool al_origen) {
    if (al_origen == en_origen_) return;
    // While the old view is still active, so that the clock's last reading goes to its position
    // and not to the other's.
    parar();
    en_origen_ = al_origen;
    revision_mezclada_.reset();
    cache_.reset();
}

void Transporte::poner_origen(std::optional<Origen> origen) {
    // Leaving the source view first makes `mostrar_origen` a real change of view, which drops the
    // old source's mix and cache. It also keeps `en_origen_` from being true without an `origen_`.
    cambiar_de_vista(false);
    origen_ = std::move(origen);
    posicion_origen_ = 0;
    mostrar_origen();
}

void Transporte::mostrar_origen() {
    cambiar_de_vista(origen_.has_value());
}

void Transporte::volver_a_linea() {
    cambiar_de_vista(false);
}

void Transporte::sustituir(std::optional<Sustitucion> sustitucion) {
    sustitucion_ = std::move(sustitucion);
    revision_mezclada_.reset();
}

Transporte::Niveles Transporte::niveles() const {
    if (!reproduciendo()) return {};
    const audio::Niveles niveles = reproductor_->niveles();
    return {niveles.pico, niveles.rms};
}

void Transporte::crear_reproductor() {
    reproductor_.reset();  // The device is let go before it is opened again.
    reproductor_ = std::make_unique<audio::Reproductor>();
    revision_mezclada_.reset();
}

void Transporte::preparar_audio() {
    // A source does not change while it is shown, so a constant will do. It cannot be mistaken for
    // a session revision, because each change of view clears `revision_mezclada_`.
    const uint64_t revision = en_origen_ ? 0 : sesion_.revision_visible();
    if (std::exchange(revision_mezclada_, revision) == revision) return;
    if (!cache_)
        cache_ = std::make_unique<render::CacheEscena>(en_origen_ ? origen_->carpeta
                                                                  : sesion_.carpeta());
    cache_->fijar_frecuencia(reproductor_->frecuencia());

    render::Sustitutos sustitutos;
    if (sustitucion_ && !en_origen_) sustitutos[sustitucion_->procesado] = sustitucion_->original;
    reproductor_->fijar_clips(render::mezcla_del_proyecto(
        en_origen_ ? origen_->proyecto : sesion_.proyecto_visible(), *cache_, sustitutos));
    // A seek makes the new mix heard at once, but would stutter under a control that is dragged.
    const bool arrastrando =
        sesion_.borrador(Borrador::Inspector) || sesion_.borrador(Borrador::Lienzo);
    if (reproduciendo() && !arrastrando) reproductor_->buscar(reproductor_->posicion());
}

void Transporte::revisar_salida_audio() {
    if (!reproductor_->salida_caida()) return;
    // Asked now, because the player that knows it is about to be destroyed. Restarts are spaced by
    // 1 s if the output changed and by 10 s if not: 4 s after the last one, only a change gets
    // through.
    const bool cambio = reproductor_->salida_cambiada();
    if (ultimo_reinicio_ && base::segundos_desde(*ultimo_reinicio_) < (cambio ? 1 : 10)) return;
    ultimo_reinicio_ = base::Reloj::now();

    crear_reproductor();
    // The new player has neither position, speed nor mix. The first two are given here; both
    // callers go on to `preparar_audio` for the mix.
    reproductor_->buscar(posicion());
    if (reproduciendo()) {
        reproductor_->fijar_velocidad(velocidad_);
        reproductor_->reproducir();
    }
    if (!cambio) {
        mensajes_.informar(i18n::t("editor-audio-reiniciado"));
    } else if (const auto& nombre = reproductor_->nombre_salida()) {
        mensajes_.informar(i18n::t("editor-audio-salida", {{"nombre", *nombre}}));
    } else {
        // Lets the warning below be shown again, as this is a new loss of the output.
        sin_salida_avisado_ = false;
    }
    avisar_sin_salida();
}

}  // namespace tovel::app
