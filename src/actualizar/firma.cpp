/*
 * Reads minisign public keys and checks signature files with libsodium. leer splits a key into its
 * identifier and its Ed25519 bytes; verificar then demands the same identifier and two valid
 * signatures, one over the hash of the data and one over the first signature plus the signed
 * comment.
 */
#include "actualizar/firma.hpp"

#include <sodium.h>

#include "base/codificacion.hpp"
#include "base/texto.hpp"

namespace tovel::actualizar {
namespace {

// Keys and signatures alike begin with two letters for the algorithm and the key's identifier.
constexpr size_t largo_de_algoritmo = 2, largo_de_id = 8;
constexpr size_t largo_de_cabecera = largo_de_algoritmo + largo_de_id;
constexpr std::string_view comentario_firmado = "trusted comment: ";

const unsigned char* bytes_de(std::string_view texto) {
    return reinterpret_cast<const unsigned char*>(texto.data());
}

std::string decodificar(std::string_view linea) {
    // Bad base64 becomes an empty string, which the callers' checks of length or prefix then
    // reject.
    return base::de_base64(base::recortar(linea)).value_or("");
}

std::string blake2b_512(std::string_view datos) {
    std::string resumen(64, '\0');
    crypto_generichash(reinterpret_cast<unsigned char*>(resumen.data()), resumen.size(),
                       bytes_de(datos), datos.size(), nullptr, 0);
    return resumen;
}

}  // namespace

Desenlace<ClavePublica> ClavePublica::leer(std::string_view texto) {
    const auto lineas = base::lineas(base::recortar(texto));
    // A key file has a comment on its first line and the key on its second; a single line is the
    // key itself. Decoded, it must have 2 + 8 + 32 = 42 bytes.
    const std::string bytes = lineas.empty() ? "" : decodificar(lineas[lineas.size() > 1 ? 1 : 0]);
    if (bytes.size() != largo_de_cabecera + crypto_sign_PUBLICKEYBYTES || !bytes.starts_with("Ed"))
        return error(Causa::ClaveInvalida);
    ClavePublica clave;
    clave.id_ = bytes.substr(largo_de_algoritmo, largo_de_id);
    clave.ed25519_ = bytes.substr(largo_de_cabecera);
    return clave;
}

Desenlace<> ClavePublica::verificar(std::string_view datos, std::string_view firma) const {
    const auto lineas = base::lineas(firma);
    // sodium_init gives 1 when it had already run, so only a negative result is a failure.
    if (sodium_init() < 0 || lineas.size() < 4 || !lineas[2].starts_with(comentario_firmado))
        return error(Causa::FirmaInvalida);
    const std::string con_cabecera = decodificar(lineas[1]);
    // "ED" marks a signature over the hash. The match also proves that the header's 10 bytes are
    // there, so the substr below cannot throw.
    if (!con_cabecera.starts_with("ED" + id_)) return error(Causa::FirmaInvalida);

    const std::string de_los_datos = con_cabecera.substr(largo_de_cabecera);
    const std::string comentario(lineas[2].substr(comentario_firmado.size()));
    if (!firmo(blake2b_512(datos), de_los_datos) ||
        !firmo(de_los_datos + comentario, decodificar(lineas[3]))) {
        return error(Causa::FirmaInvalida);
    }
    return {};
}

bool ClavePublica::firmo(std::string_view mensaje, std::string_view firma) const {
    // libsodium takes no length for the signature and reads 64 bytes, so the size has to be tested
    // first.
    return firma.size() == crypto_sign_BYTES &&
           crypto_sign_verify_detached(bytes_de(firma), bytes_de(mensaje), mensaje.size(),
                                       bytes_de(ed25519_)) == 0;
}

}  // namespace tovel::actualizar
