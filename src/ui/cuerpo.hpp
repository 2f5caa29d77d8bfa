#pragma once

#include <concepts>
#include <memory>
#include <type_traits>

namespace tovel::ui {

/// The drawing code inside a container. It only refers to the lambda, which runs before the
/// container's function returns; never store one.
template <class... Argumentos>
class CuerpoCon {
public:
    template <std::invocable<Argumentos...> Funcion>
    CuerpoCon(const Funcion& funcion)
        : funcion_(std::addressof(funcion)),
          llamar_([](const void* puntero, Argumentos... argumentos) {
              (*static_cast<const Funcion*>(puntero))(argumentos...);
          }) {}

    void operator()(Argumentos... argumentos) const { llamar_(funcion_, argumentos...); }

private:
    const void* funcion_;
    void (*llamar_)(const void*, Argumentos...);
};

using Cuerpo = CuerpoCon<>;

}  // namespace tovel::ui
