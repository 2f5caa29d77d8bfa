#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json/declarar.hpp"
#include "base/ruta.hpp"
#include "fuentes/error.hpp"
#include "plataforma/credenciales.hpp"

// The person's remote sources: addresses that answer with a list of pieces to record or edit.
namespace tovel::fuentes {

struct Fuente {
    std::string id;  ///< Never changes: it names the source's token.
    std::string nombre;
    std::string lista;  ///< The address of its list.

    bool operator==(const Fuente&) const = default;
};
JSON_DECLARAR(Fuente);

/// The sources file of a data root.
struct Fuentes {
    std::vector<Fuente> fuentes;

    /// None when the file is missing or cannot be read.
    static std::vector<Fuente> cargar(const Ruta& carpeta);
    /// The same, copying aside a file that cannot be read; `aviso` then says where the copy is.
    static std::vector<Fuente> cargar(const Ruta& carpeta, std::optional<std::string>& aviso);
    /// A file that could not be read is copied aside first.
    static Intento<> guardar(const Ruta& carpeta, const std::vector<Fuente>& fuentes);
    /// The first of "f1", "f2"… that is not taken.
    static std::string id_libre(const std::vector<Fuente>& fuentes);
};
JSON_DECLARAR(Fuentes);

// A source's token lives in the credential store, never in a file.
Intento<> guardar_token(plataforma::AlmacenCredenciales& almacen, std::string_view id,
                        std::string_view token);
Intento<std::optional<std::string>> leer_token(plataforma::AlmacenCredenciales& almacen,
                                               std::string_view id);
/// `leer_token`, with none as the error `SinToken`.
Intento<std::string> exigir_token(plataforma::AlmacenCredenciales& almacen, std::string_view id);
Intento<> borrar_token(plataforma::AlmacenCredenciales& almacen, std::string_view id);

}  // namespace tovel::fuentes
