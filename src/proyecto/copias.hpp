#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/resultado.hpp"
#include "base/ruta.hpp"
#include "proyecto/modelo.hpp"

// The numbered undo copies in "<project file>.historial", which belong to that one file: the
// folder also notes the bytes that its last step left in the file, and a file that holds other
// bytes (another project saved under the name, or one changed by hand) gets no copy put back over
// it. The caller holds the project's lock.
namespace tovel::proyecto::copias {

struct Copia {
    uint64_t numero;
    Ruta ruta;
    std::string etiqueta;
};

Ruta carpeta_del_historial(const Ruta& archivo_proyecto);

/// The copies, oldest first: only the regular files named as `guardar_con_copia` names them
/// ("00012-mover_clip.json"). A folder that is missing has none; one that is a link or not a
/// folder is refused, so that tidying never deletes anything of somebody else's.
Resultado<std::vector<Copia>> listar(const Ruta& carpeta);

/// Keeps `antes`, the file's bytes, as the newest of 100 copies, then saves the project and gives
/// the bytes written. A save that fails leaves the copies as they were. Newest copies that hold
/// `antes` already, which a step that was stopped leaves, are dropped first.
Resultado<std::string> guardar_con_copia(const Proyecto& proyecto, const Ruta& ruta,
                                         std::string_view etiqueta, std::string_view antes);

/// Puts the newest copy back, removes it and gives its label. Copies that would leave the file as
/// it is are removed on the way, so that an undo always undoes a real step or says there is none.
Resultado<std::string> deshacer(const Ruta& ruta);

/// For a file that now holds a new project: an earlier history under its name is put aside
/// ("<file>.historial.anterior", then "…anterior-2"), never deleted, and the next edit starts a
/// history of its own.
Resultado<> empezar_de_nuevo(const Ruta& ruta);

}  // namespace tovel::proyecto::copias
