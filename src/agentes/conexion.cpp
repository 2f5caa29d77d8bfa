/*
 * Prepares the change that connects an agent and carries it out in a separate step.
 * preparar_cambio yields either commands for Claude Code, which registrar runs, or the old and new
 * text of a settings file, which aplicar writes. The old text travels with the change, so that
 * aplicar can tell whether the file was altered in between. The commands shown to the person and
 * those that are run come from the same argument lists.
 */
#include "agentes/conexion.hpp"

#include <algorithm>

#include "base/texto.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/procesos.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::agentes {
namespace {

// Relies on Claude being the first row of `fichas`.
const std::string_view orden_de_claude = fichas[0].programa;

// A word of harmless characters stays bare and anything else goes into single quotes. A quote
// inside closes the string, adds an escaped quote and opens it again: `it's` becomes `'it'\''s'`.
// An empty word is quoted too, or it would vanish from the line.
std::string palabra_de_shell(std::string_view palabra) {
    const bool sencilla =
        !palabra.empty() && std::ranges::all_of(base::a_caracteres(palabra), [](char32_t caracter) {
            return base::es_alfanumerico(caracter) ||
                   std::u32string_view(U"_-./:,+@%").contains(caracter);
        });
    return sencilla ? std::string(palabra) : "'" + base::reemplazar(palabra, "'", R"('\'')") + "'";
}

/// None when there is no such file.
Resultado<std::optional<std::string>> leer_config(const Ruta& ruta) {
    auto texto = plataforma::leer_texto(ruta);
    if (texto) return std::move(*texto);
    // Only a missing file counts as none. Other read failures stay errors, so that an unreadable
    // file is not taken for an empty one and replaced.
    if (texto.error().no_existe()) return std::nullopt;
    return fallo(texto.error().causa());
}

Resultado<CambioDeArchivo> cambio_de_archivo(const DeteccionAgente& agente,
                                             std::string_view servidor) {
    // A missing file and an empty one are edited alike, but `previo` keeps them apart for aplicar.
    auto previo = INTENTAR(leer_config(agente.config));
    auto nuevo =
        INTENTAR(editar_config(ficha_de(agente.agente).formato, previo.value_or(""), servidor));
    return CambioDeArchivo{agente.config, std::move(previo), std::move(nuevo)};
}

/// An agent's settings file that the person keeps as a link is written through it, but only when
/// the link was there when this program last wrote the file, which its copy tells: a link that
/// appeared since then is replaced by the file.
plataforma::SiEsEnlace si_es_enlace(const Ruta& ruta) {
    const auto propio = plataforma::metadatos_sin_seguir(ruta);
    if (!propio || propio->tipo != plataforma::TipoDeEntrada::Enlace)
        return plataforma::SiEsEnlace::Reemplazar;
    const auto copia = plataforma::metadatos_sin_seguir(ruta.string() + ".tovel.bak");
    // The time is that of the link itself, not of its target. With a copy written at 200, a link
    // from 100 is followed and one from 300 is replaced; without a copy the link is followed.
    const bool ya_estaba = !copia || propio->sello.modificado_ns <= copia->sello.modificado_ns;
    return ya_estaba ? plataforma::SiEsEnlace::Seguir : plataforma::SiEsEnlace::Reemplazar;
}

// The file's own permissions are passed along with the write instead of being set on the copy
// afterwards.
plataforma::ResultadoArchivo<> guardar_copia(const Ruta& ruta, std::string_view texto) {
    const unsigned permisos = INTENTAR(plataforma::metadatos(ruta)).permisos;
    return plataforma::escribir_atomico(ruta.string() + ".tovel.bak", texto, permisos);
}

}  // namespace

// The words after `--` are not read as options. Scope and name must match those of
// args_claude_remove, or the removal would look for a different entry.
Argumentos args_claude_add(std::string_view servidor) {
    return {"mcp",
            "add",
            "--scope",
            "user",
            std::string(nombre_de_entrada),
            "--",
            std::string(servidor)};
}

