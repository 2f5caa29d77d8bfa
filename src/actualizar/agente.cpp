/*
 * Makes HTTP requests and follows redirects itself, so that the rule on https is applied at every
 * hop. pedir returns the last response whatever its status, and pedir_texto builds on it,
 * accepting only a successful one and reading its body. Failures of the client and bad statuses
 * become this module's errors through the two functions at the end.
 */
#include "actualizar/agente.hpp"

#include "base/utiles.hpp"

namespace tovel::actualizar {
namespace {

using namespace std::chrono_literals;

constexpr int maximo_de_saltos = 10;
constexpr std::array<uint16_t, 5> redirecciones{301, 302, 303, 307, 308};

// Resolves a redirect's location against the address that sent it. A full URL is kept; a relative
// one replaces what follows the last slash, so z.zip from /x/y.json becomes /x/z.zip.
std::string destino_del_salto(const std::string& desde, const std::string& lugar) {
    const auto url = red::Url::leer(desde);
    if (!url || red::Url::leer(lugar)) return lugar;
    // Must come before the single slash test, which would also match and take the host for a path.
    if (lugar.starts_with("//")) return url->esquema + ':' + lugar;
    if (lugar.starts_with('/')) return url->origen() + lugar;
    return url->origen() + url->ruta.substr(0, url->ruta.rfind('/') + 1) + lugar;
}

}  // namespace

Agente::Agente(bool firmado, std::stop_token parar)
    : cliente_({.conectar = 15s, .cabeceras = 30s, .inactividad = 30s}),
      firmado_(firmado),
      parar_(std::move(parar)) {}

Desenlace<red::Respuesta> Agente::pedir(std::string url, const red::Campos& cabeceras) {
    // Ten redirects are followed, so up to eleven requests are sent.
    for (int saltos = 0; saltos <= maximo_de_saltos; ++saltos) {
        if (const auto leida = red::Url::leer(url); leida && !firmado_ && !red::es_segura(url))
            return error(Causa::Formato, leida->origen() + ": sin firma solo se admite https");
        auto respuesta = cliente_.enviar({.url = url, .cabeceras = cabeceras}, parar_);
        if (!respuesta) return error_de_red(respuesta.error());
        const auto lugar = respuesta->cabecera("location");
        // A redirect status without a location is handed back as it is, and so are others such as
        // 304.
        if (!lugar || !base::contiene(redirecciones, respuesta->estado()))
            return std::move(*respuesta);
        url = destino_del_salto(url, *lugar);
    }
    return error(Causa::Red, "demasiadas redirecciones");
}

Desenlace<std::string> Agente::pedir_texto(const std::string& url) {
    const red::Campos cabeceras{{"Accept", "application/json, */*"}};
    auto respuesta = INTENTAR(pedir(url, cabeceras));
    if (!respuesta.exito()) return error_http(respuesta.estado());
    // The body is limited to 8 MiB.
    auto texto = respuesta.texto(size_t{8} << 20);
    if (!texto) return error_de_red(texto.error());
    return std::move(*texto);
}

std::unexpected<Error> error_de_red(const red::Error& causa) {
    // Cancelling keeps its own cause, so that callers can tell it from a network failure.
    if (causa.causa == red::Error::Causa::Cancelada) return error(Causa::Cancelada);
    return error(causa.causa == red::Error::Causa::Archivo ? Causa::Archivo : Causa::Red,
                 causa.detalle);
}

std::unexpected<Error> error_http(uint16_t estado) {
    return error(Causa::Http, std::to_string(estado));
}

}  // namespace tovel::actualizar
