#pragma once

#include <string>

#include "base/ruta.hpp"

namespace tovel::proyecto {

/// A text that is equal for two spellings of one path: trimmed, absolute, "." and ".." resolved by
/// name, letter case kept. Blank gives an empty text. The disk is not consulted.
std::string ruta_normalizada(const Ruta& ruta);
bool misma_ruta(const Ruta& a, const Ruta& b);

/// The path as a project in `carpeta` stores it: relative when it lies inside, else as given.
std::string ruta_relativa(const Ruta& ruta, const Ruta& carpeta);

/// The one path of a file that is named as a media item, however it is spelled: absolute and
/// lexically normal, or the real path where a link makes ".." lead elsewhere than the name says.
Ruta ruta_de_medio(const Ruta& archivo);
/// That path as a project in `carpeta` stores it in a media item.
std::string ruta_para_proyecto(const Ruta& archivo, const Ruta& carpeta);

namespace reunir {

/// Without ".", resolvable ".." and repeated or final separators. The disk is not consulted.
Ruta normalizar_ruta(const Ruta& ruta);
/// Whether `ruta` lies strictly below `carpeta`, by whole components. Normalise both first.
bool esta_dentro(const Ruta& ruta, const Ruta& carpeta);

enum class Coincidencia {
    Libre,     ///< Nothing is there.
    Igual,     ///< A regular file with the source's bytes.
    Distinto,  ///< Anything else, links and unreadable files included.
};

Coincidencia mismo_contenido(const Ruta& origen, const Ruta& destino);

}  // namespace reunir
}  // namespace tovel::proyecto
