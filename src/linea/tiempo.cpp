/*
 * Turns seconds into the editor's time text, and picks the ruler's tick step, from frames first
 * and then seconds, by its width on screen.
 */
#include "linea/tiempo.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "base/numeros.hpp"

namespace tovel::linea {

std::string formatear_tiempo(double t, double fps, bool con_fotogramas) {
    // With 1.0 first, `std::max` also turns an undefined rate into 1, so `por_segundo` is at least
    // 1 and can divide.
    fps = std::max(1.0, fps);
    const auto fotogramas = base::saturar<uint64_t>(std::round(t * fps));
    const auto por_segundo = base::saturar<uint64_t>(std::round(fps));
    // The nudge keeps 2.9999999 from reading a second less.
    const auto s = con_fotogramas ? fotogramas / por_segundo : base::saturar<uint64_t>(t + 1e-6);
    std::string texto = fmt::format("{:02}:{:02}", s / 60 % 60, s % 60);
    if (s >= 3600) texto = fmt::format("{}:{}", s / 3600, texto);
    if (con_fotogramas) texto += fmt::format(":{:02}", fotogramas % por_segundo);
    return texto;
}

PasoRegla paso_de_regla(float zoom, double fps, float minimo) {
    const double fotograma = 1 / std::max(1.0, fps);
    for (const unsigned cuantos : {1, 2, 5, 10, 15}) {
        const double paso = cuantos * fotograma;
        // At 25 fps, zoom 100 and minimum 50, 10 frames give 40 points and 15 give 60, so 15 win.
        // Steps of a second or more are left to the table.
        if (paso < 1 && paso * zoom >= minimo) return {paso, std::min(cuantos, 5U), true};
    }
    constexpr PasoRegla pasos[] = {{1, 2},   {2, 5},    {5, 5},   {10, 5},  {15, 3},
                                   {30, 3},  {60, 5},   {120, 5}, {300, 5}, {600, 5},
                                   {900, 3}, {1800, 3}, {3600, 5}};
    for (const PasoRegla& uno : pasos) {
        if (uno.paso * zoom >= minimo) return uno;
    }
    return {7200, 4};
}

}  // namespace tovel::linea
