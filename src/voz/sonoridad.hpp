#pragma once

#include <memory>
#include <span>
#include <stop_token>

#include "voz/progreso.hpp"

// Integrated loudness (EBU R128), in LUFS: -infinity for silence or less than 400 ms.
namespace tovel::voz::sonoridad {

enum class Canales {
    Mono,
    MonoDoble,  ///< One channel that will be heard on both sides, and so 3 dB louder.
    Estereo,    ///< Interleaved.
};

/// Measures a signal that arrives in pieces.
class Medidor {
public:
    static Resultado<Medidor> crear(Canales canales, unsigned frecuencia);

    Resultado<> anadir(std::span<const float> muestras);
    double lufs() const;

private:
    struct Estado;
    std::shared_ptr<Estado> estado_;
};

/// NaN when the meter cannot work at that rate.
double medir(std::span<const float> muestras, Canales canales, unsigned frecuencia);

/// Keeps every sample under the ceiling, easing the gain over two windows around each peak.
void limitar(std::span<float> muestras, Canales canales, unsigned frecuencia, double techo_db,
             double ventana_ms);

/// Brings the signal to within 0.1 LU of the target, or as near as eight passes or a stop allow,
/// with peaks at or under -1 dBFS. Returns its loudness; one that has none is left alone.
double normalizar(std::span<float> muestras, Canales canales, unsigned frecuencia, double objetivo,
                  const Progreso& progreso = {}, std::stop_token parar = {});

}  // namespace tovel::voz::sonoridad
