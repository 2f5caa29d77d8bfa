#pragma once

#include <optional>
#include <string>

#include "app/nucleo/transporte.hpp"

namespace tovel::app {

/// A take before (A) and after (B) its voice was processed, as media ids, and a clip that shows B.
struct ParAB {
    std::string procesado;
    std::string original;
    std::string clip;

    bool operator==(const ParAB&) const = default;
};

/// The switch between hearing a processed take and its original.
class ComparacionAB {
public:
    ComparacionAB(Sesion& sesion, Transporte& transporte)
        : sesion_(sesion), transporte_(transporte) {}

    /// Once a frame: follows the selection, and goes back to B when either medium is gone.
    void avanzar();

    /// The selected clip's. While A is heard it stays, whatever is selected.
    const std::optional<ParAB>& par() const { return par_; }
    bool suena_original() const { return transporte_.sustitucion().has_value(); }
    void alternar();

private:
    Sesion& sesion_;
    Transporte& transporte_;
    std::optional<ParAB> par_;
    std::optional<std::pair<uint64_t, proyecto::Ids>>
        buscado_;  ///< For which revision and selection.
};

}  // namespace tovel::app
