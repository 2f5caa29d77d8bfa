#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ruta.hpp"

namespace tovel::escritorio {

/// Keeps the editor to one copy: the first holds a lock in the data root and listens on the
/// loopback interface, and later ones hand it what they were asked to open.
class Instancia {
public:
    /// A path or a link to open; none only asks for the window to come forward.
    using Peticion = std::optional<std::string>;

    /// None when a running copy has taken the request, and this one should end. Whatever fails,
    /// and with TOVEL_VARIAS set, this copy runs on its own.
    static std::optional<Instancia> asegurar(const Ruta& raiz, const Peticion& abrir);

    /// A copy on its own, which never gets requests.
    Instancia();
    Instancia(Instancia&&) noexcept;
    Instancia& operator=(Instancia&&) noexcept;
    ~Instancia();

    bool tiene_bloqueo() const;
    /// `despertar` is called on the listener's thread after each request, until it is replaced.
    void al_recibir(std::function<void()> despertar);
    /// The requests since the last call, oldest first.
    std::vector<Peticion> tomar_pendientes();

private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};

}  // namespace tovel::escritorio
