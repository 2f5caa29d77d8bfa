/*
 * Connects an account through the OAuth authorization code flow with PKCE, using a listener on the
 * loopback address. nueva opens the port first, because the redirect address contains it, and
 * builds the address for the browser. esperar then waits for the redirect, exchanges its code for
 * tokens and asks the service whose account it is. The random state and verifier belong to one
 * attempt and tie the redirect and the exchange to it. Later renewals go through
 * tokens_por_refresco, which shares the token request with the first exchange.
 */
#include "publicar/oauth.hpp"

#include "base/codificacion.hpp"
#include "base/hash.hpp"
#include "base/texto.hpp"
#include "base/tiempo.hpp"
#include "plataforma/azar.hpp"

namespace tovel::publicar {
namespace {

using namespace std::chrono_literals;

// These bound one browser request, to 65536 bytes and five seconds, so a connection that sends
// nothing cannot use up the whole wait for the redirect.
constexpr size_t maximo_de_peticion = 64 << 10;
constexpr auto plazo_de_peticion = 5s;

// Serves both grants: the caller passes the fields of its own grant, and the client's identity is
// added here.
Intento<RespuestaToken> pedir_tokens(Api& api, const Extremos& extremos, const Cliente& cliente,
                                     red::Campos campos) {
    campos.emplace_back("client_id", cliente.id);
    // A client without a secret leaves the field out rather than sending it empty.
    if (cliente.secreto) campos.emplace_back("client_secret", *cliente.secreto);
    const auto valor = INTENTAR(api.pedir_json(peticion_con_formulario(extremos.token, campos)));

    // Capped at a year, so that adding it to the clock cannot overflow.
    const auto vida = std::min<uint64_t>(valor["expires_in"].natural().value_or(3600), 365 * 86400);
    RespuestaToken tokens{.access_token = valor["access_token"].texto_o(),
                          .expires_in = std::chrono::seconds(vida)};
    if (tokens.access_token.empty()) return fallar(Error::Formato, "sin access_token");
    // A renewal often brings no new refresh token, so its absence is not an error here; esperar,
    // which needs one, checks for itself.
    if (const auto* refresco = valor["refresh_token"].texto()) tokens.refresh_token = *refresco;
    const auto concedidos = valor["scope"].texto_o();
    // The scopes come as one text separated by spaces. They are those granted, which can be fewer
    // than those requested, and identificar stores them in the account.
    for (const auto alcance : base::palabras(concedidos)) tokens.scope.emplace_back(alcance);
    return tokens;
}

Intento<Cuenta> identificar(Api& api, const Extremos& extremos, Servicio servicio,
                            const RespuestaToken& tokens) {
    const auto identidad = INTENTAR(api.obtener_json(extremos.userinfo, tokens.access_token));
    const auto sujeto = identidad["sub"].texto_o();
    // The subject is the stable identifier of the person, and the account id falls back on it, so
    // an answer without it is useless.
    if (sujeto.empty()) return fallar(Error::Formato, "userinfo sin sub");
    Cuenta cuenta{.servicio = servicio,
                  .nombre = identidad["name"].texto_o(),
                  .email = identidad["email"].texto_o(),
                  .alcances = tokens.scope,
                  .conectada = ahora_texto()};
    if (const auto* foto = identidad["picture"].texto()) cuenta.foto = *foto;

    // A YouTube account is shown as its channel, so the channel's title and picture replace those
    // of the person. If the answer names no channel, the person's stay and canal is left unset.
    if (servicio == Servicio::YouTube) {
        const auto canales = INTENTAR(api.obtener_json(
            extremos.api + "/youtube/v3/channels?part=snippet&mine=true", tokens.access_token));
        const auto& canal = canales["items"][0];
        if (auto id = canal["id"].texto_o(); !id.empty()) cuenta.canal = std::move(id);
        cuenta.nombre = canal["snippet"]["title"].texto_o(cuenta.nombre);
        const auto* foto = canal["snippet"]["thumbnails"]["default"]["url"].texto();
        if (foto) cuenta.foto = *foto;
    }
    // The channel is preferred to the subject, so two channels of one person get different ids,
    // while connecting the same channel again gives the same id.
    cuenta.id = fmt::format("{}:{}", clave_de(servicio), cuenta.canal.value_or(sujeto));
    return cuenta;
}

/// The query of a request for "/". One size and one deadline bound the whole request.
std::optional<std::string> leer_consulta(plataforma::Conexion& conexion, base::Instante limite,
                                         const std::stop_token& parar) {
    // The nearer limit wins: with two seconds left of the overall wait, the request gets two, not
    // five.
    limite = std::min(limite, base::Reloj::now() + plazo_de_peticion);
    size_t cabe = maximo_de_peticion;
    const auto leer = [&] {
        // Size and time are both worked out again for each line: after a first line of 600 bytes,
        // 64936 remain. A failed read becomes an empty line, which ends the header loop below.
        auto linea = conexion.leer_linea(cabe, limite - base::Reloj::now(), parar).value_or("");
        cabe -= linea.size();
        return linea;
    };
    const auto primera = leer();
    // Closing with headers unread would reset the connection before the browser has its page.
    for (auto linea = primera; !linea.empty() && linea != "\r\n";) linea = leer();

    const auto campos = base::palabras(primera);
    // A request line such as "GET /?code=x&state=y HTTP/1.1" has its target in second place; with
    // fewer than two words there is no target to read.
    if (campos.size() < 2) return std::nullopt;
    const auto [ruta, consulta] =
        base::partir_en_dos(campos[1], "?").value_or(std::pair(campos[1], ""));
    // Browsers also ask for things like /favicon.ico. Those get no query, and the caller answers
    // 404 and goes on waiting.
    if (ruta != "/") return std::nullopt;
    return std::string(consulta);
}

std::string pagina(std::string_view texto) {
    // Refusals carry no text, so they are sent with an empty body and a length of 0.
    if (texto.empty()) return {};
    // The ampersand must come first; done later, it would turn the "&lt;" made from "<" into
    // "&amp;lt;".
    auto escapado = base::reemplazar(texto, "&", "&amp;");
    escapado = base::reemplazar(base::reemplazar(escapado, "<", "&lt;"), ">", "&gt;");
    return fmt::format(
        R"(<!doctype html><html><head><meta charset="utf-8"><title>tovel</title></head>)"
        R"(<body style="font-family:system-ui,sans-serif;background:#16181d;color:#e8e8e8;)"
        R"(display:flex;align-items:center;justify-content:center;height:100vh;margin:0">)"
        R"(<p style="font-size:20px">{}</p></body></html>)",
        escapado);
}

void responder_navegador(plataforma::Conexion& conexion, std::string_view estado,
                         std::string_view texto = {}) {
    const auto cuerpo = pagina(texto);
    // The outcome of the write is dropped on purpose: a browser that has closed the connection
    // must not spoil a code that has already arrived.
    std::ignore =
        conexion.escribir(fmt::format("HTTP/1.1 {}\r\nContent-Type: text/html; charset=utf-8\r\n"
                                      "Content-Length: {}\r\nConnection: close\r\n\r\n{}",
                                      estado, cuerpo.size(), cuerpo));
}

}  // namespace

