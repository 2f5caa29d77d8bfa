/*
 * Works out from paths and files on disk how the running copy was installed, and derives from that
 * the names used to find its update. `clasificar_instalacion` settles the kind and the path an
 * update acts on; `clave_de_plataforma` then turns that kind into the key looked up in a manifest.
 * Only the classification reads the disk.
 */
#include "actualizar/instalacion.hpp"

#include <array>

#include "plataforma/archivos.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::actualizar {
namespace {

using Tipo = TipoInstalacion;

/// The folder itself, its parent or its grandparent.
std::optional<Ruta> buscar_git(Ruta carpeta) {
    // For "/a/b/c/d" it looks in "/a/b/c/d", "/a/b/c" and "/a/b". An empty path finds nothing.
    for (int nivel = 0; nivel < 3 && !carpeta.empty(); ++nivel, carpeta = carpeta.parent_path()) {
        if (plataforma::existe(carpeta / ".git")) return carpeta;
    }
    return std::nullopt;
}

// The innermost bundle wins: "/Applications/X.app/Contents/MacOS/x" gives "/Applications/X.app".
// At the root `parent_path` returns the same path, so the loop has to stop on `has_relative_path`.
Tipo paquete_de_mac(Ruta ruta) {
    for (; ruta.has_relative_path(); ruta = ruta.parent_path()) {
        if (ruta.extension() == ".app") return {Tipo::Mac, ruta};
    }
    return {};
}

}  // namespace

std::string_view nombre_de(Sistema sistema) {
    return sistema == Sistema::Windows ? "windows" : sistema == Sistema::Linux ? "linux" : "mac";
}

std::string sistema_y_procesador() {
    return fmt::format("{} {}", nombre_de(este_sistema), este_procesador);
}

std::string_view TipoInstalacion::nombre() const {
    // Indexed by `Clase`, so the order must follow the enum's.
    static constexpr std::array nombres{"instalador", "portable",   "appimage",   "deb",
                                        "mac",        "desarrollo", "desconocida"};
    return nombres[clase];
}

bool TipoInstalacion::se_actualiza_sola() const {
    return clase != Deb && clase != Desarrollo && clase != Desconocida;
}

TipoInstalacion clasificar_instalacion(Sistema sistema, const Ruta& programa,
                                       const std::optional<Ruta>& appimage, const Ruta& fuente) {
    if (programa.empty()) return {};
    const Ruta carpeta = programa.parent_path();
    // Tested before the search for a source tree, so a copy with its uninstaller beside it counts
    // as installed even inside a repository.
    if (sistema == Sistema::Windows && plataforma::es_archivo(carpeta / "desinstalar.exe"))
        return {Tipo::Instalador, carpeta};
    if (sistema == Sistema::Linux) {
        if (appimage && plataforma::es_archivo(*appimage)) return {Tipo::AppImage, *appimage};
        if (plataforma::esta_dentro(programa, "/usr")) return {Tipo::Deb};
    }
    for (const Ruta& desde : {fuente, carpeta}) {
        if (const auto arbol = buscar_git(desde)) return {Tipo::Desarrollo, *arbol};
    }
    if (sistema == Sistema::Windows) return {Tipo::Portable, carpeta};
    return sistema == Sistema::Mac ? paquete_de_mac(programa) : Tipo{};
}

std::string prefijo_de_plataforma(Sistema sistema) {
    return fmt::format("{}-{}", nombre_de(sistema), este_procesador == "x86_64" ? "x64" : "arm64");
}

std::string clave_de_plataforma(const TipoInstalacion& tipo, Sistema sistema) {
    const std::string prefijo = prefijo_de_plataforma(sistema);
    if (tipo.clase == Tipo::Portable) return prefijo + "-portable";
    // On Linux every kind but `Deb` gets the AppImage key: "linux-x64-deb" against
    // "linux-x64-appimage".
    if (sistema != Sistema::Linux) return prefijo;
    return prefijo + (tipo.clase == Tipo::Deb ? "-deb" : "-appimage");
}

}  // namespace tovel::actualizar
