#include "apoyo/apoyo.hpp"
#include "base/utiles.hpp"
#include "i18n/fluent/catalogo.hpp"
#include "i18n/recursos_mensajes.hpp"

namespace tovel::i18n::fluent {
namespace {

std::string mensaje_a(std::string_view texto, std::vector<Argumento> argumentos = {},
                      const char* idioma = "es") {
    Catalogo catalogo(idioma);
    EXPECT_THAT(catalogo.anadir(texto, Catalogo::Repetida::SeRechaza), testing::IsEmpty()) << texto;
    return catalogo.formatear("a", argumentos).value_or("(none)");
}

TEST(Fluent, ResolvesEveryKindOfPattern) {
    const std::pair<const char*, const char*> casos[] = {
        {"a =   hola  ", "hola"},
        {"a =\r\n    uno\r\n\r\n      dos\r\n    tres\r\nb = x", "uno\n\n  dos\ntres"},
        {"a = uno\n  { $que } dos", "uno\nalgo dos"},
        {R"(a = {" "}{"{"}\u{"\u00e9\""}{" "})", " {\\ué\" "},
        {"a = { $n } { $falta } { b } { b.c } { -d } { F() }", "3 {$falta} {b} {b.c} {-d} {F()}"},
        {"a = { b.c }, { b }\nb = { $que }\n  .c = sí", "sí, algo"},
        {"-m = { $que }{ $x }\na = { -m(x: 1) }", "{$que}1"},
        {"-m = x\n .g = f\na = { -m.g ->\n [f] ella\n *[m] él\n}", "ella"},
        {"a = <{ b }>\nb = { a }", "<{???}>"},
        {"a =\n  .solo = atributo", "(none)"},
    };
    for (const auto& [texto, esperado] : casos) {
        EXPECT_EQ(mensaje_a(texto, {{"n", 3}, {"que", "algo"}}), esperado) << texto;
    }
}

TEST(Fluent, ExactNumberComesBeforePluralCategory) {
    const auto* texto =
        "a = hay { $n ->\n [one] uno\n [few] pocos\n *[other] { $n }\n [0] cero\n} aquí";
    EXPECT_EQ(mensaje_a(texto, {{"n", 0}}, "fr"), "hay cero aquí");
    EXPECT_EQ(mensaje_a(texto, {{"n", 1}}, "no es.un idioma"), "hay uno aquí");
    EXPECT_EQ(mensaje_a(texto, {{"n", 3}}, "pl"), "hay pocos aquí");
    EXPECT_EQ(mensaje_a(texto, {{"n", 2.5}}), "hay 2.5 aquí");
}

TEST(Fluent, ABrokenEntryCostsOnlyItself) {
    for (const std::string rota :
         {"x = { $n", "x = }", "x =", "= y", "x = { $n ->\n [one] a\n}", "x = {\"\\q\"}",
          "x = {\ny", "#x", "x = { f() }", "x = { b.c() }", "x = { F(a: 1, 2) }",
          "x = { -t(a: $n) }", "x = { -t(a: 1, a: 2) }", "x = { { $n } ->\n *[o] a\n}"}) {
        const Recurso recurso = analizar("a = 1\n" + rota + "\nb = 2\n");
        EXPECT_EQ(recurso.entradas.size(), 2) << rota;
        EXPECT_EQ(recurso.errores.size(), 1) << rota;
    }
    EXPECT_EQ(analizar("a = " + std::string(100'000, '{')).errores.size(), 1);
}

/// Reading a text's entries on their first use gives what reading it whole gives, broken entries
/// and repeated ids included.
void como_leido_entero(std::string_view texto) {
    SCOPED_TRACE(texto);
    const Recurso entero = analizar(texto);
    Catalogo indexado("es");
    std::vector<std::string> repetidas;
    for (const std::string& problema : indexado.indexar(texto)) {
        if (problema.starts_with("duplicate")) repetidas.push_back(problema);
    }
    std::vector<std::string> vistas;
    for (const Entrada& entrada : entero.entradas) {
        if (base::contiene(vistas, entrada.id)) {
            EXPECT_THAT(repetidas, testing::Contains(testing::HasSubstr('`' + entrada.id + '`')));
            continue;
        }
        vistas.push_back(entrada.id);
        const Entrada* leida = indexado.entrada(entrada.id);
        ASSERT_NE(leida, nullptr) << entrada.id;
        EXPECT_EQ(*leida, entrada) << entrada.id;
    }
    for (const Fuente& fuente : fuentes(texto)) {
        if (!fuente.id.empty() && !base::contiene(vistas, std::string(fuente.id))) {
            EXPECT_EQ(indexado.entrada(fuente.id), nullptr) << fuente.id;
        }
    }
}

TEST(Fluent, EntriesReadOnFirstUseAreThoseOfTheWholeText) {
    for (const char* texto : {
             "a = 1\n\n# comment\nb =\n    uno\n\n      dos\n  .c = tres\n-t = { $n ->\n [one] "
             "x\n*[other] y\n}\n",
             "a = hay { $n ->\n [one] uno\n *[other] { $n }\n} aquí\r\nb = { -m }\r\n-m = m\r\n",
             "a = 1\n= y\nb = 2\na = 3\nx = { $n\nc = {\n  b }\n",
             "  sangrado\n### group\nz =\n  .solo = atributo\nw = x y = z\nv",
         }) {
        como_leido_entero(texto);
    }
    for (const auto& [nombre, datos] : recursos_mensajes()) {
        SCOPED_TRACE(nombre);
        como_leido_entero(datos);
    }
}

TEST(Fluent, BuiltInCataloguesHaveNoErrors) {
    for (const auto& [nombre, datos] : recursos_mensajes()) {
        EXPECT_THAT(analizar(datos).errores, testing::IsEmpty()) << nombre;
    }
}

}  // namespace
}  // namespace tovel::i18n::fluent
