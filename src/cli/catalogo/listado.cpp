#include "base/json/json.hpp"
#include "cli/catalogo/comun.hpp"
#include "cli/manejadores.hpp"

namespace tovel::cli {
namespace {

std::string_view marca_de(const catalogo::OrigenCatalogo& origen) {
    constexpr std::array<std::string_view, 4> marcas = {"", "  [Library]", "  [proyecto]",
                                                        "  [estilo]"};
    return marcas.at(static_cast<size_t>(origen.tipo));
}

std::string texto_de(const catalogo::TransicionCatalogo& transicion) {
    const std::string video =
        transicion.stinger ? fmt::format(" · stinger · {} s", i18n::decimal(transicion.duracion, 2))
                           : "";
    std::string texto = fmt::format("  {:<20} {}{}{}\n", transicion.id, transicion.nombre, video,
                                    marca_de(transicion.origen));
    if (transicion.error) {
        texto += fmt::format("      {}\n",
                             i18n::t("cli-catalogo-no-compila", {{"error", *transicion.error}}));
    }
    return texto;
}

std::string texto_de(const catalogo::Plantilla& plantilla) {
    std::string texto = fmt::format("  {:<20} {} · {} · {} s{}\n", plantilla.id, plantilla.nombre,
                                    catalogo::etiqueta_de(plantilla.categoria),
                                    i18n::numero(plantilla.duracion), marca_de(plantilla.origen));
    for (const catalogo::Campo& campo : plantilla.campos) {
        texto += fmt::format("      {:<14}{} {:<7} «{}»\n", campo.id, campo.obligatorio ? '*' : ' ',
                             json::nombre_de(campo.tipo), campo.defecto);
    }
    return texto;
}

json::Valor valor_de(const catalogo::Plantilla& plantilla) {
    return json::Objeto{{"id", plantilla.id},
                        {"nombre", plantilla.nombre},
                        {"descripcion", plantilla.descripcion},
                        {"categoria", json::a_valor(plantilla.categoria)},
                        {"duracion", plantilla.duracion},
                        {"anclaje", json::a_valor(plantilla.posicion.anclaje)},
                        {"campos", json::a_valor(plantilla.campos)},
                        {"origen", json::a_valor(plantilla.origen)}};
}

}  // namespace

Respuesta manejar(const orden::Catalogo& orden) {
    const catalogo::CatalogoLocal local = catalogo_del_proyecto(orden.proyecto);
    std::string texto = i18n::t("cli-catalogo-transiciones") + "\n";
    for (const auto& transicion : local.transiciones) texto += texto_de(transicion);
    texto += "\n" + i18n::t("cli-catalogo-plantillas") + "\n";
    json::Lista plantillas;
    for (const auto& plantilla : local.plantillas) {
        texto += texto_de(plantilla);
        plantillas.push_back(valor_de(plantilla));
    }
    return SalidaOrden{con_problemas(texto, local.problemas),
                       json::Objeto{{"transiciones", json::a_valor(local.transiciones)},
                                    {"plantillas", plantillas},
                                    {"errores", local.problemas}}};
}

}  // namespace tovel::cli
