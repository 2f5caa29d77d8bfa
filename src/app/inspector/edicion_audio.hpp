#pragma once

#include <string>
#include <vector>

#include "app/nucleo/sesion.hpp"
#include "proyecto/edicion.hpp"

namespace tovel::app {

/// Every change of how a clip sounds, which its companions with sound follow. A live one is heard
/// through a draft, leaving the project and its file alone, and ends as one undo step.
class EdicionAudio {
public:
    using Cambios = proyecto::edicion::CambiosAudio;

    EdicionAudio(Sesion& sesion, Mensajes& mensajes);

    /// Live, rounded to the controls' steps. The companions' gain moves by as much as the clip's,
    /// and they take its other changes as they are. Muting is for `aplicar`.
    void cambiar(const std::string& clip, const Cambios& cambios);
    /// Commits the live change, if any.
    void cerrar();
    /// The same values for the clip and its companions, as one undo step after the live one's.
    void aplicar(const std::string& clip, const Cambios& cambios);

    bool abierta_en(std::string_view clip) const {
        return !clips_.empty() && clips_.front().inicial.id == clip;
    }

private:
    struct Editado {
        proyecto::Clip inicial;
        proyecto::Clip actual;
    };

    bool abrir(const std::string& clip);
    void soltar();
    void guardar(const std::vector<std::pair<std::string, Cambios>>& cambios);

    Sesion& sesion_;
    Mensajes& mensajes_;
    std::vector<Editado> clips_;  ///< The main one, then its companions; none when it is closed.
};

}  // namespace tovel::app
