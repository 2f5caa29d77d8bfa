/*
 * Puts a template or a transition into the project through `Sesion::editar`, and touches the
 * selection, the status line and the signals only once that edit has succeeded. Each edit is a
 * function that may fail midway; what the messages need is carried out of it in variables captured
 * by reference.
 */
#include "app/linea/catalogo.hpp"

#include "catalogo/plantillas/insertar.hpp"
#include "i18n/i18n.hpp"
#include "linea/operacion.hpp"

namespace tovel::app {

bool insertar_plantilla(Sesion& sesion, Mensajes& mensajes, const Peticiones& peticiones,
                        const catalogo::Plantilla& plantilla, double inicio,
                        const std::optional<std::string>& pista) {
    catalogo::PlantillaInsertada puesta;
    const auto insertar = [&](proyecto::Proyecto& p) -> Resultado<> {
        // `puesta` is filled while the edit runs, so its clip and track are read only after
        // `editar` has returned true.
        puesta = INTENTAR(catalogo::insertar_plantilla(p, plantilla, inicio, {}, {}, pista));
        return {};
    };
    if (!sesion.editar(i18n::t("catalogo-op-insertar"), insertar)) return false;
    sesion.seleccion = {puesta.clip};
    // Its fields are at the top of the tab that it came from; the effects show them too.
    const std::string pestana =
        i18n::t(peticiones.en_titulos() ? "editor-pestana-titulos" : "editor-pestana-efectos");
    mensajes.informar(
        i18n::t(puesta.nueva ? "catalogo-insertada-pista-nueva" : "catalogo-insertada",
                {{"plantilla", plantilla.nombre}, {"pista", puesta.pista}, {"pestana", pestana}}));
    peticiones.plantilla_insertada();
    return true;
}

bool aplicar_transicion(Sesion& sesion, Mensajes& mensajes, std::string clip, std::string tipo,
                        double duracion) {
    if (!sesion.proyecto().clip(clip)) return false;
    const auto aplicar = [&](proyecto::Proyecto& p) -> Resultado<> {
        const proyecto::Clip* destino = INTENTAR(linea::clip_editable(p, clip));
        // A 2 s transition on a clip of 0.8 s is cut to 0.8. This changes the captured `duracion`
        // itself, so the message below tells the length applied, not the one asked for.
        duracion = std::max(linea::transicion_minima, std::min(destino->duracion, duracion));
        return proyecto::edicion::poner_transicion(p, clip, proyecto::Transicion{tipo, duracion});
    };
    if (!sesion.editar(i18n::t("catalogo-op-transicion"), aplicar)) return false;
    mensajes.informar(
        i18n::t("catalogo-transicion-aplicada",
                {{"tipo", tipo}, {"segundos", i18n::decimal(duracion, 2)}, {"clip", clip}}));
    return true;
}

}  // namespace tovel::app
