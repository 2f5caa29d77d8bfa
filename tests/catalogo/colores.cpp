/*
 * Runs one table of colour spellings through three readers, so that a change in what any of them
 * accepts shows up beside the other two.
 */
#include "apoyo/apoyo.hpp"
#include "catalogo/estilos/estilo.hpp"
#include "motor/color.hpp"
#include "proyecto/clip.hpp"

namespace tovel::catalogo {
namespace {

// Stored projects, templates and style palettes each accept the spellings they always have.
TEST(Colores, EachReaderKeepsTheFormsItsFilesHold) {
    // The project reader insists on one "#", the engine also takes bare digits, and the style
    // reader alone takes outer spaces, a repeated "#" and three digits.
    const struct {
        const char* texto;
        bool proyecto, motor, estilo;
    } casos[] = {
        {"#0a0B0c", true, true, true},     {"#0A0B0C80", true, true, true},
        {"0a0b0c", false, true, true},     {"##0a0b0c", false, false, true},
        {" #0a0b0c ", false, false, true}, {"#f80", false, false, true},
        {"#12345", false, false, false},   {"#+1+2+3", false, false, false},
        {"", false, false, false},
    };
    for (const auto& [texto, proyecto, motor, estilo] : casos) {
        EXPECT_EQ(proyecto::color_desde_hex(texto).has_value(), proyecto) << texto;
        EXPECT_EQ(motor::color_de_hex(texto).has_value(), motor) << texto;
        EXPECT_EQ(leer_color_hex({.hex = texto}).has_value(), estilo) << texto;
    }
    // Alpha has to be read alike by both, with or without the "#".
    EXPECT_EQ(motor::color_de_hex("0a0b0c80"), proyecto::color_desde_hex("#0a0b0c80"));
    EXPECT_EQ(motor::color_de_hex("#ffffff"), motor::blanco);
}

}  // namespace
}  // namespace tovel::catalogo
