#include "apoyo/llavero.hpp"

#include <span>

#include "apoyo/apoyo.hpp"
#include "base/codificacion.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/azar.hpp"
#include "plataforma/procesos.hpp"

namespace tovel::apoyo {
namespace {

/// It names no service folder, so nothing on it can start the desktop's own programs.
constexpr std::string_view configuracion_del_bus = R"(<busconfig>
  <type>session</type>
  <listen>{}</listen>
  <policy context="default">
    <allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/>
  </policy>
</busconfig>)";

/// Both daemons end when the script's input does, even if the test crashes: the keyring's daemon
/// with the bus. The script tells each time the keyring's daemon ends before, and starts it again
/// a few times: on a loaded machine it has been seen to fail an assertion of its own while it
/// starts, and the bus that the tests' processes keep stays the same.
///
/// The keyring's daemon belongs to no login session and its system bus is this one, where nobody
/// answers for the login manager: otherwise, before it takes its name, it would wait on the
/// machine's bus for as long as that is slow to answer, without a time limit.
constexpr const char* guion = R"(
    unset XDG_SESSION_ID
    dbus-daemon --config-file=bus.conf --nofork --print-address 2>bus.log & bus=$!
    read -r listo
    {
        for vez in 1 2 3; do
            printf clave | gnome-keyring-daemon --foreground --unlock --components=secrets >>llavero.log 2>&1
            echo "gnome-keyring-daemon ended with $?"
        done
    } & llavero=$!
    read -r fin
    kill $llavero $bus)";

plataforma::FinDeProceso llamar_y_ver(std::string objeto, std::vector<std::string> llamada) {
    llamada.insert(llamada.begin(), {"--session", "--print-reply=literal",
                                     "--dest=org.freedesktop.secrets", std::move(objeto)});
    return bien(plataforma::ejecutar({"dbus-send", std::move(llamada)}));
}

std::string llamar(std::string objeto, std::vector<std::string> llamada) {
    return llamar_y_ver(std::move(objeto), std::move(llamada)).salida;
}

/// The end of one of the daemons' logs, which go with their folder.
std::string final_de(const Ruta& registro) {
    constexpr size_t cuantas = 20;
    const auto texto = plataforma::leer_bytes(registro);
    if (!texto) return "\n" + texto.error().texto();
    const auto lineas = base::lineas(*texto);
    const size_t desde = lineas.size() > cuantas ? lineas.size() - cuantas : 0;
    return fmt::format("\n--- the end of {} ---\n{}", registro.filename(),
                       base::unir(std::span(lineas).subspan(desde), "\n"));
}

/// One for the whole process, since libsecret keeps its first connection for ever.
struct Servicio {
    plataforma::CarpetaTemporal casa =
        bien(plataforma::CarpetaTemporal::crear("tovel-llavero-", "/tmp"));
    std::string direccion = "unix:abstract=tovel-" + base::a_hex(plataforma::bytes_al_azar(8));
    plataforma::Proceso demonios = lanzar();
    /// Ends of the keyring's daemon seen before it first answered.
    int arranques_fallidos = 0;
    bool abierto = false;

    plataforma::Proceso lanzar() const {
        escribir(casa.ruta() / "bus.conf", fmt::format(configuracion_del_bus, direccion));
        plataforma::Comando comando{
            "sh",
            {"-c", guion},
            casa.ruta(),
            {{"DBUS_SESSION_BUS_ADDRESS", direccion}, {"DBUS_SYSTEM_BUS_ADDRESS", direccion}}};
        for (const char* variable : {"HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "TMPDIR"}) {
            comando.entorno[variable] = casa.ruta();
        }
        auto proceso = bien(plataforma::Proceso::lanzar(comando));
        if (!proceso.leer_linea(std::chrono::seconds(60))) fallar("no session bus");
        proceso.escribir("\n");
        return proceso;
    }

    /// With what the daemons wrote, which their folder takes with it.
    [[noreturn]] void fallar(std::string_view que) const {
        throw std::runtime_error(fmt::format("{}{}{}", que, final_de(casa.ruta() / "bus.log"),
                                             final_de(casa.ruta() / "llavero.log")));
    }
};

}  // namespace

void usar_llavero() {
    static Servicio servicio;
    poner_variable("DBUS_SESSION_BUS_ADDRESS", servicio.direccion);
    std::string respuesta;
    const auto abierto = [&] {
        if (const auto fin = servicio.demonios.leer_linea(std::chrono::milliseconds(10))) {
            // Once it has answered, an end loses what the tests stored: that is a failure.
            constexpr int arranques = 3;
            if (servicio.abierto || ++servicio.arranques_fallidos == arranques) {
                servicio.fallar("the Secret Service did not start: " + *fin);
            }
        }
        const auto dada =
            llamar_y_ver("/org/freedesktop/secrets/aliases/default",
                         {"org.freedesktop.DBus.Properties.Get",
                          "string:org.freedesktop.Secret.Collection", "string:Locked"});
        respuesta = base::recortar(dada.salida + dada.errores);
        return dada.salida.contains("false");
    };
    if (!esperar(abierto)) {
        servicio.fallar("the Secret Service did not start; it last answered: " + respuesta);
    }
    servicio.abierto = true;
    const auto halladas =
        llamar("/org/freedesktop/secrets",
               {"org.freedesktop.Secret.Service.SearchItems", "dict:string:string:service,tovel"});
    for (const auto palabra : base::palabras(halladas)) {
        if (palabra.starts_with('/'))
            llamar(std::string(palabra), {"org.freedesktop.Secret.Item.Delete"});
    }
}

void bloquear_llavero() {
    llamar("/org/freedesktop/secrets", {"org.freedesktop.Secret.Service.Lock",
                                        "array:objpath:/org/freedesktop/secrets/collection/login"});
}

Resultado<> AlmacenEnMemoria::guardar(std::string_view clave, std::string_view valor) {
    if (falla_guardar) return fallo("averiado");
    entradas_.con([&](Entradas& entradas) { entradas[std::string(clave)] = valor; });
    return {};
}

Resultado<std::optional<std::string>> AlmacenEnMemoria::leer(std::string_view clave) {
    if (falla_leer) return fallo("averiado");
    const auto todas = entradas();
    const auto* valor = base::buscar(todas, clave);
    return valor ? std::optional(*valor) : std::nullopt;
}

Resultado<> AlmacenEnMemoria::borrar(std::string_view clave) {
    if (falla_borrar) return fallo("averiado");
    entradas_.con([&](Entradas& entradas) { entradas.erase(std::string(clave)); });
    return {};
}

}  // namespace tovel::apoyo
