#pragma once

#include <span>

#include "fuentes/fuentes.hpp"
#include "fuentes/piezas.hpp"
#include "proyecto/modelo.hpp"

// A remote piece and the project in which it is recorded or edited. Errors are fit to show.
namespace tovel::app::remotas {

struct PiezaDeFuente {
    fuentes::Fuente fuente;
    fuentes::Pieza pieza;
};

/// Its id when it has none.
const std::string& titulo_de(const fuentes::Pieza& pieza);
bool se_puede_grabar(const fuentes::Pieza& pieza);
bool se_puede_bajar(const fuentes::Pieza& pieza);

/// Gives a project the piece's script, and has its takes sent to the piece.
void enlazar(proyecto::Proyecto& proyecto, const std::string& fuente, const fuentes::Pieza& pieza);

/// Where the piece's project is or would be: under its title, numbered for as long as that is some
/// other project's name.
Resultado<Ruta> archivo_para_pieza(const Ruta& carpeta_proyectos, std::string_view fuente,
                                   const fuentes::Pieza& pieza);

/// Creates that project or brings it up to date, with those `audios` that it lacks at the end of
/// its timeline. Gives its file. A failure saves nothing.
Resultado<Ruta> crear_para_pieza(const Ruta& carpeta_proyectos, const std::string& fuente,
                                 const fuentes::Pieza& pieza, std::span<const Ruta> audios = {});

}  // namespace tovel::app::remotas
