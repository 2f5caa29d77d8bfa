/*
 * Runs the real `tovel-mcp` program and judges it from outside, by its output lines, exit code,
 * error text and the files it leaves. `servir` covers conversations whose whole input is known
 * beforehand. The test that stops the server in the middle of a call keeps a live process instead
 * and waits for answers between steps. The last test lets a Node client drive the server while a
 * queue opened here plays the editor's side.
 */
#include <csignal>

#include "apoyo/apoyo.hpp"
#include "apoyo/medios.hpp"
#include "base/texto.hpp"
#include "cola/archivo.hpp"
#include "cola/cola.hpp"
#include "plataforma/procesos.hpp"
#include "proyecto/estado.hpp"

namespace tovel::mcp {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// Runs the server through a shell, which applies the redirections.
plataforma::FinDeProceso servir(std::string_view entrada, const std::string& redirecciones = {}) {
    // The program path travels as `$0` and is quoted there, so spaces in it do no harm, while
    // `redirecciones` is shell text and is pasted in raw. `exec` replaces the shell, so the exit
    // code is the server's own. A `<` redirection takes the place of `entrada`.
    return apoyo::bien(plataforma::ejecutar(
        {.programa = "sh",
         .argumentos = {"-c", "exec \"$0\" " + redirecciones, apoyo::programa("tovel-mcp")}},
        {.entrada = entrada}));
}

TEST(Servidor, GoesOnAfterAnyLineOfText) {
    const std::string larga(100'000, 'x');
    // The first line ends in CRLF and the last has no line end at all, yet both must be answered.
    // The 100,000-character id has to come back whole, so no fixed line buffer may cut it.
    const auto fin = servir(
        "{\"id\":1,\"method\":\"ping\"}\r\n\n{\"id\":2\n[{\"id\":3,\"method\":\"ping\"}]\n"
        "{\"method\":\"ping\",\"id\":\"" +
        larga + "\"}");
    EXPECT_EQ(fin.codigo, 0);
    EXPECT_THAT(base::lineas(fin.salida),
                ElementsAre(StartsWith(R"({"id":1,)"), StartsWith(R"({"error":{"code":-32700,)"),
                            HasSubstr(larga)));
}

// Bytes that are not text end the conversation without a word, whatever follows them.
TEST(Servidor, EndsQuietlyAtALineThatIsNotText) {
    // A stray byte inside a line, a two-byte character cut short by the line end, and the same
    // half character glued to the front of the next request.
    for (const char* mala : {"{\"id\":2,\"method\":\"\xff\"}\n", "\xc3\n", "\xc3"}) {
        const auto fin = servir(std::string("{\"id\":1,\"method\":\"ping\"}\n") + mala +
                                "{\"id\":3,\"method\":\"ping\"}\n");
        // Only the request before the bad bytes is answered. The end counts as a normal one: exit
        // code 0 and an empty error output.
        EXPECT_EQ(fin.codigo, 0);
        EXPECT_THAT(base::lineas(fin.salida), ElementsAre(StartsWith(R"({"id":1,)"))) << mala;
        EXPECT_EQ(fin.errores, "");
    }
}

TEST(Servidor, AnswersALineTooLongToReadAndGoesOn) {
    // 64 MiB of spaces plus one more makes the line a single byte too long. The request behind it
    // shows that the rest of the long line is skipped up to its line end.
    apoyo::escribir("entrada", std::string(size_t{64} << 20, ' ') + " \n" +
                                   R"({"id":1,"method":"ping"})" + "\n");
    const auto fin = servir("", "< entrada");
    EXPECT_EQ(fin.codigo, 0);
    // The id is null because the line was never parsed.
    EXPECT_THAT(base::lineas(fin.salida),
                ElementsAre(R"({"error":{"code":-32600,"message":"la línea pasa de 64 MiB y no )"
                            R"(se leyó"},"id":null,"jsonrpc":"2.0"})",
                            StartsWith(R"({"id":1,)")));
}

TEST(Servidor, ReportsAnInputThatCannotBeRead) {
    // The shell can open a directory for reading, so the server does start; it is its first read
    // that fails. Unlike bad text, this gives exit code 1 and a message.
    const auto fin = servir("", "< .");
    EXPECT_EQ(fin.codigo, 1);
    EXPECT_THAT(fin.errores, HasSubstr("tovel-mcp: stdin: "));
}

TEST(Servidor, WorksToTheEndWhenNobodyListens) {
    // Every write to `/dev/full` fails for lack of space. The second request comes after an answer
    // that could not be delivered, and its project file must exist all the same.
    const auto fin = servir(
        R"({"id":1,"method":"ping"})"
        "\n"
        R"({"id":2,"method":"tools/call","params":{"name":"nuevo","arguments":{"proyecto":"a.tovel"}}})",
        "> /dev/full");
    EXPECT_EQ(fin.codigo, 0);
    EXPECT_TRUE(plataforma::es_archivo("a.tovel"));
}

