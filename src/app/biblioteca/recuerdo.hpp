#pragma once

#include <optional>
#include <tuple>

namespace tovel::app {

/// A value that every frame asks for, and that is computed again only when its inputs differ.
template <class Valor, class... Entradas>
class Recuerdo {
public:
    const Valor& de(const Entradas&... entradas, const auto& calcular) {
        if (!entradas_ || *entradas_ != std::tie(entradas...)) {
            valor_ = calcular();
            entradas_.emplace(entradas...);
        }
        return valor_;
    }

private:
    std::optional<std::tuple<Entradas...>> entradas_;
    Valor valor_{};
};

}  // namespace tovel::app
