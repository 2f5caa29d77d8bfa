#pragma once

#include "app/ia/bandeja/bandeja.hpp"
#include "escritorio/config.hpp"

namespace tovel::app::ia {

/// `visible` goes false when the person folds the panel.
void panel_de_bandeja(Bandeja& bandeja, escritorio::Config& config, bool& visible);

}  // namespace tovel::app::ia
