// usa: catalogo

#include "catalogo/estilos/paquete.hpp"

#include <cstdlib>

#include "base/texto.hpp"
#include "plataforma/archivos.hpp"

/// Whatever an archive holds, what is taken from it stays inside the style and within its size.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    using namespace tovel;
    using plataforma::Archivo;
    static const auto carpeta = plataforma::CarpetaTemporal::crear("paquete").value();
    static const Ruta ruta = carpeta.ruta() / "a.zip";
    // The file stays open between runs and is rewritten for each input.
    static Archivo archivo = Archivo::abrir(ruta, Archivo::Modo::Editar).value();
    archivo.truncar(0).value();
    // Truncating does not move the position; without this the write would start at the old offset
    // and leave a gap of zeros before it.
    archivo.ir_a(0).value();
    archivo.escribir({reinterpret_cast<const char*>(datos), largo}).value();
    const auto paquete = catalogo::leer_zip(ruta, {});
    if (!paquete) return 0;

    uint64_t total = 0;
    for (const auto& [clave, bytes] : *paquete) {
        if (clave.empty() || clave.find('\0') != clave.npos || clave.find('\\') != clave.npos ||
            clave.starts_with('/') || !base::es_utf8(clave)) {
            std::abort();
        }
        // Splitting exposes empty parts, as in a//b, and dots that would climb out of the folder.
        for (const auto componente : base::partir(clave, '/')) {
            if (componente.empty() || componente == "." || componente == "..") std::abort();
        }
        // Spare memory is bounded too: an entry of 10 bytes may reserve at most 65,556.
        if (bytes.capacity() > 2 * bytes.size() + 65536) std::abort();
        total += bytes.size();
    }
    // All the entries together may take up to 2 GiB.
    if (total > uint64_t{1} << 31) std::abort();
    return 0;
}
