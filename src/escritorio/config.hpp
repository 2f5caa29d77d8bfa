#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/json/declarar.hpp"
#include "base/resultado.hpp"
#include "base/ruta.hpp"

namespace tovel::escritorio {

enum class CanalActualizaciones { estable, beta };
enum class PanelEditor { medios, library, efectos, titulos, estilos };

struct Actualizaciones {
    bool automaticas = true;
    CanalActualizaciones canal = CanalActualizaciones::estable;
    std::optional<std::string> saltar;  ///< A version that the person chose to skip.
    bool informes_errores = true;

    bool operator==(const Actualizaciones&) const = default;
};

/// What happens when the agent finishes.
struct Avisos {
    bool notificar = true;
    bool sonido = true;

    bool operator==(const Avisos&) const = default;
};

struct MicrofonoPreferido {
    std::string id, nombre;

    bool operator==(const MicrofonoPreferido&) const = default;
};

/// The editor's settings, config.json. It is read once and saved whole after each change; the other
/// programs only read single keys of it.
struct Config {
    /// The defaults.
    Config();

    std::vector<Ruta> bibliotecas;
    bool reanudar_al_encolar = true;
    bool capturar_fotograma = true;
    Ruta carpeta_proyectos;
    bool esperar_visto_bueno = false;
    std::optional<std::string> microfono;
    std::optional<MicrofonoPreferido> microfono_preferido;
    std::optional<std::string> salida_audio;  ///< None: the system's.
    bool grabar_conteo = false;
    std::string grabar_modo = "flotante";  ///< Or "acoplado", or "aparte".
    std::optional<bool> modo_ia;           ///< None: on when a coding agent is installed.
    bool bandeja_mover = true;
    std::string idioma = "auto";
    Actualizaciones actualizaciones;
    Avisos avisos;
    std::optional<std::string> version_vista;
    bool medios_lista = false;
    bool proyectos_lista = false;
    PanelEditor panel_editor = PanelEditor::medios;
    bool plegar_izquierda = false;
    bool plegar_derecha = false;
    std::vector<std::string> guiones_cerrados;  ///< Path keys of projects.
    std::string nube_url;
    std::vector<double> shuttle{1, 1.25, 1.5, 2, 3, 4, 8, 16};  ///< See `shuttle_valido`.

    static Ruta ruta();
    struct Carga;
    /// Field by field: a value that cannot be read keeps its default alone, and the file as it
    /// was is copied aside. A missing file is created. When the choice about error reports cannot
    /// be read, they are off.
    static Carga cargar_y_avisar();
    static Config cargar();
    /// Atomically. A file that cannot be read is first copied aside.
    Resultado<> guardar() const;

    /// Records the running version, which the caller saves. True when it follows another one, so
    /// that there may be news to show.
    bool estrenar_version(std::string_view version);

    bool operator==(const Config&) const = default;
};

struct Config::Carga {
    Config config;
    std::optional<std::string> aviso;  ///< What could not be read, for the person.
};

/// The shuttle's speeds, as multiples of the normal one: 1 first, the others within this range.
inline constexpr double velocidad_shuttle_minima = 1.05;
inline constexpr double velocidad_shuttle_maxima = 16;
/// Whether a settings file's speeds are ones the shuttle can use; otherwise the defaults stand.
bool shuttle_valido(const std::vector<double>& velocidades);

JSON_DECLARAR(CanalActualizaciones);
JSON_DECLARAR(PanelEditor);
JSON_DECLARAR(Actualizaciones);
JSON_DECLARAR(Avisos);
JSON_DECLARAR(MicrofonoPreferido);
JSON_DECLARAR(Config);

}  // namespace tovel::escritorio
