#pragma once

#include "app/comun/graficos.hpp"
#include "app/proyectos/agente.hpp"
#include "app/proyectos/detalle.hpp"
#include "app/proyectos/eliminar.hpp"
#include "ui/ui.hpp"

// How this computer's projects are drawn.
namespace tovel::app::proyectos {

/// What every view of a project reads and acts on.
struct Locales {
    ListaProyectos& lista;
    Eliminacion& eliminacion;
    const cola::Cola& cola;
    const TrabajoEnCurso& en_curso;
    Miniaturas& miniaturas;

    std::optional<EstadoAgente> estado_de(const EntradaProyecto& entrada) const {
        return estado_agente(entrada.carpeta, cola.notas(), en_curso);
    }
};

/// The projects that match the search, as rows or as cards.
void cuerpo_lista(const Locales& locales, bool como_lista);

/// Its first video, or else its initial on a colour of its own.
void pintar_portada(Miniaturas& miniaturas, const EntradaProyecto& entrada, const ui::Rect& caja);

/// What can be done with a project: as a menu's entries, or as a row of buttons.
void menu_proyecto(const Locales& locales, const Ruta& carpeta);
void menu_proyecto_detalle(const Locales& locales, const Ruta& carpeta);

ui::Color color_de(const EstadoAgente& estado);
/// A pill with its `ancla` at `donde`; gives its rectangle.
ui::Rect dibujar_estado_agente(const EstadoAgente& estado, ui::Punto donde, ui::Punto ancla,
                               float ancho_maximo, bool con_detalle);

void detalle_proyecto(const Locales& locales, const EntradaProyecto& entrada,
                      PedidosAlAgente& pedidos, ia::Adjuntos& adjuntos, bool modo_ia);

}  // namespace tovel::app::proyectos
