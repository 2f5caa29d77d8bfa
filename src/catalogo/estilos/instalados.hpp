#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogo/estilos/estilo.hpp"

// The styles on disk: <root>/estilos/<style>/estilo.json. Every call reads the disk anew, from any
// thread. An empty `proyecto` (the project's folder) means no project.
namespace tovel::catalogo {

inline constexpr std::string_view carpeta_estilos = "estilos";

struct ListaEstilos {
    std::vector<EstiloInstalado> estilos;  ///< One for each id, by name.
    std::vector<std::string> problemas;    ///< One for each folder that could not be read.
};

/// The root under which the store installs its styles.
Ruta carpeta_nube();

/// The store's root, then the libraries.
std::vector<Ruta> raices_de_estilos(const std::vector<Ruta>& bibliotecas);

/// The `estilos` folders that a listing searches, in order.
std::vector<Ruta> carpetas_de_estilos(const std::vector<Ruta>& raices, const Ruta& proyecto = {});

/// Of two styles with one id, the one found later stays.
ListaEstilos listar_estilos(const std::vector<Ruta>& raices, const Ruta& proyecto = {});

/// The listing of the configured libraries.
ListaEstilos estilos_instalados(const Ruta& proyecto = {});

std::optional<EstiloInstalado> buscar_estilo(const std::vector<Ruta>& raices, const Ruta& proyecto,
                                             std::string_view id);

/// An error starts with the path of the folder's `estilo.json`.
Resultado<EstiloInstalado> leer_carpeta_estilo(const Ruta& carpeta);

/// The ids of the styles that the project files in `carpeta` name, sorted, each once.
std::vector<std::string> estilos_usados(const Ruta& carpeta);

}  // namespace tovel::catalogo
