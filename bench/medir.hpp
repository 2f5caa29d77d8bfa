#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <stop_token>
#include <string_view>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include "apoyo/apoyo.hpp"
#include "base/tiempo.hpp"
#include "plataforma/interrupcion.hpp"
#include "plataforma/procesos.hpp"

// A benchmark's `main` makes an `apoyo::Entorno`, measures both sides of each comparison and prints
// each figure beside its goal. A miss is reported; it never fails the run.
namespace tovel::medir {

/// The wall seconds of the quickest of several runs, which other load disturbs least.
template <class Funcion>
double segundos(int veces, Funcion&& funcion) {
    double mejor = std::numeric_limits<double>::infinity();
    for (int i = 0; i < veces; ++i) {
        const auto inicio = base::Reloj::now();
        funcion();
        benchmark::ClobberMemory();
        mejor = std::min(mejor, base::segundos_desde(inicio));
    }
    return mejor;
}

/// The machine's load, the mean number of runnable tasks over the last minute, which tells how far
/// other work may have slowed a figure down.
inline double carga() {
    double media = 0;
    return getloadavg(&media, 1) == 1 ? media : 0;
}

/// The user and system time that a `stat` file of /proc gives, in seconds.
inline double procesador_en(const std::string& ruta) {
    std::ifstream estado(ruta);
    std::string linea;
    std::getline(estado, linea);
    // The name, in parentheses, may hold spaces; user and system time are the 12th and 13th
    // fields after it.
    std::istringstream campos(linea.substr(linea.rfind(')') + 2));
    std::string campo;
    for (int i = 0; i < 11; ++i) campos >> campo;
    double usuario = 0;
    double sistema = 0;
    campos >> usuario >> sistema;
    return (usuario + sistema) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// The processor seconds that a running process has taken so far, on every core.
inline double procesador_de(uint32_t proceso) {
    return procesador_en(fmt::format("/proc/{}/stat", proceso));
}

/// The same for those of its threads that are so named.
inline double procesador_de_hilos(uint32_t proceso, std::string_view nombre) {
    double suma = 0;
    std::error_code error;
    for (const auto& hilo :
         std::filesystem::directory_iterator(fmt::format("/proc/{}/task", proceso), error)) {
        std::ifstream suyo(hilo.path() / "comm");
        std::string leido;
        std::getline(suyo, leido);
        if (leido == nombre) suma += procesador_en(hilo.path() / "stat");
    }
    return suma;
}

/// A key in the editor's window, as a person would press it.
inline void pulsar_en_el_editor(const std::string& tecla) {
    apoyo::bien(plataforma::ejecutar(
        {"xdotool",
         {"search", "--sync", "--name", "^tovel$", "windowfocus", "--sync", "key", tecla}}));
}

/// What one run of a program took.
struct Gasto {
    double segundos = 0;
    double procesador = 0;  ///< Seconds of processor time, on every core.
    double megas = 0;       ///< The most memory it held.
};

inline double procesador_de_los_hijos() {
    const auto segundos = [](const timeval& tiempo) {
        return static_cast<double>(tiempo.tv_sec) + static_cast<double>(tiempo.tv_usec) / 1e6;
    };
    rusage uso{};
    getrusage(RUSAGE_CHILDREN, &uso);
    return segundos(uso.ru_utime) + segundos(uso.ru_stime);
}

/// Runs a program to its end, looking at its peak memory as it goes. Its output is thrown away.
inline Gasto correr(const plataforma::Comando& comando) {
    const double procesador = procesador_de_los_hijos();
    const auto inicio = base::Reloj::now();
    auto proceso = apoyo::bien(plataforma::Proceso::lanzar(comando));
    double kilobytes = 0;
    for (bool vivo = true; vivo;) {
        std::ignore = proceso.leer_linea(std::chrono::milliseconds(20));
        std::ifstream estado(fmt::format("/proc/{}/status", proceso.id()));
        for (std::string palabra; estado >> palabra && palabra != "VmHWM:";) {
        }
        double leidos = 0;
        vivo = static_cast<bool>(estado >> leidos);
        kilobytes = std::max(kilobytes, leidos);
    }
    if (const auto fin = proceso.esperar(); !fin.bien()) throw std::runtime_error(fin.errores);
    return {base::segundos_desde(inicio), procesador_de_los_hijos() - procesador, kilobytes / 1024};
}

inline void dato(std::string_view que, double valor, std::string_view unidad,
                 std::string_view meta = {}) {
    fmt::print("{:<64}{:>10.2f} {:<7}{}\n", que, valor, unidad, meta);
    std::fflush(stdout);
}

inline void como_mucho(std::string_view que, double valor, double meta, std::string_view unidad) {
    dato(que, valor, unidad,
         fmt::format("goal <= {:<6.4g} {}", meta, valor <= meta ? "met" : "MISSED"));
}

inline void como_poco(std::string_view que, double valor, double meta, std::string_view unidad) {
    dato(que, valor, unidad,
         fmt::format("goal >= {:<6.4g} {}", meta, valor >= meta ? "met" : "MISSED"));
}

/// Asked to stop at the first stop request (Ctrl+C, SIGTERM) of a measurement that `hasta_parar`
/// runs: the programs it runs heed it, and so do its loops, through `seguir_si_no_se_paro`.
inline std::stop_token parada;

/// What ends a measurement asked to stop, through the way out that removes its folder.
struct Parada : std::runtime_error {
    Parada() : std::runtime_error("stopped") {}
};

inline void seguir_si_no_se_paro() {
    if (parada.stop_requested()) throw Parada();
}

/// Runs `medicion`, within which its `apoyo::Entorno` lives, with the stop requests put off: once
/// a request has ended it through its own way out, which removes its folder, the program ends as
/// the request would have had it.
template <class Funcion>
int hasta_parar(Funcion&& medicion) {
    const plataforma::ParadaAplazada aplazada;
    parada = aplazada.parar();
    int codigo = 0;
    try {
        codigo = medicion();
    } catch (const Parada&) {
    }
    plataforma::terminar_si_se_pidio();
    return codigo;
}

}  // namespace tovel::medir
