#include "plataforma/interrupcion.hpp"

#include <atomic>
#include <csignal>

namespace tovel::plataforma {
namespace {

std::atomic<int> recibida = 0;

}  // namespace

InterrupcionAplazada::InterrupcionAplazada() {
    recibida = 0;
    for (const int senal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction accion {};
        // One that is ignored or handled would not have ended the program.
        if (sigaction(senal, nullptr, &accion) != 0 || accion.sa_handler != SIG_DFL) continue;
        accion.sa_handler = [](int cual) { recibida = cual; };
        accion.sa_flags = static_cast<int>(SA_RESETHAND | SA_RESTART);
        if (sigaction(senal, &accion, nullptr) == 0) aplazadas_.push_back(senal);
    }
}

InterrupcionAplazada::~InterrupcionAplazada() {
    for (const int senal : aplazadas_) std::signal(senal, SIG_DFL);
    if (pedida()) std::raise(recibida);
}

bool InterrupcionAplazada::pedida() const {
    return recibida != 0;
}

}  // namespace tovel::plataforma
