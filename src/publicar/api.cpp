/*
 * Sends the requests of the publishing code and turns whatever goes wrong into its `Error` type. A
 * request is built by one of the `peticion_con_` functions or by `obtener_json`, goes out through
 * `Api::enviar`, and its answer is read by `leer_respuesta_json`. Transport failures are
 * translated by `fallo_de_red` and refused requests by `error_de_respuesta`, so callers can decide
 * by error type without knowing the HTTP layer.
 */
#include "publicar/api.hpp"

#include "base/json/json.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"

namespace tovel::publicar {
namespace {

// Reasons reported as `Error::Cuota`; any other reason ends up as `Error::Http` with its status.
constexpr std::string_view razones_de_cuota[] = {"quotaExceeded", "rateLimitExceeded",
                                                 "dailyLimitExceeded", "uploadLimitExceeded",
                                                 "userRateLimitExceeded"};

// Keeps three cases apart: a cancelled request, which carries no detail, trouble with a local
// file, and everything else, which counts as network trouble.
std::unexpected<Error> fallo_de_red(const red::Error& error) {
    if (error.causa == red::Error::Causa::Cancelada) return fallar(Error::Cancelada);
    const bool local = error.causa == red::Error::Causa::Archivo;
    return fallar(local ? Error::Archivo : Error::Red, error.detalle);
}

std::string con_explicacion(const std::string& razon, const std::string& explicacion) {
    return explicacion.empty() ? razon : razon + ": " + explicacion;
}

}  // namespace

Extremos Extremos::google() {
    return {
        .autorizar = "https://accounts.google.com/o/oauth2/v2/auth",
        .token = "https://oauth2.googleapis.com/token",
        .revocar = "https://oauth2.googleapis.com/revoke",
        .userinfo = "https://openidconnect.googleapis.com/v1/userinfo",
        .api = "https://www.googleapis.com",
        .subida = "https://www.googleapis.com/upload",
    };
}

Error error_de_respuesta(uint16_t estado, std::string_view cuerpo) {
    // A body that is not JSON, such as a proxy's HTML page, becomes a null value, so the lookups
    // below find nothing and the status still gets reported.
    const auto valor = json::leer(cuerpo).value_or(json::Valor());
    const auto& error = valor["error"];
    // The type of "error" tells the two forms apart: OAuth sends a string there, the APIs an
    // object. So {"error":"invalid_grant"} returns `Revocada` here, while
    // {"error":{"message":"m"}} goes on below.
    if (const auto* codigo = error.texto()) {
        if (*codigo == "invalid_grant") return {Error::Revocada};
        return {Error::Http, con_explicacion(*codigo, valor["error_description"].texto_o()),
                estado};
    }
    const auto mensaje = error["message"].texto_o();
    const std::string* primera = nullptr;
    for (const auto& causa : error["errors"].elementos()) {
        const auto* razon = causa["reason"].texto();
        if (!razon) continue;
        // The reasons are searched until a quota one turns up, so it wins even when it is listed
        // after another. With "quotaExceeded" and message "m" the text is "quotaExceeded: m".
        if (base::contiene(razones_de_cuota, *razon))
            return {Error::Cuota, *razon + ": " + mensaje};
        if (!primera) primera = razon;
    }
    return {Error::Http, primera ? con_explicacion(*primera, mensaje) : mensaje, estado};
}

Error error_de_respuesta(red::Respuesta& respuesta) {
    return error_de_respuesta(respuesta.estado(), respuesta.texto().value_or(""));
}

Intento<json::Valor> leer_respuesta_json(red::Respuesta& respuesta) {
    const auto cuerpo = respuesta.texto();
    // The order matters: a body cut off by the network is a network error whatever the status, and
    // a refusal is recognised before its body could be mistaken for a result.
    if (!cuerpo) return fallo_de_red(cuerpo.error());
    if (!respuesta.exito()) return fallo(error_de_respuesta(respuesta.estado(), *cuerpo));
    if (base::recortar(*cuerpo).empty()) return json::Valor();
    return como(Error::Formato, json::leer(*cuerpo));
}

Api::Api(std::stop_token parar, std::chrono::milliseconds plazo)
    : cliente_({.cabeceras = plazo, .inactividad = plazo}), parar_(std::move(parar)) {}

Intento<red::Respuesta> Api::enviar(red::Peticion peticion) {
    auto respuesta = cliente_.enviar(std::move(peticion), parar_);
    // Only a failed exchange is an error here. An answer such as 404 or 308 comes back as a
    // success, and the caller has to look at its status.
    if (!respuesta) return fallo_de_red(respuesta.error());
    return std::move(*respuesta);
}

Intento<json::Valor> Api::pedir_json(red::Peticion peticion) {
    peticion.cabeceras.emplace_back("Accept", "application/json");
    auto respuesta = INTENTAR(enviar(std::move(peticion)));
    return leer_respuesta_json(respuesta);
}

Intento<json::Valor> Api::obtener_json(std::string url, std::string_view token) {
    return pedir_json({.url = std::move(url), .cabeceras = {red::portador(token)}});
}

Intento<json::Valor> Api::enviar_json(std::string url, std::string_view token,
                                      const json::Valor& cuerpo) {
    return pedir_json(peticion_con_json(std::move(url), token, cuerpo));
}

red::Peticion peticion_con_json(std::string url, std::string_view token,
                                const json::Valor& cuerpo) {
    return {"POST",
            std::move(url),
            {red::portador(token), {"Content-Type", "application/json; charset=UTF-8"}},
            json::a_texto(cuerpo)};
}

// Adds no bearer header; whatever identifies the caller has to be among `campos`.
red::Peticion peticion_con_formulario(std::string url, const red::Campos& campos) {
    return {"POST",
            std::move(url),
            {{"Content-Type", "application/x-www-form-urlencoded"}},
            red::codificar_formulario(campos)};
}

}  // namespace tovel::publicar
