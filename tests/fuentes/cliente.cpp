/*
 * Covers the client side of a remote source: the saved list of sources, the parser for the list of
 * pieces, and the calls that fetch a list or a piece's audio. The first two need just files and
 * text. The Remota tests talk to a FuenteRemota server, with tokens in an in-memory store, and
 * queue special replies on it to provoke each refusal. The messages are compared as text because
 * people get to see them.
 */
#include "fuentes/cliente.hpp"

#include "apoyo/apoyo.hpp"
#include "apoyo/llavero.hpp"
#include "plataforma/archivos.hpp"
#include "servicios/fuente.hpp"

namespace tovel::fuentes {
namespace {

using apoyo::bien;
using apoyo::error_de;
using servicios::FuenteRemota;

TEST(Fuentes, AnUnreadableFileIsKeptBeforeItIsReplaced) {
    const std::string incompleto = R"({"fuentes": [{"id": "f1", "nombre": "sin lista"}]})";
    apoyo::escribir("fuentes.json", incompleto);
    // The load without a notice gives the same empty list; the second form is how a caller learns
    // that the file was unreadable.
    EXPECT_THAT(Fuentes::cargar("."), testing::IsEmpty());
    std::optional<std::string> aviso;
    EXPECT_THAT(Fuentes::cargar(".", aviso), testing::IsEmpty());
    EXPECT_THAT(aviso.value_or(""), testing::HasSubstr("fuentes.json.ilegible"));
    bien(Fuentes::guardar(".", {}));
    EXPECT_EQ(apoyo::leer("fuentes.json"), "{\n  \"fuentes\": []\n}");
    EXPECT_EQ(bien(plataforma::metadatos("fuentes.json")).permisos, 0600u);

    const std::vector<Fuente> fuentes = {{"f1", "Ñ", "https://a"}, {"f3", "B", "https://b"}};
    bien(Fuentes::guardar(".", fuentes));
    EXPECT_EQ(Fuentes::cargar("."), fuentes);
    // The lowest free number is used: f1 and f3 are taken, which leaves f2.
    EXPECT_EQ(Fuentes::id_libre(fuentes), "f2");
    // Saving a second time made no further copy, since by then the file was readable.
    EXPECT_THAT(apoyo::nombres_en("."),
                testing::ElementsAre("fuentes.json", "fuentes.json.ilegible"));
    EXPECT_EQ(apoyo::leer("fuentes.json.ilegible"), incompleto);
}

TEST(Lista, IsReadWholeOrNotAtAll) {
    const auto piezas = bien(leer_lista(R"({"total": {}, "pieces": [
        {"id": "7", "title": null, "script": null, "audio": null, "status": {}},
        {"id": "8", "title": "T", "type": "corto", "status": {"name": "Lista"}, "priority": "1",
         "recordDate": "lunes", "script": "G", "action": "record", "uploadUrl": "u", "panelUrl": "p",
         "audio": [{"name": "a", "size": 3, "mimeType": "m", "url": "d"}]}]})"));
    const std::vector<Pieza> esperadas = {{.id = "7", .estado = EstadoPieza{}},
                                          {"8",
                                           "T",
                                           "corto",
                                           EstadoPieza{"Lista"},
                                           "1",
                                           "lunes",
                                           "G",
                                           "record",
                                           "u",
                                           {{"a", 3, "m", "d"}},
                                           "p"}};
    EXPECT_EQ(piezas, esperadas);
    EXPECT_EQ(bien(leer_lista(R"( [{"id": "7"}])")).size(), 1);
    EXPECT_EQ(bien(leer_lista("{}")).size(), 0);
    // One bad piece rejects the whole list, as do a null or repeated "pieces", an id that is a
    // number and a negative size. The error gives the line and column.
    for (const char* mala :
         {"", "null", R"({"pieces": null})", R"({"pieces": [], "pieces": []})", R"([{"id": 7}])",
          R"([{"id": "7", "audio": [{"name": "a", "url": "u", "size": -1}]}])"}) {
        EXPECT_THAT(error_de(leer_lista(mala)),
                    testing::MatchesRegex("formato: .* at line 1 column [0-9]+"))
            << mala;
    }
}

class Remota : public testing::Test {
protected:
    // Must stay above fuente, whose initializer asks this server for its address.
    FuenteRemota remota;
    apoyo::AlmacenEnMemoria almacen;
    const Fuente fuente{"f1", "Curso", remota.url_lista()};
};

TEST_F(Remota, EachRefusalHasItsMessage) {
    // Runs the request anew at each call, so every check below sees the token and the reply set
    // just before it.
    const auto mensaje = [&] { return texto_error(pedir_lista(fuente, almacen).error()); };
    EXPECT_THAT(mensaje(), testing::StartsWith("Esta fuente no tiene token"));
    bien(guardar_token(almacen, "f1", "otro"));
    EXPECT_THAT(mensaje(), testing::StartsWith("El token no vale"));
    remota.servidor().responder("/piezas", {403, R"({"message": "solo lectura"})"});
    EXPECT_EQ(mensaje(), "Sin permiso para esto: solo lectura");
    // The body has 300 characters and the message keeps the first 200, so a long error page cannot
    // flood it.
    remota.servidor().responder("/piezas", {500, std::string(300, 'x')});
    EXPECT_EQ(mensaje(), "La fuente respondió 500: " + std::string(200, 'x'));

    const std::string en_claro = "red: la dirección debe empezar por https://";
    EXPECT_EQ(error_de(pedir_lista("http://example.org", "t")), en_claro);
    EXPECT_EQ(error_de(subir_toma("http://example.org", "t", apoyo::escribir("a.wav", "x"))),
              en_claro);
}

TEST_F(Remota, APiecesAudioLandsInItsFolderUnderSafeAndDistinctNames) {
    // Stored with a stray space and newline, as a pasted token may be. The downloads below work
    // because these are trimmed.
    bien(guardar_token(almacen, "f1", fmt::format(" {}\n", FuenteRemota::token)));
    remota.poner_piezas(
        {{.id = "p",
          .audio = {remota.alojar("../voz/toma 1?.wav", "uno"), remota.alojar("toma 1*.wav", "dos"),
                    remota.alojar("..", "tres"), remota.alojar("ya.wav", "nuevo")}}});
    apoyo::escribir("g/audio", "de otro tamaño");
    // Five bytes, just like "nuevo". A file with the same name and size counts as already
    // downloaded, so it is returned with its old content.
    apoyo::escribir("g/ya.wav", "igual");

    std::vector<std::string> bajados;
    for (const auto& ruta : bien(descargar_pieza(fuente, "p", almacen, "g"))) {
        bajados.push_back(ruta.string() + '=' + apoyo::leer(ruta));
    }
    // A file of that name and another size is something else, such as a take: it stays.
    EXPECT_THAT(bajados, testing::ElementsAre("g/toma 1_.wav=uno", "g/toma 1_ (2).wav=dos",
                                              "g/audio (2)=tres", "g/ya.wav=igual"));
    EXPECT_EQ(apoyo::leer("g/audio"), "de otro tamaño");
    // A second download finds "audio (2)" with the right size and reuses it, so repeats do not
    // pile up as "(3)".
    EXPECT_EQ(bien(descargar_pieza(fuente, "p", almacen, "g")).at(2), "g/audio (2)");
    EXPECT_THAT(error_de(descargar_pieza(fuente, "otra", almacen, "g")),
                testing::StartsWith("La pieza ya no está"));

    remota.servidor().responder("/audio/0", {404, "no"});
    EXPECT_EQ(error_de(descargar_pieza(fuente, "p", almacen, "h")), "No existe: no");
    // The folder is not left behind when the first download fails.
    EXPECT_FALSE(std::filesystem::exists("h"));
}

}  // namespace
}  // namespace tovel::fuentes
