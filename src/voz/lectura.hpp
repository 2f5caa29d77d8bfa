#pragma once

#include <new>
#include <stop_token>
#include <vector>

#include "base/ruta.hpp"
#include "voz/progreso.hpp"

namespace tovel::voz {

/// The rate at which speech is analysed and transcribed.
inline constexpr unsigned frecuencia_de_analisis = 16000;

/// The whole sound of a file as finite mono samples. A file that yields none is an error.
Resultado<std::vector<float>> leer_mono(const Ruta& ruta, unsigned frecuencia,
                                        const Progreso& progreso = {}, std::stop_token parar = {});

/// Runs a job that holds a whole recording in memory, for which there may be no room.
template <class Trabajo>
auto con_memoria_para(const Ruta& ruta, Trabajo trabajo) -> decltype(trabajo()) {
    try {
        return trabajo();
    } catch (const std::bad_alloc&) {
        return fallo("no hay memoria suficiente para trabajar con {}", ruta);
    }
}

}  // namespace tovel::voz
