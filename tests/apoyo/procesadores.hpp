#pragma once

#include <functional>

// For tests of what is chosen from the processors that a process may run on.
namespace tovel::apoyo {

/// Runs `cuerpo` on a thread of its own that may run only on the first `cuantos` of the processors
/// that this one may, as `taskset` starts a program; what it starts inherits that. False, with
/// nothing run, when this thread has fewer.
bool en_procesadores(unsigned cuantos, const std::function<void()>& cuerpo);

/// Keeps the calling thread, and the threads and programs that it starts from now on, to the
/// processor that ctest gave this test (`procesadores:1` of its RESOURCE_GROUPS): the N-th of those
/// that the test may run on, for the id N. Nothing where ctest gave none.
void en_el_procesador_dado();

}  // namespace tovel::apoyo
