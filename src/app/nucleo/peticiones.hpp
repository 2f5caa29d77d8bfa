#pragma once

#include <string>

#include "app/nucleo/senal.hpp"
#include "base/ruta.hpp"

namespace tovel::app {

enum class Pagina { Proyectos, Biblioteca, Skills, Editor, Ajustes, Ayuda };

/// What one part of the editor may ask of another without knowing it. Each is answered by the part
/// that it concerns, at once.
struct Peticiones {
    Senal<Pagina> ir_a_pagina;
    Senal<Ruta> abrir_proyecto;  ///< A project file; shows the editor page when it loads.
    Senal<> nuevo_proyecto;

    Senal<> conectar_agente;
    Senal<std::string> nota_para_clip;

    Senal<Ruta> abrir_en_origen;
    Senal<> abrir_grabacion;

    Senal<std::string> cambiar_audio;  ///< Of a clip.
    Senal<> convertir_a_video;

    Senal<std::string> mostrar_estilo;
    Senal<Ruta> importar_estilo;

    Senal<double> mostrar_en_linea;  ///< Scrolls the timeline so that this time is in view.
    Senal<> copiar_capitulos;
    Senal<> plantilla_insertada;  ///< Its clip is the selection.
};

}  // namespace tovel::app
