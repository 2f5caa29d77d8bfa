#include "app/nucleo/biblioteca.hpp"

#include "base/utiles.hpp"
#include "plataforma/hilos.hpp"
#include "plataforma/rutas.hpp"
#include "plataforma/vigilante.hpp"

namespace tovel::app {
namespace {

using plataforma::Vigilante;

struct Vigilancia {
    Ruta carpeta;  ///< The one watched: the library folder itself or, while it is missing, the
                   ///< nearest one above it.
    Vigilante vigilante;
};

/// Requests this close together, as when many files are copied in, make one scan.
constexpr std::chrono::milliseconds rafaga(600);

/// The nearest folder that is there, from `carpeta` up.
Ruta existente_hacia_arriba(const Ruta& carpeta) {
    Ruta actual = plataforma::absoluta(carpeta);
    while (!plataforma::es_carpeta(actual) && actual.has_relative_path())
        actual = actual.parent_path();
    return actual;
}

/// Leaves a watcher on the tree of each folder that is there now, and on the nearest folder above
/// each one that is not, so that its making is noticed: the scan that follows watches it.
void vigilar(const std::vector<Ruta>& carpetas, std::map<Ruta, Vigilancia>& vigilancias,
             base::Canal<bool>& pedidos) {
    std::erase_if(vigilancias, [&](const auto& par) {
        return !base::contiene(carpetas, par.first) ||
               par.second.carpeta != existente_hacia_arriba(par.first);
    });
    for (const Ruta& carpeta : carpetas) {
        if (vigilancias.contains(carpeta)) continue;
        const Ruta vigilada = existente_hacia_arriba(carpeta);
        const Ruta absoluta = plataforma::absoluta(carpeta);
        const bool esta = vigilada == absoluta;
        // Above a missing folder, only the making of the next folder on the way to it counts.
        const Ruta camino = vigilada / *absoluta.lexically_relative(vigilada).begin();
        const auto al_cambiar = [carpeta, esta, camino, vigilada, &pedidos](const Ruta& ruta) {
            const bool cuenta =
                esta ? std::ranges::none_of(ruta.lexically_relative(carpeta), es_nombre_ignorado)
                     : ruta == camino || ruta == vigilada;
            if (cuenta) pedidos.enviar(true);
        };
        auto vigilante = Vigilante::crear(
            vigilada, esta ? Vigilante::Alcance::Arbol : Vigilante::Alcance::Carpeta, al_cambiar);
        if (vigilante) vigilancias.emplace(carpeta, Vigilancia{vigilada, std::move(*vigilante)});
    }
    // A folder made while its watcher was being set up would go unnoticed: look once more.
    for (const auto& [carpeta, vigilancia] : vigilancias) {
        if (vigilancia.carpeta != existente_hacia_arriba(carpeta)) pedidos.enviar(true);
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
    carpetas_.poner(ajuste_);
    pedidos_.enviar(true);
}

Biblioteca::Vacio Biblioteca::vacio() const {
    const Ruta primera = ajuste_.empty() ? Ruta() : ajuste_.front();
    if (escaneando_) return {"biblioteca-escaneando", primera};
    if (ajuste_.empty()) return {"biblioteca-sin-carpetas", primera};
    if (!indice_.hay_carpeta) return {"biblioteca-sin-carpeta", primera};
    if (indice_.elementos.empty()) return {"biblioteca-sin-archivos", primera};
    return {"editor-library-vacia", primera};
}

void Biblioteca::trabajar(const std::stop_token& parar) {
    std::map<Ruta, Vigilancia> vigilancias;
    do {
        while (pedidos_.probar()) continue;
        const std::vector<Ruta> carpetas = carpetas_.copia();
        // Before the scan, so that no change falls between the two.
        vigilar(carpetas, vigilancias, pedidos_);
        resultados_.enviar(escanear_biblioteca(carpetas, parar));
        if (despertar_) despertar_();
    } while (pedidos_.recibir(parar) && base::dormir(rafaga, parar));
}

}  // namespace tovel::app
