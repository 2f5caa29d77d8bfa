#pragma once

#include "app/ia/bandeja/bandeja.hpp"
#include "app/ia/notas/notas.hpp"
#include "app/nucleo/vista.hpp"
#include "app/servicios.hpp"

namespace tovel::linea {
struct DisposicionLinea;
}

namespace tovel::app::ia {

/// The AI mode's share of the editor page, which is nothing while the mode is off. All of it needs
/// an open project.
class Paneles {
public:
    Paneles(Servicios& servicios, VistaEditor& vista);

    /// Before anything is drawn: the inbox's news, and the note keys.
    void empezar_cuadro();
    void botones();  ///< In the top bar's row.
    void columna();
    void marcas(const linea::DisposicionLinea& disposicion);
    void ventana(const ui::Rect& centro);
    /// A note being written takes dropped files as attachments; false when there is none.
    bool soltar_archivos(const std::vector<Ruta>& rutas);

private:
    void atender_teclas();

    Servicios& servicios_;
    VistaEditor& vista_;
    Notas notas_;
    Bandeja bandeja_;
};

}  // namespace tovel::app::ia
