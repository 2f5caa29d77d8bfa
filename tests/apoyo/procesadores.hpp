#pragma once

#include <functional>

// For tests of what is chosen from the processors that a process may run on.
namespace tovel::apoyo {

/// Runs `cuerpo` on a thread of its own that may run only on the first `cuantos` of the processors
/// that this one may, as `taskset` starts a program; what it starts inherits that. False, with
/// nothing run, when this thread has fewer.
bool en_procesadores(unsigned cuantos, const std::function<void()>& cuerpo);

}  // namespace tovel::apoyo
