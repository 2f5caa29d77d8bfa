#pragma once

#include <algorithm>

#include "voz/progreso.hpp"

namespace tovel::voz {

/// What a run of the recogniser over `segundos` of sound costs, in passes of its encoder over half
/// a minute: each pass costs half for its encoding, however little sound it holds, and half for
/// decoding as much of half a minute as it holds; starting the run and loading the model, a
/// twentieth of one.
double coste_de_oir(double segundos);

/// How far the whole hearing of a take is, the first hearing and hearing again together, told to
/// `progreso` under the stage that runs, only rising. The first hearing tells how far it is of its
/// own cost, `primera`; what hearing again will cost grows as the first hearing tells of voice that
/// it left unheard. Each time it grows, what is left of the bar is shared again between the rest
/// of the first hearing and hearing again, by what each costs, and the bar goes on from where it
/// stands, so that it never stands still while the first hearing goes on. The first hearing keeps
/// `reserva` of the bar besides, for hearing again what only its end shows.
class AvanceDeLaEscucha {
public:
    static constexpr double reserva = .01;

    AvanceDeLaEscucha(const ProgresoEtapa& progreso, double primera)
        : progreso_(progreso), primera_(std::max(primera, 1e-3)) {}

    /// The first hearing, `fraccion` of its own, under `etapa`.
    void primera(Etapa etapa, float fraccion);

    /// What hearing again will cost, as far as is known, in the units of `primera`.
    void por_oir_otra_vez(double coste);

    /// Hearing again, `fraccion` of it.
    void otra_vez(float fraccion);

    /// The whole hearing has ended: under the last stage told, when nothing was heard again.
    void terminar();

private:
    void decir(Etapa etapa, double del_todo);

    const ProgresoEtapa& progreso_;
    const double primera_;
    double otra_vez_ = 0;  ///< What hearing again will cost.
    Etapa etapa_ = Etapa::Carga;
    double hecho_ = 0;  ///< Of the first hearing, as last told.
    // Where the bar stood, and the first hearing, when what is left of the bar was last shared.
    double base_ = 0;
    double hecho_en_la_base_ = 0;
    double dicho_ = 0;
    double fin_de_la_primera_ = 1;  ///< Where the first hearing ended, once it has.
    bool repasando_ = false;
};

}  // namespace tovel::voz
