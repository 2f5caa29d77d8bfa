/*
 * Turns an Error into one short line, with detalle and sobre used only by the causes that need
 * them.
 */
#include "actualizar/error.hpp"

namespace tovel::actualizar {

std::string Error::texto() const {
    // With no default, a compiler that checks switches over enumerations can point out a cause
    // added without a text. Instalar leaves the switch instead of returning inside it, so every
    // path ends in a return.
    switch (causa) {
        case Causa::Red: return "red: " + detalle;
        case Causa::Http: return "HTTP " + detalle;
        case Causa::Formato: return "formato: " + detalle;
        case Causa::ClaveInvalida: return "clave pública inválida";
        case Causa::SinFirma: return "latest.json sin firma";
        case Causa::FirmaInvalida: return "firma inválida";
        case Causa::Sha256: return fmt::format("SHA-256 {}, se esperaba {}", detalle, sobre);
        case Causa::Incompleta: return "descarga incompleta";
        case Causa::Cancelada: return "cancelada";
        case Causa::Archivo: return "archivo: " + detalle;
        case Causa::SinPermiso: return fmt::format("sin permiso en {}: {}", sobre, detalle);
        case Causa::Falta: return "falta " + sobre;
        case Causa::ZipSinExe: return "el zip no trae " + sobre;
        case Causa::DmgSinApp: return "el .dmg no trae un .app";
        case Causa::Instalar: break;
    }
    return "instalar: " + detalle;
}

}  // namespace tovel::actualizar
