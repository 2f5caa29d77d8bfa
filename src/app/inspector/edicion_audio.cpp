/*
 * Keeps a live sound edit in clips_ as pairs of initial and current copies, and saves it as
 * differences. cambiar opens the edit if needed, recalculates the current copies and puts them in
 * the session's draft; the project changes only in guardar, reached from cerrar or aplicar.
 * por_cada_valor is the one list of live values, used to write, compare and restore them.
 */
#include "app/inspector/edicion_audio.hpp"

#include <cmath>
#include <ranges>

#include "app/nucleo/gestos.hpp"
#include "i18n/i18n.hpp"

namespace tovel::app {
namespace {

using proyecto::Clip;
using Cambios = EdicionAudio::Cambios;

/// The values of a live edit: each one's change, its field in those clips, and its limits.
template <class Visitar, class... Clips>
void por_cada_valor(Visitar visitar, Clips&... clips) {
    constexpr double banda = proyecto::Ecualizador::maximo_db;
    // The first clip sets the ceiling of the fades, so when two are passed they should be versions
    // of the same clip.
    const double duracion = std::max(std::get<0>(std::tie(clips...)).duracion, 0.0);
    struct Escala {
        double minimo, maximo, pasos_por_unidad;
    };
    // The last number is steps per unit: 10 gives tenths of a dB, 1000 gives milliseconds and 100
    // gives hundredths of pan.
    visitar(&Cambios::volumen_db, Escala{Clip::volumen_minimo_db, Clip::volumen_maximo_db, 10},
            clips.volumen_db...);
    visitar(&Cambios::fade_in, Escala{0, duracion, 1000}, clips.fade_in...);
    visitar(&Cambios::fade_out, Escala{0, duracion, 1000}, clips.fade_out...);
    visitar(&Cambios::graves_db, Escala{-banda, banda, 10}, clips.eq.graves_db...);
    visitar(&Cambios::medios_db, Escala{-banda, banda, 10}, clips.eq.medios_db...);
    visitar(&Cambios::agudos_db, Escala{-banda, banda, 10}, clips.eq.agudos_db...);
    visitar(&Cambios::paneo, Escala{-1, 1, 100}, clips.paneo...);
}

void escribir_audio(const Cambios& cambios, Clip& clip) {
    por_cada_valor(
        [&]<class T>(auto cual, auto escala, T& valor) {
            if (!(cambios.*cual)) return;
            // Rounds and then limits: -3.14 dB becomes -3.1, and a fade of 2.3456 s in a clip that
            // long rounds to 2.346 and is cut back to 2.3456.
            const double redondo =
                std::round(*(cambios.*cual) * escala.pasos_por_unidad) / escala.pasos_por_unidad;
            valor = static_cast<T>(std::clamp(redondo, escala.minimo, escala.maximo));
        },
        clip);
}

Cambios diferencia_audio(const Clip& antes, const Clip& despues) {
    Cambios cambios;
    por_cada_valor(
        [&](auto cual, auto, auto viejo, auto nuevo) {
            // Exact comparison is enough, since untouched values are plain copies of the initial
            // ones.
            if (viejo != nuevo) cambios.*cual = nuevo;
        },
        antes, despues);
    return cambios;
}

}  // namespace

EdicionAudio::EdicionAudio(Sesion& sesion, Mensajes& mensajes)
    : sesion_(sesion), mensajes_(mensajes) {
    // Pending work is committed, but a reload discards it, because the copies belong to the
    // project before the reload.
    sesion.confirmar_pendientes.conectar([this] { cerrar(); });
    sesion.al_recargar.conectar([this] { soltar(); });
}

bool EdicionAudio::abrir(const std::string& clip) {
    cerrar();
    if (!comprobar_editable(sesion_, mensajes_, clip)) return false;
    const proyecto::Proyecto& proyecto = sesion_.proyecto();
    // clip has to come first in this list: cambiar takes the front as the main one and abierta_en
    // compares only its id.
    for (const std::string& id : con_acompanantes(proyecto, sesion_.seleccion, clip, se_oye))
        clips_.push_back({*proyecto.clip(id), *proyecto.clip(id)});
    sesion_.poner_borrador(Borrador::Inspector, proyecto);
    return true;
}

void EdicionAudio::cambiar(const std::string& clip, const Cambios& cambios) {
    if (!abierta_en(clip) && !abrir(clip)) return;
    Editado& principal = clips_.front();
    escribir_audio(cambios, principal.actual);
    // A value that is put back must not come out rounded.
    por_cada_valor(
        [&](auto cual, auto, auto inicial, auto& actual) {
            // A clip that starts at -3.14 dB and returns there would stay at -3.1; restoring it
            // leaves no difference to save.
            if (cambios.*cual == inicial) actual = inicial;
        },
        principal.inicial, principal.actual);
    for (Editado& otro : clips_ | std::views::drop(1)) {
        // Starts from the initial values each time, so successive moves do not add up. If the main
        // clip goes from -6 to -4 dB, a companion at -3 goes to -1, within its own limits.
        Cambios suyos = diferencia_audio(principal.inicial, principal.actual);
        if (suyos.volumen_db)
            *suyos.volumen_db += otro.inicial.volumen_db - principal.inicial.volumen_db;
        otro.actual = otro.inicial;
        escribir_audio(suyos, otro.actual);
    }
    for (const Editado& editado : clips_) {
        if (Clip* oido = sesion_.clip_de_borrador(Borrador::Inspector, editado.actual.id))
            *oido = editado.actual;
    }
}

void EdicionAudio::cerrar() {
    std::vector<std::pair<std::string, Cambios>> cambios;
    for (const auto& [inicial, actual] : clips_) {
        const Cambios suyos = diferencia_audio(inicial, actual);
        // Clips left as they were, or no longer in the project, are not saved.
        if (suyos != Cambios{} && sesion_.proyecto().clip(actual.id))
            cambios.emplace_back(actual.id, suyos);
    }
    // Emptied before saving, so a cerrar reached during guardar would find nothing to save twice.
    soltar();
    guardar(cambios);
}

void EdicionAudio::aplicar(const std::string& clip, const Cambios& cambios) {
    cerrar();
    std::vector<std::pair<std::string, Cambios>> de_todos;
    for (const std::string& id :
         con_acompanantes(sesion_.proyecto(), sesion_.seleccion, clip, se_oye))
        de_todos.emplace_back(id, cambios);
    guardar(de_todos);
}

void EdicionAudio::soltar() {
    clips_.clear();
    sesion_.poner_borrador(Borrador::Inspector, {});
}

void EdicionAudio::guardar(const std::vector<std::pair<std::string, Cambios>>& cambios) {
    if (cambios.empty()) return;
    // A single editar covers all the clips, which makes them one undo step.
    sesion_.editar(i18n::t("editor-op-audio-clip"),
                   [&](proyecto::Proyecto& proyecto) -> Resultado<> {
                       for (const auto& [id, suyos] : cambios)
                           INTENTAR(proyecto::edicion::cambiar_audio(proyecto, id, suyos));
                       return {};
                   });
}

}  // namespace tovel::app
