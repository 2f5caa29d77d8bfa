#pragma once

#include <chrono>
#include <stop_token>

#include "plataforma/sockets.hpp"
#include "publicar/api.hpp"
#include "publicar/registros.hpp"

// Signing in through the person's browser: OAuth 2.0 with PKCE and a loopback redirect.
namespace tovel::publicar {

/// `completo` adds, for YouTube, what playlists and captions need.
std::vector<std::string> alcances_para(Servicio servicio, bool completo);

struct RespuestaToken {
    std::string access_token;  ///< Never empty.
    std::optional<std::string> refresh_token;
    std::chrono::seconds expires_in{};
    std::vector<std::string> scope;
};

Intento<RespuestaToken> tokens_por_refresco(Api& api, const Extremos& extremos,
                                            const Cliente& cliente, const std::string& refresco);

/// A finished sign-in, not yet stored. `tokens` has a refresh token.
struct CuentaConectada {
    Cuenta cuenta;
    RespuestaToken tokens;
};

/// A sign-in that is listening for the browser. Dropping it stops listening.
class AutorizacionPendiente {
public:
    static Intento<AutorizacionPendiente> nueva(Servicio servicio, bool completo, Cliente cliente,
                                                Extremos extremos);

    /// What the person must open.
    const std::string& url() const { return url_; }

    /// Blocks until the browser comes back, shows it one of the two texts, and finds out who
    /// signed in. Requests that are not the awaited one are answered and ignored.
    Intento<CuentaConectada> esperar(std::string_view texto_listo, std::string_view texto_error,
                                     std::chrono::milliseconds plazo, std::stop_token parar) &&;

private:
    AutorizacionPendiente(plataforma::Escucha escucha, Servicio servicio, Cliente cliente,
                          Extremos extremos);

    Intento<std::string> esperar_codigo(std::string_view texto_listo, std::string_view texto_error,
                                        std::chrono::milliseconds plazo, std::stop_token parar);

    plataforma::Escucha escucha_;
    Servicio servicio_;
    Cliente cliente_;
    Extremos extremos_;
    std::string redirect_uri_;
    std::string state_;
    std::string verificador_;
    std::string url_;
};

}  // namespace tovel::publicar
