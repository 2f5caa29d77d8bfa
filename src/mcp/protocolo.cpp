/*
 * Turns one line of JSON-RPC into at most one line of answer. `responder` parses and sorts out the
 * message, `atender` picks the method, and for a tool call `llamar` finds the tool, decodes its
 * arguments into a command and hands that to the executor. Failures of the protocol become an
 * `error` member, while failures of a tool travel inside a normal `result` marked `isError`. While
 * a tool runs, its progress goes out through `notificar`, before the answer is returned.
 */
#include "mcp/protocolo.hpp"

#include <cstdio>

#include "base/json/json.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "base/version.hpp"
#include "cli/progreso.hpp"
#include "i18n/i18n.hpp"
#include "mcp/herramienta.hpp"
#include "plataforma/hilos.hpp"
#include "proyecto/archivo.hpp"

namespace tovel::mcp {

using json::Objeto;
using json::Valor;

namespace {

// Given to a client that names no version in `initialize`.
constexpr std::string_view version_del_protocolo = "2025-06-18";
constexpr int no_es_json = -32700;
constexpr int metodo_desconocido = -32601;
constexpr int peticion_invalida = -32600;

Valor con_resultado(const Valor& id, Valor resultado) {
    Valor respuesta = Objeto{{"jsonrpc", "2.0"}, {"id", id}};
    // Set apart from the braces above: the elements of a `std::initializer_list` are const, so a
    // large result moved into one would still be copied out.
    respuesta.poner("result", std::move(resultado));
    return respuesta;
}

Valor con_error(const Valor& id, int codigo, const std::string& mensaje) {
    const Objeto error{{"code", codigo}, {"message", mensaje}};
    return Objeto{{"jsonrpc", "2.0"}, {"id", id}, {"error", error}};
}

// The client's own version text is sent back as it came; the constant stands in when there is
// none.
Valor presentarse(const Valor& parametros) {
    return Objeto{{"protocolVersion", parametros["protocolVersion"].texto_o(version_del_protocolo)},
                  {"capabilities", Objeto{{"tools", Objeto()}}},
                  {"serverInfo", Objeto{{"name", "tovel"}, {"version", base::version()}}},
                  {"instructions", i18n::t("mcp-instrucciones")}};
}

Valor listar_herramientas() {
    json::Lista lista;
    for (const Herramienta& herramienta : herramientas()) lista.push_back(herramienta.describir());
    return Objeto{{"tools", std::move(lista)}};
}

// Missing `arguments` count as an empty object, so a tool without required arguments can be called
// by name alone; arguments of another kind, such as a list, fail before the tool is looked up.
Resultado<cli::SalidaOrden> correr_herramienta(const Valor& parametros, const Ejecutor& ejecutar) {
    const Valor argumentos = parametros.tiene("arguments") ? parametros["arguments"] : Objeto();
    if (!argumentos.objeto()) return fallo(i18n::t("mcp-error-argumentos-objeto"));

    // A call without a name looks for an empty one, and ends in the same error as an unknown tool.
    const std::string nombre = parametros["name"].texto_o();
    const Herramienta* herramienta = base::buscar(herramientas(), nombre, &Herramienta::nombre);
    if (!herramienta) return fallo(i18n::t("mcp-error-sin-herramienta", {{"nombre", nombre}}));

    // The executor runs only with a command that decoded fully, so bad arguments have no effects.
    const auto orden = herramienta->decodificar(argumentos);
    if (orden) return ejecutar(*orden);
    return fallo(i18n::t("mcp-error-argumentos", {{"nombre", nombre}, {"error", orden.error()}}));
}

Valor resultado_de_llamada(const std::string& texto, bool es_error) {
    const Valor contenido = Objeto{{"type", "text"}, {"text", texto}};
    return Objeto{{"content", json::Lista(1, contenido)}, {"isError", es_error}};
}

/// A command's failure is made harmless to a terminal already; the server's own echo what the agent
/// sent, which may come from a foreign project.
Valor resultado_error(const std::string& texto) {
    return resultado_de_llamada(base::sanear_terminal(texto), true);
}

/// The token with which the call asked for progress: a text or a whole number.
std::optional<Valor> ficha_de_progreso(const Valor& parametros) {
    const Valor& ficha = parametros["_meta"]["progressToken"];
    if (ficha.texto() || ficha.entero() || ficha.natural()) return ficha;
    return std::nullopt;
}

/// What the call tells the agent while it runs, when it asked for progress: each in a notification
/// of its own, whose progress counts them.
class Avisos {
public:
    // Without a notifier the token is left out too, and `avisar` then returns before it could call
    // an empty one. The notifier is kept by reference and has to outlive this object.
    Avisos(const Valor& parametros, const Notificador& notificar)
        : ficha_(notificar ? ficha_de_progreso(parametros) : std::nullopt), notificar_(notificar) {}

