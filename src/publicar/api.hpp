#pragma once

#include <stop_token>
#include <string>

#include "base/json/valor.hpp"
#include "publicar/error.hpp"
#include "red/http.hpp"

namespace tovel::publicar {

struct Extremos {
    std::string autorizar;
    std::string token;
    std::string revocar;
    std::string userinfo;
    std::string api;  ///< Paths are appended to this and to `subida`.
    std::string subida;

    static Extremos google();
};

/// Reads an error answer in either of its two forms, OAuth's or the APIs'.
Error error_de_respuesta(uint16_t estado, std::string_view cuerpo);
Error error_de_respuesta(red::Respuesta& respuesta);

/// The body of a 2xx answer, null when it is blank; any other status is an error.
Intento<json::Valor> leer_respuesta_json(red::Respuesta& respuesta);

/// The requests of one operation, on one thread. It follows no redirection, since 308 is how the
/// upload protocol says "go on", and retries nothing.
class Api {
public:
    static constexpr std::chrono::seconds plazo_normal{120};

    /// `plazo` bounds the wait for an answer, and any silence while a body travels.
    explicit Api(std::stop_token parar = {}, std::chrono::milliseconds plazo = plazo_normal);

    Intento<red::Respuesta> enviar(red::Peticion peticion);
    Intento<json::Valor> pedir_json(red::Peticion peticion);

    Intento<json::Valor> obtener_json(std::string url, std::string_view token);
    Intento<json::Valor> enviar_json(std::string url, std::string_view token,
                                     const json::Valor& cuerpo);

private:
    red::Cliente cliente_;
    std::stop_token parar_;
};

red::Peticion peticion_con_json(std::string url, std::string_view token, const json::Valor& cuerpo);
red::Peticion peticion_con_formulario(std::string url, const red::Campos& campos);

}  // namespace tovel::publicar
