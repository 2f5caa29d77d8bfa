#pragma once

#include <memory>

#include "app/nucleo/trabajos.hpp"
#include "publicar/subidas.hpp"

namespace tovel::app {

/// Where the editor publishes, and at what pace. Tests name a stand-in.
struct DestinoDePublicar {
    publicar::Extremos extremos = publicar::Extremos::google();
    publicar::AjustesSubida ajustes;
};

/// The one registry of accounts and uploads. Opening it may ask the person to unlock the
/// credential store, so that happens in the background, and only once it is needed.
class ServicioPublicar {
public:
    ServicioPublicar(Ruta raiz, plataforma::Almacen almacen, DestinoDePublicar destino,
                     Trabajos& trabajos);
    ServicioPublicar(const ServicioPublicar&) = delete;

    /// Null until it is open; the first call starts that. Jobs keep a copy.
    const std::shared_ptr<publicar::Subidas>& subidas();
    const Ruta& raiz() const { return raiz_; }

private:
    Ruta raiz_;
    plataforma::Almacen almacen_;
    DestinoDePublicar destino_;
    Trabajos& trabajos_;
    std::shared_ptr<publicar::Subidas> subidas_;
    Trabajo apertura_;
};

/// The outcome of a publishing job, with a job that broke down as one more kind of error.
template <class T>
publicar::Intento<T> como_intento(Resultado<publicar::Intento<T>> desenlace) {
    if (!desenlace) return publicar::fallar(publicar::Error::Formato, desenlace.error());
    return std::move(*desenlace);
}

/// "▶  Mi canal".
std::string con_icono(publicar::Servicio servicio, std::string_view texto);

}  // namespace tovel::app
