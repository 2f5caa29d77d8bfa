/*
 * Turns errors, problems, states and notices into text in the current language. Most functions
 * pick a translation key from a table, using the enumerator's value as the index, and hand
 * `i18n::t` the values its text may need. The tables must therefore follow the order of their
 * enums.
 */
#include "publicar/textos.hpp"

#include "i18n/i18n.hpp"

namespace tovel::publicar {

std::string texto_error(const Error& error) {
    // In the order of `Error::Tipo`.
    constexpr std::string_view claves[] = {
        "publicar-error-red",         "publicar-error-http",         "publicar-error-formato",
        "publicar-error-sin-cliente", "publicar-error-autorizacion", "publicar-error-tiempo",
        "publicar-error-sin-cuenta",  "publicar-error-revocada",     "publicar-error-falta-permiso",
        "publicar-error-cuota",       "publicar-error-sesion",       "publicar-error-cancelada",
        "publicar-error-archivo",     "publicar-error-almacen"};
    // Fourteen keys, so `Almacen` must be 13 and stay last. This catches a missing key but not two
    // in the wrong order.
    static_assert(std::size(claves) == Error::Almacen + 1);
    // An HTTP error that brought no explanation has its own text, with just the code.
    const bool solo_el_codigo = error.tipo == Error::Http && error.detalle.empty();
    // The detail goes under two names, because for some errors, such as `SinCuenta`, it is the
    // account.
    return i18n::t(
        solo_el_codigo ? "publicar-error-http-solo" : claves[error.tipo],
        {{"detalle", error.detalle}, {"cuenta", error.detalle}, {"codigo", error.codigo}});
}

std::string texto_problema(const ProblemaMetadatos& problema) {
    // In the order of `ProblemaMetadatos::Tipo`.
    constexpr std::string_view claves[] = {
        "publicar-invalido-titulo-vacio",     "publicar-invalido-titulo-largo",
        "publicar-invalido-angulares",        "publicar-invalido-descripcion-larga",
        "publicar-invalido-etiquetas-largas", "publicar-invalido-fecha",
        "publicar-invalido-miniatura-grande", "publicar-invalido-no-existe"};
    static_assert(std::size(claves) == ProblemaMetadatos::NoExiste + 1);
    // One number and one text serve all the problems, each under two names. With `cuanto` at
    // 2,097,152, `n` is that number and `tam` is two megabytes.
    return i18n::t(claves[problema.tipo],
                   {{"n", problema.cuanto},
                    {"tam", texto_megas(static_cast<double>(problema.cuanto))},
                    {"fecha", problema.cual},
                    {"ruta", problema.cual}});
}

std::string texto_visibilidad(const Visibilidad& visibilidad) {
    // In the order of `Visibilidad::Tipo`. No assertion guards this table or the two below: a new
    // enumerator without its key would read past the end.
    constexpr std::string_view claves[] = {
        "publicar-visibilidad-privado", "publicar-visibilidad-no-listado",
        "publicar-visibilidad-publico", "publicar-visibilidad-programado"};
    return i18n::t(claves[std::to_underlying(visibilidad.tipo)], {{"fecha", visibilidad.fecha}});
}

std::string texto_paso(Paso paso) {
    constexpr std::string_view claves[] = {"publicar-paso-miniatura", "publicar-paso-lista",
                                           "publicar-paso-subtitulos"};
    return i18n::t(claves[std::to_underlying(paso)]);
}

std::string texto_estado(EstadoRegistro estado) {
    constexpr std::string_view claves[] = {"publicar-estado-pendiente", "publicar-estado-a-medias",
                                           "publicar-estado-hecha", "publicar-estado-error"};
    return i18n::t(claves[std::to_underlying(estado)]);
}

// A record without an end date shows the date it was created, and one without a link shows an
// empty link.
std::string texto_ya_subido(const Registro& anterior) {
    return i18n::t("publicar-ya-subido", {{"fecha", anterior.terminada.value_or(anterior.creada)},
                                          {"enlace", anterior.enlace.value_or("")}});
}

// A megabyte here is 1,048,576 bytes, so 1,572,864 bytes give 1.5, with the decimal mark left to
// `i18n::decimal`.
std::string texto_megas(double bytes) {
    return i18n::decimal(bytes / (1 << 20), 1) + " MB";
}

}  // namespace tovel::publicar
