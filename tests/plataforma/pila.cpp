#include "plataforma/pila.hpp"

#include <cstdlib>

#include <execinfo.h>

#include "apoyo/apoyo.hpp"
#include "base/texto.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::plataforma {
namespace {

[[gnu::noinline]] int contar_vocales(std::string_view texto) {
    int vocales = 0;
    for (const char letra : texto)
        vocales += std::string_view("aeiou").find(letra) != std::string_view::npos;
    return vocales;
}

TEST(Pila, CallsAreNamedFromTheFilesThatRan) {
    // Where a call from inside the function would return to, as the C library writes it for this
    // program: "(+offset) [address]" where it is position-independent, "() [address]" where it is
    // linked at a fixed address.
    void* dentro = reinterpret_cast<char*>(&contar_vocales) + 4;
    char** escritas = backtrace_symbols(&dentro, 1);
    ASSERT_NE(escritas, nullptr);
    const std::string escrita = escritas[0];
    std::free(escritas);
    // It names the program as it was started; a report names it by its full path.
    ASSERT_NE(escrita.find('('), std::string::npos);
    const std::string programa = ruta_del_programa().string();
    const std::string sin_nombre = programa + escrita.substr(escrita.find('('));
    const std::string direccion = sin_nombre.substr(sin_nombre.rfind(" ["));
    const std::string nombre_de_la_funcion =
        "(tovel::plataforma::(anonymous namespace)::contar_vocales(std::basic_string_view<char, "
        "std::char_traits<char> >)+0x4)";
    apoyo::escribir("texto", "no program");
    const Ruta texto = apoyo::carpeta() / "texto";

    struct Caso {
        std::string linea;
        std::optional<int64_t> hasta;
        std::string nombrada;
    };
    const Caso casos[] = {
        {sin_nombre, {}, programa + nombre_de_la_funcion + direccion},
        // Changed since: it may not be the file that ran.
        {sin_nombre, 0, sin_nombre},
        {"libstdc++.so.6(_ZSt9terminatev+0x1c) [0x2]",
         {},
         "libstdc++.so.6(std::terminate()+0x1c) [0x2]"},
        {"libc.so.6(raise+0x10) [0x3]", {}, "libc.so.6(raise+0x10) [0x3]"},
        {texto.string() + "(+0x4) [0x4]", {}, texto.string() + "(+0x4) [0x4]"},
        {"/no/such/file(+0x4) [0x5]", {}, "/no/such/file(+0x4) [0x5]"},
        {"[0x6]", {}, "[0x6]"},
        // As a signal handler writes it, without the space.
        {base::reemplazar(sin_nombre, " [", "["),
         {},
         programa + nombre_de_la_funcion + direccion.substr(1)},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.linea);
        EXPECT_EQ(con_nombres(caso.linea + "\n", caso.hasta), caso.nombrada + "\n");
    }
    EXPECT_EQ(contar_vocales("tovel"), 2);
}

TEST(Pila, TheCallingThreadsStackNamesItsOwnFunctions) {
    EXPECT_THAT(pila_de_llamadas(),
                testing::HasSubstr(ruta_del_programa().string() +
                                   "(tovel::plataforma::(anonymous namespace)::Pila_"
                                   "TheCallingThreadsStackNamesItsOwnFunctions_Test::TestBody()+"));
}

}  // namespace
}  // namespace tovel::plataforma
