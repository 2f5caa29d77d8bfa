#pragma once

#include <array>
#include <atomic>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "audio/calidad.hpp"
#include "audio/interno/anillo.hpp"
#include "audio/interno/dispositivos.hpp"
#include "audio/interno/medidor.hpp"
#include "audio/interno/tablon.hpp"
#include "base/canal.hpp"

namespace tovel::audio {

/// What an open microphone's callback, its writer thread and its owner share.
class Captura {
public:
    explicit Captura(FormatoFlujo formato);

    /// The device's callback: meters the frames and, while `capturando`, puts them in the ring.
    /// It never locks, allocates or waits; what does not fit is counted in `perdidos`.
    void recibir(std::span<const float> muestras);

    std::vector<float> picos_recientes(size_t cuantos) const;
    /// Keeps the first one only.
    void anotar_error(std::string texto);

    const FormatoFlujo formato;
    Anillo anillo;
    std::atomic<bool> capturando = false;
    std::atomic<bool> saturo = false;
    std::atomic<uint64_t> perdidos = 0;  ///< Frames.
    Tablon<Niveles> niveles;
    base::Protegido<std::optional<std::string>> error;
    base::Protegido<std::optional<MedidaCalidad>> calidad;

private:
    /// Gives the frame's peak over all its channels.
    float medir(std::span<const float> cuadro);

    std::array<std::atomic<float>, 4096> trazo_{};
    std::atomic<uint64_t> puntos_escritos_ = 0;

    // The callback's own.
    Medidor medidor_;
    float pico_del_punto_ = 0;
    size_t cuadros_del_punto_ = 0;
};

}  // namespace tovel::audio
