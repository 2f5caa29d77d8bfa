#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/ruta.hpp"

// How the running copy was installed, which decides how it can be updated.
namespace tovel::actualizar {

enum class Sistema { Windows, Linux, Mac };

#if defined(_WIN32)
inline constexpr Sistema este_sistema = Sistema::Windows;
#elif defined(__APPLE__)
inline constexpr Sistema este_sistema = Sistema::Mac;
#else
inline constexpr Sistema este_sistema = Sistema::Linux;
#endif

#if defined(__aarch64__)
inline constexpr std::string_view este_procesador = "aarch64";
#else
inline constexpr std::string_view este_procesador = "x86_64";
#endif

std::string_view nombre_de(Sistema sistema);
/// "linux x86_64"
std::string sistema_y_procesador();

struct TipoInstalacion {
    enum Clase { Instalador, Portable, AppImage, Deb, Mac, Desarrollo, Desconocida };

    Clase clase = Desconocida;
    /// The program's folder, the AppImage, the bundle or the source tree; else empty.
    Ruta ruta;

    /// In lower case, for reports and message keys.
    std::string_view nombre() const;
    /// Whether it can put a downloaded package in place by itself.
    bool se_actualiza_sola() const;
    bool operator==(const TipoInstalacion&) const = default;
};

/// `fuente` is a folder of the tree that the program was built from, which only exists there.
TipoInstalacion clasificar_instalacion(Sistema sistema, const Ruta& programa,
                                       const std::optional<Ruta>& appimage, const Ruta& fuente);

/// "linux-x64": how the keys of that system's packages begin.
std::string prefijo_de_plataforma(Sistema sistema);
/// The key of this installation's package in a manifest. It is never another system's.
std::string clave_de_plataforma(const TipoInstalacion& tipo, Sistema sistema = este_sistema);

}  // namespace tovel::actualizar
