#include "app/ajustes/velocidades.hpp"

#include <algorithm>

#include "escritorio/config.hpp"

namespace tovel::app::ajustes {

std::span<const VelocidadesHechas> velocidades_hechas() {
    static const VelocidadesHechas hechas[] = {
        {"ajustes-shuttle-escalonado", escritorio::Config().shuttle},
        {"ajustes-shuttle-fino", {1, 1.1, 1.25, 1.5, 1.75, 2, 2.5, 3, 4}},
        {"ajustes-shuttle-doble", {1, 2, 4, 8, 16}},
    };
    return hechas;
}

void empezar_en_uno(Velocidades& velocidades) {
    if (velocidades.empty() || velocidades.front() != 1) velocidades.insert(velocidades.begin(), 1);
}

void anadir_velocidad(Velocidades& velocidades) {
    empezar_en_uno(velocidades);
    velocidades.push_back(std::min(velocidades.back() * 2, velocidad_maxima));
}

void ordenar_velocidades(Velocidades& velocidades) {
    constexpr double menor_salto = 1e-6;
    std::ranges::sort(velocidades);
    Velocidades ordenadas{1};
    for (const double velocidad : velocidades) {
        if (velocidad - ordenadas.back() >= menor_salto) ordenadas.push_back(velocidad);
    }
    velocidades = std::move(ordenadas);
}

}  // namespace tovel::app::ajustes
