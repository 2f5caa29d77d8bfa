/*
 * Builds paths without checking that they exist: a running program at `/x/tests/t` gives
 * `/x/bin/nombre`, and the other two start from compiled-in folders.
 */
#include "apoyo/apoyo.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::apoyo {

Ruta programa(std::string_view nombre) {
    return plataforma::ruta_del_programa().parent_path().parent_path() / "bin" / nombre;
}

Ruta en_fuentes(std::string_view relativa) {
    return Ruta(TOVEL_FUENTES) / relativa;
}

Ruta en_dependencias(std::string_view relativa) {
    return Ruta(TOVEL_DEPS) / relativa;
}

}  // namespace tovel::apoyo
