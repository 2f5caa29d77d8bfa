/*
 * Runs playback as a clock with an optional sound output behind it. `Estado` opens the device,
 * starts the engine that mixes for it and keeps the `Reloj` that answers for the position; output,
 * engine and clock meet in one `EstadoCompartido`. Control reaches the engine as messages: a clip
 * list, or a `Situar` with number, position and speed. Starting, seeking and changing speed during
 * play all pass through `situar`. Without an output the clock runs alone, and a watcher thread may
 * wait for a device to turn up.
 */
#include "audio/reproductor.hpp"

#include <cmath>

#include "audio/interno/altavoz.hpp"
#include "audio/interno/dispositivos.hpp"
#include "audio/interno/motor.hpp"
#include "audio/interno/reloj.hpp"
#include "audio/salida.hpp"
#include "base/numeros.hpp"
#include "base/utiles.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/hilos.hpp"

namespace tovel::audio {
namespace {

using namespace std::chrono_literals;

constexpr uint32_t frecuencia_habitual = 48000;
/// Seconds without a heartbeat after which each is taken for dead.
constexpr double plazo_de_salida = 1.5;
constexpr double plazo_de_motor = 3;
constexpr auto periodo_de_vigilancia = 2s;
constexpr TextosDeBusqueda textos_de_salida{"audio-sin-salida", "audio-salida-error",
                                            "audio-salida-no-conectada", "nombre"};

/// An open device and the engine that feeds it.
struct Salida {
    std::string nombre;
    // Members die in reverse order: the stream first, then the engine, then this hold on the state
    // they share.
    std::shared_ptr<EstadoCompartido> compartido;
    Motor motor;
    std::unique_ptr<FlujoDeSonido> flujo;
};

/// The device's own rate, unless another is asked for and one of its stereo or wider ranges
/// holds it.
uint32_t elegir_frecuencia(const DispositivoSonido& dispositivo,
                           const OpcionesReproductor& opciones) {
    const uint32_t propia = dispositivo.formato.frecuencia;
    if (!opciones.frecuencia) return propia;
    for (const RangoFuente& rango : dispositivo.rangos) {
        // A mono range is passed over even if it holds the rate. With 44100 asked for, a stereo
        // range of 8000 to 96000 gives 44100; one of 48000 to 96000 leaves the device's own rate.
        if (rango.canales >= 2 && rango.minima <= *opciones.frecuencia &&
            *opciones.frecuencia <= rango.maxima) {
            return *opciones.frecuencia;
        }
    }
    return propia;
}

Resultado<Salida> abrir_salida(const OpcionesReproductor& opciones,
                               const std::optional<std::string>& nombre) {
    const DispositivoSonido dispositivo = INTENTAR(
        buscar_dispositivo(Sentido::Salida, nombre, &DispositivoSonido::nombre, textos_de_salida));
    if (dispositivo.muestra == Muestra::Otra) {
        return fallo(i18n::t("audio-salida-formato", {{"formato", dispositivo.nombre_muestra}}));
    }
    uint32_t frecuencia = elegir_frecuencia(dispositivo, opciones);
    if (frecuencia == 0) frecuencia = frecuencia_habitual;
    const size_t bloque = std::max<size_t>(opciones.bloque, 16);
    // The lead is at least two blocks, however short `segundos` is. The defaults at 48000 give
    // max(7200, 1024) = 7200 frames; with `segundos` at 0.01 it is max(480, 1024) = 1024.
    const auto compartido = std::make_shared<EstadoCompartido>(
        frecuencia, std::max(base::saturar<size_t>(opciones.segundos * frecuencia), 2 * bloque));
    auto flujo = FlujoDeSonido::abrir(dispositivo, !nombre, frecuencia, Altavoz(compartido));
    if (!flujo) return fallo(i18n::t("audio-salida-error", {{"error", flujo.error()}}));
    // Silence is counted from here, so the time spent opening is not held against the output.
    compartido->latido_salida = compartido->ahora();
    auto motor = Motor::iniciar(compartido, bloque);
    if (!motor) return fallo(i18n::t("audio-salida-error", {{"error", motor.error()}}));
    return Salida{dispositivo.nombre, compartido, std::move(*motor), std::move(*flujo)};
}

}  // namespace

// Lives behind a `unique_ptr`, so its address holds when a `Reproductor` is moved. The watcher
// thread captures `this` and depends on that.
struct Reproductor::Estado {
    explicit Estado(const OpcionesReproductor& opciones) {
        if (opciones.con_salida) abrir(opciones);
        const uint32_t frecuencia = std::max(opciones.frecuencia.value_or(frecuencia_habitual), 1u);
        compartido =
            salida ? salida->compartido : std::make_shared<EstadoCompartido>(frecuencia, 1);
        reloj.por_reloj = !salida;
    }

    void abrir(const OpcionesReproductor& opciones) {
        // Name and generation come from one read, before any device is tried. A choice made while
        // the device opens has a newer generation, so `salida_caida` still notices it.
        const auto [preferida, su_generacion] = salida_elegida();
        generacion = su_generacion;
        // Each try overwrites `error_salida`: if the chosen output fails and the default opens, no
        // error is left.
        const auto intentar = [&](const std::optional<std::string>& nombre) {
            auto abierta = abrir_salida(opciones, nombre);
            error_salida = abierta ? std::nullopt : std::optional(abierta.error());
            if (abierta) nombre_salida = salida.emplace(std::move(*abierta)).nombre;
            return abierta.has_value();
        };
        if (preferida && intentar(preferida)) return;
        if (intentar(std::nullopt)) {
            // One that is there but does not open would have the player rebuilt for ever.
            if (preferida && !base::contiene(listar_salidas(), *preferida)) vigilar(preferida);
        } else if (!salida_predeterminada()) {
            // Reached only with no default device. One that exists but does not open is not waited
            // for, as the watcher could find it listed on its first look.
            vigilar(std::nullopt);
        }
    }

