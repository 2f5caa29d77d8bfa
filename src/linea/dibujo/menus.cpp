// The context menus of clips, transitions and the ruler. An entry may edit the project, so each
// menu reads all that it needs from it before it shows any.

#include "base/utiles.hpp"
#include "catalogo/catalogo.hpp"
#include "linea/dibujo/dibujo.hpp"

namespace tovel::linea::dibujo {

using proyecto::Clip;
using proyecto::Ids;
using proyecto::Marcador;
using proyecto::Pista;
using proyecto::Proyecto;
using proyecto::Transicion;
using tema::Accion;

namespace {

// Guards `lista_de_transiciones`, which uses the catalogue without testing it.
bool hay_transiciones(const Entorno& entorno) {
    return entorno.catalogo && !entorno.catalogo->transiciones.empty();
}

// Returns a copy, which stays valid when an entry changes or removes the clip. A clip that no
// longer exists gives the same answer as one without a transition.
std::optional<Transicion> transicion_de(const Linea& linea, const std::string& id) {
    const Clip* clip = linea.proyecto().clip(id);
    return clip ? clip->transicion : std::nullopt;
}

// Call it only after `hay_transiciones` has said yes.
void lista_de_transiciones(Linea& linea, const Entorno& entorno, const std::string& clip) {
    const auto actual = transicion_de(linea, clip);
    for (const auto& ficha : entorno.catalogo->transiciones) {
        // The catalogue's id goes along with the name, so two transitions with the same name
        // remain distinct entries.
        if (ui::opcion({ficha.nombre, ficha.id}, {.marcada = actual && actual->tipo == ficha.id}))
            linea.ediciones.poner_transicion(clip, ficha.id, entorno.catalogo);
    }
}

void menu_de_transicion(Linea& linea, const Entorno& entorno, const std::string& clip) {
    // The separator belongs to the submenu: without a catalogue the menu starts at the remove
    // entry.
    if (hay_transiciones(entorno)) {
        ui::submenu(ui::t("linea-menu-cambiar-transicion"),
                    [&] { lista_de_transiciones(linea, entorno, clip); });
        ui::separador();
    }
    if (ui::opcion(ui::t("linea-menu-quitar-transicion"),
                   {.atajo = entorno.atajos.texto_de(Accion::quitar)}))
        linea.ediciones.quitar_transicion(clip);
}

void opciones_de_grupo(Linea& linea, const tema::Atajos& atajos) {
    const Proyecto& p = linea.proyecto();
    // Widened to whole groups, so one selected member stands for all of its group.
    const Ids ids = p.ampliar_con_grupos(linea.documento().seleccion);
    // Grouping must change something. With a group of three selected, 3 < 3 fails; with a loose
    // clip added, 3 < 4 holds. The size test comes first because `front()` needs a clip to be
    // there.
    const bool agrupables = ids.size() >= 2 && p.clip_con_grupo(ids.front()).size() < ids.size();
    // Read before the first entry, since grouping would alter what this looks at.
    const bool con_grupo = std::ranges::any_of(p.pistas, [&](const Pista& pista) {
        return std::ranges::any_of(
            pista.clips, [&](const Clip& c) { return c.grupo && base::contiene(ids, c.id); });
    });
    if (ui::opcion(ui::t("linea-menu-agrupar"),
                   {.activa = agrupables, .atajo = atajos.texto_de(Accion::agrupar)}))
        linea.ediciones.agrupar_seleccion();
    if (ui::opcion(ui::t("linea-menu-desagrupar"),
                   {.activa = con_grupo, .atajo = atajos.texto_de(Accion::desagrupar)}))
        linea.ediciones.desagrupar_seleccion();
}

// `clip` is used for the flags at the top and not again, because any entry may edit the project
// and leave it dangling. From there on the menu works with `id`, `t` and those flags. If the clip
// is gone, they are all false.
void menu_de_clip(Linea& linea, const Entorno& entorno, const std::string& id, double t) {
    const tema::Atajos& atajos = entorno.atajos;
    const Clip* clip = linea.proyecto().clip(id);
    const bool en_audio = clip && linea.proyecto().pista_de(id)->es_audio();
    // Strict at both ends, where a cut would leave an empty piece: a clip from 10 to 15 can be
    // split at 12, but not at 10.
    const bool divisible = clip && clip->inicio < t && t < clip->fin();
    const bool con_transiciones = clip && !en_audio && hay_transiciones(entorno);
    // `en_audio` already implies that the clip exists, so it can be dereferenced.
    const bool con_audio = en_audio && clip->contenido.medio();

    // Nothing is edited here; the clip's id is left in `salida` for the caller to act on. Changing
    // the audio and copying the chapters work the same way.
    if (ui::opcion(ui::t("linea-menu-editar-con-ia"))
            .ayuda(ui::t("linea-menu-editar-con-ia-ayuda")))
        linea.salida.editar_con_ia = id;
    ui::separador();
    if (ui::opcion(ui::t("linea-menu-dividir-aqui"), {.activa = divisible})
            .ayuda(ui::t("linea-menu-dividir-aqui-ayuda")))
        linea.ediciones.dividir_clip(id, t, true);
    ui::separador();
    opciones_de_grupo(linea, atajos);
    if (con_transiciones) {
        ui::submenu(ui::t("linea-menu-transicion"), [&] {
            lista_de_transiciones(linea, entorno, id);
            ui::separador();
            // Asked again here instead of being kept from above, so it takes account of a choice
            // just made in the list.
            if (ui::opcion(ui::t("linea-menu-sin-transicion"),
                           {.activa = transicion_de(linea, id).has_value()}))
                linea.ediciones.quitar_transicion(id);
        });
    }
    if (con_audio) {
        ui::separador();
        const std::string teclas = atajos.texto_primero(Accion::audio_anterior) + " / " +
                                   atajos.texto_primero(Accion::audio_siguiente);
        if (ui::opcion(ui::t("linea-menu-cambiar-audio"), {.atajo = teclas})
                .ayuda(ui::t("linea-menu-cambiar-audio-ayuda")))
            linea.salida.cambiar_audio = id;
    }
    ui::separador();
    // Acts on the selection and not on `id`, unlike the split, which cuts the clip of the menu.
    if (ui::opcion(ui::t("linea-menu-quitar"), {.atajo = atajos.texto_de(Accion::quitar)}))
        linea.ediciones.quitar_seleccion(false);
}

void menu_de_regla(Linea& linea, const std::string& id, double t) {
    // Taken before the entries, one of which can add a marker.
    const bool hay_marcadores = !linea.proyecto().marcadores.empty();
    // The id decides the first entry: if it belongs to a marker, that one can be edited; otherwise
    // a new one can be added at `t`.
    if (const Marcador* marcador = base::buscar(linea.proyecto().marcadores, id, &Marcador::id)) {
        if (ui::opcion(ui::t("linea-marcador-editar"))) linea.abrir_marcador(*marcador);
        ui::separador();
    } else if (ui::opcion(ui::t("linea-marcador-anadir-aqui"))) {
        linea.ediciones.anadir_marcador(t);
    }
    if (ui::opcion(ui::t("linea-capitulos-copiar"), {.activa = hay_marcadores}))
        linea.salida.copiar_capitulos = true;
}

}  // namespace

void menus(Linea& linea, const Entorno& entorno) {
    if (!linea.menu) return;
    // The click opens the menu once, while the call below describes it at each drawing for as long
    // as `linea.menu` is set.
    if (linea.entrada().pistas.clic_secundario || linea.entrada().regla.clic_secundario)
        ui::abrir_menu("linea_menu");
    ui::menu("linea_menu", [&] {
        // What `id` names depends on the kind: for a transition it is the clip that carries it,
        // and for the ruler a marker, if there is one.
        const auto& [tipo, id, t] = *linea.menu;
        switch (tipo) {
            case MenuLinea::Tipo::Clip: return menu_de_clip(linea, entorno, id, t);
            case MenuLinea::Tipo::Transicion: return menu_de_transicion(linea, entorno, id);
            case MenuLinea::Tipo::Regla: return menu_de_regla(linea, id, t);
        }
    });
}

}  // namespace tovel::linea::dibujo
