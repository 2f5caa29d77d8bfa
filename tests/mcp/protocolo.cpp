/*
 * Checks the protocol layer by handing `responder` one line of JSON text at a time and comparing
 * the answer it returns, with no server process in between. Requests about methods and tools go
 * through `resultado_de`, which wraps them and unpacks the result, while the raw cases compare
 * whole answers as text. Failed tool calls are compared with what `fallida` builds. An executor
 * can be passed in place of `cli::ejecutar`, so that a command can throw or report progress on
 * demand.
 */
#include "mcp/protocolo.hpp"

#include "apoyo/apoyo.hpp"
#include "cli/progreso.hpp"
#include "i18n/i18n.hpp"

namespace tovel::mcp {
namespace {

using json::Valor;
using testing::HasSubstr;

// Both texts are pasted into the request as they stand, so `parametros` has to be valid JSON and
// `metodo` must need no escaping. The request carries an id and therefore expects an answer:
// `value()` throws if `responder` gives none.
Valor resultado_de(std::string_view metodo, std::string_view parametros,
                   const Ejecutor& ejecutar = cli::ejecutar) {
    const auto peticion =
        fmt::format(R"({{"id":1,"method":"{}","params":{}}})", metodo, parametros);
    return apoyo::bien(json::leer(responder(peticion, ejecutar).value()))["result"];
}

// A failed tool call is still a normal result: one text item in `content` and `isError` set, not a
// JSON-RPC `error` object.
Valor fallida(const char* texto) {
    const Valor contenido = json::Objeto{{"type", "text"}, {"text", texto}};
    return json::Objeto{{"content", json::Lista(1, contenido)}, {"isError", true}};
}

TEST(Protocolo, AnswersOnlyRequests) {
    // None of these is a request: three blank lines, one of them a no-break space, a number, an
    // object without a method, and a notification, which has a method but no id.
    for (const char* linea :
         {"", " \r", "\u00a0", "3", "{}", R"({"method":"notifications/initialized"})"}) {
        EXPECT_EQ(responder(linea), std::nullopt) << linea;
    }
    // Answers are compared as text, so key order and number spelling count: the id `2.0` must not
    // come back as `2`. An id that is present but null still gets an answer, unlike a missing one.
    // In `{} x` the extra character is the fourth, hence column 4.
    const std::pair<const char*, const char*> casos[] = {
        {R"({"method":"ping","id":null})", R"({"id":null,"jsonrpc":"2.0","result":{}})"},
        {R"({"method":"ping","id":2.0})", R"({"id":2.0,"jsonrpc":"2.0","result":{}})"},
        {R"({"id":"a","method":"Ping"})",
         R"({"error":{"code":-32601,"message":"método desconocido: Ping"},"id":"a","jsonrpc":"2.0"})"},
        {"{} x", R"({"error":{"code":-32700,"message":"trailing characters at line 1 column 4"},)"
                 R"("id":null,"jsonrpc":"2.0"})"},
        {R"([{"id":1,"method":"ping"}])",
         R"({"error":{"code":-32600,"message":"no se admiten lotes: manda cada petición en su )"
         R"(propia línea"},"id":null,"jsonrpc":"2.0"})"},
    };
    for (const auto& [linea, respuesta] : casos) EXPECT_EQ(responder(linea), respuesta);
}

TEST(Protocolo, EchoesTheVersionOfTheClient) {
    EXPECT_EQ(resultado_de("initialize", R"({"protocolVersion":"2024-11-05"})")["protocolVersion"],
              "2024-11-05");
    // A version that is not a string cannot be echoed, so the server names its own.
    const Valor saludo = resultado_de("initialize", R"({"protocolVersion":3})");
    EXPECT_EQ(saludo["protocolVersion"], "2025-06-18");
    // The braces belong to the text that the agent reads and must arrive unreplaced.
    EXPECT_THAT(saludo["instructions"].texto_o(), HasSubstr("cambiando {objeto} y"));
}

TEST(Protocolo, ListsAToolInTheCurrentLanguage) {
    // The language has to change before the list is asked for, because the descriptions are
    // expected in English.
    i18n::cambiar_idioma("en");
    // The tool is picked by position, the third in the list, so a tool added or moved ahead of it
    // breaks this expectation even if its own schema stays the same.
    EXPECT_EQ(
        json::a_texto(resultado_de("tools/list", "null")["tools"].elementos().at(2)),
        R"({"description":"Which layers show and what plays at a moment of the timeline.",)"
        R"("inputSchema":{"properties":{)"
        R"("proyecto":{"description":"Path of the *.tovel project","type":"string"},)"
        R"json("tiempo":{"description":"Seconds (83.5) or mm:ss","type":["string","number"]}},)json"
        R"("required":["proyecto","tiempo"],"type":"object"},"name":"en"})");
}

