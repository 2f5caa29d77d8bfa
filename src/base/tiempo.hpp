#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace tovel::base {

using Reloj = std::chrono::steady_clock;
using Instante = Reloj::time_point;
using Segundos = std::chrono::duration<double>;

inline double segundos_desde(Instante instante) {
    return Segundos(Reloj::now() - instante).count();
}

/// Milliseconds since 1970-01-01 UTC.
uint64_t ahora_ms();

/// A length of time split for display. Rounding comes first, so 59.9996 s is 1:00.000.
struct PartesDeTiempo {
    uint64_t minutos = 0;  ///< All of them, hours included.
    unsigned segundos = 0;
    std::string fraccion;  ///< ".250"; empty without decimals.
};

/// Negative and NaN times count as zero. At most nine decimals.
PartesDeTiempo partir_tiempo(double segundos, int decimales);

/// "1:05.250" with three decimals; minutes are not split into hours.
std::string texto_minutos(double segundos, int decimales);

/// "1:05", or "1:02:05" from one hour on, rounded down.
std::string texto_reloj(double segundos);

/// "2024-03-09T17:05:00Z".
std::string texto_fecha_utc(int64_t segundos_desde_1970);

}  // namespace tovel::base
