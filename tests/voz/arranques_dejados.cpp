#include "limpieza_apoyo.hpp"
#include "voz/limpieza.hpp"

namespace tovel::voz::pruebas_limpieza {
namespace {

TEST(Limpieza, ALinkingWordSaidAloneAndAgainIsAStartGivenUp) {
    // «About twenty years. / And, and do you sell it at the market?»: the lone «And,» between
    // pauses, after a sentence's end, was read as a word named as a phrase of its own and kept,
    // as «Truchas.» is. A word that only joins names nothing.
    const std::pair<const char*, const char*> casos[] = {
        {"About twenty years. _ And, _ and do you sell it at the market?",
         "[And,] «And,» dos veces seguidas: se queda la última"},
        {"Casi veinte años. _ Y, _ y luego lo vende en el mercado.",
         "[Y,] «Y,» dos veces seguidas: se queda la última"},
        {"El río pasa junto al pueblo. _ Truchas. _ Truchas y algún barbo.", ""},
        {"We crossed the old bridge near the farm. _ But, _ but the path was closed after the "
         "rain.",
         "[But,] «But,» dos veces seguidas: se queda la última"},
        {"Amasamos la masa durante 15 minutos, _ pero, _ pero antes dejamos de posar la harina.",
         "[pero,] «pero,» dos veces seguidas: se queda la última"},
        // Heard with a comma after the word said again too: set apart both times, it was read
        // as a word said twice for weight, as «slowly, slowly» is.
        {"Pero, si llueve, salimos más tarde, _ o, _ o, nos quedamos en el refugio.",
         "[o,] «o,» dos veces seguidas: se queda la última"},
    };
    esperar_cortes(casos);
    // Heard so in a take of two speakers: the start given up goes, and nothing of the words kept
    // on either side of it.
    const std::vector<proyecto::Palabra> palabras{
        {0.32, 0.54, "About"}, {0.94, 1.26, "20"}, {1.26, 1.45, "years."}, {2.15, 2.50, "And,"},
        {2.90, 3.04, "and"},   {3.04, 3.20, "do"}, {3.20, 3.44, "you"},    {3.44, 3.58, "sell"},
        {3.58, 3.72, "it"},    {3.72, 3.74, "to"}, {3.74, 4.06, "the"},    {4.06, 4.41, "market?"}};
    const auto corte =
        repeticion_en("and-and-do-you-sell.wav", palabras, false, 1.45, {2.15, 2.50});
    ASSERT_TRUE(corte);
    EXPECT_LE(corte->t1, 2.90 + 0.25);
    // «…near the farm. / But, / but the path was closed after the rain.», one speaker: the lone
    // «But,» was kept as a word named, 0.3 s of a start given up left in. The kept «but» is said
    // from 1.96 s on.
    const std::vector<proyecto::Palabra> camino{
        {0.06, 0.26, "near"},  {0.26, 0.54, "the"}, {0.54, 0.65, "farm."},
        {1.29, 1.56, "But,"},  {2.18, 2.34, "but"}, {2.34, 2.44, "the"},
        {2.64, 2.78, "path"},  {2.82, 3.20, "was"}, {3.20, 3.52, "closed"},
        {3.72, 3.86, "after"}, {3.86, 4.16, "the"}, {4.16, 4.22, "rain."}};
    const auto pero = repeticion_en("but-but-the-path.wav", camino, false, 0.65, {1.29, 1.56});
    ASSERT_TRUE(pero);
    EXPECT_LE(pero->t1, 1.96 + 0.25);
    // «…y un cubo grande. / Y, / y luego planto los tomates en filas.», one speaker: the lone
    // «Y,» holds too little voice to tell the speaker by, and was heard as another's and kept.
    // «grande.» is said up to 1.11 s, «Y,» from 1.71 s to 1.89 s, the kept «y» from 2.29 s on.
    const std::vector<proyecto::Palabra> huerto{
        {0.40, 0.52, "un"},     {0.52, 1.00, "cubo"},  {1.00, 1.70, "grande."},
        {1.82, 2.14, "Y,"},     {2.34, 2.62, "y"},     {2.62, 2.88, "luego"},
        {2.88, 3.26, "planto"}, {3.26, 3.44, "los"},   {3.44, 3.88, "tomates"},
        {3.88, 4.08, "en"},     {4.08, 4.55, "filas."}};
    const auto y = repeticion_en("y-y-luego-planto.wav", huerto, false, 1.11, {1.71, 1.89});
    ASSERT_TRUE(y);
    EXPECT_LE(y->t1, 2.29);
}

TEST(Limpieza, AWordThatLeadsOnToTheNextStepSaidAloneAndAgainIsAStartGivenUp) {
    // «…no hace falta. / Luego, / luego recojo los tomates maduros.», heard with a comma before
    // the lone «luego,»: it was read as a thing named and then told of, as «Truchas. / Truchas y
    // algún barbo.» is, and kept. A word that leads on to the next step names nothing.
    const std::pair<const char*, const char*> casos[] = {
        {"Cuando llueve no hace falta, _ luego, _ luego recojo los tomates maduros.",
         "[luego,] «luego,» dos veces seguidas: se queda la última"},
        {"The path is steep at first, _ then, _ then it gets much easier.",
         "[then,] «then,» dos veces seguidas: se queda la última"},
    };
    esperar_cortes(casos);
    // Heard so, one speaker, clean: the cut takes the voice left, up to where the kept «luego»
    // starts, at 2.25 s.
    const ArranqueDejado tomas[] = {{"luego-luego-recojo.wav",
                                     {{0.08, 0.28, "no"},
                                      {0.28, 0.68, "hace"},
                                      {0.68, 0.82, "falta,"},
                                      {1.42, 1.75, "luego,"},
                                      {2.25, 2.33, "luego"},
                                      {2.33, 2.41, "he"},
                                      {2.41, 2.77, "cojo"},
                                      {2.77, 2.95, "los"},
                                      {2.95, 3.41, "tomates"}},
                                     {1.42, 1.75},
                                     2.25}};
    cortados_hasta_lo_que_queda(tomas);
}

TEST(Limpieza, ALoneLinkingWordSaidAgainIsToldByItsVoiceWhereItsWordsWereMisplaced) {
    // One speaker, clean. «…la casa, / y, / y cada tarde riego las lechugas.»: the «y» kept,
    // heard as long as the one left, holds too little voice with a pitch on its own, and the
    // start given up was kept; its pitch is heard on into «cada». «…with a dry cloth. / Or, / or
    // use a little oil on the hinges.», heard «Or, or / use a little oil…»: both put on the 0.2 s
    // of voice left, which holds one syllable, and the telling kept was looked for where its word
    // was put. It is the next voice, after the pause, where «use» was put.
    const ArranqueDejado tomas[] = {{"y-y-cada-tarde.wav",
                                     {{0.12, 0.22, "de"},
                                      {0.22, 0.29, "la"},
                                      {0.45, 0.59, "casa,"},
                                      {1.19, 1.34, "y,"},
                                      {1.85, 1.89, "y"},
                                      {2.14, 2.52, "cada"},
                                      {2.52, 2.70, "tarde"},
                                      {2.70, 2.84, "llegó"}},
                                     {1.19, 1.34},
                                     1.85},
                                    {"cloth-or-or-use-a-little-oil.wav",
                                     {{0.08, 0.26, "a"},
                                      {0.26, 0.43, "dry"},
                                      {0.43, 0.60, "cloth?"},
                                      {1.19, 1.23, "Or,"},
                                      {1.23, 1.27, "or"},
                                      {1.79, 1.91, "use"},
                                      {1.91, 2.13, "a"},
                                      {2.13, 2.29, "little"},
                                      {2.29, 2.33, "oil"},
                                      {2.33, 2.47, "on"}},
                                     {1.19, 1.40},
                                     1.79}};
    cortados_hasta_lo_que_queda(tomas);
}

TEST(Limpieza, ALoneLinkingWordWrittenTwiceIsToldByItsPitchOverANoiseNearTheVoice) {
    // «…bread and a cake. / Then, / then we walk home by the river.», noisy as recorded, heard «…of
    // the kick. Then, then we walk…»: the lone word was not looked at for its pitch over a noise
    // near the voice, and was kept. The level over the noise sets its voice apart, from 2.07 s to
    // 2.42 s, by a pause on either side; the kept «then» is said from 2.92 s.
    const ArranqueDejado tomas[] = {{"then-then-we-walk-noisy.wav",
                                     {{0.30, 0.37, "we"},
                                      {0.44, 0.69, "biver"},
                                      {0.89, 1.02, "at"},
                                      {1.02, 1.07, "end"},
                                      {1.07, 1.12, "of"},
                                      {1.30, 1.32, "the"},
                                      {1.32, 1.34, "kick."},
                                      {2.11, 2.41, "Then,"},
                                      {2.98, 3.12, "then"},
                                      {3.12, 3.36, "we"},
                                      {3.36, 3.41, "walk"},
                                      {3.60, 3.78, "home"},
                                      {3.78, 3.90, "by"},
                                      {3.90, 4.14, "the"},
                                      {4.14, 4.36, "river."}},
                                     {2.07, 2.42},
                                     2.92,
                                     true}};
    cortados_hasta_lo_que_queda(tomas);
}

TEST(Limpieza, NoStartGivenUpStartsOnTheLastWordOfAnItemPutAfterABreak) {
    // «Dig with the flat side, with the sharp side, with the tip.», heard with «tip» as «tube» and
    // each «side,» put 0.4 s after the word before it: read as a start «side, with the sharp»
    // given up, 0.68 s of kept speech was cut. The break the recogniser put there sets no word
    // apart that the words before it run on into.
    Transcripcion transcripcion;
    double t = 0;
    for (const std::string_view palabra :
         base::palabras("Dig with the flat side, with the sharp side, with the tube.")) {
        if (palabra == "side,") t += 0.4;
        transcripcion.palabras.push_back({t, t + 0.2, std::string(palabra)});
        t += 0.2;
    }
    EXPECT_THAT(limpieza::analizar(nullptr, &transcripcion, {}), IsEmpty());
}

TEST(Limpieza, AFalseStartEndingOnAWordWithNoVoiceOfItsOwnIsOneStill) {
    // «El riego tiene que, el riego debe ser poco.», heard «…tiene que ver,»: «ver» on the tail
    // of the voice of «que», or on voice of its own.
    for (const bool suya : {false, true}) {
        const auto toma = suya ? tonos({{0.3, callada, callada},
                                        {0.6, 0, 0},
                                        {0.03, callada, callada},
                                        {0.1, 0, 0},
                                        {0.03, callada, callada},
                                        {0.07, 0, 0},
                                        {0.5, callada, callada},
                                        {1.2, 0, 0},
                                        {0.5, callada, callada}})
                               : con_cola_corta();
        const double que = 0.93, ver = 1.06, fin = 1.13;
        const double otra = fin + 0.5;
        const Transcripcion transcripcion{.palabras = {{0.3, 0.4, "El"},
                                                       {0.4, 0.65, "riego"},
                                                       {0.65, 0.9, "tiene"},
                                                       {que, ver, "que"},
                                                       {ver, fin, "ver,"},
                                                       {otra, otra + 0.1, "el"},
                                                       {otra + 0.1, otra + 0.35, "riego"},
                                                       {otra + 0.35, otra + 0.6, "debe"},
                                                       {otra + 0.6, otra + 0.8, "ser"},
                                                       {otra + 0.8, otra + 1.2, "poco."}}};
        EXPECT_EQ(propuestas_de(TipoPropuesta::Repeticion, toma, transcripcion), suya ? 0 : 1)
            << suya;
    }
}

TEST(Limpieza, ItemsOfAListThatChangeTheirLastWordAreNoStartGivenUpWhereTheNextPhraseStartsWithin) {
    // «Las gallinas duermen en el corral viejo, en el corral nuevo o en el granero.», heard «…en el
    // cual viejo, en el cual nuevo en el granero», its «o» lost and the recogniser's next phrase
    // started at «nuevo»: the third item was not looked for past that start, and «en el cual
    // viejo,» was cut as a start given up, 1.33 s of kept speech. So was it with «nuevo» heard as
    // «me voy», and «con la máquina roja,» (0.91 s), its next phrase started at «azul».
    const std::pair<const char*, size_t> casos[] = {
        {"Bien. Las gallinas duermen en el cual viejo, en el cual nuevo en el granero.", 11},
        {"Bien. Las gallinas duermen en el cual viejo, en el cual me voy en el granero.", 11},
        {"Bien. Ordeñamos con la máquina hoja, con la máquina sumí con las manos.", 9},
    };
    for (const auto& [texto, frase] : casos) {
        auto transcripcion = dicho(texto);
        transcripcion.segmentos = {{.primera = 0}, {.primera = frase}};
        EXPECT_THAT(limpieza::analizar(nullptr, &transcripcion, {}), IsEmpty()) << texto;
    }
}

TEST(Limpieza, AStartGivenUpIsToldByAsMuchVoiceAsItHolds) {
    // «If the oven is, / If you have a stone, heat it…» says again only «If»: the sound of that
    // word alone, 0.26 s against 0.18 s, told neither the speaker nor the word, and the start was
    // kept. So with «So the soup should be, / the soup must cook for an hour.», one speaker, which
    // says again only «the soup» of its five words, 0.46 s against 0.22 s.
    const ArranqueDejado casos[] = {{"if-the-oven.wav",
                                     {{0.48, 0.74, "If"},
                                      {0.74, 0.89, "the"},
                                      {0.89, 1.02, "oven"},
                                      {1.02, 1.09, "is,"},
                                      {1.39, 1.57, "if"},
                                      {1.57, 1.84, "you"},
                                      {1.84, 1.92, "have"},
                                      {1.92, 2.30, "a"},
                                      {2.30, 2.33, "stone,"},
                                      {2.54, 2.62, "heat"},
                                      {2.62, 2.88, "it"},
                                      {2.88, 3.00, "with"},
                                      {3.00, 3.24, "the"},
                                      {3.24, 3.48, "oven."}},
                                     {0.48, 1.09},
                                     1.39},
                                    {"so-the-soup-should-be.wav",
                                     {{0.02, 0.27, "few"},
                                      {0.35, 0.51, "minutes."},
                                      {1.31, 1.58, "So"},
                                      {1.58, 1.73, "the"},
                                      {1.83, 2.04, "soup"},
                                      {2.04, 2.25, "should"},
                                      {2.25, 2.33, "be,"},
                                      {2.87, 2.95, "the"},
                                      {2.95, 3.09, "soup"},
                                      {3.41, 3.68, "must"},
                                      {3.68, 3.82, "cook"},
                                      {3.89, 4.03, "for"},
                                      {4.03, 4.17, "an"},
                                      {4.17, 4.23, "hour."}},
                                     {1.31, 2.33},
                                     2.83}};
    cortados_hasta_lo_que_queda(casos);
}

TEST(Limpieza, AStartSaidAgainWithAWordInAnotherFormIsGivenUp) {
    // «The horse was, / the horses were out in the field all day.» says its subject again in
    // another form of its word: counted as said again only word for word, the start said again
    // only «The», and it was kept. A sentence that ends whole on its own is still one.
    const std::pair<const char*, const char*> casos[] = {
        {"We keep a few animals. The horse was. _ The horses were out in the field all day.",
         "[The horse was.] Arranque fallido: «The horse was.» y vuelve a empezar con «The horses "
         "were»"},
        {"We keep a few animals. The horse was sick. _ The horses were fine all day.", ""},
    };
    esperar_cortes(casos);

    // The same in the voice, one speaker; and «And the flower beds are, / and the flower bed is
    // ready now.», heard «and the flowerbeds are, and the flowerbed is…», which was kept as an
    // item of a list naming another thing.
    const ArranqueDejado dejados[] = {{"the-horse-was.wav",
                                       {{0.54, 0.76, "The"},
                                        {0.76, 0.98, "horse"},
                                        {0.98, 1.34, "was."},
                                        {1.68, 1.98, "The"},
                                        {1.98, 2.20, "horses"},
                                        {2.20, 2.48, "were"},
                                        {2.48, 2.72, "out"},
                                        {2.72, 2.72, "in"},
                                        {2.72, 2.90, "the"},
                                        {2.90, 3.16, "field"},
                                        {3.16, 3.48, "all"},
                                        {3.48, 3.94, "day."}},
                                       {0.37, 1.04},
                                       1.54},
                                      {"and-the-flower-beds-are.wav",
                                       {{0.68, 0.80, "and"},
                                        {0.80, 1.08, "the"},
                                        {1.08, 1.30, "flowerbeds"},
                                        {1.30, 1.30, "are,"},
                                        {2.18, 2.40, "and"},
                                        {2.40, 2.68, "the"},
                                        {2.68, 3.04, "flowerbed"},
                                        {3.04, 3.34, "is"},
                                        {3.34, 3.66, "ready"},
                                        {3.66, 4.08, "now."}},
                                       {0.46, 1.57},
                                       2.07}};
    cortados_hasta_lo_que_queda(dejados);
}

TEST(Limpieza, AStartThatBreaksOffOnAModalTakenAgainWithAnotherIsGivenUp) {
    // «The cake should, / the cakes must cool for an hour.», heard with a full stop after
    // «should»: read as two sentences of one form, the first ending whole, it was kept. A verb
    // that «should» waits for is missing, and the new start says «must» in its place. An answer
    // may leave its verb to the question, and says no such word in its place.
    const std::pair<const char*, const char*> casos[] = {
        {"Welcome to our bakery. The cake should. _ The cake must cool for an hour.",
         "[The cake should.] Arranque fallido: «The cake should.» y vuelve a empezar con «The cake "
         "must»"},
        {"Who can swim here? The kids can. _ The kids must try it too.", ""},
        {"Welcome to our bakery. The cake should? _ The cake must cool for an hour.",
         "[The cake should?] Arranque fallido: «The cake should?» y vuelve a empezar con «The cake "
         "must»"},
        {"Welcome to our bakery. Can the cake rest? _ The cake must cool for an hour.", ""},
        {"Welcome to our bakery. The cake is sweet. _ The cake must cool for an hour.", ""},
    };
    esperar_cortes(casos);
    const ArranqueDejado dejados[] = {{"the-cake-should.wav",
                                       {{0.12, 0.50, "every"},
                                        {0.50, 0.84, "morning."},
                                        {1.43, 1.81, "The"},
                                        {1.81, 1.97, "cake"},
                                        {1.97, 2.20, "should."},
                                        {2.69, 3.07, "The"},
                                        {3.07, 3.29, "cakes"},
                                        {3.29, 3.75, "must"},
                                        {3.75, 3.93, "cool"},
                                        {3.93, 4.13, "for"},
                                        {4.13, 4.33, "an"},
                                        {4.33, 4.45, "hour."}},
                                       {1.43, 2.20},
                                       2.70},
                                      // «The onion should, / the onions must be soft…», its voice
                                      // rising where it broke off, heard as a question, and kept
                                      // as one asked whole.
                                      {"the-onions-should-asked.wav",
                                       {{0.03, 0.32, "in"},
                                        {0.32, 0.46, "first."},
                                        {1.06, 1.54, "The"},
                                        {1.54, 1.60, "onions"},
                                        {1.60, 1.87, "should?"},
                                        {2.38, 2.54, "The"},
                                        {2.54, 2.87, "onions"},
                                        {2.87, 3.09, "must"},
                                        {3.09, 3.20, "be"},
                                        {3.33, 3.81, "soft"},
                                        {3.94, 4.44, "before"},
                                        {4.44, 4.58, "the"},
                                        {4.58, 4.72, "meat."}},
                                       {1.05, 1.87},
                                       2.37},
                                      // «…we stir it slowly. / The bread should, / the bread must
                                      // rest for an hour.»: the quiet after «should,» was no longer
                                      // than half this speaker's pause after its marks, and the
                                      // start was kept as a clause said on into the next in one
                                      // breath. A clause that breaks off on a modal is no whole
                                      // one, however short the breath after it.
                                      {"the-bread-should.wav",
                                       {{0.25, 0.46, "We"},
                                        {0.49, 0.63, "stir"},
                                        {0.63, 0.79, "the"},
                                        {0.79, 0.93, "soup,"},
                                        {1.22, 1.44, "we"},
                                        {1.46, 1.62, "stir"},
                                        {1.62, 1.70, "it"},
                                        {1.72, 1.97, "slowly."},
                                        {2.73, 2.96, "The"},
                                        {2.96, 3.34, "bread"},
                                        {3.34, 3.39, "should,"},
                                        {3.75, 3.95, "the"},
                                        {3.95, 4.19, "bread"},
                                        {4.19, 4.55, "must"},
                                        {4.55, 4.77, "rest"},
                                        {4.77, 4.93, "for"},
                                        {4.93, 5.11, "an"},
                                        {5.11, 5.19, "hour."}},
                                       {2.72, 3.39},
                                       3.69},
                                      // «…every Friday. / The teacher should, / the teacher must
                                      // check the books.», each «teacher» put late over the word
                                      // after it, «should» and «must»: the words said again sounded
                                      // like two throats there, and the start was kept. Their own
                                      // voice, where each telling starts, is one speaker's.
                                      {"the-teacher-should.wav",
                                       {{0.20, 0.68, "every"},
                                        {0.68, 0.79, "Friday."},
                                        {1.42, 1.52, "The"},
                                        {1.76, 2.10, "teacher"},
                                        {2.10, 2.13, "should,"},
                                        {2.57, 2.68, "the"},
                                        {2.92, 3.22, "teacher"},
                                        {3.22, 3.56, "must"},
                                        {3.62, 3.79, "check"},
                                        {3.79, 3.89, "the"},
                                        {4.12, 4.24, "books."}},
                                       {1.30, 2.15},
                                       2.45},
                                      // The same, processed from the take over noise: the voice of
                                      // the first «The» stops before where the recogniser put it.
                                      {"the-teacher-should-processed.wav",
                                       {{0.24, 0.70, "every"},
                                        {0.70, 0.79, "Friday."},
                                        {1.42, 1.52, "The"},
                                        {1.74, 1.93, "teacher"},
                                        {1.93, 2.12, "should,"},
                                        {2.56, 2.67, "the"},
                                        {2.92, 3.22, "teacher"},
                                        {3.22, 3.38, "must"},
                                        {3.38, 3.54, "check"},
                                        {3.79, 3.89, "the"},
                                        {4.14, 4.27, "books."}},
                                       {1.30, 2.15},
                                       2.45}};
    cortados_hasta_lo_que_queda(dejados);
}

TEST(Limpieza, AStartSaidAgainButForItsLastWordIsToldOverANoiseThatPutItsWordsLate) {
    // Over a noise near the voice, as recorded, the recogniser put the words of both tellings
    // late, by more than a syllable: the voice of each opened before them and the start was kept.
    // «…near the bridge. / The boats can, / the boats will leave at noon.», said from 1.93 s, the
    // telling kept's voice over the noise from 3.32 s, its «The» put 0.08 s after that; «…a light
    // brush. / The first coat will, / the first coat should dry overnight.», said from 1.55 s, the
    // telling kept from 3.00 s, its «the» put 0.76 s after that. The quiet before each telling
    // still shows over the noise.
    const ArranqueDejado dejados[] = {{"the-boats-can-noisy.wav",
                                       {{0.20, 0.55, "swim"},
                                        {0.55, 0.80, "near"},
                                        {0.80, 0.95, "the"},
                                        {0.95, 1.45, "bridge."},
                                        {2.36, 2.50, "The"},
                                        {2.50, 2.68, "boats"},
                                        {2.68, 2.87, "can."},
                                        {3.40, 3.55, "The"},
                                        {3.55, 3.94, "boats"},
                                        {3.94, 4.10, "will"},
                                        {4.10, 4.35, "leave"},
                                        {4.35, 4.45, "at"},
                                        {4.45, 4.76, "noon."}},
                                       {1.93, 2.87},
                                       3.32,
                                       true},
                                      {"the-first-coat-will-noisy.wav",
                                       {{0.55, 0.62, "a"},
                                        {0.62, 0.80, "light"},
                                        {0.80, 1.10, "brush."},
                                        {1.61, 1.80, "The"},
                                        {1.80, 2.00, "first"},
                                        {2.00, 2.20, "coat"},
                                        {2.20, 2.59, "will,"},
                                        {3.76, 3.84, "the"},
                                        {3.84, 3.94, "first"},
                                        {3.94, 4.04, "coat"},
                                        {4.04, 4.22, "should"},
                                        {4.22, 4.41, "dry"},
                                        {4.41, 4.99, "overnight."}},
                                       {1.55, 2.60},
                                       3.00,
                                       true}};
    cortados_hasta_lo_que_queda(dejados);
}

TEST(Limpieza, AStartClosedOnAWordThatWaitsIsNoQuestionThatItsTellingKeptAnswers) {
    // «…sometime please. / The quiet room is, / The quiet room is upstairs.», heard with a full
    // stop after «is» and the second telling's words put late: its voice rising where it broke
    // off, the first was taken for a sentence asked whole and answered by the longer one, and
    // kept. No sentence ends on an «is» whose subject waits for what is said of it.
    const ArranqueDejado tomas[] = {{"the-quiet-room-is.wav",
                                     {{0.00, 0.50, "book"},
                                      {0.50, 0.72, "sometime"},
                                      {0.72, 0.93, "please."},
                                      {1.67, 1.75, "The"},
                                      {1.75, 1.92, "quiet"},
                                      {2.12, 2.24, "room"},
                                      {2.29, 2.47, "is."},
                                      {3.41, 3.64, "The"},
                                      {4.00, 4.04, "quiet"},
                                      {4.06, 4.23, "room"},
                                      {4.23, 4.27, "is"},
                                      {4.27, 4.30, "upstairs."}},
                                     {1.63, 2.46},
                                     2.96}};
    cortados_hasta_lo_que_queda(tomas);
}

TEST(Limpieza, WordsThatRunOnToTheEndOfTheirSentenceAreNoStartGivenUp) {
    // «…hago unos diez viajes cada día. ¿Diez viajes? Diez viajes en verano…», the question heard
    // as the answer's words, «10 viajes cada día. 10 viajes 10 viajes…»: the end of the first
    // sentence, run on into from its start, was cut as a start given up, 0.97 s of kept speech.
    // A start set apart from the words before it is still one.
    const std::pair<const char*, const char*> casos[] = {
        {"Yo hago unos 10 viajes cada día. _ 10 viajes 10 viajes en verano, menos en invierno.",
         "[10 viajes] «10 viajes» dicho dos veces seguidas: se queda la última toma"},
        {"Bien, el pescado se compra. _ El pescado llega muy temprano.",
         "[el pescado se compra.] Arranque fallido: «el pescado se compra.» y vuelve a empezar con "
         "«El pescado llega»"},
    };
    esperar_cortes(casos);
}

TEST(Limpieza, AStartThatGoesOnPastAMarkAfterTheWordsItSaysAgainWasSaidWhole) {
    // «The first train leaves the station early, the second train leaves the station after
    // lunch.», heard «…leaps the station early, the second train leaps…»: read from its first
    // «train» as a start given up, the clause that «early,» closes and the words that lead to
    // the second were cut, 2.20 s of kept speech. A start that breaks off one word past its mark
    // was given up still.
    const std::pair<const char*, const char*> casos[] = {
        {"Right. The first train leaps the station early, _ the second _ train leaps the station "
         "after lunch.",
         ""},
        {"Right. The first train leaps the station, it, _ the first train leaps at six.",
         "[The first train leaps the station, it,] Arranque fallido: «The first train leaps the "
         "station, it,» y vuelve a empezar con «the first train leaps at»"},
    };
    esperar_cortes(casos);
}

TEST(Limpieza, AStartGivenUpAfterAMarkTakesNoneOfTheWordsBeforeIt) {
    // «O sea, la noche anterior. Mira, la cebolla se corta fina.», heard «…la noche anterior, y
    // la, la segunda se corta fina»: read from its first «la» as one start given up, the words
    // before the comma within it were cut, 0.81 s of kept speech.
    const std::pair<const char*, const char*> casos[] = {
        {"Se remojan antes. _ La noche anterior, y la, _ la segunda se corta fina.",
         "[la,] «la,» dos veces seguidas: se queda la última"},
        {"Right. Now we open the, now you can see it.",
         "[Now we open the,] Arranque fallido: «Now we open the,» y vuelve a empezar con «now "
         "you»"},
    };
    esperar_cortes(casos);
}

TEST(Limpieza, AStartBrokenOffOnAWordThatWaitsForANewSentenceIsGivenUp) {
    // «The thing about that road is, / That road is narrow…»: the start breaks off on «is», which
    // no clause ends on, and after a pause a whole new sentence opens otherwise; no word said
    // again at its start told it. A clause said to its end runs on after its comma with no pause.
    const std::pair<const char*, const char*> casos[] = {
        {"We drove along the coast. The thing about that road is, _ That road is narrow and very "
         "beautiful.",
         "[The thing about that road is,] Arranque fallido: «The thing about that road is,» se "
         "queda a medias y empieza otra frase"},
        {"Primero limpio la tierra. El camino es, _ Vamos siempre por la orilla del río.",
         "[El camino es,] Arranque fallido: «El camino es,» se queda a medias y empieza otra "
         "frase"},
        {"We drove along the coast. The thing is, we had no map at all.", ""},
        {"Primero limpio la tierra. Lo malo es, que nunca llueve en julio.", ""},
    };
    esperar_cortes(casos);
    // Heard so, one speaker each: the cut takes the start's voice up to where the new sentence's
    // starts after the pause, `queda`.
    const ArranqueDejado tomas[] = {{"so-the-dough-should-be.wav",
                                     {{0.68, 1.16, "hours."},
                                      {1.48, 1.66, "So"},
                                      {1.66, 1.84, "the"},
                                      {1.84, 2.06, "dough"},
                                      {2.06, 2.34, "should"},
                                      {2.34, 2.82, "be,"},
                                      {3.06, 3.42, "then"},
                                      {3.42, 3.64, "shape"},
                                      {3.64, 3.94, "it"},
                                      {3.94, 4.24, "into"},
                                      {4.24, 4.66, "round"},
                                      {4.66, 5.40, "loaf."}},
                                     {1.30, 2.48},
                                     2.92},
                                    {"the-thing-about-that-road.wav",
                                     {{0.22, 0.78, "along"},
                                      {0.78, 1.16, "coast."},
                                      {1.44, 1.56, "The"},
                                      {1.56, 1.90, "thing"},
                                      {1.90, 2.10, "about"},
                                      {2.10, 2.18, "the"},
                                      {2.18, 2.90, "turd"},
                                      {2.90, 2.94, "is,"},
                                      {2.98, 3.16, "the"},
                                      {3.16, 3.40, "turd"},
                                      {3.40, 3.64, "is"},
                                      {3.64, 3.96, "narrow"},
                                      {3.96, 4.22, "and"},
                                      {4.22, 4.70, "very"},
                                      {4.70, 5.26, "beautiful."}},
                                     {1.28, 2.46},
                                     2.85}};
    cortados_hasta_lo_que_queda(tomas);
    // «The trick is, you have to arrive early.», one speaker at a slow pace, breathes 0.25 s at
    // the comma, as long as the shortest pause: a clause said to its end, kept.
    const std::vector<proyecto::Palabra> truco{
        {0.22, 0.82, "up"},     {0.82, 0.82, "the"},   {0.82, 1.28, "market."},
        {1.60, 1.90, "The"},    {1.90, 2.18, "trick"}, {2.18, 2.30, "is,"},
        {2.60, 2.80, "you"},    {2.80, 2.98, "have"},  {2.98, 3.24, "to"},
        {3.24, 3.90, "arrive"}, {3.90, 4.06, "early."}};
    EXPECT_EQ(cuantas(propuestas_en("the-trick-is.wav", truco, false), TipoPropuesta::Repeticion),
              0);
    // The same start, and the new sentence said by another speaker four semitones higher, heard
    // in one phrase with the start: a turn is heard before «then», and the start, at another pitch
    // than the sentence after it, is the first speaker's words, not a start given up, kept.
    const std::vector<proyecto::Palabra> dos_voces{
        {0.16, 0.31, "for"},  {0.31, 0.45, "two"},   {0.45, 0.70, "hours."}, {1.30, 1.48, "So"},
        {1.48, 1.72, "the"},  {1.72, 1.86, "dough"}, {1.86, 2.24, "should"}, {2.24, 2.48, "be,"},
        {2.92, 3.06, "then"}, {3.32, 3.42, "shape"}, {3.42, 3.49, "it"},     {3.75, 3.89, "into"},
        {3.89, 4.18, "a"},    {4.18, 4.46, "round"}, {4.46, 4.68, "loaf."}};
    EXPECT_EQ(cuantas(propuestas_en("so-the-dough-then-another-voice.wav", dos_voces, false),
                      TipoPropuesta::Repeticion),
              0);
}

TEST(Limpieza, AStartWhoseVoiceFallsAsThisSpeakersToldSentencesDoWasSaidWhole) {
    // «…La madera de nogal es la más agradecida. O sea, se trabaja muy bien con las manos. Bueno
    // es saber que la gente todavía repara. Tardo un mes, tardo dos meses…», heard «…con las
    // manos, bueno es saber que la gente todavía hay para, tarde un mes…»: ended on «para,», a
    // word that waits, and followed by a new sentence, it was cut as a start given up, 2.8 s of
    // kept speech, though its voice falls to its end as far as this speaker's does at a full stop.
    const std::vector<proyecto::Palabra> palabras = {
        {0.39, 0.54, "la"},        {0.54, 0.92, "madera"},       {0.92, 1.07, "de"},
        {1.07, 1.21, "no"},        {1.21, 1.54, "gales"},        {1.54, 1.68, "la"},
        {1.68, 1.89, "más"},       {1.89, 2.57, "agradaecida."}, {4.16, 4.46, "O"},
        {4.46, 4.48, "sea,"},      {4.83, 5.13, "se"},           {5.13, 5.53, "trabaja"},
        {5.53, 5.75, "muy"},       {5.75, 6.05, "bien"},         {6.05, 6.21, "con"},
        {6.21, 6.57, "las"},       {6.57, 6.84, "manos,"},       {7.43, 7.73, "bueno"},
        {7.73, 7.97, "es"},        {7.97, 8.21, "saber"},        {8.21, 8.33, "que"},
        {8.33, 8.61, "la"},        {8.61, 8.99, "gente"},        {8.99, 9.17, "todavía"},
        {9.17, 9.43, "hay"},       {9.43, 9.67, "para,"},        {10.27, 10.41, "tarde"},
        {10.41, 10.54, "un"},      {10.54, 10.97, "mes,"},       {11.31, 11.56, "tarde"},
        {11.56, 11.72, "dos"},     {11.72, 11.97, "meses"},      {11.97, 12.08, "en"},
        {12.08, 12.24, "una"},     {12.24, 12.44, "como"},       {12.44, 12.56, "da"},
        {12.56, 12.85, "grande."}, {12.85, 12.97, "es."},        {12.97, 13.17, "Pero,"},
        {13.17, 13.37, "este"},    {14.02, 14.19, "es"}};
    EXPECT_FALSE(repeticion_sobre(propuestas_en("todavia-repara.wav", palabras), 7.43, 9.90));
}

TEST(Limpieza, ALinkingWordSaidAloneAndLeftBeforeANewSentenceIsGivenUp) {
    // «…last week. / But, / The engine still makes a noise.», heard as «…last week, but / the
    // engine…»: the recogniser joined the word left to the sentence before, with no comma, and
    // a start of one word was never looked at. So «…se acabó. / Y, / Compramos otra lata…». The
    // pauses on either side of its voice tell it: the cut takes that voice up to where the new
    // sentence's starts, `queda`.
    const ArranqueDejado tomas[] = {{"last-week-but-the-engine.wav",
                                     {{0.30, 0.76, "Albert"},
                                      {0.76, 0.84, "last"},
                                      {0.84, 0.93, "week,"},
                                      {1.42, 1.64, "but"},
                                      {2.13, 2.43, "the"},
                                      {2.43, 3.35, "engine"},
                                      {3.35, 3.43, "still"},
                                      {3.43, 3.49, "makes"},
                                      {3.49, 3.53, "a"},
                                      {3.53, 3.66, "noise."}},
                                     {1.42, 1.64},
                                     2.16},
                                    {"se-acabo-y-compramos.wav",
                                     {{0.07, 0.29, "se"},
                                      {0.29, 0.80, "acabó,"},
                                      {1.30, 1.48, "y"},
                                      {2.12, 2.64, "compramos"},
                                      {2.64, 2.90, "otra"},
                                      {2.90, 3.04, "lata"},
                                      {3.04, 3.12, "en"},
                                      {3.12, 3.24, "la"},
                                      {3.24, 3.76, "tienda."}},
                                     {1.30, 1.48},
                                     1.95},
                                    // Over so little voice the words' times stray further: «most»
                                    // put in the pause after «but», «start» a third of a second
                                    // into its own voice.
                                    {"fridays-but-most-farmers.wav",
                                     {{0.45, 0.54, "on"},
                                      {0.54, 0.87, "Fridays,"},
                                      {1.51, 1.81, "but"},
                                      {1.81, 2.22, "most"},
                                      {2.22, 2.42, "farmers"},
                                      {2.42, 2.64, "arrive"},
                                      {2.64, 2.96, "months"},
                                      {2.96, 3.68, "earlier."}},
                                     {1.51, 1.72},
                                     2.24},
                                    {"the-shed-and-start-with.wav",
                                     {{0.09, 0.29, "paint"},
                                      {0.29, 0.61, "the"},
                                      {0.61, 0.78, "shed."},
                                      {1.28, 1.65, "And,"},
                                      {2.44, 2.82, "start"},
                                      {2.82, 3.06, "with"},
                                      {3.06, 3.24, "the"},
                                      {3.24, 3.64, "thin"},
                                      {3.64, 3.78, "coat"},
                                      {3.78, 4.30, "of"},
                                      {4.30, 4.44, "primer."}},
                                     {1.27, 1.65},
                                     2.17},
                                    // «…took it out. / And, / The lake was very calm.», heard
                                    // «out. And the lake was…»: the word opens a sentence with
                                    // no comma, and only one heard with its comma was looked at,
                                    // though what follows is a sentence of its own, said whole.
                                    {"so-after-lunch-and-the-lake.wav",
                                     {{0.15, 0.52, "So,"},
                                      {0.74, 1.20, "after"},
                                      {1.20, 1.40, "lunch,"},
                                      {1.76, 2.00, "we"},
                                      {2.00, 2.22, "took"},
                                      {2.22, 2.50, "it"},
                                      {2.50, 2.61, "out."},
                                      {3.10, 3.41, "And"},
                                      {3.86, 4.14, "the"},
                                      {4.14, 4.32, "lake"},
                                      {4.32, 4.60, "was"},
                                      {4.60, 5.02, "very"},
                                      {5.02, 5.18, "calm."}},
                                     {3.11, 3.41},
                                     3.86},
                                    // Beside «…on the platform. / And, after an hour, it finally
                                    // came.», kept, the recogniser heard «platform and after…».
                                    {"and-after-an-hour-but-the-seats.wav",
                                     {{0.06, 0.16, "coffee"},
                                      {0.16, 0.30, "on"},
                                      {0.30, 0.92, "the"},
                                      {0.92, 1.04, "platform"},
                                      {1.74, 1.82, "and"},
                                      {2.25, 2.42, "after"},
                                      {2.50, 2.62, "an"},
                                      {2.62, 2.74, "hour"},
                                      {2.96, 3.01, "it"},
                                      {3.34, 3.72, "finally"},
                                      {3.72, 3.86, "came."},
                                      {4.40, 4.60, "But"},
                                      {5.04, 5.33, "the"},
                                      {5.33, 5.50, "seats"},
                                      {5.54, 5.80, "were"},
                                      {5.80, 5.90, "full"},
                                      {5.90, 6.22, "of"},
                                      {6.22, 6.35, "bags."}},
                                     {4.36, 4.59},
                                     5.04},
                                    // «Mostly wheat and some corn. / And, / We keep a few goats
                                    // too.»: a sentence of its own names who does what it says.
                                    {"corn-and-we-keep.wav",
                                     {{0.08, 0.44, "Mostly"},
                                      {0.44, 0.85, "wheat"},
                                      {0.98, 1.24, "and"},
                                      {1.24, 1.58, "some"},
                                      {1.58, 1.99, "corn."},
                                      {2.49, 2.85, "And"},
                                      {3.29, 3.61, "we"},
                                      {3.61, 3.69, "keep"},
                                      {3.69, 3.95, "a"},
                                      {3.95, 4.39, "few"},
                                      {4.39, 4.69, "guts"},
                                      {4.69, 4.85, "too."}},
                                     {2.49, 2.84},
                                     3.29}};
    cortados_hasta_lo_que_queda(tomas);
    // «…in spring. / And, / And the first thing I do…», heard with one «And», put on the telling
    // kept: no word lies on the voice left, and only the sound shows it.
    const ArranqueDejado no_escritas[] = {{"in-spring-and-and-the-first.wav",
                                           {{0.13, 0.32, "my"},
                                            {0.32, 0.74, "gardening"},
                                            {0.74, 0.95, "spring."},
                                            {2.19, 2.52, "And"},
                                            {2.52, 2.78, "the"},
                                            {2.78, 3.16, "first"},
                                            {3.16, 3.26, "thing"},
                                            {3.26, 3.38, "I"},
                                            {3.38, 3.52, "do"},
                                            {3.52, 3.82, "is"},
                                            {3.82, 4.04, "clear"},
                                            {4.04, 4.42, "the"},
                                            {4.42, 4.48, "stones."}},
                                           {1.44, 1.79},
                                           2.21},
                                          {"for-lunch-or-or-we-grill.wav",
                                           {{0.12, 0.44, "and"},
                                            {0.51, 0.72, "fruit"},
                                            {0.72, 1.08, "for"},
                                            {1.08, 1.14, "lunch."},
                                            {2.33, 2.50, "Or"},
                                            {2.50, 2.57, "we"},
                                            {2.72, 3.08, "grill"},
                                            {3.08, 3.18, "fish"},
                                            {3.18, 3.32, "on"},
                                            {3.32, 3.60, "the"},
                                            {3.60, 3.66, "shore."}},
                                           {1.64, 1.88},
                                           2.35}};
    cortados_hasta_lo_que_queda(no_escritas);
    // «…the garage on Saturday. / And, / and the old bikes went to my cousin.», heard with the
    // sentence before closed by a comma, «Saturday, / and the old bikes…»: only a word after a
    // sentence's end was looked at, though the pause that the voice shows before the word left
    // parts it from a clause before as a full stop does.
    const ArranqueDejado tras_una_coma[] = {{"saturday-and-and-the-old-bikes.wav",
                                             {{0.02, 0.34, "the"},
                                              {0.34, 0.80, "garage"},
                                              {0.80, 0.96, "on"},
                                              {0.96, 0.99, "Saturday,"},
                                              {2.42, 2.74, "and"},
                                              {2.74, 2.96, "the"},
                                              {2.96, 3.28, "old"},
                                              {3.28, 3.48, "bikes"},
                                              {3.48, 3.52, "went"},
                                              {3.78, 3.88, "to"},
                                              {3.88, 4.28, "my"},
                                              {4.28, 4.32, "cousin."}},
                                             {1.59, 1.92},
                                             2.42}};
    cortados_hasta_lo_que_queda(tras_una_coma);
    // «…across the field. / Then, / then we sit by the pond.», heard «field, / then we sit…»
    // with one «then», put on the telling kept: a word that leads on to the next step was never
    // looked at, though it names nothing, as one that only links does not.
    const ArranqueDejado pasos[] = {{"field-then-then-we-sit.wav",
                                     {{0.06, 0.40, "dogs"},
                                      {0.40, 0.65, "across"},
                                      {0.65, 0.77, "the"},
                                      {0.77, 0.97, "field,"},
                                      {2.40, 2.72, "then"},
                                      {2.72, 2.98, "we"},
                                      {2.98, 3.14, "sit"},
                                      {3.14, 3.34, "by"},
                                      {3.34, 3.49, "the"},
                                      {3.49, 3.63, "pond."}},
                                     {1.57, 1.90},
                                     2.40}};
    cortados_hasta_lo_que_queda(pasos);
    // «…in the morning. / And, / and what do you catch in winter?», two speakers, and «…de la
    // mañana. / Y, / y qué pesca en invierno?», heard with the one word put on the voice left, and
    // nothing on where the sentence says it again: the word lay where it was said, and the start
    // was never looked at.
    const ArranqueDejado escritas_en_la_dejada[] = {
        {"and-what-do-you-catch.wav",
         {{0.32, 0.66, "How"},
          {0.66, 0.83, "early"},
          {0.83, 0.92, "do"},
          {0.92, 1.12, "you"},
          {1.12, 1.17, "go"},
          {1.17, 1.30, "out?"},
          {1.90, 2.52, "Around"},
          {2.52, 2.76, "4"},
          {2.76, 2.80, "in"},
          {2.80, 3.10, "the"},
          {3.10, 3.24, "morning."},
          {4.05, 4.37, "And"},
          {5.06, 5.20, "what"},
          {5.46, 5.58, "do"},
          {5.58, 5.94, "you"},
          {5.94, 6.00, "catch"},
          {6.00, 6.42, "in"},
          {6.42, 6.49, "winter?"}},
         {4.05, 4.38},
         4.88},
        {"y-que-pesca-en-invierno.wav",
         {{0.30, 0.41, "¿A"},      {0.41, 0.58, "qué"}, {0.58, 0.74, "van"},
          {0.74, 0.84, "las"},     {0.84, 0.93, "a"},   {0.93, 1.10, "la"},
          {1.10, 1.36, "usted"},   {1.36, 1.50, "al"},  {1.50, 1.60, "mar?"},
          {2.20, 2.45, "Sobar"},   {2.45, 2.50, "y"},   {2.50, 2.92, "las"},
          {2.92, 3.16, "cuatro"},  {3.16, 3.28, "de"},  {3.28, 3.68, "la"},
          {3.68, 3.84, "mañana."}, {4.64, 4.81, "¿Y"},  {5.50, 5.76, "qué"},
          {5.76, 5.96, "pesca"},   {5.96, 6.22, "en"},  {6.22, 6.57, "invierno?"}},
         {4.64, 4.81},
         5.31}};
    cortados_hasta_lo_que_queda(escritas_en_la_dejada);
    // «¿Y sabes qué? Hace mucho calor. / Y, / y al final llegamos al río.», one speaker, heard
    // «calor. Y / al final…»: nothing written on the «y» said again, and «al» put 0.14 s into the
    // voice that says both. So little voice cannot tell a throat, and the sentence was heard to
    // open with another word; its voice opens with as long a stretch unwritten as the word left
    // lasted. The «Y» that opens «Y sabes» in one breath stays.
    const ArranqueDejado puestas_tarde[] = {{"calor-y-y-al-final.wav",
                                             {{0.17, 0.43, "Y"},
                                              {0.43, 0.77, "sabes"},
                                              {0.77, 0.92, "que,"},
                                              {1.37, 1.69, "hace"},
                                              {1.69, 2.17, "mucho"},
                                              {2.17, 2.32, "calor."},
                                              {2.92, 3.06, "Y"},
                                              {3.60, 3.90, "al"},
                                              {3.90, 4.18, "final"},
                                              {4.18, 4.64, "llegamos"},
                                              {4.64, 4.70, "al"},
                                              {4.70, 4.75, "día,"}},
                                             {2.92, 3.06},
                                             3.46}};
    cortados_hasta_lo_que_queda(puestas_tarde);
    // A sentence said whole that opens with the word breathes after it: 0.2 s at «And,», and
    // 0.39 s after «But» once the take went through the noise suppression, as long as a start
    // left stops, where the recogniser heard the word run on into its sentence with no comma.
    const std::pair<const char*, std::vector<proyecto::Palabra>> enteras[] = {
        {"and-at-the-last-station.wav",
         {{0.23, 0.51, "ticket."},
          {1.01, 1.34, "And,"},
          {1.53, 1.61, "at"},
          {1.82, 2.10, "the"},
          {2.10, 2.70, "last"},
          {2.70, 2.74, "station,"},
          {2.94, 3.10, "the"},
          {3.10, 3.42, "bus"},
          {3.42, 3.68, "waits."}}},
        {"but-on-sundays-processed.wav",
         {{0.34, 0.56, "at"},
          {0.56, 0.69, "9."},
          {1.25, 1.40, "But"},
          {1.79, 2.39, "on"},
          {2.39, 2.57, "Sundays,"},
          {2.84, 3.16, "we"},
          {3.16, 3.56, "open"},
          {3.56, 3.74, "later."}}}};
    for (const auto& [archivo, palabras] : enteras)
        EXPECT_EQ(cuantas(propuestas_en(archivo, palabras, false), TipoPropuesta::Repeticion), 0)
            << archivo;
}

TEST(Limpieza, ALinkingWordSaidAloneIsToldOverANoiseNearTheVoice) {
    // «El río baja poco este año. / Y, / y los peces se quedan en las pozas.» over a noise near
    // the voice, heard «…este año, y / los peces…», the one «y» put on the voice left: cut on a
    // quiet take, kept here, since a noise near the voice was taken to hide the pauses around so
    // short a word. Its level over the noise near it shows them.
    const ArranqueDejado tomas[] = {
        {"y-y-los-peces-noisy.wav",
         {{0.68, 0.80, "El"},     {0.80, 1.32, "lobaja"}, {1.32, 1.50, "poco"},
          {1.50, 1.69, "este"},   {1.69, 1.94, "año,"},   {2.42, 2.45, "y"},
          {3.22, 3.40, "los"},    {3.40, 3.78, "peces"},  {3.78, 3.85, "se"},
          {3.98, 4.25, "quedan"}, {4.25, 4.34, "en"},     {4.34, 4.54, "las"},
          {4.54, 5.19, "pozas,"}, {5.40, 5.68, "pero"},   {5.68, 5.88, "en"},
          {5.88, 6.08, "parima"}, {6.16, 6.24, "de"},     {6.24, 6.45, "ra"},
          {6.58, 6.74, "el"},     {6.74, 7.08, "agua"},   {7.08, 7.24, "vuelve,"},
          {7.24, 7.31, "de"},     {7.91, 8.36, "abia"},   {8.36, 8.74, "sube,"},
          {8.82, 8.86, "de"},     {8.86, 9.14, "abia"},   {9.14, 9.41, "coemas."}},
         {2.30, 2.43},
         3.03 + 0.05,
         true}};
    cortados_hasta_lo_que_queda(tomas);
    // «…it started to rain. / So, / so we moved the boxes inside.» over a noise near the voice,
    // heard with one «So», put on the telling kept: only a quiet take was looked at. Over the
    // noise the soft «s» of the word left lies under it, and the cut takes the voice that shows.
    const std::vector<proyecto::Palabra> lluvia{
        {0.18, 0.28, "But"},  {0.76, 1.03, "after"},   {1.30, 1.52, "lunch"},
        {1.52, 1.88, "it"},   {1.88, 1.91, "started"}, {2.16, 2.50, "thrain."},
        {3.94, 4.24, "So"},   {4.24, 4.43, "we"},      {4.57, 4.66, "moved"},
        {4.66, 4.78, "the"},  {5.00, 5.28, "boxes"},   {5.28, 5.49, "inside."},
        {6.17, 6.48, "Then"}, {6.48, 6.55, "we"},      {6.55, 6.62, "had"},
        {6.98, 7.00, "tea."}};
    const auto so = repeticion_en("rain-so-so-we-moved-noisy.wav", lluvia, true, 8.80 - 6.3,
                                  {9.44 - 6.3, 9.69 - 6.3});
    ASSERT_TRUE(so);
    EXPECT_THAT(so->motivo, HasSubstr("dicho suelto"));
    EXPECT_LE(so->t1, 10.24 - 6.3);
    // «Vendo queso de cabra y un poco de miel. / Y, / Y también pan los domingos.», the «Y,»
    // another speaker's, asking for more, heard «…miel, ni, / y también…» with no turn: cut as a
    // word left, 0.18 s of kept speech. The sentence after it opens with a linking word of its
    // own, and the quiet alone does not tell a word said again from another speaker's.
    const std::vector<proyecto::Palabra> feria{
        {0.16, 0.44, "realidad?"}, {1.18, 1.39, "Vendre"},    {1.48, 1.54, "que"},
        {1.54, 1.57, "eso"},       {1.57, 1.60, "de"},        {2.14, 2.39, "cabra"},
        {2.39, 2.44, "y"},         {2.44, 2.62, "un"},        {2.74, 2.94, "poco"},
        {2.94, 3.17, "de"},        {3.17, 3.30, "miel,"},     {4.14, 4.49, "ni,"},
        {4.84, 4.87, "y"},         {5.26, 5.30, "también"},   {5.62, 5.82, "pan"},
        {5.82, 6.04, "los"},       {6.04, 6.83, "domingos."}, {7.20, 7.56, "El"}};
    EXPECT_EQ(cuantas(propuestas_en("miel-y-y-tambien-pan-noisy.wav", feria, true),
                      TipoPropuesta::Repeticion),
              0);
    // «El tren sale a las ocho. / Pero, si llueve, sale más tarde.», heard «…ocho, pero, si
    // hueve, sale…»: over the noise the soft ends of the words lie under it, and the breath at
    // the comma after «Pero» measures longer than this speaker's breath at its other commas, as
    // a start left's stop does. Its comma is the first of two that set «si llueve» apart, and the
    // word is kept.
    const std::vector<proyecto::Palabra> viaje{
        {0.68, 0.75, "El"},    {1.04, 1.22, "tren"}, {1.22, 1.40, "sale"},
        {1.40, 1.45, "a"},     {1.45, 1.58, "las"},  {1.83, 1.98, "ocho,"},
        {2.51, 2.99, "pero,"}, {3.24, 3.58, "si"},   {3.58, 3.63, "hueve,"},
        {4.02, 4.30, "sale"},  {4.30, 4.41, "más"},  {4.74, 4.91, "tarde."}};
    EXPECT_EQ(
        cuantas(propuestas_en("pero-si-llueve-noisy.wav", viaje, true), TipoPropuesta::Repeticion),
        0);
}

TEST(Limpieza, ALinkingWordSaidAloneIsToldWhereTheNextWordWasPutLateOnTheSentence) {
    // «…calm, but cold. / Or, / or maybe it only felt cold to me.» over a noise near the voice,
    // heard with one «Or», put on the voice left, and «maybe» 0.25 s into the voice of the kept
    // «or»: the sentence's voice was looked for where it starts near that word, and none does.
    // The voice that holds «maybe» is the sentence's, from 3.19 s on.
    const ArranqueDejado tomas[] = {{"cold-or-or-maybe-noisy.wav",
                                     {{0.36, 0.58, "The"},
                                      {0.58, 0.75, "water"},
                                      {0.75, 1.10, "was"},
                                      {1.10, 1.20, "calm,"},
                                      {1.43, 1.54, "but"},
                                      {1.89, 1.94, "cold."},
                                      {2.55, 2.74, "Or"},
                                      {3.44, 3.62, "maybe"},
                                      {3.62, 3.80, "it"},
                                      {3.80, 4.12, "only"},
                                      {4.16, 4.54, "felt"},
                                      {4.54, 4.68, "cold"},
                                      {4.68, 4.82, "to"},
                                      {4.82, 4.85, "me."}},
                                     {2.55, 2.74},
                                     3.19,
                                     true}};
    cortados_hasta_lo_que_queda(tomas);
}

TEST(Limpieza, AnOrHeardAsAPossessiveThatNamesNothingIsALinkingWordSaidAlone) {
    // «Or» and «our» sound alike in this voice: «…later. / Or, / You can order the bread
    // online.» heard «Our, you can…», and «…the fences. / Or, / or we clean the tools…» heard
    // «Our, our we clean…». A possessive closed by a comma, or before «we», names nothing, and
    // both starts were kept as words that no linking word is.
    const ArranqueDejado tomas[] = {{"or-you-can-order.wav",
                                     {{0.07, 0.69, "on"},
                                      {0.69, 0.88, "Sundays,"},
                                      {1.14, 1.46, "we"},
                                      {1.46, 1.84, "open"},
                                      {1.84, 2.04, "later."},
                                      {2.55, 2.84, "Our,"},
                                      {3.30, 3.44, "you"},
                                      {3.54, 3.84, "can"},
                                      {3.84, 4.01, "order"},
                                      {4.01, 4.26, "the"},
                                      {4.26, 4.76, "bread"},
                                      {4.76, 4.96, "online."}},
                                     {2.54, 2.84},
                                     3.29},
                                    {"or-or-we-clean.wav",
                                     {{0.10, 0.17, "we"},
                                      {0.38, 0.46, "mend"},
                                      {0.53, 0.88, "the"},
                                      {0.88, 1.07, "fences."},
                                      {1.67, 1.87, "Our,"},
                                      {2.38, 2.50, "our"},
                                      {2.50, 2.80, "we"},
                                      {2.80, 2.94, "clean"},
                                      {2.94, 3.16, "the"},
                                      {3.16, 3.26, "tools"},
                                      {3.26, 3.40, "in"},
                                      {3.40, 3.64, "the"},
                                      {3.64, 3.73, "shed."}},
                                     {1.67, 1.87},
                                     2.37}};
    cortados_hasta_lo_que_queda(tomas);
    // Over a noise near the voice, «…a warm kitchen, / Or, / or a warm oven.» heard «our, our warm
    // oven.»: the first possessive names nothing, and the second, said again straight after it,
    // must be read as the same word, or the two tellings of it no longer match.
    const ArranqueDejado ruidosa[] = {{"or-or-a-warm-oven-noisy.wav",
                                       {{0.47, 0.61, "What"},
                                        {0.70, 1.00, "you"},
                                        {1.00, 1.25, "want"},
                                        {1.52, 1.76, "is"},
                                        {1.76, 1.88, "a"},
                                        {1.88, 2.34, "warm"},
                                        {2.34, 2.46, "kitchen,"},
                                        {3.07, 3.35, "our,"},
                                        {3.85, 4.19, "our"},
                                        {4.19, 4.59, "warm"},
                                        {4.59, 4.68, "oven."}},
                                       {3.06, 3.35},
                                       3.85,
                                       true}};
    cortados_hasta_lo_que_queda(ruidosa);
}

TEST(Limpieza, ALinkingWordAndTheWordAfterItHeardOnceAreAStartGivenUp) {
    // «…on Sunday. / So we, / So we bought new nails first.», heard with one «So we»: «So» put on
    // the start given up, «we» where the telling kept starts. The voice of the start holds the
    // syllables of both words, and was refused as more than the linking word's. «So we,» is said
    // from 3.28 s to 3.71 s, the kept «So» from 4.16 s on.
    const ArranqueDejado tomas[] = {{"so-we-so-we-bought.wav",
                                     {{0.70, 1.16, "We"},
                                      {1.16, 1.32, "fixed"},
                                      {1.32, 1.88, "the"},
                                      {1.88, 2.32, "garden"},
                                      {2.32, 2.40, "fence"},
                                      {2.40, 2.54, "on"},
                                      {2.54, 2.69, "Sunday."},
                                      {3.28, 3.72, "So"},
                                      {4.16, 4.40, "we"},
                                      {4.40, 4.66, "bought"},
                                      {4.66, 4.98, "new"},
                                      {4.98, 5.19, "nails"},
                                      {5.19, 5.73, "first."},
                                      {6.22, 6.62, "Okay."}},
                                     {3.28, 3.71},
                                     4.16}};
    cortados_hasta_lo_que_queda(tomas);
}

TEST(Limpieza, ALinkingWordSaidAloneIsToldByTheSyllablesOfItsVoiceWithAPitch) {
    // «…along the river now. / But, / The path is muddy after rain.»: the stop let go at the end
    // of «But,» stood out of the quiet after its vowel as a second syllable, and the word was
    // taken for a clause unwritten. «But,» is said from 2.63 s to 2.89 s, the new sentence from
    // 3.39 s on.
    const ArranqueDejado tomas[] = {{"but-the-path-is-muddy.wav",
                                     {{0.29, 0.64, "So"},
                                      {0.64, 0.92, "we"},
                                      {0.92, 1.28, "walk"},
                                      {1.28, 1.42, "along"},
                                      {1.42, 1.68, "the"},
                                      {1.68, 2.00, "river"},
                                      {2.00, 2.03, "now."},
                                      {2.63, 2.89, "But,"},
                                      {3.38, 3.68, "the"},
                                      {3.68, 3.82, "path"},
                                      {3.82, 4.14, "is"},
                                      {4.14, 4.50, "muddy"},
                                      {4.50, 4.84, "after"},
                                      {4.84, 5.04, "rain."}},
                                     {2.63, 2.89},
                                     3.39}};
    cortados_hasta_lo_que_queda(tomas);
}

TEST(Limpieza, AStartLeftOnAVerbIsKeptWhereACountOfThingsCompletesIt) {
    // «Hoy hacemos una tortilla. Lo que necesitas es, / seis huevos y dos patatas.», heard with the
    // counts in figures and the sentence after it closed: «Lo que necesitas es,» was cut, 1.13 s,
    // as a start left for a new sentence. A count names the things that the verb waits for as an
    // article does; a start left for a sentence that says a verb of its own is still cut.
    const std::vector<proyecto::Palabra> tortilla = {
        {0.60, 0.74, "O"},   {0.74, 0.98, "la"},        {0.98, 1.28, "hacemos"},
        {1.28, 1.38, "una"}, {1.54, 1.73, "partilla,"}, {2.46, 2.65, "lo"},
        {2.65, 2.94, "que"}, {2.94, 3.37, "necesitas"}, {3.37, 3.46, "es,"},
        {3.96, 4.08, "6"},   {4.08, 4.32, "huevos"},    {4.32, 4.56, "y"},
        {4.56, 4.78, "2"},   {4.78, 5.41, "patatas."}};
    EXPECT_EQ(cuantas(propuestas_en("lo-que-necesitas-es-seis-huevos.wav", tortilla),
                      TipoPropuesta::Repeticion),
              0);
    const std::pair<const char*, const char*> casos[] = {
        {"Hoy hacemos una tortilla. Lo que necesitas es, _ seis huevos y dos patatas.", ""},
        {"We bake bread today. What you need is, _ 2 cups of flour and some salt.", ""},
        {"We bake bread today. The best time to start is, _ Nobody wakes up that early.",
         "[The best time to start is,] Arranque fallido: «The best time to start is,» se queda a "
         "medias y empieza otra frase"},
    };
    esperar_cortes(casos);
}

TEST(Limpieza, AStartThatStandsForAThingByAClauseIsKeptWhereTheThingIsNamedAfterIt) {
    // «Vamos al mercado los sábados. Lo que más compramos es, / fruta de temporada y queso.»: «Lo
    // que más compramos es,» was cut, 1.35 s, as a start left for a new sentence, since the
    // thing after it is named with no article. «What matters here is, / the angle of the cut.»,
    // processed, heard «bang, blow the cut.», was cut so too. A clause that stands for a thing
    // waits for it, however it is named or heard; one left for a sentence of its own is cut.
    const std::vector<proyecto::Palabra> mercado = {
        {0.30, 0.76, "Vamos"},     {0.76, 1.18, "al"},       {1.18, 1.72, "mercado"},
        {1.72, 1.83, "los"},       {1.83, 1.95, "sábados,"}, {2.55, 2.67, "lo"},
        {2.74, 2.81, "que"},       {2.81, 3.24, "más"},      {3.34, 3.87, "compramos"},
        {3.87, 3.90, "es,"},       {4.39, 4.71, "fruta"},    {4.71, 5.21, "de"},
        {5.21, 5.52, "temporada"}, {5.52, 5.56, "y"},        {5.56, 5.75, "queso."}};
    EXPECT_EQ(cuantas(propuestas_en("lo-que-mas-compramos-es-fruta.wav", mercado),
                      TipoPropuesta::Repeticion),
              0);
    const std::pair<const char*, const char*> casos[] = {
        {"Welcome back to the workshop. What matters here is, _ bang, blow the cut. See you.", ""},
        {"We bake bread today. What you need is, _ We never bake on Sundays.",
         "[What you need is,] Arranque fallido: «What you need is,» se queda a medias y empieza "
         "otra frase"},
    };
    esperar_cortes(casos);
}

TEST(Limpieza, AStartLeftOnAWordThatWaitsIsToldByItsWordsHoweverItsEndWasHeard) {
    // «My brother used to be,» heard with a full stop, and «A healthy hive should be,» after a
    // sentence heard to end on a comma, were kept: only a start ending on a comma, after a full
    // stop, was looked at. No sentence ends on a «be» whose subject waits for what is said of
    // it, and a comma with a pause as long as a sentence's end opens one. A sentence heard to
    // end on an article may have been misheard at its end, and one that says what it says of
    // its subject may end on «be». «The best part is, / the view from the top.» was cut: the
    // words after the pause are what the start waits for, a thing named with no verb of their
    // own, up to their first mark, and the phrase is kept whole; a sentence that names the
    // start's subject again is a new one. «The first climb is…», heard to trail off, was kept:
    // only a comma or a full stop was looked at.
    const std::pair<const char*, const char*> casos[] = {
        {"We sell honey at the market. My brother used to be. _ Now he helps me carry the boxes.",
         "[My brother used to be.] Arranque fallido: «My brother used to be.» se queda a medias "
         "y empieza otra frase"},
        {"Today I want to talk about bees, _ A healthy hive should be, _ Check the frames once a "
         "week.",
         "[A healthy hive should be,] Arranque fallido: «A healthy hive should be,» se queda a "
         "medias y empieza otra frase"},
        {"We plant an orchard. So the soil should be. _ The soil must stay moist in spring.",
         "[So the soil should be.] Arranque fallido: «So the soil should be.» se queda a medias "
         "y empieza otra frase"},
        {"Hoy arreglamos una silla vieja, _ Lo más difícil de todo es, _ Hay que quitar la "
         "pintura con cuidado.",
         "[Lo más difícil de todo es,] Arranque fallido: «Lo más difícil de todo es,» se queda a "
         "medias y empieza otra frase"},
        {"We sell honey at the market. That is how it should be. _ Now he helps me carry boxes.",
         ""},
        {"Today I want to talk about bees, a healthy hive should be, checked once a week.", ""},
        {"Es un buen momento para las engordar las. _ Ahora las llevamos al corral.", ""},
        {"We planted the beans last week. The garden is as it should be. _ Now we only water it.",
         ""},
        {"We rent a cabin by the lake. The best part is, _ the view from the top of the hill.", ""},
        {"Hoy arreglamos una silla vieja. Lo mejor es, _ el olor de la madera nueva.", ""},
        {"Today we ride along the river. The first climb is... _ Keep your pace steady and "
         "breathe.",
         "[The first climb is...] Arranque fallido: «The first climb is...» se queda a medias y "
         "empieza otra frase"},
        {"Today we ride along the river. The best view is... _ the bridge at the end of the "
         "valley.",
         ""},
        {"We cross a bridge over the river. It crosses the river and the... _ Nobody knows how "
         "old it is.",
         ""},
        {"Hoy plantamos rosales. Lo más bonito es, _ el color de las flores, que es lo que "
         "buscamos.",
         ""},
    };
    esperar_cortes(casos);
    // «The queen is,», «Las truchas de la,» and «The secret of good bread is,»: the recogniser
    // put the last word in a sliver at the end of the one before, as it puts a word it only
    // guessed, and the start was never looked at; it was said, though the level of a voice said
    // on may rise and fall fewer times than its syllables.
    const ArranqueDejado tomas[] = {{"the-queen-is.wav",
                                     {{0.29, 0.48, "much."},
                                      {1.28, 1.70, "The"},
                                      {1.70, 1.84, "queen"},
                                      {1.84, 1.91, "is,"},
                                      {2.41, 2.59, "you"},
                                      {2.59, 2.79, "will"},
                                      {2.79, 2.93, "see"},
                                      {2.93, 3.05, "her"},
                                      {3.05, 3.29, "near"},
                                      {3.29, 3.47, "the"},
                                      {3.47, 3.59, "middle"},
                                      {3.59, 3.71, "of"},
                                      {3.71, 4.05, "the"},
                                      {4.05, 4.32, "frame."}},
                                     {1.27, 1.91},
                                     2.41},
                                    {"las-truchas-de-la.wav",
                                     {{0.15, 0.51, "hay"},
                                      {0.51, 0.64, "veces."},
                                      {1.24, 1.64, "Las"},
                                      {1.64, 2.06, "truchas"},
                                      {2.06, 2.24, "de"},
                                      {2.24, 2.27, "la,"},
                                      {2.72, 3.04, "nadie"},
                                      {3.04, 3.34, "sabe"},
                                      {3.34, 3.58, "cuántas"},
                                      {3.80, 4.08, "quedan"},
                                      {4.08, 4.41, "ya."}},
                                     {1.23, 2.27},
                                     2.72},
                                    {"the-secret-of-good-bread.wav",
                                     {{0.20, 0.48, "the"},
                                      {0.48, 0.57, "bakery."},
                                      {1.19, 1.70, "The"},
                                      {1.70, 1.94, "secret"},
                                      {1.94, 2.14, "of"},
                                      {2.14, 2.50, "good"},
                                      {2.50, 2.60, "bread"},
                                      {2.60, 2.64, "is,"},
                                      {3.19, 3.33, "let"},
                                      {3.48, 3.57, "the"},
                                      {3.57, 3.77, "door"},
                                      {3.77, 3.84, "rest"},
                                      {3.84, 3.91, "till"},
                                      {4.03, 4.59, "overnight."}},
                                     {1.18, 2.64},
                                     3.19},
                                    // Over a noise taken away, the recogniser put «deja» 0.27 s
                                    // after its voice starts, more than a syllable: the voice
                                    // that holds it was not taken for the new sentence's.
                                    {"la-pintura-esta-processed.wav",
                                     {{0.04, 0.42, "pintamos"},
                                      {0.42, 0.58, "el"},
                                      {0.58, 0.95, "asiento."},
                                      {1.77, 2.06, "La"},
                                      {2.11, 2.56, "pintura"},
                                      {2.56, 2.65, "está,"},
                                      {3.40, 3.68, "deja"},
                                      {3.68, 3.98, "separar"},
                                      {3.98, 4.12, "todo"},
                                      {4.34, 4.64, "durante"},
                                      {4.64, 4.71, "un"},
                                      {4.82, 5.16, "día"},
                                      {5.16, 5.27, "interlop."}},
                                     {1.76, 2.68},
                                     3.13}};
    cortados_hasta_lo_que_queda(tomas);
}

TEST(Limpieza, AFillerAfterASentenceSaysNothingOfItAgain) {
    // «Los niños vienen los sábados. / Este peine es de mi abuela. / este, lo guardo en un cajón.»
    // over noise, after the noise was taken away: the sentence was misheard as one broken off,
    // and cut whole, 1.0 s, as a start given up for the «este,» that opens the next phrase. A
    // filler of the list takes nothing of the start again; a start is still one where more than
    // the filler comes back.
    const std::pair<const char*, const char*> casos[] = {
        {"Los niños vienen los sábados. _ Este vengés vengado en la... _ este, lo guardo en un "
         "cajón.",
         "[este,] «este» suelto, sin nada que señalar"},
        {"Los niños vienen los sábados. _ Pues la tienda abre a las... _ pues, abre a las nueve.",
         "[pues,] «pues» de relleno al principio de la frase"},
        {"Los niños vienen los sábados. _ Este peine es de... _ este peine era de mi abuela.",
         "[Este peine es de...] Arranque fallido: «Este peine es de...» y vuelve a empezar con "
         "«este peine era»"},
    };
    esperar_cortes(casos);
}

}  // namespace
}  // namespace tovel::voz::pruebas_limpieza
