#include "voz/progreso.hpp"

#include <array>

namespace tovel::voz {

std::string_view etiqueta(PasoVoz paso) {
    static constexpr std::array<std::string_view, pasos_de_voz> etiquetas{
        "Lectura a 48 kHz mono",         "Reducción de ruido",         "Ecualización",
        "Puerta, compresor y limitador", "Normalización de sonoridad", "Guardado"};
    return etiquetas.at(static_cast<size_t>(paso));
}

std::string_view etiqueta(Etapa etapa) {
    static constexpr std::array<std::string_view, 3> etiquetas{
        "Descarga del modelo", "Lectura a 16 kHz mono", "Transcripción"};
    return etiquetas.at(static_cast<size_t>(etapa));
}

}  // namespace tovel::voz
