#pragma once

#include <cstdint>
#include <functional>

namespace tovel::base {

/// How far a job has come: what is done and the whole, in the job's own unit (bytes, files), with
/// a whole of 0 while it is unknown. Called on the job's own thread; may be empty.
using Progreso = std::function<void(uint64_t hecho, uint64_t total)>;

}  // namespace tovel::base
