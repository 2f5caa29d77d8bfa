#pragma once

#include "app/nucleo/mensajes.hpp"
#include "app/publicar/servicio.hpp"

namespace tovel::app {

/// The accounts section of the settings page: signing in and out, and the person's own OAuth
/// client. Whatever touches the network or the credential store is a job, one at a time.
class SeccionCuentas {
public:
    SeccionCuentas(ServicioPublicar& servicio, Trabajos& trabajos)
        : servicio_(servicio), trabajos_(trabajos) {}
    SeccionCuentas(const SeccionCuentas&) = delete;

    /// The whole section, heading included.
    void dibujar();

private:
    struct Conexion {
        publicar::Servicio servicio;
        std::string enlace;
    };

    // cuentas.cpp
    /// False until the service is open, which all the rest needs.
    bool preparar();
    publicar::Cuentas& cuentas() { return servicio_.subidas()->cuentas(); }
    void conectar(publicar::Servicio servicio);
    void desconectar(const std::string& id);
    void guardar_cliente();
    void poner_cliente(std::optional<publicar::Cliente> cliente);
    void mostrar_error(const publicar::Error& error);

    // cuentas_ui.cpp
    void fila_cuenta(const publicar::Cuenta& cuenta);
    void botones_conectar();
    void esperando();
    void cliente_propio();

    ServicioPublicar& servicio_;
    Trabajos& trabajos_;
    std::string cliente_id_;
    std::string cliente_secreto_;
    bool cliente_leido_ = false;
    bool sin_cliente_al_empezar_ = false;
    bool pedir_completo_ = false;
    std::optional<Conexion> conexion_;
    std::optional<std::string> desconexion_;  ///< The account's id.
    std::optional<Mensaje> mensaje_;
    Trabajo trabajo_;
};

}  // namespace tovel::app
