#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

namespace tovel::base {

/// Owns a C handle: `base::Dueno<CURL, curl_easy_cleanup>`. `liberar` may take the pointer or,
/// as FFmpeg's functions do, its address.
template <auto liberar>
struct Liberador {
    template <class T>
    void operator()(T* puntero) const {
        if constexpr (requires { liberar(puntero); }) {
            liberar(puntero);
        } else {
            liberar(&puntero);
        }
    }
};

template <class T, auto liberar>
using Dueno = std::unique_ptr<T, Liberador<liberar>>;

/// Runs a function when the scope ends, however it ends.
template <class Funcion>
class [[nodiscard]] AlSalir {
public:
    explicit AlSalir(Funcion funcion) : funcion_(std::move(funcion)) {}
    AlSalir(const AlSalir&) = delete;
    AlSalir& operator=(const AlSalir&) = delete;
    ~AlSalir() { funcion_(); }

private:
    Funcion funcion_;
};

/// One lambda for each alternative, for `std::visit`.
template <class... Funciones>
struct Casos : Funciones... {
    using Funciones::operator()...;
};

template <class Rango, class T>
bool contiene(const Rango& rango, const T& valor) {
    return std::find(std::begin(rango), std::end(rango), valor) != std::end(rango);
}

/// The first element whose `campo` equals `valor`, or null: `buscar(pistas, id, &Pista::id)`.
template <class Rango, class T, class Campo>
auto* buscar(Rango& rango, const T& valor, Campo campo) {
    const auto hallado = std::find_if(std::begin(rango), std::end(rango), [&](const auto& uno) {
        return std::invoke(campo, uno) == valor;
    });
    return hallado == std::end(rango) ? nullptr : &*hallado;
}

/// The value that a map holds for `clave`, or null.
template <class Mapa, class Clave>
auto* buscar(Mapa& mapa, const Clave& clave) {
    const auto hallado = mapa.find(clave);
    return hallado == mapa.end() ? nullptr : &hallado->second;
}

}  // namespace tovel::base
