// What every command shares: streams, exit codes and language.

#include "base/version.hpp"
#include "e2e/montaje.hpp"

namespace tovel::e2e {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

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
    EXPECT_THAT(fin({"nuevo", "\xff"}), FieldsAre(1, "", HasSubstr("no es texto UTF-8")));
}

// The agent server answers these at once, instead of waiting for an agent on its input.
TEST(Programa, TheAgentServerAnswersHelpAndVersion) {
    const Ruta servidor = apoyo::programa("tovel-mcp");
    const auto ayuda = apoyo::bien(plataforma::ejecutar({servidor, {"--help"}}));
    EXPECT_EQ(ayuda.codigo, 0);
    EXPECT_THAT(ayuda.salida, StartsWith("Uso: tovel-mcp\n"));
    EXPECT_EQ(apoyo::bien(plataforma::ejecutar({servidor, {"--version"}})).salida,
              fmt::format("tovel-mcp {}\n", base::version()));
}

TEST(Programa, AResultThatCannotBeWrittenIsAFailure) {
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
    apoyo::poner_variable("TOVEL_IDIOMA", "  ");
    EXPECT_EQ(texto(linea("deshacer p.tovel")), "Undone: volume");
}

TEST(Programa, AFolderNameThatIsNotTextNeverBreaksTheJson) {
    crear_montaje();
    apoyo::escribir("\xff/p.tovel", apoyo::leer("p.tovel"));
    auto orden = comando(linea("--json validar p.tovel"));
    orden.carpeta = "\xff";
    const auto fin = apoyo::bien(plataforma::ejecutar(orden));
    EXPECT_TRUE(base::es_utf8(fin.salida));
    EXPECT_TRUE(json::leer(fin.salida));
}

}  // namespace
}  // namespace tovel::e2e
