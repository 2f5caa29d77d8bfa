#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "proyecto/archivo.hpp"

namespace tovel::proyecto {

/// One edit of a project file, from taking its lock to saving it, for every program that changes
/// a project: the terminal, the agent server and the editor. While it lives it holds the lock, so
/// it must not outlive the edit nor wait for anything slow. A failure leaves the file as it was.
///
///     auto transaccion = INTENTAR(Transaccion::empezar(ruta));
///     Proyecto p = INTENTAR(transaccion.leer());
///     …
///     INTENTAR(transaccion.guardar(p, etiqueta));
class Transaccion {
public:
    /// Takes the lock (waiting `espera` at most) and reads the file's bytes.
    static Resultado<Transaccion> empezar(
        const Ruta& ruta, std::chrono::milliseconds espera = std::chrono::minutes(1));

    /// The bytes read, or why the file could not be read.
    const Resultado<std::string>& bytes() const { return bytes_; }
    /// The project that they hold.
    Resultado<Proyecto> leer() const;

    /// Refuses an `editado` that is not valid; otherwise keeps the bytes read as the undo copy
    /// named `etiqueta`, saves `editado` and gives the bytes written. A file that is gone, which
    /// only an editor that holds the project edits, is made again with a history of its own.
    Resultado<std::string> guardar(const Proyecto& editado, std::string_view etiqueta);

private:
    Transaccion(Cerrojo cerrojo, Ruta ruta, Resultado<std::string> bytes, bool falta)
        : cerrojo_(std::move(cerrojo)),
          ruta_(std::move(ruta)),
          bytes_(std::move(bytes)),
          falta_(falta) {}

    Cerrojo cerrojo_;
    Ruta ruta_;
    Resultado<std::string> bytes_;
    bool falta_;
};

/// What refuses an edit that would leave the project invalid, with the text that says why. An
/// editor that keeps its own copy checks with it before it takes the change in. A value out of
/// its range that `antes`, the project before the edit, held already does not count.
Resultado<> admitir(const Proyecto& editado, const Proyecto* antes = nullptr);

/// Saves a project that takes the place of whatever had the name, such as an import that
/// replaces: an undo history kept for the earlier file is put aside, not reached back to. Gives
/// the bytes written.
Resultado<std::string> guardar_en_lugar(const Proyecto& proyecto, const Ruta& ruta);

}  // namespace tovel::proyecto
