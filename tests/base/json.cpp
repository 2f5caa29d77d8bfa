/*
 * Checks the JSON library through a handful of types, each tied to its JSON form by a JSON_DEFINIR
 * table that serves both reading and writing. The types cover records, enumerations, tagged and
 * untagged variants, embedded records and leftover fields. The tests then look at error texts with
 * their positions, the forms accepted and the one written, values that JSON cannot hold, and the
 * lenient reading of settings.
 */
#include <cmath>

#include "apoyo/apoyo.hpp"
#include "base/json/esquema.hpp"

namespace tovel {
namespace {

using apoyo::bien;
using apoyo::error_de;

enum class Tono { Claro, Oscuro };

// `x` is required, `y` keeps its initial value when absent, and `tono` is left out of the text
// when it is empty.
struct Punto {
    uint32_t x = 0;
    float y = 0.1F;
    std::optional<Tono> tono;

    bool operator==(const Punto&) const = default;
};

// `donde` is embedded: its fields are read and written beside `texto`, not in an object of their
// own.
struct Rotulo {
    std::string texto;
    Punto donde;
};

// Each alternative has its name in the table, in the same order as here, so reordering one without
// the other would change what a tag means.
struct Forma : std::variant<Punto, Rotulo> {
    using variant::variant;
};

// `otros` collects the fields that the table does not name, so that they are written back instead
// of lost.
struct Dibujo {
    std::vector<Forma> formas;
    json::Objeto otros;
};

using Medida = std::variant<double, Punto>;

// The initial values matter: they are what remains when a field is missing or, in the lenient
// reading, refused.
struct Ajuste {
    Punto punto;
    bool activo = true;
    std::vector<double> pasos{1, 2};

