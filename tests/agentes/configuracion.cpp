/*
 * Checks how the program's MCP server is entered in the settings of coding agents. The first tests
 * work on text alone: estado_de_config tells what an entry holds and editar_config returns the
 * edited text. The next go through real files, where detectar_conexion finds the agent,
 * preparar_cambio captures the change and aplicar writes it only if the file is still the one
 * captured. Agents set up by commands go through registrar instead.
 */
#include "agentes/conexion.hpp"
#include "agentes/diferencias.hpp"
#include "apoyo/claude.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/procesos.hpp"

namespace tovel::agentes {
namespace {

using apoyo::bien;
using apoyo::error_de;
using testing::HasSubstr;
using enum FormatoConfig;
using Estado = EstadoConexion;

constexpr std::string_view servidor = "/opt/t/tovel-mcp";

TEST(Configuracion, TellsWhoseCommandTheEntryHas) {
    // Text with no entry to read, even of the wrong shape, gives the default state. An entry whose
    // command is missing or of the wrong type still counts as another path, with none to show.
    // Quotes and spaces around the path are ignored and the bare name is accepted, but a
    // difference in case is not.
    const std::vector<std::tuple<FormatoConfig, std::string, Estado>> casos{
        {JsonMcpServers, " \n", {}},
        {JsonMcpServers, "[1]", {}},
        {JsonMcpServers, R"({"mcpServers":3})", {}},
        {JsonMcpServers,
         R"({"mcpServers":{"tovel":{"command":" \"/opt/t/tovel-mcp\""}}})",
         {Estado::Conectado}},
        {JsonMcpServers,
         R"({"mcpServers":{"tovel":{"command":"tovel-mcp"}}})",
         {Estado::Conectado}},
        {JsonMcpServers,
         R"({"mcpServers":{"tovel":{"command":"/OPT/t/tovel-mcp"}}})",
         {Estado::OtraRuta, "/OPT/t/tovel-mcp"}},
        {JsonMcpServers, R"({"mcpServers":{"tovel":7}})", {Estado::OtraRuta}},
        {JsonOpencode,
         R"({"mcp":{"tovel":{"command":["/opt/t/tovel-mcp","-v"]}}})",
         {Estado::Conectado}},
        {JsonOpencode, R"({"mcp":{"tovel":{"command":[]}}})", {Estado::OtraRuta}},
        {Toml, "mcp_servers = 'x'", {}},
        {Toml, "mcp_servers = { tovel = { command = '/opt/t/tovel-mcp' } }", {Estado::Conectado}},
        {Toml, "[mcp_servers.tovel]\ncommand = 4", {Estado::OtraRuta}},
    };
    for (const auto& [formato, texto, estado] : casos)
        EXPECT_EQ(estado_de_config(formato, texto, servidor), estado) << texto;
    // Only the type is compared, which leaves any detail of the parse error free to change.
    EXPECT_EQ(estado_de_config(JsonMcpServers, "{} {}", servidor).tipo, Estado::Ilegible);
    EXPECT_EQ(estado_de_config(Toml, "[a", servidor).tipo, Estado::Ilegible);
}

TEST(Configuracion, JsonKeepsOrderRepeatedKeysAndNumbers) {
    // Numbers must stay as written: a double would turn 1.10 into 1.1 and lose digits of the long
    // one. Both "z" keys stay, as does the escape in "env"; only the command and the layout
    // change.
    EXPECT_EQ(bien(editar_config(JsonMcpServers,
                                 R"({"z":[1.10,1E+2,123456789012345678901234567890],"z":{},
            "mcpServers":{"tovel":{"command":"x","env":{"K":"\u00e9"}}},"a":[]})",
                                 servidor)),
              R"({
  "z": [
    1.10,
    1E+2,
    123456789012345678901234567890
  ],
  "z": {},
  "mcpServers": {
    "tovel": {
      "command": "/opt/t/tovel-mcp",
      "env": {
        "K": "\u00e9"
      }
    }
  },
  "a": []
}
)");
    const std::string opencode = bien(editar_config(JsonOpencode, " ", servidor));
    // Splitting on blanks and joining with nothing compares the content without its layout, which
    // works because no value here has a space.
    EXPECT_EQ(
        base::unir(base::palabras(opencode), ""),
        R"({"mcp":{"tovel":{"type":"local","command":["/opt/t/tovel-mcp"],"enabled":true}}})");
}

