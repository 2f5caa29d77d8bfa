#pragma once

#include <stop_token>
#include <thread>
#include <vector>

#include "base/ruta.hpp"

// What a request to end the program (Ctrl+C, SIGTERM, SIGHUP) or a crash leaves behind.
namespace tovel::plataforma {

/// Makes the stop requests of the whole run ours. While no `InterrupcionAplazada` lives, a request
/// deletes the unfinished files noted with `anotar_pendiente` and ends the program as the signal
/// would have. Requests that the program was started to ignore stay ignored. Call it early, on the
/// main thread; calling it again does nothing.
void atender_paradas();

/// Puts off the stop requests until `terminar_si_se_pidio`, so that a job can clear up, close its
/// record and say what it stopped. A second request is put off as well (a supervisor often sends
/// two); the third ends the program at once. Several may live at a time, on any threads.
class InterrupcionAplazada {
public:
    InterrupcionAplazada();
    InterrupcionAplazada(const InterrupcionAplazada&) = delete;
    InterrupcionAplazada& operator=(const InterrupcionAplazada&) = delete;
    ~InterrupcionAplazada();

    bool pedida() const;
};

/// Puts off the stop requests as `InterrupcionAplazada` does, and at the first asks `parar()` to
/// stop within a few milliseconds: for a job whose programs and waits heed that token, so that it
/// ends them and clears up (a temporary folder, say) before `terminar_si_se_pidio`.
class ParadaAplazada {
public:
    ParadaAplazada();

    std::stop_token parar() const { return fuente_.get_token(); }

private:
    InterrupcionAplazada aplazada_;
    std::stop_source fuente_;
    std::jthread vigia_;  ///< last, so that it is joined first
};

/// The signal of the first stop request of this run, or 0.
int parada_pedida();

/// Ends the program as the first stop request would have, when there was one.
void terminar_si_se_pidio();

/// Keeps the name of a file that is not finished, for a stop or a crash that ends the program to
/// delete. Gives the token for `olvidar_pendiente`, or -1 when too many are noted at once.
int anotar_pendiente(const Ruta& ruta);
void olvidar_pendiente(int ficha);
/// Deletes the noted files, with only the calls that a signal handler may make.
void borrar_pendientes() noexcept;
/// Ends the program by that signal, as if no handler had caught it; safe in a signal handler.
void morir_por(int senal) noexcept;

}  // namespace tovel::plataforma
