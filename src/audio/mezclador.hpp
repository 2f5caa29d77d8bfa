#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "audio/ecualizador.hpp"
#include "audio/fuente.hpp"

namespace tovel::audio {

enum class Envolvente { Constante, Fundidos };

/// A stretch of a source placed on the timeline. Times are in seconds.
struct ClipMezcla {
    Envolvente envolvente = Envolvente::Fundidos;
    float ganancia = 1;   ///< Linear.
    double fade_in = 0;   ///< Of `Fundidos`.
    double fade_out = 0;  ///< Of `Fundidos`.
    std::shared_ptr<FuenteAudio> fuente;
    double inicio = 0;     ///< On the timeline.
    double entrada = 0;    ///< The source time that plays at `inicio`.
    double duracion = 0;   ///< On the timeline.
    double velocidad = 1;  ///< Source seconds for each timeline second.
    GananciasEq eq{};
    float paneo = 0;  ///< From -1, left, to 1, right.

    bool operator==(const ClipMezcla&) const = default;
};

/// Sums clips into interleaved stereo and limits the sum softly to +-1. The same for playback
/// and export. One thread at a time; once running, it allocates nothing.
class Mezcla {
public:
    explicit Mezcla(uint32_t frecuencia);

    /// A clip that keeps its source, place and speed keeps its equaliser running.
    void reemplazar_clips(std::vector<ClipMezcla> clips);
    /// Overwrites `destino` with the sound from timeline frame `inicio` on. Any order of blocks
    /// works; consecutive ones join exactly. What a source cannot give is silence.
    void mezclar(int64_t inicio, std::span<float> destino);

    uint32_t frecuencia() const { return frecuencia_; }

private:
    struct EstadoEq {
        FiltroEq filtro;
        int64_t siguiente;  // The frame after the last one filtered.
    };
    /// A clip, its frames [primero, fin) on the timeline, and its equaliser.
    struct Voz {
        ClipMezcla clip;
        int64_t primero;
        int64_t fin;
        std::optional<EstadoEq> eq;
    };

    void preparar_eq(Voz& voz, int64_t desde);
    /// The clip's frames [desde, hasta), in `ventana_`.
    std::span<float> leer(const ClipMezcla& clip, int64_t desde, int64_t hasta);
    void leer_a_otra_velocidad(const ClipMezcla& clip, int64_t desde, std::span<float> destino);
    void sumar(const ClipMezcla& clip, int64_t desde, std::span<const float> sonido,
               std::span<float> destino) const;

    std::vector<Voz> voces_;
    std::vector<float> ventana_;
    std::vector<float> original_;
    uint32_t frecuencia_;
};

}  // namespace tovel::audio
