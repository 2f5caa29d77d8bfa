/*
 * Keeps the list of audio outputs for the settings page, read again once it is over three seconds
 * old, and applies and saves the chosen one.
 */
#include "app/ajustes/salidas.hpp"

#include "audio/salida.hpp"
#include "base/utiles.hpp"

namespace tovel::app::ajustes {

void Salidas::al_dia() {
    constexpr double segundos_de_vigencia = 3;
    if (leida_ && base::segundos_desde(*leida_) <= segundos_de_vigencia) return;
    nombres_ = audio::listar_salidas();
    predeterminada_ = audio::salida_predeterminada();
    leida_ = base::Reloj::now();
}

bool Salidas::conectada() const {
    // No choice counts as connected. Otherwise the answer is as old as the list.
    return !elegida() || base::contiene(nombres_, *elegida());
}

void Salidas::elegir(std::optional<std::string> nombre) {
    if (nombre == elegida()) return;
    audio::elegir_salida(nombre);
    ajustes_.poner(&escritorio::Config::salida_audio, std::move(nombre));
}

}  // namespace tovel::app::ajustes
