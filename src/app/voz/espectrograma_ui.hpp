#pragma once

#include "app/voz/espectrograma.hpp"
#include "ui/pintar.hpp"

namespace tovel::app {

/// The A/B switch and the window that shows what it compares.
class VistaComparacion {
public:
    VistaComparacion(ComparacionAB& comparacion, Espectrograma& espectrograma,
                     const Transporte& transporte)
        : comparacion_(comparacion), espectrograma_(espectrograma), transporte_(transporte) {}

    /// In the transport row, when there is a pair to compare.
    void botones();
    /// Above `centro`'s lower edge, where the transport row is; `visible` is the stretch that the
    /// timeline shows.
    void ventana(const ui::Rect& centro, const proyecto::Tramo& visible);

private:
    void contenido(const proyecto::Tramo& visible);
    void preparar_texturas(const std::shared_ptr<const Espectrograma::Calculo>& calculo);
    void grafico(size_t cual, const proyecto::Clip& clip, float alto);

    ComparacionAB& comparacion_;
    Espectrograma& espectrograma_;
    const Transporte& transporte_;
    std::shared_ptr<const Espectrograma::Calculo> pintado_;  ///< What the textures show,
    tema::Paleta paleta_;                                    ///< and in which colours.
    std::array<std::shared_ptr<ui::Textura>, 2> texturas_;
};

}  // namespace tovel::app
