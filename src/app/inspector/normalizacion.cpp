/*
 * Measures a clip's loudness in a background job and turns the reading into an edit of the
 * project. `normalizar` launches the job and `aplicar` receives its outcome, with `clip_`
 * remembering between the two which clip was asked for. `ultima_` is written only after the edit
 * has gone through, so the summary never describes a gain that was not stored.
 */
#include "app/inspector/normalizacion.hpp"

#include "app/inspector/textos.hpp"
#include "i18n/i18n.hpp"
#include "voz/medir.hpp"

namespace tovel::app {

Normalizacion::Normalizacion(Sesion& sesion, Mensajes& mensajes, Trabajos& trabajos,
                             EdicionAudio& edicion)
    : sesion_(sesion), mensajes_(mensajes), trabajos_(trabajos), edicion_(edicion) {
    // The job and the summary both name a clip of the project being left, so neither is kept for
    // the next one.
    sesion.al_cambiar_de_proyecto.conectar([this] {
        trabajo_ = {};
        ultima_.reset();
    });
}

void Normalizacion::normalizar(const std::string& clip) {
    edicion_.cerrar();
    clip_ = clip;
    trabajo_ = trabajos_.lanzar(
        "tovel-sonoridad",
        [proyecto = sesion_.proyecto(), carpeta = sesion_.carpeta(), clip](Encargo& encargo) {
            return voz::medir_clip(
                proyecto, carpeta, clip,
                [&](uint64_t hecho, uint64_t total) {
                    encargo.informar(base::fraccion(hecho, total));
                },
                encargo.parar());
        },
        [this](const Resultado<std::optional<double>>& medida) { aplicar(medida); });
}

void Normalizacion::aplicar(const Resultado<std::optional<double>>& medida) {
    if (!medida)
        return mensajes_.error(i18n::t("inspector-normalizar-error", {{"error", medida.error()}}));
    // The outer level is a measurement that failed; the inner one is a measurement that worked but
    // found no level to report.
    if (!*medida) return mensajes_.error(i18n::t("inspector-normalizar-silencio"));
    // `normalizar` closed it already, but it may have been opened again on this clip while the job
    // ran.
    if (edicion_.abierta_en(clip_)) edicion_.cerrar();
    UltimaNormalizacion hecha{clip_, **medida};
    const bool guardada = sesion_.editar(
        i18n::t("editor-op-normalizar"), [&](proyecto::Proyecto& proyecto) -> Resultado<> {
            // The gain is worked out inside the edit, from the project being edited and not from
            // the copy that was measured.
            hecha.volumen = INTENTAR(
                proyecto::edicion::normalizar_objetivo(proyecto, hecha.clip, hecha.medido));
            return {};
        });
    if (!guardada) return;
    ultima_ = hecha;
    mensajes_.informar(resumen_de(clip_));
}

std::optional<double> Normalizacion::progreso_de(std::string_view clip) const {
    // A job that has not reported yet counts as 0, so an empty result means only that this clip is
    // not being measured.
    return midiendo() && clip == clip_ ? std::optional(trabajo_.avance().fraccion.value_or(0))
                                       : std::nullopt;
}

std::string Normalizacion::resumen_de(std::string_view clip) const {
    if (!ultima_ || ultima_->clip != clip) return {};
    return i18n::t("inspector-normalizado",
                   {{"medido", i18n::decimal(ultima_->medido, 1)},
                    {"volumen", inspector::texto_ganancia(ultima_->volumen)}});
}

}  // namespace tovel::app
