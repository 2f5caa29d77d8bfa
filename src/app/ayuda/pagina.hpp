#pragma once

#include "app/actualizar/actualizador.hpp"
#include "app/comun/consulta.hpp"
#include "app/comun/graficos.hpp"

namespace tovel::app {

/// What the program is, where its files are, and where to read more.
class PaginaAyuda {
public:
    PaginaAyuda(Ruta raiz, Actualizador& actualizador, Graficos& graficos, Peticiones& peticiones);

    void dibujar();

private:
    void acerca_de();
    void enlaces();

    const Ruta raiz_, carpeta_del_programa_;
    Actualizador& actualizador_;
    Graficos& graficos_;
    Peticiones& peticiones_;
    ConsultaAlDisco<Ruta, bool> hay_guia_;
};

}  // namespace tovel::app
