/*
 * Derives the agent's tools from the command-line table, so that a command is declared once.
 * `herramientas` walks the table on its first call, keeps the marked commands and stores a name, a
 * path and the visible arguments for each. Listing goes through `describir`, which looks up the
 * texts. A call goes through `decodificar`, which finds the command again by its path and has
 * `Lectura` write the JSON into the fields of the shared record. That record is one for the whole
 * process, hence the mutex taken in `con_argumentos`.
 */
#include "mcp/herramienta.hpp"

#include <algorithm>
#include <functional>
#include <mutex>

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
    // Stays above `programa`: members are built in order of declaration, and the table is made
    // from this record, whose fields its arguments point into.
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
    // Held until `usar` has returned, and not recursive: `usar` must not reach `con_argumentos`
    // again, nor let a reference to the record or to `nivel` escape.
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
    // Pairs sort by place and then by path, so two commands with the same place still have a fixed
    // order.
    std::ranges::sort(puestos);
    std::vector<std::string> caminos;
    for (auto& [puesto, camino] : puestos) caminos.push_back(std::move(camino));
    return caminos;
}

/// Reads a call's object into the arguments' fields, in the order of its keys: the tool's own,
/// then the settings, which stand among them. A list gives the tool's own in their order.
class Lectura {
public:
    // Keeps pointers into `argumentos`, which must outlive this object.
    explicit Lectura(const cli::Argumentos& argumentos) {
        for (const auto& argumento : argumentos) {
            (argumento.de_ajustes ? ajustes_ : propios_).push_back(&argumento);
        }
    }

    // Three passes fix which error is told: a bad value among the tool's own arguments, then a
    // missing one, then a bad setting. A call that lacks a required field and also has a bad
    // setting reports the missing field.
    Resultado<> leer(const json::Valor& llamada) const {
        if (const auto* objeto = llamada.objeto()) {
            INTENTAR(leer_claves(*objeto, propios_));
            for (const auto* argumento : propios_) {
                if (exigido(*argumento) && !objeto->contains(argumento->nombre_para_el_agente())) {
                    return fallo("missing field `{}`", argumento->nombre_para_el_agente());
                }
            }
            return leer_claves(*objeto, ajustes_);
        }
        if (llamada.lista() && ajustes_.empty()) return leer_en_orden(llamada.elementos());
        return fallo(tipo_invalido(llamada, "struct Argumentos"));
    }

private:
    static bool exigido(const cli::Argumento& argumento) {
        return argumento.requerido && !argumento.esperado;
    }

    static Resultado<> leer_claves(const json::Objeto& objeto,
                                   const std::vector<const cli::Argumento*>& argumentos) {
        for (const auto& [clave, valor] : objeto) {
            const auto lo_lee = [&](const cli::Argumento* argumento) {
                return argumento->nombre_para_el_agente() == clave;
            };
            const auto argumento = std::ranges::find_if(argumentos, lo_lee);
            // Keys of the other group come through here too, so an unmatched one is passed over
            // rather than refused.
            if (argumento != argumentos.end()) INTENTAR(leer_valor(valor, **argumento));
        }
        return {};
    }

    Resultado<> leer_en_orden(const json::Lista& valores) const {
        for (size_t i = 0; i < valores.size(); ++i) {
            if (i == propios_.size()) return fallo("trailing characters");
            INTENTAR(leer_valor(valores[i], *propios_[i]));
        }
        // A short list is fine if what it leaves out may be absent. With three arguments and only
        // the first required, one value passes, while an empty list fails with `invalid length 0`.
        for (size_t i = valores.size(); i < propios_.size(); ++i) {
            if (!exigido(*propios_[i])) continue;
            return fallo("invalid length {}, expected struct Argumentos with {} element{}", i,
                         propios_.size(), propios_.size() == 1 ? "" : "s");
        }
        return {};
    }

    std::vector<const cli::Argumento*> propios_;
    std::vector<const cli::Argumento*> ajustes_;
};

Herramienta herramienta(std::string_view camino) {
    // A path such as `a b-c` becomes the name `a_b_c`. The path is kept beside it, since the name
    // can't be turned back into it.
    Herramienta herramienta{base::reemplazar(base::reemplazar(camino, " ", "_"), "-", "_"),
                            std::string(camino)};
    con_argumentos(camino, [&](const cli::Argumentos& argumentos, cli::Orden&) {
        herramienta.variables = cli::variables_de_la_orden(argumentos);
        for (const auto& argumento : argumentos) {
            // Left out of the list only: `decodificar` still reads it when a call gives it.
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
    // Argument `cerrar_hueco` of the tool `quitar`, with no key of its own, gives
    // `mcp-quitar-cerrar-hueco`.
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
                        {"description", cli::texto_de("mcp-" + con_guiones(nombre), variables)},
                        {"inputSchema", esquema}};
}

Resultado<cli::Orden> Herramienta::decodificar(const json::Valor& objeto) const {
    return con_argumentos(
        camino, [&](const cli::Argumentos& argumentos, cli::Orden& orden) -> Resultado<cli::Orden> {
            INTENTAR(Lectura(argumentos).leer(objeto));
            // Moved into the result before the lock is released, so the next call can't touch it.
            return std::move(orden);
        });
}

const std::vector<Herramienta>& herramientas() {
    // Built once, on the first call; later calls share it, and the returned reference stays valid
    // until the program ends.
    static const auto catalogo = [] {
        std::vector<Herramienta> todas;
        for (const auto& camino : caminos_para_el_agente()) todas.push_back(herramienta(camino));
        return todas;
    }();
    return catalogo;
}

}  // namespace tovel::mcp
