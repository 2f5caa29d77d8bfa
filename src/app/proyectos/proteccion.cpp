/*
 * Decides whether deleting a folder would take something important along, and gives the reason as
 * text. `carpeta_protegida` applies the name-only `clasificar_carpeta` to the path as written,
 * then to the resolved path, then with the protected folders resolved too, and the first match
 * wins. An empty result means that no rule matched.
 */
#include "app/proyectos/proteccion.hpp"

#include <array>

#include "base/utiles.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::app::proyectos {
namespace {

CarpetasProtegidas con_enlaces_seguidos(CarpetasProtegidas carpetas) {
    const auto seguir = [](Ruta& ruta) { ruta = plataforma::resuelta(ruta); };
    seguir(carpetas.proyectos);
    seguir(carpetas.datos);
    std::ranges::for_each(carpetas.bibliotecas, seguir);
    std::ranges::for_each(carpetas.sistema, seguir);
    return carpetas;
}

}  // namespace

bool dentro_de(const Ruta& ruta, const Ruta& carpeta) {
    const Ruta interior = plataforma::absoluta(ruta);
    const Ruta exterior = plataforma::absoluta(carpeta);
    // An empty outer folder contains nothing; without this test two empty paths would count as
    // equal.
    return !exterior.empty() &&
           (interior == exterior || plataforma::esta_dentro(interior, exterior));
}

std::optional<Proteccion> clasificar_carpeta(const Ruta& carpeta,
                                             const CarpetasProtegidas& protegidas) {
    // Relative paths, those with `..` and a bare root such as `/` are refused before any
    // comparison by name.
    if (!carpeta.is_absolute() || base::contiene(carpeta, "..") ||
        !plataforma::absoluta(carpeta).has_relative_path()) {
        return Proteccion::Raiz;
    }
    // Asks whether the protected folder lies in `carpeta`, not the reverse. With projects in
    // `/u/p`, both `/u` and `/u/p` are refused, but `/u/p/demo` passes.
    const auto se_lleva = [&](const Ruta& protegida) { return dentro_de(protegida, carpeta); };
    if (se_lleva(protegidas.proyectos)) return Proteccion::Proyectos;
    if (se_lleva(protegidas.datos) || dentro_de(carpeta, protegidas.datos))
        return Proteccion::Datos;
    if (std::ranges::any_of(protegidas.bibliotecas, se_lleva)) return Proteccion::Biblioteca;
    if (std::ranges::any_of(protegidas.sistema, se_lleva)) return Proteccion::Sistema;
    return std::nullopt;
}

std::optional<Proteccion> carpeta_protegida(const Ruta& carpeta,
                                            const CarpetasProtegidas& protegidas) {
    if (const auto escrita = clasificar_carpeta(carpeta, protegidas)) return escrita;
    const Ruta real = plataforma::resuelta(carpeta);
    if (const auto seguida = clasificar_carpeta(real, protegidas)) return seguida;
    // Needed when the protected path is itself a link: if `/docs` leads to `/disk/docs`, only this
    // pass refuses `/disk`.
    return clasificar_carpeta(real, con_enlaces_seguidos(protegidas));
}

std::string texto_de(Proteccion proteccion) {
    constexpr std::array claves{"proyectos-protegida-raiz", "proyectos-protegida-proyectos",
                                "proyectos-protegida-datos", "proyectos-protegida-biblioteca",
                                "proyectos-protegida-sistema"};
    // The value is the index, so `claves` must follow the order of `Proteccion` and grow with it.
    return i18n::t(claves[static_cast<size_t>(proteccion)]);
}

}  // namespace tovel::app::proyectos
