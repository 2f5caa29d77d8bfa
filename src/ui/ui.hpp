#pragma once

// Our vocabulary for drawing the editor. It is immediate: a view is declared anew in every frame,
// on the GUI thread, and its controls answer at once. The toolkit behind it shows in no header.

#include "ui/controles.hpp"
#include "ui/disposicion.hpp"
#include "ui/entrada.hpp"
#include "ui/pintar.hpp"
#include "ui/sistema.hpp"
#include "ui/ventanas.hpp"