    void avisar(std::string_view texto) {
        if (!ficha_) return;
        // The count starts at 0 and grows by one a message: 0, 1, 2. It says how many were sent,
        // not how much of the job is done.
        const Objeto progreso{
            {"progressToken", *ficha_}, {"progress", dichos_++}, {"message", std::string(texto)}};
        notificar_(json::a_texto(Objeto{
            {"jsonrpc", "2.0"}, {"method", "notifications/progress"}, {"params", progreso}}));
    }

private:
    std::optional<Valor> ficha_;
    const Notificador& notificar_;
    uint64_t dichos_ = 0;
};

Valor llamar(const Valor& parametros, const Ejecutor& ejecutar, const Notificador& notificar) {
    // Declared before the two objects below, whose callbacks hold a reference to it: locals are
    // destroyed in reverse order, so it outlives both.
    Avisos avisos(parametros, notificar);
    // A wait for another program's lock is told to the person on standard error too; the job's
    // own progress lines are there already.
    const proyecto::AvisoDeEsperaDurante esperas([&avisos](const std::string& texto) {
        // The terminal gets a sanitised copy; the agent gets the text as it is, inside JSON.
        fmt::print(stderr, "tovel-mcp: {}\n", base::sanear_terminal(texto));
        std::fflush(stderr);
        avisos.avisar(texto);
    });
    const cli::AvanceDurante avance([&avisos](std::string_view linea) { avisos.avisar(linea); });
    Resultado<cli::SalidaOrden> salida;
    const auto corrida =
        plataforma::sin_excepciones([&] { salida = correr_herramienta(parametros, ejecutar); });
    // Checked first: after a throw `salida` still holds its default, which says nothing about the
    // call.
    if (!corrida) return resultado_error(corrida.error());
    if (!salida) return resultado_error(salida.error());

    // The protocol allows only an object here.
    if (!salida->json.objeto()) salida->json = Objeto{{"resultado", salida->json}};
    Valor resultado = resultado_de_llamada(salida->texto, false);
    // A list such as [1, 2] arrives here as {"resultado": [1, 2]}, after the wrapping above.
    resultado.poner("structuredContent", std::move(salida->json));
    return resultado;
}

Valor atender(const Valor& peticion, const Ejecutor& ejecutar, const Notificador& notificar) {
    const Valor& id = peticion["id"];
    const std::string metodo = peticion["method"].texto_o();
    if (metodo == "ping") return con_resultado(id, Objeto());
    if (metodo == "initialize") return con_resultado(id, presentarse(peticion["params"]));
    if (metodo == "tools/list") return con_resultado(id, listar_herramientas());
    if (metodo == "tools/call") {
        return con_resultado(id, llamar(peticion["params"], ejecutar, notificar));
    }
    // A missing method reads as empty text and ends here too.
    return con_error(id, metodo_desconocido, i18n::t("mcp-error-metodo", {{"metodo", metodo}}));
}

}  // namespace

// A batch gets one error with a null id, and none of its requests run. JSON such as 42 has no id
// and gets no answer.
std::optional<std::string> responder(std::string_view linea, const Ejecutor& ejecutar,
                                     const Notificador& notificar) {
    if (base::recortar(linea).empty()) return std::nullopt;
    const auto mensaje = json::leer(linea);
    if (!mensaje) return json::a_texto(con_error(nullptr, no_es_json, mensaje.error()));
    // The protocol has no batches; a client that sends one still waits for an answer.
    if (mensaje->lista()) {
        return json::a_texto(con_error(nullptr, peticion_invalida, i18n::t("mcp-error-lote")));
    }
    // Checked before any method is looked at, so a `tools/call` without an id is not run either.
    if (!mensaje->tiene("id")) return std::nullopt;
    return json::a_texto(atender(*mensaje, ejecutar, notificar));
}

std::string respuesta_a_linea_larga(size_t maximo) {
    // The shift turns bytes into whole MiB for the message: 67108864 becomes 64. The id is null
    // because the request was not read.
    return json::a_texto(con_error(nullptr, peticion_invalida,
                                   i18n::t("mcp-error-linea-larga", {{"mib", maximo >> 20}})));
}

}  // namespace tovel::mcp
