/*
 * Scans the library folders on a background thread and hands each finished index back through a
 * channel. The calling side puts the folder list in `carpetas_` and wakes the worker through
 * `pedidos_`; the answer returns through `resultados_`, and `recibir` takes it in. Watchers send
 * to the same `pedidos_`, so a change on disk and a request by hand follow one path. The worker
 * never touches `indice_`, `revision_` or `escaneando_`.
 */
#include "app/biblioteca/biblioteca.hpp"

#include "base/utiles.hpp"
#include "plataforma/hilos.hpp"
#include "plataforma/vigilante.hpp"

namespace tovel::app {
namespace {

using plataforma::Vigilante;

/// Requests this close together, as when many files are copied in, make one scan.
constexpr std::chrono::milliseconds rafaga(600);

/// Leaves a watcher on each of the folders that is there now.
void vigilar(const std::vector<Ruta>& carpetas, std::map<Ruta, Vigilante>& vigilantes,
             base::Canal<bool>& pedidos) {
    // A folder that has vanished loses its watcher here, so that it gets a new one if it is back
    // by a later scan.
    std::erase_if(vigilantes, [&](const auto& par) {
        return !base::contiene(carpetas, par.first) || !plataforma::es_carpeta(par.first);
    });
    for (const Ruta& carpeta : carpetas) {
        if (vigilantes.contains(carpeta)) continue;
        // The path is made relative first, so that an ignored name above the library folder does
        // not silence its changes.
        const auto al_cambiar = [carpeta, &pedidos](const Ruta& ruta) {
            if (std::ranges::none_of(ruta.lexically_relative(carpeta), es_nombre_ignorado))
                pedidos.enviar(true);
        };
        if (auto vigilante = Vigilante::crear(carpeta, Vigilante::Alcance::Arbol, al_cambiar))
            vigilantes.emplace(carpeta, std::move(*vigilante));
    }
}

}  // namespace

Biblioteca::Biblioteca(const std::vector<Ruta>& carpetas, std::function<void()> despertar)
    : ajuste_(carpetas), despertar_(std::move(despertar)), carpetas_(carpetas) {
    auto hilo =
        plataforma::lanzar_hilo("biblioteca", [this](std::stop_token parar) { trabajar(parar); });
    if (hilo) hilo_ = std::move(*hilo);
}

void Biblioteca::recibir() {
    while (auto nuevo = resultados_.probar()) {
        indice_ = std::move(*nuevo);
        ++revision_;
        escaneando_ = false;
    }
    if (carpetas_.con([&](const auto& carpetas) { return carpetas != ajuste_; })) reescanear();
}

void Biblioteca::reescanear() {
    escaneando_ = true;
    // The list goes in before the request, or the worker could wake and scan the old folders.
    carpetas_.poner(ajuste_);
    pedidos_.enviar(true);
}

void Biblioteca::trabajar(const std::stop_token& parar) {
    std::map<Ruta, Vigilante> vigilantes;
    do {
        while (pedidos_.probar()) continue;
        // Copied after the queue is emptied: a request that comes later stays queued and brings
        // another scan.
        const std::vector<Ruta> carpetas = carpetas_.copia();
        // Before the scan, so that no change falls between the two.
        vigilar(carpetas, vigilantes, pedidos_);
        resultados_.enviar(escanear_biblioteca(carpetas, parar));
        if (despertar_) despertar_();
    } while (pedidos_.recibir(parar) && base::dormir(rafaga, parar));
}

}  // namespace tovel::app
