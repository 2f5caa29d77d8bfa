/*
 * Turns the agent's notice into a desktop notification, a beep or neither, and tells the window
 * what to show. The notification runs on its own thread, so the caller does not wait for the
 * desktop.
 */
#include "escritorio/avisos.hpp"

#include "i18n/i18n.hpp"
#include "plataforma/escritorio.hpp"
#include "plataforma/hilos.hpp"
#include "proyecto/archivo.hpp"

namespace tovel::escritorio {
namespace {

std::string titulo_de(const AvisoEscritorio& aviso) {
    if (!aviso.proyecto || !aviso.proyecto->has_filename()) return "tovel";
    return i18n::t("avisos-titulo-proyecto",
                   {{"proyecto", proyecto::nombre_desde_archivo(*aviso.proyecto)}});
}

void mostrar(const std::string& titulo, const std::string& texto, bool sonido) {
    const auto mostrada = plataforma::mostrar_notificacion(titulo, texto, sonido);
    if (mostrada) return;
    fmt::print(stderr, "tovel: no se pudo mostrar la notificación: {}\n", mostrada.error());
    // The beep stands in for the sound that the failed notification would have made.
    if (sonido) plataforma::pitar();
}

}  // namespace

AvisoEnVentana notificar(const AvisoEscritorio& aviso, const Avisos& ajustes) {
    if (ajustes.notificar) {
        // Title and text are copied into the thread, which may outlive `aviso`.
        auto hilo = plataforma::lanzar_hilo(
            "tovel-aviso",
            [titulo = titulo_de(aviso), texto = aviso.texto,
             sonido = ajustes.sonido](std::stop_token) { mostrar(titulo, texto, sonido); });
        if (hilo) hilo->detach();
    } else if (ajustes.sonido) {
        plataforma::pitar();
    }
    // The brief message is returned even with both settings off; asking for attention follows
    // `notificar` alone.
    return {"🔔 " + aviso.texto, ajustes.notificar};
}

}  // namespace tovel::escritorio
