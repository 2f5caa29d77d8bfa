#include "plataforma/procesos.hpp"

#include "apoyo/apoyo.hpp"

namespace tovel::plataforma {
namespace {

using apoyo::bien;

TEST(Procesos, ArgumentsAreNeverInterpretedAndLargeStreamsDoNotBlock) {
    const std::string entrada(1'000'000, 'x');
    const auto fin = bien(ejecutar(
        {"sh", {"-c", "cat; printf %s \"$0$V\" >&2; exit 3", "$(malo) *"}, {}, {{"V", "!"}}},
        {.entrada = entrada}));
    EXPECT_EQ(fin.salida, entrada);
    EXPECT_EQ(fin.errores, "$(malo) *!");
    EXPECT_EQ(fin.codigo, 3);
    EXPECT_EQ(apoyo::error_de(ejecutar({"no-existe"})), "No such file or directory");
    EXPECT_TRUE(bien(ejecutar({"true"}, {.entrada = entrada})).bien())
        << "it need not read its input";
}

TEST(Procesos, AStopEndsTheProgramAndItsChildren) {
    std::stop_source parada;
    std::string nieto;
    const auto fin =
        bien(ejecutar({"sh", {"-c", "sleep 1000 & printf $!; wait"}},
                      {.parar = parada.get_token(), .al_leer = [&](std::string_view pid) {
                           nieto = pid;
                           parada.request_stop();
                       }}));
    EXPECT_TRUE(fin.interrumpido);
    std::error_code sin_programa;
    EXPECT_TRUE(apoyo::esperar([&] {
        return std::filesystem::read_symlink("/proc/" + nieto + "/exe", sin_programa).empty();
    }));
}

}  // namespace
}  // namespace tovel::plataforma
