// The commands that put catalogue material on the timeline.

#include <cmath>

#include "base/json/json.hpp"
#include "catalogo/plantillas/insertar.hpp"
#include "cli/catalogo/comun.hpp"
#include "cli/marco.hpp"
#include "cli/textos.hpp"
#include "cli/valores.hpp"
#include "proyecto/edicion.hpp"

namespace tovel::cli {

using i18n::t;
using proyecto::Proyecto;

namespace {

double duracion_propuesta(const Ruta& archivo, std::string_view id) {
    const catalogo::CatalogoLocal local = catalogo_del_proyecto(archivo);
    const auto* transicion = local.buscar_transicion(id);
    return transicion ? transicion->duracion : catalogo::duracion_de_transicion;
}

}  // namespace

Respuesta manejar(const orden::Transicion& orden) {
    INTENTAR(exigir_finito("duracion", orden.duracion));
    const double propuesta = orden.tipo ? duracion_propuesta(orden.proyecto, *orden.tipo) : 0;
    return editar(orden.proyecto, t("cli-historial-transicion"), [&](Proyecto& p) -> Respuesta {
        std::optional<proyecto::Transicion> transicion;
        std::string texto = t("cli-sin-transicion", {{"clip", orden.clip}});
        if (orden.tipo) {
            const proyecto::Clip* clip = p.clip(orden.clip);
            const double duracion =
                orden.duracion.value_or(clip ? std::fmin(propuesta, clip->duracion) : propuesta);
            transicion = {*orden.tipo, duracion};
            texto = t("cli-transicion", {{"clip", orden.clip},
                                         {"tipo", *orden.tipo},
                                         {"duracion", i18n::decimal(duracion, 2)}});
        }
        INTENTAR(proyecto::edicion::poner_transicion(p, orden.clip, transicion));
        return SalidaOrden{
            texto, json::Objeto{{"clip", orden.clip}, {"transicion", json::a_valor(transicion)}}};
    });
}

Respuesta manejar(const orden::Plantilla& orden) {
    const catalogo::CatalogoLocal local = catalogo_del_proyecto(orden.proyecto);
    const catalogo::Plantilla* plantilla = local.buscar_plantilla(orden.id);
    if (!plantilla) {
        return fallo(
            t("cli-plantilla-no-hay", {{"id", orden.id}, {"hay", ids_de(local.plantillas)}}));
    }
    const auto campos = INTENTAR(leer_campos(orden.campos));
    return editar(orden.proyecto, t("cli-historial-plantilla"), [&](Proyecto& p) -> Respuesta {
        const auto duracion = INTENTAR(leer_tiempo_opcional(orden.duracion));
        const double en = INTENTAR(leer_tiempo(orden.en));
        const auto puesta = INTENTAR(
            catalogo::insertar_plantilla(p, *plantilla, en, duracion, campos, orden.pista));
        const proyecto::Clip& clip = *p.clip(puesta.clip);
        return SalidaOrden{
            t("cli-plantilla-en", {{"nombre", plantilla->nombre},
                                   {"clip", clip.id},
                                   {"pista", puesta.pista},
                                   {"nueva", puesta.nueva ? " " + t("cli-pista-nueva") : ""},
                                   {"inicio", texto_tiempo(clip.inicio)},
                                   {"fin", texto_tiempo(clip.fin())}}),
            json::Objeto{{"clip", clip.id},
                         {"pista", puesta.pista},
                         {"pista_nueva", puesta.nueva},
                         {"inicio", clip.inicio},
                         {"fin", clip.fin()},
                         {"contenido", json::a_valor(clip.contenido)}}};
    });
}

Respuesta manejar(const orden::Campos& orden) {
    const catalogo::CatalogoLocal local = catalogo_del_proyecto(orden.proyecto);
    const auto campos = INTENTAR(leer_campos(orden.campos));
    return editar(orden.proyecto, t("cli-historial-campos"), [&](Proyecto& p) -> Respuesta {
        const proyecto::Clip* clip = p.clip(orden.clip);
        if (!clip) return fallo(t("cli-no-hay-clip", {{"clip", orden.clip}}));
        const auto* contenido = clip->contenido.plantilla();
        if (!contenido) return fallo(t("cli-no-es-plantilla", {{"clip", orden.clip}}));
        INTENTAR(catalogo::editar_campos_plantilla(p, orden.clip, campos,
                                                   local.buscar_plantilla(contenido->plantilla)));

        std::vector<std::string> pares;
        for (const auto& [clave, valor] : contenido->campos) pares.push_back(clave + "=" + valor);
        return SalidaOrden{
            fmt::format("{}: {}", orden.clip, base::unir(pares, ", ")),
            json::Objeto{{"clip", orden.clip}, {"campos", json::a_valor(contenido->campos)}}};
    });
}

}  // namespace tovel::cli
