// Commands that change how one clip sounds or looks. They never reach the rest of its group.

#include "cli/edicion/comun.hpp"

namespace tovel::cli {

// The level in the answer is read back from the clip after the edit, so it shows what the project
// now holds rather than what was typed.
Respuesta manejar(const orden::Volumen& orden) {
    return editar(orden.proyecto, t("cli-historial-volumen"), [&](Proyecto& p) -> Respuesta {
        // Checked before the edit, so a value that is not finite is reported under the name given
        // here and never reaches the clip.
        INTENTAR(exigir_finito("db", orden.db));
        INTENTAR(edicion::poner_volumen_clip(p, orden.clip, orden.db));
        // The lookup gives a pointer that is dereferenced at once, so it has to stay below the
        // edit: it relies on that call having failed for an id with no clip.
        const float db = p.clip(orden.clip)->volumen_db;
        return SalidaOrden{fmt::format("{}: {}", orden.clip, texto_db(db)),
                           Objeto{{"clip", orden.clip}, {"db", db}}};
    });
}

// Both fades go to the model in one call, and the answer reads them back from the clip. The text
// rounds them to two decimals, while the object carries the stored values.
Respuesta manejar(const orden::Fundido& orden) {
    return editar(orden.proyecto, t("cli-historial-fundido"), [&](Proyecto& p) -> Respuesta {
        INTENTAR(exigir_finito("--entrada", orden.entrada));
        INTENTAR(exigir_finito("--salida", orden.salida));
        INTENTAR(edicion::poner_fundidos(p, orden.clip, orden.entrada, orden.salida));
        const auto& clip = *p.clip(orden.clip);
        return SalidaOrden{
            t("cli-fundido", {{"clip", clip.id},
                              {"entrada", i18n::decimal(clip.fade_in, 2)},
                              {"salida", i18n::decimal(clip.fade_out, 2)}}),
            Objeto{{"clip", clip.id}, {"fade_in", clip.fade_in}, {"fade_out", clip.fade_out}}};
    });
}

// Bands that were not given are passed on as they came, and the answer lists the three levels the
// clip ends up with, including those this order did not name.
Respuesta manejar(const orden::Ecualizar& orden) {
    return editar(orden.proyecto, t("cli-historial-eq"), [&](Proyecto& p) -> Respuesta {
        if (!orden.graves && !orden.medios && !orden.agudos) return fallo(t("cli-eq-falta"));
        INTENTAR(edicion::cambiar_audio(
            p, orden.clip,
            {.graves_db = orden.graves, .medios_db = orden.medios, .agudos_db = orden.agudos}));
        const auto& eq = p.clip(orden.clip)->eq;
        return SalidaOrden{t("cli-eq", {{"clip", orden.clip},
                                        {"graves", texto_db(eq.graves_db)},
                                        {"medios", texto_db(eq.medios_db)},
                                        {"agudos", texto_db(eq.agudos_db)}}),
                           Objeto{{"clip", orden.clip},
                                  {"graves_db", eq.graves_db},
                                  {"medios_db", eq.medios_db},
                                  {"agudos_db", eq.agudos_db}}};
    });
}

// Unlike the volume, the value reported is the one in the order, not one read back from the clip.
Respuesta manejar(const orden::Paneo& orden) {
    return editar(orden.proyecto, t("cli-historial-paneo"), [&](Proyecto& p) -> Respuesta {
        INTENTAR(edicion::cambiar_audio(p, orden.clip, {.paneo = orden.valor}));
        return SalidaOrden{
            t("cli-paneo", {{"clip", orden.clip}, {"paneo", texto_paneo(orden.valor)}}),
            Objeto{{"clip", orden.clip}, {"paneo", orden.valor}}};
    });
}

// The flag `no` turns the command round: without it `silenciado` becomes true, with it false.
// Message and object follow the same flag, so the three must change together.
Respuesta manejar(const orden::Silenciar& orden) {
    return editar(orden.proyecto, t("cli-historial-silenciar"), [&](Proyecto& p) -> Respuesta {
        INTENTAR(edicion::cambiar_audio(p, orden.clip, {.silenciado = !orden.no}));
        return SalidaOrden{
            t(orden.no ? "cli-con-sonido" : "cli-silenciado", {{"clip", orden.clip}}),
            Objeto{{"clip", orden.clip}, {"silenciado", !orden.no}}};
    });
}

// The loop length and the clip's duration are read after the edit, so the answer shows the result
// of the change; `no` switches the loop off and picks the other message.
Respuesta manejar(const orden::Bucle& orden) {
    return editar(orden.proyecto, t("cli-historial-bucle"), [&](Proyecto& p) -> Respuesta {
        INTENTAR(edicion::poner_bucle(p, orden.clip, !orden.no));
        const auto& clip = *p.clip(orden.clip);
        return SalidaOrden{
            t(orden.no ? "cli-bucle-no" : "cli-bucle",
              {{"clip", clip.id}, {"largo", i18n::decimal(clip.bucle, 2)}}),
            Objeto{{"clip", clip.id}, {"bucle", clip.bucle}, {"duracion", clip.duracion}}};
    });
}

// A radius of 0 or less picks the text for no blur. The text shows the radius without decimals,
// but the object keeps it exact, so a script should read the object.
Respuesta manejar(const orden::Desenfocar& orden) {
    return editar(orden.proyecto, t("cli-historial-desenfoque"), [&](Proyecto& p) -> Respuesta {
        INTENTAR(edicion::poner_desenfoque(p, orden.clip, orden.radio));
        return SalidaOrden{t(orden.radio > 0 ? "cli-desenfoque" : "cli-desenfoque-sin",
                             {{"clip", orden.clip}, {"radio", i18n::decimal(orden.radio, 0)}}),
                           Objeto{{"clip", orden.clip}, {"desenfoque", orden.radio}}};
    });
}

// Sides are typed as percentages and stored as fractions, and sides not named keep their value.
// With `izquierda` at 0.1, an order of `derecha` 25 leaves 0.1 and 0.25; with `quitar` as well,
// the crop starts empty and just the 0.25 remains.
Respuesta manejar(const orden::RecortarBordes& orden) {
    return editar(orden.proyecto, t("cli-historial-recorte"), [&](Proyecto& p) -> Respuesta {
        // These test whether an option is present, not its value, so a side given as 0 counts and
        // resets that side.
        if (!(orden.izquierda || orden.derecha || orden.arriba || orden.abajo || orden.quitar)) {
            return fallo(t("cli-recorte-falta"));
        }
        // The clip may not exist, so the pointer is tested before its crop is read. An unknown id
        // goes on with an empty crop and is left for `poner_recorte` to judge.
        const auto* clip = p.clip(orden.clip);
        auto recorte = clip && !orden.quitar ? clip->transform.recorte : proyecto::Recorte{};
        if (orden.izquierda) recorte.izquierda = *orden.izquierda / 100;
        if (orden.derecha) recorte.derecha = *orden.derecha / 100;
        if (orden.arriba) recorte.arriba = *orden.arriba / 100;
        if (orden.abajo) recorte.abajo = *orden.abajo / 100;
        INTENTAR(edicion::poner_recorte(p, orden.clip, recorte));
        // The message depends on the resulting crop and not on `quitar`, so bringing the last
        // cropped side back to 0 reads the same as removing the crop.
        return SalidaOrden{t(recorte.vacio() ? "cli-recorte-sin" : "cli-recorte",
                             {{"clip", orden.clip}, {"recorte", texto_recorte(recorte)}}),
                           Objeto{{"clip", orden.clip}, {"recorte", json::a_valor(recorte)}}};
    });
}

}  // namespace tovel::cli
