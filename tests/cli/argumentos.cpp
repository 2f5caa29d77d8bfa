/*
 * Drives the command-line parser with whole command lines and checks the records, errors and help
 * that come out. The table of commands is bound to a Cli object, so the parser writes what it
 * reads straight into that object, and the helpers below build a new pair for each line. Other
 * tests walk the table itself, level by level, to check names, ranges and the generated reference
 * page. Ranges are compared with what the project library accepts, because the parser stores an
 * out-of-range number and leaves the refusal to the library. Expected messages are in Spanish
 * except where a test switches the language to English.
 */
#include <set>

#include "apoyo/apoyo.hpp"
#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "cli/argumentos/analizador.hpp"
#include "cli/argumentos/ayuda.hpp"
#include "cli/argumentos/tabla.hpp"
#include "i18n/i18n.hpp"
#include "proyecto/edicion.hpp"

namespace tovel::cli {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;
using testing::StartsWith;

// Copies the words into strings of their own, the form that the parser takes. An argument with a
// blank inside it can't be written this way.
std::vector<std::string> palabras_de(std::string_view linea) {
    const auto palabras = base::palabras(linea);
    return {palabras.begin(), palabras.end()};
}

// The table points into the local cli, which has been filled by the time analizar returns and is
// then handed back by value. Anything that stops the parser, a request for help included, throws
// with its text, so a test that expects a record fails with the reason.
Cli leer(std::string_view linea) {
    Cli cli;
    const auto parada = analizar(tabla_de_ordenes(cli), palabras_de(linea));
    if (parada) throw std::runtime_error(parada->texto);
    return cli;
}

// Throws std::bad_variant_access when the line selects a command other than the one asked for.
template <class Registro>
Registro registro(std::string_view linea) {
    return std::get<Registro>(leer(linea).orden);
}

// The opposite of leer: returns why the parser stopped. A line that was accepted gives a made-up
// Consulta with a recognisable text, so a test that expects a usage error fails and shows that the
// line went through.
Parada parada(std::string_view linea) {
    Cli cli;
    return analizar(tabla_de_ordenes(cli), palabras_de(linea))
        .value_or(Parada{Parada::Motivo::Consulta, "(accepted)"});
}

// Visits a level before its subcommands, depth first and in table order. The reference page
// depends on this order for its sections.
void recorrer(const Nivel& nivel, const std::function<void(const Nivel&)>& visitar) {
    visitar(nivel);
    for (const auto& suborden : nivel.comando->subordenes) recorrer(nivel.bajar(suborden), visitar);
}

// The position of a command in the table has to equal the index of its record in the variant. A
// new command therefore goes in the same place in both lists.
TEST(Argumentos, TheTableHasEveryRecordInOrder) {
    Cli cli;
    const auto tabla = tabla_de_ordenes(cli);
    // Without equal sizes the loop could pass while the last alternatives have no command.
    ASSERT_EQ(tabla.subordenes.size(), std::variant_size_v<orden::Variante>);
    for (size_t i = 0; i < tabla.subordenes.size(); ++i) {
        // elegir puts the command's record in cli.orden. A command with subcommands is tested
        // through its last one, which has to select the parent's alternative too.
        const auto& comando = tabla.subordenes[i];
        (comando.subordenes.empty() ? comando : comando.subordenes.back()).elegir();
        EXPECT_EQ(cli.orden.index(), i) << comando.nombre;
    }
}

// Checks each level by itself, so two commands may use the same option name.
TEST(Argumentos, NamesAndFieldsAreUniqueAndRelationsNameRealArguments) {
    Cli cli;
    recorrer(Nivel::raiz(tabla_de_ordenes(cli)), [](const Nivel& nivel) {
        SCOPED_TRACE(nivel.camino);
        std::set<std::string_view> nombres{""};
        // Destino is a variant of pointers, ordered by type and then by address. A repeated one
        // means that two arguments write to the same field, where the later would overwrite the
        // earlier.
        std::set<Destino> destinos;
        for (const auto& argumento : nivel.argumentos) {
            EXPECT_TRUE(nombres.insert(argumento.nombre).second) << argumento.nombre;
            EXPECT_TRUE(destinos.insert(argumento.destino).second) << argumento.nombre;
        }
        // Needs a second pass, since an argument may name another that is declared after it.
        for (const auto& argumento : nivel.argumentos) {
            EXPECT_THAT(nombres, testing::IsSupersetOf(argumento.incompatibles));
            EXPECT_THAT(nombres, testing::Contains(argumento.necesario));
        }
    });
}

// --solo-audio can't go with --fps, and fps has a default of 30. This line is accepted only
// because a default doesn't count as an option that was given.
TEST(Argumentos, DefaultsFillTheRecordWithoutCountingAsGiven) {
    const auto nuevo = registro<orden::Nuevo>("nuevo p --solo-audio");
    EXPECT_TRUE(nuevo.solo_audio);
    EXPECT_EQ(std::tuple(nuevo.ancho, nuevo.alto, nuevo.fps), std::tuple(1920u, 1080u, 30u));
    EXPECT_EQ(registro<orden::Normalizar>("normalizar p c1").lufs, -14);
    EXPECT_THAT(parada("normalizar -h").texto, HasSubstr("(por omisión: -14)"));
}

TEST(Argumentos, ValuesAreReadByTheTypeOfTheirField) {
    EXPECT_EQ(registro<orden::Nuevo>("nuevo p --ancho +1280").ancho, 1280u);
    // The largest value of a 32-bit unsigned field. One more, 4294967296, is among the usage
    // errors below.
    EXPECT_EQ(registro<orden::Nuevo>("nuevo --alto=4294967295 p").alto, 4294967295u);
    // An optional switch has three states: absent, true and false. An explicit false must not be
    // lost as if nothing had been written.
    EXPECT_THAT(
        registro<orden::AjustesRender>("ajustes-render p --sin-hardware false").sin_hardware,
        Optional(false));
    // An attached value may be empty, and the field then holds an empty string instead of staying
    // unset.
    EXPECT_THAT(registro<orden::AjustesRender>("ajustes-render p --nombre=").nombre,
                Optional(std::string()));
    // An option in the middle doesn't close a repeated positional: b still joins a.
    EXPECT_THAT(registro<orden::Medio>("medio p a --duracion 2 b").rutas, ElementsAre("a", "b"));
    // Commas stay inside a --campo value, so two options give two entries. The list of numbers in
    // --solo, tested below, is split at them.
    EXPECT_THAT(registro<orden::Campos>("campos p c --campo a=1,b=2 --campo=c=3").campos,
                ElementsAre("a=1,b=2", "c=3"));
}

TEST(Argumentos, AHyphenStartsAValueOnlyWhereDeclaredAttachedOrAfterTheMarker) {
    // Here -6 is a positional that declares it may start with a hyphen; --graves declares the same
    // for an option's value.
    EXPECT_EQ(registro<orden::Volumen>("volumen p c --json -6").db, -6);
    EXPECT_THAT(registro<orden::Ecualizar>("eq p c --graves -6").graves, Optional(-6));
    // A lone hyphen is an ordinary positional value, and --y gets its negative number attached
    // with the equals sign.
    EXPECT_THAT(registro<orden::Texto>("texto p - --en 1 --y=-0.5").y, Optional(-0.5f));
    // After the marker nothing is read as an option, so -5 is the radius and, in the next check,
    // --help is the text of the clip.
    EXPECT_EQ(registro<orden::Desenfocar>("desenfocar p c -- -5").radio, -5);
    EXPECT_EQ(registro<orden::Texto>("texto --en 1 -- p --help").texto, "--help");
}

// The two --idioma options are different arguments: the one ahead of the command sets the
// program's language and the one after limpiar sets that action's own field. --json is accepted
// between voz and limpiar and still reaches the top-level field.
TEST(Argumentos, SubCommandsFillTheirActionAndInheritOnlyJson) {
    const auto cli = leer(
        "--idioma en voz --json limpiar --proyecto p --solo 1,3 --solo 4 "
        "--idioma fr --minimo 0.3");
    EXPECT_TRUE(cli.json);
    EXPECT_EQ(cli.idioma, "en");
    const auto limpiar = std::get<accion_voz::Limpiar>(std::get<orden::Voz>(cli.orden).accion);
    // Repeated options add to the list and each value is split at commas: 1,3 and then 4 give 1,
    // 3, 4.
    EXPECT_THAT(limpiar.solo, Optional(ElementsAre(1, 3, 4)));
    EXPECT_FALSE(limpiar.muletillas);
    EXPECT_EQ(limpiar.idioma, "fr");
    EXPECT_EQ(limpiar.ajustes.minimo, 0.3);

    // cuentas is complete without a subcommand and leaves its action empty, unlike voz, which is a
    // usage error when it stands alone.
    EXPECT_FALSE(registro<orden::Cuentas>("cuentas").accion);
    const auto accion = registro<orden::Cuentas>("cuentas quitar yo").accion;
    EXPECT_EQ(std::get<accion_cuentas::Quitar>(accion.value()).cuenta, "yo");
}

TEST(Argumentos, EachSettingOfTheVoiceChainIsAnOptionThatShowsItsRangeAndDefault) {
    i18n::cambiar_idioma("en");
    const std::string texto = parada("voz procesar --help").texto;
    const auto ayuda = base::lineas(texto);
    // The help prints negative numbers with the minus sign instead of a hyphen, so -7 is looked
    // for as −7.
    const auto numero = [](double valor) {
        return base::reemplazar(base::texto_corto(valor), "-", "−");
    };
    for (size_t fila = 0; fila < voz::parametros::TABLA.size(); ++fila) {
        const auto& ajuste = voz::parametros::TABLA[fila];
        // Option names come from the table's keys with hyphens for underscores; lufs_objetivo is
        // the exception, shortened to lufs. en_la_biblioteca undoes the same mapping, so the two
        // have to change together.
        const std::string nombre =
            ajuste.clave == "lufs_objetivo" ? "lufs" : base::reemplazar(ajuste.clave, "_", "-");
        SCOPED_TRACE(nombre);
        // The same -7 is given to each setting whatever its range, since the parser doesn't check
        // ranges.
        const auto procesar = std::get<accion_voz::Procesar>(
            registro<orden::Voz>("voz procesar e --" + nombre + " -7").accion);
        // The options are stored by position: for row 2, slot 2 holds -7 and the others stay
        // empty. This fails if the order of procesar.ajustes drifts from that of TABLA.
        for (size_t otra = 0; otra < procesar.ajustes.size(); ++otra) {
            EXPECT_EQ(procesar.ajustes[otra], otra == fila ? std::optional(-7.0) : std::nullopt);
        }
        // The blank and the angle bracket after the name keep an option from matching a longer one
        // that begins in the same way.
        const auto linea = std::ranges::find_if(
            ayuda, [&](std::string_view una) { return una.starts_with("  --" + nombre + " <"); });
        ASSERT_NE(linea, ayuda.end());
        // The target loudness is told by what it is for.
        if (nombre == "lufs") continue;
        // The parenthesis is left open because the help may put more after the maximum. A range
        // from -24 to 0 would be looked for as (−24 to 0.
        EXPECT_THAT(std::string(*linea), HasSubstr(fmt::format("({} to {}", numero(ajuste.minimo),
                                                               numero(ajuste.maximo))));
        // The default is read from a freshly built ParametrosVoz through the row's member pointer,
        // so the help is compared with the value that the library really starts from.
        EXPECT_THAT(std::string(*linea),
                    HasSubstr(fmt::format("; {}).", numero(voz::ParametrosVoz().*ajuste.campo))));
    }
}

/// Whether the library takes `valor` for the ranged argument `nombre` of the command at `camino`,
/// on a clip that is seen and heard.
Resultado<> en_la_biblioteca(std::string_view camino, std::string_view nombre, double valor) {
    using namespace proyecto;
    Proyecto p = Proyecto::nuevo("Prueba");
    // The medium is declared with sound and lasts 60 seconds, longer than the 10 that the clip
    // takes, so that the value under test is the only thing left to refuse.
    p.medios = {{"video", {.ruta = "toma.mp4", .duracion = 60, .tiene_audio = true}}};
    const std::string clip = apoyo::bien(p.anadir_clip("v1", Clip::de_medio("video", 0, 10)));
    // A float field was widened to double on its way here, and narrowing it gives back exactly the
    // float that the parser stored.
    const auto real = static_cast<float>(valor);
    if (camino == "desenfocar") return edicion::poner_desenfoque(p, clip, real);
    if (camino == "paneo") return edicion::cambiar_audio(p, clip, {.paneo = real});
    // The other bands stay at 0, so a refusal can only come from the one being tested. The edges
    // below work in the same way.
    if (camino == "eq") {
        return edicion::cambiar_audio(p, clip,
                                      {.graves_db = nombre == "graves" ? real : 0,
                                       .medios_db = nombre == "medios" ? real : 0,
                                       .agudos_db = nombre == "agudos" ? real : 0});
    }
    if (camino == "recortar-bordes") {
        // The command takes % of the clip's size.
        const float lado = real / 100;
        return edicion::poner_recorte(p, clip,
                                      {.izquierda = nombre == "izquierda" ? lado : 0,
                                       .arriba = nombre == "arriba" ? lado : 0,
                                       .derecha = nombre == "derecha" ? lado : 0,
                                       .abajo = nombre == "abajo" ? lado : 0});
    }
    if (camino == "voz procesar") {
        voz::ParametrosVoz parametros;
        const std::string clave =
            nombre == "lufs" ? "lufs_objetivo" : base::reemplazar(nombre, "-", "_");
        // A refusal may come from setting the key or from validar; the caller only looks at
        // whether there was one.
        INTENTAR(parametros.poner(clave, valor));
        return parametros.validar();
    }
    // Reached when a command gets a ranged argument but no branch here. The test then fails on the
    // values inside the range, which is the cue to add the branch.
    return fallo("no library check for «{} --{}»", camino, nombre);
}

/// The number that the parser put in the field of `argumento`.
std::optional<double> leido(const Argumento& argumento) {
    // The plain overloads win over the generic one, which catches the remaining field types and
    // gives nothing. An integer field that declared a range would therefore stop the test at its
    // check for a number, until it gets an overload here.
    return std::visit(base::Casos{[](const float* campo) { return std::optional<double>(*campo); },
                                  [](const std::optional<float>* campo) {
                                      return campo->transform([](float f) { return double{f}; });
                                  },
                                  [](const std::optional<double>* campo) { return *campo; },
                                  [](const auto*) { return std::optional<double>(); }},
                      argumento.destino);
}

// For each ranged argument, tries both ends and a step beyond each. The parser has to accept all
// four, and the library has to agree with the declared range on each of them.
TEST(Argumentos, EachRangeIsWhatTheLibraryTakesAndTheParserLeavesTheRefusalToIt) {
    // Numbers that the library takes whole: none of them declares a range.
    const std::set<std::string> sin_rango = {"nuevo --ancho",
                                             "nuevo --alto",
                                             "nuevo --fps",
                                             "medio --duracion",
                                             "texto --tamano",
                                             "texto --y",
                                             "volumen --db",
                                             "fundido --entrada",
                                             "fundido --salida",
                                             "normalizar --lufs",
                                             "transicion --duracion",
                                             "lienzo --fps",
                                             "voz silencios --minimo",
                                             "voz silencios --margen-antes",
                                             "voz silencios --margen-despues",
                                             "voz silencios --sobre-ruido",
                                             "voz limpiar --minimo",
                                             "voz limpiar --margen-antes",
                                             "voz limpiar --margen-despues",
                                             "voz limpiar --sobre-ruido",
                                             "voz subtitulos --max-palabras",
                                             "voz subtitulos --max-segundos"};
    // Collects the numeric arguments found, so that the last loop can catch names in sin_rango
    // that no longer exist in the table.
    std::set<std::string> numericos;
    Cli todas;
    recorrer(Nivel::raiz(tabla_de_ordenes(todas)), [&](const Nivel& nivel) {
        // The root has to be left out before its path is cut: the next line drops the program's
        // name, turning tovel voz procesar into voz procesar.
        if (nivel.es_raiz) return;
        const std::string camino = nivel.camino.substr(std::string_view("tovel ").size());
        for (const auto& argumento : nivel.argumentos) {
            // Looks at the type of the field that the argument points to. A numeric type missing
            // from this list would go through unchecked.
            const bool es_numero = std::visit(
                []<class T>(const T*) {
                    return std::same_as<T, float> || std::same_as<T, double> ||
                           std::same_as<T, uint32_t> || std::same_as<T, std::optional<float>> ||
                           std::same_as<T, std::optional<double>> ||
                           std::same_as<T, std::optional<uint32_t>> ||
                           std::same_as<T, std::optional<uint64_t>>;
                },
                argumento.destino);
            if (!es_numero) continue;
            const std::string nombre = camino + " --" + argumento.nombre;
            numericos.insert(nombre);
            // A numeric argument either declares a range or is listed above, never both, so a new
            // one can't be added without deciding.
            EXPECT_EQ(!argumento.rango, sin_rango.contains(nombre)) << nombre;
            if (!argumento.rango) continue;
            const Rango rango = *argumento.rango;
            // A thousandth of the width, but at least 0.001: a range 48 wide steps 0.048 beyond
            // its ends, and one that is 1 wide steps 0.001.
            const double paso = 1e-3 * std::max(1.0, std::abs(rango.maximo - rango.minimo));
            for (const double valor :
                 {rango.minimo, rango.maximo, rango.minimo - paso, rango.maximo + paso}) {
                SCOPED_TRACE(fmt::format("{} {}", nombre, valor));
                // A word for each positional ahead, after the end of the options.
                std::string ahead;
                // Only positionals declared before the tested one get a word; they fill the places
                // ahead of it so that the value lands in its own.
                for (const auto& otro : nivel.argumentos) {
                    if (&otro == &argumento) break;
                    if (otro.posicional) ahead += " x";
                }
                const std::string escrito = fmt::format("{}", valor);
                // A positional comes out as desenfocar -- x x 5 and an option as eq --graves=3 --
                // x x. The marker and the attached form let negative values through whether or not
                // the argument accepts a leading hyphen.
                const std::string palabras =
                    argumento.posicional
                        ? fmt::format("{} --{} {}", camino, ahead, escrito)
                        : fmt::format("{} --{}={} --{}", camino, argumento.nombre, escrito, ahead);
                Cli cli;
                const Comando programa = tabla_de_ordenes(cli);
                const auto parada = analizar(programa, palabras_de(palabras));
                // Holds for the values outside the range too: refusing them is the library's part.
                ASSERT_FALSE(parada) << palabras << "\n" << parada->texto;
                // Binds the arguments anew to a record of the same alternative, which then gets
                // what the parser read.
                const Orden parseado = cli.orden;
                const Nivel elegido = Nivel::de_la_orden(programa, camino);
                // Assigning a variant that already holds the same alternative copies into the
                // existing object, so the pointers bound by the line above stay valid.
                cli.orden = parseado;
                const auto numero =
                    leido(*base::buscar(elegido.argumentos, argumento.nombre, &Argumento::nombre));
                ASSERT_TRUE(numero);
                // The range is asked about the number as it was stored, not as it was written, so
                // rounding to float affects both sides alike.
                EXPECT_EQ(en_la_biblioteca(camino, argumento.nombre, *numero).has_value(),
                          rango.admite(*numero));
            }
        }
    });
    // Catches an entry left behind by an option that was renamed or removed.
    for (const auto& nombre : sin_rango) EXPECT_TRUE(numericos.contains(nombre)) << nombre;
}

TEST(Argumentos, AUsageErrorIsOneLineAndTheUsage) {
    // Only the start of the error line is compared, so a suggestion may follow it. Note the
    // difference between --en --pista, where the value is missing, and --graves --medios, where
    // --medios is taken as the value because --graves accepts a leading hyphen.
    const std::pair<const char*, const char*> casos[] = {
        {"--json", "falta la orden"},
        {"cola --json", "falta la orden"},
        {"edita p", "no hay una orden «edita»"},
        {"help voz canta", "no hay una orden «canta»"},
        {"info", "falta <PROYECTO>"},
        {"info p q", "sobra «q»"},
        {"info --proyecto p", "no hay una opción «--proyecto»"},
        {"info p --idioma en", "no hay una opción «--idioma»"},
        {"info p -V", "no hay una opción «-V»"},
        {"mover p c", "falta --en <EN>"},
        {"mover p c --en", "falta el valor de --en <EN>"},
        {"mover p c --en --pista v1", "falta el valor de --en <EN>"},
        {"mover p c --en 1 --en 2", "--en <EN> solo puede ir una vez"},
        {"fundido p c --entrada -1",
         "un valor que empieza por «-» se escribe pegado: --entrada=-1"},
        {"dividir p c -3", "no hay una opción «-3»"},
        {"bucle p c --no=true", "--no no lleva valor"},
        {"agrupar p", "falta <CLIPS>..."},
        {"campos p c", "falta --campo <CLAVE=VALOR>"},
        {"volumen p c 3,5", "«3,5» no vale para <DB>"},
        {"eq p c --graves --medios 3", "«--medios» no vale para --graves"},
        {"nuevo p --ancho 4294967296", "«4294967296» no vale"},
        {"nuevo p --ancho=-1", "«-1» no vale"},
        {"ajustes-render p --sin-hardware TRUE", "«TRUE» no vale"},
        {"voz limpiar --proyecto p --solo 1,x", "«x» no vale"},
        {"nuevo p --fps 25 --solo-audio", "--solo-audio no puede ir con --fps"},
        {"etiquetar-musica a --no-favorita --favorita", "--favorita no puede ir con --no-favorita"},
        {"estilo p", "falta [ID] o --quitar"},
        {"estilo p a --quitar", "[ID] no puede ir con --quitar"},
        {"voz procesar --clip c", "--clip <CLIP> necesita --proyecto"},
    };
    for (const auto& [linea, error] : casos) {
        const auto [motivo, texto] = parada(linea);
        EXPECT_EQ(motivo, Parada::Motivo::MalUso) << linea;
        // ElementsAre also fixes the count: exactly two lines, the error and the usage.
        EXPECT_THAT(base::lineas(texto), ElementsAre(StartsWith(std::string("tovel: ") + error),
                                                     StartsWith("Uso: tovel")));
    }
}

// All the ways of asking print the same text. Only the bare voz counts as misuse, because it lacks
// a subcommand and nobody asked for help.
TEST(Argumentos, HelpIsAnErrorOnlyWhenItWasNotAskedFor) {
    const auto ayuda = parada("voz --help");
    EXPECT_EQ(ayuda.motivo, Parada::Motivo::Consulta);
    for (const auto* linea : {"help voz", "voz help", "voz -h", "voz"}) {
        EXPECT_EQ(parada(linea).texto, ayuda.texto) << linea;
    }
    EXPECT_EQ(parada("voz").motivo, Parada::Motivo::MalUso);
}

// This lookup works on the raw words, without the table. It stops at the first command word, so
// the --idioma that belongs to publicar isn't taken for the program's language, and an option
// without its value gives nothing.
TEST(Argumentos, TheLanguageIsOnlyLookedForAheadOfTheCommand) {
    EXPECT_EQ(idioma_de_argumentos(palabras_de("--json --idioma en info")), "en");
    EXPECT_EQ(idioma_de_argumentos(palabras_de("--idioma= info")), "");
    EXPECT_FALSE(idioma_de_argumentos(palabras_de("--idioma")));
    EXPECT_FALSE(idioma_de_argumentos(palabras_de("publicar --idioma en")));
}

// Goes to the top of the page word for word, so a change here also needs the page to be written
// again.
constexpr std::string_view introduccion = R"(# Command reference

Every command of `tovel`, as `tovel --idioma en help COMMAND` prints it.

- A time is seconds (`83.5` or `83,5`) or minutes and seconds (`1:23.5`). Other numbers take a
  decimal point, and most options take a negative one only when it is attached: `--y=-0.5`.
- The result goes to standard output, as JSON with `--json`; progress goes to standard error.
- The exit code is 0 on success, 1 when the command fails and 2 for a usage error. With `--json`, a
  failure prints `{"error":"…"}` on standard output.
- Ctrl+C (or any stop signal) during `render` or `reunir` lets the command clear up first: nothing
  half-written stays, copies already made are used, and it says what it stopped. It then ends as
  the signal asks, with 130 after Ctrl+C.
- A failed edit leaves the project as it was. A saved one keeps a copy in `PROJECT.historial/` for
  `deshacer`, which can go back 100 changes. Edits that run at the same time wait for one another.

This page is generated from the command table by `tests/cli/argumentos.cpp`. To bring it up to date,
run `ACTUALIZAR_DOCS=1 build/pruebas/pruebas_cli`.
)";

TEST(Argumentos, TheCommandReferenceIsCurrent) {
    i18n::cambiar_idioma("en");
    std::string pagina(introduccion);
    Cli cli;
    recorrer(Nivel::raiz(tabla_de_ordenes(cli)), [&](const Nivel& nivel) {
        // The root gets a section too, as do commands that only group subcommands.
        pagina += fmt::format("\n## {}\n\n```text\n{}\n```\n", nivel.camino, texto_de_ayuda(nivel));
    });
    const Ruta ruta = apoyo::en_fuentes("docs/ordenes.md");
    // Writes before the comparison reads the file, so an updating run passes. EXPECT_TRUE on the
    // equality keeps a failure from printing both pages in full.
    if (std::getenv("ACTUALIZAR_DOCS")) apoyo::escribir(ruta, pagina);
    EXPECT_TRUE(apoyo::leer(ruta) == pagina) << "run this test with ACTUALIZAR_DOCS=1";
}

}  // namespace
}  // namespace tovel::cli
