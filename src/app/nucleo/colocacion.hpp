#pragma once

#include <string_view>

#include "proyecto/modelo.hpp"

namespace tovel::app {

/// Where and how a clip sits on the canvas.
struct Colocacion {
    proyecto::Transform transform;
    float opacidad = 1;

    static Colocacion de(const proyecto::Clip& clip) { return {clip.transform, clip.opacidad}; }
    /// The nearest one that the project's edits accept.
    [[nodiscard]] Colocacion valida() const;

    bool operator==(const Colocacion&) const = default;
};

/// How `otra` follows a clip that went from `antes` to `despues`: it moves and turns by as much and
/// scales in proportion, and takes as it is each of the other values that changed.
Colocacion propagar_colocacion(const Colocacion& antes, const Colocacion& despues,
                               const Colocacion& otra);

/// `otra` with just the values in which `despues` differs from `antes`.
Colocacion copiar_cambios(const Colocacion& antes, const Colocacion& despues, Colocacion otra);

/// Whether that clip is one with a place on the canvas, and one with sound.
bool se_ve(const proyecto::Proyecto& proyecto, std::string_view clip);
bool se_oye(const proyecto::Proyecto& proyecto, std::string_view clip);

/// The clip, and then the others that an edit of it reaches: those of the selection and of the
/// groups involved that are on an unlocked track and that `admite` accepts.
proyecto::Ids con_acompanantes(const proyecto::Proyecto& proyecto, proyecto::Ids seleccion,
                               const std::string& clip,
                               bool (*admite)(const proyecto::Proyecto&, std::string_view));

}  // namespace tovel::app
