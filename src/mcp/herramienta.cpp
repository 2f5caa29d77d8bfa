#include "mcp/herramienta.hpp"

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>

#include "base/json/esquema.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "cli/argumentos/ayuda.hpp"
#include "cli/argumentos/tabla.hpp"
#include "mcp/herramientas/formas.hpp"

namespace tovel::mcp {
namespace {

std::string con_guiones(std::string_view nombre) {
    return base::reemplazar(nombre, "_", "-");
}

/// The command table, built once. A call's arguments are read into the fields of its record,
/// so one call at a time holds it.
struct Tabla {
    cli::Cli cli;
    const cli::Comando programa = cli::tabla_de_ordenes(cli);
    std::mutex en_uso;

    static Tabla& unica() {
        static Tabla tabla;
        return tabla;
    }
};

/// Calls `usar(argumentos, orden)` with the arguments of the command at `camino`, bound to the
/// record that `orden` holds for it.
template <class Funcion>
auto con_argumentos(std::string_view camino, Funcion&& usar) {
    Tabla& tabla = Tabla::unica();
    const std::scoped_lock cerrojo(tabla.en_uso);
    const cli::Nivel nivel = cli::Nivel::de_la_orden(tabla.programa, camino);
    return usar(nivel.argumentos, tabla.cli.orden);
}

/// The words after `tovel` of every command offered to agents, in the order of their list.
std::vector<std::string> caminos_para_el_agente() {
    std::vector<std::pair<int, std::string>> puestos;
    const std::function<void(const cli::Comando&, const std::string&)> recorrer =
        [&](const cli::Comando& comando, const std::string& camino) {
            if (comando.puesto_para_el_agente > 0) {
                puestos.emplace_back(comando.puesto_para_el_agente, camino);
            }
            for (const auto& suborden : comando.subordenes) {
                const std::string nombre(suborden.nombre);
                recorrer(suborden, camino.empty() ? nombre : camino + ' ' + nombre);
            }
        };
    recorrer(Tabla::unica().programa, "");
    std::ranges::sort(puestos);
    std::vector<std::string> caminos;
    for (auto& [puesto, camino] : puestos) caminos.push_back(std::move(camino));
    return caminos;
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
        herramienta.variables = cli::variables_de_la_orden(argumentos);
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

json::Valor Herramienta::describir() const {
    const std::string clave = "mcp-" + con_guiones(nombre);
    json::Objeto propiedades;
    json::Lista requeridos;
    for (const Argumento& argumento : argumentos) {
        json::Valor propiedad = argumento.tipo;
        const std::string descripcion = argumento.descripcion.empty()
                                            ? clave + '-' + con_guiones(argumento.nombre)
                                            : argumento.descripcion;
        propiedad.poner("description", cli::texto_de(descripcion, argumento.variables));
        propiedades.emplace(argumento.nombre, std::move(propiedad));
        if (argumento.requerido) requeridos.emplace_back(argumento.nombre);
    }
    const json::Objeto esquema{
        {"type", "object"}, {"properties", propiedades}, {"required", requeridos}};
    return json::Objeto{{"name", nombre},
                        {"description", cli::texto_de(clave, variables)},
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
        for (const auto& camino : caminos_para_el_agente()) todas.push_back(herramienta(camino));
        return todas;
    }();
    return catalogo;
}

}  // namespace tovel::mcp
