#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/nucleo/colocacion.hpp"
#include "app/nucleo/sesion.hpp"

namespace tovel::app {

/// Whether the clip exists and can be edited. A locked track is reported in the status line.
bool comprobar_editable(const Sesion& sesion, Mensajes& mensajes, std::string_view clip);

enum class TipoGesto { Mover, Escalar, Recortar, Flechas, Inspector };

/// Every change of a clip's placement, which its companions follow. A continuous one is a gesture:
/// it shows in a draft, leaving the project and its file alone, and ends as one undo step.
class Gestos {
public:
    using Cambio = std::function<void(Colocacion&)>;

    Gestos(Sesion& sesion, Mensajes& mensajes);

    /// Commits the open gesture first. False when the clip cannot be edited.
    bool iniciar_gesto(const std::string& clip, TipoGesto tipo);
    /// Changes the clip of the open gesture, from where it is now.
    void cambiar(const Cambio& cambio);
    /// The same in a gesture of that clip and kind, which is opened if need be.
    void cambiar(const std::string& clip, TipoGesto tipo, const Cambio& cambio);
    /// Ends the open gesture, if any: as an undo step when it changed something, or without trace.
    void aplicar_transformacion();
    void abandonar();

    std::optional<TipoGesto> tipo() const {
        return gesto_ ? std::optional(gesto_->tipo) : std::nullopt;
    }
    bool abierto_en(std::string_view clip) const {
        return gesto_ && gesto_->clips.front().id == clip;
    }

    enum class Alcance {
        Siguiendo,  ///< The companions follow, as in a gesture.
        CadaClip,   ///< Each companion takes the change by itself.
    };
    /// One undo step, at once.
    void aplicar(const std::string& clip, Alcance alcance, const Cambio& cambio);
    void poner_bucle(const std::string& clip, bool repetir);

private:
    struct Colocado {
        std::string id;
        Colocacion inicial;
        Colocacion actual;
    };
    struct GestoTransform {
        TipoGesto tipo;
        std::vector<Colocado> clips;  ///< The main one, then its companions.
    };

    Sesion& sesion_;
    Mensajes& mensajes_;
    std::optional<GestoTransform> gesto_;
};

}  // namespace tovel::app
