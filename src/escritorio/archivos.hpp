#pragma once

#include <cstdint>
#include <stop_token>
#include <string>
#include <string_view>

#include "base/resultado.hpp"
#include "base/ruta.hpp"

// Small things about files that many screens need. Any thread may call them.
namespace tovel::escritorio {

/// By extension.
bool es_audio(const Ruta& ruta);
bool es_video(const Ruta& ruta);
bool es_imagen(const Ruta& ruta);  ///< A raster picture.

/// "1023 B", "1,5 KB", up to GB.
std::string texto_tamano(uint64_t bytes);

/// A typed name as a file name that every system takes. It may come out empty.
std::string nombre_archivo_seguro(std::string_view texto);

/// Writes a medium's sound as AAC at 48 kHz. A failure leaves `destino` as it was.
Resultado<> convertir_a_m4a(const Ruta& origen, const Ruta& destino, std::stop_token parar = {});

/// Moves a project's folder, links resolved, to the desktop's trash. It may take long.
Resultado<> mover_a_la_papelera(const Ruta& carpeta);

}  // namespace tovel::escritorio
