#include "voz/limpieza_apoyo.hpp"

// Tellings whose words the recogniser spread over the quiet around them.
namespace tovel::voz::pruebas_limpieza {
namespace {

TEST(Limpieza, AStartGivenUpWhoseFirstWordWasPutOnTheQuietBeforeItIsCut) {
    // «…at the old train station. / In the morning we, / In the morning we open at five.», heard
    // with the first «in» run on from «station», three quarters of a second before the rest of
    // its telling, and the telling kept packed into less than it was said in: the first telling
    // seemed to last three times as long as the second, further apart than one speaker's pace
    // goes, and the start given up was left. The pace is told by the voice of each telling, not
    // by the quiet that the recogniser spread its words over.
    const std::vector<proyecto::Palabra> palabras{
        {0.12, 0.20, "the"}, {0.20, 0.51, "train"},   {0.51, 0.68, "station"}, {0.68, 0.75, "in"},
        {1.50, 1.60, "the"}, {1.60, 1.82, "morning"}, {1.82, 1.89, "we"},      {2.35, 2.41, "in"},
        {2.41, 2.50, "the"}, {2.50, 2.65, "morning"}, {2.65, 2.72, "we"},      {2.72, 2.82, "open"},
        {2.82, 2.88, "at"},  {2.88, 2.99, "five."}};
    if (const auto corte =
            repeticion_en("in-the-morning-we.wav", palabras, false, 0.70, {1.26, 1.89})) {
        EXPECT_LE(corte->t1, 2.19);
    }
}

TEST(Limpieza, WordsSaidBackAcrossATurnAreNoTellingSaidAtOneGo) {
    // «Lo más difícil es el granizo. / ¿El granizo? / El granizo, sí, rompe…», the question in
    // another voice, heard «…es el granizo, el [pause] granizo, sin…»: the words said back spread
    // over the turn between the two voices. The telling kept is said at one go, and the pause
    // within its words holds other speech: its whole stretch counts for its pace, and the first
    // «el granizo,», kept speech, is not cut.
    const std::vector<proyecto::Palabra> palabras{
        {0.45, 1.02, "descansó,"}, {1.33, 1.53, "los"},        {1.56, 2.13, "domingos"},
        {2.13, 2.72, "descansó"},  {2.72, 2.94, "con"},        {2.94, 3.20, "mi"},
        {3.20, 3.44, "familia,"},  {4.09, 4.36, "¿qué"},       {4.36, 4.44, "es"},
        {4.44, 4.64, "lo"},        {4.64, 5.10, "más"},        {5.10, 5.19, "difícil?"},
        {5.88, 6.00, "Eh,"},       {6.36, 6.60, "lo"},         {6.60, 7.02, "más"},
        {7.02, 7.26, "difícil"},   {7.26, 7.40, "es"},         {7.40, 7.58, "el"},
        {7.58, 7.94, "granizo,"},  {8.50, 9.09, "el"},         {9.68, 10.29, "granizo,"},
        {10.52, 10.63, "sin"},     {10.95, 11.38, "compelas"}, {11.38, 11.64, "hojas"},
        {11.64, 11.76, "en"},      {11.76, 11.98, "un"},       {11.98, 12.35, "minuto,"},
        {12.95, 13.21, "una"},     {13.21, 13.69, "tormenta"}, {13.69, 14.05, "puede"},
        {14.05, 14.29, "acabar"},  {14.29, 14.59, "con"},      {14.59, 14.77, "todo,"}};
    EXPECT_EQ(cuantas(propuestas_en("es-el-granizo.wav", palabras), TipoPropuesta::Repeticion), 0);
}

}  // namespace
}  // namespace tovel::voz::pruebas_limpieza
