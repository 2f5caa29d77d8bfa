/*
 * Words an error as text and sorts errors into those worth repeating and those after which an
 * upload can be continued.
 */
#include "publicar/error.hpp"

namespace tovel::publicar {

std::string Error::texto() const {
    switch (tipo) {
        case Red: return "red: " + detalle;
        // The separator appears only with a detail: "HTTP 503" alone, or "HTTP 503: " and the
        // detail.
        case Http: return fmt::format("HTTP {}{}{}", codigo, detalle.empty() ? "" : ": ", detalle);
        case Formato: return "formato: " + detalle;
        case SinCliente: return "sin cliente OAuth";
        case Autorizacion: return "autorización: " + detalle;
        case Tiempo: return "tiempo agotado";
        case SinCuenta: return "cuenta no conectada: " + detalle;
        case Revocada: return "token revocado";
        case FaltaPermiso: return "falta el permiso " + detalle;
        case Cuota: return "cuota: " + detalle;
        case Sesion: return "sesión de subida caducada";
        case Cancelada: return "cancelada";
        case Archivo: return "archivo: " + detalle;
        case Almacen: return "almacén de credenciales: " + detalle;
    }
    // Each enumerator returns above, so only a value outside the enum gets here. A new Tipo needs
    // its own case.
    return detalle;
}

bool Error::es_pasajero() const {
    // 429 asks the client to slow down and 5xx is the server's own trouble; other statuses would
    // repeat the same answer.
    return tipo == Red || (tipo == Http && (codigo == 429 || codigo >= 500));
}

bool Error::se_puede_seguir() const {
    return es_pasajero() || tipo == Sesion || tipo == Cancelada;
}

}  // namespace tovel::publicar
