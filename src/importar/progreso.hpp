#pragma once

#include <cstdint>
#include <functional>

namespace tovel::importar {

/// Called on the job's own thread as it advances. May be empty.
using Progreso = std::function<void(uint64_t hechos, uint64_t total)>;

}  // namespace tovel::importar
