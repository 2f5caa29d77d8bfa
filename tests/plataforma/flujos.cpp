/*
 * Checks that FlujosReservados keeps the program's input and output to its own calls, and that a
 * length limit skips a long line whole. The cases run in the child process of a death test, with
 * stdin and stdout reopened on files that the parent writes before and reads after.
 */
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
    // The shell and getchar must both find stdin empty. What is printed reaches stderr, where
    // EXPECT_EXIT matches it; the flush above keeps "biblioteca" ahead of "hijo".
    const bool sin_entrada = std::system("cat; echo hijo") == 0 && std::getchar() == EOF;
    apoyo::bien(flujos.escribir_linea(apoyo::bien(flujos.leer_linea()).value().bytes + "!"));
    std::_Exit(sin_entrada ? 0 : 1);
}

TEST(FlujosReservados, NothingElseReadsOrWritesThem) {
    apoyo::escribir("entrada", "hola\r\n");
    EXPECT_EXIT(responder_entre_intrusos(), testing::ExitedWithCode(0), "biblioteca\nhijo\n");
    EXPECT_EQ(apoyo::leer("salida"), "hola!\n");
}

/// Writes to "salida" each line that it reads with a limit of four bytes, "-" for one cut short.
[[noreturn]] void leer_con_limite() {
    if (!std::freopen("entrada", "r", stdin) || !std::freopen("salida", "w", stdout)) std::abort();
    FlujosReservados flujos;
    std::string leidas;
    while (const auto linea = apoyo::bien(flujos.leer_linea(4))) {
        leidas += (linea->cortada ? "-" : linea->bytes) + ",";
    }
    apoyo::bien(flujos.escribir_linea(leidas));
    std::_Exit(0);
}

TEST(FlujosReservados, ALineOverTheLimitIsSkippedWhole) {
    // "abcd" fits the limit of four because its line ending is not counted; "ijklm", five bytes
    // without a newline, is cut.
    apoyo::escribir("entrada", "abcd\r\n" + std::string(20'000, 'x') + "\nefgh\nijklm");
    EXPECT_EXIT(leer_con_limite(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(apoyo::leer("salida"), "abcd,-,efgh,-,\n");
}

}  // namespace
}  // namespace tovel::plataforma
