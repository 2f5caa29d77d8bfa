#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <thread>

#include "base/canal.hpp"
#include "escritorio/miniatura.hpp"

namespace tovel::escritorio {

/// Threads that make thumbnails, newest request first: that is the one still on screen.
class TallerDeMiniaturas {
public:
    struct Hecha {
        PedidoMiniatura pedido;
        std::optional<medios::Cuadro> imagen;
    };
    using Crear =
        std::function<std::optional<medios::Cuadro>(const PedidoMiniatura&, std::stop_token)>;

    /// `despertar` is called on a worker's thread after each thumbnail. With no `crear`, they are
    /// made by `crear_miniatura` in the usual folder.
    explicit TallerDeMiniaturas(std::function<void()> despertar, Crear crear = {});
    ~TallerDeMiniaturas();

    /// Does nothing if it is under way. A long queue forgets its oldest requests.
    void encargar(const PedidoMiniatura& pedido);
    /// Never waits.
    std::optional<Hecha> recoger();

private:
    void trabajar(std::stop_token parar);

    std::function<void()> despertar_;
    Crear crear_;
    std::set<PedidoMiniatura> pendientes_;  ///< Only the owner's thread touches it.
    std::mutex mutex_;
    std::condition_variable_any hay_pedido_;
    std::deque<PedidoMiniatura> cola_;
    base::Canal<Hecha> hechas_;
    std::vector<std::jthread> hilos_;
};

/// The thumbnails that screens ask for in every frame, as textures. For the GUI thread, which
/// never waits for one.
template <class Textura>
class Miniaturas {
public:
    using Subir = std::function<std::shared_ptr<Textura>(const medios::Cuadro&)>;

    Miniaturas(Subir subir, std::function<void()> despertar, TallerDeMiniaturas::Crear crear = {})
        : subir_(std::move(subir)), taller_(std::move(despertar), std::move(crear)) {}

    /// Null until it is ready, and for a file that gives none. Another stamp is another picture.
    std::shared_ptr<Textura> pedir(const PedidoMiniatura& pedido) {
        if (const auto lista = listas_.find(pedido); lista != listas_.end()) {
            lista->second.usada = fotograma_;
            return lista->second.textura;
        }
        if (!ha_fallado(pedido)) taller_.encargar(pedido);
        return nullptr;
    }

    bool ha_fallado(const PedidoMiniatura& pedido) const { return fallidas_.contains(pedido); }

    /// Once a frame: uploads what is finished, and frees the textures used longest ago.
    void recibir() {
        ++fotograma_;
        while (const auto hecha = taller_.recoger()) {
            if (auto textura = hecha->imagen ? subir_(*hecha->imagen) : nullptr) {
                listas_[hecha->pedido] = {std::move(textura), fotograma_};
            } else {
                fallidas_.insert(hecha->pedido);
            }
        }
        if (listas_.size() > max_texturas) soltar_las_mas_viejas();
    }

private:
    static constexpr size_t max_texturas = 900;

    struct Entrada {
        std::shared_ptr<Textura> textura;
        uint64_t usada = 0;
    };

    void soltar_las_mas_viejas() {
        std::multimap<uint64_t, const PedidoMiniatura*> por_uso;
        for (const auto& [pedido, entrada] : listas_) por_uso.emplace(entrada.usada, &pedido);
        auto vieja = por_uso.begin();
        for (size_t i = 0; i < max_texturas / 4; ++i)
            listas_.erase(listas_.find(*(vieja++)->second));
    }

    Subir subir_;
    std::map<PedidoMiniatura, Entrada> listas_;
    std::set<PedidoMiniatura> fallidas_;
    uint64_t fotograma_ = 0;
    TallerDeMiniaturas taller_;
};

}  // namespace tovel::escritorio
