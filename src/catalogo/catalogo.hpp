#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalogo/plantillas/plantilla.hpp"
#include "catalogo/transicion.hpp"

namespace tovel::catalogo {

/// What a project can place or draw besides its media. Of two items with one id the later source
/// wins: built-in, the libraries in order, the styles in use, the project's own folder.
struct CatalogoLocal {
    std::vector<Plantilla> plantillas;
    std::vector<TransicionCatalogo> transiciones;
    std::vector<Ruta> fuentes;
    std::vector<std::string> problemas;  ///< One for each item that was left out, with its path.

    /// Only what is built into the program.
    static CatalogoLocal integrado();

    /// Null when there is none.
    const Plantilla* buscar_plantilla(std::string_view id) const;
    const TransicionCatalogo* buscar_transicion(std::string_view id) const;

    // Each adds what one `plantillas`, `transiciones` or `fuentes` folder holds.
    void listar_plantillas(const Ruta& carpeta, TipoOrigen origen);
    void listar_transiciones(const Ruta& carpeta, TipoOrigen origen);
    void listar_fuentes(const Ruta& carpeta);
};

/// Reads the catalogue of a project's folder (empty for no project). Never fails as a whole.
CatalogoLocal cargar_sin_cache(const Ruta& proyecto = {});

/// The same, at most five seconds old: cheap enough for every frame, from any thread.
std::shared_ptr<const CatalogoLocal> cargar_catalogo(const Ruta& proyecto);

/// Makes the next `cargar_catalogo` of every folder read the disk.
void olvidar_catalogo();

}  // namespace tovel::catalogo
