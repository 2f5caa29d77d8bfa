/*
 * Runs the account operations behind the settings section: connecting, disconnecting, and storing
 * or removing the OAuth client. Each one launches a job whose first lambda works on its own copy
 * of the registry pointer, and whose second writes the outcome into the members that the drawing
 * code reads. They share `trabajo_`, so a caller starts one only while it is idle. `preparar` must
 * have returned true before, because `cuentas()` dereferences the registry.
 */
#include "app/publicar/cuentas.hpp"

#include "base/texto.hpp"
#include "escritorio/enlaces.hpp"
#include "i18n/i18n.hpp"
#include "publicar/textos.hpp"

namespace tovel::app {

bool SeccionCuentas::preparar() {
    if (!servicio_.subidas()) return false;
    // The stored client is read once. Reading it again on a later call would overwrite what the
    // person is typing in the two fields.
    if (!std::exchange(cliente_leido_, true)) {
        const auto cliente = cuentas().cliente().value_or(publicar::Cliente{});
        sin_cliente_al_empezar_ = cliente.id.empty();
        cliente_id_ = cliente.id;
        cliente_secreto_ = cliente.secreto.value_or("");
    }
    return true;
}

void SeccionCuentas::conectar(publicar::Servicio servicio) {
    // The wider permission is asked for YouTube alone, so a ticked box changes nothing when
    // connecting Drive.
    auto pendiente = cuentas().empezar_conexion(
        servicio, pedir_completo_ && servicio == publicar::Servicio::YouTube);
    if (!pendiente) return mostrar_error(pendiente.error());

    // The link is copied before `pendiente` is moved into the job, and kept so that the waiting
    // view can open or copy it again.
    conexion_ = {servicio, pendiente->url()};
    mensaje_.reset();
    escritorio::abrir_url(conexion_->enlace);
    trabajo_ = trabajos_.lanzar(
        "conectar",
        [subidas = servicio_.subidas(), espera = std::move(*pendiente)](Encargo& encargo) mutable {
            return subidas->cuentas().terminar_conexion(std::move(espera), encargo.parar());
        },
        [this](auto desenlace) {
            // Cleared whatever the outcome, so that the connect buttons come back after a failure
            // or a cancellation too.
            conexion_.reset();
            const auto cuenta = como_intento(std::move(desenlace));
            if (cuenta) {
                mensaje_ = {i18n::t("ajustes-cuentas-conectada",
                                    {{"nombre", cuenta->nombre},
                                     {"servicio", publicar::nombre_de(cuenta->servicio)}})};
            } else if (cuenta.error().tipo == publicar::Error::Cancelada) {
                // Cancelling is an ordinary message, without the flag that `mostrar_error` sets.
                mensaje_ = {i18n::t("ajustes-cuentas-cancelada")};
            } else {
                mostrar_error(cuenta.error());
            }
        });
}

void SeccionCuentas::desconectar(const std::string& id) {
    // Tells the rows which of them is being disconnected.
    desconexion_ = id;
    trabajo_ = trabajos_.lanzar(
        "desconectar",
        [subidas = servicio_.subidas(), id](Encargo& encargo) {
            return subidas->cuentas().desconectar(id, encargo.parar());
        },
        [this, id](auto desenlace) {
            desconexion_.reset();
            const auto revocada = como_intento(std::move(desenlace));
            if (!revocada) {
                // There are three outcomes: an error, true, and false, which gets its own flagged
                // message naming the account's id.
                mostrar_error(revocada.error());
            } else if (*revocada) {
                mensaje_ = {i18n::t("ajustes-cuentas-desconectada")};
            } else {
                mensaje_ = {i18n::t("ajustes-cuentas-desconectada-sin-revocar", {{"id", id}}),
                            true};
            }
        });
}

void SeccionCuentas::guardar_cliente() {
    publicar::Cliente cliente{std::string(base::recortar(cliente_id_))};
    // A secret of blanks alone is left unset instead of being stored as an empty string.
    if (const auto secreto = base::recortar(cliente_secreto_); !secreto.empty())
        cliente.secreto = secreto;
    poner_cliente(std::move(cliente));
}

void SeccionCuentas::poner_cliente(std::optional<publicar::Cliente> cliente) {
    trabajo_ = trabajos_.lanzar(
        "cliente",
        [subidas = servicio_.subidas(), cliente](Encargo&) {
            return subidas->cuentas().poner_cliente(cliente);
        },
        [this, quitar = !cliente](auto desenlace) {
            const auto puesto = como_intento(std::move(desenlace));
            if (!puesto) return mostrar_error(puesto.error());
            // The fields are emptied only after a removal has succeeded, so a failure leaves the
            // text in place.
            if (quitar) cliente_id_ = cliente_secreto_ = "";
            mensaje_ = {i18n::t(quitar ? "ajustes-cuentas-cliente-quitado"
                                       : "ajustes-cuentas-cliente-guardado")};
        });
}

void SeccionCuentas::mostrar_error(const publicar::Error& error) {
    mensaje_ = {publicar::texto_error(error), true};
}

}  // namespace tovel::app
