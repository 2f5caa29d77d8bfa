/*
 * Reads hexadecimal colours in stages: trim, take off the "#" as the caller's form demands, check
 * the length, then build each channel from its digits.
 */
#include "base/color.hpp"

#include "base/texto.hpp"

namespace tovel::base {
namespace {

std::optional<uint8_t> cifra(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

}  // namespace

std::optional<Rgba8> leer_color_hex(std::string_view texto, FormasDeColor formas) {
    // Trimming comes first, or a space before the "#" would hide it.
    if (formas.espacios) texto = recortar(texto);
    switch (formas.almohadilla) {
        case Almohadilla::Obligatoria:
            if (!texto.starts_with('#')) return std::nullopt;
            texto.remove_prefix(1);
            break;
        case Almohadilla::Opcional:
            if (texto.starts_with('#')) texto.remove_prefix(1);
            break;
        case Almohadilla::Varias:
            while (texto.starts_with('#')) texto.remove_prefix(1);
            break;
    }

    const bool corta = formas.corta && texto.size() == 3;
    if (!corta && texto.size() != 6 && texto.size() != 8) return std::nullopt;
    // Six digits fill only three channels, so alpha keeps this 255.
    Rgba8 canales{0, 0, 0, 255};
    const size_t ancho = corta ? 1 : 2;
    for (size_t i = 0; i < texto.size() / ancho; ++i) {
        uint8_t valor = 0;
        for (const char c : texto.substr(i * ancho, ancho)) {
            const auto digito = cifra(c);
            if (!digito) return std::nullopt;
            valor = static_cast<uint8_t>(valor * 16 + *digito);
        }
        // Times 17 repeats the digit: "f" is 15 and gives 255, as "ff" does. "#f80" becomes 255,
        // 136, 0. Two digits need no scaling: "8f" is 8 * 16 + 15 = 143.
        canales[i] = corta ? static_cast<uint8_t>(valor * 17) : valor;
    }
    return canales;
}

std::array<float, 4> en_fracciones(const Rgba8& color) {
    std::array<float, 4> fracciones{};
    // Dividing by 255, not 256, makes a full channel exactly 1.
    for (size_t i = 0; i < color.size(); ++i) fracciones[i] = static_cast<float>(color[i]) / 255;
    return fracciones;
}

}  // namespace tovel::base
