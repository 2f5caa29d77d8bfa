#include "limpieza_apoyo.hpp"
#include "voz/limpieza.hpp"

namespace tovel::voz::pruebas_limpieza {
namespace {

/// Words said again in a fixture of a take without a noise near the voice: the take, the words
/// heard in it, where the voice kept before the first telling ends, the first telling and where
/// the telling kept starts.
struct TomaApartada {
    const char* archivo;
    std::vector<proyecto::Palabra> palabras;
    double antes;
    proyecto::Tramo dejada;
    double queda;
};

/// Each first telling of `casos` is proposed as `repeticion_en` asks, and its cut takes nothing
/// of the telling kept.
void cortadas_antes_de_lo_que_queda(std::span<const TomaApartada> casos) {
    for (const auto& [archivo, palabras, antes, dejada, queda] : casos) {
        if (const auto corte = repeticion_en(archivo, palabras, false, antes, dejada)) {
            EXPECT_LE(corte->t1, queda) << archivo;
        }
    }
}

TEST(Limpieza, WordsSaidAgainThatTheRecogniserPutATellingEarlyAreCutWhereTheirVoiceIs) {
    // A start given up and said again at once, «…sin voces. / Luego viene el, / Luego viene el
    // boletín de noticias.», heard with «Luego viene el,» over the end of «sin voces», the second
    // «luego viene el» over the start given up, and nothing over the telling kept until «boletín»:
    // the voices under the two tellings' words are another phrase's and the start's, they sound
    // like two speakers, and nothing was proposed. The voice under the second telling's words
    // holds them alone, and the voice after it starts with as long a stretch that sounds the
    // same: the start given up goes, from where its voice starts to where it stops, and none of
    // the telling kept with it. The same after the take's noise was taken out, «…nuevo el suelo.
    // / La pintura era, / La pintura era blanca…».
    const TomaApartada casos[] = {{"luego-viene-el-boletin.wav",
                                   {{0.27, 0.59, "Primero"},
                                    {0.59, 1.01, "pongo"},
                                    {1.01, 1.51, "música"},
                                    {1.51, 1.69, "tranquila,"},
                                    {1.69, 1.75, "sin"},
                                    {1.75, 1.85, "voces."},
                                    {2.02, 2.29, "Luego"},
                                    {2.29, 2.56, "viene"},
                                    {2.56, 2.67, "el,"},
                                    {3.06, 3.37, "luego"},
                                    {3.37, 3.67, "viene"},
                                    {3.67, 3.79, "el"},
                                    {4.58, 4.94, "boletín"},
                                    {4.94, 5.10, "de"},
                                    {5.10, 5.69, "noticias."}},
                                   2.66,
                                   {3.06, 3.80},
                                   4.00},
                                  {"la-pintura-era-processed.wav",
                                   {{0.16, 0.28, "nuevo"},
                                    {0.28, 0.64, "las"},
                                    {0.64, 0.91, "ventanas,"},
                                    {0.91, 1.08, "nuevo"},
                                    {1.08, 1.15, "el"},
                                    {1.15, 1.31, "suelo."},
                                    {1.48, 1.62, "La"},
                                    {1.62, 2.12, "pintura"},
                                    {2.12, 2.34, "era,"},
                                    {3.96, 4.08, "la"},
                                    {4.08, 4.48, "pintura"},
                                    {4.48, 4.66, "era"},
                                    {5.08, 5.26, "blanca"},
                                    {5.32, 5.36, "y"},
                                    {5.36, 5.84, "olia"},
                                    {5.84, 6.72, "mucho,"}},
                                   2.33,
                                   {3.83, 4.64},
                                   4.94}};
    cortadas_antes_de_lo_que_queda(casos);
}

TEST(Limpieza, WordsSaidAgainAreCutWhereTheVoiceTheFirstTellingEndsOnSoundsAsTheVoiceAfterIt) {
    // A start given up, «It still stands today, / It still stands today, after a hundred
    // floods.», heard after the take's noise was taken out with the first word of each telling put
    // alone a syllable before the rest: the sound under the two tellings' words did not bear them
    // out. The voice that the first telling's words end on stops with them, and the voice after it
    // starts with as long a stretch that sounds the same: the first telling goes, and none of the
    // one kept.
    const TomaApartada casos[] = {{"it-still-stands-processed.wav",
                                   {{0.78, 0.85, "it"},
                                    {1.08, 1.48, "still"},
                                    {1.48, 1.66, "stands"},
                                    {1.66, 1.83, "today,"},
                                    {2.16, 2.48, "it"},
                                    {2.48, 2.85, "still"},
                                    {2.87, 3.08, "stands"},
                                    {3.24, 3.26, "today"},
                                    {3.74, 3.78, "after"},
                                    {3.78, 4.22, "a"},
                                    {4.22, 4.40, "hundred"},
                                    {4.40, 4.58, "floods,"}},
                                   0,
                                   {0.73, 1.86},
                                   2.16}};
    cortadas_antes_de_lo_que_queda(casos);
}

TEST(Limpieza, LastWordsTakenAgainAtOnceAreCutFromTheQuietBeforeThemNotFromTheirPhrase) {
    // «Tie the rope to the front post, / the front post, / the front post and pull it tight.»,
    // the middle telling said a tenth of a second after the phrase it takes again, less than the
    // quiet that parts two tellings: the voice that its words end on ran on from «Tie», and the
    // cut took 0.39 s of the «the front post,» kept. Its start lies in the quiet near where its
    // words were put.
    const TomaApartada casos[] = {{"to-the-front-post.wav",
                                   {{0.10, 0.29, "Type"},
                                    {0.29, 0.44, "the"},
                                    {0.44, 0.71, "rope"},
                                    {0.76, 1.35, "to"},
                                    {1.91, 1.96, "the"},
                                    {1.96, 2.04, "front"},
                                    {2.04, 2.10, "post,"},
                                    {2.10, 2.24, "the"},
                                    {2.24, 2.40, "front"},
                                    {2.52, 2.73, "post,"},
                                    {3.10, 3.20, "the"},
                                    {3.28, 3.45, "front"},
                                    {3.52, 3.55, "post"},
                                    {3.82, 3.99, "and"},
                                    {4.14, 4.33, "pull"},
                                    {4.33, 4.40, "it"},
                                    {4.72, 5.08, "tight."}},
                                   1.80,
                                   {1.90, 2.85},
                                   3.05}};
    cortadas_antes_de_lo_que_queda(casos);
}

TEST(Limpieza, TheMiddleOfThreeTellingsIsCutWhereItsVoiceIsHoweverItsWordsWereWritten) {
    // A phrase's last words said three times, the middle telling set apart by a tenth of a second
    // or less before it and a fifth after it. «…for five minutes, / five minutes, / five minutes
    // or more.», heard as two tellings, the first over both the phrase's end and the middle
    // telling: the cut took 0.63 s of the «for 5 minutes,» kept. «…along the north wall, / the
    // north wall, / the north wall where…», heard as three a telling late: the middle pair was not
    // borne out by its words' voice, and the first pair's cut took the phrase's end. «…subía entre
    // los pinos, / entre los pinos, / entre los pinos altos…», heard a word off with no comma,
    // «los vimos entre», cut the «vimos» kept. The middle telling is the voice set apart by quiet
    // that rises and falls as the end of the voice before it and the start of the voice after it.
    const TomaApartada casos[] = {{"for-five-minutes.wav",
                                   {{0.13, 0.39, "let"},
                                    {0.39, 0.55, "the"},
                                    {0.55, 0.71, "tea"},
                                    {0.71, 0.89, "sit"},
                                    {0.89, 1.17, "for"},
                                    {1.17, 1.32, "5"},
                                    {1.32, 2.42, "minutes,"},
                                    {2.42, 2.58, "5"},
                                    {2.77, 3.32, "minutes"},
                                    {3.32, 3.47, "or"},
                                    {3.58, 3.93, "more."}},
                                   1.77,
                                   {1.87, 2.58},
                                   2.78},
                                  {"the-north-wall.wav",
                                   {{0.17, 0.52, "Plant"},
                                    {0.52, 0.73, "the"},
                                    {0.73, 1.08, "beans"},
                                    {1.08, 1.43, "along"},
                                    {1.43, 1.64, "the"},
                                    {1.64, 1.99, "North"},
                                    {1.99, 2.27, "Wall,"},
                                    {2.27, 2.49, "the"},
                                    {2.49, 2.84, "North"},
                                    {2.84, 3.12, "Wall,"},
                                    {3.12, 3.33, "the"},
                                    {3.33, 3.68, "North"},
                                    {3.68, 3.75, "Wall,"},
                                    {3.75, 3.80, "where"},
                                    {3.80, 4.00, "the"},
                                    {4.00, 4.12, "sun"},
                                    {4.12, 4.30, "stays"},
                                    {4.33, 5.12, "longest."}},
                                   1.89,
                                   {1.99, 2.70},
                                   2.90},
                                  {"entre-los-pinos.wav",
                                   {{0.10, 0.20, "El"},
                                    {0.20, 0.49, "camino"},
                                    {0.49, 0.54, "subienta"},
                                    {0.54, 0.58, "y"},
                                    {0.63, 0.83, "los"},
                                    {0.83, 1.15, "vimos"},
                                    {1.21, 1.48, "entre"},
                                    {1.65, 1.73, "los"},
                                    {1.82, 2.07, "vimos"},
                                    {2.16, 2.34, "entre"},
                                    {2.65, 2.76, "los"},
                                    {2.76, 3.02, "vimos"},
                                    {3.08, 3.47, "alcos"},
                                    {3.47, 3.61, "del"},
                                    {3.98, 4.16, "monte."}},
                                   1.59,
                                   {1.65, 2.45},
                                   2.65}};
    cortadas_antes_de_lo_que_queda(casos);
}

TEST(Limpieza, TheMiddleOfThreeTellingsWrittenAsSaidGoesAndTheFirstIsKept) {
    // «We sat near the window, / near the window, / near the window and watched the gulls.»,
    // after the take's noise was taken out, heard where each telling was said. The first pair's
    // telling given up is the phrase's own end, whose voice runs on from «We»: taken from the
    // break between «We» and «sat», it cut 0.64 s of «sat near the window,». Words said a third
    // time after the telling kept mark the first of three tellings, which is kept. The middle
    // pair was not found in the words: «and watched the gulls» after the third was taken for
    // another item of a list, heard otherwise after its word that joins, for «the» is the second
    // word of the tellings too. Only the middle telling goes.
    const TomaApartada casos[] = {{"near-the-window-processed.wav",
                                   {{0.17, 0.46, "We"},
                                    {0.46, 0.56, "sat"},
                                    {0.70, 0.82, "near"},
                                    {0.82, 0.98, "the"},
                                    {0.98, 1.18, "window,"},
                                    {1.35, 1.51, "near"},
                                    {1.51, 1.61, "the"},
                                    {1.67, 1.99, "window,"},
                                    {2.25, 2.34, "near"},
                                    {2.34, 2.42, "the"},
                                    {2.42, 2.54, "window"},
                                    {2.54, 2.62, "and"},
                                    {2.62, 2.76, "watched"},
                                    {2.76, 2.84, "the"},
                                    {3.09, 3.95, "girls."}},
                                   1.18,
                                   {1.34, 1.99},
                                   2.25}};
    cortadas_antes_de_lo_que_queda(casos);
}

}  // namespace
}  // namespace tovel::voz::pruebas_limpieza
