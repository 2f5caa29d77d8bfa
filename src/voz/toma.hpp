#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/json/declarar.hpp"
#include "base/resultado.hpp"
#include "base/ruta.hpp"

namespace tovel::audio {
struct MedidaCalidad;
}

// A take is a WAV file in a "grabaciones" folder; "toma-3.json" beside "toma-3.wav" describes it.
namespace tovel::voz {

/// An `audio::MedidaCalidad` as it is stored, to one decimal.
struct FichaCalidad {
    float medios_db = 0;
    float agudos_db = 0;
    double voz_s = 0;
    bool apagada = false;

    static FichaCalidad de(const audio::MedidaCalidad& medida);
    bool operator==(const FichaCalidad&) const = default;
};
JSON_DECLARAR(FichaCalidad);

struct FichaToma {
    std::string dispositivo;
    std::optional<std::string> dispositivo_id;
    std::optional<bool> preferido;
    uint32_t frecuencia = 0;
    uint16_t canales = 0;
    double duracion = 0;
    float pico_db = 0;
    std::optional<std::string> grabada;  ///< UTC, "2024-03-09T17:05:00.250Z".
    std::optional<FichaCalidad> calidad;

    /// Both take the path of the take. A sidecar that is missing or damaged reads as none.
    static std::optional<FichaToma> leer(const Ruta& toma);
    Resultado<> guardar(const Ruta& toma) const;

    bool operator==(const FichaToma&) const = default;
};
JSON_DECLARAR(FichaToma);

/// The sidecar of a take, beside it: "toma-1.wav" gives "toma-1.json".
Ruta ruta_de_ficha(Ruta toma);

namespace toma {

bool es_toma(std::string_view ruta);

/// What the sidecar says; without one, the first minute is measured. None when it cannot be judged.
std::optional<FichaCalidad> calidad(const Ruta& toma);

}  // namespace toma
}  // namespace tovel::voz
