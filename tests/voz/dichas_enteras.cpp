#include "limpieza_apoyo.hpp"

namespace tovel::voz::pruebas_limpieza {
namespace {

// Words said whole before they are said again, which no cut takes.
TEST(Limpieza, APhraseSaidAgainAfterALinkingWordIsNoStartLeftUnwritten) {
    // «…de la primavera. Lo pintamos, y lo pintamos otra vez.», processed, heard without the
    // comma: the voice before the pause held more syllables than «lo pintamos» and sounded like
    // the voice after it, so the phrase, 0.71 s of kept speech, was cut as the start of the
    // telling kept. The words after the pause are «y» and the same phrase again, all of it: the
    // speaker said it whole and then again for weight.
    const std::vector<proyecto::Palabra> palabras{
        {0.08, 0.21, "la"},       {0.28, 0.97, "primavera,"}, {1.48, 1.76, "lo"},
        {1.83, 2.18, "pintamos"}, {2.59, 2.78, "y"},          {2.78, 3.18, "lo"},
        {3.18, 3.48, "pintamos"}, {3.48, 3.75, "otra"},       {3.75, 3.85, "vez."}};
    EXPECT_EQ(cuantas(propuestas_en("lo-pintamos-y-lo-pintamos-processed.wav", palabras),
                      TipoPropuesta::Repeticion),
              0);
}

}  // namespace
}  // namespace tovel::voz::pruebas_limpieza
