/*
 * Gathers what this copy knows of its origin from build settings, environment variables that may
 * replace some of them, and the running program's place. detectar first fills in the kind of
 * installation and the addresses, and then decides whether the folder is a managed one.
 */
#include "actualizar/distribucion.hpp"

#include "actualizar/gestionada.hpp"
#include "base/texto.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::actualizar {
namespace {

std::string de_entorno(const char* variable, const char* incluido) {
    const std::string valor = plataforma::variable_de_entorno(variable).value_or("");
    // A blank or non-UTF-8 variable counts as unset, so it cannot switch off a built-in address.
    return base::es_utf8(valor) && !base::recortar(valor).empty() ? valor : incluido;
}

std::string sin_barra_final(std::string_view url) {
    return std::string(base::recortar(base::recortar(url), "/"));
}

/// The variables are inherited: started from another program's AppImage, they name that one, and an
/// update would overwrite it.
std::optional<Ruta> appimage_de(const Ruta& programa) {
    const auto montaje = plataforma::variable_de_entorno("APPDIR");
    // With the error code, an APPDIR that cannot be resolved does not throw a filesystem error.
    std::error_code ignorado;
    if (montaje &&
        !plataforma::esta_dentro(programa, std::filesystem::weakly_canonical(*montaje, ignorado))) {
        return std::nullopt;
    }
    return plataforma::variable_de_entorno("APPIMAGE");
}

}  // namespace

Distribucion Distribucion::detectar() {
    const Ruta programa = plataforma::ruta_del_programa();
    // The public key is read from no variable: whoever moves the addresses still needs manifests
    // signed by the built-in key, when there is one.
    Distribucion esta{
        .tipo = clasificar_instalacion(este_sistema, programa, appimage_de(programa),
                                       TOVEL_CARPETA_FUENTE),
        .fuentes = {de_entorno("TOVEL_ACTUALIZACIONES_URL", TOVEL_ACTUALIZACIONES_URL),
                    de_entorno("TOVEL_ACTUALIZACIONES_API", TOVEL_ACTUALIZACIONES_API),
                    sin_barra_final(
                        de_entorno("TOVEL_URL_ACTUALIZACIONES", TOVEL_URL_ACTUALIZACIONES)),
                    TOVEL_CLAVE_PUBLICA},
        .descargas = plataforma::carpeta_datos_locales().value_or(plataforma::carpeta_temporal()) /
                     "tovel" / "actualizaciones",
        .dsn = de_entorno("TOVEL_DSN_ERRORES", TOVEL_DSN_ERRORES),
        .web = sin_barra_final(TOVEL_WEB)};
    // Without a feed of versions a managed folder is treated by its plain tipo, because
    // tiene_actualizaciones would otherwise look at an empty address.
    if (!esta.fuentes.versiones.empty() && es_gestionada(programa.parent_path()))
        esta.gestionada = programa.parent_path();
    return esta;
}

}  // namespace tovel::actualizar
