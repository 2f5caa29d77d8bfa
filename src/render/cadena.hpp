#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <thread>
#include <variant>

#include "base/canal.hpp"
#include "medios/codificar.hpp"
#include "motor/motor.hpp"
#include "render/plan.hpp"
#include "render/remuestrear.hpp"
#include "render/rotulos.hpp"
#include "render/superponer.hpp"

namespace tovel::render {

/// Makes the pictures of an export in order, ahead of the encoder: one thread decodes and another
/// composes. A video that is at most moved, scaled, cropped and turned by quarter turns stays in
/// YUV and never goes to the GPU: only what lies over it is composed there, and plain texts over it
/// are laid on the CPU.
class CadenaDeCuadros {
public:
    /// Gives the engine, opening it the first time: an export that never needs it never pays for
    /// it.
    using DarMotor = std::function<Resultado<motor::Motor*>()>;

    /// The project, the cache and the engine are the chain's until it is destroyed.
    CadenaDeCuadros(const proyecto::Proyecto& proyecto, CacheEscena& cache, DarMotor motor,
                    const medios::OpcionesCodificador& formato);

    /// Starts on the frames [primero, fin) of the timeline.
    Resultado<> empezar(uint64_t primero, uint64_t fin);

    /// Waits for the next picture and encodes it. False when the wait was stopped.
    Resultado<bool> codificar_siguiente(medios::Codificador& codificador, std::stop_token parar);

    /// The frames planned that the encoder has not yet taken: each holds a decoded picture.
    size_t por_delante() const { return planeados_ - codificados_; }

private:
    using Pixeles = std::vector<uint8_t>;
    /// A picture with something laid over one zone of it, put together only as the encoder takes
    /// it: a whole copy for each picture waiting cost more memory than the decoded frames it let
    /// go back to the decoder.
    struct Parcheado {
        medios::Cuadro fondo;
        Parche parche;
    };
    using Imagen = std::variant<medios::Cuadro, Pixeles, Parcheado>;

    Resultado<> decodificar(uint64_t primero, uint64_t fin, std::stop_token parar);
    Resultado<> componer(std::stop_token parar);
    Resultado<Imagen> imagen_de(escena::Plan& plan);
    medios::ResultadoMedios<> escribir(medios::Codificador& codificador, Imagen& imagen);
    Resultado<std::jthread> lanzar(std::string nombre,
                                   std::function<Resultado<>(std::stop_token)> etapa);

    const proyecto::Proyecto& proyecto_;
    CacheEscena& cache_;
    DarMotor dar_motor_;
    motor::Motor* motor_ = nullptr;
    std::optional<motor::Salida> salida_;
    medios::OpcionesCodificador formato_;
    // Two pictures waiting on each side of the compositor keep the three stages busy: more gain
    // no speed, and on a machine of two cores each one more was a frame's worth of memory above
    // what the encoder alone needs.
    base::Canal<escena::Plan> planes_{2};
    base::Canal<Resultado<Imagen>> imagenes_{2};
    std::atomic<size_t> planeados_ = 0;
    std::atomic<size_t> codificados_ = 0;
    base::Canal<Pixeles> usados_;  // Read-back buffers on their way to being filled again.
    Pixeles encima_;
    Rotulador rotulador_;
    ReservaDePixeles reserva_;  // For the videos that are moved, scaled or turned.
    Lienzo lienzo_;             // The encoder's.
    std::jthread decodificador_;
    std::jthread compositor_;
};

}  // namespace tovel::render
