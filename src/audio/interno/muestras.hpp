#pragma once

#include <cstdint>
#include <cstring>
#include <span>

// The kinds of sample a device may deliver, and their value as a float.
namespace tovel::audio {

/// In the machine's own byte order. `Otra` is every kind that is not read: 24-bit and 64-bit
/// integers, companded ones and those in the other byte order.
enum class Muestra { S8, U8, S16, U16, S32, U32, F32, F64, Otra };

constexpr size_t bytes_de(Muestra muestra) {
    switch (muestra) {
        case Muestra::S8:
        case Muestra::U8: return 1;
        case Muestra::S16:
        case Muestra::U16: return 2;
        case Muestra::S32:
        case Muestra::U32:
        case Muestra::F32: return 4;
        case Muestra::F64: return 8;
        case Muestra::Otra: break;
    }
    return 0;
}

namespace detalle {

template <class T, class Valor>
void convertir(const char* origen, std::span<float> destino, Valor valor) {
    for (size_t i = 0; i < destino.size(); ++i) {
        T muestra;
        std::memcpy(&muestra, origen + i * sizeof(T), sizeof(T));
        destino[i] = valor(muestra);
    }
}

}  // namespace detalle

/// Full scale is ±1 and nothing is clamped. `destino` holds one float for each whole sample.
inline void a_float(Muestra muestra, const char* origen, std::span<float> destino) {
    using detalle::convertir;
    switch (muestra) {
        case Muestra::S8:
            return convertir<int8_t>(origen, destino, [](int8_t x) { return x * 0x1p-7f; });
        case Muestra::U8:
            return convertir<uint8_t>(origen, destino,
                                      [](uint8_t x) { return (x - 128) * 0x1p-7f; });
        case Muestra::S16:
            return convertir<int16_t>(origen, destino, [](int16_t x) { return x * 0x1p-15f; });
        case Muestra::U16:
            return convertir<uint16_t>(origen, destino,
                                       [](uint16_t x) { return (x - 32768) * 0x1p-15f; });
        case Muestra::S32:
            return convertir<int32_t>(origen, destino,
                                      [](int32_t x) { return static_cast<float>(x) * 0x1p-31f; });
        case Muestra::U32:
            // With the top bit flipped it is the signed value, in two's complement.
            return convertir<uint32_t>(origen, destino, [](uint32_t x) {
                return static_cast<float>(static_cast<int32_t>(x ^ 0x80000000u)) * 0x1p-31f;
            });
        case Muestra::F32: return convertir<float>(origen, destino, [](float x) { return x; });
        case Muestra::F64:
            return convertir<double>(origen, destino,
                                     [](double x) { return static_cast<float>(x); });
        case Muestra::Otra: break;
    }
}

}  // namespace tovel::audio
