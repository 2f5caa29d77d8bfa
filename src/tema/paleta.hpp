#pragma once

#include "tema/color.hpp"
#include "tema/tema.hpp"

namespace tovel::tema {

/// The colours with which screens draw their own elements.
struct Paleta {
    Color fondo, panel, panel_alto, borde, texto, texto_suave;
    Color acento, exito, aviso, peligro, cursor;
    Color pista_video, pista_superposicion, pista_audio;

    bool operator==(const Paleta&) const = default;
};

/// A text that is no colour gives magenta.
Paleta paleta_de(const Tema& tema);

/// All that the toolkit's own widgets take from a theme. Lengths are in points.
struct Estilo {
    struct Par {
        float x = 0, y = 0;
    };

    Paleta paleta;
    bool oscuro = true;

    Color seleccion;        ///< Fill of what is selected; its outline is the accent.
    Color relleno_encima;   ///< Of a hovered widget or an open menu; at rest it is `panel_alto`.
    Color relleno_pulsado;  ///< Its outline is the accent.
    Color borde_encima;

    float redondeo = 0;
    Par separacion;  ///< Between neighbouring items.
    Par relleno_boton;

    float letra_pequena = 0, letra = 0, letra_titulo = 0, letra_mono = 0;
};

Estilo estilo_de(const Tema& tema);

}  // namespace tovel::tema
