/*
 * Checks how the program deals with the desktop: which links it accepts, what it hands to other
 * programs, its notices, the trash, file names and the conversion of sound. Other programs are
 * replaced by fakes that record their arguments, while D-Bus calls go through a real daemon to a
 * connection that answers them and queues them for the test. The bus has to exist before the code
 * under test makes its first call, since that code finds it through the environment.
 */
#include <algorithm>

#include <gio/gio.h>

#include "apoyo/apoyo.hpp"
#include "apoyo/medios.hpp"
#include "apoyo/programa_falso.hpp"
#include "base/canal.hpp"
#include "base/utiles.hpp"
#include "escritorio/archivos.hpp"
#include "escritorio/avisos.hpp"
#include "escritorio/enlaces.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/procesos.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::escritorio {
namespace {

using apoyo::bien;
using apoyo::ProgramaFalso;
using testing::HasSubstr;

// Limits the waits for the daemon's address and for a call, so a call that never comes fails the
// test instead of hanging it.
constexpr std::chrono::seconds plazo(60);

/// A real session bus, on which this answers as the notification service and the file manager.
class BusDeSesion {
public:
    // The order matters: the daemon prints its address once it is ready, the environment then
    // points to it, and the filter is in place before the names are requested, so no call can
    // reach a name that nobody answers for.
    BusDeSesion() {
        const std::string direccion = demonio_.leer_linea(plazo).value();
        apoyo::poner_variable("DBUS_SESSION_BUS_ADDRESS", direccion);
        conexion_.reset(g_dbus_connection_new_for_address_sync(
            direccion.c_str(),
            GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                 G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, nullptr));
        g_dbus_connection_add_filter(conexion_.get(), atender, &llamadas_, nullptr);
        for (const char* nombre :
             {"org.freedesktop.Notifications", "org.freedesktop.FileManager1"}) {
            g_variant_unref(g_dbus_connection_call_sync(
                conexion_.get(), "org.freedesktop.DBus", "/", "org.freedesktop.DBus", "RequestName",
                g_variant_new("(su)", nombre, 0), nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr,
                nullptr));
        }
    }

    ~BusDeSesion() {
        // Our callers' threads are detached; they end once they have their answer.
        apoyo::esperar([] {
            return std::ranges::none_of(
                bien(plataforma::listar("/proc/self/task")), [](const Ruta& hilo) {
                    // Linux gives each thread's name in its comm file. A thread that ends between
                    // the listing and the reading leaves nothing to read, and the empty name
                    // counts as finished.
                    return plataforma::leer_bytes(hilo / "comm").value_or("").starts_with("tovel-");
                });
        });
        g_dbus_connection_close_sync(conexion_.get(), nullptr, nullptr);
    }

    std::string siguiente_llamada() { return llamadas_.recibir_en(plazo).value(); }

private:
    // Runs on GDBus's own thread, which is why the calls reach the test through a channel. A
    // filter owns the message it gets: it returns it to let it through, or returns null once it
    // has dealt with it.
    static GDBusMessage* atender(GDBusConnection* bus, GDBusMessage* mensaje, gboolean llega,
                                 void* llamadas) {
        // Outgoing messages and replies go through untouched; the constructor's own RequestName
        // calls need theirs.
        if (!llega || g_dbus_message_get_message_type(mensaje) != G_DBUS_MESSAGE_TYPE_METHOD_CALL)
            return mensaje;
        const base::Dueno<GDBusMessage, g_object_unref> recibido(mensaje),
            respuesta(g_dbus_message_new_method_reply(mensaje));
        const std::string metodo = g_dbus_message_get_member(mensaje);
        // Answered but not queued, so siguiente_llamada() gives only the calls that do something.
        // Declaring body-markup is what makes the expected notice carry «&lt;».
        if (metodo == "GetCapabilities") {
            g_dbus_message_set_body(respuesta.get(), g_variant_new_parsed("(['body-markup'],)"));
        } else {
            // Printed with its types, hence the «uint32 0» and «@as []» in the expected texts.
            const base::Dueno<char, g_free> texto(
                g_variant_print(g_dbus_message_get_body(mensaje), true));
            static_cast<base::Canal<std::string>*>(llamadas)->enviar(metodo + texto.get());
        }
        g_dbus_connection_send_message(bus, respuesta.get(), G_DBUS_SEND_MESSAGE_FLAGS_NONE,
                                       nullptr, nullptr);
        return nullptr;
    }