std::vector<std::string> alcances_para(Servicio servicio, bool completo) {
    const std::string prefijo = "https://www.googleapis.com/auth/";
    std::vector<std::string> alcances = {"openid", "email", "profile"};
    // Drive returns early, so completo has no effect on it. The three scopes above are the ones
    // that let identificar read who the person is.
    if (servicio == Servicio::Drive) {
        alcances.push_back(prefijo + "drive.file");
        return alcances;
    }
    alcances.push_back(prefijo + "youtube.upload");
    alcances.push_back(prefijo + "youtube.readonly");
    if (completo) alcances.emplace_back(alcance_completo);
    return alcances;
}

Intento<RespuestaToken> tokens_por_refresco(Api& api, const Extremos& extremos,
                                            const Cliente& cliente, const std::string& refresco) {
    // The result may have no refresh_token; the one passed in then remains the one to keep.
    return pedir_tokens(api, extremos, cliente,
                        {{"grant_type", "refresh_token"}, {"refresh_token", refresco}});
}

// Members are initialised in the order of their declaration, so escucha_ must be declared before
// redirect_uri_, which reads its port. 24 random bytes give a state of 32 characters, and 48 give
// a verifier of 64, within the 43 to 128 that PKCE allows.
AutorizacionPendiente::AutorizacionPendiente(plataforma::Escucha escucha, Servicio servicio,
                                             Cliente cliente, Extremos extremos)
    : escucha_(std::move(escucha)),
      servicio_(servicio),
      cliente_(std::move(cliente)),
      extremos_(std::move(extremos)),
      redirect_uri_(fmt::format("http://127.0.0.1:{}", escucha_.puerto())),
      state_(base::a_base64_url(plataforma::bytes_al_azar(24))),
      verificador_(base::a_base64_url(plataforma::bytes_al_azar(48))) {}

