// The queue from the editor's side.

#include "apoyo/apoyo.hpp"
#include "cola/archivo.hpp"
#include "cola/cola.hpp"
#include "cola/enlaces.hpp"

namespace tovel::cola {
namespace {

using apoyo::bien;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Linea, IsCompactInDeclaredOrderAndStrictAboutTypes) {
    // An unknown key, a null end and an empty list leave no trace in the output, whereas an empty
    // "version" counts as given and is written with its defaults. The order is that of the type,
    // not of the input, and 3 becomes 3.0.
    const auto linea = bien(Linea::desde_json(
        R"({"por":"yo","version":{},"t":3,"fin":null,"x":{},"enlaces":[],"id":"n1","tipo":"nota"})"));
    EXPECT_EQ(linea.a_json(),
              R"({"tipo":"nota","id":"n1","t":3.0,)"
              R"("version":{"bytes":0,"modificado":"","duracion":0.0},"por":"yo"})");
    // Key names are case-sensitive, nothing may follow the object, and a list cannot be null
    // although the optional "fin" above can.
    for (const char* mala : {R"({"Tipo":"nota","id":"n1"})", R"({"tipo":"a","id":"b"} x)",
                             R"({"tipo":"a","id":"b","adjuntos":null})"}) {
        EXPECT_FALSE(Linea::desde_json(mala)) << mala;
    }
}

TEST(Enlaces, AreFoundWithoutTheSentenceAroundThem) {
    // A closing bracket belongs to the address only if it was opened inside it: "d_(e)" keeps its
    // own, while "x)" loses the one from the sentence. A scheme with nothing but a dot after it is
    // no link, "|" ends an address, and the repeated a.es/x is given once. The scheme matches in
    // capitals too, and the address keeps its spelling.
    EXPECT_THAT(extraer_enlaces("Mira (http://a.es/x), «HTTPS://B.es/ñ» y http://c.es/d_(e)…!\u00A0"
                                "[http://f.es.] http:// http://. http://a.es/x|https://g"),
                ElementsAre("http://a.es/x", "HTTPS://B.es/ñ", "http://c.es/d_(e)", "http://f.es",
                            "https://g"));
}

TEST(Cola, FoldsStatesRepliesAndDeletions) {
    apoyo::escribir("cola.jsonl", R"({"tipo":"estado","id":"b","estado":"hecha"}
        {"tipo":"nota","id":"a","texto":"vieja"}
        {"tipo":"pedido","id":"b","texto":"ver http://x","adjuntos":["1"],"alcance":"clip"}
        {"tipo":"estado","id":"b","estado":"en-curso","detalle":"¿cuál?"}
        {"tipo":"estado","id":"b","estado":"pregunta"}
        {"tipo":"borrada","id":"a"}
        {"tipo":"respuesta","id":"a","texto":"tarde"})");
    Cola cola("cola.jsonl");
    NotaCola b{.id = "b",
               .texto = "ver http://x",
               .adjuntos = {"1"},
               .enlaces = {"http://x"},
               .detalle = "¿cuál?",
               .solo_clip = true,
               .estado = EstadoNota::Pregunta};
    // The late reply does not bring the deleted "a" back. The link of "b" was taken from its text,
    // since its line lists none.
    EXPECT_THAT(cola.notas(), ElementsAre(b));

    // The reply names y before x, but x is already known, so just y is added, at the end.
    bien(cola.responder("b", "http://y o http://x"));
    // A blank reply leaves no text among the answers, yet its new attachment "2" still counts.
    bien(cola.responder("b", " ", {"1", "2"}));
    // The id is used again after its deletion: the note returns without its old text "vieja".
    bien(cola.anadir_linea({"nota", "a"}));
    b.estado = EstadoNota::Pendiente;
    b.respuestas = {"http://y o http://x"};
    b.enlaces.push_back("http://y");
    b.adjuntos.push_back("2");
    EXPECT_THAT(cola.notas(), ElementsAre(NotaCola{"a"}, b));
    bien(cola.borrar("b"));
    EXPECT_THAT(cola.notas(), ElementsAre(NotaCola{"a"}));
}

TEST(Cola, ABadByteOrATornLineCostsOnlyItself) {
    apoyo::escribir(
        "cola.jsonl",
        "{\"tipo\":\"nota\",\"id\":\"\xFF\"}\n{\"tipo\":\"nota\",\"id\":\"a\"}\r\n{\"tip");
    Cola cola("cola.jsonl");
    // The file ends in a torn line without a line break. Unless the append starts a line of its
    // own, "b" would be glued to that stump and lost with it.
    bien(cola.anadir_linea({"nota", "b"}));
    EXPECT_THAT(cola.notas(), ElementsAre(NotaCola{"a"}, NotaCola{"b"}));
    EXPECT_EQ(bien(leer_registros("cola.jsonl")).size(), 2u);
}

TEST(Cola, FollowsOtherWritersAndReportsEachNewNoticeOnce) {
    const Ruta ruta = apoyo::escribir("cola.jsonl", R"({"tipo":"aviso","id":"a1"})");
    // Atomic because the callback may run on another thread while the test waits here.
    std::atomic<bool> llamado = false;
    Cola cola(ruta, [&] { llamado = true; });
    // "a1" was there before the queue was opened, so it counts as old and not as a change.
    EXPECT_FALSE(cola.releer());
    // Written without going through the Cola object, as another process would do it.
    bien(anadir_registro(ruta, json::Objeto{{"tipo", "aviso"}, {"id", "a2"}, {"texto", "Listo"}}));
    ASSERT_TRUE(apoyo::esperar([&] { return llamado.load(); }));
    EXPECT_TRUE(cola.releer());
    EXPECT_THAT(cola.tomar_avisos(), ElementsAre(AvisoCola{"a2", "Listo"}));

    bien(cola.anadir_linea(Linea::del_editor("nota")));
    // Taking the notices empties the list, so "a2" does not come a second time.
    EXPECT_THAT(cola.tomar_avisos(), IsEmpty());
    EXPECT_EQ(cola.notas().size(), 1u);
    std::filesystem::remove(ruta);
    // Both must hold in the same poll: a reread that reports a change and leaves no notes.
    EXPECT_TRUE(apoyo::esperar([&] { return cola.releer() && cola.notas().empty(); }));
}

TEST(Cola, AFailureKeepsTheNotesAndIsReported) {
    Cola cola("datos/cola.jsonl");
    bien(cola.anadir_linea({"nota", "a"}));
    std::filesystem::remove(cola.ruta());
    // A folder in the place of the file makes the write fail even for root, which permissions
    // would not do.
    std::filesystem::create_directory(cola.ruta());
    const auto error = apoyo::error_de(cola.borrar("a"));
    EXPECT_THAT(error, testing::StartsWith("No se pudo escribir la cola: "));
    EXPECT_EQ(cola.error(), error);
    // The deletion did not reach the file, so the note must stay in memory as well.
    EXPECT_EQ(cola.notas().size(), 1u);
}

}  // namespace
}  // namespace tovel::cola
