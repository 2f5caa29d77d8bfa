/*
 * Turns the lines of the queue file into the notes and notices that the editor shows, and appends
 * the editor's own lines. The state is not edited in place: `leer` rebuilds the notes from the
 * whole file, and each write is followed by a reading. A watcher thread compares the file's stamp
 * and raises `cambiado_`; the owner's thread then reads again through `releer`. That flag is what
 * the two threads share, so the lists need no lock.
 */
#include "cola/cola.hpp"

#include <condition_variable>
#include <mutex>

#include "base/texto.hpp"
#include "cola/archivo.hpp"
#include "cola/enlaces.hpp"
#include "cola/plegado.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/hilos.hpp"

namespace tovel::cola {
namespace {

// A name that is not listed, "pendiente" among them, gives `Pendiente`.
EstadoNota estado_de(std::string_view nombre) {
    if (nombre == "en-curso") return EstadoNota::EnCurso;
    if (nombre == "hecha") return EstadoNota::Hecha;
    if (nombre == "error") return EstadoNota::Error;
    if (nombre == "pregunta") return EstadoNota::Pregunta;
    return EstadoNota::Pendiente;
}

// Links written inside the text are gathered along with those the line lists. It serves new notes
// and replies alike, so a note collects those of its whole conversation.
void sumar_anexos(NotaCola& nota, const Linea& linea) {
    fusionar_enlaces(nota.adjuntos, linea.adjuntos);
    fusionar_enlaces(nota.enlaces, linea.enlaces);
    fusionar_enlaces(nota.enlaces, extraer_enlaces(linea.texto.value_or("")));
}

NotaCola abrir_nota(const Linea& linea) {
    NotaCola nota{.id = linea.id,
                  .t = linea.t,
                  .fin = linea.fin,
                  .en = linea.en.value_or(""),
                  .texto = linea.texto.value_or(""),
                  .video = linea.video,
                  .proyecto = linea.proyecto,
                  .clip = linea.clip,
                  .pista = linea.pista,
                  .accion = linea.accion,
                  .carpeta = linea.carpeta,
                  .captura = linea.captura,
                  .solo_clip = linea.alcance == "clip"};
    sumar_anexos(nota, linea);
    return nota;
}

// Handles "estado" and "respuesta"; other types leave the note as it is. A state line without a
// detail keeps the earlier detail.
void cambiar_nota(NotaCola& nota, const Linea& linea) {
    if (linea.tipo == "estado") {
        if (linea.estado) nota.estado = estado_de(*linea.estado);
        if (linea.detalle) nota.detalle = linea.detalle;
    } else if (linea.tipo == "respuesta") {
        sumar_anexos(nota, linea);
        // A blank reply is not listed, but its attachments still count and the note still goes
        // back to pending.
        if (linea.texto && !base::recortar(*linea.texto).empty()) {
            nota.respuestas.push_back(*linea.texto);
        }
        nota.estado = EstadoNota::Pendiente;
    }
}

/// Polls rather than subscribes, so that it outlives the folder being deleted and made again.
void vigilar_archivo(const Ruta& ruta, std::optional<plataforma::Sello> visto,
                     const std::function<void()>& avisar, const std::stop_token& parar) {
    // Nothing else takes this mutex; the condition variable needs a lock to wait with. A stop
    // request wakes the wait at once, instead of after the rest of the 400 ms.
    std::mutex mutex;
    std::unique_lock cerrojo(mutex);
    std::condition_variable_any pausa;
    while (!pausa.wait_for(cerrojo, parar, std::chrono::milliseconds(400),
                           [&] { return parar.stop_requested(); })) {
        const auto actual = plataforma::sello(ruta);
        // Stores the new stamp and compares the old one, so each difference seen is reported once.
        // A file that disappears counts as a change too.
        if (std::exchange(visto, actual) != actual) avisar();
    }
}

}  // namespace

std::string texto_de_estado(EstadoNota estado) {
    // Indexed by the value of `EstadoNota`, so the order must match: `EnCurso` is 1 and takes the
    // second key. `at` throws if a state is added without its key.
    constexpr std::array claves{"cola-estado-pendiente", "cola-estado-en-curso",
                                "cola-estado-hecha", "cola-estado-error", "cola-estado-pregunta"};
    return i18n::t(claves.at(static_cast<size_t>(estado)));
}

// Replays the lines in file order, so later ones win: a note "a", its state "hecha" and then a
// reply to "a" give one pending note with one reply. Changes to an id that is not found are
// dropped.
std::vector<NotaCola> plegar_notas(std::span<const Linea> lineas) {
    Plegado<NotaCola> plegado;
    for (const Linea& linea : lineas) {
        if (linea.tipo == "nota" || linea.tipo == "pedido") {
            plegado.abrir(linea.id, abrir_nota(linea));
        } else if (linea.tipo == "borrada") {
            plegado.borrar(linea.id);
        } else if (NotaCola* nota = plegado.buscar(linea.id)) {
            cambiar_nota(*nota, linea);
        }
    }
    return std::move(plegado).notas();
}

Cola::Cola(Ruta ruta, std::function<void()> al_cambiar) : ruta_(std::move(ruta)) {
    (void)plataforma::crear_carpeta_privada(ruta_.parent_path());  // The first append reports it.
    // Taken before reading, so that a line that arrives in between is not missed.
    const auto sello = plataforma::sello(ruta_);
    leer();
    // Their ids stay in `vistos_`, which is why old notices do not come back at the next reading.
    avisos_.clear();

    // Holds `this`, so the queue must stay at its address; the atomic member already rules out
    // moving it. The flag goes up before the callback, so a `releer` prompted by it finds the
    // change.
    auto avisar = [this, al_cambiar = std::move(al_cambiar)] {
        cambiado_ = true;
        if (al_cambiar) al_cambiar();
    };
    auto hilo = plataforma::lanzar_hilo("tovel-cola", [=, this](std::stop_token parar) {
        vigilar_archivo(ruta_, sello, avisar, parar);
    });
    // Without a watcher the queue still reads and writes, but changes made by others go unnoticed
    // until its next own write.
    if (hilo) {
        vigilante_ = std::move(*hilo);
    } else {
        error_ = hilo.error();
    }
}

bool Cola::releer() {
    // Lowered before reading: a change that arrives during the reading raises it again and brings
    // another one.
    if (!cambiado_.exchange(false)) return false;
    leer();
    return true;
}

void Cola::leer() {
    const auto textos = leer_lineas(ruta_);
    // A failed reading keeps the notes of the last good one.
    if (!textos) {
        error_ = i18n::t("cola-error-leer", {{"error", textos.error()}});
        return;
    }
    std::vector<Linea> lineas;
    for (const std::string& texto : *textos) {
        if (auto linea = Linea::desde_json(texto)) lineas.push_back(std::move(*linea));
    }
    notas_ = plegar_notas(lineas);
    for (const Linea& linea : lineas) {
        // The whole file is read each time, so the set of ids is what keeps a notice from being
        // queued again.
        if (linea.tipo == "aviso" && vistos_.insert(linea.id).second) {
            avisos_.push_back({linea.id, linea.texto.value_or(""), linea.proyecto});
        }
    }
    error_.reset();
}

Resultado<> Cola::anadir_linea(const Linea& linea) {
    const auto escrita = cola::anadir_linea(ruta_, linea.a_json());
    // Must come before `error_` is set, since a reading that succeeds clears it and would hide the
    // failed write.
    leer();
    if (escrita) return {};
    error_ = i18n::t("cola-error-escribir", {{"error", escrita.error()}});
    return fallo(*error_);
}

Resultado<> Cola::responder(std::string id, std::string texto, std::vector<std::string> adjuntos) {
    Linea linea = Linea::del_editor("respuesta", std::move(id));
    linea.poner_texto(std::move(texto));
    linea.adjuntos = std::move(adjuntos);
    return anadir_linea(linea);
}

// Appends a line that marks the deletion; the note's earlier lines remain in the file, and
// `plegar_notas` leaves it out.
Resultado<> Cola::borrar(std::string id) {
    return anadir_linea(Linea::del_editor("borrada", std::move(id)));
}

}  // namespace tovel::cola
