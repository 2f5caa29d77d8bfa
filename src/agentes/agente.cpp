/*
 * Finds agent programs and their settings files by asking the file system and the environment anew
 * on every call. Program searches go through ordered places where the first match wins. The
 * detection joins these answers for each row of `fichas` and has the settings text judged against
 * the server command that was found.
 */
#include "agentes/agente.hpp"

#include <algorithm>

#include "plataforma/archivos.hpp"
#include "plataforma/procesos.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::agentes {
namespace {

// An unknown home gives an empty path, and paths built on it come out relative.
Ruta perfil() {
    return plataforma::carpeta_personal().value_or(Ruta());
}

// A program started from a desktop often has a shorter PATH than a shell, so these places are
// tried by hand. The order decides between several copies: shared folders of the home first, then
// the agent's own, then those of the whole system.
std::vector<Ruta> carpetas_habituales(Agente agente) {
    const Ruta casa = perfil();
    std::vector<Ruta> carpetas{casa / ".local/bin", casa / ".bun/bin", casa / ".npm-global/bin",
                               casa / ".volta/bin"};
    switch (agente) {
        case Agente::Claude: carpetas.push_back(casa / ".claude/local"); break;
        case Agente::Codex: carpetas.push_back(casa / ".cargo/bin"); break;
        case Agente::Gemini: break;
        case Agente::Cursor:
            carpetas.push_back(casa / ".cursor/bin");
            // This place is left out when the system reports no such data folder.
            if (const auto datos = plataforma::carpeta_datos_locales())
                carpetas.push_back(*datos / ficha_de(agente).programa);
            break;
        case Agente::Opencode: carpetas.push_back(casa / ".opencode/bin"); break;
    }
    carpetas.insert(carpetas.end(), {"/usr/local/bin", "/opt/homebrew/bin"});
    return carpetas;
}

std::optional<Ruta> buscar_ejecutable(std::string_view nombre, const std::vector<Ruta>& carpetas) {
    for (const Ruta& carpeta : carpetas) {
        if (plataforma::es_ejecutable(carpeta / nombre)) return carpeta / nombre;
    }
    return std::nullopt;
}

bool hay_carpeta_de_config(Agente agente) {
    // Claude Code's file lies in the home folder itself.
    return agente != Agente::Claude &&
           plataforma::es_carpeta(ruta_config_agente(agente).parent_path());
}

}  // namespace

// The PATH goes first, so the result is normally the copy that a shell would run.
std::optional<Ruta> buscar_agente(Agente agente) {
    const std::string_view nombre = ficha_de(agente).programa;
    const auto en_path = plataforma::buscar_programa(nombre);
    return en_path ? en_path : buscar_ejecutable(nombre, carpetas_habituales(agente));
}

// The order is the opposite of buscar_agente: a copy beside the running program wins over one on
// the PATH, which could belong to another installation.
std::optional<Ruta> buscar_programa_propio(std::string_view nombre) {
    const auto instalado =
        buscar_ejecutable(nombre, {plataforma::ruta_del_programa().parent_path(),
                                   perfil() / ".local/lib/tovel", perfil() / ".local/bin"});
    return instalado ? instalado : plataforma::buscar_programa(nombre);
}

Ruta ruta_config_agente(Agente agente) {
    switch (agente) {
        case Agente::Claude: return perfil() / ".claude.json";
        case Agente::Codex: {
            // The variable replaces the whole `.codex` folder: with `/srv/codex` the result is
            // `/srv/codex/config.toml`.
            const auto propia = plataforma::variable_de_entorno("CODEX_HOME");
            return (propia ? Ruta(*propia) : perfil() / ".codex") / "config.toml";
        }
        case Agente::Gemini: return perfil() / ".gemini/settings.json";
        case Agente::Cursor: return perfil() / ".cursor/mcp.json";
        case Agente::Opencode: break;
    }
    return perfil() / ".config/opencode/opencode.json";
}

// Either sign is enough, and the search stops at the first agent that shows one.
bool hay_agente_instalado() {
    return std::ranges::any_of(fichas, [](const FichaAgente& ficha) {
        return buscar_agente(ficha.agente) || hay_carpeta_de_config(ficha.agente);
    });
}

Deteccion detectar_conexion() {
    // The server must be known before the loop, because comando_servidor() reads it to judge each
    // agent's settings.
    Deteccion deteccion{buscar_programa_propio(programa_servidor), buscar_programa_propio("tovel")};
    // There is one result per row, in the same order, whether or not the agent is installed.
    // Settings that cannot be read are judged as empty text, and `hay_archivo` tells whether a
    // file is there.
    for (const FichaAgente& ficha : fichas) {
        const Ruta config = ruta_config_agente(ficha.agente);
        deteccion.agentes.push_back(
            {.agente = ficha.agente,
             .estado = estado_de_config(ficha.formato, plataforma::leer_texto(config).value_or(""),
                                        deteccion.comando_servidor()),
             .config = config,
             .programa = buscar_agente(ficha.agente),
             .hay_config = hay_carpeta_de_config(ficha.agente),
             .hay_archivo = plataforma::existe(config)});
    }
    return deteccion;
}

}  // namespace tovel::agentes
