#include "audio/fuente.hpp"

#include <algorithm>
#include <cmath>
#include <deque>
#include <mutex>
#include <vector>

#include "medios/audio.hpp"

namespace tovel::audio {
namespace {

/// Clips that overlap in time read one file at several places in turn, which would make a single
/// reader seek for every block. A place that is returned to gets a reader of its own.
class FuenteDeArchivo final : public FuenteAudio {
public:
    FuenteDeArchivo(Ruta ruta, medios::LectorAudio lector)
        : ruta_(std::move(ruta)), frecuencia_(lector.frecuencia()) {
        cursores_.push_back({std::move(lector)});
    }

    size_t leer(double t, std::span<float> destino) override {
        const std::lock_guard cierre(mutex_);
        Cursor& cursor = cursor_para(t);
        cursor.siguiente = t + static_cast<double>(destino.size() / 2) / frecuencia_;
        cursor.ultimo_uso = ++lecturas_;
        return cursor.lector.leer(t, destino);
    }

    std::optional<medios::ErrorMedios> error() const override {
        const std::lock_guard cierre(mutex_);
        for (const Cursor& cursor : cursores_) {
            if (cursor.lector.error()) return cursor.lector.error();
        }
        return std::nullopt;
    }

private:
    static constexpr size_t max_cursores = 4;

    struct Cursor {
        medios::LectorAudio lector;
        double siguiente = 0;  // Where its last read ended.
        uint64_t ultimo_uso = 0;
    };

    Cursor& cursor_para(double t) {
        const auto continua = [t](double desde) { return std::abs(t - desde) < 0.002; };
        const auto sigue = std::ranges::find_if(cursores_, continua, &Cursor::siguiente);
        if (sigue != cursores_.end()) return *sigue;

        if (cursores_.size() < max_cursores && std::ranges::any_of(abandonados_, continua)) {
            if (auto lector = medios::LectorAudio::abrir(ruta_, frecuencia_)) {
                return cursores_.emplace_back(Cursor{std::move(*lector)});
            }
        }
        Cursor& libre = *std::ranges::min_element(cursores_, {}, &Cursor::ultimo_uso);
        abandonados_.push_back(libre.siguiente);
        if (abandonados_.size() > max_cursores) abandonados_.pop_front();
        return libre;
    }

    const Ruta ruta_;
    const uint32_t frecuencia_;
    mutable std::mutex mutex_;
    std::vector<Cursor> cursores_;
    std::deque<double> abandonados_;  // The last places that a reader was taken away from.
    uint64_t lecturas_ = 0;
};

}  // namespace

medios::ResultadoMedios<std::shared_ptr<FuenteAudio>> abrir_fuente(const Ruta& ruta,
                                                                   uint32_t frecuencia) {
    auto lector = INTENTAR(medios::LectorAudio::abrir(ruta, frecuencia));
    return std::make_shared<FuenteDeArchivo>(ruta, std::move(lector));
}

}  // namespace tovel::audio
