#pragma once

#include "app/teleprompter/teleprompter.hpp"
#include "ui/geometria.hpp"

namespace tovel::app {

class VistaTeleprompter {
public:
    explicit VistaTeleprompter(Teleprompter& teleprompter) : teleprompter_(teleprompter) {}

    /// The narrowest that the text is read well at, and the gap to what is around.
    static constexpr float ancho_minimo = 320, margen = 12;

    void boton();
    /// At first in the top right corner of `libre`, or at its left edge when that is far, and no
    /// wider or taller than fits.
    void ventana(const ui::Rect& libre);
    /// Fills the current box and gives true, when it takes the preview's place. Its text keeps
    /// clear of `tapa`, a window over that box, while that leaves it room.
    bool acoplado(const std::optional<ui::Rect>& tapa);

private:
    void contenido();
    void controles();
    void lectura();
    void recolocar() { cuadros_para_recolocar_ = 3; }

    Teleprompter& teleprompter_;
    /// A scroll area that has just appeared needs some frames to know its length. Until then it is
    /// told where to be, and not asked.
    int cuadros_para_recolocar_ = 0;
};

}  // namespace tovel::app
