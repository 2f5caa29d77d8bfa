/*
 * Publishes a shared state record to a file from a background thread, which checks it about four
 * times a second and writes when it has changed or the last write is four seconds old. Callers
 * alter the record through `cambiar`; the thread works on a copy, so no lock is held while
 * writing.
 */
#include "escritorio/estado_vivo.hpp"

#include "i18n/i18n.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/hilos.hpp"
#include "plataforma/procesos.hpp"

namespace tovel::escritorio {

using namespace std::chrono_literals;

EstadoVivo::EstadoVivo(Ruta raiz)
    : raiz_(std::move(raiz)), estado_({.programa = "app", .pid = plataforma::id_de_proceso()}) {
    auto hilo =
        plataforma::lanzar_hilo("estado-vivo", [this](std::stop_token parar) { publicar(parar); });
    if (hilo) hilo_ = std::move(*hilo);
}

void EstadoVivo::publicar(std::stop_token parar) const {
    // Well inside the time after which readers take a program for dead.
    constexpr auto refresco = 4s;

    proyecto::estado::cerrar_de_idos(raiz_, i18n::t("cli-estado-render-interrumpido"));
    proyecto::estado::borrar_viejos(raiz_);
    std::optional<proyecto::EstadoPrograma> escrito;
    base::Instante cuando;
    do {
        proyecto::EstadoPrograma actual = estado_.copia();
        // In a do-while, `continue` still goes through the sleep below. The first pass finds
        // `escrito` empty and so writes, which also makes it valid to dereference after the loop.
        if (actual == escrito && base::Reloj::now() - cuando < refresco) continue;
        escrito = actual;
        cuando = base::Reloj::now();
        (void)actual.escribir(raiz_);
    } while (base::dormir(250ms, parar));
    (void)plataforma::borrar(proyecto::estado::ruta_archivo(*escrito, raiz_));
}

}  // namespace tovel::escritorio
