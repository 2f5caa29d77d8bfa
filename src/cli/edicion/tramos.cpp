// Commands that change where clips begin and end, and those that mark times.

#include "base/utiles.hpp"
#include "cli/edicion/comun.hpp"

namespace tovel::cli {

// Start and end may be given together. They are applied in that order, so the end is trimmed on a
// clip whose start has already changed, and both trims include the group.
Respuesta manejar(const orden::Recortar& orden) {
    return editar(orden.proyecto, t("cli-historial-recortar"), [&](Proyecto& p) -> Respuesta {
        if (!orden.inicio && !orden.fin) return fallo(t("cli-recortar-falta"));
        // `INTENTAR` takes away a parsing error and leaves an optional, so the test is for
        // presence: a start of 0 is still applied.
        if (const auto inicio = INTENTAR(leer_tiempo_opcional(orden.inicio))) {
            INTENTAR(edicion::recortar_inicio_con_grupo(p, orden.clip, *inicio));
        }
        if (const auto fin = INTENTAR(leer_tiempo_opcional(orden.fin))) {
            INTENTAR(edicion::recortar_fin_con_grupo(p, orden.clip, *fin));
        }
        const auto& clip = *p.clip(orden.clip);
        return SalidaOrden{
            fmt::format("{}: {}–{}", clip.id, texto_tiempo(clip.inicio), texto_tiempo(clip.fin())),
            Objeto{{"clip", clip.id}, {"inicio", clip.inicio}, {"fin", clip.fin()}}};
    });
}

// Splits the clip and its group at one time. The first id returned is reported as the new part of
// the clip named, and the whole list goes out as `nuevos`.
Respuesta manejar(const orden::Dividir& orden) {
    return editar(orden.proyecto, t("cli-historial-dividir"), [&](Proyecto& p) -> Respuesta {
        const double tiempo = INTENTAR(leer_tiempo(orden.tiempo));
        const auto nuevos = INTENTAR(edicion::dividir_con_grupo(p, orden.clip, tiempo));
        // Relies on a successful split returning at least one id.
        const auto& nuevo = nuevos.front();
        return SalidaOrden{t("cli-dividido", {{"clip", orden.clip}, {"nuevo", nuevo}}) +
                               con_su_grupo(nuevo, nuevos),
                           Objeto{{"clip", orden.clip}, {"nuevo", nuevo}, {"nuevos", nuevos}}};
    });
}

// The model returns the removed clips themselves. Their ids are taken from there because the
// project can no longer be asked about them.
Respuesta manejar(const orden::Quitar& orden) {
    return editar(orden.proyecto, t("cli-historial-quitar"), [&](Proyecto& p) -> Respuesta {
        const auto quitados = INTENTAR(edicion::quitar_clips(p, orden.clip, orden.cerrar_hueco));
        proyecto::Ids ids;
        for (const auto& clip : quitados) ids.push_back(clip.id);
        return SalidaOrden{t("cli-quitado", {{"clip", orden.clip}}) + con_su_grupo(orden.clip, ids),
                           Objeto{{"clip", orden.clip}, {"clips", ids}}};
    });
}

// The two times are shown as parsed, and the duration is read after the cut, so it is the
// project's new length.
Respuesta manejar(const orden::QuitarTramo& orden) {
    return editar(orden.proyecto, t("cli-historial-quitar-tramo"), [&](Proyecto& p) -> Respuesta {
        const double desde = INTENTAR(leer_tiempo(orden.desde));
        const double hasta = INTENTAR(leer_tiempo(orden.hasta));
        INTENTAR(edicion::quitar_tramo(p, desde, hasta));
        return SalidaOrden{t("cli-tramo-quitado", {{"desde", texto_tiempo(desde)},
                                                   {"hasta", texto_tiempo(hasta)},
                                                   {"duracion", texto_tiempo(p.duracion())}}),
                           Objeto{{"duracion", p.duracion()}}};
    });
}

// Builds the marker apart and hands it over in one call, so a time that cannot be read adds
// nothing.
Respuesta manejar(const orden::Marcador& orden) {
    return editar(orden.proyecto, t("cli-historial-marcador"), [&](Proyecto& p) -> Respuesta {
        proyecto::Marcador nuevo;
        nuevo.t = INTENTAR(leer_tiempo(orden.en));
        // The order gives an end but the marker stores a length: from 10 to 14 gives 4. An end
        // before the start, such as 8, would give -2 and is raised to 0.
        if (orden.fin) nuevo.duracion = std::max(INTENTAR(leer_tiempo(*orden.fin)) - nuevo.t, 0.0);
        nuevo.nombre = orden.nombre.value_or("");
        nuevo.nota = orden.nota.value_or("");
        // Lowered so that the same colour typed in capitals is stored in one form.
        if (orden.color) nuevo.color = base::minusculas(*orden.color);

        const auto id = INTENTAR(edicion::anadir_marcador(p, std::move(nuevo)));
        // `nuevo` was moved from and must not be read again, so the stored marker is found by the
        // id just returned.
        const auto& marcador = *base::buscar(p.marcadores, id, &proyecto::Marcador::id);
        return SalidaOrden{t("cli-marcador-creado", {{"id", id}, {"en", texto_tiempo(marcador.t)}}),
                           Objeto{{"marcador", json::a_valor(marcador)}}};
    });
}

// The answer repeats the id from the order, since the marker is gone by then.
Respuesta manejar(const orden::QuitarMarcador& orden) {
    const auto etiqueta = t("cli-historial-quitar-marcador");
    return editar(orden.proyecto, etiqueta, [&](Proyecto& p) -> Respuesta {
        INTENTAR(edicion::quitar_marcador(p, orden.marcador));
        return SalidaOrden{t("cli-marcador-quitado", {{"id", orden.marcador}}),
                           Objeto{{"quitado", orden.marcador}}};
    });
}

}  // namespace tovel::cli
