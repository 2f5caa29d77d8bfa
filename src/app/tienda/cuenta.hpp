#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/nucleo/ajustes.hpp"
#include "app/nucleo/trabajos.hpp"
#include "plataforma/credenciales.hpp"

namespace tovel::app {

/// The style store's address and the session there. It runs one job at a time, and only jobs touch
/// the credential store.
class CuentaTienda {
public:
    CuentaTienda(Ajustes ajustes, Trabajos& trabajos, plataforma::Almacen almacen);
    CuentaTienda(const CuentaTienda&) = delete;

    /// Its section of the settings page, heading included.
    void dibujar();

    std::string direccion() const;
    const plataforma::Almacen& almacen() const { return almacen_; }
    /// Grows with each sign-in and sign-out.
    uint64_t cambios_de_sesion() const { return cambios_de_sesion_; }

    /// Saves it. The session belongs to its server, so another origin ends it.
    void poner_direccion(std::string_view escrita);
    /// Asks the store who is signed in, once for each address.
    void comprobar();
    bool puede_entrar() const;
    void entrar();  ///< With `email` and `clave`, which it empties.
    void salir();

    bool ocupada() const { return trabajo_.activo(); }
    /// The e-mail address of whoever is signed in.
    const std::optional<std::string>& usuario() const { return usuario_; }
    const std::optional<std::string>& error() const { return error_; }

    std::string email;
    std::string clave;

private:
    using Desenlace = Resultado<std::optional<std::string>>;

    void lanzar(bool cambia_la_sesion, std::function<Desenlace(std::stop_token)> cuerpo);
    void formulario();

    Ajustes ajustes_;
    Trabajos& trabajos_;
    plataforma::Almacen almacen_;
    std::optional<std::string> direccion_editada_;
    std::optional<std::string> direccion_comprobada_;
    std::optional<std::string> usuario_;
    std::optional<std::string> error_;
    uint64_t cambios_de_sesion_ = 0;
    Trabajo trabajo_;
};

}  // namespace tovel::app
