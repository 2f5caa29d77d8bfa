#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "plataforma/bloqueo.hpp"
#include "proyecto/modelo.hpp"

// The project file: its bytes, its name, and the lock that its writers share.
namespace tovel::proyecto {

inline constexpr std::string_view extension_proyecto = ".tovel";

/// What `Proyecto::cargar` does with the bytes it read: same checks, errors naming `ruta`.
Resultado<Proyecto> de_bytes(std::string_view bytes, const Ruta& ruta);
/// What `Proyecto::guardar` writes. Fails on what would not load again, such as a NaN.
Resultado<std::string> a_bytes(const Proyecto& proyecto);

/// Far larger than any project a person makes: a larger file is refused before it is read.
inline constexpr uint64_t tamano_maximo_proyecto = uint64_t{64} << 20;
/// The bytes of a project file of at most that size; a larger one fails with a text to show.
/// `falta`, when given, tells whether it failed because there is no such file.
Resultado<std::string> leer_bytes_proyecto(const Ruta& ruta, bool* falta = nullptr);

struct ProyectoLeido {
    Proyecto proyecto;
    std::string bytes;
};

/// Loading and saving for a caller that remembers the bytes really read or written, to tell its
/// own saves from another program's.
Resultado<ProyectoLeido> cargar_con_bytes(const Ruta& ruta);
Resultado<std::string> guardar_con_bytes(const Proyecto& proyecto, const Ruta& ruta);
/// Saves under a name that nothing has yet: false, with nothing written, when something has it.
/// The new file starts an undo history of its own.
Resultado<bool> guardar_nuevo(const Proyecto& proyecto, const Ruta& ruta);

bool es_formato_proyecto(std::string_view formato);
bool es_archivo_proyecto(const Ruta& ruta);
/// The file name without its project ending: "Demo.tovel.json" gives "Demo".
std::string nombre_desde_archivo(const Ruta& ruta);

/// How long a wait for another program's lock goes on before the person is told: writers hold it
/// for milliseconds, and past this the wait would look like a hang.
inline constexpr std::chrono::seconds momento_de_espera{1};

/// What a program tells its person when another holds a project's lock for more than a moment:
/// the text, in the person's language, says that another program is changing the project and how
/// long it will be waited for. Set once at start, before any lock is taken; none tells nothing.
using AvisoDeEspera = std::function<void(const std::string& texto)>;
void avisar_esperas(AvisoDeEspera aviso);

/// While it lives, the waits of the thread that made it are told to its own `aviso` instead: that
/// of one request among many, such as a tool call of the agent server.
class AvisoDeEsperaDurante {
public:
    explicit AvisoDeEsperaDurante(AvisoDeEspera aviso);
    ~AvisoDeEsperaDurante();
    AvisoDeEsperaDurante(const AvisoDeEsperaDurante&) = delete;
    AvisoDeEsperaDurante& operator=(const AvisoDeEsperaDurante&) = delete;

private:
    AvisoDeEspera aviso_;
    const AvisoDeEspera* anterior_;
};

/// The lock of a folder that several programs fill, such as the one of installed styles; past the
/// moment, the person is told as for a project's lock, and past `espera` the wait gives up with a
/// text that says why.
Resultado<plataforma::Bloqueo> tomar_avisando(
    const Ruta& carpeta, std::chrono::milliseconds espera = plataforma::Bloqueo::espera_maxima);

/// The advisory lock that every writer holds from loading a project to saving it. It leaves no
/// file behind, ends with its owner or its process, and the project need not exist yet. Readers
/// need none. It is the lock of the project's folder and is not re-entrant: take no other while
/// holding it, and do no slow work.
class Cerrojo {
public:
    /// Waits for the current holder, and fails when that takes longer than `espera`. A folder that
    /// cannot be locked at all (it is missing, or on some network drives) stops nobody.
    static Resultado<Cerrojo> tomar(const Ruta& archivo_proyecto,
                                    std::chrono::milliseconds espera = std::chrono::minutes(1));

private:
    explicit Cerrojo(std::optional<plataforma::Bloqueo> bloqueo) : bloqueo_(std::move(bloqueo)) {}

    std::optional<plataforma::Bloqueo> bloqueo_;
};

}  // namespace tovel::proyecto
