#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <variant>

#include "base/resultado.hpp"
#include "base/ruta.hpp"
#include "red/url.hpp"

// A blocking HTTP client for http and https. Every status is an answer, never an error.
//
//     auto respuesta = INTENTAR(red::Cliente().enviar({.url = url}, parar));
//     if (respuesta.exito()) usar(INTENTAR(respuesta.texto(1 << 20)));
namespace tovel::red {

/// Its text never holds the address or a header, which may be secrets.
struct Error {
    enum class Causa {
        Transporte,  ///< The address, the connection, a time limit, or a body that is not text.
        Exceso,      ///< The body is longer than the caller allows.
        Archivo,     ///< The local file being sent or written.
        Cancelada,
    };

    Causa causa = Causa::Transporte;
    std::string detalle;

    std::string texto() const { return detalle; }
};

struct Ajustes {
    using Plazo = std::chrono::milliseconds;

    Plazo conectar = std::chrono::seconds(15);
    /// From the end of the request to the end of the answer's headers.
    Plazo cabeceras = std::chrono::seconds(60);
    /// The longest silence while a body travels, either way.
    Plazo inactividad = std::chrono::seconds(60);
    std::optional<Plazo> total;
    /// Never from https to http; "Authorization" is not passed on to another origin.
    bool redirecciones = false;
};

/// A body that is streamed from disk.
struct TramoDeArchivo {
    Ruta ruta;
    uint64_t desde = 0;
    uint64_t largo = 0;
};

struct Peticion {
    std::string metodo = "GET";
    std::string url;
    Campos cabeceras;
    std::variant<std::string, TramoDeArchivo> cuerpo;
};

/// The header that carries a bearer token.
Campos::value_type portador(std::string_view token);

/// Whether the same request may do better later: 408, 429, and 500 and above.
constexpr bool es_pasajero(uint16_t estado) {
    return estado == 408 || estado == 429 || estado >= 500;
}

class Transferencia;
struct Conexiones;

/// An answer whose headers have arrived. The body is read on demand, once; dropping the answer
/// abandons what is left of it.
class Respuesta {
public:
    explicit Respuesta(std::unique_ptr<Transferencia> transferencia);
    Respuesta(Respuesta&&) noexcept;
    Respuesta& operator=(Respuesta&&) noexcept;
    ~Respuesta();

    uint16_t estado() const;
    bool exito() const { return estado() >= 200 && estado() < 300; }
    /// The first header of that name, in any letter case.
    std::optional<std::string> cabecera(std::string_view nombre) const;
    /// The announced length of the body.
    std::optional<uint64_t> largo() const;

    /// The next piece of the body, valid until the next call; empty at its end.
    Resultado<std::string_view, Error> trozo();
    /// The rest of the body, which must be UTF-8 and at most `maximo` bytes.
    Resultado<std::string, Error> texto(size_t maximo = size_t{10} << 20);

private:
    std::unique_ptr<Transferencia> transferencia_;
};

/// Keeps connections open between its requests. A client and its answers belong to one thread at
/// a time; an answer may outlive it. It calls itself "tovel/<version>".
class Cliente {
public:
    explicit Cliente(Ajustes ajustes = {});

    /// Returns when the headers have arrived. `parar` interrupts this and the reading of the body.
    Resultado<Respuesta, Error> enviar(Peticion peticion, std::stop_token parar = {});

private:
    Ajustes ajustes_;
    std::shared_ptr<Conexiones> conexiones_;
};

}  // namespace tovel::red
