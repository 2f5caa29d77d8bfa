/*
 * Gives the canvas, inspector and audio tests a common fixture. A test fills in `inicial` with the
 * helpers that add clips and media, and abrir() then saves it and starts the editor on that file.
 * From there the test acts through the editor and compares guardado() with what it expects.
 * `inicial` stays as the reference that deshacer_todo() returns to.
 */
#pragma once

#include "apoyo/medios.hpp"
#include "conductor/editor.hpp"
#include "importar/sondear.hpp"

namespace tovel::app {

using apoyo::bien;
using proyecto::Clip;
using proyecto::Proyecto;

/// A 640 x 360 project to fill in, and then the editor with it open.
struct ConProyecto : testing::Test {
    ConProyecto() {
        inicial.ajustes.ancho = 640;
        inicial.ajustes.alto = 360;
    }

    Clip& poner(const std::string& pista, const std::string& id, proyecto::Contenido contenido,
                double inicio = 0, double duracion = 1) {
        // The reference returned points into `inicial`, so changes made through it before abrir()
        // are part of the starting project.
        bien(inicial.anadir_clip(pista, {id, inicio, duracion, std::move(contenido)}));
        return *inicial.clip(id);
    }

    proyecto::ContenidoMedio medio(const Ruta& archivo, double entrada = 0) {
        return {
            inicial.anadir_medio(bien(importar::medio_para_proyecto(archivo, apoyo::carpeta()))),
            entrada};
    }

    /// A colour card of half the canvas's size, in its middle.
    Clip& poner_tarjeta(const std::string& pista, const std::string& id) {
        Clip& clip = poner(pista, id, proyecto::ContenidoColor{"#3d8bfd"});
        clip.transform.escala = .5F;
        return clip;
    }

    // Replaces any path set in `opciones`. The frames before the selection let the editor settle,
    // and those after it let the panels show the clip.
    void abrir(proyecto::Ids seleccion = {}, apoyo::Editor::Opciones opciones = {}) {
        bien(inicial.guardar(ruta));
        opciones.abrir = ruta.string();
        editor.emplace(opciones);
        editor->cuadros(3);
        sesion().seleccion = std::move(seleccion);
        editor->cuadros(3);
    }

    // These helpers reach through `editor`, which is empty until abrir() has run.
    Sesion& sesion() { return editor->sesion(); }
    Transporte& transporte() { return editor->servicios().transporte; }
    const Visor& visor() { return editor->app().editor().visor(); }
    ui::Punto en_pantalla(float x, float y) { return visor().encuadre().a_pantalla({x, y}); }
    // A copy, so it does not follow later edits. The clip must exist.
    Clip guardado(std::string_view id) { return *editor->guardado().clip(id); }

    /// Undoes everything, and gives the names of the steps, the oldest first.
    std::vector<std::string> deshacer_todo() {
        std::vector<std::string> pasos;
        while (const auto paso = sesion().historial().etiqueta_deshacer()) {
            pasos.insert(pasos.begin(), *paso);
            sesion().deshacer();
        }
        // A test that changes the file outside the history has to change `inicial` too, or this
        // fails.
        EXPECT_TRUE(editor->guardado() == inicial);
        return pasos;
    }

    const Ruta ruta = apoyo::carpeta() / "p.tovel";
    Proyecto inicial = Proyecto::nuevo("p");
    std::optional<apoyo::Editor> editor;
};

}  // namespace tovel::app
