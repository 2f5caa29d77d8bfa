/*
 * Reads and edits our server entry in an agent's settings, in TOML or in one of two JSON shapes.
 * One path extracts the entry's command and compares it with the wanted one; the other returns the
 * complete new text. Both work on text in memory, and reading and writing files is left to the
 * callers. JSON is parsed, changed and printed again, while TOML is changed within its text.
 */
#include "agentes/configuracion.hpp"

#include "agentes/agente.hpp"
#include "agentes/json_ordenado.hpp"
#include "base/json/escritor.hpp"
#include "base/texto.hpp"
#include "base/toml.hpp"
#include "i18n/i18n.hpp"

namespace tovel::agentes {
namespace {

constexpr std::string_view tabla_de_servidores = "mcp_servers";

std::string_view clave_de_servidores(FormatoConfig formato) {
    return formato == FormatoConfig::JsonOpencode ? "mcp" : "mcpServers";
}

/// The command of our entry: none without an entry, and empty when it has no usable one.
using Comando = Resultado<std::optional<std::string>>;

Comando comando_en_toml(std::string_view texto) {
    const toml::table raiz = INTENTAR(base::leer_toml(texto));
    // Looking up a missing key, or a key inside something that is no table, gives an empty view
    // instead of failing.
    const auto entrada = raiz[tabla_de_servidores][nombre_de_entrada];
    if (!entrada) return std::nullopt;
    // Only a real string counts: `command = 5` gives an empty command, so the entry is still
    // reported as present.
    return entrada["command"].value_exact<std::string>().value_or("");
}

Comando comando_en_json(std::string_view texto, std::string_view clave) {
    JsonOrdenado raiz = INTENTAR(JsonOrdenado::leer(texto));
    JsonOrdenado* servidores = raiz.miembro(clave);
    JsonOrdenado* entrada = servidores ? servidores->miembro(nombre_de_entrada) : nullptr;
    if (!entrada) return std::nullopt;
    const JsonOrdenado* comando = entrada->miembro("command");
    // One reader serves both shapes that editar_json writes: a plain string, and for opencode a
    // list that starts with the command.
    return comando ? comando->primer_texto().value_or("") : "";
}

EstadoConexion estado_de_comando(const std::string& comando, std::string_view servidor) {
    // Outer blanks and quotes do not count, so a path stored with quotes around it equals the bare
    // one.
    const auto forma = [](std::string_view texto) {
        return base::recortar(base::recortar(texto), "\"");
    };
    // The bare program name is accepted as well, even when the server was found at a full path.
    if (forma(comando) == forma(servidor) || base::recortar(comando) == programa_servidor)
        return {EstadoConexion::Conectado};
    return {EstadoConexion::OtraRuta, comando};
}

Resultado<std::string> editar_toml(std::string texto, std::string_view servidor) {
    const toml::table raiz = INTENTAR(base::leer_toml(texto));
    const auto servidores = raiz[tabla_de_servidores];
    if (servidores && !servidores.is_table())
        return fallo(i18n::t("agente-error-no-es-tabla", {{"clave", tabla_de_servidores}}));
    if (const auto entrada = servidores[nombre_de_entrada]; entrada && !entrada.is_table()) {
        // An array of tables can be spread over several places in the file, so it is refused. Any
        // other value, as in an entry set to `1`, is replaced by an empty table that can take the
        // command.
        if (entrada.is_array_of_tables())
            return fallo(i18n::t("agente-error-no-es-tabla", {{"clave", nombre_de_entrada}}));
        // The node belongs to the text as it was parsed, so this replacement must come before any
        // other edit.
        texto = base::con_valor_toml(texto, *entrada.node(), "{}");
    }
    // Measured before the edit, since afterwards the text is no longer blank. A blank file then
    // starts directly with our table, while leading blank lines of other files are kept.
    const bool vacio = base::recortar(texto).empty();
    INTENTAR(base::poner_texto_toml(
        texto, fmt::format("{}.{}.command", tabla_de_servidores, nombre_de_entrada), servidor));
    return vacio ? std::string(base::recortar_inicio(texto)) : texto;
}

Resultado<std::string> editar_json(FormatoConfig formato, std::string_view texto,
                                   std::string_view servidor) {
    // A blank file is treated as an empty object, since blank text is not valid JSON.
    auto raiz = JsonOrdenado::leer(base::recortar(texto).empty() ? "{}" : texto);
    if (!raiz) return fallo(i18n::t("agente-error-json-invalido", {{"error", raiz.error()}}));
    if (!raiz->es_objeto()) return fallo(i18n::t("agente-error-no-es-objeto-json"));

    JsonOrdenado* entrada = &*raiz;
    // Goes down two levels, to the group of servers and then to our entry. A level that holds
    // something other than an object stops the edit, and the person's value is not overwritten.
    for (const std::string_view clave : {clave_de_servidores(formato), nombre_de_entrada}) {
        entrada = entrada->objeto_de_miembro(clave);
        if (!entrada) return fallo(i18n::t("agente-error-no-es-objeto", {{"clave", clave}}));
    }
    const auto poner = [&](std::string_view clave, std::string_view valor) {
        // The parse result is used unchecked, so `valor` must be valid JSON. The calls below pass
        // literals or text quoted by entrecomillar.
        entrada->poner_miembro(clave, *JsonOrdenado::leer(valor));
    };
    // Quoting also escapes backslashes, which Windows paths contain.
    const std::string comando = json::entrecomillar(servidor);
    if (formato == FormatoConfig::JsonOpencode) {
        // Just these members are set, so others that the person added to the entry stay.
        poner("type", R"("local")");
        poner("command", "[" + comando + "]");
        poner("enabled", "true");
    } else {
        poner("command", comando);
    }
    return raiz->a_texto() + "\n";
}

}  // namespace

EstadoConexion estado_de_config(FormatoConfig formato, std::string_view texto,
                                std::string_view servidor) {
    if (base::recortar(texto).empty()) return {};
    const Comando comando = formato == FormatoConfig::Toml
                                ? comando_en_toml(texto)
                                : comando_en_json(texto, clave_de_servidores(formato));
    // Three outcomes are kept apart: text that does not parse, with its error; no entry, which
    // gives the default state; and an entry whose command is compared.
    if (!comando) return {EstadoConexion::Ilegible, comando.error()};
    return *comando ? estado_de_comando(**comando, servidor) : EstadoConexion{};
}

Resultado<std::string> editar_config(FormatoConfig formato, std::string_view texto,
                                     std::string_view servidor) {
    return formato == FormatoConfig::Toml ? editar_toml(std::string(texto), servidor)
                                          : editar_json(formato, texto, servidor);
}

}  // namespace tovel::agentes
