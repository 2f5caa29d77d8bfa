#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <vector>

#include "medios/espectro.hpp"
#include "plataforma/archivos.hpp"
#include "proyecto/modelo.hpp"
#include "tema/paleta.hpp"

// The two spectra of an A/B comparison, and their pictures. Pairs are the original, then the
// processed take.
namespace tovel::app {

inline constexpr medios::AjustesEspectro ajustes_de_espectro{
    .tamano_fft = 512, .bandas = 64, .frecuencia = 16000, .frecuencia_max = 8000};
inline constexpr double segundos_de_espectro = 300;  ///< At most.

struct PeticionEspectro {
    std::array<Ruta, 2> archivos;
    std::array<std::optional<plataforma::Sello>, 2> sellos;
    uint64_t desde_ms = 0;
    uint64_t hasta_ms = 0;
    size_t columnas = 0;

    bool operator==(const PeticionEspectro&) const = default;
};

using Espectros = std::array<medios::Espectro, 2>;

/// The stretch of its file that a clip plays within `visible`, a stretch of the timeline. Where a
/// loop wraps, one whole loop.
std::optional<proyecto::Tramo> tramo_a_la_vista(const proyecto::Clip& clip,
                                                const proyecto::Tramo& visible);

/// Reads both files; any thread may call it.
Resultado<Espectros> calcular_espectros(const PeticionEspectro& peticion,
                                        std::stop_token parar = {});

/// As RGBA, a pixel for each column and band with the lows at the bottom. Both show the 80 dB under
/// the louder one's peak, so that they can be compared.
std::array<std::vector<uint8_t>, 2> pintar_espectros(const Espectros& espectros,
                                                     const tema::Paleta& paleta);

}  // namespace tovel::app
