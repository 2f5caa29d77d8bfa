/*
 * Pins down how template JSON is read and how the values inside it are resolved. The Lectura tests
 * feed text to leer_plantilla and check the shapes it accepts, the wording of its errors and its
 * limit on nesting. The Valores tests cover the later stage, where coordinate expressions and
 * colour references become numbers with the help of the field values; there, input that makes no
 * sense gives nullopt instead of a message.
 */
#include "apoyo/apoyo.hpp"
#include "catalogo/plantillas/plantilla.hpp"

namespace tovel::catalogo {
namespace {

using apoyo::bien;
using testing::StartsWith;

// Doubled braces are fmt's escape for single ones; those inside the element are left alone because
// it is an argument, not part of the format.
std::string con_elemento(std::string_view elemento) {
    return fmt::format(R"({{"id": "p", "nombre": "P", "elementos": [{}]}})", elemento);
}

TEST(Lectura, EveryFormOfAValueReads) {
    // An object may also be written as an array of its members in order, and an element as an
    // array led by its tipo. The template here gives nine of its 13 members, and the rest take
    // defaults.
    const Plantilla plantilla =
        bien(leer_plantilla(R"(["p", "P", {"titulo": null}, "", [["texto"]], 3, {}, [
        {"color": {"de": "#000000", "alfa": 0.5}, "relleno": [16, 8], "tipo": "recuadro", "elementos": [
            ["texto", "hola", ["Anton", 72], {"curva": "estandar", "unidad": {"palabra": {}}}]]},
        ["trazos", 400, 200, [[[0, "{x}+1"], [5, 5]]]]], {"curva": [0.3, -0.5, 0.7, 1.5]}])"));

