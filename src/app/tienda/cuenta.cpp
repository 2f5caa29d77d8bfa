/*
 * Keeps the store's address in the settings and turns each exchange with the server into a
 * background job that ends in an e-mail address, in nothing or in an error. The public calls pass
 * through lanzar(), whose completion handler alone writes that outcome to usuario_, error_ and the
 * session counter. Job bodies capture copies of the address, the store handle and the typed fields
 * instead of `this`, so edits made meanwhile don't reach them.
 */
#include "app/tienda/cuenta.hpp"

#include "base/texto.hpp"
#include "tienda/cliente.hpp"

namespace tovel::app {

using tienda::ClienteNube;

CuentaTienda::CuentaTienda(Ajustes ajustes, Trabajos& trabajos, plataforma::Almacen almacen)
    : ajustes_(std::move(ajustes)), trabajos_(trabajos), almacen_(std::move(almacen)) {}

std::string CuentaTienda::direccion() const {
    return std::string(base::recortar(ajustes_->nube_url));
}

void CuentaTienda::poner_direccion(std::string_view escrita) {
    escrita = base::recortar(escrita);
    while (escrita.ends_with('/')) escrita.remove_suffix(1);
    if (escrita == ajustes_->nube_url) return;
    // Compared before the setting is overwritten, since the old origin can't be read afterwards.
    const bool otro_servidor = tienda::origen_de(escrita) != tienda::origen_de(ajustes_->nube_url);
    ajustes_.poner(&escritorio::Config::nube_url, std::string(escrita));
    usuario_.reset();
    // Lets comprobar() ask again, even when only the path on the same server has changed.
    direccion_comprobada_.reset();
    if (!otro_servidor) return;
    lanzar(true, [almacen = almacen_](std::stop_token) -> Desenlace {
        if (const auto olvidada = tienda::olvidar_sesion(*almacen); !olvidada)
            return fallo(olvidada.error().texto());
        return std::nullopt;
    });
}

void CuentaTienda::comprobar() {
    if (ocupada() || direccion().empty() || direccion_comprobada_ == direccion()) return;
    // Noted before the answer comes, so a failed check isn't repeated in every frame.
    direccion_comprobada_ = direccion();
    lanzar(false, [url = direccion(), almacen = almacen_](std::stop_token parar) -> Desenlace {
        const auto usuario = ClienteNube::nuevo(url, *almacen).yo(parar);
        if (usuario) return usuario->email;
        // Having no session is a normal answer: it clears usuario_ and error_ instead of showing
        // an error.
        if (usuario.error().tipo == tienda::ErrorNube::SesionNecesaria) return std::nullopt;
        return fallo(usuario.error().texto());
    });
}

bool CuentaTienda::puede_entrar() const {
    return !ocupada() && !base::recortar(email).empty() && !clave.empty();
}

// The password is moved out of `clave` even if the sign-in then fails, while `email` is only
// copied and stays for another try.
void CuentaTienda::entrar() {
    if (!puede_entrar()) return;
    lanzar(true,
           [url = direccion(), almacen = almacen_, correo = email,
            secreto = std::exchange(clave, {})](std::stop_token parar) -> Desenlace {
               const auto usuario =
                   ClienteNube::con_token(url, {}).iniciar_sesion(*almacen, correo, secreto, parar);
               if (!usuario) return fallo(usuario.error().texto());
               return usuario->email;
           });
}

void CuentaTienda::salir() {
    if (ocupada()) return;
    lanzar(true, [url = direccion(), almacen = almacen_](std::stop_token parar) -> Desenlace {
        const auto cerrada = ClienteNube::nuevo(url, *almacen).cerrar_sesion(*almacen, parar);
        if (!cerrada) return fallo(cerrada.error().texto());
        return std::nullopt;
    });
}

void CuentaTienda::lanzar(bool cambia_la_sesion, std::function<Desenlace(std::stop_token)> cuerpo) {
    trabajo_ = trabajos_.lanzar(
        "cuenta",
        [cuerpo = std::move(cuerpo)](Encargo& encargo) { return cuerpo(encargo.parar()); },
        [this, cambia_la_sesion](Desenlace desenlace) {
            // A failure leaves usuario_ and the counter alone, so a sign-out that fails still
            // shows the user.
            if (!desenlace) {
                error_ = desenlace.error();
                return;
            }
            usuario_ = std::move(*desenlace);
            error_.reset();
            if (cambia_la_sesion) ++cambios_de_sesion_;
        });
}

}  // namespace tovel::app
