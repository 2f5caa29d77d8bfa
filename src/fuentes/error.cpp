/*
 * Puts an `ErrorFuentes` into words, either fixed ones for keeping or translated ones for people,
 * and tells whether trying again makes sense. Both wordings start from the error's type, and the
 * translated one also looks at the HTTP status.
 */
#include "fuentes/error.hpp"

#include "i18n/i18n.hpp"
#include "red/http.hpp"

namespace tovel::fuentes {
namespace {

std::string_view clave_de(const ErrorFuentes& error) {
    switch (error.tipo) {
        case ErrorFuentes::Red: return "fuentes-error-red";
        case ErrorFuentes::Formato: return "fuentes-error-formato";
        case ErrorFuentes::Archivo: return "fuentes-error-archivo";
        case ErrorFuentes::Almacen: return "fuentes-error-almacen";
        case ErrorFuentes::SinToken: return "fuentes-error-sin-token";
        // Leaves the switch so that the status picks the key: 403 gives the one about permission,
        // 500 the general one.
        case ErrorFuentes::Http: break;
    }
    switch (error.codigo) {
        case 401: return "fuentes-error-token";
        case 403: return "fuentes-error-permiso";
        case 404: return "fuentes-error-no-existe";
        default: return "fuentes-error-http";
    }
}

}  // namespace

std::string ErrorFuentes::texto() const {
    switch (tipo) {
        case Red: return "red: " + detalle;
        case Http: return fmt::format("HTTP {}: {}", codigo, detalle);
        case Formato: return "formato: " + detalle;
        case Archivo: return "archivo: " + detalle;
        case Almacen: return "almacén de credenciales: " + detalle;
        case SinToken: return "sin token";
    }
    return detalle;
}

bool ErrorFuentes::es_pasajero() const {
    // `codigo` only has a meaning for `Http`, so the type is tested first.
    return tipo == Red || (tipo == Http && red::es_pasajero(codigo));
}

std::string texto_error(const ErrorFuentes& error) {
    // Both values are passed whatever the key, so a message can use either.
    return i18n::t(clave_de(error), {{"detalle", error.detalle}, {"codigo", error.codigo}});
}

}  // namespace tovel::fuentes
