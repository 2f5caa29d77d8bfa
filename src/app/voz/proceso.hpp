#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/nucleo/sesion.hpp"
#include "app/nucleo/trabajos.hpp"
#include "proyecto/estado.hpp"
#include "voz/procesar.hpp"

namespace tovel::app {

/// The selected clip, when it is the only one; else null.
const proyecto::Clip* clip_unico(const Sesion& sesion);

/// Processes the voice of one clip at a time into a file beside its own, and then makes the clip
/// play that file, as an undo step of the project that asked for it.
class ProcesoDeVoz {
public:
    /// `raiz`: the data root, where tovel notes the voices it made.
    ProcesoDeVoz(Sesion& sesion, Trabajos& trabajos, Mensajes& mensajes, Ruta raiz)
        : sesion_(sesion), trabajos_(trabajos), mensajes_(mensajes), raiz_(std::move(raiz)) {}

    /// The selected clip if it is a sound file, or any file on an audio track; else null.
    const proyecto::Clip* clip_elegible() const;
    void procesar(const std::string& clip);

    bool activo() const { return trabajo_.activo(); }
    /// Whether the running job is to give that clip another file.
    bool reemplaza(std::string_view clip) const { return activo() && clip_ == clip; }
    Avance avance() const;
    /// The running job, for the other programs to see.
    std::optional<proyecto::Tarea> tarea() const;

    const std::vector<voz::Preset> presets = voz::parametros::presets();
    size_t preset = 0;

private:
    void aplicar(const std::string& clip, const std::string& medio,
                 const voz::ResultadoProcesar& hecho);

    Sesion& sesion_;
    Trabajos& trabajos_;
    Mensajes& mensajes_;
    Ruta raiz_;
    proyecto::Tarea tarea_;
    std::string clip_;
    Trabajo trabajo_;
};

}  // namespace tovel::app
