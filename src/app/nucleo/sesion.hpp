#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <optional>
#include <string>

#include "app/nucleo/mensajes.hpp"
#include "app/nucleo/senal.hpp"
#include "plataforma/vigilante.hpp"
#include "proyecto/historial.hpp"
#include "proyecto/modelo.hpp"
#include "proyecto/transaccion.hpp"

namespace tovel::app {

/// A changed copy of the project that is seen and heard in its place while an edit is under way.
/// An earlier one wins.
enum class Borrador { Lienzo, Inspector, Audicion };

/// The open project: its file, its undo history and what is selected in it. Every edit goes
/// through `editar`, and other programs' changes to the file are taken in as they happen.
class Sesion {
public:
    using Cambio = std::function<Resultado<>(proyecto::Proyecto&)>;

    /// `despertar` asks, from any thread, for a call to `revisar`.
    explicit Sesion(Mensajes& mensajes, std::function<void()> despertar = {});

    /// On failure the error is in the status line too, and the open project stays.
    Resultado<> abrir(const Ruta& archivo);
    void cerrar();

    bool abierta() const { return abierto_.has_value(); }
    /// Whether that file is the open project: what a job checks before it applies its result.
    bool es(const Ruta& archivo) const;

    // These need an open project. An edit, an undo or a reload invalidates references into it.
    const proyecto::Proyecto& proyecto() const { return abierto_->proyecto; }
    const Ruta& ruta() const { return abierto_->ruta; }  ///< Absolute.
    Ruta carpeta() const { return ruta().parent_path(); }
    const proyecto::Historial& historial() const { return abierto_->historial; }
    /// The absolute path of a media item's file, and of the one that a clip shows.
    std::optional<Ruta> ruta_de_medio(std::string_view medio) const;
    std::optional<Ruta> ruta_de_clip(std::string_view clip) const;

    /// One undo step named `etiqueta`, saved at once with an undo copy of the file, as every
    /// program's edits are. False, with the reason in the status line, when the change was refused
    /// (it would leave the project invalid) or could not be saved: only announce success on true.
    ///
    /// Another program may have written the file a moment ago, and then `cambio` gets that newer
    /// project. So it looks things up by id and sets only what it means to change.
    bool editar(std::string etiqueta, const Cambio& cambio);
    /// `aviso` is the key of the message that names the step.
    void deshacer(std::string_view aviso = "editor-deshecho");
    void rehacer(std::string_view aviso = "editor-rehecho");
    /// The last save failed, or went to a copy beside a file that this editor cannot read, so the
    /// project is ahead of its file.
    bool sin_guardar() const { return abierto_ && abierto_->sin_guardar; }

    /// Takes in an outside change of the file, if there was one. Once a frame.
    void revisar();

    void poner_borrador(Borrador cual, std::optional<proyecto::Proyecto> copia);
    const proyecto::Proyecto* borrador(Borrador cual) const;
    /// To change in place, at once. Null when there is no such draft, or no such clip in it.
    proyecto::Clip* clip_de_borrador(Borrador cual, std::string_view clip);
    /// What the preview shows and the player plays.
    const proyecto::Proyecto& proyecto_visible() const;

    /// Grow whenever `proyecto`, and `proyecto_visible`, may have changed: keys for caches.
    uint64_t revision() const { return revision_; }
    uint64_t revision_visible() const { return revision_ + revision_de_borradores_; }

    proyecto::Ids seleccion;  ///< Of clips, the leading one first. Never names one that is gone.
    std::optional<std::string> medio_elegido;
    std::optional<std::string> transicion_elegida;  ///< The clip whose transition is selected.

    /// Whoever holds an unfinished edit commits it now: before an undo, a close, or on request.
    Senal<> confirmar_pendientes;
    /// The project is about to be left, and can still be edited. A message left here is kept.
    Senal<> antes_de_cerrar;
    /// Another project, or none, is open: per-project state starts afresh.
    Senal<> al_cambiar_de_proyecto;
    /// The file changed from outside. The drafts are gone, and so must unfinished edits be.
    Senal<> al_recargar;

private:
    /// Where edits went while the file could not be saved over, and what was written there.
    struct Aparte {
        Ruta ruta;
        std::string bytes;
    };
    struct Abierto {
        Ruta ruta;
        proyecto::Proyecto proyecto;
        std::string bytes;  ///< As last read or written by us.
        proyecto::Historial historial;
        bool sin_guardar = false;
        std::string etiqueta_sin_guardar;  ///< Names the undo copy of the next save.
        std::optional<Aparte> aparte;
    };
    /// Ajeno: the file holds another program's project that was not taken in, so it is kept
    /// aside before a save replaces it. Ilegible: it holds what this editor cannot read, such as
    /// a newer version, and is never saved over.
    enum class Disco { Igual, Recargado, Ajeno, Ilegible };

    void despedir();
    void empezar(std::optional<Abierto> nuevo);
    Disco leer_disco(const Resultado<std::string>& bytes);
    /// The window tells nothing while it waits for another program's lock, so an edit waits only
    /// until the moment when every program tells its person, then says so.
    bool transaccion(std::string etiqueta, const std::function<Resultado<>()>& cambio,
                     std::chrono::milliseconds espera = proyecto::momento_de_espera);
    Resultado<> guardar(proyecto::Transaccion& transaccion, Disco disco);
    Resultado<Ruta> poner_aparte();
    void paso_de_historial(bool rehacer, std::string_view aviso);
    void tras_cambiar();

    Mensajes& mensajes_;
    std::function<void()> despertar_;
    std::optional<Abierto> abierto_;
    std::array<std::optional<proyecto::Proyecto>, 3> borradores_;
    uint64_t revision_ = 0;
    uint64_t revision_de_borradores_ = 0;
    std::atomic<bool> tocado_ = false;
    /// Where unsaved edits went when another program's file took their place. Told once more at
    /// the next check.
    std::optional<std::string> aviso_de_copia_;
    std::optional<plataforma::Vigilante> vigilante_;
};

/// For a `Cambio` made of one edit that returns something else.
template <class T>
Resultado<> sin_valor(const Resultado<T>& resultado) {
    if (!resultado) return fallo(resultado.error());
    return {};
}

}  // namespace tovel::app
