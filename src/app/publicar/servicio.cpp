/*
 * Opens the registry of accounts and uploads in a background job on the first request, then hands
 * out the same shared pointer. A job that copies the pointer keeps the registry alive while it
 * works.
 */
#include "app/publicar/servicio.hpp"

namespace tovel::app {

ServicioPublicar::ServicioPublicar(Ruta raiz, plataforma::Almacen almacen,
                                   DestinoDePublicar destino, Trabajos& trabajos)
    : raiz_(std::move(raiz)),
      almacen_(std::move(almacen)),
      destino_(std::move(destino)),
      trabajos_(trabajos) {}

const std::shared_ptr<publicar::Subidas>& ServicioPublicar::subidas() {
    // Can be called on each frame: while the opening runs it returns null and starts nothing. A
    // failed opening leaves the pointer null, so a call after it ends tries again.
    if (subidas_ || apertura_.activo()) return subidas_;
    apertura_ = trabajos_.lanzar(
        "cuentas",
        [raiz = raiz_, almacen = almacen_, destino = destino_](Encargo&) {
            return std::make_shared<publicar::Subidas>(
                publicar::Cuentas::abrir(raiz, almacen, destino.extremos), destino.ajustes);
        },
        [this](const auto& abiertas) { subidas_ = abiertas.value_or(nullptr); });
    return subidas_;
}

std::string con_icono(publicar::Servicio servicio, std::string_view texto) {
    return fmt::format("{}  {}", servicio == publicar::Servicio::YouTube ? "▶" : "☁", texto);
}

}  // namespace tovel::app
