#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "proyecto/modelo.hpp"

// The project file: its bytes, its name, and the lock that its writers share.
namespace tovel::proyecto {

inline constexpr std::string_view extension_proyecto = ".tovel";

/// What `Proyecto::cargar` does with the bytes it read: same checks, errors naming `ruta`.
Resultado<Proyecto> de_bytes(std::string_view bytes, const Ruta& ruta);
/// What `Proyecto::guardar` writes. Fails on what would not load again, such as a NaN.
Resultado<std::string> a_bytes(const Proyecto& proyecto);

struct ProyectoLeido {
    Proyecto proyecto;
    std::string bytes;
};

/// Loading and saving for a caller that remembers the bytes really read or written, to tell its
/// own saves from another program's.
Resultado<ProyectoLeido> cargar_con_bytes(const Ruta& ruta);
Resultado<std::string> guardar_con_bytes(const Proyecto& proyecto, const Ruta& ruta);

bool es_formato_proyecto(std::string_view formato);
bool es_archivo_proyecto(const Ruta& ruta);
/// The file name without its project ending: "Demo.tovel.json" gives "Demo".
std::string nombre_desde_archivo(const Ruta& ruta);

/// The advisory lock that every writer holds from loading a project to saving it. It leaves no
/// file behind, ends with its owner or its process, and the project need not exist yet. Readers
/// need none. It covers the project's whole folder and is not re-entrant: hold one at a time, and
/// never during slow work.
class Cerrojo {
public:
    /// Waits for the current holder; fails when that takes longer than `espera`.
    static Resultado<Cerrojo> tomar(const Ruta& archivo_proyecto,
                                    std::chrono::milliseconds espera = std::chrono::minutes(1));

    Cerrojo(Cerrojo&&) noexcept;
    Cerrojo& operator=(Cerrojo&&) noexcept;
    ~Cerrojo();

private:
    struct Estado;
    explicit Cerrojo(std::unique_ptr<Estado> estado);

    std::unique_ptr<Estado> estado_;
};

}  // namespace tovel::proyecto
