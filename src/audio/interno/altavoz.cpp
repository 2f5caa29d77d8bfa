/*
 * Fills a block frame by frame from the ring and follows the newest command it has read. On a new
 * one the old sound fades out, `saltar_a` discards what is left of it and the new sound fades in,
 * possibly all within one block. `actual_` changes only at that jump, so what is published belongs
 * to the command being heard.
 */
#include "audio/interno/altavoz.hpp"

#include "audio/interno/medidor.hpp"

namespace tovel::audio {
namespace {

// At 48000 Hz the fade takes 240 frames.
constexpr float segundos_de_fundido = 0.005f;
constexpr double max_latencia = 0.5;

}  // namespace

Altavoz::Altavoz(std::shared_ptr<EstadoCompartido> compartido)
    : compartido_(std::move(compartido)),
      paso_fundido_(1 / (segundos_de_fundido * compartido_->frecuencia)) {}

bool Altavoz::operator()(std::span<float> destino, double latencia) {
    EstadoCompartido& compartido = *compartido_;
    const double ahora = compartido.ahora();
    compartido.latido_salida = ahora;

    // Read before the announcement, so that no sound of a command we have not heard of is taken.
    const uint64_t escritas = compartido.anillo.escritas();
    const AnuncioMotor nuevo = compartido.motor.probar().value_or(actual_);
    const bool vigente = compartido.reproduciendo && compartido.contador == nuevo.numero;

    Medidor medidor;
    size_t hasta_el_ultimo = 0;  // Frames of `destino` up to the last one of the current command.
    for (size_t j = 0; j < destino.size() / 2; ++j) {
        const bool al_dia =
            actual_.numero == nuevo.numero || (fundido_ == 0 && saltar_a(nuevo, escritas));
        // While the old command fades out, it may use the ring only up to `marca`, where the sound
        // of the new one begins.
        const auto tomado =
            tomar(al_dia && vigente, al_dia ? escritas : std::min(escritas, nuevo.marca));
        if (tomado && al_dia) hasta_el_ultimo = j + 1;
        const auto cuadro = tomado.value_or(std::array{0.0f, 0.0f});
        std::ranges::copy(cuadro, destino.begin() + 2 * j);
        medidor.anadir(cuadro);
    }

    compartido.niveles.publicar(medidor.tomar());
    const bool suena = compartido.reproduciendo || fundido_ > 0;
    if (hasta_el_ultimo == 0) return suena;
    const double frecuencia = compartido.frecuencia;
    // `fin` is when this command's last frame in the block will be heard: with 0.02 s of latency
    // and 480 frames at 48000 Hz, 0.03 s after `ahora`.
    compartido.salida.publicar({
        .numero = actual_.numero,
        .sonado = (compartido.anillo.leidas() - actual_.marca) / 2 / frecuencia,
        .fin = ahora + std::min(latencia, max_latencia) + hasta_el_ultimo / frecuencia,
        .posicion = actual_.posicion,
    });
    return suena;
}

bool Altavoz::saltar_a(const AnuncioMotor& nuevo, uint64_t escritas) {
    Anillo& anillo = compartido_->anillo;
    // With `marca` at 1000, 400 read and 700 written, this drops 300 and gives false; a later
    // block drops the rest.
    const uint64_t hasta = std::min(escritas, nuevo.marca);
    if (hasta > anillo.leidas()) anillo.soltar(hasta - anillo.leidas());
    if (anillo.leidas() < nuevo.marca) return false;
    actual_ = nuevo;
    return true;
}

std::optional<std::array<float, 2>> Altavoz::tomar(bool subir, uint64_t tope) {
    Anillo& anillo = compartido_->anillo;
    const bool hay = anillo.leidas() < tope;
    // After running dry, the sound fades in again.
    fundido_ =
        hay ? std::clamp(fundido_ + (subir ? paso_fundido_ : -paso_fundido_), 0.0f, 1.0f) : 0;
    // A finished fade-out takes no frame, so a pause leaves the rest of the ring for when play
    // resumes.
    if (fundido_ == 0) return std::nullopt;
    const auto muestras = anillo.mirar();
    const std::array cuadro{muestras[0] * fundido_, muestras[1] * fundido_};
    anillo.soltar(2);
    return cuadro;
}

}  // namespace tovel::audio
