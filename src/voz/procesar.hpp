#pragma once

#include <optional>
#include <stop_token>

#include "proyecto/modelo.hpp"
#include "voz/parametros.hpp"
#include "voz/progreso.hpp"

// Processing the voice of a file, and putting the result in a project.
namespace tovel::voz {

/// A level is absent for silence.
struct ResultadoProcesar {
    std::string salida;
    std::optional<double> lufs_antes;
    std::optional<double> lufs_despues;
    std::optional<double> pico_db;
    double duracion = 0;
    uint32_t frecuencia = 0;
    uint16_t canales = 0;
    bool reduccion_ruido = false;
};
JSON_DECLARAR(ResultadoProcesar);

/// "toma.mp4" gives "toma.voz.wav" beside it.
Ruta salida_por_defecto(const Ruta& entrada);

/// The guard of every output (`proyecto::comprobar_salida`), with `entrada` as the input. Only
/// the default output of `entrada` may be a medium already: it is the result of an earlier run.
Resultado<> comprobar_salida(const Ruta& entrada, const Ruta& salida,
                             const proyecto::Proyecto* proyecto = nullptr,
                             const Ruta& archivo_proyecto = {});

/// Runs the voice chain on the sound of `entrada`, which never changes, and writes a WAV file.
Resultado<ResultadoProcesar> procesar_archivo(const Ruta& entrada, const Ruta& salida,
                                              const ParametrosVoz& parametros,
                                              const ProgresoVoz& progreso = {},
                                              std::stop_token parar = {});

/// Whether the clip shows a picture, so that its processed voice needs a clip of its own.
bool necesita_pista_propia(const proyecto::Proyecto& proyecto, std::string_view clip);

struct ClipDeVoz {
    std::string clip;
    std::string pista;
};

/// Makes `medio`, the processed file, sound in place of the clip's own medium. A clip that shows a
/// picture is turned down, and the clip that carries its voice is returned; any other is pointed
/// at `medio`. After a failure the project may be partly changed.
Resultado<std::optional<ClipDeVoz>> poner_voz_en_clip(proyecto::Proyecto& proyecto,
                                                      std::string_view clip,
                                                      const std::string& medio);

}  // namespace tovel::voz