    // Members are destroyed in reverse: the connection first, then the channel its filter writes
    // to, and the daemon last.
    plataforma::Proceso demonio_ = bien(
        plataforma::Proceso::lanzar({"dbus-daemon", {"--session", "--nofork", "--print-address"}}));
    base::Canal<std::string> llamadas_;
    base::Dueno<GDBusConnection, g_object_unref> conexion_;
};

TEST(Links, OpenOnlyFoldersProjectsAndMedia) {
    const Ruta proyecto = apoyo::escribir("Mi Vídeo.tovel", ""),
               toma = apoyo::escribir("a.WAV", "");
    const std::string guion = apoyo::escribir("a.html", ""), aqui = apoyo::carpeta();
    const std::string abrir = "tovel:abrir?proyecto=";
    // Scheme and action are accepted in any case, a lone «%» stays, and «+» is a space in a
    // parameter. A zero byte becomes U+FFFD, since it would otherwise end the path at a.html
    // behind a name in .mp4. A relative path is refused even though the file exists.
    const std::pair<std::string, Enlace> casos[] = {
        {" FILE:///V%C3%ADdeos/100% ", Ruta("/Vídeos/100%")},
        {"TOVEL://Abrir/?x&y=1&proyecto=" + aqui + "%2FMi+V%C3%ADdeo.tovel", proyecto},
        {abrir + aqui, Ruta(aqui)},
        {abrir + toma.string(), toma},
        {abrir + guion, ProyectoInservible{guion}},
        {abrir + guion + "%00.mp4", ProyectoInservible{guion + "\uFFFD.mp4"}},
        {abrir + "a.WAV", ProyectoInservible{"a.WAV"}},
        {abrir, {}},
        {"tovel:editar?proyecto=/", {}},
        {"/a.tovel", {}},
    };
    for (const auto& [texto, enlace] : casos) EXPECT_EQ(ruta_de_enlace(texto), enlace) << texto;
}

TEST(Desktop, ProgramsAreOnlyShownAndOnlyWebAddressesAreOpened) {
    const ProgramaFalso abridor("xdg-open");
    // The link's name looks harmless, but its target is a .Desktop file; the two files after it
    // are told by their first bytes, whatever their extension.
    std::filesystem::create_symlink(apoyo::escribir("a.Desktop", ""), "enlace.txt");
    apoyo::escribir("guion.txt", "#!/bin/sh");
    apoyo::escribir("binario.mp4", "\177ELF");
    for (const char* programa :
         {"a.Desktop", "enlace.txt", "guion.txt", "file:///bin/sh", "binario.mp4"}) {
        abrir_enlace(programa, apoyo::carpeta());
        // There is no file manager here, so the folder is opened.
        EXPECT_TRUE(plataforma::es_carpeta(abridor.argumentos())) << programa;
    }

    // A name that starts with a dash would be read as an option, so the full path must be handed
    // over, with %20 decoded and the fragment dropped.
    const Ruta notas = apoyo::escribir("-mis notas.md", "#");
    abrir_enlace("-mis%20notas.md#uno", apoyo::carpeta());
    EXPECT_EQ(abridor.argumentos(), notas);
    for (const char* destino : {"mailto:x", "tovel:abrir", "--help", " HTTPS://example.org/#a "}) {
        abrir_enlace(destino, apoyo::carpeta());
    }
    EXPECT_EQ(abridor.argumentos(), "HTTPS://example.org/#a");
}

TEST(Desktop, NoticesAndTheFileManagerGoOverTheSessionBus) {
    BusDeSesion bus;
    const auto en_ventana = notificar({"1 < 2", "/v/Mi viaje.tovel"}, {.sonido = false});
    EXPECT_EQ(en_ventana.mensaje_breve, "🔔 1 < 2");
    EXPECT_TRUE(en_ventana.pedir_atencion);
    EXPECT_EQ(bus.siguiente_llamada(),
              "Notify('tovel', uint32 0, '', 'tovel · Mi viaje', '1 &lt; 2', @as [], "
              "{'suppress-sound': <true>}, -1)");

    // The path becomes a URI, where a bare «#» would start a fragment; it travels as %23.
    mostrar_en_carpeta("/v/a b#.mp4");
    EXPECT_EQ(bus.siguiente_llamada(), "ShowItems(['file:///v/a%20b%23.mp4'], '')");
}

TEST(Desktop, ANoticeThatIsNotShownStillSounds) {
    const ProgramaFalso sonido("canberra-gtk-play");
    for (const bool en_el_escritorio : {true, false}) {
        // The request for attention follows the setting, while the sound is expected in both
        // cases.
        EXPECT_EQ(notificar({"hecho"}, {.notificar = en_el_escritorio}).pedir_atencion,
                  en_el_escritorio);
        EXPECT_THAT(sonido.argumentos(), HasSubstr("dialog-information"));
    }
}

TEST(Files, ATrashedFolderCanBeRecovered) {
    const Ruta casa = *plataforma::carpeta_personal();
    apoyo::escribir(casa / "charla/toma.wav", "voz");
    bien(mover_a_la_papelera(casa / "charla"));
    EXPECT_EQ(apoyo::leer(Ruta(g_get_user_data_dir()) / "Trash/files/charla/toma.wav"), "voz");
    // The folder has already gone to the trash, so a second attempt must fail with an explanation.
    EXPECT_THAT(apoyo::error_de(mover_a_la_papelera(casa / "charla")), HasSubstr("`trash`"));
}

TEST(Files, SizesAndNames) {
    EXPECT_EQ(texto_tamano(1023), "1023 B");
    EXPECT_EQ(texto_tamano(1536), "1,5 KB");
    // GB is the largest unit used: 2^40 bytes are 1024 GB.
    EXPECT_EQ(texto_tamano(1ull << 40), "1024,0 GB");
    // Outer spaces and final dots go, and «/», «:» and «?» become dashes. A name of dots alone
    // ends up empty, which callers must expect.
    EXPECT_EQ(nombre_archivo_seguro(" ¿a/b: c?.. "), "¿a-b- c-");
    EXPECT_EQ(nombre_archivo_seguro(".."), "");
}

TEST(Files, ConvertsSoundToM4aOrLeavesNothing) {
    bien(convertir_a_m4a(apoyo::crear_tono("a.wav", 0.5), "a.m4a"));
    const std::vector<float> muestras = apoyo::muestras_de("a.m4a");
    EXPECT_NEAR(muestras.size(), 48'000, 2048);
    // A sine that peaks at 0.5 has an RMS of 0.5/√2, about 0.354.
    EXPECT_NEAR(apoyo::rms(muestras), 0.35, 0.02);

    // An image has no sound to convert: the call must fail and leave no output behind.
    EXPECT_FALSE(convertir_a_m4a(apoyo::crear_imagen("a.png", "red"), "b.m4a"));
    EXPECT_FALSE(plataforma::existe("b.m4a"));
}

}  // namespace
}  // namespace tovel::escritorio
