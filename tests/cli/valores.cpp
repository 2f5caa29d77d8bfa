/*
 * Checks how the command line turns typed text into times, canvases and template fields, how it
 * writes numbers and paths back, and how the progress line redraws itself. Readers are tested by
 * the value they yield or the exact message they refuse with, and writers by their exact text, so
 * a change of wording breaks these tests too.
 */
#include "cli/valores.hpp"

#include "apoyo/apoyo.hpp"
#include "cli/archivos.hpp"
#include "cli/progreso.hpp"
#include "cli/textos.hpp"

namespace tovel::cli {
namespace {

using apoyo::bien;
using apoyo::error_de;
using testing::HasSubstr;
using testing::Pair;

TEST(Valores, Times) {
    // Colons weigh by sixty: "1:02:03" is 3600 + 120 + 3 = 3723. A comma is a decimal mark, so
    // "1,000" is one second and not a thousand.
    const std::pair<const char*, double> buenos[] = {{"83.5", 83.5},    {" 1:23,5 ", 83.5},
                                                     {"1:02:03", 3723}, {"+1:05", 65},
                                                     {"1e2", 100},      {"1,000", 1}};
    for (const auto& [texto, segundos] : buenos) EXPECT_EQ(bien(leer_tiempo(texto)), segundos);
    // A sign inside a time, as in "1:-5", is a slip of the hand rather than 55 s.
    for (const auto* malo : {"", "1:", ":30", "1 : 23", "3s", "nan", "-inf", "1e999", "1e308:0",
                             "1:-5", "1:+5", "0:-0"}) {
        // In "1e308:0" both parts are finite, but 1e308 × 60 overflows a double, so the total
        // needs a check as well as the parts.
        EXPECT_THAT(error_de(leer_tiempo(malo)),
                    HasSubstr(fmt::format("«{}»: usa segundos", malo)));
    }
    EXPECT_EQ(error_de(leer_tiempo("-3")), "tiempo «-3» negativo");
    // The first part of "-0:30" is zero, so comparing that number with 0 would miss the sign.
    EXPECT_EQ(error_de(leer_tiempo("-0:30")), "tiempo «-0:30» negativo");
}

TEST(Valores, Canvases) {
    EXPECT_EQ(leer_lienzo("9:16"), (Lienzo{1080, 1920}));
    EXPECT_EQ(leer_lienzo("+1280 × 720"), (Lienzo{1280, 720}));
    // 4294967296 is 2^32, which would wrap to 0 in 32 bits.
    for (const auto* malo : {"", "x720", "1280x", "12.5x10", "4294967296x1", "2x2x2"}) {
        EXPECT_FALSE(leer_lienzo(malo)) << malo;
    }
}

TEST(Valores, TemplateFields) {
    // The text splits at its first "=", the key loses its spaces while the value keeps them, and a
    // later "a" replaces the earlier one.
    EXPECT_THAT(bien(leer_campos({"a=1", "b = 2", "a=3", "x==y"})),
                testing::ElementsAre(Pair("a", "3"), Pair("b", " 2"), Pair("x", "=y")));
    EXPECT_EQ(error_de(leer_campos({"a=1", "b"})), "campo «b»: usa clave=valor");
}

TEST(Valores, NumbersAreRoundedBeforeTheyAreWritten) {
    // Rounding has to come before the split into minutes, or 59.9996 would read "0:60,000".
    EXPECT_EQ(texto_tiempo(59.9996), "1:00,000");
    EXPECT_EQ(texto_tiempo(3725), "62:05,000");
    EXPECT_EQ(numero_con_menos(-0.25), "−0,2 s");
    EXPECT_EQ(texto_paneo(0.125f), "12 % a la derecha");
    EXPECT_EQ(texto_db(-0.01f), "-0,0 dB");
}

TEST(Valores, APathOutsideTheProjectIsStoredAbsolute) {
    const Ruta proyecto = apoyo::carpeta() / "p";
    EXPECT_EQ(ruta_relativa("p/./voz/toma.wav", proyecto), "voz/toma.wav");
    // "pp" begins with the same letters as "p", so comparing the paths as plain text would wrongly
    // place it inside the project.
    EXPECT_EQ(ruta_relativa("pp/toma.wav", proyecto), apoyo::carpeta() / "pp/toma.wav");
}

TEST(Progreso, WritesOnlyChangesAndEndsItsLineOnce) {
    testing::internal::CaptureStderr();
    {
        LineaDeProgreso linea;
        linea.mostrar_paso("Ecualización", 14, 0.4567);
        // Both fractions show as 45 %, since 45.9 is cut and not rounded, so this call writes
        // nothing.
        linea.mostrar_paso("Ecualización", 14, 0.459);
        linea.mostrar(texto_porcentaje(0.05));
        linea.terminar();
    }
    // The line's destructor has run by now, and it must not add a second line break after
    // terminar().
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "\rEcualización    45 %   \r  5,0   \n");
}

}  // namespace
}  // namespace tovel::cli
