/*
 * Plays both ends of a sign-in: the browser that consents or refuses, and the server that trades
 * codes for tokens. volver_del_navegador checks the sign-in address, stores its query under a new
 * code and visits the redirect address. dar_tokens later takes that code, compares the exchange
 * with the stored query and issues the tokens with the scopes asked for. A refresh token then
 * yields further access tokens until revocar removes it.
 */
#include <future>

#include "apoyo/apoyo.hpp"
#include "base/codificacion.hpp"
#include "base/utiles.hpp"
#include "servicios/google.hpp"

namespace tovel::servicios {

using apoyo::bien;
using apoyo::con_json;
using json::Objeto;

std::string Google::consentir(const std::string& url) {
    return volver_del_navegador(url, true);
}

std::string Google::negarse(const std::string& url) {
    return volver_del_navegador(url, false);
}

std::string Google::volver_del_navegador(const std::string& url, bool consiente) {
    EXPECT_THAT(url, testing::StartsWith(extremos().autorizar + '?'));
    EXPECT_THAT(url, Not(testing::HasSubstr(*cliente().secreto)));
    auto pedido = red::leer_formulario(url.substr(url.find('?') + 1));
    EXPECT_EQ(pedido["client_id"], cliente().id);
    EXPECT_EQ(pedido["response_type"], "code");
    EXPECT_EQ(pedido["code_challenge_method"], "S256");
    EXPECT_EQ(pedido["access_type"], "offline");
    EXPECT_THAT(pedido["redirect_uri"], testing::MatchesRegex("http://127\\.0\\.0\\.1:[0-9]+"));
    EXPECT_GE(pedido["state"].size(), 32u);

    // Starts as a refusal; consent replaces the second field with a code, and state goes back
    // unchanged either way.
    red::Campos vuelta = {{"state", pedido["state"]}, {"error", "access_denied"}};
    if (consiente) {
        vuelta[1] = {"code", servidor_.a_solas([&] { return nuevo_secreto("4/código"); })};
        // The whole query is kept, since dar_tokens needs its challenge, redirect address and
        // scopes. It must be stored before the redirect is visited, because the client may
        // exchange the code as soon as it gets it.
        servidor_.a_solas([&] { codigos_[vuelta[1].second] = pedido; });
    }
    const auto regreso = pedido["redirect_uri"] + "/?" + red::codificar_formulario(vuelta);
    return bien(bien(red::Cliente().enviar({.url = regreso})).texto());
}

publicar::Cuenta Google::conectar(publicar::Cuentas& cuentas, publicar::Servicio servicio,
                                  bool completo) {
    if (!cuentas.cliente()) bien(cuentas.poner_cliente(cliente()));
    auto pendiente = bien(cuentas.empezar_conexion(servicio, completo));
    // The visit to the redirect address runs in another thread while this one goes on to
    // terminar_conexion. The future needs a name: a discarded one would wait here for the visit to
    // end. The address is read before pendiente is moved.
    const auto navegador =
        std::async(std::launch::async, &Google::consentir, this, pendiente.url());
    return bien(cuentas.terminar_conexion(std::move(pendiente)));
}

Google::Respuesta Google::dar_tokens(const Peticion& peticion) {
    if (peticion.cabecera("content-type") != "application/x-www-form-urlencoded") {
        return mal(peticion, "not a form");
    }
    if (peticion.parametro("client_id") != cliente().id ||
        peticion.parametro("client_secret") != cliente().secreto) {
        return con_json(Objeto{{"error", "invalid_client"}}, 401);
    }
    const auto rechazo = con_json(Objeto{{"error", "invalid_grant"}}, 400);
    Objeto tokens{{"expires_in", 3599}};
    std::string alcances;
    if (peticion.parametro("grant_type") == "authorization_code") {
        // extract takes the code out of the map, so it works once: a second exchange gets
        // invalid_grant, and so does one that follows a failed check.
        auto codigo = codigos_.extract(peticion.parametro("code"));
        if (!codigo) return rechazo;
        auto& pedido = codigo.mapped();
        const auto verificador = peticion.parametro("code_verifier");
        // PKCE: the verifier has at least 43 characters, and the base64url of its SHA-256 must
        // equal the challenge sent at the start.
        if (verificador.size() < 43 ||
            base::a_base64_url(base::sha256(verificador)) != pedido["code_challenge"] ||
            peticion.parametro("redirect_uri") != pedido["redirect_uri"]) {
            return mal(peticion, "not the one who began the sign-in");
        }
        const auto refresco = nuevo_secreto("refresco");
        refrescos_[refresco] = alcances = pedido["scope"];
        tokens["refresh_token"] = refresco;
    } else if (peticion.parametro("grant_type") == "refresh_token") {
        const auto* concedidos = base::buscar(refrescos_, peticion.parametro("refresh_token"));
        if (!concedidos) return rechazo;
        // The refresh token stays valid and is not sent again; the new access token gets the same
        // scopes.
        alcances = *concedidos;
    } else {
        return mal(peticion, "no such grant");
    }
    const auto acceso = nuevo_secreto("acceso");
    accesos_[acceso] = alcances;
    tokens["access_token"] = acceso;
    tokens["scope"] = alcances;
    return con_json(tokens);
}

Google::Respuesta Google::revocar(const Peticion& peticion) {
    // erase gives the number of entries removed, so a known refresh token gives 200 and anything
    // else 400. Access tokens already issued are left alone.
    return {refrescos_.erase(peticion.parametro("token")) ? 200 : 400};
}

Google::Respuesta Google::dar_identidad(const Peticion&) {
    return con_json(Objeto{{"sub", "108"}, {"name", "Ana Ruiz"}, {"email", "ana@example.org"}});
}

Google::Respuesta Google::dar_canal(const Peticion& peticion) {
    if (peticion.parametro("mine") != "true") return mal(peticion, "whose channel?");
    json::Lista canales;
    // A person without a channel is an empty list with status 200, not an error.
    if (!canal_.empty())
        canales.push_back(Objeto{{"id", canal_}, {"snippet", Objeto{{"title", "Canal de Ana"}}}});
    return con_json(Objeto{{"items", canales}});
}

}  // namespace tovel::servicios
