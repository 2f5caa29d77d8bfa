/*
 * Ties the store's JSON answers to the records that hold them, and words the store's errors for
 * the person. Each table pairs JSON keys with members and sets the obligatory ones apart from the
 * rest.
 */
#include "tienda/registros.hpp"

#include "base/json/esquema.hpp"

namespace tovel::tienda {

using json::campo;
using json::obligatorio;

// The quoted keys are the names in the JSON, so a member can be renamed freely while its key must
// stay.
JSON_DEFINIR(Usuario, json::registro("Usuario", obligatorio("email", &Usuario::email),
                                     campo("nombre", &Usuario::nombre)))

JSON_DEFINIR(SesionCreada,
             json::registro("SesionCreada", obligatorio("token", &SesionCreada::token),
                            obligatorio("usuario", &SesionCreada::usuario)))

JSON_DEFINIR(EstiloNube, json::registro("EstiloNube", obligatorio("id", &EstiloNube::id),
                                        obligatorio("nombre", &EstiloNube::nombre),
                                        campo("descripcion", &EstiloNube::descripcion),
                                        campo("autor", &EstiloNube::autor),
                                        campo("lienzo", &EstiloNube::lienzo),
                                        campo("etiquetas", &EstiloNube::etiquetas),
                                        obligatorio("revision", &EstiloNube::revision),
                                        campo("tamano", &EstiloNube::tamano),
                                        campo("portada", &EstiloNube::portada),
                                        campo("demo", &EstiloNube::demo)))

JSON_DEFINIR(Catalogo, json::registro("Catalogo", obligatorio("estilos", &Catalogo::estilos)))

JSON_DEFINIR(Descarga, json::registro("Descarga", obligatorio("url", &Descarga::url),
                                      obligatorio("sha256", &Descarga::sha256),
                                      obligatorio("tamano", &Descarga::tamano),
                                      obligatorio("revision", &Descarga::revision)))

std::string ErrorNube::texto() const {
    // There is no `default`, so a compiler that warns of unhandled enumerators points here when
    // one is added.
    switch (tipo) {
        case SinConexion: return "sin conexión con la nube: " + detalle;
        // The one message that uses `estado`: 404 with "no existe" reads "la nube respondió 404:
        // no existe".
        case Respuesta: return fmt::format("la nube respondió {}: {}", estado, detalle);
        case SesionNecesaria: return "hace falta iniciar sesión en la nube";
        // Leaves `detalle` out, since `instalar` makes this error without one.
        case PaqueteDistinto: return "el paquete bajado no coincide con el de la nube";
        case Inesperada: return "respuesta inesperada de la nube: " + detalle;
        // Stands without a prefix, because the detail is already a whole message, as when
        // `instalar` rejects an id.
        case Archivo: return detalle;
        case Almacen: return "almacén de credenciales: " + detalle;
    }
    // Reached only if `tipo` holds none of the enumerators; the function must still return a
    // value.
    return detalle;
}

}  // namespace tovel::tienda
