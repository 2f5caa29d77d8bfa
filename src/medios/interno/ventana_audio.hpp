#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "medios/interno/ffmpeg.hpp"

namespace tovel::medios {

/// Decoded sound, resampled to stereo and laid on the grid of output frames. A gap in the
/// timestamps takes no memory, however long it is.
class VentanaAudio {
public:
    explicit VentanaAudio(uint32_t frecuencia) : frecuencia_(frecuencia) {}

    /// Appends a frame stamped `t` seconds. It follows on from the last unless it is much later.
    ResultadoMedios<> anadir(const AVFrame& marco, std::optional<double> t);
    /// Appends what the resampler still holds.
    ResultadoMedios<> vaciar();

    void descartar_antes_de(int64_t cuadro);
    /// Writes what it holds of the frames from `desde` on, and leaves the rest untouched.
    void copiar(int64_t desde, std::span<float> destino) const;

    /// The first frame held and the one after the last; none before anything is added.
    std::optional<int64_t> inicio() const;
    std::optional<int64_t> fin() const;

private:
    struct Tramo {
        int64_t inicio;
        std::vector<float> muestras;

        int64_t fin() const { return inicio + std::ssize(muestras) / 2; }
    };

    std::optional<int> abrir_tramo(const AVFrame& marco, double t);
    ResultadoMedios<> preparar_remuestreador(const AVFrame& marco);
    ResultadoMedios<> remuestrear(const uint8_t** planos, int cuantas);

    int64_t frecuencia_;
    std::deque<Tramo> tramos_;
    Remuestreador remuestreador_;
    std::tuple<int, int, int> formato_remuestreo_;  // Sample format, rate and channels.
    bool mono_ = false;
    std::vector<float> temporal_;
};

}  // namespace tovel::medios
