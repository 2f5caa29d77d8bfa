// usa: wgsl

#include <algorithm>
#include <cstdlib>

#include "wgsl/traductor.hpp"

/// Any text is translated or refused, and a refusal names a line that exists.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    const std::string_view cuerpo(reinterpret_cast<const char*>(datos), largo);
    const auto glsl = tovel::wgsl::traducir_transicion(cuerpo);
    if (!glsl && glsl.error().linea > 1 + std::ranges::count(cuerpo, '\n')) std::abort();
    return 0;
}
