#pragma once

#include <cstdint>

#include "ui/cuerpo.hpp"
#include "ui/estilo.hpp"
#include "ui/geometria.hpp"

namespace tovel::ui {

/// What happened to a control in this frame.
///
///     if (ui::boton(ui::t("editor-abrir")).ayuda(ui::t("editor-abrir-ayuda"))) abrir();
struct Respuesta {
    Rect rect;
    uint32_t id = 0;

    bool encima = false;      ///< The pointer is over it, also when it is disabled.
    bool presion = false;     ///< The primary button went down on it in this frame,
    bool sujeto = false;      ///< and is still down, wherever the pointer is now.
    bool clic = false;        ///< Released on it without a drag.
    bool doble_clic = false;  ///< Comes with the second `clic`.
    bool clic_secundario = false;
    bool empieza_arrastre = false;
    bool arrastrando = false;
    bool termina_arrastre = false;

    bool editable = false;    ///< It edits a value, and these say how:
    bool cambiado = false;    ///< the value changed;
    bool editando = false;    ///< it is being dragged or typed in;
    bool confirmado = false;  ///< that has just ended, by release, Enter or loss of focus;
    bool intro = false;       ///< by Enter.

    /// Clicked or, for a control that edits a value, changed.
    explicit operator bool() const { return editable ? cambiado : clic; }

    /// Shown when the pointer rests on it. An empty text shows nothing.
    const Respuesta& ayuda(const Rotulo& texto) const;
    const Respuesta& ayuda_con(Cuerpo contenido) const;
    /// Its context menu.
    const Respuesta& menu(Cuerpo opciones) const;
    /// Scrolls so that it can be seen.
    const Respuesta& mostrar() const;
};

}  // namespace tovel::ui
