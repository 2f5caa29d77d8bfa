#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/resultado.hpp"
#include "base/ruta.hpp"
#include "plataforma/archivos.hpp"
#include "proyecto/modelo.hpp"

// The one guard in front of every file that a person, or a project, names as an output: an
// export, a processed voice, subtitles, chapters, a take's sheet, a gathered copy. Nothing here
// writes until every check has passed, and a refusal leaves the disk as it was.
namespace tovel::proyecto {

/// What an output must leave alone. Files are compared by identity, so that another spelling, a
/// symbolic or a hard link of a protected file is refused as the file itself.
struct ContextoSalida {
    const Proyecto* proyecto = nullptr;  ///< None: only files of projects and the inputs count.
    Ruta archivo_proyecto;               ///< Protected whether or not `proyecto` is given.
    std::vector<Ruta> entradas;          ///< What the same command reads.
    /// Files of the project that this output may replace: an earlier result of the same command.
    std::vector<Ruta> permitidas;
    /// When given, the output must lie in this folder once links on the way are followed.
    Ruta dentro_de;
    /// The message, with `ruta`, for a file that the project uses.
    std::string_view clave_usado = "salida-pisa-proyecto";
};

/// Refuses, naming `salida`, an output that cannot be written (no name, a folder, a device, a
/// folder that this user cannot write) or that would destroy: the project's file, any other
/// existing project file, one of the project's media, a transcript or take sheet that the project
/// or one of its media links to, one of the command's inputs, or anything in a project's undo
/// history. A path named inside the project's folder must stay there once links are followed. A
/// folder that does not exist yet passes when the nearest one that exists can be written.
Resultado<> comprobar_salida(const Ruta& salida, const ContextoSalida& contexto);

/// Refuses, naming it, a path inside a project's undo history, where every file is the project's
/// own: no output goes there, nor a project that a command creates or replaces.
Resultado<> comprobar_fuera_del_historial(const Ruta& ruta);

/// The same guard for a folder that an output fills with files under names that are free in it
/// (an installed style), which may exist already: not a project's undo history nor inside one,
/// and, when it is named inside the folder of a project (the nearest project file beside it or
/// above it), still there once links are followed.
Resultado<> comprobar_carpeta_de_salida(const Ruta& carpeta);

/// What a new output may let others do: no more than the project's file and the inputs it is made
/// from. None when `salida` exists, which keeps its own, or when none of them can be looked at.
std::optional<unsigned> permisos_de_salida(const Ruta& salida, const ContextoSalida& contexto);

/// `comprobar_salida`, then `datos` written atomically; a link at `salida` gives way to the file,
/// and a new file takes `permisos_de_salida`.
Resultado<> escribir_salida(const Ruta& salida, std::string_view datos,
                            const ContextoSalida& contexto);

/// For an output that the project's stored render settings chose, rather than the person in this
/// run: it may replace only an earlier render of the same project, as the render log of the data
/// root `raiz` knows them, and only in the project's own folder, one that the log has a render of
/// it in or one that the person named for it on this machine (`hechos_aqui`), once links are
/// followed, unless `carpeta_elegida`: the person chose the folder in this run. The refusal says
/// how to write there anyway.
Resultado<> comprobar_salida_guardada(const Ruta& salida, const Ruta& archivo_proyecto,
                                      const Ruta& raiz, bool carpeta_elegida = false);

}  // namespace tovel::proyecto
