// usa: base

#include "base/json/json.hpp"

#include <cstdlib>

/// Whatever reads must be written so that it reads back the same.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    using namespace tovel;
    const auto valor = json::leer({reinterpret_cast<const char*>(datos), largo});
    if (!valor) return 0;
    for (const auto formato : {json::Formato::Compacto, json::Formato::Legible}) {
        if (json::leer(json::a_texto_fiel(*valor, formato).value()).value() != *valor) std::abort();
    }
    return 0;
}
