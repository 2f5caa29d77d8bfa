#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/json/valor.hpp"

namespace tovel::apoyo {

struct PeticionHttp {
    std::string metodo;
    std::string destino;  ///< The path and the query, as they were sent.
    std::string ruta;     ///< Decoded.
    std::map<std::string, std::string> consulta;
    std::map<std::string, std::string> cabeceras;  ///< Names in lower case.
    std::string cuerpo;

    /// Each is empty when it is missing.
    std::string cabecera(const std::string& nombre) const;
    std::string parametro(const std::string& nombre) const;
};

struct RespuestaHttp {
    enum class Final {
        Completa,
        Cortada,  ///< The connection drops.
        Colgada,  ///< Nothing more comes until the server is destroyed.
    };

    int estado = 200;
    std::string cuerpo;
    std::map<std::string, std::string> cabeceras;
    Final final = Final::Completa;
    /// How much of the body goes before that end; with none, not even the headers do.
    std::optional<size_t> tras;
};

RespuestaHttp con_json(const json::Valor& valor, int estado = 200);

/// An HTTP server on a free loopback port. Its functions are called one at a time, on the server's
/// threads, so declare it after whatever they use. It never interprets "Range" by itself.
class ServidorHttp {
public:
    using Manejador = std::function<RespuestaHttp(const PeticionHttp&)>;
    using Interceptor = std::function<std::optional<RespuestaHttp>(const PeticionHttp&)>;

    explicit ServidorHttp(Manejador manejador);
    ~ServidorHttp();

    uint16_t puerto() const;
    /// "http://127.0.0.1:<port><ruta>"
    std::string url(std::string_view ruta = {}) const;

    /// From now on it sees each request first, and answers those that it wants.
    void interceptar(Interceptor interceptor);
    /// Answers the next `veces` requests whose path ends in `ruta` with `respuesta`.
    void responder(std::string ruta, RespuestaHttp respuesta, int veces = 1);

    /// Every request so far, with at most 1 MiB of its body.
    std::vector<PeticionHttp> peticiones() const;

    /// Runs `funcion` while no request is being handled.
    template <class Funcion>
    auto a_solas(Funcion&& funcion) const {
        const std::lock_guard cierre(mutex());
        return funcion();
    }

private:
    class Motor;
    std::mutex& mutex() const;

    std::unique_ptr<Motor> motor_;
};

/// An address on which nothing listens.
inline constexpr const char* url_sin_servidor = "http://127.0.0.1:1";

}  // namespace tovel::apoyo
