#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "base/resultado.hpp"
#include "base/ruta.hpp"

// Other programs. They are started with an argument list, never through a shell, and never get
// our standard input or output.
namespace tovel::plataforma {

struct Comando {
    Ruta programa;  ///< A bare name is looked for on the PATH.
    std::vector<std::string> argumentos;
    Ruta carpeta;                                ///< Ours when empty.
    std::map<std::string, std::string> entorno;  ///< On top of ours.
};

struct FinDeProceso {
    int codigo = 0;             ///< The exit code, or 128 plus the signal that ended it.
    bool interrumpido = false;  ///< We ended it, for the time limit or a stop.
    std::string salida;
    std::string errores;

    bool bien() const { return codigo == 0 && !interrumpido; }
};

struct OpcionesDeProceso {
    std::string_view entrada;  ///< Its whole standard input.
    std::optional<std::chrono::milliseconds> plazo;
    std::stop_token parar;
    /// When set, receives standard output as it arrives, in place of `FinDeProceso::salida`.
    std::function<void(std::string_view)> al_leer;
};

/// Runs a program to its end. The error is the system's text for why it could not start.
Resultado<FinDeProceso> ejecutar(const Comando& comando, const OpcionesDeProceso& opciones = {});

/// Starts a program that goes on by itself, also after this one ends.
Resultado<> lanzar_suelto(const Comando& comando);

/// A running program with pipes to its standard streams, for one thread at a time. Destroying it
/// kills the program and those that it started.
class Proceso {
public:
    static Resultado<Proceso> lanzar(const Comando& comando);

    Proceso(Proceso&&) noexcept;
    Proceso& operator=(Proceso&&) noexcept;
    ~Proceso();

    uint32_t id() const;
    /// False when it no longer reads its input.
    bool escribir(std::string_view datos);
    /// The next line of its output; none at its end or when `plazo` runs out.
    std::optional<std::string> leer_linea(std::chrono::milliseconds plazo);
    /// Ends it at once, as a crash would.
    void matar();
    /// Closes its input after `opciones.entrada`, and waits for its end.
    FinDeProceso esperar(const OpcionesDeProceso& opciones = {});

private:
    struct Estado;
    explicit Proceso(std::unique_ptr<Estado> estado);

    std::unique_ptr<Estado> estado_;
};

/// The first executable file of that name on the PATH.
std::optional<Ruta> buscar_programa(std::string_view nombre);
bool es_ejecutable(const Ruta& ruta);

uint32_t id_de_proceso();
/// Whether a process of that id runs on this machine. An id that cannot be one counts as running.
bool proceso_vivo(uint32_t id);

/// From now on a write to a closed pipe fails instead of ending this program.
void tolerar_tuberias_cerradas();

}  // namespace tovel::plataforma
