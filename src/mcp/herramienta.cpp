#include "mcp/herramienta.hpp"

#include <memory>

#include "base/json/esquema.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "cli/argumentos/ayuda.hpp"
#include "cli/argumentos/tabla.hpp"
#include "mcp/herramientas/formas.hpp"

namespace tovel::mcp {
namespace {

// The commands that are tools, by their words after `tovel`, in the order in which the agent is
// shown them. Publishing, accounts, the style store, importing a style, uploads and watching the
// queue have none.
// clang-format off
constexpr std::string_view caminos[] = {
    // The timeline.
    "nuevo", "info", "en", "validar", "medio", "clip", "texto", "mover", "recortar", "dividir",
    "quitar", "quitar-tramo",
    // A clip, and the catalogue.
    "volumen", "fundido", "eq", "bucle", "desenfocar", "recortar-bordes", "paneo", "silenciar",
    "normalizar", "transicion", "catalogo", "plantilla", "campos",
    // The project.
    "deshacer", "pista", "quitar-pista", "quitar-pistas-vacias", "lienzo", "agrupar",
    "desagrupar", "reemplazar", "reunir", "marcador", "marcadores", "quitar-marcador", "musica",
    "etiquetar-musica", "estilos", "estilo", "importar",
    // The work with the person, and the render.
    "cola pendientes", "cola ver", "cola estado", "actividad", "cola avisar", "proyectos",
    "estado", "ajustes-render", "render",  // not a message
    // The voice.
    "voz procesar", "voz presets", "voz silencios", "voz transcribir", "voz subtitulos",
    "voz limpiar"};
// clang-format on

std::string con_guiones(std::string_view nombre) {
    return base::reemplazar(nombre, "_", "-");
}

/// Calls `usar(argumentos, orden)` with the arguments of the command at `camino`, bound to the
/// record that `orden` holds for it.
template <class Funcion>
auto con_argumentos(std::string_view camino, Funcion&& usar) {
    cli::Cli cli;
    const cli::Comando programa = cli::tabla_de_ordenes(cli);
    const cli::Nivel nivel = cli::Nivel::de_la_orden(programa, camino);
    return usar(nivel.argumentos, cli.orden);
}

/// A table of keys that reads a call's object into the arguments' fields: the tool's own, then
/// the settings, as a record whose keys stand among them.
struct Lectura {
    std::vector<const cli::Argumento*> campos;
    std::vector<std::string> nombres;
    std::vector<json::detalle::Clave> claves;
    std::unique_ptr<Lectura> ajustes;

    Lectura(const cli::Argumentos& argumentos, bool de_ajustes) {
        for (const auto& argumento : argumentos) {
            if (argumento.de_ajustes != de_ajustes) continue;
            campos.push_back(&argumento);
            nombres.push_back(argumento.nombre_para_el_agente());
        }
        for (size_t i = 0; i < campos.size(); ++i) {
            const bool exigido = campos[i]->requerido && !campos[i]->esperado;
            claves.push_back({nombres[i], exigido ? json::detalle::Papel::Obligatorio
                                                  : json::detalle::Papel::Siempre});
        }
        if (!de_ajustes && std::ranges::any_of(argumentos, &cli::Argumento::de_ajustes)) {
            ajustes = std::make_unique<Lectura>(argumentos, true);
            claves.push_back({{}, json::detalle::Papel::Incrustado});
        }
    }

    bool leer(json::Lector& lector) const {
        struct Contexto {
            const Lectura* tabla;
            json::Lector* lector;
        } contexto{this, &lector};
        const auto leer_campo = [](void* datos, size_t indice, std::string_view) {
            const auto& [tabla, lector] = *static_cast<Contexto*>(datos);
            if (indice < tabla->campos.size()) return leer_valor(*lector, *tabla->campos[indice]);
            return tabla->ajustes->leer(*lector);
        };
        // A call is never read field by field, so no field is ever given its default back.
        const auto restablecer = [](void*, size_t) {};
        return json::detalle::leer_registro(lector, "Argumentos", claves,
                                            {&contexto, leer_campo, restablecer});
    }
};

Herramienta herramienta(std::string_view camino) {
    Herramienta herramienta{base::reemplazar(base::reemplazar(camino, " ", "_"), "-", "_"),
                            std::string(camino)};
    con_argumentos(camino, [&](const cli::Argumentos& argumentos, cli::Orden&) {
        for (const auto& argumento : argumentos) {
            if (argumento.oculto) continue;
            herramienta.argumentos.push_back({argumento.nombre_para_el_agente(),
                                              esquema_de(argumento),
                                              argumento.requerido || argumento.esperado,
                                              argumento.descripcion, argumento.variables});
        }
    });
    return herramienta;
}

}  // namespace

std::string Herramienta::clave_de(const Argumento& argumento) const {
    return argumento.descripcion.empty()
               ? "mcp-" + con_guiones(nombre) + '-' + con_guiones(argumento.nombre)
               : argumento.descripcion;
}

json::Valor Herramienta::describir() const {
    json::Objeto propiedades;
    json::Lista requeridos;
    for (const Argumento& argumento : argumentos) {
        json::Valor propiedad = argumento.tipo;
        propiedad.poner("description", cli::texto_de(clave_de(argumento), argumento.variables));
        propiedades.emplace(argumento.nombre, std::move(propiedad));
        if (argumento.requerido) requeridos.emplace_back(argumento.nombre);
    }
    const json::Objeto esquema{
        {"type", "object"}, {"properties", propiedades}, {"required", requeridos}};
    return json::Objeto{{"name", nombre},
                        {"description", cli::texto_de("mcp-" + con_guiones(nombre), {})},
                        {"inputSchema", esquema}};
}

Resultado<cli::Orden> Herramienta::decodificar(const json::Valor& objeto) const {
    const std::string texto = json::a_texto(objeto);
    json::Lector lector(texto);
    return con_argumentos(
        camino, [&](const cli::Argumentos& argumentos, cli::Orden& orden) -> Resultado<cli::Orden> {
            if (!Lectura(argumentos, false).leer(lector)) return fallo(lector.mensaje());
            return std::move(orden);
        });
}

const std::vector<Herramienta>& herramientas() {
    static const auto catalogo = [] {
        std::vector<Herramienta> todas;
        for (const auto camino : caminos) todas.push_back(herramienta(camino));
        return todas;
    }();
    return catalogo;
}

}  // namespace tovel::mcp
