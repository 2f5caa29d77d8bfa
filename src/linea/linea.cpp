/*
 * Runs a frame of the timeline: it stores the input, lays out the view, lets ruler, tracks, load
 * and keys act in turn, and collects what the editor must do. Gestures and loads that are still
 * held are rehearsed on a copy of the project, while the document changes through `ediciones`.
 * Requests gather in `salida` until `terminar` hands them over and empties it.
 */
#include "linea/linea.hpp"

#include "base/utiles.hpp"
#include "catalogo/catalogo.hpp"
#include "i18n/i18n.hpp"

namespace tovel::linea {

using proyecto::Clip;
using proyecto::Medio;
using proyecto::Proyecto;

void Linea::atender(const EntradaLinea& entrada) {
    // Needs the previous input, so it comes before the assignment.
    paso_de_tiempo_ = entrada.tiempo - entrada_.tiempo;
    entrada_ = entrada;
    senales_ = {};
    // Whoever rehearses in this frame sets it again; otherwise the old rehearsal is dropped at the
    // end.
    ensayando_ = false;
    olvidar_lo_que_falta();

    // A press moves the playhead too, and the view must not jump away from under the pointer.
    const bool sujeta = en_gesto() || entrada.pistas.sujeto || entrada.pistas.clic;
    const double duracion = indice().duracion();
    disposicion_ = encuadre.disponer(entrada, proyecto(), duracion, !sujeta);
    // After an edit that shortens the project the playhead stays on what is left of it.
    if (duracion < std::exchange(duracion_vista_, duracion) && entrada.cursor > duracion)
        salida.buscar = duracion;

    atender_regla();
    atender_pistas();
    atender_carga();
    atender_teclas();
    if (!ensayando_) ensayo_.reset();
}

SalidaLinea Linea::terminar() {
    // Asked again because menus and buttons may have edited the project or the selection since
    // `atender`.
    olvidar_lo_que_falta();
    salida.noticias = std::exchange(ediciones.noticias, {});
    if (salida.noticias.error || salida.noticias.aviso) {
        // A notice without an error clears the refusal shown before.
        aviso_ = salida.noticias.error;
        aviso_desde_ = entrada_.tiempo;
    }
    return std::exchange(salida, {});
}

// Rebuilt when the revision changes, and on the first call, when no revision is stored. It points
// into the project, so take it from here after an edit rather than keeping an older reference.
const Indice& Linea::indice() {
    const uint64_t revision = documento_.revision();
    if (std::exchange(revision_indexada_, revision) != revision) indice_ = Indice(proyecto());
    return indice_;
}

void Linea::olvidar_lo_que_falta() {
    if (auto& elegida = documento_.transicion_elegida) {
        const Clip* clip = proyecto().clip(*elegida);
        // Clips selected from elsewhere take its place, or Delete would not remove what is lit.
        if (!clip || !clip->transicion || !documento_.seleccion.empty()) elegida.reset();
    }
    if (entrada_.tiempo - aviso_desde_ > segundos_de_aviso) aviso_.reset();
}

// The reach is fixed in points: at zoom 40 it is 10 / 40 = 0.25 s. Alt turns snapping off.
Iman Linea::iman(bool con_cursor) const {
    if (entrada_.modificadores.alt) return {};
    return {distancia_de_ajuste / disposicion_.zoom,
            con_cursor ? std::optional(entrada_.cursor) : std::nullopt};
}

void Linea::ensayar(const Propuesta& propuesta) {
    senales_.ajuste = propuesta.punto;
    ensayando_ = true;
    const uint64_t revision = documento_.revision();
    // A pointer at rest proposes the same operation in every frame, and copying the project again
    // would be wasted work. The signals above are set first because they are cleared each frame.
    if (ensayo_ && ensayo_->revision == revision && ensayo_->operacion == propuesta.operacion)
        return;

    ensayo_ = std::make_unique<Ensayo>(Ensayo{propuesta.operacion, revision, proyecto()});
    if (auto tocados = aplicar_operacion(*ensayo_->resultado, propuesta.operacion)) {
        ensayo_->tocados = std::move(*tocados);
        // Made after the operation, and from the copy in its final place on the heap, because the
        // index points into it.
        ensayo_->indice = Indice(*ensayo_->resultado);
    } else {
        // A refused operation shows no result, just the stretches it would have taken, worked out
        // from the unchanged project.
        ensayo_->resultado.reset();
        ensayo_->rechazados = tramos_de_operacion(proyecto(), propuesta.operacion);
    }
}

// While the load is over the tracks its target goes to the signals to be drawn; once let go it
// becomes a request or an edit.
void Linea::atender_carga() {
    const EntradaLinea& e = entrada_;
    if (!e.carga || !e.dentro || !e.puntero || !disposicion_.pistas.contiene(*e.puntero)) return;
    std::visit(
        base::Casos{[&](const ArrastreMedio& carga) { soltar_medio(carga.medio, {}, carga.medio); },
                    [&](const ArrastreArchivo& carga) {
                        soltar_medio(Medio{carga.ruta.string(), carga.tipo, carga.duracion},
                                     carga.rango, carga.ruta.filename().string());
                    },
                    [&](const ArrastreTransicion& carga) {
                        auto destino = destino_de_transicion(proyecto(), disposicion_, *e.puntero,
                                                             carga, e.catalogo);
                        // Before the drop, a target without a clip is still signalled; letting go
                        // there is an error.
                        if (e.soltada && !destino.clip) {
                            ediciones.noticias.error = i18n::t("catalogo-soltar-error");
                        } else {
                            (e.soltada ? salida.poner_transicion : senales_.transicion) =
                                std::move(destino);
                        }
                    },
                    [&](const ArrastrePlantilla& carga) {
                        const auto* plantilla =
                            e.catalogo ? e.catalogo->buscar_plantilla(carga.id) : nullptr;
                        if (!plantilla) return;
                        (e.soltada ? salida.insertar_plantilla : senales_.plantilla) =
                            destino_de_plantilla(proyecto(), disposicion_, *e.puntero, *plantilla);
                    }},
        *e.carga);
}

void Linea::soltar_medio(Fuente fuente, const std::optional<TrozoMedio>& trozo,
                         std::string nombre) {
    // Read before `fuente` is moved from.
    const bool es_archivo = std::holds_alternative<Medio>(fuente);
    const auto propuesta =
        destino_de_medio(proyecto(), disposicion_, *entrada_.puntero, std::move(fuente), trozo,
                         entrada_.modificadores.alt, iman(true));
    if (!entrada_.soltada) {
        if (propuesta) ensayar(*propuesta);
    } else if (!propuesta) {
        // Reported on letting go; while hovering, a lack of room shows nothing.
        ediciones.noticias.error = i18n::t("linea-error-sin-pista-para-medio", {{"medio", nombre}});
    } else if (!es_archivo) {
        // A medium already in the project can be placed at once.
        ediciones.ejecutar(propuesta->operacion);
    } else if (Proyecto copia = proyecto();
               const auto cabe = aplicar_operacion(copia, propuesta->operacion)) {
        // A file is only tried on a copy here. The editor receives the operation, and the document
        // stays as it is.
        salida.colocar_archivo = propuesta->operacion;
    } else {
        ediciones.noticias.error = cabe.error();
    }
}

}  // namespace tovel::linea
