/*
 * Holds the working state of the notes: one draft, one marked start, the chosen note and the
 * replies being typed. `empezar_nota` and `nota_para_clip` each build a draft and hand it to
 * `abrir_borrador`; `encolar` turns it into a queue line, with a still if the settings ask for
 * one. Adding, removing and answering all pass their outcome through `escrita`, and what the
 * person typed is let go only after the write succeeds. Turning the mode off or changing project
 * clears what no longer applies.
 */
#include "app/ia/notas/notas.hpp"

#include <ranges>

#include "app/ia/notas/captura.hpp"
#include "base/texto.hpp"
#include "i18n/i18n.hpp"
#include "linea/tiempo.hpp"
#include "proyecto/consultas.hpp"

namespace tovel::app::ia {
namespace {

// In seconds. A cursor this close to the marked start makes a note of a moment, unless the stretch
// is closed explicitly.
constexpr double tramo_minimo = .05;

// 1.23456 becomes 1.235.
double al_milisegundo(double t) {
    return std::round(t * 1000) / 1000;
}

/// The selected clip, or else the one on top at that time, or else one that is heard then.
std::optional<std::string> clip_de_la_nota(const Sesion& sesion, double t) {
    // The selection wins even when that clip is not under `t`.
    if (!sesion.seleccion.empty()) return sesion.seleccion.front();
    const proyecto::Proyecto& proyecto = sesion.proyecto();
    if (const auto capas = proyecto.capas_en_tiempo(t); !capas.empty())
        return capas.back().clip->id;
    // Goes from the last track to the first, skipping muted ones. The end is exclusive: a clip
    // from 2 to 5 matches at 2 but not at 5, so of two clips that touch only the later one matches
    // there.
    for (const proyecto::Pista& pista : proyecto.pistas | std::views::reverse) {
        for (const proyecto::Clip& clip : pista.clips) {
            if (!pista.silenciada && clip.inicio <= t && t < clip.fin()) return clip.id;
        }
    }
    return std::nullopt;
}

/// Whether it was written. A failure is told by the window's top bar, as every failure of the
/// queue is; the status line drops what it said before, which is no longer the latest outcome.
bool escrita(const Resultado<>& escrito, Mensajes& mensajes) {
    if (!escrito) mensajes.poner(std::nullopt);
    return escrito.has_value();
}

}  // namespace

Notas::Notas(Partes partes) : p_(std::move(partes)) {
    // The handlers capture `this`, so the object must stay where it was built; the deleted copy
    // constructor rules out moving it too.
    p_.peticiones.nota_para_clip.conectar([this](const std::string& id) { nota_para_clip(id); });
    p_.modo_ia.al_apagar.conectar([this] {
        borrador.reset();
        marca_entrada.reset();
    });
    p_.sesion.al_cambiar_de_proyecto.conectar([this] {
        // The draft survives if the session still has its project; the marked start goes in any
        // case.
        if (borrador && !p_.sesion.es(borrador->proyecto)) borrador.reset();
        marca_entrada.reset();
    });
}

void Notas::parar_en_linea() {
    p_.transporte.volver_a_linea();
    p_.transporte.parar();
}

void Notas::abrir_borrador(BorradorNota nuevo) {
    // Moves only the `Borrador` part of the old draft into the new one, so text and attachments
    // follow while time, range and clip are the new ones. `pedir_foco` belongs to that part, so it
    // must be set after this.
    if (borrador) static_cast<Borrador&>(nuevo) = std::move(*borrador);
    nuevo.proyecto = p_.sesion.ruta();
    nuevo.pedir_foco = true;
    if (const auto* pista = nuevo.clip ? p_.sesion.proyecto().pista_de(*nuevo.clip) : nullptr)
        nuevo.pista = pista->id;
    borrador = std::move(nuevo);
    // The hint on how to close the stretch has been followed.
    if (marca_entrada && p_.mensajes.estado() == Mensaje{aviso_de_entrada(*marca_entrada)})
        p_.mensajes.poner({});
    // Cleared last, because the comparison above needs the mark to rebuild the hint's text.
    marca_entrada.reset();
}

void Notas::empezar_nota(bool cerrar_tramo) {
    if (!p_.sesion.abierta()) return;
    // Stops before the cursor is read, so that the note's time is the timeline's and playback no
    // longer moves it.
    parar_en_linea();
    BorradorNota nuevo;
    const double cursor = nuevo.t = p_.transporte.cursor();
    // With a mark at 10, a cursor at 10.03 gives a moment at 10.03, and a cursor at 8 gives the
    // stretch 8 to 10. `std::minmax` returns references, hence the separate `cursor`: `nuevo.t` is
    // being overwritten here.
    if (marca_entrada && (cerrar_tramo || std::abs(*marca_entrada - cursor) > tramo_minimo))
        std::tie(nuevo.t, nuevo.fin) = std::minmax(*marca_entrada, cursor);
    // Looked up after the ends are put in order, so that it goes by the start of the stretch.
    nuevo.clip = clip_de_la_nota(p_.sesion, nuevo.t);
    abrir_borrador(std::move(nuevo));
}

void Notas::nota_para_clip(const std::string& id) {
    if (!p_.modo_ia.activo()) p_.modo_ia.poner(true);
    const proyecto::Clip* clip = p_.sesion.abierta() ? p_.sesion.proyecto().clip(id) : nullptr;
    if (!clip) return;
    BorradorNota nuevo{.t = clip->inicio, .fin = clip->fin(), .clip = id, .solo_clip = true};
    parar_en_linea();
    p_.sesion.seleccion = {id};
    abrir_borrador(std::move(nuevo));
}

void Notas::marcar_entrada() {
    p_.transporte.parar();
    marca_entrada = p_.transporte.cursor();
    p_.mensajes.informar(aviso_de_entrada(*marca_entrada));
}

void Notas::descartar_tramo() {
    // The exchange clears the mark and tells whether there was one; without it nothing is
    // announced.
    if (std::exchange(marca_entrada, {})) p_.mensajes.informar(i18n::t("notas-tramo-descartado"));
}

// Needs a draft, which `encolar` has checked. A draft with `solo_clip` must also have its clip id,
// as `nota_para_clip` ensures.
cola::Linea Notas::linea_del_borrador() const {
    const proyecto::Proyecto& proyecto = p_.sesion.proyecto();
    auto linea = cola::Linea::del_editor("nota");
    linea.t = al_milisegundo(borrador->t);
    if (borrador->fin) linea.fin = al_milisegundo(*borrador->fin);
    linea.poner_texto(std::string(base::recortar(borrador->texto)));
    linea.proyecto = borrador->proyecto;
    linea.clip = borrador->clip;
    linea.pista = borrador->pista;
    linea.adjuntos = borrador->adjuntos;
    linea.version = cola::Version::de_archivo(borrador->proyecto, proyecto.duracion());
    if (!borrador->solo_clip) return linea;

    linea.alcance = "clip";
    const proyecto::Clip* clip = proyecto.clip(*borrador->clip);
    // The clip may have been removed since, or hold no medium; the line then goes without medium
    // and file.
    if (const auto* contenido = clip ? clip->contenido.medio() : nullptr) {
        linea.medio = contenido->medio;
        linea.archivo = p_.sesion.ruta_de_medio(contenido->medio);
    }
    return linea;
}

void Notas::encolar() {
    // An empty draft is simply closed, and nothing is written.
    if (!borrador || borrador->vacio()) return borrador.reset();
    cola::Linea linea = linea_del_borrador();
    std::string mensaje = i18n::t("notas-encolada");
    if (p_.config.capturar_fotograma) {
        // The still is named after the line's id, so the line is built first; it is written before
        // the queue, so that the line can carry its path.
        const Ruta destino = p_.cola.ruta().parent_path() / "capturas" / (linea.id + ".jpg");
        if (const auto captura = capturar_cuadro(p_.sesion, borrador->t, p_.motor(), destino)) {
            linea.captura = destino;
        } else {
            // A failed still does not hold the note back; the reason is added to the message.
            mensaje += " " + i18n::t("notas-sin-captura", {{"error", captura.error()}});
        }
    }
    if (!escrita(p_.cola.anadir_linea(linea), p_.mensajes)) {
        // No queued note refers to this still, so it is deleted. The draft stays open and takes
        // the focus again.
        if (linea.captura) (void)plataforma::borrar(*linea.captura);
        borrador->pedir_foco = true;
        return;
    }
    borrador.reset();
    nota_elegida = linea.id;
    p_.mensajes.informar(std::move(mensaje));
    // `alternar` is a toggle, so it is called only while nothing is playing.
    if (p_.config.reanudar_al_encolar && !p_.transporte.reproduciendo()) p_.transporte.alternar();
}

std::vector<const cola::NotaCola*> Notas::notas_del_proyecto() const {
    std::vector<const cola::NotaCola*> notas;
    if (!p_.sesion.abierta()) return notas;
    for (const cola::NotaCola& nota : p_.cola.notas()) {
        if (nota.proyecto == p_.sesion.ruta().native()) notas.push_back(&nota);
    }
    // Notes without a time sort as -1, ahead of 0, and equal times keep the queue's order.
    std::ranges::stable_sort(notas, {}, [](const auto* nota) { return nota->t.value_or(-1); });
    return notas;
}

void Notas::seleccionar_clip(const cola::NotaCola& nota) {
    // A note without a time is highlighted too, but moves nothing.
    nota_elegida = nota.id;
    if (!nota.t) return;
    parar_en_linea();
    p_.transporte.ir_a(std::max(*nota.t, 0.));
    // If the clip is gone, the current selection is left alone.
    if (nota.clip && p_.sesion.proyecto().clip(*nota.clip)) p_.sesion.seleccion = {*nota.clip};
    p_.peticiones.mostrar_en_linea(*nota.t);
}

void Notas::quitar(const std::string& id) {
    (void)escrita(p_.cola.borrar(id), p_.mensajes);
}

void Notas::responder(const std::string& id) {
    // Gives an empty reply when there is no entry. The reference lasts until the erase below,
    // which is reached only once the queue has accepted the reply.
    const Borrador& respuesta = respuestas_en_curso[id];
    if (!escrita(
            p_.cola.responder(id, std::string(base::recortar(respuesta.texto)), respuesta.adjuntos),
            p_.mensajes))
        return;
    respuestas_en_curso.erase(id);
    p_.mensajes.informar(i18n::t("notas-respuesta-enviada"));
}

std::string Notas::texto_de_tiempo(double t) const {
    return linea::formatear_tiempo(t, p_.sesion.proyecto().ajustes.fps.valor(), true);
}

std::string Notas::aviso_de_entrada(double t) const {
    return i18n::t("notas-inicio-tramo", {{"tiempo", texto_de_tiempo(t)}});
}

}  // namespace tovel::app::ia
