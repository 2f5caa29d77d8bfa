/*
 * Reports changes in a folder, or in its whole tree, through inotify. `crear` watches the root
 * before it returns, so failing there is an error for the caller; a thread then adds the
 * subfolders and calls `al_cambiar` for each event that it can place. That callback therefore runs
 * on the watching thread.
 */
#include "plataforma/vigilante.hpp"

#include <map>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>

#include "base/utiles.hpp"
#include "plataforma/hilos.hpp"
#include "plataforma/linux/posix.hpp"

namespace tovel::plataforma {

struct Vigilante::Estado {
    Ruta raiz;
    Alcance alcance;
    std::function<void(const Ruta&)> al_cambiar;
    Descriptor eventos{inotify_init1(IN_CLOEXEC | IN_NONBLOCK)};
    Descriptor despertador{eventfd(0, EFD_CLOEXEC)};
    std::map<int, Ruta> carpetas;
    // Last on purpose: members are destroyed in reverse, so the thread is stopped and joined while
    // the descriptors and the map it uses still exist.
    std::jthread hilo;

    bool vigilar(const Ruta& carpeta) {
        constexpr uint32_t escrituras =
            IN_MODIFY | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVE;
        const int id = inotify_add_watch(*eventos, carpeta.c_str(), escrituras | IN_ONLYDIR);
        // Adding a folder that is already watched gives the same id, so one moved within the tree
        // just gets its new path here.
        if (id >= 0) carpetas[id] = carpeta;
        return id >= 0;
    }

    void vigilar_hijas(const Ruta& carpeta, std::stop_token parar) {
        for (const Ruta& entrada : listar(carpeta).value_or(std::vector<Ruta>())) {
            if (parar.stop_requested()) return;
            const auto datos = metadatos_sin_seguir(entrada);
            if (datos && datos->tipo == TipoDeEntrada::Carpeta && vigilar(entrada)) {
                vigilar_hijas(entrada, parar);
            }
        }
    }

    void atender(const inotify_event& evento, std::stop_token parar) {
        // Events were lost and this one names no folder, so the root stands for whatever changed.
        if (evento.mask & IN_Q_OVERFLOW) return al_cambiar(raiz);
        // The system has dropped this watch, as when its folder is deleted; the lookup below then
        // finds nothing and the event ends there.
        if (evento.mask & IN_IGNORED) carpetas.erase(evento.wd);
        const Ruta* carpeta = base::buscar(carpetas, evento.wd);
        if (!carpeta || evento.len == 0) return;
        const Ruta ruta = *carpeta / evento.name;
        const bool carpeta_nueva =
            (evento.mask & IN_ISDIR) && (evento.mask & (IN_CREATE | IN_MOVED_TO));
        // Watched before it is reported, so whoever then scans it misses nothing.
        if (carpeta_nueva && alcance == Alcance::Arbol && vigilar(ruta)) vigilar_hijas(ruta, parar);
        al_cambiar(ruta);
    }

    void correr(std::stop_token parar) {
        const std::stop_callback despertar(parar, [this] { eventfd_write(*despertador, 1); });
        // A large tree takes a while, which the caller's thread must not wait for.
        if (alcance == Alcance::Arbol) vigilar_hijas(raiz, parar);
        alignas(inotify_event) char bufer[16384];
        while (!parar.stop_requested()) {
            pollfd listos[] = {{*eventos, POLLIN, 0}, {*despertador, POLLIN, 0}};
            poll(listos, 2, -1);
            // Non-blocking, so a wake-up from `despertador` alone gives -1 and the loop below is
            // skipped.
            const ssize_t leidos = read(*eventos, bufer, sizeof bufer);
            for (ssize_t i = 0; i < leidos;) {
                const auto& evento = *reinterpret_cast<const inotify_event*>(bufer + i);
                atender(evento, parar);
                // Events vary in size: `len` counts the name with its padding.
                i += static_cast<ssize_t>(sizeof evento + evento.len);
            }
        }
    }
};

Vigilante::Vigilante(std::unique_ptr<Estado> estado) : estado_(std::move(estado)) {}
Vigilante::Vigilante(Vigilante&&) noexcept = default;
Vigilante& Vigilante::operator=(Vigilante&&) noexcept = default;
Vigilante::~Vigilante() = default;

ResultadoArchivo<Vigilante> Vigilante::crear(const Ruta& carpeta, Alcance alcance,
                                             std::function<void(const Ruta&)> al_cambiar) {
    std::unique_ptr<Estado> estado(new Estado{carpeta, alcance, std::move(al_cambiar)});
    if (!estado->eventos || !estado->despertador || !estado->vigilar(carpeta)) {
        return fallo_de_sistema(carpeta);
    }
    // The thread keeps this raw pointer. It stays valid when the `Vigilante` is moved, since only
    // the `unique_ptr` changes hands.
    auto hilo = lanzar_hilo("tovel-vigilante", std::bind_front(&Estado::correr, estado.get()));
    if (!hilo) return fallo_de_sistema(carpeta, EAGAIN);
    estado->hilo = std::move(*hilo);
    return Vigilante(std::move(estado));
}

}  // namespace tovel::plataforma
