/*
 * Answers the HTTP requests of a fake remote source from what a test has set beforehand, the list
 * of pieces and the hosted audio files, and records the takes posted to it. The public methods
 * reach that state through servidor_.a_solas, while atender, which the server calls, uses it
 * directly. Audio paths are looked up before the token is checked, so they alone are answered
 * without one.
 */
#include "servicios/fuente.hpp"

#include "apoyo/apoyo.hpp"
#include "base/utiles.hpp"

namespace tovel::servicios {

using apoyo::con_json;
using json::Objeto;

FuenteRemota::FuenteRemota()
    : servidor_([this](const auto& peticion) { return atender(peticion); }) {}

void FuenteRemota::poner_piezas(std::vector<fuentes::Pieza> piezas) {
    servidor_.a_solas([&] { piezas_ = std::move(piezas); });
}

fuentes::Audio FuenteRemota::alojar(std::string nombre, std::string contenido) {
    return servidor_.a_solas([&] {
        // Numbered by the files hosted so far, so two files of one name get different addresses:
        // /audio/0, then /audio/1.
        const auto ruta = fmt::format("/audio/{}", audios_.size());
        audios_[ruta] = contenido;
        return fuentes::Audio{
            .nombre = nombre, .tamano = contenido.size(), .url = servidor_.url(ruta)};
    });
}

std::vector<TomaRecibida> FuenteRemota::tomas() const {
    return servidor_.a_solas([&] { return tomas_; });
}

apoyo::RespuestaHttp FuenteRemota::atender(const apoyo::PeticionHttp& peticion) {
    if (const auto* audio = base::buscar(audios_, peticion.ruta)) {
        EXPECT_EQ(peticion.cabecera("authorization"), "") << "a token was sent for an audio file";
        return {200, *audio};
    }
    if (peticion.cabecera("authorization") != fmt::format("Bearer {}", token)) {
        return con_json(Objeto{{"message", "token no válido"}}, 401);
    }
    const auto firma = peticion.metodo + ' ' + peticion.ruta;
    if (firma == "GET /piezas") return con_json(Objeto{{"pieces", json::a_valor(piezas_)}});
    // An EXPECT marks the test as failed without leaving the function, so the take is still
    // recorded and answered with 201.
    EXPECT_EQ(firma, "POST /tomas");
    EXPECT_EQ(peticion.cabecera("content-length"), std::to_string(peticion.cuerpo.size()));
    tomas_.push_back({peticion.parametro("pieza"), peticion.parametro("name"),
                      peticion.cabecera("content-type"), peticion.cuerpo});
    return {201};
}

}  // namespace tovel::servicios
