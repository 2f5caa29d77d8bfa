#pragma once

#include <map>

#include "actualizar/agente.hpp"
#include "actualizar/comprobar.hpp"
#include "actualizar/version.hpp"
#include "base/json/declarar.hpp"

// latest.json, for the two kinds of check.
namespace tovel::actualizar {

struct Latest {
    std::string version, tag, fecha, notas;
    std::map<std::string, Paquete> plataformas;
};

JSON_DECLARAR(Paquete);
JSON_DECLARAR(Latest);

/// With a key, nothing of it is parsed before its signature has been verified.
Desenlace<Latest> pedir_manifiesto(Agente& agente, const std::string& url,
                                   const std::optional<std::string>& url_firma,
                                   std::string_view clave);

/// What it offers to that platform, if anything, with a file name and a digest fit to use.
Desenlace<std::optional<Actualizacion>> oferta_para(const Latest& manifiesto,
                                                    const std::string& plataforma, bool firmado);

/// Refuses what is not a plain, visible file name.
Desenlace<> exigir_nombre_seguro(const std::string& archivo);

}  // namespace tovel::actualizar
