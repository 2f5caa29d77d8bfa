#pragma once

#include "motor/motor.hpp"
#include "proyecto/consultas.hpp"
#include "render/cache.hpp"

namespace tovel::catalogo {
struct CatalogoLocal;
}

// From a project at one time to the layers that the engine composes. Everything runs on the thread
// that owns the cache and the engine.
namespace tovel::render::escena {

struct Plan;

/// The scene at `t`, with its pictures uploaded, ready for `Motor::componer`. A clip that cannot be
/// shown is left out, and `cache.errores()` says why.
motor::Escena construir(const proyecto::Proyecto& proyecto, double t, CacheEscena& cache,
                        motor::Motor& motor);

/// The second half of `construir`. A picture that the engine refuses is noted in `plan.fallo`.
motor::Escena montar(Plan& plan, motor::Motor& motor);

/// The layer of a text clip as `montar` makes it, leaving out its transition; none for a clip of
/// any other kind.
std::optional<motor::CapaEscena> capa_de_texto(const proyecto::CapaVisible& visible);

/// The exact frame at `t` as `Rgba8` of the canvas's size, as an export would draw it.
Resultado<medios::Cuadro> capturar_cuadro(const proyecto::Proyecto& proyecto, const Ruta& carpeta,
                                          double t, motor::Motor& motor);

/// Gives the engine the catalogue's own shader for that transition, if it has one. One that does
/// not compile leaves the engine drawing what it has under that name, or else a cross-fade.
motor::ResultadoMotor<> shader_de_transicion(motor::Motor& motor,
                                             const catalogo::CatalogoLocal& catalogo,
                                             std::string_view tipo);

/// A view of the same pixels.
motor::CuadroMotor cuadro_para_motor(const medios::Cuadro& cuadro);

}  // namespace tovel::render::escena
