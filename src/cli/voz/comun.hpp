#pragma once

#include "cli/manejadores.hpp"
#include "cli/progreso.hpp"
#include "proyecto/modelo.hpp"
#include "voz/cortes.hpp"
#include "voz/progreso.hpp"
#include "voz/silencios.hpp"

// What the sub-commands of `voz` share.
namespace tovel::cli {

Respuesta manejar(const accion_voz::Procesar& accion);
Respuesta manejar(const accion_voz::Presets& accion);
Respuesta manejar(const accion_voz::Silencios& accion);
Respuesta manejar(const accion_voz::Transcribir& accion);
Respuesta manejar(const accion_voz::Limpiar& accion);
Respuesta manejar(const accion_voz::Subtitulos& accion);

/// The file that a sub-command reads.
struct EntradaVoz {
    Ruta archivo;
    /// When it is the medium of a clip: its id, and the project as it was loaded.
    std::string medio;
    std::optional<proyecto::Proyecto> proyecto;
};

/// Takes either a file, or a project and one of its clips.
Resultado<EntradaVoz> elegir_entrada(const std::optional<Ruta>& entrada,
                                     const std::optional<Ruta>& proyecto,
                                     const std::optional<std::string>& clip);

Resultado<std::string> medio_del_clip(const proyecto::Proyecto& proyecto, const std::string& clip);
Resultado<Ruta> archivo_del_medio(const proyecto::Proyecto& proyecto, const Ruta& ruta,
                                  const std::string& medio);

Resultado<voz::ParametrosSilencios> parametros_de(const AjustesSilencio& ajustes);

/// Both write to `linea`, which must outlive them.
voz::Progreso mostrar_lectura(LineaDeProgreso& linea, std::string etiqueta);
voz::ProgresoEtapa mostrar_etapas(LineaDeProgreso& linea);

/// Links those media, where the project at `ruta` still has them, to their transcripts, as an edit
/// of its own which answers `salida`.
Respuesta enlazar_transcripciones(const Ruta& ruta, const voz::Enlaces& enlaces,
                                  SalidaOrden salida);

}  // namespace tovel::cli
