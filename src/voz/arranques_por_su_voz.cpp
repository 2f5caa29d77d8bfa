#include "voz/arranques_por_su_voz.hpp"

#include "voz/timbre.hpp"

namespace tovel::voz::limpieza {

bool arranque_por_su_voz(CorteDePalabras& corte, const ContextoPalabras& palabras,
                         const Silencios& toma, const Timbre& timbre,
                         const OpcionesLimpieza& opciones, double cierre) {
    if (!corte.tomas || !corte.tomas->arranque) return false;
    const auto& tomas = *corte.tomas;
    const proyecto::Tramo dejada = *tomas.arranque;
    const proyecto::Tramo otra{tomas.segunda.desde, tomas.segunda.desde + dejada.duracion()};
    if (!timbre::tono(timbre, dejada) || !timbre::tono(timbre, otra) ||
        timbre::otra_voz(timbre, dejada, otra))
        return false;
    return repeticion_oida(corte, palabras, &toma, nullptr, opciones, cierre);
}

}  // namespace tovel::voz::limpieza
