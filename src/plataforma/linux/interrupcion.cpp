#include "plataforma/interrupcion.hpp"

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <mutex>

#include <unistd.h>

namespace tovel::plataforma {
namespace {

constexpr std::array senales_de_parada = {SIGINT, SIGTERM, SIGHUP};
/// Requests put off while a job clears up; the one after them ends the program at once.
constexpr int aplazables = 2;

std::atomic<int> recibida = 0;
std::atomic<int> veces = 0;
std::atomic<int> aplazando = 0;

/// A slot is free, being filled, or holds a name that a handler may read.
enum Estado : int { libre = 0, llenandose = 1, lista = 2 };

struct Pendiente {
    std::atomic<int> estado = libre;
    std::array<char, 4096> ruta{};
};

std::array<Pendiente, 32> pendientes;

void terminar_con(int senal) {
    borrar_pendientes();
    morir_por(senal);
}

void al_pedir_parada(int senal) {
    const int errno_antes = errno;
    int nadie = 0;
    recibida.compare_exchange_strong(nadie, senal);
    if (++veces > aplazables || aplazando.load() == 0) terminar_con(senal);
    errno = errno_antes;
}

}  // namespace

void atender_paradas() {
    static std::once_flag una_vez;
    std::call_once(una_vez, [] {
        for (const int senal : senales_de_parada) {
            struct sigaction accion {};
            // One that is ignored would not have ended the program.
            if (sigaction(senal, nullptr, &accion) != 0 || accion.sa_handler == SIG_IGN) continue;
            accion.sa_handler = al_pedir_parada;
            sigemptyset(&accion.sa_mask);
            accion.sa_flags = SA_RESTART;
            sigaction(senal, &accion, nullptr);
        }
    });
}

InterrupcionAplazada::InterrupcionAplazada() {
    atender_paradas();
    ++aplazando;
}

InterrupcionAplazada::~InterrupcionAplazada() {
    --aplazando;
}

bool InterrupcionAplazada::pedida() const {
    return recibida != 0;
}

ParadaAplazada::ParadaAplazada()
    : vigia_([this](std::stop_token fin) {
          // A handler may not ask a token to stop: its callbacks run on the thread that asks.
          while (!fin.stop_requested() && !aplazada_.pedida())
              std::this_thread::sleep_for(std::chrono::milliseconds(20));
          if (aplazada_.pedida()) fuente_.request_stop();
      }) {}

int parada_pedida() {
    return recibida;
}

void terminar_si_se_pidio() {
    if (const int senal = recibida) terminar_con(senal);
}

int anotar_pendiente(const Ruta& ruta) {
    const std::string& texto = ruta.native();
    for (size_t i = 0; i < pendientes.size(); ++i) {
        Pendiente& pendiente = pendientes[i];
        int esperado = libre;
        if (texto.size() >= pendiente.ruta.size() ||
            !pendiente.estado.compare_exchange_strong(esperado, llenandose)) {
            continue;
        }
        std::memcpy(pendiente.ruta.data(), texto.c_str(), texto.size() + 1);
        pendiente.estado = lista;
        return static_cast<int>(i);
    }
    return -1;
}

void olvidar_pendiente(int ficha) {
    if (ficha >= 0 && static_cast<size_t>(ficha) < pendientes.size())
        pendientes[ficha].estado = libre;
}

void morir_por(int senal) noexcept {
    struct sigaction accion {};
    accion.sa_handler = SIG_DFL;
    sigemptyset(&accion.sa_mask);
    sigaction(senal, &accion, nullptr);
    raise(senal);
}

void borrar_pendientes() noexcept {
    for (Pendiente& pendiente : pendientes) {
        if (pendiente.estado.load() == lista) unlink(pendiente.ruta.data());
    }
}

}  // namespace tovel::plataforma
