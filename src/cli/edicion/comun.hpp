#pragma once

#include "base/json/json.hpp"
#include "base/texto.hpp"
#include "cli/marco.hpp"
#include "cli/textos.hpp"
#include "cli/valores.hpp"
#include "i18n/i18n.hpp"
#include "proyecto/edicion.hpp"

// The vocabulary of this folder's handlers; for its .cpp files only.
namespace tovel::cli {

using i18n::t;
using json::Objeto;
using proyecto::Proyecto;
namespace edicion = proyecto::edicion;

}  // namespace tovel::cli
