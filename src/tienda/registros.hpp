#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json/declarar.hpp"
#include "base/resultado.hpp"

// What the style store answers.
namespace tovel::tienda {

struct ErrorNube {
    enum Tipo {
        SinConexion,
        Respuesta,  ///< A status that is not a success.
        SesionNecesaria,
        PaqueteDistinto,  ///< The package does not have the announced digest.
        Inesperada,
        Archivo,
        Almacen,
    };

    Tipo tipo = SinConexion;
    std::string detalle;
    uint16_t estado = 0;  ///< For `Respuesta`.

    std::string texto() const;

    bool operator==(const ErrorNube&) const = default;
};

template <class T = void>
using Intento = Resultado<T, ErrorNube>;

struct Usuario {
    std::string email;
    std::string nombre;

    bool operator==(const Usuario&) const = default;
};
JSON_DECLARAR(Usuario);

struct SesionCreada {
    std::string token;
    Usuario usuario;
};
JSON_DECLARAR(SesionCreada);

struct EstiloNube {
    std::string id;  ///< Names its folder once it is installed.
    std::string nombre;
    std::string descripcion;
    std::string autor;
    std::optional<std::string> lienzo;
    std::vector<std::string> etiquetas;
    std::string revision;
    int64_t tamano = 0;
    std::optional<std::string> portada;  ///< An address, as is `demo`.
    std::optional<std::string> demo;

    bool operator==(const EstiloNube&) const = default;
};
JSON_DECLARAR(EstiloNube);

struct Catalogo {
    std::vector<EstiloNube> estilos;
};
JSON_DECLARAR(Catalogo);

/// Where a style's package is fetched from, without credentials, and what it must be.
struct Descarga {
    std::string url;
    std::string sha256;
    int64_t tamano = 0;
    std::string revision;
};
JSON_DECLARAR(Descarga);

}  // namespace tovel::tienda
