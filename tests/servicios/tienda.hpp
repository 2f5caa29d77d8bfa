#pragma once

#include <set>

#include "apoyo/servidor.hpp"
#include "tienda/registros.hpp"

namespace tovel::servicios {

/// The style store, with one user. A malformed request, or a token sent for a file, fails the test.
class Tienda {
public:
    static constexpr const char* email = "ana@example.org";
    static constexpr const char* clave = " clave de Ana ";

    Tienda();

    std::string direccion() const { return servidor_.url(); }

    /// Lists a style, or a new revision of it, with a package that installs.
    void ofrecer(tienda::EstiloNube estilo);
    /// Serves a file, such as a cover or a demo, and gives its address.
    std::string alojar(const std::string& nombre, std::string contenido);

    apoyo::ServidorHttp& servidor() { return servidor_; }

private:
    apoyo::RespuestaHttp atender(const apoyo::PeticionHttp& peticion);
    apoyo::RespuestaHttp iniciar_sesion(const apoyo::PeticionHttp& peticion);

    tienda::Catalogo catalogo_;
    std::map<std::string, tienda::Descarga> descargas_;  ///< By the path that asks for them.
    std::map<std::string, std::string> archivos_;
    std::set<std::string> sesiones_;

    apoyo::ServidorHttp servidor_;
};

}  // namespace tovel::servicios
