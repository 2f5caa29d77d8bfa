#include "audio/interno/motor.hpp"

#include "audio/interno/cabezal.hpp"
#include "plataforma/hilos.hpp"

namespace tovel::audio {
namespace {

using namespace std::chrono_literals;

constexpr double segundos_para_darlo_por_atascado = 0.5;
/// How long a paused engine with a full ring sleeps between heartbeats, while nothing comes.
constexpr auto latido_en_pausa = 200ms;

void trabajar(EstadoCompartido& compartido, base::Canal<ComandoMotor>& comandos, size_t bloque,
              const std::stop_token& parar) {
    Anillo& anillo = compartido.anillo;
    // With the ring full, waking is what costs: the engine sleeps until the device has freed a
    // quarter of the ring, and fills it in one go, with three quarters still in hand.
    const auto espera = std::clamp<std::chrono::nanoseconds>(
        std::chrono::nanoseconds(250ms) * (anillo.capacidad() / 2) / compartido.frecuencia, 1ms,
        50ms);
    Cabezal cabezal(compartido.frecuencia);
    std::vector<float> mezclado(2 * bloque);
    std::span<const float> pendiente;  // The part of `mezclado` that has not fitted in the ring.

    while (!parar.stop_requested()) {
        compartido.latido_motor = compartido.ahora();
        // Paused, the device takes nothing from the ring, and only a command brings work.
        auto comando =
            anillo.libres() > 0
                ? comandos.probar()
                : comandos.recibir_en(compartido.reproduciendo ? espera : latido_en_pausa, parar);
        if (const auto* situar = comando ? std::get_if<Situar>(&*comando) : nullptr) {
            const double posicion = cabezal.situar(situar->posicion, situar->velocidad);
            pendiente = {};
            compartido.motor.publicar({situar->numero, anillo.escritas(), posicion});
        } else if (comando) {
            cabezal.reemplazar_clips(std::get<std::vector<ClipMezcla>>(std::move(*comando)));
        } else if (anillo.libres() > 0) {
            if (pendiente.empty()) {
                cabezal.leer(mezclado);
                pendiente = mezclado;
            }
            const size_t caben = std::min(pendiente.size(), anillo.libres());
            anillo.escribir(pendiente.first(caben));
            pendiente = pendiente.subspan(caben);
        }
    }
}

}  // namespace

Resultado<Motor> Motor::iniciar(std::shared_ptr<EstadoCompartido> compartido, size_t bloque) {
    Motor motor;
    motor.compartido_ = compartido;
    motor.comandos_ = std::make_shared<base::Canal<ComandoMotor>>();
    compartido->latido_motor = compartido->ahora();
    motor.hilo_ = INTENTAR(plataforma::lanzar_hilo(
        "tovel-audio", [compartido, comandos = motor.comandos_, bloque](std::stop_token parar) {
            trabajar(*compartido, *comandos, bloque, parar);
        }));
    return motor;
}

Motor::~Motor() {
    if (!hilo_.joinable()) return;
    hilo_.request_stop();
    if (compartido_->ahora() - compartido_->latido_motor >= segundos_para_darlo_por_atascado) {
        hilo_.detach();
    }
}

}  // namespace tovel::audio
