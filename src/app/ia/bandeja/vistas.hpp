#pragma once

#include "app/ia/bandeja/bandeja.hpp"
#include "app/nucleo/ajustes.hpp"

namespace tovel::app::ia {

/// `visible` goes false when the person folds the panel.
void panel_de_bandeja(Bandeja& bandeja, Ajustes& ajustes, bool& visible);

}  // namespace tovel::app::ia
