#pragma once

#include "base/resultado.hpp"

namespace tovel::wgsl {

/// One level of recursion, counted while it lives, so that no source can overflow the stack.
class [[nodiscard]] Nivel {
public:
    explicit Nivel(int& cuenta) : cuenta_(++cuenta) {}
    Nivel(const Nivel&) = delete;
    Nivel& operator=(const Nivel&) = delete;
    ~Nivel() { --cuenta_; }

    Resultado<> hasta(int maximo) const {
        if (cuenta_ > maximo) return fallo("demasiados niveles de anidamiento");
        return {};
    }

private:
    int& cuenta_;
};

}  // namespace tovel::wgsl
