/*
 * Lets one process own a lock and take requests from later ones over a local socket. `asegurar`
 * tries the lock: the holder runs `empezar`, which publishes its port and a random token in a JSON
 * file, while another copy runs `entregar`, which reads that file, sends one JSON line and waits
 * for "ok". The listener thread in `escuchar` queues what `atender` accepts and then calls the
 * wake-up function. The owner empties the queue with `tomar_pendientes`; queue and function each
 * have their own lock.
 */
#include "escritorio/instancia.hpp"

#include "base/canal.hpp"
#include "base/codificacion.hpp"
#include "base/json/esquema.hpp"
#include "base/texto.hpp"
#include "escritorio/enlaces.hpp"
#include "plataforma/archivo_json.hpp"
#include "plataforma/azar.hpp"
#include "plataforma/hilos.hpp"
#include "plataforma/procesos.hpp"
#include "plataforma/sockets.hpp"

namespace tovel::escritorio {
namespace {

using namespace std::chrono_literals;

// Longest line that either side agrees to read from the other, in bytes.
constexpr size_t max_linea = 65'536;

/// instancia.json: where the running copy listens. Only its owner may read the token.
struct Datos {
    uint16_t puerto = 0;
    std::string token;
    uint32_t pid = 0;
};

struct Pedido {
    std::string token;
    Instancia::Peticion abrir;
};

// clang-format off
JSON_DEFINIR(Datos, json::registro("Datos",
    json::obligatorio("puerto", &Datos::puerto),
    json::obligatorio("token", &Datos::token),
    json::obligatorio("pid", &Datos::pid)))

JSON_DEFINIR(Pedido, json::registro("Pedido",
    json::obligatorio("token", &Pedido::token),
    json::campo("abrir", &Pedido::abrir)))
// clang-format on

Resultado<> entregar(const Ruta& archivo_de_datos, Instancia::Peticion abrir) {
    // Each failure from here on goes back to `asegurar`, which then lets this copy run on its own.
    const Datos datos = INTENTAR(plataforma::leer_archivo_json<Datos>(archivo_de_datos));
    if (abrir) {
        // The running copy has another current folder.
        if (!es_enlace(*abrir)) abrir = plataforma::absoluta(*abrir).string();
        // The request travels as JSON, which is UTF-8, and the bytes of a path need not be.
        abrir = base::sanear_utf8(*abrir);
    }
    auto conexion = INTENTAR(plataforma::Conexion::abrir(datos.puerto, 2s));
    INTENTAR(conexion.escribir(json::a_texto(Pedido{datos.token, abrir}) + '\n'));
    const std::string respuesta = INTENTAR(conexion.leer_linea(max_linea, 3s));
    if (base::recortar(respuesta) != "ok") return fallo("sin respuesta");
    return {};
}

Resultado<Instancia::Peticion> atender(plataforma::Conexion conexion, const std::string& token,
                                       std::stop_token parar) {
    const std::string linea = INTENTAR(conexion.leer_linea(max_linea, 2s, parar));
    const Pedido pedido = INTENTAR(json::leer<Pedido>(base::recortar(linea)));
    // Compared before answering, so a sender with another token gets no "ok" and takes its
    // delivery as failed.
    if (pedido.token != token) return fallo("token ajeno");
    (void)conexion.escribir("ok\n");
    // Blank text counts as no path: "  " becomes an empty request, which is still queued and still
    // wakes the owner.
    const std::string abrir(base::recortar(pedido.abrir.value_or("")));
    return abrir.empty() ? Instancia::Peticion() : abrir;
}

}  // namespace

// Lives on the heap because the listener thread keeps its address: moving an `Instancia` moves the
// pointer and leaves this in place. `hilo` comes last so that it is destroyed first, which stops
// and joins the thread while the other members still exist.
struct Instancia::Estado {
    Resultado<> empezar(const Ruta& archivo_de_datos);
    void escuchar(plataforma::Escucha& escucha, const std::string& token, std::stop_token parar);

