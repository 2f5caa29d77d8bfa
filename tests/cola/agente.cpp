// The queue from the agent's side.

#include <fstream>

#include <unistd.h>

#include "apoyo/apoyo.hpp"
#include "cola/archivo.hpp"
#include "cola/linea.hpp"
#include "cola/notas.hpp"
#include "plataforma/archivos.hpp"

namespace tovel::cola {
namespace {

using apoyo::bien;
using testing::ElementsAre;
using testing::IsEmpty;

json::Valor valor(std::string_view texto) {
    return bien(json::leer(texto));
}

TEST(Notas, KeepUnknownKeysAndGainAHistory) {
    // A queue that does not exist yet reads as empty and is not an error.
    EXPECT_THAT(bien(leer_notas("cola.jsonl")), IsEmpty());
    apoyo::escribir("cola.jsonl", R"({"tipo":"nota","id":"a"}
        {"tipo":"nota","id":"b","nueva":1,"adjuntos":["1"],"estado":"hecha"}
        ["nota","c"]
        {"tipo":"nota","id":7}
        {"tipo":"estado","id":"b","estado":"en-curso","detalle":"x","por":"yo"}
        {"tipo":"estado","id":"b","estado":"pregunta","en":"hoy"}
        {"tipo":"respuesta","id":"b","texto":"sí","adjuntos":["1","2"],"enlaces":[]}
        {"tipo":"borrada","id":"a"}
        {"tipo":"pedido","id":"a"})");
    // The list and the number 7 as an id are passed over without spoiling their neighbours. Note
    // "a" was deleted and then made again by the last line, yet it comes first and starts with an
    // empty history. In "b" the reply puts the state back to "pendiente", and "x" outlives a later
    // state that brings no detail. Attachments ["1"] and ["1","2"] merge into ["1","2"], while the
    // history keeps the reply's own list as it came.
    EXPECT_THAT(
        bien(leer_notas("cola.jsonl")),
        ElementsAre(valor(R"({"tipo":"pedido","id":"a","estado":"pendiente","historial":[]})"),
                    valor(R"({"tipo":"nota","id":"b","nueva":1,"adjuntos":["1","2"],
        "estado":"pendiente","detalle":"x","respuestas":["sí"],"historial":[
            {"estado":"en-curso","detalle":"x","por":"yo"},{"estado":"pregunta","en":"hoy"},
            {"respuesta":"sí","en":null,"adjuntos":["1","2"]}]})")));
}

TEST(Notas, ALineThatGivesAKeyTwiceIsNoNote) {
    apoyo::escribir("cola.jsonl", R"({"tipo":"nota","id":"a","id":"b"}
        {"tipo":"nota","id":"c","texto":"uno","texto":"dos"}
        {"tipo":"nota","id":"d"})");
    // Neither the first nor the last of the two values wins: the whole line is dropped, whether
    // the repeated key is the id or the text.
    EXPECT_THAT(
        bien(leer_notas("cola.jsonl")),
        ElementsAre(valor(R"({"tipo":"nota","id":"d","estado":"pendiente","historial":[]})")));
}

TEST(Notas, OnlyAQueueOfThePersonsOwnIsReadOrWritten) {
    const Ruta fuera = apoyo::escribir("fuera.txt", "mío\n");
    std::filesystem::create_symlink(fuera, "cola.jsonl");
    const json::Valor registro = json::Objeto{{"tipo", "estado"}, {"id", "a"}};
    // Reading, appending and following are separate ways into the file, so the link has to be
    // refused in all three.
    for (const std::string& error : {apoyo::error_de(leer_notas("cola.jsonl")),
                                     apoyo::error_de(anadir_registro("cola.jsonl", registro)),
                                     apoyo::error_de(Seguidor::abrir("cola.jsonl"))}) {
        EXPECT_THAT(error, testing::StartsWith("cola.jsonl es un enlace"));
    }
    // An append that followed the link would have added its line here.
    EXPECT_EQ(apoyo::leer(fuera), "mío\n");

    // With the link gone, the append below has to create the file itself, which is what lets its
    // permissions be checked.
    bien(plataforma::borrar("cola.jsonl"));
    bien(anadir_registro("cola.jsonl", registro));
    EXPECT_EQ(bien(plataforma::metadatos("cola.jsonl")).permisos, 0600u);
    // Giving a file to another user takes root. Root could read the file regardless of its
    // permissions, so the refusal must come from comparing the owner.
    if (geteuid() == 0) {
        ASSERT_EQ(chown("cola.jsonl", 65534, 65534), 0);
        EXPECT_THAT(apoyo::error_de(leer_notas("cola.jsonl")), testing::HasSubstr("otro usuario"));
    }
}

TEST(Notas, AQueueBeyondAnyPersonsNotesIsRefusedWithoutReadingIt) {
    apoyo::escribir("cola.jsonl", R"({"tipo":"nota","id":"a"})");
    // The file grows to one byte past the limit without its bytes being written out. Its first
    // line is still a good note, so the refusal can come only from the size.
    std::filesystem::resize_file("cola.jsonl", maximo_de_cola + 1);
    EXPECT_THAT(apoyo::error_de(leer_notas("cola.jsonl")), testing::HasSubstr("pasa de 16 MB"));
}

TEST(Notas, EachKindHasItsLine) {
    // The cases cover what is left out as much as what is shown: a track without a clip is not
    // written, an arrow needs an end time, and a missing project becomes "-". Project paths are
    // cut at either kind of slash. 59.96 s rounds to 60.0 before it is split, hence 01:00,0 and
    // not 00:60,0.
    const std::pair<const char*, const char*> casos[] = {
        {R"({"accion":"proyecto-nuevo","tipo_proyecto":"short","carpeta":"/c","enlaces":[1,2]})",
         " [proyecto-nuevo short] /c · 2 enlaces :: "},
        {R"({"accion":"editar-con-referencia","proyecto":"C:\\v\\p.tovel","clip":"c1"})",
         " [editar-con-referencia] p.tovel · clip c1 :: "},
        {R"({"id":"n1","tipo":"nota","proyecto":"/v/p.tovel","t":59.96,"fin":83.5,"clip":"c1",
             "pista":"v1","alcance":"clip","archivo":"/v/t.mp4","adjuntos":[1],"texto":"Corta"})",
         "n1 [nota] p.tovel línea 01:00,0 → 01:23,5 · clip c1 (v1) · solo este clip · t.mp4 · "
         "1 adjunto :: Corta"},
        {R"({"proyecto":"p","pista":"v1","t":1,"proyecto_cambiado":true})",
         " [] p línea 00:01,0 · el proyecto cambió desde la nota :: "},
        {R"({"id":"n2","tipo":"nota"})", "n2 [nota] -  :: "}};
    for (const auto& [nota, texto] : casos) EXPECT_EQ(texto_de_nota(valor(nota)), texto);
}

TEST(Notas, KnowWhetherTheirProjectChanged) {
    const Ruta proyecto = apoyo::escribir("p.tovel", "a");
    const Linea linea{.proyecto = proyecto, .version = Version::de_archivo(proyecto, 1)};
    // The hash is stored inside notes, so computing it another way would make projects look
    // changed when they are not.
    EXPECT_EQ(linea.version.value().hash, "af63dc4c8601ec8c");
    // Builds the note afresh at each call, so that a mark from an earlier check cannot pass for
    // the new answer.
    const auto cambiado = [&] {
        json::Valor nota = json::a_valor(linea);
        marcar_proyecto_cambiado(nota);
        return nota["proyecto_cambiado"].booleano();
    };
    EXPECT_EQ(cambiado(), false);
    // "b" is as long as "a", so the size alone would not reveal this change.
    apoyo::escribir(proyecto, "b");
    EXPECT_EQ(cambiado(), true);
    std::filesystem::remove(proyecto);
    // A project that cannot be read gives no answer, which differs from "unchanged".
    EXPECT_EQ(cambiado(), std::nullopt);
}

TEST(Seguidor, GivesOnlyWholeNewLinesAlsoOfAQueueMadeAgain) {
    const Ruta ruta = apoyo::escribir("cola.jsonl", "{\"id\":\"vieja\"}\n");
    // Following starts at the end of the file, so "vieja" is not handed over.
    auto seguidor = bien(Seguidor::abrir(ruta));
    const auto tras = [&](std::string_view bytes) {
        // The stream is a temporary that closes at the end of this statement, so the bytes are in
        // the file before the follower reads it.
        std::ofstream(ruta, std::ios::app) << bytes;
        return bien(seguidor.nuevos());
    };
    EXPECT_THAT(tras(""), IsEmpty());
    // 0xC3 is the first half of the two-byte "ñ". The piece must be kept as bytes until its line
    // ends, since it is not valid UTF-8 by itself.
    EXPECT_THAT(tras("{\"id\":\"\xC3"), IsEmpty());
    // These bytes finish the "ñ" line, add a line that is dropped for its invalid byte, and leave
    // "{}" waiting for its line break.
    EXPECT_THAT(tras("\xB1\"}\n{\"id\":\"\xFF\"}\n{}"), ElementsAre(valor(R"({"id":"ñ"})")));
    EXPECT_THAT(tras("\n"), ElementsAre(valor("{}")));

    std::filesystem::remove(ruta);
    EXPECT_THAT(bien(seguidor.nuevos()), IsEmpty());
    // The new file is read from its start, so the old position must not be carried over to it.
    EXPECT_THAT(tras("{\"id\":\"otra\"}\n"), ElementsAre(valor(R"({"id":"otra"})")));
}

}  // namespace
}  // namespace tovel::cola
