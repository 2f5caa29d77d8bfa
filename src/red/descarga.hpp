#pragma once

#include <chrono>
#include <functional>
#include <limits>
#include <stop_token>

#include "base/progreso.hpp"
#include "red/http.hpp"

// The body of an answer into a file, in constant memory.
namespace tovel::red {

struct Volcado {
    /// With one byte more the file is deleted and the error is `Exceso`.
    uint64_t maximo = std::numeric_limits<uint64_t>::max();
    /// Told of each piece once it is written, and of the bytes received so far.
    std::function<void(std::string_view trozo, uint64_t recibido)> al_recibir;
    /// Adds to the file, to resume a download, instead of starting it anew.
    bool anadir = false;
};

/// Writes the body to `ruta` and gives its length. After a failure, what arrived stays there.
Resultado<uint64_t, Error> volcar(Respuesta& respuesta, const Ruta& ruta, const Volcado& como = {});

/// The same through "<destino>.parte", creating its folder: `destino` is only replaced by a
/// complete body.
Resultado<uint64_t, Error> descargar(Respuesta& respuesta, const Ruta& destino,
                                     const Volcado& como = {});

/// How `completar` asks for a file and waits between tries.
struct Reanudable {
    /// Sends the request with these headers (a "Range" when it resumes). Any status is an answer;
    /// the time limits, the silence of a stalled body included, are the client's.
    std::function<Resultado<Respuesta, Error>(const Campos& cabeceras)> pedir;
    /// The whole length, if known beforehand: the file never grows past it. 0 when unknown.
    uint64_t total = 0;
    /// The bytes in the file, resumed ones included, and the whole (0 while unknown).
    base::Progreso progreso;
    /// Also told when an answer begins, before its first byte, of what the file holds then.
    bool progreso_al_empezar = true;
    /// Continues what the file holds already; else it starts from nothing each time.
    bool reanudar = true;
    /// Passing failures are tried again this many times, after `pausa(n)` before the n-th, from 0.
    int reintentos = 0;
    std::function<std::chrono::milliseconds(int)> pausa;
};

/// Why `completar` gave up. Its text never holds the address.
struct FalloDeDescarga {
    /// A status that is not a body to keep, with the answer's body when it is short text. 0 when
    /// the fault is `error`.
    uint16_t estado = 0;
    std::string cuerpo;
    Error error;
    /// The answer ended, whole as it announced itself, before the whole length: the server has
    /// another file.
    bool incompleta = false;

    /// Whether a later try may do better: a dropped or silent connection, a passing status, or a
    /// range the server cannot serve (the file is then started again).
    bool pasajero() const;
    std::string texto() const;
};

struct Completada {
    uint64_t bytes = 0;
    /// All of it came in one answer from the first byte, and not from an earlier try.
    bool de_una_vez = false;
};

/// Brings the file at `ruta`, creating its folder, to its whole length, continuing where an
/// earlier try (now or on an earlier run) left it when the server honours the range. A file longer
/// than the whole length, or one the server refuses to continue (416), is started again. What
/// arrived stays after a failure or a stop, for the next call to continue.
Resultado<Completada, FalloDeDescarga> completar(const Ruta& ruta, const Reanudable& como,
                                                 std::stop_token parar = {});

}  // namespace tovel::red
