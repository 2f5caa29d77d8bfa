#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>

namespace tovel::base {

/// How far a job has come: what is done and the whole, in the job's own unit (bytes, files), with
/// a whole of 0 while it is unknown. Called on the job's own thread; may be empty.
using Progreso = std::function<void(uint64_t hecho, uint64_t total)>;

/// How much of the whole is done, from 0 to 1; 0 while the whole is unknown.
inline float fraccion(uint64_t hecho, uint64_t total) {
    if (total == 0) return 0;
    return static_cast<float>(
        std::min(static_cast<double>(hecho) / static_cast<double>(total), 1.));
}

}  // namespace tovel::base
