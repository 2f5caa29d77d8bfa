#pragma once

#include "actualizar/error.hpp"
#include "red/http.hpp"

namespace tovel::actualizar {

/// The HTTP client of one check or one download. It follows redirections.
class Agente {
public:
    /// When no signature vouches for what is fetched, the connection must: every address on the way
    /// then has to be https, or stay on this machine.
    Agente(bool firmado, std::stop_token parar);

    /// Any status is an answer.
    Desenlace<red::Respuesta> pedir(std::string url, const red::Campos& cabeceras);
    /// At most 8 MiB of UTF-8; a status outside 200-299 is an error.
    Desenlace<std::string> pedir_texto(const std::string& url);

private:
    red::Cliente cliente_;
    bool firmado_;
    std::stop_token parar_;
};

std::unexpected<Error> error_de_red(const red::Error& causa);
std::unexpected<Error> error_http(uint16_t estado);

}  // namespace tovel::actualizar
