/*
 * Reads the system clock and writes lengths of time and UTC dates as text. partir_tiempo rounds
 * through texto_fijo before it splits, and texto_minutos joins its parts, while texto_reloj cuts
 * fractions off.
 */
#include "base/tiempo.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "base/numeros.hpp"

namespace tovel::base {

uint64_t ahora_ms() {
    using namespace std::chrono;
    const auto desde_1970 = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
    // A clock set before 1970 would wrap to a huge number in the cast.
    return static_cast<uint64_t>(std::max<int64_t>(desde_1970.count(), 0));
}

PartesDeTiempo partir_tiempo(double segundos, int decimales) {
    constexpr double maximo = 1e18;
    // NaN fails the comparison and becomes 0, and the cap keeps the whole part within 64 bits.
    const std::string texto = texto_fijo(segundos > 0 ? std::min(segundos, maximo) : 0, decimales);
    // Without decimals there is no point, and the whole text is the integer part.
    const size_t punto = std::min(texto.find('.'), texto.size());
    const uint64_t enteros = leer_entero<uint64_t>(texto.substr(0, punto)).value_or(0);
    return {enteros / 60, static_cast<unsigned>(enteros % 60), texto.substr(punto)};
}

std::string texto_minutos(double segundos, int decimales) {
    const auto partes = partir_tiempo(segundos, decimales);
    return fmt::format("{}:{:02}{}", partes.minutos, partes.segundos, partes.fraccion);
}

std::string texto_reloj(double segundos) {
    const auto total = saturar<uint64_t>(segundos);
    if (total < 3600) return fmt::format("{}:{:02}", total / 60, total % 60);
    return fmt::format("{}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
}

std::string texto_fecha_utc(int64_t segundos_desde_1970) {
    using namespace std::chrono;
    const sys_seconds instante{seconds(segundos_desde_1970)};
    // floor goes to the earlier day: second -1 falls on 1969-12-31, at 23:59:59.
    const auto dia = floor<days>(instante);
    const year_month_day fecha(dia);
    const hh_mm_ss hora(instante - dia);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(fecha.year()),
                       static_cast<unsigned>(fecha.month()), static_cast<unsigned>(fecha.day()),
                       hora.hours().count(), hora.minutes().count(), hora.seconds().count());
}

}  // namespace tovel::base
