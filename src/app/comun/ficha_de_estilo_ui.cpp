/*
 * Prepares a style's colours and text for its views, and draws the heading, labels and back button
 * they share.
 */
#include "app/comun/ficha_de_estilo_ui.hpp"

#include "base/texto.hpp"

namespace tovel::app::ficha_de_estilo {

std::optional<ui::Color> color_de(const catalogo::ColorEstilo& color) {
    const auto rgb = catalogo::leer_color_hex(color);
    // A colour that cannot be read gives none, not a default, so the caller has to handle that
    // case.
    return rgb ? std::optional(ui::rgba((*rgb)[0], (*rgb)[1], (*rgb)[2])) : std::nullopt;
}

std::string con_puntos(std::vector<std::string> partes) {
    std::erase(partes, "");
    return base::unir(partes, " · ");
}

std::string lienzo_y_etiquetas(const std::optional<std::string>& lienzo,
                               std::span<const std::string> etiquetas) {
    // A missing canvas becomes an empty string, which con_puntos drops before joining. Labels "a"
    // and "b" alone thus give "a · b", with no leading dot.
    return con_puntos({lienzo.value_or(""), base::unir(etiquetas, " · ")});
}

std::string de_autor(const std::string& autor) {
    return autor.empty() ? "" : i18n::t("estilos-autor", {{"autor", autor}});
}

bool volver() {
    return ui::boton(ui::t("estilos-volver"), {.aspecto = ui::Aspecto::Plano, .pequeno = true})
        .clic;
}

void encabezado(const std::string& nombre, const std::string& datos,
                const std::string& descripcion) {
    ui::columna({.separacion = 2}, [&] {
        ui::etiqueta(nombre, ui::letra::fuerte().de(18));
        // An empty line would still take up room in the column, hence the test.
        if (!datos.empty()) ui::etiqueta(datos, ui::letra::nota());
    });
    if (!descripcion.empty()) ui::etiqueta(descripcion);
    ui::espacio(4);
}

void etiquetas(std::span<const std::string> etiquetas) {
    ui::fila_envuelta({.alto = 1, .separacion = 4}, [&] {
        for (const std::string& una : etiquetas) ui::insignia(una, ui::paleta().texto_suave);
    });
}

}  // namespace tovel::app::ficha_de_estilo
