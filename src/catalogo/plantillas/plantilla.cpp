/*
 * Labels the template categories and completes a template's field values with their defaults.
 */
#include "catalogo/plantillas/plantilla.hpp"

namespace tovel::catalogo {

std::string_view etiqueta_de(CategoriaPlantilla categoria) {
    // In the order of CategoriaPlantilla, whose value is the index: TercioInferior is 5. A new
    // category needs its label at the same place.
    static constexpr std::array<std::string_view, 12> etiquetas = {
        "Mención",  "Fuente",    "Herramienta", "Comentario", "Título",   "Tercio inferior",
        "Apertura", "Subtítulo", "Llamada",     "Redes",      "Créditos", "Otra"};
    return etiquetas.at(static_cast<size_t>(categoria));
}

ValoresCampos Plantilla::valores_campos(const ValoresCampos& valores) const {
    ValoresCampos completos;
    for (const Campo& campo : campos) completos[campo.id] = campo.defecto;
    // Runs after the defaults so that given values win. Keys that no field declares are kept too.
    for (const auto& [clave, valor] : valores) completos[clave] = valor;
    return completos;
}

}  // namespace tovel::catalogo