Intento<AutorizacionPendiente> AutorizacionPendiente::nueva(Servicio servicio, bool completo,
                                                            Cliente cliente, Extremos extremos) {
    auto escucha = INTENTAR(como(Error::Archivo, plataforma::Escucha::abrir()));
    AutorizacionPendiente pendiente(std::move(escucha), servicio, std::move(cliente),
                                    std::move(extremos));
    // Only the hash of the verifier travels through the browser; the verifier itself is sent
    // later, with the code. Offline access together with the consent prompt makes the service
    // issue a refresh token, without which esperar fails.
    const red::Campos consulta = {
        {"client_id", pendiente.cliente_.id},
        {"redirect_uri", pendiente.redirect_uri_},
        {"response_type", "code"},
        {"scope", base::unir(alcances_para(servicio, completo), " ")},
        {"code_challenge", base::a_base64_url(base::sha256(pendiente.verificador_))},
        {"code_challenge_method", "S256"},
        {"state", pendiente.state_},
        {"access_type", "offline"},
        {"prompt", "select_account consent"},
        {"include_granted_scopes", "true"},
    };
    pendiente.url_ = pendiente.extremos_.autorizar + '?' + red::codificar_formulario(consulta);
    return pendiente;
}

Intento<std::string> AutorizacionPendiente::esperar_codigo(std::string_view texto_listo,
                                                           std::string_view texto_error,
                                                           std::chrono::milliseconds plazo,
                                                           std::stop_token parar) {
    // The listener now belongs to this call and is destroyed on every return, so an attempt can be
    // waited for only once.
    auto escucha = std::move(escucha_);
    const auto limite = base::Reloj::now() + plazo;
    for (;;) {
        if (parar.stop_requested()) return fallar(Error::Cancelada);
        // Recomputed on each turn against a fixed limit, so stray connections do not prolong the
        // wait.
        const auto queda = limite - base::Reloj::now();
        if (queda <= 0s) return fallar(Error::Tiempo);
        auto conexion = INTENTAR(como(Error::Archivo, escucha.aceptar(queda, parar)));
        // aceptar can succeed without a connection; the next turn then looks at the stop request
        // and the deadline again.
        if (!conexion) continue;

        const auto consulta = leer_consulta(*conexion, limite, parar);
        if (!consulta) {
            responder_navegador(*conexion, "404 Not Found");
            continue;
        }
        auto campos = red::leer_formulario(*consulta);
        // Any program on the machine can reach the port. A request with another state can neither
        // end the wait nor supply a code; it gets a 400 and the loop goes on.
        const bool es_la_nuestra = campos["state"] == state_;
        if (es_la_nuestra && campos.contains("error")) {
            responder_navegador(*conexion, "200 OK", texto_error);
            // A refusal by the person arrives here as a code such as "access_denied", which
            // becomes the detail.
            return fallar(Error::Autorizacion, campos["error"]);
        }
        if (es_la_nuestra && !campos["code"].empty()) {
            responder_navegador(*conexion, "200 OK", texto_listo);
            return campos["code"];
        }
        responder_navegador(*conexion, "400 Bad Request");
    }
}

Intento<CuentaConectada> AutorizacionPendiente::esperar(std::string_view texto_listo,
                                                        std::string_view texto_error,
                                                        std::chrono::milliseconds plazo,
                                                        std::stop_token parar) && {
    const auto codigo = INTENTAR(esperar_codigo(texto_listo, texto_error, plazo, parar));
    // The service compares these with the first request: the verifier must hash to the challenge
    // sent then, and the redirect address must be the same text.
    const red::Campos canje = {{"grant_type", "authorization_code"},
                               {"code", codigo},
                               {"code_verifier", verificador_},
                               {"redirect_uri", redirect_uri_}};
    Api api(parar);
    auto tokens = INTENTAR(pedir_tokens(api, extremos_, cliente_, canje));
    // Checked before asking for the profile: without a refresh token the account would stop
    // working when the access token expires.
    if (!tokens.refresh_token) return fallar(Error::Formato, "sin refresh_token");
    auto cuenta = INTENTAR(identificar(api, extremos_, servicio_, tokens));
    return CuentaConectada{std::move(cuenta), std::move(tokens)};
}

}  // namespace tovel::publicar
