/*
 * Hands desktop tasks to the system: opening, revealing, notifying, beeping and trashing.
 * Notifications and the file manager are reached over D-Bus through `llamar`, which makes and
 * closes a connection for each call. Opening and beeping launch helper programs, and the trash
 * goes through GIO. Revealing falls back on opening the parent folder when the file manager's
 * service does not answer.
 */
#include "plataforma/escritorio.hpp"

#include <gio/gio.h>

#include "base/codificacion.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/procesos.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::plataforma {
namespace {

using Variante = base::Dueno<GVariant, g_variant_unref>;
using TextoGlib = base::Dueno<char, g_free>;

/// Both services use one name for the bus and the interface.
struct Servicio {
    const char* nombre;
    const char* objeto;
};

constexpr Servicio notificaciones{"org.freedesktop.Notifications",
                                  "/org/freedesktop/Notifications"};
constexpr Servicio gestor_de_archivos{"org.freedesktop.FileManager1",
                                      "/org/freedesktop/FileManager1"};
// Limits the wait for a method's reply, not the connecting before it.
constexpr int plazo_ms = 10'000;

// Needs an error that is set, so it is called only after a GLib call has failed. The message is
// copied before the error is freed.
std::unexpected<std::string> fallo_de(GError* error) {
    const base::Dueno<GError, g_error_free> dueno(error);
    return fallo(std::string(error->message));
}

/// Over a connection of its own: GIO's shared one ends the process when the bus goes away.
Resultado<Variante> llamar(const Servicio& servicio, const char* metodo, GVariant* flotante) {
    // Takes over the floating reference first, so that each early return below frees the
    // arguments.
    const Variante argumentos(g_variant_ref_sink(flotante));
    GError* error = nullptr;
    const TextoGlib direccion(g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, &error));
    if (!direccion) return fallo_de(error);

    // The second flag makes GIO introduce itself to the bus and get a name there, without which
    // the bus would not pass on its calls.
    const auto modo =
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
    const base::Dueno<GDBusConnection, g_object_unref> bus(
        g_dbus_connection_new_for_address_sync(direccion.get(), modo, nullptr, nullptr, &error));
    if (!bus) return fallo_de(error);
    // Declared after `bus`, so it runs before the last reference is dropped.
    const base::AlSalir cerrar([&] { g_dbus_connection_close_sync(bus.get(), nullptr, nullptr); });

    Variante respuesta(g_dbus_connection_call_sync(
        bus.get(), servicio.nombre, servicio.objeto, servicio.nombre, metodo, argumentos.get(),
        nullptr, G_DBUS_CALL_FLAGS_NONE, plazo_ms, nullptr, &error));
    if (!respuesta) return fallo_de(error);
    return respuesta;
}

/// A service that reads markup would take the text's "<" and "&" for it.
Resultado<std::string> cuerpo_literal(const std::string& texto) {
    const Variante capacidades =
        INTENTAR(llamar(notificaciones, "GetCapabilities", g_variant_new("()")));
    // Searches the printed form, such as "(['body', 'body-markup'],)". The quotes keep a longer
    // name from matching.
    const TextoGlib lista(g_variant_print(capacidades.get(), false));
    if (!std::string_view(lista.get()).contains("'body-markup'")) return texto;
    // The "&" goes first: "a<b" becomes "a&lt;b", whereas the other order would turn that into
    // "a&amp;lt;b".
    return base::reemplazar(base::reemplazar(texto, "&", "&amp;"), "<", "&lt;");
}

}  // namespace

Resultado<> abrir_con_el_sistema(const std::string& destino) {
    return lanzar_suelto({"xdg-open", {destino}});
}

// Success from the file manager ends it; any failure of the call leads to the folder instead.
Resultado<> revelar(const Ruta& ruta) {
    const Ruta completa = absoluta(ruta);
    const std::string uri = "file://" + base::codificar_porcentajes(completa.string(), "/");
    // The URI goes in as an argument, because text placed in the format itself would be parsed as
    // GVariant syntax.
    if (llamar(gestor_de_archivos, "ShowItems", g_variant_new_parsed("([%s], '')", uri.c_str()))) {
        return {};
    }
    // Only ever a folder: revealing is what is done with files that must not be opened.
    const Ruta carpeta = completa.parent_path();
    if (!es_carpeta(carpeta)) return fallo("{}: no es una carpeta", carpeta);
    return abrir_con_el_sistema(carpeta.string());
}

Resultado<> mostrar_notificacion(const std::string& titulo, const std::string& texto, bool sonido) {
    // Sanitised because GVariant strings must be UTF-8. This step is a bus call of its own, and if
    // it fails no notification is sent.
    const std::string cuerpo = INTENTAR(cuerpo_literal(base::sanear_utf8(texto)));
    // Built after the step that may return early: it is a floating reference, which the call below
    // consumes through `%@a{sv}`.
    GVariant* pistas = g_variant_new_parsed(sonido ? "{'sound-name': <'message-new-instant'>}"
                                                   : "{'suppress-sound': <true>}");
    // The zero replaces no earlier notification, the empty list offers no actions, and -1 leaves
    // the duration to the service. Types are spelled out where the parser would choose another, as
    // `int32` for a bare 0, or could not tell, as for an empty list.
    INTENTAR(
        llamar(notificaciones, "Notify",
               g_variant_new_parsed("('tovel', uint32 0, '', %s, %s, @as [], %@a{sv}, -1)",
                                    base::sanear_utf8(titulo).c_str(), cuerpo.c_str(), pistas)));
    return {};
}

void pitar() {
    // The second player is tried only if this one could not be launched, and the caller never
    // learns of a failure.
    if (lanzar_suelto({"canberra-gtk-play", {"--id", "dialog-information"}})) return;
    (void)lanzar_suelto(
        {"paplay", {"/usr/share/sounds/freedesktop/stereo/dialog-information.oga"}});
}

// Where the file system offers no trash this fails and the file stays; it is never deleted
// instead.
Resultado<> mover_a_la_papelera(const Ruta& ruta) {
    const base::Dueno<GFile, g_object_unref> archivo(g_file_new_for_path(ruta.c_str()));
    GError* error = nullptr;
    if (!g_file_trash(archivo.get(), nullptr, &error)) return fallo_de(error);
    return {};
}

}  // namespace tovel::plataforma
