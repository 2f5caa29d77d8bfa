/*
 * Gives the export tests markers on the starting project, dialog answers, waits for a message, and
 * a fake xdg-open that records its arguments.
 */
#pragma once

#include "../lienzo/muestra.hpp"
#include "apoyo/programa_falso.hpp"
#include "proyecto/edicion.hpp"
#include "ui/ui.hpp"

namespace tovel::app {

using testing::HasSubstr;
using testing::StartsWith;

struct ConSalida : ConProyecto {
    // Changes inicial, so it has to be called before abrir() for the editor to see the marker.
    void marcar(std::string nombre, double t) {
        bien(proyecto::edicion::anadir_marcador(inicial, {.t = t, .nombre = std::move(nombre)}));
    }

    /// Presses a button that opens a file dialog, and answers it.
    void elegir(std::string_view boton, const Ruta& archivo, size_t cual = 0) {
        // The answer is queued before the click, which opens the dialog.
        editor->responder({apoyo::carpeta() / archivo});
        editor->clic(boton, cual);
    }

    bool exportando() { return !editor->app().editor().tareas().empty(); }

    [[nodiscard]] bool esperar_mensaje(std::string_view principio) {
        return editor->esperar([&] { return editor->mensaje().starts_with(principio); });
    }

    // Swaps the project inside the same session.
    void abrir_otro() {
        Proyecto otro = Proyecto::nuevo("otro");
        bien(proyecto::edicion::anadir_marcador(otro, {.t = 5, .nombre = "Ajeno"}));
        bien(otro.guardar(apoyo::carpeta() / "otro.tovel"));
        bien(sesion().abrir(apoyo::carpeta() / "otro.tovel"));
    }

    const apoyo::ProgramaFalso abridor{"xdg-open"};
};

}  // namespace tovel::app
