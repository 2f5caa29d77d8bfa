#include "render/remuestrear.hpp"

#include "apoyo/apoyo.hpp"

namespace tovel::render {
namespace {

// A block comes back only when no picture made in it can still be read, and only for its size.
TEST(ReservaDePixeles, ABlockIsTakenAgainOnlyOnceNothingHoldsIt) {
    auto reserva = std::make_unique<ReservaDePixeles>();
    auto primero = reserva->tomar(1000);
    auto copia = primero;
    const uint8_t* suyo = primero.get();
    primero.reset();
    const auto segundo = reserva->tomar(1000);
    EXPECT_NE(segundo.get(), suyo);
    copia.reset();
    const auto otro_tamano = reserva->tomar(2000);
    EXPECT_NE(otro_tamano.get(), suyo);
    auto tercero = reserva->tomar(1000);
    EXPECT_EQ(tercero.get(), suyo);
    // A picture may outlive the export that made it.
    reserva.reset();
    tercero.reset();
}

}  // namespace
}  // namespace tovel::render
