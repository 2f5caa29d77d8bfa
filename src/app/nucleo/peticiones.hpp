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
/// that it concerns, at once; the comment beside each names who answers it.
struct Peticiones {
    Senal<Pagina> ir_a_pagina;   ///< `App`.
    Senal<Ruta> abrir_proyecto;  ///< `App`: a project file; shows the editor page when it loads.
    Senal<> nuevo_proyecto;      ///< The projects page.
    Senal<> importar_del_motor;  ///< The projects page, which asks for the folder.
    /// The projects page.
    std::function<bool()> importando_del_motor = [] { return false; };
    /// The projects page: a video or a sound starts a new project.
    Senal<Ruta> abrir_archivo_suelto;
    /// The projects page: to the request being written there.
    Senal<Ruta> adjuntar_a_pedido;

    Senal<> conectar_agente;            ///< The agent's connection, in the assistant panel.
    Senal<std::string> nota_para_clip;  ///< The assistant's notes.

    /// The source monitor opens it; the library's listening stops.
    Senal<Ruta> abrir_en_origen;
    Senal<> abrir_grabacion;  ///< The voice panels, which hold the recorder.
    /// The voice panels: the same, and the agent is asked to edit each take after that style.
    Senal<std::string> grabar_con_referencia;
    Senal<TomaParaSubir> subir_toma;  ///< The projects page, whose remote sources upload it.

    Senal<std::string> cambiar_audio;  ///< The audio-replacement window: of a clip.
    /// The library tab of the Media panel.
    std::function<std::vector<AudioDeBiblioteca>()> audios_de_biblioteca = [] {
        return std::vector<AudioDeBiblioteca>();
    };
    Senal<> convertir_a_video;  ///< The output panels, which open the conversion window.

    /// The updater, for an error report: the export's error.
    Senal<std::string> informar_fallo_de_exportar;

    // The voice panels: a clip's processing and cleaning, and whether such a job is running.
    Senal<std::string> procesar_voz;
    Senal<std::string> limpiar_voz;
    std::function<bool()> procesando_voz = [] { return false; };
    std::function<bool()> analizando_voz = [] { return false; };
    /// Whether the processing running is to give that clip another file.
    std::function<bool(const std::string& clip)> reemplazando_voz = [](const std::string&) {
        return false;
    };

    // The styles panel, which the editor page shows first.
    Senal<std::string> mostrar_estilo;
    Senal<Ruta> importar_estilo;

    /// The timeline: scrolls so that this time is in view.
    Senal<double> mostrar_en_linea;
    Senal<> copiar_capitulos;     ///< The output panels.
    Senal<> plantilla_insertada;  ///< The effects panel: its clip is the selection.
    /// The editor page: whether its side panel shows the titles, whose fields are then at its top.
    std::function<bool()> en_titulos = [] { return false; };
};

}  // namespace tovel::app
