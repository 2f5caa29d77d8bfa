/*
 * Turns raw bytes into hexadecimal, base64 or percent-encoded text, and reads the last two back.
 * Base64 goes through libsodium, with both encoders sharing one helper.
 */
#include "base/codificacion.hpp"

#include <charconv>

#include <fmt/format.h>
#include <sodium.h>

#include "base/texto.hpp"

namespace tovel::base {
namespace {

std::string base64(std::string_view bytes, int variante) {
    std::string texto(sodium_base64_encoded_len(bytes.size(), variante), '\0');
    sodium_bin2base64(texto.data(), texto.size(),
                      reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), variante);
    // The length from libsodium counts a closing NUL, which the string must not keep: "Ma" needs 5
    // characters and leaves "TWE=".
    texto.pop_back();
    return texto;
}

}  // namespace

std::string a_hex(std::string_view bytes) {
    std::string texto;
    for (const unsigned char byte : bytes) texto += fmt::format("{:02x}", byte);
    return texto;
}

std::string a_base64(std::string_view bytes) {
    return base64(bytes, sodium_base64_VARIANT_ORIGINAL);
}

std::string a_base64_url(std::string_view bytes) {
    return base64(bytes, sodium_base64_VARIANT_URLSAFE_NO_PADDING);
}

std::optional<std::string> de_base64(std::string_view texto) {
    std::string bytes(texto.size(), '\0');
    size_t largo = 0;
    // Decoded bytes are fewer than the characters, so a buffer of the text's size is enough. No
    // characters are ignored, and with no end pointer asked for, trailing ones are an error: a
    // final line break gives none. Empty text gives empty bytes.
    if (!texto.empty() && sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()),
                                            bytes.size(), texto.data(), texto.size(), nullptr,
                                            &largo, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
        return std::nullopt;
    }
    bytes.resize(largo);
    return bytes;
}

std::string codificar_porcentajes(std::string_view bytes, std::string_view tambien) {
    std::string texto;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up never reach the letter test, so "é" in UTF-8 becomes "%C3%A9".
        const bool libre = (byte < 0x80 && es_alfanumerico(byte)) ||
                           std::string_view("-._~").contains(c) || tambien.contains(c);
        texto += libre ? std::string(1, c) : fmt::format("%{:02X}", byte);
    }
    return texto;
}

std::string decodificar_porcentajes(std::string_view texto) {
    std::string bytes;
    while (!texto.empty()) {
        unsigned char byte = 0;
        // Both digits must be consumed: "%2G" stops after the 2, so only the "%" is copied and
        // reading goes on at "2". Output is not read again: "%2541" gives "%41".
        const bool codificado =
            texto.size() >= 3 && texto[0] == '%' &&
            std::from_chars(&texto[1], &texto[1] + 2, byte, 16).ptr == &texto[1] + 2;
        bytes += codificado ? static_cast<char>(byte) : texto[0];
        texto.remove_prefix(codificado ? 3 : 1);
    }
    return bytes;
}

}  // namespace tovel::base
