#pragma once

#include "base/resultado.hpp"
#include "base/ruta.hpp"
#include "medios/cuadro.hpp"

// The pictures attached to notes. These are jobs: run them off the GUI thread.
namespace tovel::escritorio {

/// Its longer side is 256 pixels. An error only means that the file has no preview.
Resultado<medios::Cuadro> vista_previa_de_adjunto(const Ruta& ruta);

/// Where pasted pictures are kept; not created here.
Ruta carpeta_adjuntos();
/// Where the next pasted picture goes.
Ruta ruta_de_adjunto_nuevo();

/// Saves RGBA pixels with straight alpha as a PNG file, and gives its preview.
Resultado<medios::Cuadro> guardar_imagen_pegada(const Ruta& destino, std::vector<uint8_t> rgba,
                                                medios::Tamano tamano);

}  // namespace tovel::escritorio
