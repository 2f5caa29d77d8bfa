/*
 * Serves HTTP on the loopback address, with one thread that listens and the library's workers that
 * answer. Each request is converted, offered to the interceptor and then to the handler under one
 * mutex, recorded, and answered whole or broken off as the answer's `final` says. `a_solas` takes
 * that same mutex, which is how tests swap the interceptor and copy the record between requests.
 * The sockets being served are kept in a set, so that the destructor can shut them down and wake
 * the workers blocked on them.
 */
#include "apoyo/servidor.hpp"

#include <csignal>
#include <mutex>
#include <set>
#include <thread>

#include <httplib.h>

#include "apoyo/apoyo.hpp"
#include "base/canal.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"

namespace tovel::apoyo {
namespace {

/// The connection that this thread is serving.
thread_local int conexion_actual = -1;

std::string valor_de(const std::map<std::string, std::string>& mapa, const std::string& clave) {
    const auto* valor = base::buscar(mapa, clave);
    return valor ? *valor : "";
}

PeticionHttp convertir(const httplib::Request& cruda) {
    PeticionHttp peticion{cruda.method, cruda.target, cruda.path, {}, {}, cruda.body};
    // A range insert skips keys already present, so `a=1&a=2` keeps 1; the headers below are
    // assigned, and a repeated name is overwritten.
    peticion.consulta.insert(cruda.params.begin(), cruda.params.end());
    for (const auto& [nombre, valor] : cruda.headers) {
        peticion.cabeceras[base::minusculas_ascii(nombre)] = valor;
    }
    return peticion;
}

}  // namespace

std::string PeticionHttp::cabecera(const std::string& nombre) const {
    return valor_de(cabeceras, nombre);
}

std::string PeticionHttp::parametro(const std::string& nombre) const {
    return valor_de(consulta, nombre);
}

RespuestaHttp con_json(const json::Valor& valor, int estado) {
    return {estado, json::a_texto(valor), {{"Content-Type", "application/json"}}};
}

class ServidorHttp::Motor final : public httplib::Server {
public:
    explicit Motor(Manejador inicial) : manejador(std::move(inicial)) {
        // Writing to a socket that the other end has closed would otherwise end the whole test
        // process.
        std::signal(SIGPIPE, SIG_IGN);
        const Handler todas = [this](const auto& peticion, auto& respuesta) {
            atender(peticion, respuesta);
        };
        Get(".*", todas).Post(".*", todas).Put(".*", todas).Delete(".*", todas);
        set_tcp_nodelay(true);
        // The default, SO_REUSEPORT, could give two tests the same port.
        set_socket_options([](socket_t) {});
        // Binding comes before the thread starts, so the port is settled when the constructor
        // returns.
        puerto = static_cast<uint16_t>(bind_to_any_port("127.0.0.1"));
        hilo_ = std::jthread([this] { listen_after_bind(); });
        esperar([this] { return is_running(); });
    }

    ~Motor() override {
        // The order matters: the token first wakes hung answers and ends the serving loops, then
        // the shutdowns end reads blocked on idle connections, so that no worker holds up the
        // join.
        fin_.request_stop();
        abiertas_.con([](const auto& todas) {
            for (const int conexion : todas) ::shutdown(conexion, SHUT_RDWR);
        });
        stop();
        hilo_.join();
    }

    uint16_t puerto = 0;
    std::mutex mutex;
    Manejador manejador;
    Interceptor interceptor;
    std::vector<PeticionHttp> peticiones;

private:
    // The library's own loop hides the connection, which a test must be able to break.
    bool process_and_close_socket(socket_t conexion) override {
        // Set before any request is processed, because `romper` runs on this thread and takes its
        // socket from here.
        conexion_actual = conexion;
        abiertas_.con([&](auto& todas) { todas.insert(conexion); });
        httplib::detail::process_client_socket(
            conexion, 60, 0, 60, 0, [this](httplib::Stream& flujo) {
                bool cerrada = false;
                while (!fin_.stop_requested() && process_request(flujo, false, cerrada, nullptr) &&
                       !cerrada) {
                }
                return true;
            });
        // Forgotten before it is closed: the system may hand the same number out again at once,
        // and the destructor would shut down a stranger's socket.
        abiertas_.con([&](auto& todas) { todas.erase(conexion); });
        return ::close(conexion) == 0;
    }

