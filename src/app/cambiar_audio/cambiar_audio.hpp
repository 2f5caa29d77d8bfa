#pragma once

#include <optional>

#include "app/cambiar_audio/candidatas.hpp"
#include "app/nucleo/transporte.hpp"

namespace tovel::app {

/// Choosing another file for an audio clip by ear. Each candidate is heard in its place through a
/// draft; the project changes only when one is taken.
class CambiarAudio {
public:
    struct Dialogo {
        std::string clip;
        std::vector<CandidataAudio> candidatas;
        std::optional<size_t> actual;  ///< The one that the clip had when this opened.
        std::optional<size_t> seleccion;
        std::string busqueda;
        bool enfocado = false;
        bool ir_a_seleccion = true;

        bool hay_cambio() const { return seleccion && seleccion != actual; }
    };

    /// Answers `peticiones.cambiar_audio`, for media clips on unlocked audio tracks.
    CambiarAudio(Sesion& sesion, Mensajes& mensajes, Transporte& transporte,
                 Peticiones& peticiones);

    /// In every frame: the audition takes in other edits, and ends if its clip is gone.
    void revisar();
    /// Null while it is closed. The four calls after it need it open.
    Dialogo* dialogo() { return dialogo_ ? &*dialogo_ : nullptr; }

    void probar_candidata(size_t cual);
    /// Auditions the previous (-1) or the next (1) of those that match the search.
    void mover_seleccion(int sentido);
    /// Takes the selected one, as one undo step, and closes.
    void aplicar_cambio();
    void cerrar();

    /// Without the dialog: the selected clip goes to its previous (-1) or next (1) candidate.
    void pasar_al_vecino(int sentido);

private:
    bool admite(std::string_view clip) const;
    void abrir(const std::string& clip, std::vector<AudioDeBiblioteca> biblioteca);
    Resultado<> oir(const proyecto::Medio& medio);
    void dejar_de_oir();

    Sesion& sesion_;
    Mensajes& mensajes_;
    Transporte& transporte_;
    std::optional<Dialogo> dialogo_;
    std::optional<proyecto::Medio> oido_;
    uint64_t revision_oida_ = 0;  ///< Of the project that the draft was copied from.
};

// cambiar_audio_ui.cpp

/// The window's keys, or the shortcuts to a neighbour while it is closed.
void teclas_de_cambiar_audio(CambiarAudio& cambiar, const tema::Atajos& atajos);
void ventana_de_cambiar_audio(CambiarAudio& cambiar, const Sesion& sesion,
                              const tema::Atajos& atajos);

}  // namespace tovel::app