TEST(Configuracion, TomlKeepsEveryOtherByte) {
    // "@" stands for the quoted command. One line break goes before a new table: it ends an
    // unfinished last line, or leaves a blank one after a finished one. An inline table cannot be
    // extended by a later header, so there the entry goes inside the braces.
    const std::vector<std::pair<std::string, std::string>> casos{
        {"", "[mcp_servers.tovel]\ncommand = @\n"},
        {"# mío\nn = 0x1F\n\n[mcp_servers.otro]\ncommand = 'a'",
         "# mío\nn = 0x1F\n\n[mcp_servers.otro]\ncommand = 'a'\n[mcp_servers.tovel]\ncommand = "
         "@\n"},
        {"[mcp_servers.tovel]\r\ncommand  =  'ñ' # sí\r\nargs = []\r\n",
         "[mcp_servers.tovel]\r\ncommand  =  @ # sí\r\nargs = []\r\n"},
        {"[mcp_servers.tovel.env]\nK = '1'\n",
         "[mcp_servers.tovel.env]\nK = '1'\n\n[mcp_servers.tovel]\ncommand = @\n"},
        {"mcp_servers = { a = 1 }", "mcp_servers = { tovel.command = @, a = 1 }"},
        {"[mcp_servers]\ntovel = 5 # x\n", "[mcp_servers]\ntovel = { command = @ } # x\n"},
    };
    for (const auto& [antes, despues] : casos) {
        EXPECT_EQ(bien(editar_config(Toml, antes, R"(/a "b"\c)")),
                  base::reemplazar(despues, "@", R"("/a \"b\"\\c")"));
    }
}

TEST(Configuracion, RefusesWhatItCannotEditSafely) {
    // A comment would be lost when the JSON is written again, so it is refused. Shapes that merely
    // read as not connected above are errors here, since editing would have to overwrite them.
    const std::vector<std::tuple<FormatoConfig, std::string, std::string>> casos{
        {JsonMcpServers, "{} // comment", "no es JSON válido"},
        {JsonMcpServers, "[]", "no es un objeto JSON"},
        {JsonMcpServers, R"({"mcpServers":1})", "«mcpServers» no es un objeto"},
        {JsonOpencode, R"({"mcp":{"tovel":[]}})", "«tovel» no es un objeto"},
        {Toml, "mcp_servers = 'x'", "«mcp_servers» no es una tabla"},
    };
    for (const auto& [formato, texto, error] : casos)
        EXPECT_THAT(error_de(editar_config(formato, texto, servidor)), HasSubstr(error));
}

// Detects again at each call, so the change starts from the file as it is now. The agent's enum
// value is its index in the list, and std::get throws for an agent that is set up by commands.
CambioDeArchivo cambio_para(Agente agente) {
    const auto detectado = detectar_conexion().agentes[static_cast<size_t>(agente)];
    return std::get<CambioDeArchivo>(bien(preparar_cambio(detectado, servidor)));
}

TEST(Conexion, AFileIsChangedOnlyAsShownAndItsCopyIsNoMoreReadable) {
    const Ruta ruta = apoyo::escribir(ruta_config_agente(Agente::Gemini), R"({"key":"a"})");
    std::filesystem::permissions(ruta, std::filesystem::perms(0600));
    // Captured while the file holds "a", so applying it after the next write would undo someone
    // else's edit.
    const auto viejo = cambio_para(Agente::Gemini);
    apoyo::escribir(ruta, R"({"key":"b"})");
    EXPECT_THAT(error_de(aplicar(viejo)), HasSubstr("cambió mientras tanto"));
    EXPECT_EQ(apoyo::leer(ruta), R"({"key":"b"})");

    // A copy left from before must take both the replaced text and the file's 0600, or it would
    // expose the settings.
    const Ruta copia = apoyo::escribir(ruta.string() + ".tovel.bak", "older, and readable by all");
    bien(aplicar(cambio_para(Agente::Gemini)));
    EXPECT_EQ(apoyo::leer(copia), R"({"key":"b"})");
    EXPECT_EQ(estado_de_config(JsonMcpServers, apoyo::leer(ruta), servidor).tipo,
              Estado::Conectado);
    for (const Ruta& archivo : {ruta, copia})
        EXPECT_EQ(bien(plataforma::metadatos(archivo)).permisos, 0600U);

    // 0xFF never occurs in UTF-8, so the text cannot be edited without damage.
    apoyo::escribir(ruta, "\xFF\xFE{");
    EXPECT_THAT(error_de(preparar_cambio(detectar_conexion().agentes[2], servidor)),
                HasSubstr("sin riesgo"));
}

// A person may keep an agent's settings as a link into their own files; a link that appears after
// this program last wrote the file is not theirs to follow, and gives way to the file.
TEST(Conexion, ALinkedFileIsWrittenThroughOnlyWhenTheLinkWasThereFirst) {
    namespace fs = std::filesystem;
    const Ruta ruta = ruta_config_agente(Agente::Gemini);
    const Ruta propio = apoyo::escribir("dotfiles/gemini.json", R"({"key":"a"})");
    fs::create_directories(ruta.parent_path());
    // Made before the program has ever written this file, so it is the person's own link and must
    // survive.
    fs::create_symlink(fs::absolute(propio), ruta);
    bien(aplicar(cambio_para(Agente::Gemini)));
    EXPECT_TRUE(fs::is_symlink(ruta));
    EXPECT_EQ(estado_de_config(JsonMcpServers, apoyo::leer(propio), servidor).tipo,
              Estado::Conectado);

    const Ruta ajeno = apoyo::escribir("otro/secreto.json", R"({"k":1})");
    // The copy's time tells when the program last wrote. Moving it back a minute makes the next
    // link clearly newer, even where file times are coarse.
    fs::last_write_time(ruta.string() + ".tovel.bak",
                        fs::file_time_type::clock::now() - std::chrono::minutes(1));
    fs::remove(ruta);
    fs::create_symlink(fs::absolute(ajeno), ruta);
    bien(aplicar(cambio_para(Agente::Gemini)));
    EXPECT_FALSE(fs::is_symlink(ruta));
    EXPECT_EQ(estado_de_config(JsonMcpServers, apoyo::leer(ruta), servidor).tipo,
              Estado::Conectado);
    EXPECT_EQ(apoyo::leer(ajeno), R"({"k":1})");
}

TEST(Conexion, AMissingFileIsCreatedWithItsFolders) {
    apoyo::poner_variable("CODEX_HOME", apoyo::carpeta() / "a/b");
    bien(aplicar(cambio_para(Agente::Codex)));
    // No copy appears beside the file, as there was nothing to keep.
    EXPECT_THAT(apoyo::nombres_en("a/b"), testing::ElementsAre("config.toml"));
    EXPECT_TRUE(hay_agente_instalado());
}

TEST(Conexion, TheLineToCopyMeansTheSameToAShell) {
    const Argumentos raros{"a b", "$(echo no)", "it's", "", "x;y", "*", "\"\\", "~", "a=b"};
    // The script prints each argument followed by "|", so one that was split, expanded or dropped
    // would show. Its own path has spaces and parentheses, and must be quoted too.
    const Ruta programa =
        apoyo::escribir("Mis programas (2)/decir", "#!/bin/sh\nprintf '%s|' \"$@\"");
    std::filesystem::permissions(programa, std::filesystem::perms::owner_all);
    const auto fin =
        bien(plataforma::ejecutar({"sh", {"-c", linea_de_orden(programa.string(), raros)}}));
    EXPECT_EQ(fin.salida, base::unir(raros, "|") + "|");
    EXPECT_EQ(bloque_de_conexion(Agente::Claude, "/año/tovel-mcp"),
              "claude mcp add --scope user tovel -- /año/tovel-mcp");
}

TEST(Conexion, CommandsRunInOrderUntilOneFails) {
    const apoyo::Claude claude;
    claude.registrar("otro");
    const Argumentos poner = args_claude_add("/a b"), quitar = args_claude_remove();
    EXPECT_EQ(error_de(registrar({claude.programa(), {poner, quitar}})),
              "claude mcp add --scope user tovel -- '/a b': already exists");
    // That the removal succeeds shows that the failed add above stopped the list before its own
    // removal could run.
    EXPECT_EQ(bien(registrar({claude.programa(), {quitar, poner}})), "Removed\nAdded");
    EXPECT_EQ(claude.registrado(), "/a b");
    EXPECT_THAT(error_de(registrar({"/no/claude", {poner}})),
                HasSubstr("no se pudo ejecutar /no/claude"));
}

TEST(Diferencias, ShowChangesWithTwoLinesAround) {
    const auto texto = [](std::string antes, std::string despues) {
        std::string visto;
        // The two sides get different line endings, which must not count as changes.
        for (const auto& [signo, linea] : diferencias(base::reemplazar(antes, " ", "\n"),
                                                      base::reemplazar(despues, " ", "\r\n")))
            visto += static_cast<char>(signo) + linea;
        return visto;
    };
    EXPECT_EQ(texto("", "a b"), "+a+b");
    EXPECT_EQ(texto("a a", "a a"), "");
    EXPECT_EQ(texto("a", "a a"), " a+a");
    // Two lines are kept on either side of each change, so 1 and 6 are left out. Added lines come
    // before the removed ones, and nothing marks the gap between 5 and 7.
    EXPECT_EQ(texto("1 2 3 x 4 5 6 7 8 9", "1 2 3 y 4 5 6 7 8 z 9"), " 2 3+y-x 4 5 7 8+z 9");
}

}  // namespace
}  // namespace tovel::agentes
