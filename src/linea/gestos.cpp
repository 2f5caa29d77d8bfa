// The pointer on the ruler and on the clips.

#include <unordered_set>

#include "base/utiles.hpp"
#include "linea/linea.hpp"

namespace tovel::linea {

using proyecto::Clip;
using proyecto::Ids;
using proyecto::Marcador;
using proyecto::Pista;
using proyecto::Proyecto;

namespace {

// In points. Up to this distance from where it was pressed, the lasso selects nothing.
constexpr float umbral_del_lazo = 6;
/// Points scrolled in a second for each point that the pointer is outside.
constexpr float brio_del_lazo = 8;

bool amplia(tema::Modificadores modificadores) {
    return modificadores.mayus || modificadores.ctrl;
}

// Keeps the order of `ids` and appends what it lacks, in the order of `otros`.
void anadir_nuevos(Ids& ids, const Ids& otros) {
    const std::unordered_set<std::string> ya(ids.begin(), ids.end());
    std::ranges::copy_if(otros, std::back_inserter(ids),
                         [&](const auto& id) { return !ya.contains(id); });
}

Ids clips_en(const Proyecto& p, const DisposicionLinea& d, const Rect& rect) {
    Ids ids;
    for (const FilaPista& fila : d.filas) {
        const Pista* pista = p.pista(fila.pista);
        if (!pista || pista->bloqueada) continue;
        for (const Clip& clip : pista->clips) {
            const Rect comun = d.caja(fila, clip).cortado(rect);
            // An overlap of zero width or height counts, so a perfectly straight lasso still takes
            // the clips it crosses.
            if (comun.ancho() >= 0 && comun.alto() >= 0) ids.push_back(clip.id);
        }
    }
    return ids;
}

// The reference for the lasso's stored height. Without rows it is the top of the track area.
float techo_de_filas(const DisposicionLinea& d) {
    return d.filas.empty() ? d.pistas.min.y : d.filas.front().area.min.y;
}

}  // namespace

// Snaps without the playhead as a target, since the callers are placing the playhead or a cut. It
// also replaces the frame's snap signal, with nothing if nothing was met.
double Linea::tiempo_ajustado(float x) {
    const auto [t, punto] =
        iman(false).ajustar(proyecto(), std::max(0.0, disposicion_.tiempo_de_x(x)));
    senales_.ajuste = punto;
    return t;
}

// Alt takes the clip alone, without its group.
Ids Linea::clips_de(const Blanco& blanco) const {
    return entrada_.modificadores.alt ? Ids{blanco.clip->id}
                                      : proyecto().clip_con_grupo(blanco.clip->id);
}

void Linea::atender_regla() {
    const ui::Respuesta& regla = entrada_.regla;
    if (regla.presion) gesto_ = Barrido{};
    // Comes before the pointer test, so the drag ends on release even when there is no pointer.
    if (std::holds_alternative<Barrido>(gesto_) && !regla.sujeto) gesto_ = {};
    if (!entrada_.puntero) return;
    const Punto puntero = *entrada_.puntero;
    if (std::holds_alternative<Barrido>(gesto_)) salida.buscar = tiempo_ajustado(puntero.x);

    if (!regla.doble_clic && !regla.clic_secundario) return;
    const Marcador* marcador = marcador_bajo_puntero(proyecto(), disposicion_, puntero);
    if (regla.doble_clic && marcador) abrir_marcador(*marcador);
    if (regla.clic_secundario) {
        menu = {MenuLinea::Tipo::Regla, marcador ? marcador->id : "",
                std::max(0.0, disposicion_.tiempo_de_x(puntero.x))};
    }
}

// The order matters: a press sets the selection and perhaps a lasso, a click narrows that
// selection, and the start of a drag may replace the gesture before it is followed below.
void Linea::atender_pistas() {
    const ui::Respuesta& pistas = entrada_.pistas;
    const auto& puntero = entrada_.puntero;
    if (pistas.presion) pulsar();

    // The press keeps a wider selection in case it is dragged; a mere click narrows it.
    if (pistas.clic && puntero && !cuchilla && !amplia(entrada_.modificadores) &&
        !transicion_bajo_puntero(proyecto(), disposicion_, *puntero)) {
        if (const auto blanco = clip_bajo_puntero(proyecto(), disposicion_, *puntero))
            documento_.seleccion = clips_de(*blanco);
    }
    if (pistas.empieza_arrastre) empezar_arrastre();
    if (pistas.clic_secundario && puntero) abrir_menu(*puntero);

    if (auto* lazo = std::get_if<Lazo>(&gesto_)) {
        if (!pistas.sujeto) {
            // Nothing is left to do on release, because the selection was already updated while
            // dragging.
            gesto_ = {};
        } else if (puntero && !disposicion_.pistas.vacio()) {
            seguir_lazo(*lazo);
        }
    } else if (agarre()) {
        // Followed before the gesture is dropped, since the frame of the release is the one that
        // makes the edit.
        if (puntero) seguir_arrastre(*agarre());
        if (!pistas.sujeto) gesto_ = {};
    }
}

void Linea::pulsar() {
    const Punto donde = entrada_.origen;
    Ids& seleccion = documento_.seleccion;
    // Transitions are tried before clips. Choosing one empties the selection, because
    // `olvidar_lo_que_falta` drops a chosen transition as soon as any clip is selected.
    if (const auto transicion = transicion_bajo_puntero(proyecto(), disposicion_, donde)) {
        documento_.transicion_elegida = transicion->clip->id;
        return seleccion.clear();
    }
    documento_.transicion_elegida.reset();
    if (const auto blanco = clip_bajo_puntero(proyecto(), disposicion_, donde)) {
        // The razor cuts on the press itself, and leaves the selection as it was.
        if (!cuchilla) return pulsar_clip(*blanco);
        return ediciones.dividir_clip(blanco->clip->id, tiempo_ajustado(donde.x),
                                      !entrada_.modificadores.alt);
    }

    // A press on no clip starts a lasso. Its corner is stored as a time and a height below the
    // first row, so it stays on the same spot of the project while the view scrolls.
    Lazo lazo{.t = disposicion_.tiempo_de_x(donde.x),
              .altura = donde.y - techo_de_filas(disposicion_),
              .revision = documento_.revision()};
    if (amplia(entrada_.modificadores)) {
        lazo.conservados = seleccion;
    } else {
        seleccion.clear();
        if (!entrada_.reproduciendo) {
            // The press seeks at once, as a click should. The old place is kept so that
            // `seguir_lazo` can undo the seek if the press turns into a drag.
            lazo.volver_cursor = entrada_.cursor;
            salida.buscar = tiempo_ajustado(donde.x);
        }
    }
    gesto_ = std::move(lazo);
}

// Plain presses select, and presses with Shift or Ctrl toggle the clip with its group. A plain
// press on a selected clip changes nothing yet, so that the whole selection can be dragged; Alt
// narrows it to the clip at once.
void Linea::pulsar_clip(const Blanco& blanco) {
    Ids& seleccion = documento_.seleccion;
    const Ids ids = clips_de(blanco);
    const bool elegido = base::contiene(seleccion, blanco.clip->id);
    if (!amplia(entrada_.modificadores)) {
        if (!elegido || entrada_.modificadores.alt) seleccion = ids;
        // Presses on edges and fades leave the playhead where it is.
        if (!entrada_.reproduciendo && blanco.zona == Zona::Cuerpo)
            salida.buscar = tiempo_ajustado(entrada_.origen.x);
    } else if (elegido) {
        std::erase_if(seleccion, [&](const std::string& id) { return base::contiene(ids, id); });
    } else {
        anadir_nuevos(seleccion, ids);
    }
}

void Linea::empezar_arrastre() {
    // Looks where the press was, not where the pointer has got to by now.
    const auto blanco = asa_bajo_puntero(proyecto(), disposicion_, entrada_.origen, cuchilla);
    if (!blanco || blanco->zona == Zona::Transicion) return;
    const std::string& id = blanco->clip->id;
    if (const auto editable = clip_editable(proyecto(), id); !editable) {
        ediciones.noticias.error = editable.error();
        return;
    }
    Ids& seleccion = documento_.seleccion;
    // Fades act on one clip, so the selection shrinks to it.
    if (blanco->zona == Zona::FundidoEntrada || blanco->zona == Zona::FundidoSalida) {
        // `id` belongs to the project's clip, not to the selection, so it outlives the changes
        // made here.
        seleccion = {id};
    } else if (blanco->zona == Zona::Cuerpo && std::erase(seleccion, id) > 0) {
        seleccion.insert(seleccion.begin(), id);
    } else if (blanco->zona != Zona::BordeTransicion) {
        seleccion = proyecto().clip_con_grupo(id);
    }
    gesto_ = agarrar(*blanco, disposicion_.tiempo_de_x(entrada_.origen.x));
}

void Linea::seguir_lazo(Lazo& lazo) {
    const DisposicionLinea& d = disposicion_;
    const Punto puntero = *entrada_.puntero;
    // Worked out anew in each frame from the time and the height, so it may lie outside the
    // visible area.
    const Punto ancla{d.x_de_tiempo(lazo.t), techo_de_filas(d) + lazo.altura};
    if (!lazo.movido) {
        if ((puntero - ancla).largo() <= umbral_del_lazo) return;
        lazo.movido = true;
        // Runs once. It replaces any seek already asked for in this frame, with none if the press
        // had not moved the playhead.
        salida.buscar = lazo.volver_cursor;
    }
    const Punto dentro{std::clamp(puntero.x, d.pistas.min.x, d.pistas.max.x),
                       std::clamp(puntero.y, d.pistas.min.y, d.pistas.max.y)};
    senales_.lazo = Rect{ancla, ancla}.unido({dentro, dentro});

    // An edit during the drag may remove kept clips, so their ids are checked when the revision
    // changes.
    if (std::exchange(lazo.revision, documento_.revision()) != documento_.revision())
        std::erase_if(lazo.conservados, [&](const auto& id) { return !proyecto().clip(id); });
    const Ids tocados = clips_en(proyecto(), d, *senales_.lazo);
    // Built again from the kept ids in every frame, so clips that the lasso no longer touches drop
    // out.
    documento_.seleccion = lazo.conservados;
    anadir_nuevos(documento_.seleccion,
                  entrada_.modificadores.alt ? tocados : proyecto().ampliar_con_grupos(tocados));

    senales_.desplazando = puntero != dentro;
    // A pointer 20 points outside scrolls 20 * 8 = 160 points a second, or 2.56 in a frame of
    // 0.016 s. The cap of 0.1 s keeps a slow frame from making a long jump. The next layout shows
    // the change.
    encuadre.desplazar((puntero - dentro) *
                       (brio_del_lazo * static_cast<float>(std::min(paso_de_tiempo_, .1))));
}

// Turns the pointer into a proposed operation: rehearsed while the button is held, executed on
// release. Without a proposal neither happens, so releasing there edits nothing. The batch is
// needed just for moving a clip's body.
void Linea::seguir_arrastre(const Agarre& agarre) {
    const Lote* lote = agarre.zona == Zona::Cuerpo ? lote_.lote(proyecto(), documento_.revision(),
                                                                agarre.clip, documento_.seleccion)
                                                   : nullptr;
    const auto propuesta = operacion_de_arrastre(agarre, documento_.seleccion, proyecto(),
                                                 disposicion_, *entrada_.puntero, iman(true), lote);
    if (!propuesta) return;
    if (entrada_.pistas.sujeto) ensayar(*propuesta);
    // A release that we did not see, as when another page was shown, makes no edit.
    if (entrada_.pistas.termina_arrastre) ediciones.ejecutar(propuesta->operacion);
}

void Linea::abrir_menu(Punto donde) {
    Ids& seleccion = documento_.seleccion;
    // A click on neither a transition nor a clip leaves no menu, closing the one before.
    menu.reset();
    if (const auto bloque = transicion_bajo_puntero(proyecto(), disposicion_, donde)) {
        seleccion.clear();
        documento_.transicion_elegida = bloque->clip->id;
        menu = {MenuLinea::Tipo::Transicion, bloque->clip->id};
    } else if (const auto blanco = clip_bajo_puntero(proyecto(), disposicion_, donde)) {
        const std::string& id = blanco->clip->id;
        // A selected clip keeps the whole selection, so the menu can act on all of it.
        if (!base::contiene(seleccion, id)) seleccion = proyecto().clip_con_grupo(id);
        menu = {MenuLinea::Tipo::Clip, id, std::max(0.0, disposicion_.tiempo_de_x(donde.x))};
    }
}

}  // namespace tovel::linea
