#include "plataforma/flujos.hpp"

#include <cstdio>
#include <cstdlib>

#include "apoyo/apoyo.hpp"

namespace tovel::plataforma {
namespace {

[[noreturn]] void responder_entre_intrusos() {
    if (!std::freopen("entrada", "r", stdin) || !std::freopen("salida", "w", stdout)) std::abort();
    FlujosReservados flujos;
    std::puts("biblioteca");
    std::fflush(stdout);
    const bool sin_entrada = std::system("cat; echo hijo") == 0 && std::getchar() == EOF;
    apoyo::bien(flujos.escribir_linea(apoyo::bien(flujos.leer_linea()).value().bytes + "!"));
    std::_Exit(sin_entrada ? 0 : 1);
}

TEST(FlujosReservados, NothingElseReadsOrWritesThem) {
    apoyo::escribir("entrada", "hola\r\n");
    EXPECT_EXIT(responder_entre_intrusos(), testing::ExitedWithCode(0), "biblioteca\nhijo\n");
    EXPECT_EQ(apoyo::leer("salida"), "hola!\n");
}

}  // namespace
}  // namespace tovel::plataforma
