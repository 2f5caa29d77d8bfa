/*
 * Keeps the OAuth client and the connected accounts, and hands out access tokens for them. Account
 * data sits in a list on disk, the client in its own file, refresh tokens and the client secret in
 * the credential store, and access tokens in a map in memory. `token_acceso` answers from that map
 * while it can and otherwise goes through `refrescar`, which needs the account, its refresh token
 * and a client. Changes that touch several of these places run in a fixed order, so that a failure
 * halfway leaves a state that can be used or tried again.
 */
#include "publicar/cuentas.hpp"

#include "base/texto.hpp"
#include "i18n/i18n.hpp"
#include "publicar/lista_en_disco.hpp"

namespace tovel::publicar {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view archivo_de_cliente = "cliente.json";
constexpr std::string_view clave_de_cliente = "cliente";

// The prefix keeps accounts apart from the client's own key: even an account with the id "cliente"
// is stored as "cuenta:cliente".
std::string clave_de_cuenta(std::string_view id) {
    return fmt::format("cuenta:{}", id);
}

bool es_usable(const std::optional<Cliente>& cliente) {
    return cliente && !base::recortar(cliente->id).empty();
}

// No secret means deleting the stored one, so that a new client without a secret does not inherit
// that of the former client.
Intento<> poner_secreto(plataforma::AlmacenCredenciales& almacen,
                        const std::optional<std::string>& secreto) {
    return como(Error::Almacen, secreto ? almacen.guardar(clave_de_cliente, *secreto)
                                        : almacen.borrar(clave_de_cliente));
}

bool revocar(const Extremos& extremos, const std::string& refresco, std::stop_token parar) {
    const auto respuesta =
        Api(parar).enviar(peticion_con_formulario(extremos.revocar, {{"token", refresco}}));
    // 400 is the answer for a token that is no longer valid anyway.
    return respuesta && (respuesta->exito() || respuesta->estado() == 400);
}

}  // namespace

std::optional<Cliente> cargar_cliente(const Ruta& carpeta,
                                      plataforma::AlmacenCredenciales& almacen) {
    auto cliente = plataforma::leer_archivo_json<Cliente>(carpeta / archivo_de_cliente);
    if (!cliente) return std::nullopt;
    // A secret written in the file wins over the stored one. If the store fails, the client is
    // still returned, just without a secret.
    if (!cliente->secreto) cliente->secreto = almacen.leer(clave_de_cliente).value_or(std::nullopt);
    return *cliente;
}

std::shared_ptr<Cuentas> Cuentas::abrir(const Ruta& raiz_de_datos, plataforma::Almacen almacen,
                                        Extremos extremos) {
    const Ruta carpeta = carpeta_de_publicar(raiz_de_datos);
    // Has to come before the call below, which moves `almacen` away.
    auto cliente = cargar_cliente(carpeta, *almacen);
    return std::make_shared<Cuentas>(carpeta, std::move(almacen), std::move(extremos),
                                     std::move(cliente));
}

Cuentas::Cuentas(Ruta carpeta, plataforma::Almacen almacen, Extremos extremos,
                 std::optional<Cliente> cliente)
    : carpeta_(std::move(carpeta)),
      almacen_(std::move(almacen)),
      extremos_(std::move(extremos)),
      cuentas_(std::make_unique<ListaEnDisco<Cuenta>>(carpeta_ / "cuentas.json")),
      cliente_(es_usable(cliente) ? cliente : std::nullopt) {}

// Defined here because the header only declares `ListaEnDisco`, and destroying the `unique_ptr`
// needs the complete type.
Cuentas::~Cuentas() = default;

std::vector<Cuenta> Cuentas::listar() const {
    return cuentas_->copia();
}

std::optional<Cuenta> Cuentas::buscar(std::string_view id) const {
    return cuentas_->buscar(id);
}

Intento<> Cuentas::poner_cliente(std::optional<Cliente> cliente) {
    if (es_usable(cliente)) {
        // Saved before it is put to use: if saving fails, the client in memory and its tokens stay
        // as they were.
        INTENTAR(guardar_cliente(*cliente));
        usar_cliente(std::move(cliente));
        return {};
    }
    // The file goes first. If it cannot be deleted, the client in memory and its secret both
    // remain.
    INTENTAR(de_archivo(plataforma::borrar(carpeta_ / archivo_de_cliente)));
    usar_cliente(std::nullopt);
    return poner_secreto(*almacen_, std::nullopt);
}

Intento<> Cuentas::guardar_cliente(const Cliente& cliente) {
    INTENTAR(de_archivo(plataforma::crear_carpetas(carpeta_)));
    // Read before it is overwritten, so that it can be put back if the client file cannot be
    // written. The result of putting it back is ignored, as the caller needs the error of the
    // write.
    const auto anterior = INTENTAR(como(Error::Almacen, almacen_->leer(clave_de_cliente)));
    INTENTAR(poner_secreto(*almacen_, cliente.secreto));
    const auto escrito = escribir_archivo(carpeta_ / archivo_de_cliente, cliente);
    if (!escrito) std::ignore = poner_secreto(*almacen_, anterior);
    return escrito;
}

