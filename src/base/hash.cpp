/*
 * Computes SHA-256 with libsodium, either piece by piece through `Sha256` or in one call through
 * `sha256`, which uses the same class.
 */
#include "base/hash.hpp"

#include <sodium.h>

namespace tovel::base {

struct Sha256::Estado : crypto_hash_sha256_state {};

Sha256::Sha256() : estado_(std::make_unique<Estado>()) {
    crypto_hash_sha256_init(estado_.get());
}

// A moved-from object has lost its state: assign to it or destroy it, nothing else.
Sha256::Sha256(Sha256&&) noexcept = default;
Sha256& Sha256::operator=(Sha256&&) noexcept = default;
Sha256::~Sha256() = default;

void Sha256::anadir(std::string_view datos) {
    crypto_hash_sha256_update(estado_.get(), reinterpret_cast<const unsigned char*>(datos.data()),
                              datos.size());
}

std::string Sha256::resumen() const {
    // Finishing alters the state, so a copy is finished and more data can still be added. The
    // result is 32 raw bytes, not hexadecimal text.
    Estado copia = *estado_;
    std::string salida(crypto_hash_sha256_BYTES, '\0');
    crypto_hash_sha256_final(&copia, reinterpret_cast<unsigned char*>(salida.data()));
    return salida;
}

std::string sha256(std::string_view datos) {
    Sha256 suma;
    suma.anadir(datos);
    return suma.resumen();
}

}  // namespace tovel::base
