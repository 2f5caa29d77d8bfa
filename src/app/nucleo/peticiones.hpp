#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/nucleo/senal.hpp"
#include "base/ruta.hpp"
#include "proyecto/modelo.hpp"

namespace tovel::app {

enum class Pagina { Proyectos, Biblioteca, Skills, Editor, Ajustes, Ayuda };

struct AudioDeBiblioteca {
    Ruta ruta;
    std::string nombre;
    std::string clave;  ///< What a search is matched against, in lower case.
};

/// A take of a project that was made for a remote piece.
struct TomaParaSubir {
    Ruta archivo;
    proyecto::Remoto remoto;
    std::string titulo;
};

/// What one part of the editor may ask of another without knowing it. Each is answered by the part
/// that it concerns, at once.
struct Peticiones {
    Senal<Pagina> ir_a_pagina;
    Senal<Ruta> abrir_proyecto;  ///< A project file; shows the editor page when it loads.
    Senal<> nuevo_proyecto;
    Senal<> importar_del_motor;  ///< Asks for the folder.
    std::function<bool()> importando_del_motor = [] { return false; };
    Senal<Ruta> abrir_archivo_suelto;  ///< A video or a sound starts a new project.
    Senal<Ruta> adjuntar_a_pedido;     ///< To the request being written on the projects page.

    Senal<> conectar_agente;
    Senal<std::string> nota_para_clip;

    Senal<Ruta> abrir_en_origen;
    Senal<> abrir_grabacion;
    /// The same, and the agent is asked to edit each take after that style.
    Senal<std::string> grabar_con_referencia;
    Senal<TomaParaSubir> subir_toma;

    Senal<std::string> cambiar_audio;  ///< Of a clip.
    std::function<std::vector<AudioDeBiblioteca>()> audios_de_biblioteca = [] {
        return std::vector<AudioDeBiblioteca>();
    };
    Senal<> convertir_a_video;

    Senal<std::string> informar_fallo_de_exportar;  ///< Its error, for an error report.

    /// Of a clip, and whether such a job is running already.
    Senal<std::string> procesar_voz;
    Senal<std::string> limpiar_voz;
    std::function<bool()> procesando_voz = [] { return false; };
    std::function<bool()> analizando_voz = [] { return false; };

    Senal<std::string> mostrar_estilo;
    Senal<Ruta> importar_estilo;

    Senal<double> mostrar_en_linea;  ///< Scrolls the timeline so that this time is in view.
    Senal<> copiar_capitulos;
    Senal<> plantilla_insertada;  ///< Its clip is the selection.
};

}  // namespace tovel::app
