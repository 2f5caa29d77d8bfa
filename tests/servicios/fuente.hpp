#pragma once

#include "apoyo/servidor.hpp"
#include "fuentes/piezas.hpp"

namespace tovel::servicios {

struct TomaRecibida {
    std::string pieza;
    std::string nombre;
    std::string tipo;
    std::string contenido;

    bool operator==(const TomaRecibida&) const = default;
};

/// A remote source. A malformed request, or a token sent for an audio file, fails the test.
class FuenteRemota {
public:
    static constexpr const char* token = "token-de-la-fuente";

    FuenteRemota();

    std::string url_lista() const { return servidor_.url("/piezas"); }
    std::string url_subida(const std::string& pieza) const {
        return servidor_.url("/tomas?pieza=" + pieza);
    }

    void poner_piezas(std::vector<fuentes::Pieza> piezas);
    /// Serves an audio file, to be listed in a piece.
    fuentes::Audio alojar(std::string nombre, std::string contenido);

    std::vector<TomaRecibida> tomas() const;
    apoyo::ServidorHttp& servidor() { return servidor_; }

private:
    apoyo::RespuestaHttp atender(const apoyo::PeticionHttp& peticion);

    std::vector<fuentes::Pieza> piezas_;
    std::map<std::string, std::string> audios_;
    std::vector<TomaRecibida> tomas_;

    apoyo::ServidorHttp servidor_;
};

}  // namespace tovel::servicios
