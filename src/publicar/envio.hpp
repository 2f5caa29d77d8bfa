#pragma once

#include <functional>
#include <optional>
#include <variant>

#include "plataforma/archivos.hpp"
#include "publicar/api.hpp"

// The resumable upload protocol, the same for both services. Whoever has a session's address can
// write to it, so the address is a secret: no error from here quotes it.
namespace tovel::publicar {

struct AjustesSubida {
    std::chrono::milliseconds espera = std::chrono::seconds(1);  ///< Doubles with each failure.
    uint64_t trozo = 8 << 20;                                    ///< Bytes in one request.
    uint32_t intentos = 8;                                       ///< Retries in a row.
    std::chrono::milliseconds plazo = Api::plazo_normal;
};

struct Progreso {
    uint64_t enviado = 0;  ///< Confirmed by the service.
    uint64_t total = 0;
    double velocidad = 0;  ///< Bytes per second.
};

/// Called on the uploading thread, between requests.
using AvanceSubida = std::function<void(const Progreso&)>;

/// What is being uploaded, and where to.
struct Envio {
    std::string sesion;
    Ruta archivo;
    uint64_t total = 0;
    /// The file as this run found it. Each request reopens it, so one that has changed since
    /// would send a mixture of two files; the upload fails instead.
    std::optional<plataforma::Sello> sello;
};

/// How many bytes the service holds or, once it has them all, the item that it created.
using EstadoEnvio = std::variant<uint64_t, json::Valor>;

/// Opens a session for a file described by `metadatos`, and gives its address.
Intento<std::string> crear_sesion(Api& api, std::string url, std::string_view token,
                                  const json::Valor& metadatos, const Ruta& archivo,
                                  uint64_t total);

Intento<EstadoEnvio> consultar(Api& api, const Envio& envio);

/// Streams the file from byte `desde` to its end, retrying what may pass; gives the created item.
Intento<json::Valor> enviar_trozos(Api& api, const Envio& envio, uint64_t desde,
                                   const AjustesSubida& ajustes, const AvanceSubida& avance,
                                   std::stop_token parar);

}  // namespace tovel::publicar
