/*
 * Replaces the file of an audio clip, either through a dialog where candidates are heard first or
 * by stepping straight to a neighbour. An audition is a copy of the project with the medium
 * swapped, set as the session's `Audicion` draft; the project itself changes only in
 * `reemplazar_clip`. `dialogo_` holds the choice and `oido_` the medium being heard, and `cerrar`
 * clears both along with the draft. `revisar` must run in each frame to keep the draft level with
 * the project.
 */
#include "app/cambiar_audio/cambiar_audio.hpp"

#include <algorithm>

#include "app/comun/medios.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/archivos.hpp"
#include "proyecto/edicion.hpp"

namespace tovel::app {
namespace {

// Gives nothing when the clip has no file or its file is not listed. A path that is written
// differently may still be the same file, hence the second test.
std::optional<size_t> posicion_de(std::span<const CandidataAudio> candidatas,
                                  const std::optional<Ruta>& archivo) {
    for (size_t i = 0; archivo && i < candidatas.size(); ++i) {
        if (candidatas[i].ruta == *archivo ||
            plataforma::mismo_archivo(candidatas[i].ruta, *archivo))
            return i;
    }
    return std::nullopt;
}

}  // namespace

CambiarAudio::CambiarAudio(Sesion& sesion, Mensajes& mensajes, Transporte& transporte,
                           Peticiones& peticiones)
    : sesion_(sesion), mensajes_(mensajes), transporte_(transporte) {
    sesion.al_cambiar_de_proyecto.conectar([this] { cerrar(); });
    peticiones.cambiar_audio.conectar([this, &peticiones](const std::string& clip) {
        // Closes even if the new clip is then refused, so the former audition does not linger.
        cerrar();
        if (admite(clip)) abrir(clip, peticiones.audios_de_biblioteca());
    });
}

bool CambiarAudio::admite(std::string_view clip) const {
    const proyecto::Pista* pista = sesion_.abierta() ? sesion_.proyecto().pista_de(clip) : nullptr;
    // The track is tested first: it is null when no project is open, and having it means that the
    // clip exists.
    return pista && pista->es_audio() && !pista->bloqueada &&
           sesion_.proyecto().clip(clip)->contenido.medio();
}

void CambiarAudio::abrir(const std::string& clip, std::vector<AudioDeBiblioteca> biblioteca) {
    auto candidatas = audios_candidatos(sesion_, std::move(biblioteca));
    const auto actual = posicion_de(candidatas, sesion_.ruta_de_clip(clip));
    // The selection starts on the current file, so `hay_cambio` is false until another one is
    // picked. If the file is not listed, both are empty.
    dialogo_ = Dialogo{clip, std::move(candidatas), actual, actual};
}

void CambiarAudio::revisar() {
    if (dialogo_ && !sesion_.proyecto().clip(dialogo_->clip)) cerrar();
    // The draft is a copy, so after an edit it would still show the old project. It is made again
    // from the new one, and dropped if the swap no longer works.
    if (oido_ && revision_oida_ != sesion_.revision() && !oir(*oido_)) dejar_de_oir();
}

Resultado<> CambiarAudio::oir(const proyecto::Medio& medio) {
    proyecto::Proyecto copia = sesion_.proyecto();
    // The medium heard may have been looked up before the project took in another program's edits.
    const std::string id = copia.anadir_medio(medio, sesion_.carpeta());
    // Leaves before any member is touched, so on failure the former draft and `oido_` stay as they
    // were.
    INTENTAR(proyecto::edicion::reemplazar_medio(copia, dialogo_->clip, id));
    sesion_.poner_borrador(Borrador::Audicion, std::move(copia));
    revision_oida_ = sesion_.revision();
    oido_ = medio;
    return {};
}

void CambiarAudio::dejar_de_oir() {
    oido_.reset();
    sesion_.poner_borrador(Borrador::Audicion, {});
}

void CambiarAudio::probar_candidata(size_t cual) {
    dialogo_->seleccion = cual;
    // Going back to the file that the clip already has needs no draft: the project itself sounds
    // that way.
    if (!dialogo_->hay_cambio()) return dejar_de_oir();
    const auto medio = medio_del_proyecto(sesion_, dialogo_->candidatas[cual].ruta);
    if (!medio) return mensajes_.error(medio.error());
    if (const auto oida = oir(*medio); !oida) return mensajes_.error(oida.error());

    transporte_.volver_a_linea();
    // Playback that is already running goes on, now with the new candidate; `alternar` would stop
    // it.
    if (transporte_.reproduciendo()) return;
    const proyecto::Clip& clip = *sesion_.borrador(Borrador::Audicion)->clip(dialogo_->clip);
    // The end is exclusive: for a clip from 10 to 15, a cursor at 15 goes back to 10, and one at
    // 12 stays.
    if (transporte_.cursor() < clip.inicio || transporte_.cursor() >= clip.fin())
        transporte_.ir_a(clip.inicio);
    transporte_.alternar();
}

void CambiarAudio::mover_seleccion(int sentido) {
    const auto halladas = filtrar_candidatas(dialogo_->candidatas, dialogo_->busqueda);
    if (halladas.empty()) return;
    const auto elegida = std::find(halladas.begin(), halladas.end(), dialogo_->seleccion);
    // A selection that the search hides leads to the first match. Otherwise the move stops at the
    // ends: with three matches, going on from position 2 stays at 2.
    const auto destino = elegida == halladas.end()
                             ? 0
                             : std::clamp<ptrdiff_t>(elegida - halladas.begin() + sentido, 0,
                                                     std::ssize(halladas) - 1);
    dialogo_->ir_a_seleccion = true;
    probar_candidata(halladas.begin()[destino]);
}

void CambiarAudio::aplicar_cambio() {
    // Moved out first, because `cerrar` destroys the dialog and the names and paths are still
    // needed. Closing before the replacement also removes the draft before the project changes.
    const Dialogo dialogo = std::move(*dialogo_);
    cerrar();
    if (!dialogo.hay_cambio()) return;
    const CandidataAudio& elegida = dialogo.candidatas[*dialogo.seleccion];
    if (reemplazar_clip(sesion_, mensajes_, dialogo.clip, elegida.ruta))
        mensajes_.informar(i18n::t("cambiar-audio-puesto", {{"nombre", elegida.nombre}}));
}

void CambiarAudio::cerrar() {
    dialogo_.reset();
    dejar_de_oir();
}

void CambiarAudio::pasar_al_vecino(int sentido) {
    if (sesion_.seleccion.empty() || !admite(sesion_.seleccion.front())) return;
    const std::string clip = sesion_.seleccion.front();
    const auto candidatas = audios_candidatos(sesion_);
    const size_t total = candidatas.size();
    if (total < 2) return mensajes_.error(i18n::t("cambiar-audio-sin-candidatas"));
    const auto actual = posicion_de(candidatas, sesion_.ruta_de_clip(clip));
    // Goes round at both ends. Of 5 candidates, the one before 0 is (0 + 5 - 1) % 5 = 4; adding
    // the total first keeps the unsigned sum from going below zero. With no current one, forward
    // gives (4 + 1) % 5 = 0, the first, and back gives 4, the last.
    const size_t nueva =
        (sentido < 0 ? actual.value_or(0) + total - 1 : actual.value_or(total - 1) + 1) % total;
    if (!reemplazar_clip(sesion_, mensajes_, clip, candidatas[nueva].ruta)) return;
    mensajes_.informar(
        i18n::t("cambiar-audio-vecino",
                {{"nombre", candidatas[nueva].nombre}, {"n", nueva + 1}, {"total", total}}));
}

}  // namespace tovel::app
