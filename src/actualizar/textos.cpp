/*
 * Picks a message key for an error cause, a manual update or a kind of installation, and fills in
 * the placeholders of its translation. Causes that stop an installation are worded on their own
 * first and then nested as the detail of one common message.
 */
#include "actualizar/textos.hpp"

#include "i18n/i18n.hpp"

namespace tovel::actualizar {

using i18n::t;

std::string texto_error(const Error& fallido) {
    // The names bind by position, so they depend on the order of the members of Error.
    const auto& [causa, detalle, sobre] = fallido;
    const auto al_instalar = [](const std::string& motivo) {
        return t("actualizar-error-instalar", {{"detalle", motivo}});
    };
    // Without a default, compilers that warn about unhandled enumerators point here when Causa
    // grows.
    switch (causa) {
        case Causa::Red: return t("actualizar-error-red", {{"detalle", detalle}});
        case Causa::Http: return t("actualizar-error-http", {{"codigo", detalle}});
        case Causa::Formato: return t("actualizar-error-formato", {{"detalle", detalle}});
        case Causa::ClaveInvalida:
            return t("actualizar-error-formato", {{"detalle", t("actualizar-clave-invalida")}});
        case Causa::SinFirma: return t("actualizar-error-sin-firma");
        case Causa::FirmaInvalida: return t("actualizar-error-firma");
        case Causa::Sha256: return t("actualizar-error-sha");
        case Causa::Incompleta: return t("actualizar-error-incompleta");
        case Causa::Cancelada: return t("actualizar-error-cancelada");
        case Causa::Archivo: return t("actualizar-error-archivo", {{"detalle", detalle}});
        case Causa::SinPermiso:
            // Translated in two layers: folder and reason fill the inner message, which becomes
            // the `detalle` of the outer one.
            return al_instalar(
                t("actualizar-sin-permiso", {{"carpeta", sobre}, {"detalle", detalle}}));
        case Causa::Falta: return al_instalar(t("actualizar-falta-paquete", {{"ruta", sobre}}));
        case Causa::ZipSinExe: return al_instalar(t("actualizar-zip-sin-exe", {{"exe", sobre}}));
        case Causa::DmgSinApp: return al_instalar(t("actualizar-dmg-sin-app"));
        // Its detail is already a finished reason, so it goes straight into the common message
        // below.
        case Causa::Instalar: break;
    }
    return al_instalar(detalle);
}

std::string texto_manual(const Manual& manual) {
    switch (manual.tipo.clase) {
        case TipoInstalacion::Deb: return t("actualizar-manual-deb");
        case TipoInstalacion::Desarrollo:
            return t("actualizar-manual-desarrollo", {{"carpeta", manual.tipo.ruta}});
        case TipoInstalacion::Mac: return t("actualizar-manual-dmg", {{"error", manual.error}});
        default: return t("actualizar-manual-desconocida");
    }
}

std::string texto_tipo_instalacion(const Distribucion& distribucion) {
    // The key is put together at run time, so each name that nombre() can give needs its own
    // `actualizar-tipo-` message, and a search for the full key will not lead here.
    return t("actualizar-tipo-" + std::string(distribucion.nombre()));
}

}  // namespace tovel::actualizar
