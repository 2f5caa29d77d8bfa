#pragma once

#include "app/teleprompter/teleprompter.hpp"
#include "ui/geometria.hpp"

namespace tovel::app {

class VistaTeleprompter {
public:
    explicit VistaTeleprompter(Teleprompter& teleprompter) : teleprompter_(teleprompter) {}

    void boton();
    /// At first in the top left corner of `centro`, clear of the recording window.
    void ventana(const ui::Rect& centro);
    /// Fills the current box and gives true, when it takes the preview's place.
    bool acoplado();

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
