#pragma once

#include "proyecto/modelo.hpp"

namespace tovel::importar {

/// A file as a media item whose `ruta` is the path given. Pictures and sound files are known by
/// their extension, and the rest by their streams. Reads the file; any thread may call it.
Resultado<proyecto::Medio> tipo_de_medio(const Ruta& ruta);

/// Why a file cannot stand for a media item of a kind.
enum class FallaMedio {
    NoExiste,
    NoEsArchivo,  ///< A folder, a device, a pipe or a socket.
    NoAbre,       ///< A regular file, but not one that opens as that kind of media.
};

/// Nothing when `ruta` is a regular file that opens as media of `tipo`: a picture, or one with a
/// video or a sound stream. Opens nothing that is not a regular file, so a pipe never blocks it.
std::optional<FallaMedio> falla_de_medio(const Ruta& ruta, proyecto::TipoMedio tipo);

/// One text for each medium of the project, kept in `carpeta`, whose file cannot stand for it:
/// "medio m2: no existe …/voz.wav", or whose samples lie past the end of its file. Reads every
/// medium's file, and the end of each sound or video.
std::vector<std::string> medios_que_fallan(const proyecto::Proyecto& p, const Ruta& carpeta);

/// `tipo_de_medio`, with the path as a project that lives in `carpeta` stores it.
Resultado<proyecto::Medio> medio_para_proyecto(const Ruta& ruta, const Ruta& carpeta);

}  // namespace tovel::importar
