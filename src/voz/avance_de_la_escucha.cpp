/*
 * Prices a hearing in encoder passes and turns the separate fractions of two hearings into one
 * bar. What is left past the last base is split by cost, and decir keeps the highest value told.
 */
#include "voz/avance_de_la_escucha.hpp"

#include <algorithm>
#include <cmath>

namespace tovel::voz {
namespace {

/// What the recogniser hears in one pass of its encoder.
constexpr double segundos_de_una_pasada = 30;

}  // namespace

double coste_de_oir(double segundos) {
    const double pasadas = std::max(1.0, std::ceil(segundos / segundos_de_una_pasada));
    const double ultima =
        std::clamp(segundos - (pasadas - 1) * segundos_de_una_pasada, 0.0, segundos_de_una_pasada);
    // 45 s takes two passes, the last holding 15 s: .05 + 1 + .5 + .25 = 1.8.
    return .05 + (pasadas - 1) + .5 + .5 * ultima / segundos_de_una_pasada;
}

void AvanceDeLaEscucha::primera(Etapa etapa, float fraccion) {
    etapa_ = etapa;
    hecho_ = std::max(hecho_, static_cast<double>(std::clamp(fraccion, 0.0f, 1.0f)));
    const double queda = (1 - hecho_en_la_base_) * primera_;
    // With primera_ 2 and otra_vez_ set to 2 at half done, bar at .495, the first hearing ends at
    // .495 + .495 / 3 = .66.
    const double del_todo = base_ + (1 - reserva - base_) * (hecho_ - hecho_en_la_base_) *
                                        primera_ / std::max(queda + otra_vez_, 1e-9);
    decir(etapa, del_todo);
}

void AvanceDeLaEscucha::por_oir_otra_vez(double coste) {
    if (coste == otra_vez_) return;
    // Rebasing here keeps the new divisor from shifting progress already told.
    base_ = dicho_;
    hecho_en_la_base_ = hecho_;
    otra_vez_ = coste;
}

void AvanceDeLaEscucha::otra_vez(float fraccion) {
    // Only the first call fixes this starting point.
    if (!std::exchange(repasando_, true)) fin_de_la_primera_ = dicho_;
    decir(Etapa::Repaso,
          fin_de_la_primera_ +
              (1 - fin_de_la_primera_) * std::clamp(static_cast<double>(fraccion), 0.0, 1.0));
}

void AvanceDeLaEscucha::terminar() {
    decir(repasando_ ? Etapa::Repaso : etapa_, 1);
}

void AvanceDeLaEscucha::decir(Etapa etapa, double del_todo) {
    dicho_ = std::clamp(std::max(dicho_, del_todo), 0.0, 1.0);
    informar(progreso_, etapa, static_cast<float>(dicho_));
}

}  // namespace tovel::voz