    std::optional<plataforma::Bloqueo> bloqueo;
    base::Protegido<std::vector<Peticion>> pendientes;
    base::Protegido<std::function<void()>> despertar;
    std::jthread hilo;
};

Resultado<> Instancia::Estado::empezar(const Ruta& archivo_de_datos) {
    // The socket opens first because its port goes into the file. If a later step fails, the
    // listener closes on return, but the lock stays with `bloqueo`.
    auto escucha = INTENTAR(plataforma::Escucha::abrir());
    const Datos datos{escucha.puerto(), base::a_hex(plataforma::bytes_al_azar(16)),
                      plataforma::id_de_proceso()};
    INTENTAR(plataforma::escribir_atomico(archivo_de_datos, json::a_texto(datos), 0600));
    // The thread owns the socket, so the lambda is move-only, and `mutable` because `escuchar`
    // needs it non-const.
    auto cuerpo = [this, datos, escucha = std::move(escucha)](std::stop_token parar) mutable {
        escuchar(escucha, datos.token, parar);
    };
    hilo = INTENTAR(plataforma::lanzar_hilo("tovel-instancia", std::move(cuerpo)));
    return {};
}

void Instancia::Estado::escuchar(plataforma::Escucha& escucha, const std::string& token,
                                 std::stop_token parar) {
    while (!parar.stop_requested()) {
        // The hour is only an upper bound on one wait, as `parar` is passed along to end it
        // sooner. The outer result tells of an error; the inner one is empty when no connection
        // came.
        auto conexion = escucha.aceptar(1h, parar);
        // Out of descriptors, say: trying again at once would spin.
        if (!conexion) base::dormir(100ms, parar);
        if (!conexion || !*conexion) continue;

        const auto peticion = atender(std::move(**conexion), token, parar);
        if (!peticion) continue;
        // Queued before waking, so that the woken side finds the request. The two locks are taken
        // one after the other, not nested.
        pendientes.con([&](auto& lista) { lista.push_back(*peticion); });
        despertar.con([](auto& funcion) {
            // Runs with the lock on `despertar` held, so the function should be brief and must not
            // call `al_recibir`.
            if (funcion) funcion();
        });
    }
}

std::optional<Instancia> Instancia::asegurar(const Ruta& raiz, const Peticion& abrir) {
    Instancia instancia;
    if (!plataforma::variable_de_entorno("TOVEL_VARIAS").value_or("").empty()) return instancia;

    const Ruta cerrojo = raiz / "instancia.lock", datos = raiz / "instancia.json";
    if (!plataforma::crear_carpeta_privada(raiz) ||
        !plataforma::Archivo::abrir(cerrojo, plataforma::Archivo::Modo::Editar)) {
        return instancia;
    }
    auto bloqueo = plataforma::Bloqueo::probar(cerrojo);
    if (!bloqueo) return instancia;
    // Three outcomes: an error returned above, a lock now ours, or an empty value because another
    // copy holds it. The data file is consulted only in the last case, so one left by a copy that
    // has ended is not used for delivery.
    if (*bloqueo) {
        instancia.estado_->bloqueo = std::move(*bloqueo);
        // Without a listener, later starts simply run on their own.
        (void)instancia.estado_->empezar(datos);
    } else if (entregar(datos, abrir)) {
        return std::nullopt;
    }
    return instancia;
}

Instancia::Instancia() : estado_(std::make_unique<Estado>()) {}
Instancia::Instancia(Instancia&&) noexcept = default;
Instancia& Instancia::operator=(Instancia&&) noexcept = default;
Instancia::~Instancia() = default;

bool Instancia::tiene_bloqueo() const {
    // Also true when the lock was won but the listener could not start.
    return estado_->bloqueo.has_value();
}

void Instancia::al_recibir(std::function<void()> despertar) {
    // Requests that came before this call stay queued without a wake-up, so the owner should call
    // `tomar_pendientes` once after it.
    estado_->despertar.poner(std::move(despertar));
}

std::vector<Instancia::Peticion> Instancia::tomar_pendientes() {
    return estado_->pendientes.con([](auto& lista) { return std::exchange(lista, {}); });
}

}  // namespace tovel::escritorio
