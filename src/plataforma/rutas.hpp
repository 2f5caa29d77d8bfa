#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ruta.hpp"

// Paths, known folders and the environment. Nothing here fails or throws.
namespace tovel::plataforma {

/// Against the current folder, with "." and ".." resolved and no final separator. Lexical: links
/// are not followed. An empty path stays empty.
Ruta absoluta(const Ruta& ruta);

/// `absoluta`, with the links of the part that exists followed.
Ruta resuelta(const Ruta& ruta);

/// The text under which a path is stored or compared. It can be opened as a path.
std::string clave_de_ruta(const Ruta& ruta);

/// The folder that holds a file; "." for a bare name.
Ruta carpeta_de(const Ruta& archivo);

/// Whether `ruta` lies below `carpeta`, by their components as written.
bool esta_dentro(const Ruta& ruta, const Ruta& carpeta);

/// Lower case and without the dot; empty when there is none.
std::string extension_minusculas(const Ruta& ruta);

std::optional<std::string> variable_de_entorno(const char* nombre);

std::optional<Ruta> carpeta_personal();
/// The person's Videos folder, else their home folder, else ".".
Ruta carpeta_videos_o_personal();
/// Where applications keep local data.
std::optional<Ruta> carpeta_datos_locales();
Ruta carpeta_temporal();
/// The person's own folders (home, desktop, documents, settings…), the system's and this program's.
/// They need not exist.
std::vector<Ruta> carpetas_del_sistema();

/// The running program's own file.
Ruta ruta_del_programa();

/// Language tags such as "es-ES", most preferred first.
std::vector<std::string> idiomas_preferidos();

}  // namespace tovel::plataforma
