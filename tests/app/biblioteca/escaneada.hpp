#pragma once

#include <utility>
#include <vector>

#include "apoyo/apoyo.hpp"
#include "app/nucleo/biblioteca.hpp"

namespace tovel::app {

/// The library over those folders of the test's own, once it has scanned them.
struct Escaneada {
    explicit Escaneada(std::vector<Ruta> raices) : carpetas(std::move(raices)) { esperar(); }

    void esperar() {
        EXPECT_TRUE(apoyo::esperar([&] {
            biblioteca.recibir();
            return !biblioteca.escaneando();
        }));
    }

    std::vector<Ruta> carpetas;
    Biblioteca biblioteca{carpetas};
};

}  // namespace tovel::app
