#pragma once

#include <concepts>
#include <expected>
#include <string>
#include <utility>

#include <fmt/format.h>

namespace tovel {

/// A library's own error type. It turns into its text when it is passed up through a function
/// whose errors are plain texts.
template <class E>
concept ErrorConTexto = requires(const E& error) {
    { error.texto() } -> std::convertible_to<std::string>;
};

/// A value, or the reason why there is none: by default a text fit to show to the person.
template <class T = void, class E = std::string>
struct [[nodiscard]] Resultado : std::expected<T, E> {
    using std::expected<T, E>::expected;

    Resultado() = default;

    template <ErrorConTexto Otro>
    requires std::same_as<E, std::string> Resultado(std::unexpected<Otro> otro)
        : std::expected<T, E>(std::unexpect, otro.error().texto()) {}
};

/// `return fallo("no existe el clip «{}»", id);`
template <class Primero, class... Resto>
[[nodiscard]] std::unexpected<std::string> fallo(fmt::format_string<Primero, Resto...> formato,
                                                 Primero&& primero, Resto&&... resto) {
    return std::unexpected(
        fmt::format(formato, std::forward<Primero>(primero), std::forward<Resto>(resto)...));
}

[[nodiscard]] inline std::unexpected<std::string> fallo(std::string texto) {
    return std::unexpected(std::move(texto));
}

template <ErrorConTexto E>
[[nodiscard]] std::unexpected<E> fallo(E error) {
    return std::unexpected(std::move(error));
}

namespace detalle {

template <class T, class E>
T extraer(std::expected<T, E>& resultado) {
    if constexpr (!std::is_void_v<T>) return std::move(*resultado);
}

}  // namespace detalle
}  // namespace tovel

/// The value of a `Resultado`; on an error, returns that error from the enclosing function.
///
///     auto texto = INTENTAR(plataforma::leer_texto(ruta));
#define INTENTAR(...)                                                       \
    ({                                                                      \
        auto intento_ = (__VA_ARGS__);                                      \
        if (!intento_) return std::unexpected(std::move(intento_).error()); \
        ::tovel::detalle::extraer(intento_);                                \
    })
