#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace tovel::base {

/// 64-bit FNV-1a: stable across runs, for cache keys and file names. Not for security.
class Fnv1a {
public:
    constexpr Fnv1a& bytes(std::string_view datos) {
        for (const char byte : datos) {
            estado_ = (estado_ ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
        }
        return *this;
    }

    /// A text and an end mark, so that ("ab", "c") and ("a", "bc") differ.
    constexpr Fnv1a& texto(std::string_view datos) { return bytes(datos).bytes("\xFF"); }

    template <class Numero>
    Fnv1a& numero(Numero valor) {
        static_assert(std::is_arithmetic_v<Numero> || std::is_enum_v<Numero>);
        return bytes({reinterpret_cast<const char*>(&valor), sizeof valor});
    }

    constexpr uint64_t valor() const { return estado_; }

private:
    uint64_t estado_ = 0xcbf29ce484222325;
};

class Sha256 {
public:
    Sha256();
    Sha256(Sha256&&) noexcept;
    Sha256& operator=(Sha256&&) noexcept;
    ~Sha256();

    void anadir(std::string_view datos);
    /// The 32 bytes of the digest of what was added so far.
    std::string resumen() const;

private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};

/// The 32 bytes of the digest.
std::string sha256(std::string_view datos);

}  // namespace tovel::base
