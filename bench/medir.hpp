#pragma once

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string_view>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "apoyo/apoyo.hpp"
#include "base/tiempo.hpp"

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

inline void dato(std::string_view que, double valor, std::string_view unidad,
                 std::string_view meta = {}) {
    fmt::print("{:<64}{:>10.2f} {:<7}{}\n", que, valor, unidad, meta);
    std::fflush(stdout);
}

inline void como_mucho(std::string_view que, double valor, double meta, std::string_view unidad) {
    dato(que, valor, unidad,
         fmt::format("goal <= {:<6} {}", meta, valor <= meta ? "met" : "MISSED"));
}

inline void como_poco(std::string_view que, double valor, double meta, std::string_view unidad) {
    dato(que, valor, unidad,
         fmt::format("goal >= {:<6} {}", meta, valor >= meta ? "met" : "MISSED"));
}

}  // namespace tovel::medir
