// usa: mcp

#include <cstdlib>

#include "base/json/json.hpp"
#include "base/texto.hpp"
#include "mcp/protocolo.hpp"

/// Any line gets no response, or one line of JSON that holds a result or an error. Calls are
/// decoded, but no command runs.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    using namespace tovel;
    const auto fingir = [](const cli::Orden&) { return cli::SalidaOrden{"hecho", json::Lista()}; };
    for (const auto linea : base::lineas({reinterpret_cast<const char*>(datos), largo})) {
        const auto texto = mcp::responder(linea, fingir);
        if (!texto) continue;
        const json::Valor respuesta = json::leer(*texto).value();
        if (texto->contains('\n') || !respuesta.tiene("id")) std::abort();
        if (respuesta.tiene("result") == respuesta.tiene("error")) std::abort();
        if (!base::es_utf8(linea) && respuesta["error"]["code"] != -32700) std::abort();
    }
    return 0;
}
