/*
 * Answers at once with a guess and queues a read of the file, whose result replaces the guess for
 * later calls. One job takes all that is queued, and its end starts another for what was asked
 * meanwhile.
 */
#include "app/nucleo/sondeos.hpp"

#include "importar/sondear.hpp"

namespace tovel::app {

SondeosDeBiblioteca::Sondeo SondeosDeBiblioteca::de(const ElementoBiblioteca& archivo) {
    if (!archivo.se_reproduce()) return {};
    using enum proyecto::TipoMedio;
    const auto [sitio, nuevo] = sondeos_.try_emplace(
        {archivo.ruta, archivo.sello}, Sondeo{archivo.tipo == TipoArchivo::Video ? Video : Audio});
    if (nuevo) {
        pedidos_.push_back(sitio->first);
        empezar_siguiente();
    }
    return sitio->second;
}

void SondeosDeBiblioteca::empezar_siguiente() {
    // `activo()` is already false when a job's own end calls this, so the next batch can start
    // from there.
    if (trabajo_.activo() || pedidos_.empty()) return;
    // A batch, since a job's end is only noticed once a frame.
    trabajo_ = trabajos_.lanzar(
        "sondeos",
        [this, pedidos = std::exchange(pedidos_, {})](Encargo& encargo) {
            for (const Clave& pedido : pedidos) {
                if (encargo.parar().stop_requested()) break;
                const auto medio = importar::tipo_de_medio(pedido.first);
                // The guess stays in the map, so a file that failed is not queued again until its
                // stamp changes.
                if (!medio) continue;
                const Sondeo sondeo{medio->tipo, medio->duracion};
                encargo.en_gui([this, pedido, sondeo] { sondeos_[pedido] = sondeo; });
            }
        },
        [this](const Resultado<>&) { empezar_siguiente(); });
}

}  // namespace tovel::app
