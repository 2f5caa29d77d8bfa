/*
 * Turns a clip's sound into a processed file and makes the clip play it. `procesar` finds a free
 * path and launches the job; when that ends well and the same project is open, `aplicar` edits the
 * project. `avance` and `tarea` report on the job meanwhile, from `clip_` and `tarea_`, which
 * describe one job only.
 */
#include "app/voz/proceso.hpp"

#include <cmath>

#include "i18n/i18n.hpp"
#include "importar/sondear.hpp"

namespace tovel::app {
namespace {

std::string texto_sonoridad(std::optional<double> lufs) {
    return lufs ? i18n::decimal(*lufs, 1) : "—";
}

}  // namespace

const proyecto::Clip* clip_unico(const Sesion& sesion) {
    return sesion.abierta() && sesion.seleccion.size() == 1
               ? sesion.proyecto().clip(sesion.seleccion.front())
               : nullptr;
}

// A video file counts on an audio track but not on a video one. The track is used without a test
// because the clip was just taken from this same project.
const proyecto::Clip* ProcesoDeVoz::clip_elegible() const {
    const proyecto::Clip* clip = clip_unico(sesion_);
    const proyecto::Medio* medio = clip ? sesion_.proyecto().medio_de(*clip) : nullptr;
    if (!medio) return nullptr;
    return medio->tipo == proyecto::TipoMedio::Audio ||
                   sesion_.proyecto().pista_de(clip->id)->es_audio()
               ? clip
               : nullptr;
}

void ProcesoDeVoz::procesar(const std::string& clip) {
    // Does nothing without a project, while a job runs, or when the clip has no path. A second job
    // would overwrite the clip and task noted for the first.
    const auto entrada = sesion_.abierta() && !activo() ? sesion_.ruta_de_clip(clip) : std::nullopt;
    if (!entrada) return;
    const auto avisar = [this](const std::string& error) {
        mensajes_.error(i18n::t("editor-error-voz", {{"error", error}}));
    };
    const auto libre = voz::salida_libre(*entrada, &sesion_.proyecto(), sesion_.ruta());
    if (!libre) return avisar(libre.error());
    const Ruta& salida = *libre;

    clip_ = clip;
    tarea_ = {
        .tipo = "voz", .proyecto = sesion_.ruta(), .salida = salida, .inicio_ms = base::ahora_ms()};
    // The job gets copies of the paths and parameters, so choosing another preset meanwhile does
    // not alter it.
    trabajo_ = trabajos_.lanzar(
        "tovel-voz",
        [entrada = *entrada, salida, parametros = presets[preset].parametros,
         raiz = raiz_](Encargo& encargo) -> Resultado<voz::ResultadoProcesar> {
            // One bar over the whole job, under the step's name.
            const auto informar = [&](voz::PasoVoz paso, float fraccion) {
                encargo.informar(voz::avance_de_voz(parametros, paso, fraccion),
                                 std::string(voz::nombre(paso)));
            };
            // The voice that tovel made of this take before, unchanged, is replaced by the new one.
            const auto anterior = voz::voz_anterior(entrada, raiz);
            auto hecho = INTENTAR(voz::procesar_archivo(entrada, salida, parametros, informar,
                                                        encargo.parar(), voz::SiExiste::Fallar));
            // `anterior` was looked up before the new voice was written. The path returned here
            // may differ from `salida`, and it is the one that `aplicar` imports.
            hecho.salida = voz::asentar_voz(entrada, salida, anterior, raiz).string();
            return hecho;
        },
        [this, avisar, clip, medio = sesion_.proyecto().clip(clip)->contenido.medio()->medio](
            const Resultado<voz::ResultadoProcesar>& hecho) {
            if (!hecho) return avisar(hecho.error());
            // If another project is open by now, the result is neither applied nor announced.
            if (sesion_.es(*tarea_.proyecto)) aplicar(clip, medio, *hecho);
        });
}

// `medio` is what the clip played when the job was launched, so that a clip changed since can be
// told apart and gets its own message.
void ProcesoDeVoz::aplicar(const std::string& clip, const std::string& medio,
                           const voz::ResultadoProcesar& hecho) {
    const bool guardado = sesion_.editar(
        i18n::t("editor-op-procesar-voz"), [&](proyecto::Proyecto& proyecto) -> Resultado<> {
            const auto puesta = voz::aplicar_voz(proyecto, sesion_.carpeta(), clip, medio, [&] {
                return importar::medio_para_proyecto(hecho.salida, sesion_.carpeta());
            });
            if (puesta) return {};
            if (puesta.error().motivo == voz::FalloDeVoz::Motivo::ClipCambiado)
                return fallo(i18n::t("editor-error-no-es-medio"));
            return fallo(puesta.error().texto());
        });
    if (!guardado) return;
    mensajes_.informar(
        i18n::t("editor-voz-procesada", {{"antes", texto_sonoridad(hecho.lufs_antes)},
                                         {"despues", texto_sonoridad(hecho.lufs_despues)}}));
}

Avance ProcesoDeVoz::avance() const {
    const Avance avance = trabajo_.avance();
    // The result always has a fraction, 0 until the job reports one, and `tarea` relies on that
    // when it dereferences it.
    return avance.fraccion ? avance : Avance{0, i18n::t("editor-preparando")};
}

std::optional<proyecto::Tarea> ProcesoDeVoz::tarea() const {
    if (!activo()) return std::nullopt;
    proyecto::Tarea tarea = tarea_;
    const Avance ahora = avance();
    // Rounded to thousandths: 0.12345 becomes 0.123.
    tarea.fraccion = std::round(*ahora.fraccion * 1000) / 1000;
    tarea.paso = ahora.texto;
    return tarea;
}

}  // namespace tovel::app
