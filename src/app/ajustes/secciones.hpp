#pragma once

#include "app/ajustes/salidas.hpp"
#include "app/nucleo/mensajes.hpp"
#include "app/nucleo/modo_ia.hpp"
#include "tema/tema_vivo.hpp"

// What goes under the headings of the settings page. A setting that cannot be saved still holds
// for this run.
namespace tovel::app::ajustes {

// generales_ui.cpp
void seccion_idioma(Ajustes& ajustes, const Ruta& carpeta_idiomas);
void seccion_tema(tema::TemaVivo& tema);
void seccion_audio(Salidas& salidas);
void seccion_modo_ia(ModoIa& modo_ia);
void seccion_avisos(Ajustes& ajustes, Mensajes& mensajes);

// teclado_ui.cpp
/// `en_curso` keeps the speeds while one is being dragged or typed, until it is confirmed.
void seccion_shuttle(Ajustes& ajustes, std::optional<std::vector<double>>& en_curso,
                     const tema::Atajos& atajos);
void seccion_atajos(const tema::Atajos& atajos);

}  // namespace tovel::app::ajustes