    // An enum value may be an object whose only key is its name, holding null as for titulo or an
    // empty object as for palabra.
    EXPECT_EQ(plantilla.categoria, CategoriaPlantilla::Titulo);
    // Values outside 0 to 1, such as -0.5 and 1.5, are kept and not clamped.
    EXPECT_EQ(plantilla.entrada.curva, (Curva{0.3F, -0.5F, 0.7F, 1.5F}));
    const auto& caja = std::get<Recuadro>(plantilla.elementos.at(0));
    EXPECT_EQ(caja.color, (ColorRef{"#000000", 0.5F}));
    EXPECT_EQ(caja.relleno.vertical, 8);
    const auto& texto = std::get<ElementoTexto>(caja.elementos.at(0));
    EXPECT_EQ(texto.estilo.tamano, 72);
    // The style ["Anton", 72] stops before the colour, which falls back to the text token.
    EXPECT_EQ(texto.estilo.color.de, "{texto}");
    EXPECT_EQ(texto.animacion->curva, curva_estandar);
    EXPECT_EQ(texto.animacion->unidad, UnidadTexto::Palabra);
    // A coordinate may be a number or an expression: with x = 4, "{x}+1" gives 5.
    EXPECT_EQ(valor_coord(std::get<Trazos>(plantilla.elementos.at(1)).trazos.at(0).desde[1],
                          {{"x", "4"}}),
              5);
}

TEST(Lectura, ErrorsSayWhatAndWhere) {
    const std::string sin_forma = "data did not match any variant of untagged enum ";
    // The wording is that of Rust's serde. For a short array, the length reported is the index of
    // the first required member that is absent: ["p", "P"] lacks elementos, the eighth member,
    // hence 7.
    const std::pair<std::string, std::string> casos[] = {
        {R"({"id": "p", "nombre": "P"})", "missing field `elementos`"},
        {R"(["p", "P"])", "invalid length 7, expected struct Plantilla with 13 elements"},
        {R"({"entrada": null})", "invalid type: null, expected struct Animacion"},
        {R"({"bucle": {}})", "missing field `tipo`"},
        {R"({"fondo": {"alfa": 1}})", sin_forma + "ColorRef"},
        {R"({"fondo": ["#000000", 1]})", sin_forma + "ColorRef"},
        {R"({"salida": {"curva": [0, 0, 1]}})", sin_forma + "Curva"},
        {con_elemento(R"({"tipo": "recuadro", "relleno": "12"})"), sin_forma + "Relleno"},
        {con_elemento(R"({"tipo": "caja"})"),
         "unknown variant `caja`, expected one of `recuadro`, `texto`, `imagen`, `trazos`"},
        {con_elemento(R"({"tipo": "texto", "texto": "", "estilo": null})"),
         "invalid type: null, expected struct Estilo"},
        {con_elemento(R"(["imagen"])"),
         "invalid length 0, expected struct variant Elemento::Imagen with 3 elements"},
    };
    for (const auto& [texto, error] : casos) {
        EXPECT_THAT(apoyo::error_de(leer_plantilla(texto)),
                    StartsWith(error + " at line 1 column "));
    }
}

TEST(Lectura, BoxesCannotNestWithoutLimit) {
    std::string abre, cierra;
    // The reader must give up with an error long before this depth, or its recursion could exhaust
    // the stack.
    for (int i = 0; i < 10'000; ++i) {
        abre += R"({"tipo": "recuadro", "elementos": [)";
        cierra += "]}";
    }
    EXPECT_THAT(apoyo::error_de(leer_plantilla(con_elemento(abre + cierra))),
                StartsWith("recursion limit exceeded"));
}

TEST(Valores, CoordinatesAreArithmetic) {
    // A comma works as a decimal point, and spaces vanish even between digits: "1 0-4-3" is 10 - 4
    // - 3, taken from the left, so 3. A leading plus, exponents and division by zero have no
    // value.
    const std::pair<std::string, std::optional<float>> casos[] = {
        {"{x} + 10", 110}, {"-(3*2)", -6}, {"2*-3", -6}, {"1,5", 1.5F},
        {"8/2*2", 8},      {"1 0-4-3", 3}, {"50%", {}},  {"+5", {}},
        {"1.2.3", {}},     {"", {}},       {"1/0", {}},  {"{y}", {}},
        {"(1", {}},        {"1)", {}},     {"5+", {}},   {"1e3", {}},
    };
    for (const auto& [texto, valor] : casos)
        EXPECT_EQ(valor_coord(texto, {{"x", "100"}}), valor) << texto;
}

TEST(Valores, ADeepExpressionHasNoValueAndSparesTheStack) {
    const auto anidada = [](size_t n) { return std::string(n, '(') + "1" + std::string(n, ')'); };
    EXPECT_EQ(valor_coord(anidada(30), {}), 1);
    EXPECT_EQ(valor_coord(anidada(300'000), {}), std::nullopt);
    // A run of minus signs nests just as parentheses do, so it needs a limit as well.
    EXPECT_EQ(valor_coord(std::string(300'000, '-') + "1", {}), std::nullopt);
}

TEST(Valores, ColoursComeFromDigitsTokensAndFields) {
    // A field may lead to a token, but not to another field: "campo:fondo" resolves, while
    // "campo:otro" would need a second hop and gives nothing.
    const ValoresCampos campos = {{"fondo", " {acento} "}, {"otro", "campo:fondo"}};
    const std::pair<std::string, std::string> casos[] = {
        {" FF8800 ", "ff8800"}, {"campo: fondo", "ff8547"},     {"{gris.950}", "121212"},
        {"{texto}", "ebebeb"},  {"{nota.pendiente}", "f2c037"}, {"{pista.video}", "2f62b5"},
    };
    for (const auto& [texto, hex] : casos)
        EXPECT_EQ(color_de({texto}, campos), motor::color_de_hex(hex)) << texto;
    for (const char* texto :
         {"#f80", "", "{", "{}", "{nombre}", "{gris}", "{Acento}", "{sombra.sm}",
          "{tipografia.tamano.base}", "campo:otro", "campo:falta"}) {
        EXPECT_EQ(color_de({texto}, campos), std::nullopt) << texto;
    }
    // The result is 0.12 and not 0.5, because the token's own transparency counts along with the
    // requested alfa.
    EXPECT_FLOAT_EQ(color_de({"{seleccion}", 0.5F}, {})->at(3), 0.12F);
    // An alfa above 1 is capped at 1.
    EXPECT_EQ(color_de({"#000000", 2}, {})->at(3), 1);
    EXPECT_TRUE(resolver_color("exito", 8));
    EXPECT_FALSE(resolver_color("acento", 8));
}

}  // namespace
}  // namespace tovel::catalogo
