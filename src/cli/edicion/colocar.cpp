// Commands that bring material into a project and arrange it.

#include "base/numeros.hpp"
#include "cli/archivos.hpp"
#include "cli/edicion/comun.hpp"

namespace tovel::cli {
namespace {

using proyecto::Clip;

/// A GIF loops, so one that is shorter is still placed for this long.
constexpr double duracion_minima_de_gif = 5;

/// `medio` is the id of one of the project's media, or else a file to add to them.
Resultado<std::string> buscar_o_registrar(Proyecto& p, const Ruta& ruta, const std::string& medio) {
    // Ids are tried first, so a file whose path equals an existing media id has to be written
    // another way, for instance with a folder in front. The string returned is an id in both
    // cases.
    if (p.medio(medio)) return medio;
    return registrar_medio(p, carpeta_de_ruta(ruta), medio);
}

// Probes the files in the order given and stops at the first failure, so the caller gets the full
// list or an error, never part of a list. It does not open the project, which lets it run before
// the lock.
Resultado<std::vector<proyecto::Medio>> sondear_todos(const orden::Medio& orden) {
    // The number is turned into text and parsed just for the check, so it obeys the same rules as
    // a typed time. The parsed value is dropped, and a bad one fails before any file is probed.
    if (orden.duracion) INTENTAR(leer_tiempo(base::texto_corto(*orden.duracion)));
    const Ruta carpeta = carpeta_de_ruta(orden.proyecto);
    std::vector<proyecto::Medio> medios;
    for (const auto& ruta : orden.rutas) {
        medios.push_back(INTENTAR(sondear_medio(carpeta, ruta, orden.duracion)));
    }
    return medios;
}

// Chooses the length of a clip when none was given. A 10 second medium taken from second 4 gives
// 6. For a GIF `desde` plays no part: one of 2 seconds gives 5, one of 8 gives 8, and one of
// unknown length gives 5.
Resultado<double> lo_que_queda(const proyecto::Medio& medio, double desde) {
    if (medio.es_gif()) return std::max(medio.duracion.value_or(0), duracion_minima_de_gif);
    // There is nothing to subtract from without a known duration, so the user is asked for one.
    if (!medio.duracion) return fallo(t("cli-sin-duracion"));
    return *medio.duracion - desde;
}

// Builds the whole clip away from the project, so a bad time, size, colour or position fails
// before anything is added.
Resultado<Clip> clip_de_texto(const orden::Texto& orden) {
    auto clip = Clip::de_texto(orden.texto, INTENTAR(leer_tiempo(orden.duracion)));
    clip.inicio = INTENTAR(leer_tiempo(orden.en));
    INTENTAR(exigir_finito("--tamano", orden.tamano));
    // Parsed just to see that it is valid; the style stores the text as typed.
    if (orden.color && !proyecto::color_desde_hex(*orden.color)) {
        return fallo(t("cli-color-invalido", {{"color", *orden.color}}));
    }
    INTENTAR(exigir_finito("--y", orden.y));

    // A reference into the clip, so the assignments below change the clip itself. The text content
    // is there because `de_texto` built it, and options not given keep the clip's defaults.
    auto& estilo = clip.contenido.texto()->estilo;
    estilo.tamano = orden.tamano.value_or(estilo.tamano);
    estilo.color = orden.color.value_or(estilo.color);
    clip.transform.y = orden.y.value_or(clip.transform.y);
    return clip;
}

}  // namespace

// The result of the probing is carried into the edit unopened, and the error is looked at there.
// Testing it before `editar` would report a bad file ahead of a project that does not load.
Respuesta manejar(const orden::Medio& orden) {
    // Many files take a while, so they are probed before the lock; a project that does not load is
    // still the first thing reported.
    const auto medios = sondear_todos(orden);
    return editar(orden.proyecto, t("cli-historial-agregar-medios"), [&](Proyecto& p) -> Respuesta {
        if (!medios) return fallo(medios.error());
        proyecto::Ids ids;
        const Ruta carpeta = carpeta_de_ruta(orden.proyecto);
        // One id per file, in the order typed, so a script can match them by position.
        for (const auto& medio : *medios) ids.push_back(p.anadir_medio(medio, carpeta));
        return SalidaOrden{t("cli-medios", {{"ids", base::unir(ids, ", ")}}),
                           Objeto{{"medios", ids}}};
    });
}

// The medium may be an id or a file, which is then registered in the same edit, so a single
// history label covers both the new medium and the clip.
Respuesta manejar(const orden::Clip& orden) {
    return editar(orden.proyecto, t("cli-historial-agregar-clip"), [&](Proyecto& p) -> Respuesta {
        const auto medio = INTENTAR(buscar_o_registrar(p, orden.proyecto, orden.medio));
        const double desde = INTENTAR(leer_tiempo(orden.desde));
        // The remaining length is worked out just when no duration was given. That lets a medium
        // without a duration of its own be placed by stating one.
        const double duracion = INTENTAR(orden.duracion ? leer_tiempo(*orden.duracion)
                                                        : lo_que_queda(*p.medio(medio), desde));
        auto nuevo = Clip::de_medio(medio, desde, duracion);
        if (orden.en) nuevo.inicio = INTENTAR(leer_tiempo(*orden.en));
        // With `en` the clip goes at that time; without it, the model appends it to the track and
        // decides the start.
        const auto id = INTENTAR(orden.en ? p.anadir_clip(orden.pista, nuevo)
                                          : edicion::anadir_clip_al_final(p, orden.pista, nuevo));
        // Read from the project and not from `nuevo`, which does not hold the start chosen when
        // appending.
        const Clip& clip = *p.clip(id);
        return SalidaOrden{t("cli-clip-en", {{"id", id},
                                             {"pista", orden.pista},
                                             {"inicio", texto_tiempo(clip.inicio)},
                                             {"fin", texto_tiempo(clip.fin())}}),
                           Objeto{{"clip", id}, {"inicio", clip.inicio}, {"fin", clip.fin()}}};
    });
}

// The clip is complete and checked before `anadir_clip`, so a failure in the options leaves the
// track as it was.
Respuesta manejar(const orden::Texto& orden) {
    return editar(orden.proyecto, t("cli-historial-agregar-texto"), [&](Proyecto& p) -> Respuesta {
        const auto clip = INTENTAR(clip_de_texto(orden));
        const auto id = INTENTAR(p.anadir_clip(orden.pista, clip));
        return SalidaOrden{t("cli-texto-en", {{"id", id}, {"pista", orden.pista}}),
                           Objeto{{"clip", id}}};
    });
}

// Takes an id or a file just as adding a clip does. Start and end are read after the swap, so they
// describe the clip with its new medium.
Respuesta manejar(const orden::Reemplazar& orden) {
    return editar(orden.proyecto, t("cli-historial-reemplazar"), [&](Proyecto& p) -> Respuesta {
        const auto medio = INTENTAR(buscar_o_registrar(p, orden.proyecto, orden.medio));
        INTENTAR(edicion::reemplazar_medio(p, orden.clip, medio));
        const Clip& clip = *p.clip(orden.clip);
        return SalidaOrden{
            t("cli-reemplazado", {{"clip", clip.id},
                                  {"medio", medio},
                                  {"inicio", texto_tiempo(clip.inicio)},
                                  {"fin", texto_tiempo(clip.fin())}}),
            Objeto{
                {"clip", clip.id}, {"medio", medio}, {"inicio", clip.inicio}, {"fin", clip.fin()}}};
    });
}

// Moves the clip together with its group. Without `pista` it stays on its present track and just
// the time changes.
Respuesta manejar(const orden::Mover& orden) {
    return editar(orden.proyecto, t("cli-historial-mover"), [&](Proyecto& p) -> Respuesta {
        const auto* actual = p.pista_de(orden.clip);
        // The missing clip is caught here just when its track is needed as the default. With a
        // track given, an unknown id goes on to `mover_con_grupo`.
        if (!orden.pista && !actual) return fallo(t("cli-no-hay-clip", {{"clip", orden.clip}}));
        // The check above guarantees that `actual` is not null whenever `pista` is absent.
        const std::string pista = orden.pista ? *orden.pista : actual->id;
        const double en = INTENTAR(leer_tiempo(orden.en));
        const auto movidos = INTENTAR(edicion::mover_con_grupo(p, orden.clip, pista, en));
        return SalidaOrden{
            t("cli-movido", {{"clip", orden.clip}, {"pista", pista}, {"en", orden.en}}) +
                con_su_grupo(orden.clip, movidos),
            Objeto{{"clip", orden.clip}, {"pista", pista}, {"clips", movidos}}};
    });
}

// The members are read back from the project by the new group's id instead of repeating the ids in
// the order, so the answer shows the group as stored.
Respuesta manejar(const orden::Agrupar& orden) {
    return editar(orden.proyecto, t("cli-historial-agrupar"), [&](Proyecto& p) -> Respuesta {
        const auto grupo = INTENTAR(edicion::agrupar(p, orden.clips));
        const auto clips = p.clips_del_grupo(grupo);
        return SalidaOrden{
            t("cli-agrupado", {{"grupo", grupo}, {"clips", base::unir(clips, ", ")}}),
            Objeto{{"grupo", grupo}, {"clips", clips}}};
    });
}

// One member is enough to name the group; the ids reported are those the model returns.
Respuesta manejar(const orden::Desagrupar& orden) {
    return editar(orden.proyecto, t("cli-historial-desagrupar"), [&](Proyecto& p) -> Respuesta {
        const auto clips = INTENTAR(edicion::desagrupar(p, orden.clip));
        return SalidaOrden{t("cli-desagrupado", {{"clips", base::unir(clips, ", ")}}),
                           Objeto{{"clips", clips}}};
    });
}

}  // namespace tovel::cli
