#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ruta.hpp"

// A project may be any folder, so deleting one must not take something important along.
namespace tovel::app::proyectos {

/// In the order in which they are tested.
enum class Proteccion { Raiz, Proyectos, Datos, Biblioteca, Sistema };

/// None of these may go, nor a folder that holds one; nor anything inside `datos`.
struct CarpetasProtegidas {
    Ruta proyectos;
    Ruta datos;
    std::vector<Ruta> bibliotecas;
    std::vector<Ruta> sistema;
};

/// Whether `ruta` is `carpeta` or lies inside it, by name.
bool dentro_de(const Ruta& ruta, const Ruta& carpeta);

/// By name only: the disk is not consulted.
std::optional<Proteccion> clasificar_carpeta(const Ruta& carpeta,
                                             const CarpetasProtegidas& protegidas);
/// Also with the links followed, both in its path and in the protected ones.
std::optional<Proteccion> carpeta_protegida(const Ruta& carpeta,
                                            const CarpetasProtegidas& protegidas);

/// Why it cannot be deleted.
std::string texto_de(Proteccion proteccion);

}  // namespace tovel::app::proyectos
