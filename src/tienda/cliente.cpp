/*
 * Talks to the style store and keeps the session in the credential store. Requests go through
 * `preguntar`, which refuses an address that is not secure and reports a failed transfer as
 * `SinConexion`, but leaves the status for its callers to judge. The saved token is bound to the
 * origin of the server that gave it, and one mutex covers both entries. A client holds its own
 * copy of the token, so signing in or out has to change the copy as well as the store.
 */
#include "tienda/cliente.hpp"

#include <mutex>

#include "base/codificacion.hpp"
#include "base/json/json.hpp"
#include "base/texto.hpp"
#include "red/http.hpp"
#include "red/url.hpp"

namespace tovel::tienda {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view clave_del_token = "nube-token";
constexpr std::string_view clave_del_origen = "nube-origen";  ///< The server that gave the token.
const red::Campos::value_type acepta_json = {"Accept", "application/json"};

/// The token and its origin are two entries, which must be read and changed together.
std::mutex mutex_de_sesion;

struct Contestacion {
    uint16_t estado = 0;
    std::string cuerpo;

    // Integer division makes this true from 200 to 299.
    bool exito() const { return estado / 100 == 2; }
};

Intento<Contestacion> preguntar(red::Peticion peticion, const red::Ajustes& ajustes, size_t maximo,
                                std::stop_token parar) {
    if (!red::es_segura(peticion.url)) {
        return fallo(ErrorNube{ErrorNube::SinConexion, "la dirección debe empezar por https://"});
    }
    auto respuesta = red::Cliente(ajustes).enviar(std::move(peticion), parar);
    // A failed request and a failed read of the body are joined into one result, so a single check
    // below covers both.
    auto cuerpo = respuesta ? respuesta->texto(maximo) : fallo(respuesta.error());
    if (!cuerpo) return fallo(ErrorNube{ErrorNube::SinConexion, cuerpo.error().detalle});
    return Contestacion{respuesta->estado(), std::move(*cuerpo)};
}

template <class T>
Intento<T> leer(std::string_view cuerpo) {
    auto valor = json::leer<T>(cuerpo);
    // Covers a body that is no JSON as well as JSON that does not fit `T`.
    if (!valor) return fallo(ErrorNube{ErrorNube::Inesperada, valor.error()});
    return std::move(*valor);
}

Intento<> del_almacen(const Resultado<>& resultado) {
    if (!resultado) return fallo(ErrorNube{ErrorNube::Almacen, resultado.error()});
    return {};
}

}  // namespace

std::string mensaje_error(std::string_view cuerpo) {
    // A body that is no JSON becomes an empty value, which has no "error", so the fallback is
    // used. The cut at 200 characters keeps a whole error page out of the message.
    return json::leer(cuerpo).value_or(json::Valor())["error"].texto_o(
        base::primeros_caracteres(cuerpo, 200));
}

ErrorNube error_de_respuesta(uint16_t estado, std::string_view cuerpo) {
    // Gives the same error as calls that need a token and have none, so a caller handles a refused
    // session and a missing one alike.
    if (estado == 401) return {ErrorNube::SesionNecesaria};
    return {ErrorNube::Respuesta, mensaje_error(cuerpo), estado};
}

std::string origen_de(std::string_view direccion) {
    const auto url = red::Url::leer(base::recortar(direccion));
    return url ? url->origen() : "";
}

Intento<> olvidar_sesion(plataforma::AlmacenCredenciales& almacen) {
    const std::lock_guard cierre(mutex_de_sesion);
    // If this fails, the origin is left alone too and the pair stays whole. If only the second
    // deletion fails, what remains is an origin without a token, which `nuevo` takes for no
    // session.
    INTENTAR(del_almacen(almacen.borrar(clave_del_token)));
    return del_almacen(almacen.borrar(clave_del_origen));
}

ClienteNube ClienteNube::con_token(std::string_view direccion, std::optional<std::string> token) {
    direccion = base::recortar(direccion);
    while (direccion.ends_with('/')) direccion.remove_suffix(1);
    ClienteNube cliente;
    // The slashes at the end are gone by now, so the path is joined with exactly one.
    cliente.api_ = fmt::format("{}/api/v1", direccion);
    if (token && !base::recortar(*token).empty()) cliente.token_ = std::move(token);
    return cliente;
}

