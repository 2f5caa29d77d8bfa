#pragma once

#include <functional>
#include <vector>

namespace tovel::app {

/// Tells its listeners, in the order they came, on the GUI thread. There is no way to leave: the
/// editor's parts connect while it is built and all live as long as it does.
template <class... Argumentos>
class Senal {
public:
    void conectar(std::function<void(const Argumentos&...)> oyente) {
        oyentes_.push_back(std::move(oyente));
    }

    void operator()(const Argumentos&... argumentos) const {
        for (const auto& oyente : oyentes_) oyente(argumentos...);
    }

private:
    std::vector<std::function<void(const Argumentos&...)>> oyentes_;
};

}  // namespace tovel::app
