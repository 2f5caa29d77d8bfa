#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

namespace tovel::audio {

/// Samples from one thread to one other. Neither side locks, allocates or waits.
class Anillo {
public:
    explicit Anillo(size_t capacidad) : muestras_(capacidad) {}

    size_t capacidad() const { return muestras_.size(); }

    /// The writer's side. It writes no more than `libres`.
    size_t libres() const { return muestras_.size() - disponibles(); }
    void escribir(std::span<const float> nuevas) {
        const size_t lugar = escritas_ % muestras_.size();
        const size_t hasta_el_borde = std::min(nuevas.size(), muestras_.size() - lugar);
        std::ranges::copy(nuevas.first(hasta_el_borde), muestras_.begin() + lugar);
        std::ranges::copy(nuevas.subspan(hasta_el_borde), muestras_.begin());
        escritas_ += nuevas.size();
    }

    /// The reader's side: it looks at the oldest samples, then releases them.
    size_t disponibles() const { return escritas_ - leidas_; }
    /// As many as lie in one piece.
    std::span<const float> mirar() const {
        const size_t lugar = leidas_ % muestras_.size();
        return std::span(muestras_).subspan(lugar,
                                            std::min(disponibles(), muestras_.size() - lugar));
    }
    void soltar(size_t cuantas) { leidas_ += cuantas; }

    /// Totals since the start.
    uint64_t escritas() const { return escritas_; }
    uint64_t leidas() const { return leidas_; }

private:
    std::vector<float> muestras_;
    std::atomic<uint64_t> escritas_ = 0;
    std::atomic<uint64_t> leidas_ = 0;
};

}  // namespace tovel::audio
