/*
 * Turns the state of three keys in one frame into a playback speed and a frame step. Between calls
 * it keeps only the press that may still turn out a tap or a hold; the speed comes in from the
 * caller and goes back, changed or not.
 */
#include "app/editor/lanzadera.hpp"

#include <algorithm>
#include <cmath>

namespace tovel::app {
namespace {

constexpr double velocidad_maxima = 16;
constexpr double camara_lenta = .5;
constexpr double segundos_de_toque = .3;

double siguiente_escalon(double actual, std::span<const double> escalones) {
    constexpr double holgura = 1e-9;
    bool hay_alguno = false;
    std::optional<double> siguiente;
    for (const double escalon : escalones) {
        if (!(escalon > 1 + holgura && escalon <= velocidad_maxima)) continue;
        hay_alguno = true;
        // In a list of any order the nearest higher step wins: from 2, {8, 4, 2} gives 8 and then
        // 4. Past the last step the speed stays as it is.
        if (escalon > actual + holgura) siguiente = std::min(escalon, siguiente.value_or(escalon));
    }
    return hay_alguno ? siguiente.value_or(actual) : std::clamp(2 * actual, 1.0, velocidad_maxima);
}

double acelerar(double velocidad, int direccion, std::span<const double> escalones) {
    // A press against the motion only stops: from -4, forward gives 0, and the next press 1.
    if (velocidad * direccion < 0) return 0;
    return direccion *
           (std::abs(velocidad) < 1 ? 1 : siguiente_escalon(std::abs(velocidad), escalones));
}

}  // namespace

Lanzadera::Orden Lanzadera::decidir(const Teclas& teclas, double velocidad,
                                    std::span<const double> escalones) {
    Orden orden{velocidad};
    if (teclas.parar.pulsada) {
        orden.velocidad = 0;
        toque_.reset();
        if (!teclas.grabando && (teclas.atras.mantenida || teclas.adelante.mantenida)) {
            toque_ = {teclas.atras.mantenida ? -1 : 1, teclas.ahora};
        }
    }
    for (const auto& [tecla, direccion] : {std::pair(teclas.atras, -1), {teclas.adelante, 1}}) {
        if (!tecla.pulsada || teclas.grabando) continue;
        if (teclas.parar.mantenida) {
            // The step is given at once; holding on merely adds slow motion later.
            orden = {0, direccion};
            toque_ = {direccion, teclas.ahora};
        } else {
            orden.velocidad = acelerar(orden.velocidad, direccion, escalones);
            toque_.reset();
        }
    }
    if (!toque_) return orden;
    // Letting go of either key ends the hold and stops.
    if (!teclas.parar.mantenida ||
        !(toque_->direccion > 0 ? teclas.adelante : teclas.atras).mantenida) {
        orden.velocidad = 0;
        toque_.reset();
    } else if (teclas.ahora - toque_->desde >= segundos_de_toque) {
        orden.velocidad = toque_->direccion * camara_lenta;
    }
    return orden;
}

}  // namespace tovel::app
