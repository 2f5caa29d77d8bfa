/*
 * Declares the library page, which `dibujar` draws whole in each frame. The choices about what is
 * listed live in `explorador_`, and the drawing methods change them in place; the page itself
 * keeps just the look of the grid. Its methods are split between two source files, one for the
 * layout and one for a single file's card and sheet.
 */
#pragma once

#include "app/biblioteca/explorador.hpp"
#include "app/comun/graficos.hpp"
#include "app/nucleo/mensajes.hpp"
#include "app/nucleo/peticiones.hpp"

namespace tovel::app {

/// The library page: the folders, a grid of their files, and the sheet of the chosen one.
class PaginaBiblioteca {
public:
    PaginaBiblioteca(Biblioteca& biblioteca, Miniaturas& miniaturas, Mensajes& mensajes,
                     Peticiones& peticiones)
        : biblioteca_(biblioteca),
          miniaturas_(miniaturas),
          mensajes_(mensajes),
          peticiones_(peticiones),
          explorador_(biblioteca) {}

    void dibujar();

private:
    // pagina_ui.cpp
    void columna_carpetas();
    void fila_carpeta(const ExploradorBiblioteca::Carpeta& carpeta);
    void centro();
    void barra_busqueda();
    void barra_orden();

    // archivo_ui.cpp
    void tarjeta(const ElementoBiblioteca& archivo);
    void ficha(const ElementoBiblioteca& archivo);
    void vista_previa(const ElementoBiblioteca& archivo);
    void acciones(const ElementoBiblioteca& archivo);
    void procedencia(const FichaGenerada& generada);
    void vista_de_texto(const ElementoBiblioteca& archivo);
    void abrir(const ElementoBiblioteca& archivo);
    void copiar(std::string_view texto, std::string_view aviso);
    std::shared_ptr<ui::Textura> miniatura(const ElementoBiblioteca& archivo, uint32_t lado);
    ui::Color fondo() const;

    // These four are held by reference and must outlive the page, as `explorador_` also refers to
    // the first.
    Biblioteca& biblioteca_;
    Miniaturas& miniaturas_;
    Mensajes& mensajes_;
    Peticiones& peticiones_;
    ExploradorBiblioteca explorador_;
    // The slider in the search bar keeps this between 80 and 320.
    double lado_tarjeta_ = 150;
    bool fondo_claro_ = false;
};

}  // namespace tovel::app
