/*
 * Drives an editor window, and the install script as a child process, then checks the settings
 * files and registrations they leave behind. Each test first prepares its files, because the
 * editor and the script read them from disk. The connection test goes through preview, cancel and
 * apply; the skills test fills a folder while its page is open; the install test puts programs
 * under a prefix and takes them away again. The apoyo::Claude object is built before either one
 * runs and is later asked what is registered.
 */
#include "agentes/agente.hpp"
#include "apoyo/claude.hpp"
#include "conductor/editor.hpp"
#include "plataforma/procesos.hpp"
#include "ui/sistema.hpp"

namespace tovel::app::ia {
namespace {

using agentes::Agente;
using testing::HasSubstr;

// The three agents start in different states: Claude is registered with another command, Codex has
// settings without a tovel entry, and Gemini has settings that are not valid JSON.
TEST(Agentes, NothingChangesUntilThePersonHasSeenAndAppliedIt) {
    const apoyo::Claude claude;
    const Ruta servidor = *plataforma::carpeta_personal() / ".local/bin/tovel-mcp";
    // create_symlink does not make parent directories, so they must exist first. The link's own
    // path, not its target, is what the Codex settings and the Claude registration must name
    // later.
    std::filesystem::create_directories(servidor.parent_path());
    std::filesystem::create_symlink(apoyo::programa("tovel-mcp"), servidor);
    claude.registrar("viejo");
    apoyo::escribir(ruta_config_agente(Agente::Claude),
                    R"({"mcpServers":{"tovel":{"command":"viejo"}}})");
    const std::string antes = "# mine\nmodel = 'x'\n";
    const Ruta codex = apoyo::escribir(ruta_config_agente(Agente::Codex), antes);
    apoyo::escribir(ruta_config_agente(Agente::Gemini), "{,}");

    apoyo::Editor editor;
    editor.clic("app-conectar-agente");
    editor.capturar("conectar");
    editor.clic("agente-conectar");
    EXPECT_TRUE(editor.se_lee("+ [mcp_servers.tovel]"));
    editor.capturar("conectar-cambio");
    editor.clic("agente-cancelar");
    // The preview has already shown the new section, so equal bytes here prove that cancelling
    // wrote nothing.
    EXPECT_EQ(apoyo::leer(codex), antes);
    editor.clic("agente-conectar");
    editor.clic("agente-aplicar");
    editor.control("agente-estado-conectado");
    EXPECT_THAT(apoyo::leer(codex), HasSubstr(servidor.string()));
    EXPECT_FALSE(editor.control("agente-conectar", 1).activo) << "its settings cannot be read";

    editor.clic("agente-actualizar");
    EXPECT_TRUE(editor.hay("agente-se-quita-el-anterior"));
    editor.capturar("conectar-ordenes");
    // Showing the commands must not run them; the registration changes only after the apply click
    // below.
    EXPECT_EQ(claude.tomar_llamadas(), "");
    editor.clic("agente-aplicar");
    // The registration is read only once the window reports success, since reading it earlier
    // could still find the previous command.
    ASSERT_TRUE(editor.esperar([&] { return editor.se_lee("Claude Code conectado."); }));
    EXPECT_EQ(claude.registrado(), servidor);
    editor.control("agente-agents-md-falta");
    editor.capturar("conectar-cola");
}

TEST(Agentes, TheSkillsPageSearchesAndCopies) {
    const Ruta skills = agentes::carpeta_skills();
    apoyo::Editor editor;
    editor.clic("app-pestana-skills");
    editor.control("skills-ninguna");
    apoyo::escribir(skills / "a/SKILL.md",
                    "---\nname: subtitular\ndescription: Añade rótulos\n---");
    apoyo::escribir(skills / "b/SKILL.md",
                    apoyo::leer(apoyo::en_fuentes("distribucion/skill/tovel-cola/SKILL.md")));
    // Both skills were written after the page had shown itself empty, so the list has to be read
    // again before the row for b can be clicked.
    editor.clic("releer_skills");
    editor.clic((skills / "b").string());
    editor.capturar("skills");
    // The capital Ñ must match the small one in "Añade", and the match is in the description, as
    // the name of a is "subtitular".
    editor.rellenar("skills-buscar", "AÑADE");
    EXPECT_TRUE(editor.hay((skills / "a").string()));
    editor.clic("skills-copiar");
    EXPECT_EQ(ui::texto_del_portapapeles(), "/tovel-cola") << "the search leaves the choice alone";
}

TEST(Instalacion, PutsWorkingProgramsUnderAPrefixAndTakesThemAway) {
    const apoyo::Claude claude;
    // The space in the prefix checks the quoting in the script and in the Exec line of the desktop
    // entry.
    const Ruta prefijo = apoyo::carpeta() / "mis cosas", programas = prefijo / "lib/tovel";
    const auto instalar = [&](const char* accion) {
        // Two results are checked: apoyo::bien unwraps the launch, and fin.bien() tells how the
        // script itself ended.
        const auto fin = apoyo::bien(
            plataforma::ejecutar({apoyo::en_fuentes("scripts/instalar.sh"),
                                  {accion, prefijo, apoyo::programa("tovel").parent_path()}}));
        EXPECT_TRUE(fin.bien()) << fin.errores;
    };
    instalar("poner");
    EXPECT_EQ(claude.registrado(), programas / "tovel-mcp");
    EXPECT_TRUE(plataforma::es_archivo(*agentes::carpeta_skill_cola() / "SKILL.md"));
    EXPECT_TRUE(plataforma::es_archivo(apoyo::carpeta_datos() / "AGENTS.md"));
    EXPECT_THAT(apoyo::leer(prefijo / "share/applications/tovel.desktop"),
                HasSubstr(fmt::format("Exec=\"{}/tovel-app\" %u", programas)));
    EXPECT_TRUE(apoyo::bien(plataforma::ejecutar({prefijo / "bin/tovel", {"--version"}})).bien());

    // The loader lists on standard error every library that it starts.
    const auto whisper = apoyo::bien(plataforma::ejecutar(
        {programas / "tovel-whisper", {"no-model", "1", "es", ""}, {}, {{"LD_DEBUG", "libs"}}}));
    EXPECT_THAT(whisper.errores, HasSubstr("libggml-cpu"));
    // The installed program must load the libraries under the prefix, not the ones in the
    // dependencies folder of the build.
    EXPECT_FALSE(whisper.errores.contains(apoyo::en_dependencias("whisper").string()));
    // The encoder's products go to the BLAS library it brings, not to the system's reference one.
    EXPECT_THAT(whisper.errores, HasSubstr((programas / "whisper/libopenblas.so.0").string()));

    instalar("quitar");
    EXPECT_EQ(claude.registrado(), "");
    // Directories may remain after removal, but a file left anywhere under the prefix fails and is
    // printed.
    for (const auto& entrada : std::filesystem::recursive_directory_iterator(prefijo))
        EXPECT_TRUE(entrada.is_directory()) << entrada;
}

}  // namespace
}  // namespace tovel::app::ia
