/*
 * Keeps pictures as planes over shared, read-only pixels and gives them back packed or turned.
 * `rotar` fills a fresh buffer and passes it to `de_rgba`, so a turned picture gets a serial of
 * its own, while one returned as is keeps its serial and shares its pixels.
 */
#include "medios/cuadro.hpp"

#include <atomic>
#include <cstring>

namespace tovel::medios {

// The increment is atomic, so pictures made at once on several threads get different numbers. The
// first is 1.
uint64_t Cuadro::nueva_serie() {
    static std::atomic<uint64_t> ultima = 0;
    return ++ultima;
}

Cuadro Cuadro::de_rgba(std::vector<uint8_t> pixeles, uint32_t ancho, uint32_t alto) {
    constexpr size_t holgura = 64;  // FFmpeg's vector code reads a little past the last row.
    const size_t paso = size_t{4} * ancho;
    pixeles.resize(paso * alto + holgura);
    const auto dueno = std::make_shared<const std::vector<uint8_t>>(std::move(pixeles));
    // The pointer aims at the bytes but owns the whole vector, which lives until the last copy of
    // the plane goes.
    return {.planos = {Plano{{dueno, dueno->data()}, paso}}, .ancho = ancho, .alto = alto};
}

std::vector<uint8_t> Cuadro::rgba() const {
    std::vector<uint8_t> pixeles;
    if (formato != FormatoCuadro::Rgba8 || planos.empty()) return pixeles;
    const size_t bytes_por_fila = size_t{4} * ancho;
    pixeles.reserve(bytes_por_fila * alto);
    for (size_t y = 0; y < alto; ++y) {
        // Row by row, because `paso` may be larger than the visible bytes of a row.
        pixeles.insert(pixeles.end(), planos[0].fila(y), planos[0].fila(y) + bytes_por_fila);
    }
    return pixeles;
}

Cuadro Cuadro::rotar(uint32_t grados) const {
    if (grados == 0 || formato != FormatoCuadro::Rgba8) return *this;
    const Tamano nuevo = grados == 180 ? Tamano{ancho, alto} : Tamano{alto, ancho};
    std::vector<uint8_t> pixeles(size_t{4} * ancho * alto);
    for (size_t y = 0; y < alto; ++y) {
        for (size_t x = 0; x < ancho; ++x) {
            const size_t x_inversa = ancho - 1 - x, y_inversa = alto - 1 - y;
            // The place of the source pixel in the new picture. With 3 x 2 turned by 90, the new
            // width is 2 and pixel (0, 0) goes to 0 * 2 + 1 = 1, the top right corner. Whatever is
            // neither 90 nor 180 is turned by 270.
            const size_t lugar = grados == 90    ? x * nuevo.ancho + y_inversa
                                 : grados == 180 ? y_inversa * nuevo.ancho + x_inversa
                                                 : x_inversa * nuevo.ancho + y;
            std::memcpy(&pixeles[4 * lugar], planos[0].fila(y) + 4 * x, 4);
        }
    }
    Cuadro girado = de_rgba(std::move(pixeles), nuevo.ancho, nuevo.alto);
    girado.tiempo = tiempo;
    girado.opaco = opaco;
    return girado;
}

}  // namespace tovel::medios
