/*
 * Holds the table of agent tools against what has to agree with it: the JSON schemas, the command
 * line, the messages in two languages and the guide in `docs/agentes.md`. The `Herramientas` tests
 * go over the whole table, some of them with calls that `ejemplo` makes from each tool's own
 * schema. The `Decodificar` tests feed written-out JSON to `decodificar` and look at the command
 * or the error. The language is shared state, so the tests that compare messages set it first.
 */
#include <map>
#include <numeric>
#include <set>

#include "apoyo/apoyo.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "cli/argumentos/analizador.hpp"
#include "cli/argumentos/tabla.hpp"
#include "i18n/i18n.hpp"
#include "mcp/herramienta.hpp"

namespace tovel::mcp {
namespace {

using json::Valor;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
namespace orden = cli::orden;

Resultado<cli::Orden> decodificar(std::string_view nombre, std::string_view argumentos) {
    const auto* herramienta = base::buscar(herramientas(), nombre, &Herramienta::nombre);
    if (!herramienta) return fallo("no such tool");
    return herramienta->decodificar(apoyo::bien(json::leer(argumentos)));
}

// `std::get` throws if the tool decodes into another kind of command, so a test that gets a value
// back has also checked its kind.
template <class Registro>
Registro como(std::string_view nombre, std::string_view argumentos) {
    return std::get<Registro>(apoyo::bien(decodificar(nombre, argumentos)));
}

/// A value that a property's schema allows.
Valor ejemplo(const Valor& esquema) {
    // A time has a list of types, which equals none of the words below, and so gets 1.5 like a
    // number. Lists and objects hold one value made from their inner schema: a list of integers
    // becomes [2].
    const Valor& tipo = esquema["type"];
    if (tipo == "string") return "texto";
    if (tipo == "boolean") return true;
    if (tipo == "integer") return 2;
    if (tipo == "array") return json::Lista(1, ejemplo(esquema["items"]));
    if (tipo == "object") return json::Objeto{{"a", ejemplo(esquema["additionalProperties"])}};
    return 1.5;
}

// Tells commands apart for the uniqueness check. Several tools share the alternatives Cola and Voz
// and differ in the action inside, so its index is added; for other commands the second number is
// 0.
std::pair<size_t, size_t> orden_y_accion(const cli::Orden& una) {
    if (const auto* cola = std::get_if<orden::Cola>(&una))
        return {una.index(), cola->accion.index()};
    if (const auto* voz = std::get_if<orden::Voz>(&una)) return {una.index(), voz->accion.index()};
    return {una.index(), 0};
}

TEST(Herramientas, EachReadsWhatItsSchemaOffersIntoACommandOfItsOwn) {
    std::set<std::pair<size_t, size_t>> ordenes;
    for (const auto& herramienta : herramientas()) {
        SCOPED_TRACE(herramienta.nombre);
        const Valor esquema = herramienta.describir()["inputSchema"];
        json::Objeto completa;
        for (const auto& [nombre, propiedad] : *esquema["properties"].objeto()) {
            completa[nombre] = ejemplo(propiedad);
        }
        ordenes.insert(orden_y_accion(apoyo::bien(herramienta.decodificar(completa))));

        // Leaves out one property at a time: the decoder has to refuse the call exactly when the
        // schema requires that property. `rutas` and `campos` are the exceptions, as a call
        // without them has to decode whatever the schema says.
        for (const auto& [nombre, valor] : completa) {
            auto sin = completa;
            sin.erase(nombre);
            const bool exigido = base::contiene(esquema["required"].elementos(), Valor(nombre)) &&
                                 nombre != "rutas" && nombre != "campos";
            EXPECT_EQ(herramienta.decodificar(sin).has_value(), !exigido) << nombre;
        }
    }
    // Two tools that decoded into the same command and action would share an entry, and the set
    // would come out smaller.
    EXPECT_EQ(ordenes.size(), herramientas().size());
}

TEST(Herramientas, EachCommandForAgentsHasAPlaceOfItsOwnInTheirList) {
    std::vector<int> puestos;
    const std::function<void(const cli::Comando&)> recorrer = [&](const cli::Comando& comando) {
        if (comando.puesto_para_el_agente > 0) puestos.push_back(comando.puesto_para_el_agente);
        for (const auto& suborden : comando.subordenes) recorrer(suborden);
    };
    cli::Cli cli;
    recorrer(cli::tabla_de_ordenes(cli));
    std::ranges::sort(puestos);
    std::vector<int> seguidos(herramientas().size());
    // The sorted places have to be 1, 2, 3 and so on up to the number of tools. Places 1, 2, 2, 4
    // would fail against 1, 2, 3, 4, so both repeats and gaps show.
    std::iota(seguidos.begin(), seguidos.end(), 1);
    EXPECT_EQ(puestos, seguidos);
}

/// What the command's fields hold after `orden`, one text for each argument.
std::vector<std::string> campos_de(std::string_view camino, const cli::Orden& orden) {
    // The arguments point into `cli`, so it has to live until the last field has been read.
    cli::Cli cli;
    const cli::Comando programa = cli::tabla_de_ordenes(cli);
    const auto argumentos = cli::Nivel::de_la_orden(programa, camino).argumentos;
    // The same alternatives, so the fields stay where the arguments point.
    cli.orden = orden;
    std::vector<std::string> campos;
    for (const auto& argumento : argumentos) {
        campos.push_back(
            std::visit([](const auto* campo) { return json::a_texto(*campo); }, argumento.destino));
    }
    return campos;
}

/// The words that give the terminal what `valor` gives the agent server.
void palabras_de(const cli::Argumento& argumento, const Valor& valor,
                 std::vector<std::string>& palabras) {
    // A switch is turned on by its name alone, while another boolean option also needs the word
    // true after it.
    if (valor == true) {
        palabras.push_back("--" + argumento.nombre);
        if (!argumento.es_interruptor()) palabras.push_back("true");
        return;
    }
    // An object gives one text per entry, such as a=texto, and a list one per item. The values of
    // an object have to be texts, since the result of `texto()` is dereferenced unchecked.
    std::vector<std::string> textos;
    if (const auto* campos = valor.objeto()) {
        for (const auto& [clave, texto] : *campos) textos.push_back(clave + '=' + *texto.texto());
    } else if (valor.lista()) {
        for (const auto& uno : valor.elementos()) textos.push_back(uno.texto_o(json::a_texto(uno)));
    } else {
        textos.push_back(valor.texto_o(json::a_texto(valor)));
    }
    for (const auto& texto : textos) {
        if (!argumento.posicional) palabras.push_back("--" + argumento.nombre);
        palabras.push_back(texto);
    }
}

// Sends the same values down two roads, as a JSON call to the tool and as words to the terminal's
// parser, and compares the fields they fill. Each tool also strikes its command off the set of all
// commands, and the rest has to be the list at the end.
TEST(Herramientas, FillTheirCommandsAsTheTerminalDoesFromTheSameValues) {
    std::set<std::string> sin_herramienta;
    cli::Cli todas;
    std::function<void(const cli::Nivel&)> recorrer = [&](const cli::Nivel& nivel) {
        if (nivel.comando->subordenes.empty()) sin_herramienta.insert(nivel.camino);
        for (const auto& suborden : nivel.comando->subordenes) recorrer(nivel.bajar(suborden));
    };
    recorrer(cli::Nivel::raiz(cli::tabla_de_ordenes(todas)));

    for (const auto& herramienta : herramientas()) {
        SCOPED_TRACE(herramienta.nombre);
        // `erase` gives 0, and the check fails, if the path names no such command or an earlier
        // tool has already taken it.
        EXPECT_TRUE(sin_herramienta.erase("tovel " + herramienta.camino));
        const Valor esquema = herramienta.describir()["inputSchema"];
        cli::Cli cli;
        const cli::Comando programa = cli::tabla_de_ordenes(cli);
        json::Objeto llamada;
        const auto camino = base::palabras(herramienta.camino);
        std::vector<std::string> linea(camino.begin(), camino.end());
        // Options go straight onto `linea`, while positional values wait here and follow after the
        // last option, in declared order.
        std::vector<std::string> posicionales, requeridos, dados;
        const auto argumentos = cli::Nivel::de_la_orden(programa, herramienta.camino).argumentos;
        for (const auto& argumento : argumentos) {
            const std::string nombre = argumento.nombre_para_el_agente();
            if (argumento.oculto) {
                EXPECT_FALSE(esquema["properties"].tiene(nombre));
                continue;
            }
            // Noted before the exclusions below, so an argument that is skipped there still counts
            // as required. The later comparison is of texts, so the schema has to list the names
            // in this same order.
            if (argumento.requerido || argumento.esperado) requeridos.push_back(nombre);
            // Each is given once, but for those that a given one rules out.
            const bool excluido = std::ranges::any_of(dados, [&](const std::string& dado) {
                // The search finds something because `dados` holds names of these same arguments.
                // Both directions are looked at, since one argument may rule out the other without
                // being named back.
                const auto* otro = base::buscar(argumentos, dado, &cli::Argumento::nombre);
                return base::contiene(otro->incompatibles, argumento.nombre) ||
                       base::contiene(argumento.incompatibles, dado);
            });
            if (excluido) continue;
            dados.push_back(argumento.nombre);
            llamada[nombre] = ejemplo(esquema["properties"][nombre]);
            palabras_de(argumento, llamada[nombre], argumento.posicional ? posicionales : linea);
        }
        std::ranges::copy(posicionales, std::back_inserter(linea));
        EXPECT_EQ(json::a_texto(esquema["required"]),
                  json::a_texto(json::Lista(requeridos.begin(), requeridos.end())));

        const cli::Orden de_la_llamada = apoyo::bien(herramienta.decodificar(llamada));
        cli::Cli terminal;
        // Parsing fills `terminal` and returns nothing when it gets to the end; otherwise the
        // result's text goes into the failure message.
        const auto parada = cli::analizar(cli::tabla_de_ordenes(terminal), linea);
        ASSERT_FALSE(parada) << base::unir(linea, " ") << "\n" << parada->texto;
        EXPECT_EQ(campos_de(herramienta.camino, de_la_llamada),
                  campos_de(herramienta.camino, terminal.orden))
            << base::unir(linea, " ");
    }
    // The commands that are no tools.
    EXPECT_THAT(sin_herramienta, testing::UnorderedElementsAre(
                                     "tovel cola vigilar", "tovel estilo-importar", "tovel tienda",
                                     "tovel cuentas listar", "tovel cuentas conectar",
                                     "tovel cuentas quitar", "tovel cuentas listas",
                                     "tovel cuentas cliente", "tovel publicar", "tovel subidas"));
}

TEST(Herramientas, AllAreDescribedInBothLanguagesAndInTheGuide) {
    for (const char* idioma : {"es", "en"}) {
        i18n::cambiar_idioma(idioma);
        for (const auto& herramienta : herramientas()) {
            // A missing message shows as its key.
            EXPECT_THAT(json::a_texto(herramienta.describir()),
                        Not(testing::ContainsRegex("\"(mcp|cli)-")));
        }
    }
    // The guide's table of tools names each once, and nothing else.
    const std::string guia = apoyo::leer(apoyo::en_fuentes("docs/agentes.md"));
    // A multiset keeps repeats, so a tool named twice in the guide makes the comparison fail.
    std::multiset<std::string> en_la_guia;
    const std::string_view tabla = std::string_view(guia).substr(guia.find("| To | Tools |"));
    for (const auto linea : base::lineas(tabla)) {
        if (!linea.starts_with('|')) break;
        // A row starts with a bar, so cell 0 is empty, cell 1 says what the tools are for and cell
        // 2 names them.
        const auto celdas = base::partir(linea, '|');
        for (const auto palabra : base::palabras(celdas.at(2))) {
            // Drops the first and last characters, taken to be the backticks. With a comma right
            // after it, a name would keep its closing backtick and match no tool.
            if (palabra.starts_with('`')) en_la_guia.emplace(palabra.substr(1, palabra.size() - 2));
        }
    }
    std::multiset<std::string> nombres;
    for (const auto& herramienta : herramientas()) nombres.insert(herramienta.nombre);
    EXPECT_EQ(en_la_guia, nombres);
}

TEST(Herramientas, DescribeTheirArgumentsInMessagesOfTheirOwn) {
    // A translator may tell the agent something other than the command line's help; only the
    // render settings share the help's messages.
    const std::map<std::pair<std::string_view, std::string_view>, std::string_view> claves = {
        {{"desenfocar", "radio"}, "mcp-desenfoque-radio"},
        {{"recortar_bordes", "izquierda"}, "mcp-recorte-izquierda"},
        {{"recortar_bordes", "derecha"}, "mcp-recorte-derecha"},
        {{"recortar_bordes", "arriba"}, "mcp-recorte-arriba"},
        {{"recortar_bordes", "abajo"}, "mcp-recorte-abajo"},
        {{"musica", "etiqueta"}, "mcp-musica-etiqueta"},
        {{"etiquetar_musica", "no_favorita"}, "mcp-musica-no-favorita"},
        {{"estilo", "quitar"}, "mcp-estilo-quitar"},
        {{"actividad", "estado"}, "mcp-actividad-estado"},
        {{"cola_avisar", "proyecto"}, "mcp-cola-avisar-proyecto"},
    };
    // Counts the entries of `claves` that were met, so an entry whose tool or argument has been
    // renamed or removed makes the final check fail.
    size_t vistas = 0;
    for (const auto& herramienta : herramientas()) {
        for (const auto& argumento : herramienta.argumentos) {
            SCOPED_TRACE(herramienta.nombre + " " + argumento.nombre);
            const std::string clave = herramienta.clave_de(argumento);
            const bool de_la_ayuda =
                herramienta.nombre == "ajustes_render" && argumento.nombre != "proyecto";
            EXPECT_TRUE(clave.starts_with(de_la_ayuda ? "cli-arg-ajustes-render-" : "mcp-"));
            const auto esperada = claves.find({herramienta.nombre, argumento.nombre});
            if (esperada == claves.end()) continue;
            EXPECT_EQ(clave, esperada->second);
            ++vistas;
        }
    }
    EXPECT_EQ(vistas, claves.size());
}

// Marks where the generated part of the guide begins, and is searched for there word for word.
// After a change to this text the search finds nothing, `substr` keeps the whole guide and the new
// part lands behind the old one, which then has to be removed by hand.
constexpr std::string_view referencia = R"(
## Tool reference

What `tools/list` tells an agent, in English and with the types in words; `*` marks what a call
needs. This part is generated from the command table by `tests/mcp/herramientas.cpp`. To bring it
up to date, run `ACTUALIZAR_DOCS=1 build/pruebas/pruebas_mcp`.
)";

// A list of types stands for a time, which may be given as a number or a text. An array is named
// after its items, so one of integers reads "integer list".
std::string tipo_en_palabras(const Valor& esquema) {
    const Valor& tipo = esquema["type"];
    if (tipo.lista()) return "time";
    if (tipo == "array") return tipo_en_palabras(esquema["items"]) + " list";
    if (tipo == "object") return "object of texts";
    return std::string(tipo.texto_o());
}

TEST(Herramientas, TheGuidesReferenceIsCurrent) {
    i18n::cambiar_idioma("en");
    const Ruta ruta = apoyo::en_fuentes("docs/agentes.md");
    const std::string guia = apoyo::leer(ruta);
    std::string pagina = guia.substr(0, guia.find(referencia)) + std::string(referencia);
    for (const auto& herramienta : herramientas()) {
        const Valor descrita = herramienta.describir();
        pagina += fmt::format("\n### `{}`\n\n{}\n", herramienta.nombre,
                              descrita["description"].texto_o());
        if (herramienta.argumentos.empty()) continue;
        pagina += "\n| Argument | Type | Meaning |\n|---|---|---|\n";
        for (const auto& argumento : herramienta.argumentos) {
            const Valor& propiedad = descrita["inputSchema"]["properties"][argumento.nombre];
            // A bar inside a description would end the table cell, so it is escaped.
            pagina += fmt::format("| `{}`{} | {} | {} |\n", argumento.nombre,
                                  argumento.requerido ? " *" : "", tipo_en_palabras(propiedad),
                                  base::reemplazar(propiedad["description"].texto_o(), "|", "\\|"));
        }
    }
    // Written before the comparison reads the file again, so a run that updates the guide passes.
    if (std::getenv("ACTUALIZAR_DOCS")) apoyo::escribir(ruta, pagina);
    EXPECT_TRUE(apoyo::leer(ruta) == pagina) << "run this test with ACTUALIZAR_DOCS=1";
}

TEST(Decodificar, FillsDefaultsAndTurnsSecondsIntoText) {
    // `pista` and `desde` are left to their defaults, `en` turns from a number into text, and 1e-7
    // is written out without an exponent. The unknown key `otra` is ignored whatever it holds.
    const auto clip = como<orden::Clip>(
        "clip", R"({"proyecto":"p","medio":"m1","en":12,"duracion":1e-7,"otra":[{}]})");
    EXPECT_EQ(std::tuple(clip.pista, clip.desde, clip.en, clip.duracion),
              std::tuple("v1", "0", "12", "0.0000001"));
    EXPECT_EQ(como<orden::Clip>("clip", R"({"proyecto":"p","medio":"m","en":null})").en,
              std::nullopt);
    EXPECT_EQ(como<orden::En>("en", R"({"proyecto":"p","tiempo":"1:23.5"})").tiempo, "1:23.5");

    // With a hyphen, `sin-hardware` is not the key that the tool reads, so it is ignored and the
    // flag stays false.
    const auto render = como<orden::Render>(
        "render", R"({"proyecto":"p","desde":83.5,"calidad":"alta","sin-hardware":true})");
    EXPECT_EQ(std::tuple(render.desde, render.calidad, render.sin_hardware),
              std::tuple("83.5", "alta", false));
}

TEST(Decodificar, ReadsSettingsBesideTheActionThatTheToolNames) {
    // `accion` and `orden` in the call are ignored: the tool's name decides the command and its
    // action. A setting that is not given stays unset, so it can be told from one given on
    // purpose.
    const auto voz = como<orden::Voz>(
        "voz_limpiar",
        R"({"proyecto":"p","solo":[3,1],"minimo":0.3,"accion":"presets","orden":"render"})");
    const auto& limpiar = std::get<cli::accion_voz::Limpiar>(voz.accion);
    EXPECT_THAT(limpiar.solo.value(), ElementsAre(3, 1));
    EXPECT_EQ(limpiar.ajustes.minimo, 0.3);
    EXPECT_EQ(limpiar.ajustes.sobre_ruido, std::nullopt);
}

TEST(Decodificar, TakesTemplateFieldsAsAnObjectOrAList) {
    const auto campos = [](const std::string& valor) {
        return como<orden::Campos>("campos",
                                   R"({"proyecto":"p","clip":"c","campos":)" + valor + "}")
            .campos;
    };
    // An object comes out in key order, n before t, and values that are not texts are written as
    // JSON. A list passes through as it is, even an item without an equals sign.
    EXPECT_THAT(campos(R"({"t":"Hola","n":3,"x":[null,"a"]})"),
                ElementsAre("n=3", "t=Hola", R"(x=[null,"a"])"));
    EXPECT_THAT(campos(R"(["b=2","sin igual"])"), ElementsAre("b=2", "sin igual"));
}

TEST(Decodificar, ReportsTheFirstFault) {
    const char* nul = "invalid value: NUL character, expected path string";
    const char* campos = "data did not match any variant of untagged enum Campos";
    // Each case is a tool, its arguments and the error. The first reports `clip` and not
    // `proyecto`, as c sorts before p. `minimo` is a setting in `voz_limpiar`, so the missing
    // project comes first, but an ordinary argument in `voz_silencios`, where its bad value wins.
    // 4294967296 is 2^32, one more than u32 holds, and 1e39 lies beyond f32, which ends near
    // 3.4e38.
    const std::array<const char*, 3> casos[] = {
        // Bad values in key order, then missing arguments in declared order, then settings.
        {"dividir", R"({"proyecto":7,"clip":5})", "invalid type: integer `5`, expected a string"},
        {"cola_estado", R"({"estado":5.0})",
         "invalid type: floating point `5.0`, expected a string"},
        {"cola_estado", "{}", "missing field `id`"},
        {"voz_limpiar", R"({"minimo":"x"})", "missing field `proyecto`"},
        {"voz_procesar", R"({"graves_ganancia":"x","mono":1})",
         "invalid type: integer `1`, expected a boolean"},
        {"voz_silencios", R"({"minimo":"x"})", R"(invalid type: string "x", expected f64)"},

        {"info", R"({"proyecto":null})", "invalid type: null, expected path string"},
        {"nuevo", R"({"fps":null})", "invalid type: null, expected u32"},
        {"nuevo", R"({"ancho":4294967296})", "invalid value: integer `4294967296`, expected u32"},
        {"voz_limpiar", R"({"solo":[-1]})", "invalid value: integer `-1`, expected u64"},
        {"transicion", R"({"duracion":"1"})", R"(invalid type: string "1", expected f64)"},
        {"en", R"({"tiempo":true})", "invalid type: boolean `true`, expected a string"},
        {"cola_avisar", R"({"proyecto":[]})", "invalid type: sequence, expected a string"},
        {"volumen", R"({"db":1e39})", "invalid value: floating point `1e39`, expected f32"},
        {"campos", R"({"campos":["a=1",2]})", campos},
        {"plantilla", R"({"campos":null})", campos},
        {"medio", R"({"rutas":["a\u0000b"]})", nul},
        {"clip", R"({"medio":"a\u0000b"})", nul},
        {"ajustes_render", R"({"carpeta":"a\u0000b"})", nul},
    };
    for (const auto& [nombre, argumentos, error] : casos) {
        EXPECT_EQ(apoyo::error_de(decodificar(nombre, argumentos)), error) << argumentos;
    }
}

}  // namespace
}  // namespace tovel::mcp
