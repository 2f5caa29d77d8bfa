#pragma once

#include <vector>

#include "publicar/api.hpp"
#include "publicar/registros.hpp"

// What differs between the two services: how an upload begins and how it ends.
namespace tovel::publicar {

enum class Paso { Miniatura, Lista, Subtitulos };

/// A step that failed after the video itself had arrived.
struct AvisoPaso {
    Paso paso = Paso::Miniatura;
    Error error;
};

struct ResultadoSubida {
    std::string enlace;
    std::string recurso;  ///< The service's id of the video or file.
    std::vector<AvisoPaso> avisos;
};

/// A service, as one account.
struct Acceso {
    Api& api;
    const Extremos& extremos;
    std::string token;
};

/// Each opens an upload session and gives its address.
Intento<std::string> pedir_sesion(const Acceso& acceso, const Registro& registro,
                                  const DatosYouTube& datos);
Intento<std::string> pedir_sesion(const Acceso& acceso, const Registro& registro,
                                  const DatosDrive& datos);

/// Sets the thumbnail, the playlist entry and the captions of the video `creado`. None of them
/// can fail the upload, nor can the lack of an `acceso`: they become warnings.
Intento<ResultadoSubida> completar_video(const Intento<Acceso>& acceso, const DatosYouTube& datos,
                                         const json::Valor& creado);
Intento<ResultadoSubida> completar_archivo(const json::Valor& creado);

}  // namespace tovel::publicar