Argumentos args_claude_remove() {
    return {"mcp", "remove", "--scope", "user", std::string(nombre_de_entrada)};
}

std::string linea_de_orden(std::string_view programa, const Argumentos& argumentos) {
    std::string linea = palabra_de_shell(programa);
    for (const std::string& argumento : argumentos) linea += " " + palabra_de_shell(argumento);
    return linea;
}

std::string bloque_de_conexion(Agente agente, std::string_view servidor) {
    if (agente == Agente::Claude) return linea_de_orden(orden_de_claude, args_claude_add(servidor));
    // Editing an empty text yields a file with nothing but our entry. Should the edit fail, the
    // block is empty.
    const std::string archivo = editar_config(ficha_de(agente).formato, "", servidor).value_or("");
    return std::string(base::recortar_fin(archivo));
}

Resultado<Cambio> preparar_cambio(const DeteccionAgente& agente, std::string_view servidor) {
    if (agente.agente == Agente::Claude) {
        if (!agente.programa) return fallo(i18n::t("agente-sin-claude"));
        CambioDeOrdenes cambio{*agente.programa};
        // An entry with another command is removed first, so that the addition does not meet one
        // of the same name. In other states the addition stands alone.
        if (agente.estado.tipo == EstadoConexion::OtraRuta)
            cambio.ordenes.push_back(args_claude_remove());
        cambio.ordenes.push_back(args_claude_add(servidor));
        return cambio;
    }
    auto cambio = cambio_de_archivo(agente, servidor);
    if (cambio) return std::move(*cambio);
    return fallo(i18n::t("agente-no-se-puede-cambiar",
                         {{"ruta", agente.config}, {"error", cambio.error()}}));
}

Resultado<std::string> registrar(const CambioDeOrdenes& cambio) {
    std::string salida;
    for (const Argumentos& orden : cambio.ordenes) {
        // A program that could not be run and one that ran but reported failure are told apart:
        // the first gives the system's reason, the second what the command printed as errors.
        const auto fin = plataforma::ejecutar({cambio.programa, orden});
        if (!fin) {
            return fallo(i18n::t("agente-error-ejecutar",
                                 {{"programa", cambio.programa}, {"error", fin.error()}}));
        }
        if (!fin->bien()) {
            // The message shows the line as a person would type it, with the short command instead
            // of the full path. Output can hold any bytes, so it is made valid UTF-8 first.
            return fallo("{}: {}", linea_de_orden(orden_de_claude, orden),
                         base::recortar(base::sanear_utf8(fin->errores)));
        }
        salida += base::sanear_utf8(fin->salida);
    }
    return std::string(base::recortar(salida));
}

Resultado<> aplicar(const CambioDeArchivo& cambio) {
    const Ruta& ruta = cambio.ruta;
    // Existence is compared as well as content: a file that was missing at preparation and has
    // appeared since is refused, even if it is empty.
    if (const auto actual = leer_config(ruta); !actual || *actual != cambio.previo)
        return fallo(i18n::t("agente-error-cambio-mientras-tanto", {{"ruta", ruta}}));
    INTENTAR(plataforma::crear_carpetas(plataforma::carpeta_de(ruta)));
    // This has to be decided before the copy is written. si_es_enlace compares the link with the
    // previous copy, and a fresh one would make nearly every link look older and be followed.
    const plataforma::SiEsEnlace enlace = si_es_enlace(ruta);
    if (cambio.previo) {
        // A failed copy ends it here, while the settings file is still untouched.
        if (const auto copia = guardar_copia(ruta, *cambio.previo); !copia) {
            return fallo(
                i18n::t("agente-error-copia", {{"ruta", ruta}, {"error", copia.error().causa()}}));
        }
    }
    INTENTAR(plataforma::escribir_atomico(ruta, cambio.nuevo, {}, enlace));
    return {};
}

}  // namespace tovel::agentes
