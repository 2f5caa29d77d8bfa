#include "voz/a_la_vez.hpp"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <numeric>
#include <optional>
#include <thread>

#include "base/numeros.hpp"
#include "base/progreso.hpp"
#include "base/resultado.hpp"

namespace tovel::voz {
namespace {

using proyecto::Transcripcion;

/// Progress in parts of a whole, for a fraction of it.
constexpr uint64_t partes_del_todo = 1'000'000;

/// What the runs share: which comes next, how far each is, and what each heard.
class Corridas {
public:
    explicit Corridas(size_t cuantas) : hecho_(cuantas, 0.0), oidas_(cuantas) {}

    /// The next run that nobody has taken yet, if any is left.
    std::optional<size_t> tomar() {
        const std::lock_guard cerrojo(mutex_);
        if (siguiente_ == hecho_.size()) return std::nullopt;
        return siguiente_++;
    }

    void avanzar(size_t corrida, double fraccion) {
        const std::lock_guard cerrojo(mutex_);
        hecho_[corrida] = std::max(hecho_[corrida], fraccion);
        cambiar();
    }

    void acabar(size_t corrida, Resultado<Transcripcion> oida) {
        const std::lock_guard cerrojo(mutex_);
        hecho_[corrida] = 1;
        oidas_[corrida] = std::move(oida);
        ++acabadas_;
        cambiar();
    }

    /// How far all of them are together, from 0 to 1.
    double del_todo() const {
        const std::lock_guard cerrojo(mutex_);
        return del_todo_sin_cerrojo();
    }

    /// Tells `decir` how far all of them are whenever that changes, until every run has ended.
    template <class Decir>
    void esperar(const Decir& decir) {
        std::unique_lock cerrojo(mutex_);
        for (;;) {
            const double fraccion = del_todo_sin_cerrojo();
            const bool todas = acabadas_ == hecho_.size();
            const uint64_t visto = cambios_;
            cerrojo.unlock();
            decir(fraccion);
            if (todas) return;
            cerrojo.lock();
            cambio_.wait(cerrojo, [&] { return cambios_ != visto; });
        }
    }

    /// What each run heard, in order, or the first failure among them.
    Resultado<std::vector<Transcripcion>> oidas() && {
        std::vector<Transcripcion> todas;
        for (auto& oida : oidas_) todas.push_back(INTENTAR(std::move(*oida)));
        return todas;
    }

private:
    double del_todo_sin_cerrojo() const {
        return std::reduce(hecho_.begin(), hecho_.end()) / static_cast<double>(hecho_.size());
    }

    void cambiar() {
        ++cambios_;
        cambio_.notify_all();
    }

    mutable std::mutex mutex_;
    std::condition_variable cambio_;
    std::vector<double> hecho_;
    std::vector<std::optional<Resultado<Transcripcion>>> oidas_;
    size_t siguiente_ = 0;
    size_t acabadas_ = 0;
    uint64_t cambios_ = 0;
};

}  // namespace

Resultado<std::vector<Transcripcion>> oir_a_la_vez(std::span<const std::span<const float>> tramos,
                                                   const std::string& idioma, const Oir& oir,
                                                   unsigned a_la_vez, const Progreso& progreso) {
    if (tramos.empty()) return std::vector<Transcripcion>{};
    Corridas corridas(tramos.size());
    double dicho = -1;
    const auto decir = [&](double fraccion) {
        if (fraccion <= dicho) return;
        dicho = fraccion;
        informar(progreso,
                 base::saturar<uint64_t>(std::clamp(fraccion, 0.0, 1.0) * partes_del_todo),
                 partes_del_todo);
    };
    // On the caller's thread, each run's progress is told as it comes; the others' only add to it.
    const auto correr = [&](bool en_el_propio) {
        while (const auto corrida = corridas.tomar()) {
            const ProgresoEtapa suyo = [&, n = *corrida](Etapa, float fraccion) {
                corridas.avanzar(n, fraccion);
                if (en_el_propio) decir(corridas.del_todo());
            };
            if (en_el_propio) {
                corridas.acabar(*corrida, oir(tramos[*corrida], idioma, suyo));
                continue;
            }
            try {
                corridas.acabar(*corrida, oir(tramos[*corrida], idioma, suyo));
            } catch (const std::exception& error) {
                corridas.acabar(*corrida, fallo("{}", error.what()));
            }
        }
    };
    {
        std::vector<std::jthread> ayudantes;
        const size_t otras = std::min<size_t>(std::max(a_la_vez, 1u), tramos.size()) - 1;
        for (size_t i = 0; i < otras; ++i) ayudantes.emplace_back([&] { correr(false); });
        correr(true);
        corridas.esperar(decir);
    }
    return std::move(corridas).oidas();
}

}  // namespace tovel::voz