    /// Waits for the output of that name, or for any.
    void vigilar(std::optional<std::string> nombre) {
        // Listing is slow, so it has its own thread, which looks every two seconds until the
        // device turns up or a stop is requested. If the thread cannot start, `aparecio` stays
        // false.
        auto hilo = plataforma::lanzar_hilo("tovel-salidas", [this, nombre](std::stop_token parar) {
            while (!aparecio && base::dormir(periodo_de_vigilancia, parar)) {
                const auto nombres = listar_salidas();
                aparecio = nombre ? base::contiene(nombres, *nombre) : !nombres.empty();
            }
        });
        if (hilo) vigia = std::move(*hilo);
    }

    /// With `arrancar`, playback starts there: the engine hears of it only once it may mix ahead.
    void situar(double posicion, bool arrancar = false) {
        if (!std::isfinite(posicion) || posicion < 0) posicion = 0;
        // Each call takes a new number and gives the same one to the clock and the engine.
        reloj.numero = ++compartido->contador;
        if (arrancar) fijar_marcha(true);
        if (salida) salida->motor.enviar(Situar{reloj.numero, posicion, reloj.velocidad});
        reloj.anclar(posicion, compartido->ahora());
    }

    double posicion() { return reloj.posicion(compartido->salida.leer(), compartido->ahora()); }

    void fijar_marcha(bool en_marcha) {
        compartido->reproduciendo = reloj.reproduciendo = en_marcha;
        if (!en_marcha || !salida) return;
        // A resting output has no heartbeat, and must not be taken for a stalled one.
        compartido->latido_salida = compartido->ahora();
        salida->flujo->reanudar();
    }

    // More than a query: when the stream is lost it moves the clock off the output, and from then
    // on the answer stays true.
    bool salida_muerta() {
        if (!salida) return false;
        if (!reloj.por_reloj && salida->flujo->perdido()) {
            // Anchored before the switch, so that the playhead goes on from where the output had
            // it.
            reloj.anclar(posicion(), compartido->ahora());
            reloj.por_reloj = true;
        }
        const double ahora = compartido->ahora();
        // A resting stream is excused, but the engine's heartbeat is judged even then. After 2 s
        // without one the stream counts as stalled, the engine not yet.
        const bool callada =
            !salida->flujo->descansa() && ahora - compartido->latido_salida > plazo_de_salida;
        return reloj.por_reloj || callada || ahora - compartido->latido_motor > plazo_de_motor;
    }

    // None without `con_salida`, and then `salida_caida` is false.
    std::optional<uint64_t> generacion;  // Of the choice of output that it was built for.
    std::optional<Salida> salida;
    std::optional<std::string> nombre_salida;
    std::optional<std::string> error_salida;
    std::shared_ptr<EstadoCompartido> compartido;
    Reloj reloj;
    // Written by the watcher and read by the player's thread, hence atomic.
    std::atomic<bool> aparecio = false;
    // Declared last, so that it is stopped and joined before the members it uses are destroyed.
    std::jthread vigia;
};

Reproductor::Reproductor(const OpcionesReproductor& opciones)
    : estado_(std::make_unique<Estado>(opciones)) {}
Reproductor::Reproductor(Reproductor&&) noexcept = default;
Reproductor& Reproductor::operator=(Reproductor&&) noexcept = default;
Reproductor::~Reproductor() = default;

// Without an output the clips are dropped: there is no engine to mix them.
void Reproductor::fijar_clips(std::vector<ClipMezcla> clips) {
    if (estado_->salida) estado_->salida->motor.enviar(std::move(clips));
}

void Reproductor::reproducir() {
    if (reproduciendo()) return;
    estado_->situar(estado_->reloj.base, true);
}

void Reproductor::pausar() {
    // The position is worked out while the clock still runs; only then is it stopped.
    estado_->reloj.anclar(posicion(), estado_->compartido->ahora());
    estado_->fijar_marcha(false);
}

void Reproductor::buscar(double segundos) {
    estado_->situar(segundos);
}

void Reproductor::fijar_velocidad(double nueva) {
    if (!std::isfinite(nueva)) nueva = 1;
    if (nueva == velocidad()) return;
    // Read before the speed changes, so the time already played counts at the old one. During play
    // `situar` passes the new speed to the engine; when paused, the next `reproducir` does.
    const double donde = posicion();
    estado_->reloj.velocidad = nueva;
    if (reproduciendo()) estado_->situar(donde);
}

double Reproductor::posicion() {
    return estado_->posicion();
}

bool Reproductor::reproduciendo() const {
    return estado_->reloj.reproduciendo;
}

double Reproductor::velocidad() const {
    return estado_->reloj.velocidad;
}

Niveles Reproductor::niveles() const {
    return estado_->compartido->niveles.leer();
}

bool Reproductor::salida_caida() {
    if (!estado_->generacion) return false;
    // `salida_muerta` goes first so that its switch of the clock is not skipped when another
    // reason holds.
    return estado_->salida_muerta() || estado_->aparecio ||
           estado_->generacion != salida_elegida().generacion;
}

bool Reproductor::salida_cambiada() const {
    return (estado_->salida && estado_->salida->flujo->perdido()) || estado_->aparecio ||
           estado_->generacion != salida_elegida().generacion;
}

uint32_t Reproductor::frecuencia() const {
    return estado_->compartido->frecuencia;
}

const std::optional<std::string>& Reproductor::nombre_salida() const {
    return estado_->nombre_salida;
}

const std::optional<std::string>& Reproductor::error_salida() const {
    return estado_->error_salida;
}

}  // namespace tovel::audio
