#pragma once

#include "publicar/destinos.hpp"
#include "publicar/metadatos.hpp"

// What the editor and the terminal both say about publishing, in the current language.
namespace tovel::publicar {

std::string texto_error(const Error& error);
std::string texto_problema(const ProblemaMetadatos& problema);
std::string texto_visibilidad(const Visibilidad& visibilidad);
std::string texto_paso(Paso paso);
std::string texto_estado(EstadoRegistro estado);
/// The notice for a file that `anterior` has already uploaded.
std::string texto_ya_subido(const Registro& anterior);
std::string texto_megas(double bytes);  ///< "12,3 MB"

}  // namespace tovel::publicar
