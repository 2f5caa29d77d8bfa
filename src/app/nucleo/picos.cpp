/*
 * Computes waveforms one at a time from a queue, and does a finished one again when its file
 * changes. `de` registers a file, queues it and returns its entry at once. `empezar_siguiente`
 * runs the oldest request and, when its result arrives, starts the next.
 */
#include "app/nucleo/picos.hpp"

namespace tovel::app {
namespace {

constexpr double segundos_entre_revisiones = 2;
constexpr double pausa_minima = 0.8;

Resultado<Onda> calcular(const Ruta& archivo, Encargo& encargo) {
    auto picos = INTENTAR(medios::picos_de_archivo(archivo, encargo.parar(),
                                                   [&](double hecho) { encargo.informar(hecho); }));
    auto silencios = picos.tramos_silenciosos(picos.umbral_silencio(), pausa_minima);
    return Onda{Onda::Estado::Lista, 1, std::make_shared<const medios::Picos>(std::move(picos)),
                std::move(silencios)};
}

}  // namespace

const Onda& CachePicos::de(const Ruta& archivo, double ahora) {
    const auto [sitio, nueva] = entradas_.try_emplace(archivo.native());
    auto& [onda, sello, revisado] = sitio->second;
    // Entries waiting or being computed are not looked at again, or they could be queued twice.
    const bool acabada = onda.estado == Onda::Estado::Lista || onda.estado == Onda::Estado::Fallida;
    if (nueva || (acabada && ahora - revisado > segundos_entre_revisiones)) {
        revisado = ahora;
        const auto actual = plataforma::sello(archivo);
        // A new entry is queued even when both seals are equal, as two empty ones are. An
        // unchanged file that failed is not retried.
        if (std::exchange(sello, actual) != actual || nueva) {
            onda = {};
            pedidos_.push_back(sitio->first);
            empezar_siguiente();
        }
    }
    if (onda.estado == Onda::Estado::Calculando)
        onda.progreso = trabajo_.avance().fraccion.value_or(0);
    return onda;
}

void CachePicos::empezar_siguiente() {
    if (trabajo_.activo() || pedidos_.empty()) return;
    const std::string archivo = std::move(pedidos_.front());
    pedidos_.pop_front();
    // The callback keeps this reference, which stays valid because map nodes do not move and no
    // entry is erased.
    Onda& onda = entradas_[archivo].onda;
    onda.estado = Onda::Estado::Calculando;
    trabajo_ = trabajos_.lanzar(
        "tovel-picos", [archivo](Encargo& encargo) { return calcular(archivo, encargo); },
        [this, &onda](Resultado<Onda> hecha) {
            onda = std::move(hecha).value_or(Onda{Onda::Estado::Fallida});
            empezar_siguiente();
        });
}

}  // namespace tovel::app
