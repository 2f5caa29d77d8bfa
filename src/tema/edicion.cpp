/*
 * Rewrites the name, base and colours in a theme's text with those of an included theme, editing a
 * copy that is returned only if every step succeeds.
 */
#include "tema/campos.hpp"

namespace tovel::tema {

Resultado<std::string> con_colores_de(std::string_view texto, Base base) {
    const Tema modelo = Tema::incluido(base);
    std::vector<std::pair<std::string, std::string_view>> cambios{
        {"nombre", modelo.nombre}, {"base", nombres_base[std::to_underlying(base)]}};
    por_cada_color(modelo.colores, [&](std::string_view clave, const std::string& color) {
        cambios.emplace_back(fmt::format("colores.{}", clave), color);
    });

    std::string editado(texto);
    for (const auto& [ruta, valor] : cambios)
        INTENTAR(base::poner_texto_toml(editado, ruta, valor));
    // Parsed only to check that the edited text still reads as a theme.
    INTENTAR(Tema::desde_toml(editado));
    return editado;
}

}  // namespace tovel::tema
