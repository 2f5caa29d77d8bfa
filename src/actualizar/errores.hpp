#pragma once

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "base/json/declarar.hpp"
#include "base/resultado.hpp"

// An error report, and how one travels to the service that collects them.
namespace tovel::actualizar {

struct Informe {
    /// With a random id, the time, and this program's version and system.
    static Informe nuevo(bool grave, std::string tipo, std::string mensaje);

    std::string id;
    uint64_t cuando = 0;  ///< Seconds since 1970.
    bool grave = false;
    std::string tipo, mensaje;
    std::optional<std::string> donde;
    std::optional<std::string> detalle;  ///< A stack trace.
    std::string version, sistema, instalacion, canal;

    /// The person's own folder becomes "~" in its texts, however it is spelt there.
    void anonimizar(std::string_view carpeta_personal);
};

JSON_DECLARAR(Informe);

struct Destino {
    std::string dsn;
    std::string clave;
    std::string punto;  ///< The address that takes the reports.
};

/// From "scheme://key@host/project".
std::optional<Destino> leer_dsn(std::string_view texto);

Resultado<> enviar(const Destino& destino, const Informe& informe, std::stop_token parar = {});

}  // namespace tovel::actualizar
