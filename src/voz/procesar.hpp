#pragma once

#include <functional>
#include <optional>
#include <stop_token>

#include "proyecto/modelo.hpp"
#include "voz/parametros.hpp"
#include "voz/progreso.hpp"
#include "voz/wav.hpp"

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

/// Whether `ruta` is a name that `salida_libre` gives the voice of `entrada`: "toma.voz.wav" or
/// one of "toma.voz-2.wav", "toma.voz-3.wav"… beside it.
bool es_salida_por_defecto(const Ruta& entrada, const Ruta& ruta);
/// Whether the file's name is one that `salida_libre` gives.
bool es_voz_procesada(const Ruta& ruta);

/// The guard of every output (`proyecto::comprobar_salida`), with `entrada` as the input.
Resultado<> comprobar_salida(const Ruta& entrada, const Ruta& salida,
                             const proyecto::Proyecto* proyecto = nullptr,
                             const Ruta& archivo_proyecto = {});

/// Where the voice of `entrada` goes when nobody names the file: the first of "toma.voz.wav",
/// "toma.voz-2.wav"… that holds nothing yet, not even a link, and that no medium of the project
/// names, so that an earlier result, a sibling project's voice, a file of the person's or a medium
/// whose file is away is never written over. It passes the guard; beside a take inside the
/// project's folder, a link may not lead it out of that folder. Write it with `SiExiste::Fallar`.
Resultado<Ruta> salida_libre(const Ruta& entrada, const proyecto::Proyecto* proyecto = nullptr,
                             const Ruta& archivo_proyecto = {});

/// The processed voice that tovel made earlier from `entrada` under one of the names that
/// `salida_libre` gives, and that nobody changed since, as the records of the data root `raiz`
/// know it; none when there is none. A new voice of the take takes its place (`asentar_voz`).
std::optional<Ruta> voz_anterior(const Ruta& entrada, const Ruta& raiz);

/// Once the voice of `entrada` is written at `escrita`, a name that was free: moves it over
/// `anterior` if that is still as tovel left it, and notes in `raiz` that tovel made the file
/// where it now lies. Gives that path.
Ruta asentar_voz(const Ruta& entrada, const Ruta& escrita, const std::optional<Ruta>& anterior,
                 const Ruta& raiz);

/// How much of the whole of `procesar_archivo` with those parameters is done when it reports
/// `fraccion` of `paso`: each step takes the share of the whole that it takes of the time, noise
/// reduction most of it when it runs; a step that does not run takes none.
float avance_de_voz(const ParametrosVoz& parametros, PasoVoz paso, float fraccion);

/// Runs the voice chain on the sound of `entrada`, which never changes, and writes a WAV file.
Resultado<ResultadoProcesar> procesar_archivo(const Ruta& entrada, const Ruta& salida,
                                              const ParametrosVoz& parametros,
                                              const ProgresoVoz& progreso = {},
                                              std::stop_token parar = {},
                                              SiExiste si_existe = SiExiste::Reemplazar);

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

/// Why a processed voice was not put in the project.
struct FalloDeVoz {
    enum class Motivo {
        ClipDesaparecido,  ///< The clip is no longer in the project.
        ClipCambiado,      ///< It no longer plays the file that was processed.
        Otro,
    };

    FalloDeVoz(std::string detalle) : detalle(std::move(detalle)) {}
    FalloDeVoz(Motivo motivo, std::string detalle) : motivo(motivo), detalle(std::move(detalle)) {}

    Motivo motivo = Motivo::Otro;
    std::string detalle;

    std::string texto() const { return detalle; }
};

struct VozPuesta {
    std::string medio;  ///< The processed file's medium.
    std::optional<ClipDeVoz> aparte;
};

/// Puts the processed voice of `clip`, made from its medium `original`, into the project as it is
/// now, which lives in `carpeta`: a clip that has gone or plays another file meanwhile is left
/// alone; the processed file, as `sondear` describes it, is added as a medium (the one that stands
/// for that file already, if any), and the clip is made to sound it (`poner_voz_en_clip`). Run
/// it inside an edit: after a failure the project may be partly changed.
Resultado<VozPuesta, FalloDeVoz> aplicar_voz(
    proyecto::Proyecto& proyecto, const Ruta& carpeta, std::string_view clip,
    std::string_view original, const std::function<Resultado<proyecto::Medio>()>& sondear);

}  // namespace tovel::voz
