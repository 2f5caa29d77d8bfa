/*
 * Gives callers a small face over `Transferencia`. `Cliente::enviar` makes one for each request,
 * waits for its headers and hands it to a `Respuesta`, which reads status, headers and body
 * through it. The connections are held by shared pointer, so an answer keeps them alive after its
 * client is gone.
 */
#include "red/http.hpp"

#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "red/transferencia.hpp"

namespace tovel::red {

Campos::value_type portador(std::string_view token) {
    return {"Authorization", fmt::format("Bearer {}", token)};
}

Respuesta::Respuesta(std::unique_ptr<Transferencia> transferencia)
    : transferencia_(std::move(transferencia)) {}
// Defined here, where `Transferencia` is a complete type, as the `unique_ptr` needs in order to
// delete it.
Respuesta::Respuesta(Respuesta&&) noexcept = default;
Respuesta& Respuesta::operator=(Respuesta&&) noexcept = default;
Respuesta::~Respuesta() = default;

uint16_t Respuesta::estado() const {
    return transferencia_->estado();
}

std::optional<std::string> Respuesta::cabecera(std::string_view nombre) const {
    return transferencia_->cabecera(nombre);
}

std::optional<uint64_t> Respuesta::largo() const {
    const auto texto = cabecera("content-length");
    // A valid length is digits alone, so "+5" counts as no length.
    if (!texto || texto->starts_with('+')) return std::nullopt;
    return base::leer_entero<uint64_t>(*texto);
}

Resultado<std::string_view, Error> Respuesta::trozo() {
    return transferencia_->trozo();
}

Resultado<std::string, Error> Respuesta::texto(size_t maximo) {
    std::string cuerpo;
    for (;;) {
        const auto parte = INTENTAR(trozo());
        if (parte.empty()) break;
        // `cuerpo` never exceeds `maximo`, so the subtraction cannot wrap. With a limit of 10 and
        // 8 bytes held, a piece of 2 fits and one of 3 fails.
        if (parte.size() > maximo - cuerpo.size()) {
            return fallo(Error{Error::Causa::Exceso,
                               fmt::format("the answer is longer than {} bytes", maximo)});
        }
        cuerpo += parte;
    }
    // Checked on the whole, since a character may be split between two pieces.
    if (!base::es_utf8(cuerpo)) return fallo(Error{.detalle = "the answer is not valid UTF-8"});
    return cuerpo;
}

Cliente::Cliente(Ajustes ajustes)
    : ajustes_(ajustes), conexiones_(std::make_shared<Conexiones>()) {}

Resultado<Respuesta, Error> Cliente::enviar(Peticion peticion, std::stop_token parar) {
    // On the heap because libcurl's callbacks keep the object's address, which must not change
    // when the `Respuesta` is moved.
    auto transferencia =
        std::make_unique<Transferencia>(conexiones_, ajustes_, std::move(peticion), parar);
    INTENTAR(transferencia->empezar());
    return Respuesta(std::move(transferencia));
}

}  // namespace tovel::red
