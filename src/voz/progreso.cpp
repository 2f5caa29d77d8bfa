/*
 * Turns a step or a stage into its name and its label, with the enumerator's value as the index
 * into a table.
 */
#include "voz/progreso.hpp"

#include <array>

namespace tovel::voz {

namespace {

struct NombresDePaso {
    std::string_view nombre;
    std::string_view etiqueta;
};

// Keep the rows in the order of `PasoVoz`, as the value picks the row. A row too few would still
// build and leave the last name empty; a value past the table makes `at` throw.
constexpr std::array<NombresDePaso, pasos_de_voz> pasos{{
    {"Leer", "Lectura a 48 kHz mono"},
    {"ReducirRuido", "Reducción de ruido"},
    {"Ecualizar", "Ecualización"},
    {"Dinamica", "Puerta, compresor y limitador"},
    {"Normalizar", "Normalización de sonoridad"},
    {"Guardar", "Guardado"},
}};

// In the order of `Etapa`, for the same reason.
constexpr std::array<NombresDePaso, etapas_de_transcripcion> etapas{{
    {"descarga", "Descarga del modelo"},
    {"lectura", "Lectura a 16 kHz mono"},
    {"carga", "Carga del modelo"},
    {"idioma", "Detección del idioma"},
    {"transcripcion", "Transcripción"},
    {"repaso", "Segunda escucha de lo no oído"},
    {"colocacion", "Colocación de las palabras"},
}};

}  // namespace

std::string_view nombre(PasoVoz paso) {
    return pasos.at(static_cast<size_t>(paso)).nombre;
}

std::string_view etiqueta(PasoVoz paso) {
    return pasos.at(static_cast<size_t>(paso)).etiqueta;
}

std::string_view nombre(Etapa etapa) {
    return etapas.at(static_cast<size_t>(etapa)).nombre;
}

std::string_view etiqueta(Etapa etapa) {
    return etapas.at(static_cast<size_t>(etapa)).etiqueta;
}

}  // namespace tovel::voz
