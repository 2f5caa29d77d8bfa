#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/resultado.hpp"

namespace tovel::plataforma {

/// Where secrets are kept, by key. Usable from any thread. A call may block while the system asks
/// the person to unlock the store, so keep it off the GUI thread.
class AlmacenCredenciales {
public:
    virtual ~AlmacenCredenciales() = default;

    /// Creates or replaces the entry.
    virtual Resultado<> guardar(std::string_view clave, std::string_view valor) = 0;
    /// None when there is no entry. An entry that stays locked is an error.
    virtual Resultado<std::optional<std::string>> leer(std::string_view clave) = 0;
    /// A missing entry is no error.
    virtual Resultado<> borrar(std::string_view clave) = 0;
};

using Almacen = std::shared_ptr<AlmacenCredenciales>;

/// The desktop's Secret Service, under the service name "tovel". Without one every call fails:
/// a secret is never written to a file instead.
Almacen almacen_del_sistema();

}  // namespace tovel::plataforma