TEST(Servidor, AServerStoppedDuringACallLeavesNoUnfinishedFile) {
    auto servidor = apoyo::bien(plataforma::Proceso::lanzar({apoyo::programa("tovel-mcp")}));
    // Sends one call as one line and does not wait for its answer; the result only says whether
    // the line could be written.
    const auto llamar = [&](int id, std::string_view herramienta, std::string_view argumentos) {
        return servidor.escribir(
            fmt::format(R"({{"jsonrpc":"2.0","id":{},"method":"tools/call","params":{{"name":"{}",)"
                        R"("arguments":{}}}}})"
                        "\n",
                        id, herramienta, argumentos));
    };
    ASSERT_TRUE(llamar(1, "nuevo", R"({"proyecto":"p.tovel","ancho":64,"alto":48})"));
    // The 900 seconds of text make the render long enough to be caught at work.
    ASSERT_TRUE(
        llamar(2, "texto", R"({"proyecto":"p.tovel","texto":"Hola","en":0,"duracion":900})"));
    // Both answers are read before the folder is listed, so that `antes` already holds everything
    // the first two calls write.
    for (int respuesta = 0; respuesta < 2; ++respuesta) {
        ASSERT_TRUE(servidor.leer_linea(std::chrono::seconds(30)));
    }
    const auto antes = apoyo::nombres_en(".");
    ASSERT_TRUE(llamar(3, "render", R"({"proyecto":"p.tovel","salida":"s.mp4"})"));
    // A new name in the folder shows that the render has begun writing. A signal sent earlier
    // could arrive before there was anything to clean up.
    ASSERT_TRUE(apoyo::esperar([&] { return apoyo::nombres_en(".") != antes; }));
    // Two signals in a row: a second one must not cut short the cleanup begun by the first.
    kill(static_cast<pid_t>(servidor.id()), SIGTERM);
    kill(static_cast<pid_t>(servidor.id()), SIGTERM);
    // The exit code is 128 + 15 = 143, the shell's convention for a process ended by SIGTERM,
    // although the server tidies up first.
    EXPECT_EQ(servidor.esperar().codigo, 128 + SIGTERM);
    EXPECT_EQ(apoyo::nombres_en("."), antes);
    // The cancelled render still leaves one entry in the register, with its outcome and the
    // program that ran it.
    const auto registro = proyecto::renders::leer_de_proyecto(apoyo::carpeta_datos(), {}, 9);
    ASSERT_EQ(registro.size(), 1U);
    EXPECT_EQ(std::tie(registro[0].resultado, registro[0].por),
              std::tuple("cancelado", "tovel-mcp"));
}

TEST(Servidor, TheOfficialClientBuildsRendersAndWorksTheQueue) {
    apoyo::crear_video("toma.mp4", {.segundos = 2});
    // The note is queued before the client starts, because the client is to find it and answer it.
    // Its project path must match the file that the client creates.
    cola::Cola del_editor(cola::ruta_cola(apoyo::carpeta_datos()));
    auto nota = cola::Linea::del_editor("nota", "n1");
    nota.proyecto = apoyo::carpeta() / "clase.tovel";
    nota.poner_texto("Quita el principio");
    apoyo::bien(del_editor.anadir_linea(nota));

    const auto fin = apoyo::bien(plataforma::ejecutar(
        {.programa = "node",
         .argumentos = {apoyo::en_fuentes("tests/mcp/cliente.mjs"), apoyo::en_dependencias("node"),
                        apoyo::programa("tovel-mcp")}}));
    ASSERT_TRUE(fin.bien()) << fin.errores;

    // Two seconds of video at 30 frames a second are 60 frames. Without the first second 30
    // remain, and the first of them carries number 30.
    const auto fotogramas = apoyo::fotogramas_de("clase.mp4");
    ASSERT_EQ(fotogramas.size(), 30u);
    EXPECT_EQ(fotogramas.front().numero(), 30);

    // The editor sees what the agent said.
    ASSERT_TRUE(apoyo::esperar([&] {
        del_editor.releer();
        return !del_editor.tomar_avisos().empty();
    }));
    // The note must have been closed with the words the agent gave.
    EXPECT_EQ(del_editor.notas().at(0).estado, cola::EstadoNota::Hecha);
    EXPECT_EQ(del_editor.notas().at(0).detalle, "quitado el primer segundo");
}

}  // namespace
}  // namespace tovel::mcp
