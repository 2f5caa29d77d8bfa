/*
 * Makes ids and UTC timestamps from the system clock, the ids sharing one atomic last number.
 */
#include "base/sellos.hpp"

#include <algorithm>
#include <atomic>
#include <charconv>

#include <fmt/format.h>

#include "base/tiempo.hpp"

namespace tovel::base {

std::string nuevo_id() {
    static std::atomic<uint64_t> ultimo = 0;
    uint64_t numero = ahora_ms();
    uint64_t anterior = ultimo;
    do {
        // A second call in the same millisecond takes the last number plus one; a failed exchange
        // reloads anterior and tries again.
        numero = std::max(numero, anterior + 1);
    } while (!ultimo.compare_exchange_weak(anterior, numero));

    char id[16] = {'n'};
    return {id, std::to_chars(id + 1, std::end(id), numero, 36).ptr};
}

std::string texto_fecha_ms(int64_t ms_desde_1970) {
    const int64_t resto = ms_desde_1970 % 1000;
    // -1 ms is second -1 plus 999 ms.
    std::string fecha = texto_fecha_utc(ms_desde_1970 / 1000 - (resto < 0));
    return fecha.insert(fecha.size() - 1, fmt::format(".{:03}", (resto + 1000) % 1000));
}

std::string fecha_hora_iso() {
    return texto_fecha_ms(static_cast<int64_t>(ahora_ms()));
}

}  // namespace tovel::base
