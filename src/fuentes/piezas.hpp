#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json/declarar.hpp"
#include "fuentes/error.hpp"

// The list that a source answers with.
namespace tovel::fuentes {

struct EstadoPieza {
    std::string nombre;

    bool operator==(const EstadoPieza&) const = default;
};
JSON_DECLARAR(EstadoPieza);

struct Audio {
    std::string nombre;  ///< As the service gives it: not fit to be a path.
    std::optional<uint64_t> tamano;
    std::optional<std::string> tipo_mime;
    std::string url;

    bool operator==(const Audio&) const = default;
};
JSON_DECLARAR(Audio);

struct Pieza {
    std::string id;
    std::string titulo;
    std::optional<std::string> tipo;
    std::optional<EstadoPieza> estado;
    std::optional<std::string> prioridad;
    std::optional<std::string> fecha_grabacion;  ///< The service's own text.
    std::string guion;
    std::optional<std::string> accion;      ///< "record", "download" or another.
    std::optional<std::string> url_subida;  ///< Where its takes are sent.
    std::vector<Audio> audio;
    std::optional<std::string> url_panel;  ///< Its web page.

    bool operator==(const Pieza&) const = default;
};
JSON_DECLARAR(Pieza);

/// An array of pieces, or an object that has them under "pieces". One error spoils it all.
Intento<std::vector<Pieza>> leer_lista(std::string_view cuerpo);

}  // namespace tovel::fuentes
