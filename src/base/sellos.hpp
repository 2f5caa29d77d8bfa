#pragma once

#include <cstdint>
#include <string>

// The identity and the time that records for other programs carry. Any thread may call these.
namespace tovel::base {

/// "n" and the clock in base 36. Within a process, each is greater than the one before.
std::string nuevo_id();

/// "2023-11-14T22:13:20.123Z", of a given time and of now.
std::string texto_fecha_ms(int64_t ms_desde_1970);
std::string fecha_hora_iso();

}  // namespace tovel::base
