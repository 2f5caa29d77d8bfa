/*
 * Lists, connects and removes the accounts used for publishing, shows an account's playlists and
 * sets the client that connections use. `orden_cuentas` picks the `hacer` overload for the action
 * in the order and hands it the shared `Subidas`. The actions that change something ask for a
 * person at the terminal before anything else, while the two listings do not. Prompts and links go
 * through `decir`, and the returned `SalidaOrden` holds the result as text and as JSON.
 */
#include "base/json/json.hpp"
#include "base/texto.hpp"
#include "cli/publicar/comun.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/escritorio.hpp"
#include "plataforma/terminal.hpp"

namespace tovel::cli {
namespace {

using i18n::t;
using publicar::Subidas;

// The separator goes inside, so an account with a channel adds nothing, not even blanks.
std::string aviso_sin_canal(const publicar::Cuenta& cuenta, std::string_view separador) {
    return cuenta.sin_canal() ? fmt::format("{}({})", separador, t("cli-cuentas-sin-canal")) : "";
}

// Trims the text, and treats one made of blanks as not given: `  abc ` gives `abc`, and three
// blanks give none.
std::optional<std::string> no_en_blanco(const std::optional<std::string>& texto) {
    if (!texto || base::recortar(*texto).empty()) return std::nullopt;
    return std::string(base::recortar(*texto));
}

Respuesta hacer(const accion_cuentas::Listar&, Subidas& subidas) {
    const auto cuentas = subidas.cuentas().listar();
    // A missing client is reported beside the accounts, not as a failure, so both notices can
    // appear in one listing.
    const bool hay_cliente = subidas.cuentas().cliente().has_value();
    std::vector<std::string> lineas;
    for (const auto& cuenta : cuentas) {
        lineas.push_back(fmt::format(
            "{}  {}  {}{}{}", cuenta.id, nombre_de(cuenta.servicio), cuenta.nombre,
            cuenta.email.empty() ? "" : " <" + cuenta.email + ">", aviso_sin_canal(cuenta, "  ")));
    }
    if (cuentas.empty()) lineas.push_back(t("cli-cuentas-ninguna"));
    if (!hay_cliente) lineas.push_back(t("publicar-error-sin-cliente"));
    return SalidaOrden{base::unir(lineas, "\n"),
                       json::Objeto{{"cuentas", json::a_valor(cuentas)},
                                    {"cliente", hay_cliente ? "propio" : "ninguno"}}};
}

Respuesta hacer(const accion_cuentas::Conectar& accion, Subidas& subidas) {
    INTENTAR(exigir_persona());
    const auto servicio = INTENTAR(servicio_del_argumento(accion.servicio));
    // A connection has two halves: this one yields the link to open, and `terminar_conexion`
    // completes it once the person has been sent there.
    auto pendiente =
        INTENTAR(traducido(subidas.cuentas().empezar_conexion(servicio, accion.completo)));
    // The link is written before the browser is tried, so it is on screen whatever happens next.
    decir(fmt::format("{}\n{}\n\n", t("cli-cuentas-abre", {{"servicio", nombre_de(servicio)}}),
                      pendiente.url()));
    // Without a browser, the person still has the link.
    std::ignore = plataforma::abrir_con_el_sistema(pendiente.url());
    decir(t("cli-cuentas-esperando") + '\n');
    const auto cuenta =
        INTENTAR(traducido(subidas.cuentas().terminar_conexion(std::move(pendiente))));
    return SalidaOrden{t("cli-cuentas-conectada", {{"nombre", cuenta.nombre}, {"id", cuenta.id}}) +
                           aviso_sin_canal(cuenta, " "),
                       json::a_valor(cuenta)};
}

Respuesta hacer(const accion_cuentas::Quitar& accion, Subidas& subidas) {
    INTENTAR(exigir_persona());
    const auto& id = accion.cuenta;
    // Looked up first, so that a mistyped id gets its own message instead of an error from
    // disconnecting.
    if (!subidas.cuentas().buscar(id)) return fallo(t("cli-cuentas-no-existe", {{"id", id}}));
    // False still means that the account was removed, but without being revoked; the answer is a
    // success with another text.
    const bool revocada = INTENTAR(traducido(subidas.cuentas().desconectar(id)));
    return SalidaOrden{
        t(revocada ? "cli-cuentas-quitada" : "cli-cuentas-quitada-sin-revocar", {{"id", id}}),
        json::Objeto{{"cuenta", id}, {"revocada", revocada}}};
}

Respuesta hacer(const accion_cuentas::Listas& accion, Subidas& subidas) {
    const auto listas = INTENTAR(traducido(subidas.listas_reproduccion(accion.cuenta)));
    std::vector<std::string> lineas;
    json::Lista valores;
    // Each playlist goes into both forms in the same pass, so the text and the JSON keep the same
    // order.
    for (const auto& [id, titulo] : listas) {
        lineas.push_back(id + "  " + titulo);
        valores.push_back(json::Objeto{{"id", id}, {"titulo", titulo}});
    }
    return SalidaOrden{base::unir(lineas, "\n"), valores};
}

Respuesta hacer(const accion_cuentas::Cliente& accion, Subidas& subidas) {
    INTENTAR(exigir_persona());
    // Removing wins over any id or secret given in the same order.
    if (accion.quitar) {
        INTENTAR(traducido(subidas.cuentas().poner_cliente(std::nullopt)));
        return SalidaOrden{t("cli-cuentas-cliente-quitado"), json::Objeto{{"cliente", nullptr}}};
    }
    // The id is checked before the secret is asked for, so nobody types a secret for an order that
    // will be refused.
    const auto id = no_en_blanco(accion.id);
    if (!id) return fallo(t("cli-cuentas-cliente-falta-id"));
    auto secreto = accion.secreto;
    // A lone `-` asks for the secret at the terminal; any other value is used as given.
    if (secreto == "-") {
        // Typed here, it stays out of the shell's history and other users' process lists.
        decir(t("ajustes-cuentas-cliente-secreto") + ": ");
        secreto = INTENTAR(plataforma::leer_linea_oculta());
        // Leaves the prompt's line before the result is printed.
        decir("\n");
    }
    // A blank secret is stored as none. The answer below names the id and leaves the secret out.
    INTENTAR(
        traducido(subidas.cuentas().poner_cliente(publicar::Cliente{*id, no_en_blanco(secreto)})));
    return SalidaOrden{t("cli-cuentas-cliente-puesto", {{"id", *id}}),
                       json::Objeto{{"cliente", *id}}};
}

}  // namespace

Respuesta orden_cuentas(const orden::Cuentas& orden, Subidas& subidas) {
    // Every action of the variant needs a `hacer` overload above, or this does not compile. An
    // order without an action lists the accounts.
    return std::visit([&](const auto& accion) { return hacer(accion, subidas); },
                      orden.accion.value_or(accion_cuentas::Listar{}));
}

Respuesta manejar(const orden::Cuentas& orden) {
    auto subidas = abrir_subidas();
    return orden_cuentas(orden, subidas);
}

}  // namespace tovel::cli