TEST(Protocolo, AToolRefusesNumbersThatNoProjectCanUse) {
    // Creates the project that the refused call will aim at; its bytes are kept to prove that the
    // refusal wrote nothing.
    resultado_de("tools/call", R"({"name":"nuevo","arguments":{"proyecto":"p.tovel"}})");
    const auto antes = apoyo::leer("p.tovel");
    // 1e308 still fits in a double, so it gets through the JSON parser, and the refusal has to
    // come from the range check on the start time.
    const Valor resultado = resultado_de(
        "tools/call",
        R"({"name":"texto","arguments":{"proyecto":"p.tovel","texto":"x","en":1e308}})");
    EXPECT_EQ(resultado["isError"], true);
    EXPECT_THAT(resultado["content"][0]["text"].texto_o(), HasSubstr("inicio 1e+308: va de"));
    EXPECT_EQ(apoyo::leer("p.tovel"), antes);
}

TEST(Protocolo, WhateverFailsInACallIsItsResult) {
    // The first case fails on its arguments before its unknown name is looked at. Parameters that
    // are not an object give an empty name. `info` without arguments gets as far as its missing
    // field, so leaving `arguments` out is not an error in itself.
    const std::pair<const char*, const char*> casos[] = {
        {R"({"name":"nada","arguments":null})", "los argumentos tienen que ser un objeto"},
        {"7", "no hay una herramienta «»"},
        {R"({"name":"publicar"})", "no hay una herramienta «publicar»"},
        {R"({"name":"cola_vigilar"})", "no hay una herramienta «cola_vigilar»"},
        {R"({"name":"info"})", "argumentos de «info»: missing field `proyecto`"},
        {R"({"name":"cola_ver","arguments":{"id":"n1"}})", "no existe la nota n1"},
        // What the agent sent may come from a foreign project: shown, it sets nothing.
        {R"({"name":"\u001b]52;c;eA==\u0007"})", "no hay una herramienta «␛]52;c;eA==␇»"},
    };
    for (const auto& [parametros, error] : casos) {
        EXPECT_EQ(resultado_de("tools/call", parametros), fallida(error));
    }
    // The exception text holds a byte that is not UTF-8. It must come back as the replacement
    // character, since the answer has to be valid JSON text.
    const auto lanzar = [](const cli::Orden&) -> Resultado<cli::SalidaOrden> {
        throw std::runtime_error("roto \xff");
    };
    EXPECT_EQ(resultado_de("tools/call", R"({"name":"estado"})", lanzar),
              fallida("error inesperado: roto \ufffd"));
}

/// A long job run by a tool shows its progress lines to the agent that asked for progress, each in
/// a notification whose progress counts up, before the answer; without a token, it is told nothing.
TEST(Protocolo, ACallThatAskedForProgressIsToldEachLineOfItsJob) {
    // Stands in for the real command: three progress steps, of which the second repeats the first,
    // then a normal output. Two notices are therefore expected.
    const auto trabajar = [](const cli::Orden&) -> Resultado<cli::SalidaOrden> {
        cli::LineaDeProgreso linea;
        linea.mostrar_paso("Transcripción", 20, 0.5);
        linea.mostrar_paso("Transcripción", 20, 0.5);  // the same line again, not told again
        linea.mostrar_paso("Colocación", 20, 1);
        return cli::SalidaOrden{"hecho"};
    };
    // The same job runs with and without a progress token; the answer must carry its output both
    // times.
    for (const bool con_ficha : {true, false}) {
        std::vector<std::string> avisos;
        const auto respuesta = responder(
            fmt::format(R"({{"id":1,"method":"tools/call","params":{{"name":"estado"{}}}}})",
                        con_ficha ? R"(,"_meta":{"progressToken":7})" : ""),
            trabajar, [&](std::string_view aviso) { avisos.emplace_back(aviso); });
        EXPECT_THAT(respuesta.value_or(""), HasSubstr("hecho"));
        if (!con_ficha) {
            EXPECT_THAT(avisos, testing::IsEmpty());
            continue;
        }
        // `progress` counts the notices sent, 0 and then 1, and is not the percentage. The label
        // is padded to 20 characters, not bytes, then come a space and the number in three places:
        // 13 letters leave 7 + 1 + 1 = 9 spaces before `50`.
        EXPECT_THAT(
            avisos,
            testing::ElementsAre(
                R"({"jsonrpc":"2.0","method":"notifications/progress","params":)"
                R"({"message":"Transcripción         50 %","progress":0,"progressToken":7}})",
                R"({"jsonrpc":"2.0","method":"notifications/progress","params":)"
                R"({"message":"Colocación           100 %","progress":1,"progressToken":7}})"));
    }
}

}  // namespace
}  // namespace tovel::mcp