ClienteNube ClienteNube::nuevo(std::string_view direccion,
                               plataforma::AlmacenCredenciales& almacen) {
    const std::lock_guard cierre(mutex_de_sesion);
    // A token saved without its server could be anybody's, so it goes to nobody.
    const auto origen = almacen.leer(clave_del_origen);
    // Covers a store that cannot be read, an entry that does not exist, which is unequal to any
    // text, and the origin of another server.
    if (!origen || *origen != origen_de(direccion)) return con_token(direccion, {});
    // A failed read counts as no token, so the client is still made, without a session.
    return con_token(direccion, almacen.leer(clave_del_token).value_or(std::nullopt));
}

Intento<Usuario> ClienteNube::iniciar_sesion(plataforma::AlmacenCredenciales& almacen,
                                             std::string_view email, std::string_view clave,
                                             std::stop_token parar) {
    const json::Valor credenciales =
        json::Objeto{{"email", base::recortar(email)}, {"clave", clave}};
    red::Peticion peticion{"POST",
                           api_ + "/cuentas/login",
                           {acepta_json, {"Content-Type", "application/json; charset=utf-8"}},
                           json::a_texto(credenciales)};
    // No redirections here: they would carry the password along.
    const auto contestacion = INTENTAR(preguntar(std::move(peticion), {}, 10 << 20, parar));
    if (!contestacion.exito()) {
        // `error_de_respuesta` is not used here: it would turn a 401 into `SesionNecesaria` and
        // lose the server's own message about the sign-in.
        return fallo(ErrorNube{ErrorNube::Respuesta, mensaje_error(contestacion.cuerpo),
                               contestacion.estado});
    }
    auto sesion = INTENTAR(leer<SesionCreada>(contestacion.cuerpo));
    // Locked only once the answer is in. Held during the request, it would block `nuevo` and
    // `olvidar_sesion` for as long as the server took.
    const std::lock_guard cierre(mutex_de_sesion);
    if (const auto origen = origen_de(api_);
        almacen.leer(clave_del_origen).value_or("") != origen) {
        // In this order no failure leaves one server's token under another's name.
        INTENTAR(del_almacen(almacen.borrar(clave_del_token)));
        INTENTAR(del_almacen(almacen.guardar(clave_del_origen, origen)));
    }
    INTENTAR(del_almacen(almacen.guardar(clave_del_token, sesion.token)));
    // Comes after the last save, so a failure in the store leaves the client with the token it
    // had.
    token_ = std::move(sesion.token);
    return std::move(sesion.usuario);
}

Intento<> ClienteNube::cerrar_sesion(plataforma::AlmacenCredenciales& almacen,
                                     std::stop_token parar) {
    // The client's copy is emptied before the request, whatever comes of it.
    if (const auto token = std::exchange(token_, std::nullopt)) {
        // The result is ignored because signing out here must not depend on the server, and the
        // limits of 15 seconds keep a silent one from holding it up for long.
        std::ignore = preguntar({"POST", api_ + "/cuentas/logout", {red::portador(*token)}},
                                {.cabeceras = 15s, .inactividad = 15s}, 0, parar);
    }
    // Runs even if this client had no token, since the store may still hold one.
    return olvidar_sesion(almacen);
}

template <class T>
Intento<T> ClienteNube::obtener(std::string_view ruta, std::stop_token parar) const {
    red::Peticion peticion{.url = api_ + std::string(ruta), .cabeceras = {acepta_json}};
    // The token is optional, as the catalogue is also asked for without a session.
    if (token_) peticion.cabeceras.push_back(red::portador(*token_));
    const auto contestacion =
        INTENTAR(preguntar(std::move(peticion), {.redirecciones = true}, 32 << 20, parar));
    if (!contestacion.exito())
        return fallo(error_de_respuesta(contestacion.estado, contestacion.cuerpo));
    return leer<T>(contestacion.cuerpo);
}

Intento<Usuario> ClienteNube::yo(std::stop_token parar) const {
    // Without a token the answer is known, so no request is made.
    if (!token_) return fallo(ErrorNube{ErrorNube::SesionNecesaria});
    return obtener<Usuario>("/cuentas/yo", parar);
}

Intento<Catalogo> ClienteNube::catalogo(std::stop_token parar) const {
    return obtener<Catalogo>("/estilos", parar);
}

Intento<Descarga> ClienteNube::pedir_descarga(std::string_view id, std::stop_token parar) const {
    if (!token_) return fallo(ErrorNube{ErrorNube::SesionNecesaria});
    // The identifier is encoded because a `/` or `?` inside it would otherwise change the path
    // that is asked for.
    return obtener<Descarga>(fmt::format("/estilos/{}/descarga", base::codificar_porcentajes(id)),
                             parar);
}

}  // namespace tovel::tienda
