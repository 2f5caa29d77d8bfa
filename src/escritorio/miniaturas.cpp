/*
 * Runs a small pool of threads that take requests from a shared queue and send results back
 * through a channel. The owner's thread calls `encargar` and `recoger`; between the two,
 * `pendientes_` remembers what is under way, so repeated requests cost nothing. The mutex guards
 * only the queue.
 */
#include "escritorio/miniaturas.hpp"

#include <algorithm>

#include "plataforma/hilos.hpp"

namespace tovel::escritorio {
namespace {

constexpr size_t max_cola = 400;

unsigned cuantos_hilos() {
    return std::clamp(plataforma::procesadores_disponibles(), 2U, 6U);
}

}  // namespace

TallerDeMiniaturas::TallerDeMiniaturas(std::function<void()> despertar, Crear crear)
    : despertar_(std::move(despertar)), crear_(std::move(crear)) {
    if (!crear_) {
        crear_ = [carpeta = carpeta_de_miniaturas()](const auto& pedido, std::stop_token parar) {
            return crear_miniatura(pedido, carpeta, parar);
        };
    }
    for (unsigned i = 0; i < cuantos_hilos(); ++i) {
        auto hilo = plataforma::lanzar_hilo("miniaturas",
                                            [this](std::stop_token parar) { trabajar(parar); });
        if (hilo) hilos_.push_back(std::move(*hilo));
    }
}

TallerDeMiniaturas::~TallerDeMiniaturas() {
    // All at once, or the others would go on taking requests while the first is joined.
    for (std::jthread& hilo : hilos_) hilo.request_stop();
}

void TallerDeMiniaturas::encargar(const PedidoMiniatura& pedido) {
    // A request stays in the set until `recoger` hands over its result, so a finished one that
    // nobody collected still blocks a repeat.
    if (!pendientes_.insert(pedido).second) return;
    const std::lock_guard cierre(mutex_);
    cola_.push_back(pedido);
    if (cola_.size() > max_cola) {
        // Request 401 drops the 200 oldest and leaves 201. They leave `pendientes_` too, or they
        // could not be asked for again.
        for (size_t i = 0; i < max_cola / 2; ++i) {
            pendientes_.erase(cola_.front());
            cola_.pop_front();
        }
    }
    hay_pedido_.notify_one();
}

std::optional<TallerDeMiniaturas::Hecha> TallerDeMiniaturas::recoger() {
    auto hecha = hechas_.probar();
    if (hecha) pendientes_.erase(hecha->pedido);
    return hecha;
}

void TallerDeMiniaturas::trabajar(std::stop_token parar) {
    while (!parar.stop_requested()) {
        std::unique_lock cierre(mutex_);
        // False means that a stop was requested with the queue empty.
        if (!hay_pedido_.wait(cierre, parar, [&] { return !cola_.empty(); })) return;
        Hecha hecha{std::move(cola_.back())};
        cola_.pop_back();
        // Released before the slow work, so that other workers and `encargar` can go on.
        cierre.unlock();

        // One that throws is answered like any other that cannot be made.
        (void)plataforma::sin_excepciones([&] { hecha.imagen = crear_(hecha.pedido, parar); });
        hechas_.enviar(std::move(hecha));
        // Several workers may call this at the same time, so the function must allow it.
        despertar_();
    }
}

}  // namespace tovel::escritorio
