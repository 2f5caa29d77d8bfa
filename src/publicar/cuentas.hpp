#pragma once

#include <map>
#include <memory>

#include "base/canal.hpp"
#include "base/tiempo.hpp"
#include "plataforma/credenciales.hpp"
#include "publicar/oauth.hpp"

namespace tovel::publicar {

template <class T>
class ListaEnDisco;

inline Ruta carpeta_de_publicar(const Ruta& raiz_de_datos) {
    return raiz_de_datos / "publicar";
}

/// The client of a publishing folder, with its secret when the store gives it.
std::optional<Cliente> cargar_cliente(const Ruta& carpeta,
                                      plataforma::AlmacenCredenciales& almacen);

/// The connected accounts and their tokens. Refresh tokens live only in the credential store, and
/// access tokens only in memory. Any thread may use it; what takes a `parar` goes to the network.
class Cuentas {
public:
    /// The service of the folder "publicar" of a data root, with the client saved there.
    static std::shared_ptr<Cuentas> abrir(
        const Ruta& raiz_de_datos, plataforma::Almacen almacen = plataforma::almacen_del_sistema(),
        Extremos extremos = Extremos::google());

    Cuentas(Ruta carpeta, plataforma::Almacen almacen, Extremos extremos,
            std::optional<Cliente> cliente);
    ~Cuentas();

    const Ruta& carpeta() const { return carpeta_; }
    const Extremos& extremos() const { return extremos_; }
    plataforma::AlmacenCredenciales& almacen() const { return *almacen_; }

    std::vector<Cuenta> listar() const;
    std::optional<Cuenta> buscar(std::string_view id) const;

    std::optional<Cliente> cliente() const { return cliente_.copia(); }
    /// None, or a blank id, removes it. When setting one fails, the former id keeps its secret.
    Intento<> poner_cliente(std::optional<Cliente> cliente);

    /// Open its `url` in the browser, then hand it to `terminar_conexion`.
    Intento<AutorizacionPendiente> empezar_conexion(Servicio servicio, bool completo) const;
    /// Gives the person five minutes to sign in, and stores the account.
    Intento<Cuenta> terminar_conexion(AutorizacionPendiente pendiente, std::stop_token parar = {});
    Intento<Cuenta> guardar_conectada(CuentaConectada conectada);

    /// Removes the account, and tells whether its access was also revoked at the service.
    Intento<bool> desconectar(const std::string& id, std::stop_token parar = {});

    /// A token good for at least another minute; `refrescar` always asks for a new one.
    Intento<std::string> token_acceso(const std::string& id, std::stop_token parar = {});
    Intento<std::string> refrescar(const std::string& id, std::stop_token parar = {});

private:
    struct Token {
        std::string texto;
        base::Instante caduca;
    };

    Intento<> guardar_cliente(const Cliente& cliente);
    void usar_cliente(std::optional<Cliente> cliente);
    void recordar(const std::string& id, const RespuestaToken& tokens);

    const Ruta carpeta_;
    const plataforma::Almacen almacen_;
    const Extremos extremos_;
    const std::unique_ptr<ListaEnDisco<Cuenta>> cuentas_;
    base::Protegido<std::optional<Cliente>> cliente_;
    base::Protegido<std::map<std::string, Token>> tokens_;
};

}  // namespace tovel::publicar