    RespuestaHttp decidir(PeticionHttp peticion) {
        const std::lock_guard cierre(mutex);
        auto respuesta = interceptor ? interceptor(peticion) : std::nullopt;
        if (!respuesta) respuesta = manejador(peticion);
        // The handler has seen the whole body by now; the record takes a short copy, and the large
        // buffer dies with `principio`.
        std::string principio = peticion.cuerpo.substr(0, 1 << 20);
        peticion.cuerpo.swap(principio);
        peticiones.push_back(std::move(peticion));
        return std::move(*respuesta);
    }

    void atender(const httplib::Request& cruda, httplib::Response& salida) {
        // Otherwise the library would cut the body to the requested range itself. The header
        // stays, so the handler can still read it.
        const_cast<httplib::Request&>(cruda).ranges.clear();
        auto respuesta = decidir(convertir(cruda));
        salida.status = respuesta.estado;
        for (const auto& [nombre, valor] : respuesta.cabeceras) salida.set_header(nombre, valor);
        if (respuesta.final == RespuestaHttp::Final::Completa) {
            salida.body = std::move(respuesta.cuerpo);
        } else if (!respuesta.tras) {
            romper(respuesta.final);
        } else {
            // Announces the full length but sends only `*tras` bytes: with a body of 1000 and
            // `tras` at 300, the client is left waiting for 700. The answer is captured by value
            // because this runs after `atender` has returned.
            salida.set_content_provider(
                respuesta.cuerpo.size(), "application/octet-stream",
                [this, respuesta](size_t, size_t, httplib::DataSink& destino) {
                    destino.write(respuesta.cuerpo.data(), *respuesta.tras);
                    romper(respuesta.final);
                    return false;
                });
        }
    }

    void romper(RespuestaHttp::Final como) {
        // The sleep takes the stop token so that destroying the server need not wait out the hour.
        if (como == RespuestaHttp::Final::Colgada)
            base::dormir(std::chrono::hours(1), fin_.get_token());
        ::shutdown(conexion_actual, SHUT_RDWR);
    }

    std::stop_source fin_;
    base::Protegido<std::set<int>> abiertas_;
    std::jthread hilo_;
};

ServidorHttp::ServidorHttp(Manejador manejador)
    : motor_(std::make_unique<Motor>(std::move(manejador))) {}

ServidorHttp::~ServidorHttp() = default;

uint16_t ServidorHttp::puerto() const {
    return motor_->puerto;
}

std::string ServidorHttp::url(std::string_view ruta) const {
    return fmt::format("http://127.0.0.1:{}{}", puerto(), ruta);
}

void ServidorHttp::interceptar(Interceptor interceptor) {
    // The mutex is not recursive, so a handler or interceptor must not call this, `responder` or
    // `peticiones` on its own server.
    a_solas([&] { motor_->interceptor = std::move(interceptor); });
}

void ServidorHttp::responder(std::string ruta, RespuestaHttp respuesta, int veces) {
    // Replaces whatever interceptor was set before. The counter lives in the lambda and needs no
    // atomics, since interceptors run under the mutex; only a matching path uses it up.
    interceptar([=](const PeticionHttp& peticion) mutable -> std::optional<RespuestaHttp> {
        if (peticion.ruta.ends_with(ruta) && veces-- > 0) return respuesta;
        return std::nullopt;
    });
}

std::vector<PeticionHttp> ServidorHttp::peticiones() const {
    return a_solas([&] { return motor_->peticiones; });
}

std::mutex& ServidorHttp::mutex() const {
    return motor_->mutex;
}

}  // namespace tovel::apoyo
