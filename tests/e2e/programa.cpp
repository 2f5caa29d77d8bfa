// What every command shares: streams, exit codes and language.

#include "base/version.hpp"
#include "e2e/montaje.hpp"

namespace tovel::e2e {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// The calls build on one another: the first makes "p", so the next two find it there. A failed
// command exits with 1 and speaks on the error stream, or under --json as an object on the output.
// A command line that is itself wrong exits with 2 and stays plain text on the error stream, even
// with --json.
TEST(Programa, EachOutcomeHasItsStreamAndExitCode) {
    const auto fin = [](const Palabras& palabras) {
        const auto proceso = correr(palabras);
        return std::tuple(proceso.codigo, proceso.salida, proceso.errores);
    };
    using testing::FieldsAre;
    EXPECT_THAT(fin({"nuevo", "p", "--json"}), FieldsAre(0, "{\n  \"proyecto\": \"p\"\n}\n", ""));
    EXPECT_THAT(fin({"nuevo", "p"}), FieldsAre(1, "", "tovel: p ya existe\n"));
    EXPECT_THAT(fin({"--json", "nuevo", "p"}), FieldsAre(1, "{\"error\":\"p ya existe\"}\n", ""));
    EXPECT_THAT(fin({"--json", "nuevo"}), FieldsAre(2, "", StartsWith("tovel: falta <PROYECTO>")));
    EXPECT_THAT(fin({}), FieldsAre(2, "", HasSubstr("Órdenes:")));
    EXPECT_THAT(fin({"--help"}), FieldsAre(0, HasSubstr("Órdenes:"), ""));
    EXPECT_THAT(fin({"-V"}), FieldsAre(0, fmt::format("tovel {}\n", base::version()), ""));
    // The byte 0xff occurs in no UTF-8 text, and the refusal counts as a failure (1), not as a
    // misused command line (2).
    EXPECT_THAT(fin({"nuevo", "\xff"}), FieldsAre(1, "", HasSubstr("no es texto UTF-8")));
}

// The agent server takes no options: whatever it is given, it serves its input.
TEST(Programa, TheAgentServerIgnoresItsArguments) {
    const Ruta servidor = apoyo::programa("tovel-mcp");
    for (const char* argumento : {"--help", "--version", "-V"}) {
        const auto fin = apoyo::bien(plataforma::ejecutar(
            {servidor, {argumento}}, {.entrada = "{\"id\":1,\"method\":\"ping\"}\n"}));
        EXPECT_EQ(std::tie(fin.codigo, fin.salida),
                  std::tuple(0, "{\"id\":1,\"jsonrpc\":\"2.0\",\"result\":{}}\n"))
            << argumento;
    }
}

TEST(Programa, AResultThatCannotBeWrittenIsAFailure) {
    // Writes to /dev/full fail for want of space. The path after the script becomes its $0, so it
    // needs no quoting inside the script.
    const auto fin = apoyo::bien(plataforma::ejecutar(
        {.programa = "sh",
         .argumentos = {"-c", "\"$0\" -V >/dev/full", apoyo::programa("tovel")}}));
    EXPECT_EQ(fin.codigo, 1);
}

TEST(Programa, TheOptionChoosesTheLanguageThenTheVariableThenTheSystem) {
    crear_montaje();
    EXPECT_EQ(texto(linea("--idioma=en volumen p.tovel c1 -1.5")), "c1: -1.5 dB");
    apoyo::poner_variable("LANG", "en_GB.UTF-8");
    EXPECT_EQ(texto(linea("volumen p.tovel c1 -1.5")), "c1: -1,5 dB");
    // A variable of blanks alone counts as unset, so LANG decides at last and the answer is
    // English. Just above, LANG was already English and the comma still came out.
    apoyo::poner_variable("TOVEL_IDIOMA", "  ");
    EXPECT_EQ(texto(linea("deshacer p.tovel")), "Undone: volume");
}

TEST(Programa, AFolderNameThatIsNotTextNeverBreaksTheJson) {
    crear_montaje();
    apoyo::escribir("\xff/p.tovel", apoyo::leer("p.tovel"));
    auto orden = comando(linea("--json validar p.tovel"));
    // The argument stays plain text; the bad byte is in the working directory alone.
    orden.carpeta = "\xff";
    const auto fin = apoyo::bien(plataforma::ejecutar(orden));
    EXPECT_TRUE(base::es_utf8(fin.salida));
    EXPECT_TRUE(json::leer(fin.salida));
}

}  // namespace
}  // namespace tovel::e2e
