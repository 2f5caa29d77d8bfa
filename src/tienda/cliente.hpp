#pragma once

#include <functional>
#include <stop_token>
#include <string_view>

#include "base/progreso.hpp"
#include "catalogo/estilos/estilo.hpp"
#include "plataforma/credenciales.hpp"
#include "tienda/registros.hpp"

// The client of the style store. Every call blocks; a stop ends it with `SinConexion`.
namespace tovel::tienda {

/// An address and, when somebody is signed in, a token: cheap to make for each operation. It only
/// speaks to an https address, or to one on this machine.
class ClienteNube {
public:
    /// A blank token is none.
    static ClienteNube con_token(std::string_view direccion, std::optional<std::string> token);
    /// With the saved token; one that cannot be read, or that this server is not known to have
    /// given, is none.
    static ClienteNube nuevo(std::string_view direccion, plataforma::AlmacenCredenciales& almacen);

    bool tiene_sesion() const { return token_.has_value(); }

    /// Saves the new token. A failure keeps an earlier session with this server.
    Intento<Usuario> iniciar_sesion(plataforma::AlmacenCredenciales& almacen,
                                    std::string_view email, std::string_view clave,
                                    std::stop_token parar = {});
    /// Forgets the token, whether or not the store can be told.
    Intento<> cerrar_sesion(plataforma::AlmacenCredenciales& almacen, std::stop_token parar = {});

    Intento<Usuario> yo(std::stop_token parar = {}) const;
    Intento<Catalogo> catalogo(std::stop_token parar = {}) const;
    Intento<Descarga> pedir_descarga(std::string_view id, std::stop_token parar = {}) const;

    /// Downloads a style, checks its digest and installs it. After a failure an earlier
    /// installation is as it was. Not to be run twice at once for one style.
    Intento<catalogo::EstiloInstalado> instalar(std::string_view id,
                                                const base::Progreso& avance = {},
                                                std::stop_token parar = {}) const;

private:
    template <class T>
    Intento<T> obtener(std::string_view ruta, std::stop_token parar) const;

    std::string api_;
    std::optional<std::string> token_;
};

/// Equal for addresses that reach the same server; empty for a text that is no address.
std::string origen_de(std::string_view direccion);

/// Deletes the saved token without a word to any server.
Intento<> olvidar_sesion(plataforma::AlmacenCredenciales& almacen);

/// The "error" of a JSON answer, or else the start of the body.
std::string mensaje_error(std::string_view cuerpo);

/// The error that a status other than a success stands for.
ErrorNube error_de_respuesta(uint16_t estado, std::string_view cuerpo);

}  // namespace tovel::tienda
