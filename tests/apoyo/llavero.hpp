#pragma once

#include <atomic>
#include <map>

#include "base/canal.hpp"
#include "plataforma/credenciales.hpp"

namespace tovel::apoyo {

/// Gives this test, and the programs that it starts, a real Secret Service of their own: empty and
/// unlocked, behind `plataforma::almacen_del_sistema()`.
void usar_llavero();

/// Locks it, with nobody to unlock it. The process cannot use it again, so do this in a child.
void bloquear_llavero();

/// A credential store that needs no service, and that can be made to fail.
class AlmacenEnMemoria final : public plataforma::AlmacenCredenciales {
public:
    using Entradas = std::map<std::string, std::string, std::less<>>;

    Resultado<> guardar(std::string_view clave, std::string_view valor) override;
    Resultado<std::optional<std::string>> leer(std::string_view clave) override;
    Resultado<> borrar(std::string_view clave) override;

    Entradas entradas() const { return entradas_.copia(); }

    /// Each fails with the text "averiado".
    std::atomic<bool> falla_guardar = false;
    std::atomic<bool> falla_leer = false;
    std::atomic<bool> falla_borrar = false;

private:
    base::Protegido<Entradas> entradas_;
};

}  // namespace tovel::apoyo
