#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>

// The kinds of sample a device may take or deliver, and their value as a float.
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

/// `x` times `escala`, truncated toward zero and held within the range of `T`; NaN gives 0.
template <class T>
T entero(float x, double escala) {
    if (std::isnan(x)) return 0;
    const double valor = std::clamp(static_cast<double>(x) * escala,
                                    static_cast<double>(std::numeric_limits<T>::min()),
                                    static_cast<double>(std::numeric_limits<T>::max()));
    return static_cast<T>(valor);
}

template <class T, class Valor>
void escribir(std::span<const float> estereo, size_t canales, char* destino, Valor valor) {
    const T silencio = valor(0.0f);
    for (size_t j = 0; j < estereo.size() / 2; ++j) {
        const float izquierda = estereo[2 * j];
        const float derecha = estereo[2 * j + 1];
        for (size_t canal = 0; canal < canales; ++canal) {
            const T muestra = canales == 1 ? valor((izquierda + derecha) * 0.5f)
                              : canal == 0 ? valor(izquierda)
                              : canal == 1 ? valor(derecha)
                                           : silencio;
            std::memcpy(destino, &muestra, sizeof(T));
            destino += sizeof(T);
        }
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

/// Writes stereo frames as frames of `canales` samples: one channel takes the mean of the two, and
/// channels past the second are silent. Integers are clamped to their range and truncated toward
/// zero; the unsigned ones are the signed values with the top bit flipped. `destino` holds
/// `canales * bytes_de(muestra)` bytes for each frame.
inline void de_estereo(Muestra muestra, std::span<const float> estereo, size_t canales,
                       char* destino) {
    using detalle::entero;
    using detalle::escribir;
    switch (muestra) {
        case Muestra::S8:
            return escribir<int8_t>(estereo, canales, destino,
                                    [](float x) { return entero<int8_t>(x, 0x1p7); });
        case Muestra::U8:
            return escribir<uint8_t>(estereo, canales, destino, [](float x) {
                return static_cast<uint8_t>(entero<int8_t>(x, 0x1p7) ^ 0x80);
            });
        case Muestra::S16:
            return escribir<int16_t>(estereo, canales, destino,
                                     [](float x) { return entero<int16_t>(x, 0x1p15); });
        case Muestra::U16:
            return escribir<uint16_t>(estereo, canales, destino, [](float x) {
                return static_cast<uint16_t>(entero<int16_t>(x, 0x1p15) ^ 0x8000);
            });
        case Muestra::S32:
            return escribir<int32_t>(estereo, canales, destino,
                                     [](float x) { return entero<int32_t>(x, 0x1p31); });
        case Muestra::U32:
            return escribir<uint32_t>(estereo, canales, destino, [](float x) {
                return static_cast<uint32_t>(entero<int32_t>(x, 0x1p31)) ^ 0x80000000u;
            });
        case Muestra::F32:
            return escribir<float>(estereo, canales, destino, [](float x) { return x; });
        case Muestra::F64:
            return escribir<double>(estereo, canales, destino,
                                    [](float x) { return static_cast<double>(x); });
        case Muestra::Otra: break;
    }
}

}  // namespace tovel::audio
