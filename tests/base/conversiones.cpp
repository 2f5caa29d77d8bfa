/*
 * Checks the small conversions of the base library: numbers, colours, times, text and encodings,
 * and a channel between threads. Most tests are tables of inputs with the exact result, chosen at
 * the edges where a simpler implementation would differ. Apart from the channel test, they run on
 * one thread and share no state.
 */
#include <algorithm>
#include <cmath>
#include <thread>

#include "apoyo/apoyo.hpp"
#include "base/canal.hpp"
#include "base/codificacion.hpp"
#include "base/color.hpp"
#include "base/hash.hpp"
#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "base/tiempo.hpp"

namespace tovel::base {
namespace {

using testing::ElementsAre;

// `texto_corto` writes out the digits without an exponent, while `texto_real` keeps a fraction or
// an exponent on finite values, so that 3 becomes "3.0". Both keep the sign of zero.
TEST(Numeros, FloatsAreWrittenShortest) {
    const std::tuple<double, const char*, const char*> casos[] = {
        {3, "3", "3.0"},
        {-0.0, "-0", "-0.0"},
        {0.1, "0.1", "0.1"},
        {1e-5, "0.00001", "0.00001"},
        {1.5e-7, "0.00000015", "1.5e-7"},
        {1e16, "10000000000000000", "1e16"},
        {-HUGE_VAL, "-inf", "-inf"}};
    for (const auto& [valor, corto, real] : casos) {
        EXPECT_EQ(texto_corto(valor), corto);
        EXPECT_EQ(texto_real(valor), real);
    }
    // A float is shortened as a float. Widened to double first, it would read 0.10000000149011612.
    EXPECT_EQ(texto_real(0.1F), "0.1");
}

TEST(Numeros, ParsingTakesTheWholeTextAndConversionSaturates) {
    for (const char* malo : {"", " 1", "1 ", "1,5", "+-1", "0x10", "nan(1)", "."})
        EXPECT_FALSE(leer_real(malo)) << malo;
    EXPECT_EQ(leer_real("+.5e1"), 5);
    // A real out of range is not an error: it becomes infinity or zero. An integer that does not
    // fit its type is refused instead.
    EXPECT_EQ(leer_real("-1e999"), -HUGE_VAL);
    EXPECT_EQ(leer_real("1e-999"), 0);
    EXPECT_FALSE(leer_entero<uint8_t>("256"));
    // NaN becomes 0, what is too large stops at the limit, and fractions are cut towards zero, so
    // -1.9 gives -1.
    EXPECT_THAT((std::vector{saturar<int>(NAN), saturar<int>(1e300), saturar<int>(-1.9)}),
                ElementsAre(0, INT_MAX, -1));
    EXPECT_EQ(saturar<uint64_t>(-5), 0);
    EXPECT_EQ(modulo(-1, 3), 2);
    // The result must stay below the divisor. Adding 3 to -1e-20 rounds to exactly 3, which has to
    // come out as 0.
    EXPECT_EQ(modulo(-1e-20, 3), 0);
}

TEST(Numeros, SortsKeepTheFullOrderOfFloats) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // `orden` is the place where the element must end up.
    struct Caso {
        double clave;
        int orden;
    };
    // Built out of order; equal keys keep the order in which they came.
    std::vector<Caso> casos = {{0.0, 3}, {nan, 6}, {-0.0, 2}, {1, 5}, {-nan, 0}, {0.0, 4}, {-1, 1}};
    std::ranges::stable_sort(casos, MenorTotal(), &Caso::clave);
    std::vector<int> ordenes;
    for (const Caso& caso : casos) ordenes.push_back(caso.orden);
    EXPECT_THAT(ordenes, ElementsAre(0, 1, 2, 3, 4, 5, 6));
    // -0.0 and 0.0 compare equal, so only the sign bit tells which one came first.
    EXPECT_TRUE(std::signbit(casos[2].clave));
}

TEST(Color, HexDigitsGiveStraightChannelsAndEachFormIsAskedFor) {
    // Everything allowed at once: what is refused even with these is not a colour in any form.
    const FormasDeColor todas{.almohadilla = Almohadilla::Varias, .espacios = true, .corta = true};
    const struct {
        const char* texto;
        // Left empty, it asks for the strict form: one `#`, no spaces, and six or eight digits.
        // Short digits are doubled, so "#f80" is ff, 88, 00, that is 255, 136, 0. Signs and "0x"
        // are refused although a number parser might take pairs such as "+1".
        FormasDeColor formas;
        std::optional<Rgba8> color;
    } casos[] = {
        {"#0a0B0c", {}, Rgba8{10, 11, 12, 255}},
        {"#ff000080", {}, Rgba8{255, 0, 0, 128}},
        {"0a0b0c", {}, std::nullopt},
        {"0a0b0c", {.almohadilla = Almohadilla::Opcional}, Rgba8{10, 11, 12, 255}},
        {"##0a0b0c", {.almohadilla = Almohadilla::Opcional}, std::nullopt},
        {"##0a0b0c", {.almohadilla = Almohadilla::Varias}, Rgba8{10, 11, 12, 255}},
        {" #0a0b0c ", {}, std::nullopt},
        {" #0a0b0c\t", {.espacios = true}, Rgba8{10, 11, 12, 255}},
        {"#f80", {}, std::nullopt},
        {"#f80", {.corta = true}, Rgba8{255, 136, 0, 255}},
        {"#f80", todas, Rgba8{255, 136, 0, 255}},
        {"#+1+2+3", todas, std::nullopt},
        {"#-1-2-3", todas, std::nullopt},
        {"#0x1234", todas, std::nullopt},
        {"#12345g", todas, std::nullopt},
        {"#1234567g", todas, std::nullopt},
        {"#1234", todas, std::nullopt},
        {"#ábc", todas, std::nullopt},
        {"#", todas, std::nullopt},
        {"", todas, std::nullopt},
    };
    for (const auto& [texto, formas, color] : casos)
        EXPECT_EQ(leer_color_hex(texto, formas), color) << texto;
    EXPECT_THAT(en_fracciones({255, 0, 51, 128}), ElementsAre(1.0f, 0.0f, 0.2f, 128 / 255.0f));
}

TEST(Tiempo, RoundingComesBeforeTheMinutes) {
    // Rounded to three places, 59.9996 is 60.000, which must carry into the minutes and not show
    // as "0:60.000".
    EXPECT_EQ(texto_minutos(59.9996, 3), "1:00.000");
    EXPECT_EQ(texto_minutos(NAN, 1), "0:00.0");
    // The clock form drops the fraction instead: 3725.9 s is 1 h, 2 min and 5 s.
    EXPECT_EQ(texto_reloj(3725.9), "1:02:05");
    EXPECT_EQ(texto_fecha_utc(1'709'164'800), "2024-02-29T00:00:00Z");
}

TEST(Texto, WorksOnCharactersAndSurvivesInvalidBytes) {
    EXPECT_EQ(recortar("\u00A0 año\u3000\n"), "año");
    EXPECT_EQ(recortar(" \x80"), "\x80");
    // The capital of "ß" is two letters, so the result may be longer than the input.
    EXPECT_EQ(minusculas("ÁRBOL") + mayusculas("straße"), "árbolSTRASSE");
    // A sequence cut short is replaced as a whole: the two bytes E2 82 give one mark, not two.
    EXPECT_EQ(sanear_utf8("a\xE2\x82z\xFF"), "a\uFFFDz\uFFFD");
    // ASCII is passed over eight bytes at a time: a fault is found wherever it falls among them.
    for (size_t antes = 0; antes <= 17; ++antes) {
        const std::string ascii(antes, 'a');
        // In turn: a byte that cannot occur, a sequence cut short, an encoded surrogate and an
        // overlong form.
        for (const char* falta : {"\xFF", "\xE2\x82", "\xED\xA0\x80", "\xC0\xAF"}) {
            EXPECT_FALSE(es_utf8(ascii + falta + ascii)) << antes << " " << falta;
        }
        EXPECT_TRUE(es_utf8(ascii + "ñ🎬" + ascii)) << antes;
    }
    // Tab and newline stay, other ASCII controls become their visible symbols, and a control of
    // the second set becomes U+FFFD, as an invalid byte does.
    EXPECT_EQ(sanear_terminal("\x1B]52;c;aGk=\x07\r\x7F\u009B2J\xFF\tfin\n"),
              "␛]52;c;aGk=␇␍␡\uFFFD2J\uFFFD\tfin\n");
    // What turns the writing around, so that "vid\u202Egpj.exe.mp4" would read as a picture.
    EXPECT_EQ(sanear_terminal("vid\u202Egpj.exe.mp4 \u202A\u202C\u2066\u2069\u200E\u200F\u061C"
                              "\u05D0\u200D"),
              "vid<U+202E>gpj.exe.mp4 <U+202A><U+202C><U+2066><U+2069><U+200E><U+200F><U+061C>"
              "\u05D0\u200D");
    EXPECT_EQ(primeros_caracteres("ñ🎬x", 2), "ñ🎬");
    // Both line endings are taken, an empty line is kept, and a final newline does not open
    // another line.
    EXPECT_THAT(lineas("a\r\n\nb\n"), ElementsAre("a", "", "b"));
    EXPECT_THAT(palabras(" uno\u2003dos "), ElementsAre("uno", "dos"));
}

TEST(Codificacion, MatchesThePublishedVectors) {
    EXPECT_EQ(a_hex(sha256("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Fnv1a().bytes("a").valor(), 0xaf63dc4c8601ec8c);
    // These two bytes need both characters in which the alphabets differ, and padding, which the
    // URL form leaves out.
    EXPECT_EQ(a_base64("\xFB\xFF") + a_base64_url("\xFB\xFF"), "+/8=-_8");
    EXPECT_EQ(de_base64("+/8="), "\xFB\xFF");
    EXPECT_EQ(codificar_porcentajes("a/ñ ~"), "a%2F%C3%B1%20~");
    // A percent sign that is not followed by two hex digits is left as it stands.
    EXPECT_EQ(decodificar_porcentajes("a%2f%zz100%"), "a/%zz100%");
}

TEST(Canal, ABoundedChannelKeepsOrderAndDrainsAfterClosing) {
    Canal<int> canal(2);
    // With room for two, the sender has to wait for the reader again and again. Declared after the
    // channel, the thread is joined before the channel is destroyed.
    const std::jthread emisor([&] {
        for (int i = 0; i < 1000; ++i) canal.enviar(i);
        canal.cerrar();
    });
    int esperado = 0;
    while (const auto recibido = canal.recibir()) ASSERT_EQ(*recibido, esperado++);
    EXPECT_EQ(esperado, 1000);
    // Sending after the close is reported by the result and does not block.
    EXPECT_FALSE(canal.enviar(1));
}

}  // namespace
}  // namespace tovel::base
