#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json/declarar.hpp"
#include "base/resultado.hpp"

namespace tovel::voz {

enum class FormatoWav { Pcm16, Float32 };
JSON_DECLARAR(FormatoWav);

/// The settings of the voice chain; `parametros::TABLA` has their units and ranges.
struct ParametrosVoz {
    double graves_frecuencia = 250;
    double graves_ganancia = 6;
    double agudos_frecuencia = 4000;
    double agudos_ganancia = 6;
    double puerta_umbral = -40;
    double compresor_umbral = -20;
    double compresor_ratio = 3.5;
    double compresor_ataque = 12;
    double compresor_liberacion = 120;
    double limitador_umbral = -1.5;
    double ganancia_compensacion = 1.5;
    double lufs_objetivo = -14;
    bool reduccion_ruido = true;
    bool mono = false;  ///< Otherwise two identical channels.
    FormatoWav formato = FormatoWav::Pcm16;

    /// Names the first number that is out of range.
    Resultado<> validar() const;
    /// A number by its key in the table.
    std::optional<double> valor(std::string_view clave) const;
    Resultado<> poner(std::string_view clave, double valor);

    bool operator==(const ParametrosVoz&) const = default;
};
JSON_DECLARAR(ParametrosVoz);

struct Preset {
    std::string nombre;
    ParametrosVoz parametros;
};
JSON_DECLARAR(Preset);

namespace parametros {

struct Fila {
    std::string_view clave;
    std::string_view unidad;
    std::string_view etiqueta;
    double minimo;
    double maximo;
    double ParametrosVoz::*campo;
};

extern const std::array<Fila, 12> TABLA;

/// The first one holds the default settings.
std::vector<Preset> presets();

/// By name or unique prefix, ignoring case and everything but ASCII letters and digits.
Resultado<Preset> preset_por_nombre(std::string_view nombre);

}  // namespace parametros
}  // namespace tovel::voz
