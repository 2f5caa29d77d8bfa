#pragma once

#include "app/comun/graficos.hpp"
#include "app/medios/biblioteca_del_editor.hpp"
#include "app/medios/escucha.hpp"
#include "app/nucleo/peticiones.hpp"
#include "app/nucleo/sondeos.hpp"

namespace tovel::app {

/// The side panel's Library tab, with the window of a song's sheet. It also answers
/// `Peticiones::audios_de_biblioteca`.
class PestanaLibrary {
public:
    PestanaLibrary(const Biblioteca& biblioteca, Sesion& sesion, Transporte& transporte,
                   Trabajos& trabajos, Mensajes& mensajes, Peticiones& peticiones,
                   Miniaturas& miniaturas);

    /// In every frame, whatever is shown.
    void logica();
    void dibujar();
    void dejar_de_escuchar() { escucha_.detener(); }

private:
    void barra_de_escucha(const Ruta& archivo);
    void celda(const BibliotecaDelEditor::Elemento& elemento);
    void menu(const BibliotecaDelEditor::Elemento& elemento);
    void ver(const Ruta& ruta);
    void ventana_de_ficha();
    void campos_de_ficha(FichaCancion& ficha);

    Peticiones& peticiones_;
    Miniaturas& miniaturas_;
    BibliotecaDelEditor library_;
    SondeosDeBiblioteca sondeos_;
    EscuchaPrevia escucha_;
};

}  // namespace tovel::app
