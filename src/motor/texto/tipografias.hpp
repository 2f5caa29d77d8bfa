#pragma once

#include <set>
#include <string>
#include <vector>

#include <fontconfig/fontconfig.h>
#include <pango/pango.h>

#include "base/utiles.hpp"

namespace tovel::motor {

/// The font database of one engine. The installed fonts are scanned when it is first needed.
class Tipografias {
public:
    /// Adds every face of a font file, given by its bytes.
    void anadir(std::string_view datos);

    /// Lays out without hinting, so that a text keeps its shape at every scale.
    PangoContext* contexto();

    /// `pedida` when a face carries that family name, in any ASCII case; otherwise sans-serif.
    std::string resolver(std::string_view pedida);

private:
    void preparar_fuentes();

    std::vector<std::string> pendientes_;
    std::set<std::string> familias_;
    base::Dueno<FcConfig, FcConfigDestroy> configuracion_;
    base::Dueno<PangoContext, g_object_unref> contexto_;
};

}  // namespace tovel::motor