    bool operator==(const Ajuste&) const = default;
};

bool pasos_validos(const std::vector<double>& pasos) {
    // An empty list is refused, and so is NaN, for which the comparison is false. There is no
    // lower limit.
    return !pasos.empty() && std::ranges::all_of(pasos, [](double paso) { return paso <= 100; });
}

JSON_DEFINIR(Tono, json::enumeracion("claro", "oscuro"))
JSON_DEFINIR(Punto,
             json::registro("Punto", json::obligatorio("x", &Punto::x), json::campo("y", &Punto::y),
                            json::omitible("tono", &Punto::tono)))
JSON_DEFINIR(Rotulo, json::registro("Rotulo", json::obligatorio("texto", &Rotulo::texto),
                                    json::incrustado(&Rotulo::donde)))
JSON_DEFINIR(Forma, json::etiquetado("Forma", "tipo", "punto", "rotulo"))
JSON_DEFINIR(Dibujo, json::registro("Dibujo", json::campo("formas", &Dibujo::formas),
                                    json::resto(&Dibujo::otros)))
JSON_DEFINIR(Medida, json::sin_etiqueta("Medida"))
JSON_DEFINIR(Ajuste,
             json::registro("Ajuste", json::campo("punto", &Ajuste::punto),
                            json::campo("activo", &Ajuste::activo),
                            json::campo("pasos", &Ajuste::pasos).con_regla<pasos_validos>()))

TEST(Json, SyntaxErrorsSayWhatAndWhere) {
    const std::pair<std::string, const char*> casos[] = {
        {"x", "expected value at line 1 column 1"},
        {"{", "EOF while parsing an object at line 1 column 1"},
        {"{} x", "trailing characters at line 1 column 4"},
        {"[1,\n 2,]", "trailing comma at line 2 column 4"},
        {"[1 2]", "expected `,` or `]` at line 1 column 4"},
        {"{1:2}", "key must be a string at line 1 column 2"},
        {"01", "invalid number at line 1 column 2"},
        {"1e999", "number out of range at line 1 column 5"},
        {R"("\ud800x")", "unexpected end of hex escape at line 1 column 8"},
        {"\"\xFF\"", "invalid unicode code point at line 1 column 3"},
        {"\xEF\xBB\xBF{}", "expected value at line 1 column 1"},
        {std::string(128, '['), "recursion limit exceeded at line 1 column 128"},
        {std::string(127, '[') + std::string(127, ']'), "(no error)"},
    };
    // For a text that reads well, `error_de` gives "(no error)", which is what the last row
    // expects.
    for (const auto& [texto, error] : casos) EXPECT_EQ(error_de(json::leer(texto)), error) << texto;
}

TEST(Json, TypedErrorsNameTheFault) {
    // A record may also come as a list of its fields in order, so "[1,2,null]" would be a whole
    // Punto and the fourth element is one too many. 1e39 is a valid number but exceeds the range
    // of a float.
    const std::pair<const char*, const char*> casos[] = {
        {R"({"y":1})", "missing field `x` at line 1 column 7"},
        {R"({"x":1,"x":2})", "duplicate field `x` at line 1 column 10"},
        {R"({"x":1.0})", "invalid type: floating point `1.0`, expected u32 at line 1 column 8"},
        {R"({"x":-1})", "invalid value: integer `-1`, expected u32 at line 1 column 7"},
        {R"({"x":null})", "invalid type: null, expected u32 at line 1 column 9"},
        {R"({"x":1,"y":1e39})",
         "invalid value: floating point `1e39`, expected f32 at line 1 column 15"},
        {R"({"tono":"Claro"})",
         "unknown variant `Claro`, expected `claro` or `oscuro` at line 1 column 15"},
        {"[]", "invalid length 0, expected struct Punto with 3 elements at line 1 column 2"},
        {"[1,2,null,4]", "trailing characters at line 1 column 10"},
        {R"("a")", "invalid type: string \"a\", expected struct Punto at line 1 column 3"},
    };
    for (const auto& [texto, error] : casos)
        EXPECT_EQ(error_de(json::leer<Punto>(texto)), error) << texto;
    // A value already in memory has no text behind it, so these errors carry no position.
    EXPECT_EQ(error_de(json::de_valor<Medida>("a")),
              "data did not match any variant of untagged enum Medida");
    EXPECT_EQ(error_de(json::de_valor<Forma>(json::Objeto{{"tipo", "rotulo"}, {"x", "mal"}})),
              "missing field `texto`")
        << "a record's own fields are judged before the embedded one's";
}

TEST(Json, OneTableReadsEveryFormAndWritesOne) {
    // Mixes the accepted forms: a tagged value as a list with the tag first, an enumerator as an
    // object with null, a tag that comes last, and the unknown field "ajena", which is dropped
    // because Rotulo does not collect leftovers.
    const auto dibujo = bien(json::leer<Dibujo>(
        R"({"z":{"b":-0,"a":18446744073709551615},
            "formas":[["punto",1,2,{"oscuro":null}],{"x":3,"texto":"\u00f1\n\u0001","tipo":"rotulo","ajena":[]}]})"));
    // One form is written whatever was read: the tag first, then the fields in table order, with
    // the leftover "z" at the end. The largest 64-bit integer survives without passing through a
    // double.
    EXPECT_EQ(
        json::a_texto(dibujo),
        R"({"formas":[{"tipo":"punto","x":1,"y":2.0,"tono":"oscuro"},)"
        R"({"tipo":"rotulo","texto":"ñ\n\u0001","x":3,"y":0.1}],"z":{"a":18446744073709551615,"b":-0.0}})");
    // As a value, `y` is held as a double, so 0.1F shows its widened digits, and the keys come out
    // sorted. Written directly, it is 0.1.
    EXPECT_EQ(json::a_texto(json::a_valor(dibujo.formas[1])),
              R"({"texto":"ñ\n\u0001","tipo":"rotulo","x":3,"y":0.10000000149011612})");
    EXPECT_EQ(
        json::a_texto(Dibujo{{}, {{"a", json::Lista{1, json::Objeto{}}}}}, json::Formato::Legible),
        "{\n  \"formas\": [],\n  \"a\": [\n    1,\n    {}\n  ]\n}");
    // The list is not a number, so the second alternative is taken: 7 fills `x` and the rest keeps
    // its initial values.
    EXPECT_EQ(json::a_texto(bien(json::leer<Medida>("[7]"))), R"({"x":7,"y":0.1})");
}

// A long list is counted before its elements are built, so that none is moved to new room as it
// grows: the count must pass over what strings and nested values hold.
TEST(Json, ALongListIsBuiltInRoomOfItsOwnSize) {
    Dibujo dibujo;
    for (uint32_t i = 0; i < 1000; ++i) {
        if (i % 3 == 0) {
            dibujo.formas.emplace_back(Punto{i, 0.5F, Tono::Oscuro});
        } else {
            // For 1 the text is `1, ] } "[{\`: commas, brackets, a quote and a backslash, each of
            // which would upset a count that did not skip strings.
            dibujo.formas.emplace_back(Rotulo{fmt::format("{}, ] }} \"[{{\\", i), {i}});
        }
    }
    for (const auto formato : {json::Formato::Compacto, json::Formato::Legible}) {
        const auto leido = bien(json::leer<Dibujo>(json::a_texto(dibujo, formato)));
        EXPECT_EQ(json::a_texto(leido), json::a_texto(dibujo));
        // Exact room shows that the count was right. Growth by doubling would have ended at 1024
        // for these 1000 elements.
        EXPECT_EQ(leido.formas.capacity(), dibujo.formas.size());
    }

    // Longer elements first, then shorter ones than the room was made for: all are read.
    std::string pasos = R"({"pasos": [)";
    // A hundred long elements and a hundred short ones, and the closing 3 makes 201.
    for (int i = 0; i < 200; ++i) pasos += i < 100 ? "1.25, " : "2, ";
    const auto ajuste = bien(json::leer<Ajuste>(pasos + "3]}"));
    ASSERT_EQ(ajuste.pasos.size(), 201U);
    EXPECT_EQ(ajuste.pasos[99], 1.25);
    EXPECT_EQ(ajuste.pasos[200], 3);
    EXPECT_FALSE(json::leer<Ajuste>(pasos + "3, [}")) << "a list that does not end fails";
}

TEST(Json, WhatCannotBeStoredIsRefusedForFilesAndMendedForPrinting) {
    // The byte FF is not valid UTF-8. For display it is replaced, while `a_texto_fiel` fails,
    // because the path read back would name another file.
    EXPECT_EQ(json::a_texto(Ruta("toma\xFF.wav")), "\"toma\uFFFD.wav\"");
    EXPECT_FALSE(json::a_texto_fiel(Ruta("toma\xFF.wav")));
    EXPECT_EQ(json::a_texto(NAN), "null");
    // JSON has no infinity, and writing null as `a_texto` does would lose the value.
    EXPECT_FALSE(json::a_texto_fiel(Punto{1, INFINITY}));
    EXPECT_FALSE(json::leer<Ruta>(R"("a\u0000b")"));
}

// A terminal that shows JSON output takes the second control set for commands as it does the
// first: both are escaped, and read back as they were.
TEST(Json, EveryControlCodeIsWrittenEscaped) {
    // U+0080 and U+009F are the ends of the second control set and must be escaped. U+00A0 and
    // U+0100 lie just outside it and are written as they are.
    const std::string codigos = "\x1B[2J\u0080\u009B2J\u009F\u00A0\u0100";
    const std::string escrito = json::a_texto(codigos);
    EXPECT_EQ(escrito, R"("\u001b[2J\u0080\u009b2J\u009f)"
                       "\u00A0\u0100\"");
    EXPECT_EQ(bien(json::leer<std::string>(escrito)), codigos);
}

TEST(Json, SettingsReadFieldByFieldLoseOnlyTheBadValues) {
    // `ignoradas` lists the refused fields by path, such as "punto.y" for a field inside another
    // record.
    struct Caso {
        const char* texto;
        Ajuste esperado;
        std::vector<std::string> ignoradas;
    };
    // A bad `y` costs only itself, but a Punto without its required `x` is dropped whole, even
    // though its `y` is good. A repeated field is refused although both values agree, and `activo`
    // stays true. Unknown fields such as "otra" are not reported. In the list form, the missing
    // third element leaves `pasos` at its initial value, without a report.
    const Caso casos[] = {
        {R"({"activo": "yes", "pasos": [3]})", {{}, true, {3}}, {"activo"}},
        {R"({"punto": {"x": 2, "y": "no"}, "activo": false})", {{2}, false}, {"punto.y"}},
        {R"({"pasos": [1e9], "activo": false, "activo": false})", {}, {"pasos", "activo"}},
        {R"({"punto": 7, "otra": {"x": []}})", {}, {"punto"}},
        {R"({"punto": {"y": 2}, "pasos": []})", {}, {"punto", "pasos"}},
        {R"([{"x": 1}, null])", {{1}}, {"activo"}},
    };
    for (const auto& [texto, esperado, ignoradas] : casos) {
        const auto leido = bien(json::leer_campo_a_campo<Ajuste>(texto));
        EXPECT_EQ(leido.valor, esperado) << texto;
        EXPECT_EQ(leido.ignoradas, ignoradas) << texto;
    }
    EXPECT_EQ(error_de(json::leer_campo_a_campo<Ajuste>(R"({"activo": tru})")),
              "expected ident at line 1 column 15")
        << "what is not JSON cannot be read in parts";
    // Valid JSON, but neither an object nor a list, so there are no fields to choose from and the
    // reading fails.
    EXPECT_FALSE(json::leer_campo_a_campo<Ajuste>("7"));
    EXPECT_EQ(bien(json::leer<Ajuste>(json::a_texto(Ajuste{}))), Ajuste{});
    EXPECT_EQ(error_de(json::leer<Ajuste>(R"({"pasos": [1e9]})")),
              "invalid value for `pasos` at line 1 column 15")
        << "a whole reading refuses a value out of its range";
}

}  // namespace
}  // namespace tovel