void Cuentas::usar_cliente(std::optional<Cliente> cliente) {
    cliente_.poner(std::move(cliente));
    // The remembered access tokens were obtained with the former client; dropping them makes the
    // next `token_acceso` refresh with the new one.
    tokens_.poner({});
}

Intento<AutorizacionPendiente> Cuentas::empezar_conexion(Servicio servicio, bool completo) const {
    auto actual = cliente();
    if (!actual) return fallar(Error::SinCliente);
    return AutorizacionPendiente::nueva(servicio, completo, std::move(*actual), extremos_);
}

Intento<Cuenta> Cuentas::terminar_conexion(AutorizacionPendiente pendiente, std::stop_token parar) {
    return guardar_conectada(INTENTAR(std::move(pendiente).esperar(
        i18n::t("publicar-navegador-listo"), i18n::t("publicar-navegador-error"), 300s, parar)));
}

Intento<Cuenta> Cuentas::guardar_conectada(CuentaConectada conectada) {
    const auto& [cuenta, tokens] = conectada;
    // The refresh token is stored before the account is listed, so a failing store does not leave
    // a new account in the list without its token.
    INTENTAR(como(Error::Almacen, almacen_->guardar(clave_de_cuenta(cuenta.id),
                                                    tokens.refresh_token.value_or(""))));
    recordar(cuenta.id, tokens);
    INTENTAR(cuentas_->poner(cuenta));
    return cuenta;
}

Intento<bool> Cuentas::desconectar(const std::string& id, std::stop_token parar) {
    // With no token there is nothing to revoke; one that cannot be read may well be alive.
    const auto refresco = almacen_->leer(clave_de_cuenta(id));
    // True when the store holds no token or the service accepted the revocation; false when the
    // store cannot be read or the request fails. Either way the local removal goes on.
    const bool revocado = refresco && (!*refresco || revocar(extremos_, **refresco, parar));
    // The list comes last, so if the store refuses to delete, the account is still visible and can
    // be disconnected again.
    INTENTAR(como(Error::Almacen, almacen_->borrar(clave_de_cuenta(id))));
    tokens_.con([&](auto& tokens) { tokens.erase(id); });
    INTENTAR(cuentas_->quitar(id));
    return revocado;
}

Intento<std::string> Cuentas::token_acceso(const std::string& id, std::stop_token parar) {
    auto vigente = tokens_.con([&](const auto& tokens) -> std::optional<std::string> {
        const auto* token = base::buscar(tokens, id);
        // The margin leaves time to use the token: one with 59 seconds left is refreshed, one with
        // 61 is returned. The text is copied out inside `con`, and the network request happens
        // after it ends.
        if (token && base::Reloj::now() + 60s < token->caduca) return token->texto;
        return std::nullopt;
    });
    return vigente ? std::move(*vigente) : refrescar(id, parar);
}

Intento<std::string> Cuentas::refrescar(const std::string& id, std::stop_token parar) {
    // Another program may have connected it, and left an upload of it in the shared registry.
    if (!buscar(id)) cuentas_->releer();
    if (!buscar(id)) return fallar(Error::SinCuenta, id);
    const auto refresco = INTENTAR(como(Error::Almacen, almacen_->leer(clave_de_cuenta(id))));
    // An unreadable store was already reported as `Almacen`; reaching this with nothing means the
    // account has no token and must be connected again.
    if (!refresco) return fallar(Error::SinCuenta, id);
    const auto actual = cliente();
    if (!actual) return fallar(Error::SinCliente);

    Api api(parar);
    const auto tokens = INTENTAR(tokens_por_refresco(api, extremos_, *actual, *refresco));
    // An empty one is no token: it must not take the place of the one that works.
    if (const auto nuevo = tokens.refresh_token.value_or("");
        !nuevo.empty() && nuevo != *refresco) {
        // Stored before the access token is handed out. If this fails, so does the call, rather
        // than going on with a replaced token that was not kept.
        INTENTAR(como(Error::Almacen, almacen_->guardar(clave_de_cuenta(id), nuevo)));
    }
    recordar(id, tokens);
    return tokens.access_token;
}

void Cuentas::recordar(const std::string& id, const RespuestaToken& tokens) {
    tokens_.con([&](auto& recordados) {
        // The service gives a lifetime, not a moment: 3600 seconds received at 10:00 expire at
        // 11:00 by the local clock.
        recordados[id] = {tokens.access_token, base::Reloj::now() + tokens.expires_in};
    });
}

}  // namespace tovel::publicar
