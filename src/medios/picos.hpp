#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "medios/error.hpp"

namespace tovel::medios {

/// The extremes of one channel in one bucket; 32767 is full scale.
struct ParPicos {
    int16_t minimo = 0;
    int16_t maximo = 0;

    bool operator==(const ParPicos&) const = default;
};

struct Nivel {
    std::vector<ParPicos> pares;  ///< Bucket after bucket, one pair for each channel.
    double tasa = 1;              ///< Buckets a second.
    uint32_t canales = 1;

    size_t cubetas() const { return canales == 0 ? pares.size() : pares.size() / canales; }
    bool operator==(const Nivel&) const = default;
};

/// A waveform at several resolutions, to draw it at any zoom and to find its silences.
struct Picos {
    std::vector<Nivel> niveles;  ///< The finest first; each has an eighth of the previous rate.
    double duracion = 0;
    uint32_t canales = 1;

    /// The (minimum, maximum) in -1..1 between two times, over the channels [primero, fin).
    /// None outside the sound.
    std::optional<std::pair<float, float>> rango(double a, double b, uint32_t primero = 0,
                                                 uint32_t fin = 2) const;
    /// A level in dBFS between the quiet parts and the loud ones.
    float umbral_silencio() const;
    /// The (start, end) of each stretch under `umbral_db` that lasts at least `minimo` seconds.
    std::vector<std::pair<double, double>> tramos_silenciosos(float umbral_db, double minimo) const;

    std::string a_bytes() const;
    /// None unless the bytes are a whole, sound cache file.
    static std::optional<Picos> desde_bytes(std::string_view bytes);

    bool operator==(const Picos&) const = default;
};

/// Builds peaks in one pass, without keeping the samples.
class ConstructorPicos {
public:
    /// With one channel, only the left one is kept. `tasa` is in buckets a second.
    ConstructorPicos(uint32_t canales, double frecuencia, double tasa);

    /// The next interleaved stereo samples.
    void agregar(std::span<const float> muestras);
    Picos terminar() &&;

private:
    void cerrar_cubeta();

    Nivel base_;
    double frecuencia_;
    uint64_t cuenta_ = 0;
    std::optional<uint64_t> cubeta_;
    std::array<std::pair<float, float>, 2> acumulado_;
};

inline constexpr double tasa_de_picos = 400;

/// The peaks of a file: from the cache, or else decoded and then cached. `progreso` gets 0..1.
ResultadoMedios<Picos> picos_de_archivo(const Ruta& ruta, std::stop_token parar = {},
                                        const std::function<void(double)>& progreso = {},
                                        double tasa = tasa_de_picos);

/// Where the peaks of a file are cached; it changes with the file. None when that is unknown.
std::optional<Ruta> ruta_de_cache(const Ruta& ruta, double tasa);

}  // namespace tovel::medios
