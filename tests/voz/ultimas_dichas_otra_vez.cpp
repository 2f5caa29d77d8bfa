#include "limpieza_apoyo.hpp"
#include "voz/limpieza.hpp"

namespace tovel::voz::pruebas_limpieza {
namespace {

TEST(Limpieza, TheLastWordsOfASentenceThatStartTheNextAreNoRetake) {
    // One sentence ends on some words and the next starts with them: said twice on purpose, not
    // taken again, and the second telling goes on past them. Heard with the first telling ending
    // the sentence and the second starting one, as a last-words retake is heard where the
    // recogniser closes its first telling, it was cut as one. The second is said higher than the
    // first up to its last syllable, as a sentence starts higher than the one before it ended; or,
    // from a voice that keeps one pitch through its sentences, the first's last syllable falls
    // below its sentence and the second starts well above where it ended, the first said on
    // from the words before it with no pause. Over a noise near the voice, where the recogniser
    // heard the first said on from the word before it but its marks and times do not show it end
    // a sentence, the second said higher still tells.
    const RepeticionesEnUnaToma casos[] = {
        // «…que el libro se usa. Se usa tanto que tiene…» over a noise near the voice: 0.39 s of
        // kept speech cut.
        {"se-usa-tanto.wav",
         {{0.16, 0.38, "que"},
          {0.38, 0.62, "el"},
          {0.62, 0.88, "libro"},
          {0.88, 1.22, "se"},
          {1.22, 1.32, "usa."},
          {1.92, 2.12, "Se"},
          {2.12, 2.22, "usa"},
          {2.53, 2.62, "tanto"},
          {2.75, 2.81, "que"},
          {3.12, 3.35, "tiene"}},
         true,
         0},
        // «…manda más que el calendario que el calendario, que el calendario, y tenía razón.»: the
        // last words taken again and gone on from, heard with the telling cut closing a sentence.
        // Said again at the pitch they were said at, they are still a retake.
        {"que-el-calendario.wav",
         {{0.04, 0.16, "más"},
          {0.16, 0.31, "que"},
          {0.31, 0.38, "el"},
          {0.66, 1.26, "calendario,"},
          {1.26, 1.36, "que"},
          {1.45, 1.55, "el"},
          {1.55, 2.15, "calendario."},
          {2.78, 2.94, "Que"},
          {2.94, 3.07, "el"},
          {3.07, 3.55, "calendario,"},
          {3.55, 3.62, "y"},
          {3.62, 3.81, "tenía"}},
         false,
         1},
        // «Empiezo a las cuatro. / A las cuatro ya está el horno caliente.», heard with a comma
        // between and both tellings said at one pitch: the first falls to its end as this
        // speaker's sentences do, and the voice rises again to start the second. 0.38 s of kept
        // speech cut.
        {"a-las-cuatro-ya.wav",
         {{0.13, 0.49, "Empiezo"}, {0.49, 0.54, "a"},        {0.54, 0.72, "las"},
          {0.72, 1.24, "cuatro,"}, {1.63, 1.67, "a"},        {1.67, 1.69, "las"},
          {1.69, 1.77, "cuatro"},  {1.77, 1.83, "ya"},       {1.83, 1.95, "está"},
          {1.95, 2.05, "el"},      {2.05, 2.35, "horno"},    {2.35, 3.44, "caliente."},
          {4.23, 4.52, "¿Qué"},    {4.52, 4.62, "van,"},     {4.64, 5.06, "vende"},
          {5.06, 5.11, "más?"},    {5.60, 6.26, "Vendemos"}, {6.26, 6.50, "mucho"},
          {6.50, 6.64, "pan"},     {6.64, 7.08, "de"},       {7.08, 7.15, "centeno,"},
          {7.54, 7.68, "pan"},     {7.68, 7.84, "de"},       {7.84, 8.26, "centeno"},
          {8.26, 8.46, "con"},     {8.46, 8.89, "semiles."}},
         false,
         0},
        // «Tiramos el hilo cerca de / las piedras grandes. / las piedras grandes, donde hay
        // sombra.»: the phrase's tail said apart, its voice rising again to start it, and taken
        // again at the pitch it started at. The first telling falls to its end as this speaker's
        // sentences do and the voice rises again to start the second, but it was no words said on
        // from the sentence before it: it is a retake.
        {"cerca-de-las-piedras.wav",
         {{0.17, 0.33, "un"},       {0.45, 0.69, "cubo"},    {0.81, 1.06, "con"},
          {1.06, 1.20, "agua"},     {1.20, 1.35, "y"},       {1.35, 1.48, "un"},
          {1.65, 1.68, "poco"},     {1.85, 1.99, "de"},      {2.17, 2.36, "pan."},
          {3.79, 4.42, "tiramos"},  {4.42, 4.60, "el"},      {4.60, 4.91, "hilo"},
          {5.06, 5.29, "cerca"},    {5.29, 5.38, "de"},      {5.44, 5.70, "las"},
          {5.70, 6.32, "piedras"},  {6.32, 6.41, "y"},       {6.41, 7.02, "grandes,"},
          {7.52, 8.48, "las"},      {8.48, 8.72, "piedras"}, {8.72, 8.76, "y"},
          {8.76, 9.12, "grandes,"}, {9.49, 9.69, "donde"},   {9.69, 9.99, "hay"},
          {9.99, 10.51, "sombra,"}},
         false,
         1},
        // «Mi puesto está al fondo, junto a la puerta. Junto a la puerta hace frío,…», both
        // tellings said at one pitch: 1.02 s of kept speech cut.
        {"junto-a-la-puerta.wav",
         {{0.16, 0.50, "Mi"},
          {0.50, 0.84, "puesto"},
          {0.84, 1.00, "está"},
          {1.00, 1.40, "al"},
          {1.40, 1.55, "fondo,"},
          {1.77, 1.91, "junto"},
          {1.91, 2.01, "a"},
          {2.01, 2.08, "la"},
          {2.45, 2.77, "puerta."},
          {3.37, 3.98, "Junto"},
          {3.98, 4.05, "a"},
          {4.05, 4.18, "la"},
          {4.18, 4.58, "puerta"},
          {4.58, 4.72, "hace"},
          {4.72, 4.88, "frío,"}},
         false,
         0},
        // «Los jóvenes prefieren trabajar en tierra. Es un trabajo duro. Es un trabajo duro y mal
        // pagado.», the first sentence's end heard as a comma: the sentence taken again whole,
        // set apart from the one before by a pause, is still cut.
        {"es-un-trabajo-duro.wav",
         {{0.19, 0.29, "Los"},
          {0.69, 0.93, "jóvenes"},
          {1.27, 2.21, "prefieren"},
          {2.21, 2.41, "trabajar"},
          {2.41, 2.73, "en"},
          {2.73, 2.96, "tierra,"},
          {3.36, 3.54, "es"},
          {3.54, 4.10, "un"},
          {4.10, 4.34, "trabajo"},
          {4.34, 4.66, "duro."},
          {5.38, 5.72, "Es"},
          {5.72, 6.30, "un"},
          {6.30, 6.52, "trabajo"},
          {6.52, 6.72, "duro"},
          {6.72, 6.88, "y"},
          {6.88, 7.20, "mal"},
          {7.20, 7.42, "pagado."}},
         false,
         1},
        // «Start with the legend. The legend tells you what each sign means.», that sentence then
        // taken again whole: only the whole retake is cut, not «the legend.» (0.63 s of kept
        // speech).
        {"the-legend.wav",
         {{0.16, 0.18, "Start"},   {0.24, 0.43, "with"},   {0.43, 0.57, "the"},
          {0.57, 0.86, "legend."}, {1.50, 1.76, "The"},    {1.76, 2.08, "legend"},
          {2.08, 2.28, "tells"},   {2.28, 2.38, "you"},    {2.45, 2.64, "what"},
          {2.64, 2.88, "each"},    {2.88, 3.18, "sign"},   {3.18, 3.24, "means."},
          {3.96, 4.22, "The"},     {4.22, 4.54, "legend"}, {4.54, 4.74, "tells"},
          {4.74, 4.85, "you"},     {4.85, 4.99, "what"},   {5.10, 5.34, "each"},
          {5.34, 5.66, "sign"},    {5.66, 5.70, "means."}},
         false,
         1},
        // «Mi abuela guarda las semillas en una caja de lata. En una caja de lata no entra la
        // humedad.»: 0.94 s of kept speech cut. The second is said a little higher than the
        // first, by less than a level voice wavers, and starts above where the first fell to by
        // more than that, though not twice as much.
        {"en-una-caja-de-lata.wav",
         {{0.25, 0.35, "Mi"},
          {0.35, 0.83, "abuela"},
          {0.83, 1.15, "guarda"},
          {1.15, 1.33, "las"},
          {1.33, 1.65, "semillas"},
          {1.65, 1.81, "en"},
          {1.81, 1.97, "una"},
          {1.97, 2.19, "caja"},
          {2.19, 2.45, "de"},
          {2.45, 2.60, "lata."},
          {3.20, 3.46, "En"},
          {3.46, 3.74, "una"},
          {3.74, 3.93, "caja"},
          {3.93, 4.03, "de"},
          {4.03, 4.22, "lata"},
          {4.22, 4.40, "no"},
          {4.40, 4.58, "entra"},
          {4.58, 4.68, "la"},
          {4.68, 4.94, "humedad."}},
         false,
         0},
        // «Luego vienen los pájaros a buscar gusanos. A buscar gusanos y alguna fresa, claro.»,
        // heard «rusanos»: 0.66 s of kept speech cut, the same way.
        {"a-buscar-gusanos.wav",
         {{0.28, 0.64, "Luego"},
          {0.64, 0.88, "vienen"},
          {0.88, 1.06, "los"},
          {1.06, 1.40, "pájaros"},
          {1.40, 1.72, "a"},
          {1.72, 1.84, "buscar"},
          {1.84, 2.45, "rusanos."},
          {3.05, 3.36, "A"},
          {3.36, 3.54, "buscar"},
          {3.54, 3.94, "rusanos"},
          {3.94, 4.20, "y"},
          {4.20, 4.50, "alguna"},
          {4.50, 4.66, "fresa,"}},
         false,
         0},
        // «Trabajo en un taller. Un taller de bicicletas.», heard with a comma: the first
        // telling's own voice is said lower than the second, and the words before it, said
        // higher, do not count.
        {"un-taller-de-bicicletas.wav",
         {{0.15, 0.52, "Trabajo"},
          {0.52, 0.62, "en"},
          {0.62, 0.72, "un"},
          {0.72, 1.03, "taller,"},
          {1.53, 1.67, "un"},
          {1.67, 2.04, "taller"},
          {2.04, 2.18, "de"},
          {2.18, 2.78, "bicicletas,"}},
         false,
         0},
        // «…add some compost. Compost feeds the soil.», one word that ends a sentence starting
        // the next: 0.33 s of kept speech cut.
        {"add-some-compost.wav",
         {{0.09, 0.41, "add"},
          {0.41, 0.88, "some"},
          {0.94, 1.24, "compost."},
          {1.74, 2.42, "Compost"},
          {2.42, 2.66, "feeds"},
          {2.66, 2.94, "the"},
          {2.94, 3.18, "soil."}},
         false,
         0},
        // The same, processed from a take over noise, the telling kept put before the voice it
        // starts, too short to show a pitch: 0.63 s of kept speech cut.
        {"add-some-compost-processed.wav",
         {{0.09, 0.19, "it's"},
          {0.34, 0.58, "the"},
          {0.58, 0.76, "soil"},
          {0.76, 0.83, "is"},
          {1.02, 1.10, "dry"},
          {1.46, 1.74, "and"},
          {2.04, 2.33, "hard"},
          {2.33, 2.48, "at"},
          {2.48, 2.51, "some"},
          {3.00, 3.12, "compost."},
          {3.88, 4.19, "Compost"},
          {4.58, 4.76, "feeds"},
          {4.76, 5.00, "the"},
          {5.00, 5.13, "soil."}},
         false,
         0},
        // «…pide tomates. Tomates. Tomates maduros…», one word said three times, the middle one
        // a sentence of its own: as it opens its sentence, the words before were not looked at,
        // and 0.52 s of kept speech was cut.
        {"tomates-tomates-tomates.wav",
         {{0.09, 0.33, "pide"},
          {0.66, 1.17, "tomates."},
          {1.67, 2.19, "Tomates."},
          {2.75, 3.39, "Tomates"},
          {3.39, 3.93, "maduos"},
          {3.93, 4.07, "para"},
          {4.07, 4.53, "la"},
          {4.53, 4.56, "salsa."}},
         false,
         0},
        // «She had a small shop near the station. The station is gone now.»: the first telling's
        // consonants are said without voice, and what comes before its last syllable holds too
        // little pitch to tell; heard from the word before it, it lies well under the second.
        // 0.57 s of kept speech cut.
        {"the-station-is-gone.wav",
         {{0.13, 0.31, "She"},
          {0.31, 0.41, "had"},
          {0.41, 0.55, "a"},
          {0.55, 0.87, "small"},
          {0.87, 0.98, "shop"},
          {1.10, 1.31, "near"},
          {1.31, 1.47, "the"},
          {1.47, 1.84, "station."},
          {2.47, 2.87, "The"},
          {2.87, 3.05, "station"},
          {3.05, 3.19, "is"},
          {3.19, 3.43, "gone"},
          {3.43, 3.45, "now."}},
         false,
         0},
        // «El faro tiene doscientas escaleras. Doscientas escaleras de piedra.», the first
        // telling's end put 0.15 s after its last vowel: its last syllable, looked for there, held
        // too little voice to show it fall, and 1.57 s of kept speech was cut.
        {"doscientas-escaleras.wav",
         {{0.15, 0.35, "\"En"},
          {0.35, 0.45, "faro"},
          {0.45, 0.56, "tiene"},
          {0.63, 1.44, "doscientas"},
          {1.44, 2.17, "escaleras."},
          {2.66, 3.48, "Doscientas"},
          {3.48, 3.83, "escaleras"},
          {3.89, 4.16, "de"},
          {4.16, 4.42, "piedra.\""}},
         false,
         0},
        // «…by the river. / What do you make? / I make barrels. Barrels for wine and for whisky.»,
        // heard with a comma for the end of the sentence, whose pause was shorter than the one that
        // opens a phrase by the words' times but longer than this take's breath at a comma: the
        // second starts well above where the first started and ended. 0.37 s of kept speech cut.
        {"i-make-barrels.wav",
         {{0.10, 0.27, "by"},
          {0.27, 0.52, "the"},
          {0.52, 0.57, "river."},
          {1.08, 1.22, "What"},
          {1.36, 1.42, "do"},
          {1.42, 1.52, "you"},
          {1.52, 1.82, "make?"},
          {2.37, 2.46, "I"},
          {2.46, 2.55, "make"},
          {2.76, 3.01, "barrels,"},
          {3.46, 3.54, "barrels"},
          {3.54, 3.74, "for"},
          {3.74, 4.10, "wine"},
          {4.10, 4.15, "and"},
          {4.27, 4.60, "for"},
          {4.60, 5.04, "whiskey."}},
         false,
         0},
        // «Nací en un pueblo. Un pueblo pequeño, junto a la sierra.», heard «Naciendo un pueblo,
        // un pueblo pequeño,…»: the recogniser wrote no mark to end the sentence, but the second
        // starts well above where the first did, as the next sentence does.
        {"un-pueblo-pequeno.wav",
         {{0.16, 0.65, "Naciendo"},
          {0.72, 0.82, "un"},
          {0.82, 1.13, "pueblo,"},
          {1.65, 1.78, "un"},
          {1.78, 2.16, "pueblo"},
          {2.16, 2.62, "pequeño,"},
          {2.83, 3.08, "junto"},
          {3.08, 3.13, "a"},
          {3.13, 3.28, "las"},
          {3.28, 3.58, "hieras,"}},
         false,
         0},
        // «What time do you start? / I start at four. At four the oven is still warm.»: the
        // second telling's first syllable, a closure said without voice and a short vowel, shows
        // no pitch of its own, and how far it rose over the fall before it was never heard.
        {"at-four-the-oven.wav",
         {{0.14, 0.60, "I"},
          {0.60, 0.81, "start"},
          {0.83, 1.30, "at"},
          {1.30, 1.42, "4."},
          {1.91, 1.98, "At"},
          {2.29, 2.51, "4"},
          {2.51, 2.77, "the"},
          {2.77, 3.01, "oven"},
          {3.01, 3.31, "is"},
          {3.31, 3.66, "still"},
          {3.66, 3.80, "warm."}},
         false,
         0},
        // «El viaje dura unos cuarenta minutos, unos cuarenta minutos, si no hay retrasos.», the
        // last words taken again after a comma and a pause long enough to open a sentence: their
        // first telling falls at its end as a phrase does before a comma, and the second starts
        // again where the first did, well above that fall: read as a sentence ending and the
        // next starting, the retake was missed.
        {"unos-cuarenta-minutos.wav",
         {{0.12, 0.30, "de"},
          {0.30, 0.45, "las"},
          {0.45, 0.62, "siete,"},
          {1.22, 1.50, "el"},
          {1.50, 1.65, "viaje"},
          {1.65, 1.79, "dura"},
          {1.90, 2.13, "unos"},
          {2.13, 2.25, "40"},
          {2.25, 2.65, "minutos,"},
          {3.20, 3.54, "unos"},
          {3.54, 3.71, "40"},
          {3.71, 4.30, "minutos,"},
          {4.47, 4.58, "si"},
          {4.58, 4.69, "no"},
          {4.69, 4.85, "hay"},
          {4.85, 5.21, "trazos,"}},
         false,
         1},
        // «Tengo cincuenta colmenas. Cincuenta colmenas junto al río.» over a noise near the
        // voice, heard with a comma for the full stop and «50» put 0.7 s after «tengo», as
        // though a sentence opened there: the voice's pitch was never weighed, and 1.07 s of kept
        // speech was cut. The second telling is said higher than the first.
        {"cincuenta-colmenas-noisy.wav",
         {{0.23, 0.40, "tengo"},
          {1.08, 1.16, "50"},
          {1.57, 1.81, "colmenas,"},
          {2.50, 2.58, "50"},
          {3.22, 3.72, "colmenas"},
          {4.07, 4.37, "con"},
          {4.37, 4.60, "clámbios."}},
         true,
         0},
        // «La vendo en una tienda del centro. Una tienda del centro que es de mi hermana.» over
        // the same noise, the full stop heard as a comma with no longer gap after it than a
        // breath: 1.35 s of kept speech cut.
        {"una-tienda-del-centro-noisy.wav",
         {{0.14, 0.30, "la"},
          {0.30, 0.47, "vendo"},
          {0.72, 0.96, "en"},
          {0.96, 1.06, "una"},
          {1.17, 1.68, "fienda"},
          {1.68, 1.81, "del"},
          {2.26, 2.38, "centro,"},
          {2.82, 3.05, "una"},
          {3.16, 3.68, "fienda"},
          {3.68, 3.80, "del"},
          {3.88, 4.09, "centro"},
          {4.25, 4.35, "que"},
          {4.57, 4.64, "es"},
          {4.80, 4.92, "de"},
          {4.92, 5.08, "mi"},
          {5.08, 5.58, "hermana,"}},
         true,
         0}};
    contadas_las_repeticiones(casos);
}

TEST(Limpieza, LastWordsSaidAgainAfterACommaThatTheRecogniserPutApartFromTheNextAreARetake) {
    // A phrase's last words said again after a breath, its first telling closed by a comma, but
    // the recogniser put the next telling's words nearly a second later, as long as the pause
    // that parts two sentences: «Mi abuelo regaba por la mañana, por la mañana temprano.» with
    // the second «por la» packed late against «mañana»; «She sells it at the market, at the
    // market on Sunday.» with the first «at the market» packed into its first syllable. Read as
    // a sentence ended and the next started with its last words, nothing was proposed. The voice
    // holds no such pause there, only the breath: the first telling goes, and nothing of the
    // telling kept, which starts that breath after it. So does an item of a list said again to
    // close the list, «We make rolls on Monday, on Wednesday, / on Wednesday and Saturday.»,
    // clean: its voice stops for longer than the breath after «Wednesday,», and the second is said
    // higher, as after a sentence's end, but it goes on to a last item, not with what a sentence
    // says.
    const RepeticionAntesDeLaQueQueda casos[] = {{{"por-la-manana-temprano.wav",
                                                   {{0.24, 0.36, "mi"},
                                                    {0.36, 0.72, "abuelo"},
                                                    {0.72, 0.90, "haigaba"},
                                                    {1.10, 1.26, "por"},
                                                    {1.26, 1.37, "la"},
                                                    {1.37, 1.69, "mañana,"},
                                                    {2.59, 2.65, "por"},
                                                    {2.65, 2.70, "la"},
                                                    {2.70, 2.91, "mañana"},
                                                    {2.91, 3.12, "temprano,"}},
                                                   0.90,
                                                   {1.01, 1.71}},
                                                  1.96},
                                                 {{"at-the-market-on-sunday.wav",
                                                   {{0.23, 0.59, "She"},
                                                    {0.59, 0.81, "sells"},
                                                    {0.81, 1.02, "it"},
                                                    {1.13, 1.15, "at"},
                                                    {1.15, 1.17, "the"},
                                                    {1.17, 1.19, "market,"},
                                                    {2.10, 2.17, "at"},
                                                    {2.40, 2.70, "the"},
                                                    {2.70, 2.98, "market"},
                                                    {2.98, 3.48, "on"},
                                                    {3.48, 3.57, "Sunday."}},
                                                   1.02,
                                                   {1.12, 1.90}},
                                                  2.10},
                                                 {{"on-wednesday-and-saturday.wav",
                                                   {{0.02, 0.28, "first"},
                                                    {0.28, 0.44, "batch"},
                                                    {0.44, 0.62, "is"},
                                                    {0.62, 0.80, "red"},
                                                    {0.80, 1.08, "at"},
                                                    {1.08, 1.18, "five."},
                                                    {2.08, 2.36, "We"},
                                                    {2.36, 2.66, "make"},
                                                    {2.66, 2.84, "rolls"},
                                                    {2.84, 3.18, "on"},
                                                    {3.18, 3.24, "Monday,"},
                                                    {3.68, 4.14, "on"},
                                                    {4.14, 4.27, "Wednesday,"},
                                                    {4.76, 5.22, "on"},
                                                    {5.22, 5.32, "Wednesday"},
                                                    {5.48, 6.00, "and"},
                                                    {6.00, 6.11, "Saturday."}},
                                                   3.24,
                                                   {3.68, 4.27}},
                                                  4.76}};
    cortadas_antes_de_la_que_queda(casos);
}

TEST(Limpieza, TheLastWordsOfASentenceSaidTwiceMoreAreKeptWithIt) {
    // «Staples go in the top drawer.», then «the top drawer,» taken again and said on: heard as
    // three tellings, the first was cut with the second, 0.75 s of the sentence it ends; the same
    // for «…moist but not wet.» before «Not too wet. Not too wet or…», 0.50 s. Of the two that
    // follow it, the earlier was taken again.
    const std::pair<const char*, const char*> casos[] = {
        {"Staples go in the top drawer. _ The top drawer. _ The top drawer on the left.",
         "[The top drawer.] «The top drawer.» dicho dos veces seguidas: se queda la última toma"},
        {"Keep the soil moist but not wet. _ Not too wet. _ Not too wet or the roots rot.",
         "[Not too wet.] «Not too wet.» dicho dos veces seguidas: se queda la última toma"},
        // The last telling with a word put in before it: the first was cut with the second as
        // said twice, 0.58 s of the sentence it ends.
        {"I plant basil next to them. _ Next to them. _ Right next to them.",
         "[Next to them.] Dicho otra vez con un cambio: «Next to them.» y luego «Right next to "
         "them.»"},
        // Within a sentence left open and ended by the last telling, each telling but the last
        // was taken again.
        {"Right. We sell it at the corner, at the corner, at the corner.",
         "[at the corner,] «at the corner,» dicho dos veces seguidas: se queda la última toma | "
         "[at the corner,] «at the corner,» dicho dos veces seguidas: se queda la última toma"},
    };
    esperar_cortes(casos);
}

TEST(Limpieza, LastWordsSaidThreeTimesKeepTheFirstThatEndsItsPhrase) {
    // «Let the tea sit for five minutes, five minutes, five minutes or more.»: the first telling
    // was cut as said twice with the second, and the second with the third, 0.84 s of the phrase
    // that the first ends. The middle telling goes, given up for the last, which the phrase goes on
    // from; the first, run on into from its phrase's start, stays. Heard at an even pace, 0.3 s a
    // word, from the take's start.
    const std::tuple<const char*, double, double> casos[] = {
        {"Let the tea sit for 5 minutes, 5 minutes, 5 minutes or more.", 2.1, 2.7},
        {"Amasa la masa durante 10 minutos, 10 minutos, 10 minutos por lo menos.", 1.8, 2.4},
        {"El pueblo queda a 3 kilómetros, 3 kilómetros, 3 kilómetros del lago.", 1.8, 2.4},
        {"Right. We sell it at the corner, at the corner, at the corner, before noon.", 2.1, 3.0},
        // What a word that joins brings after the last, starting as the tellings do, is the phrase
        // going on: read as a third item of a list with the last two, it left only the first pair,
        // whose telling cut is the phrase's own end (0.83 s).
        {"Va lleno de estudiantes, de estudiantes, de estudiantes y de pescadores.", 1.2, 1.8},
        // The last telling mends the words with one put in before the last: read as items of a
        // list, the first telling named one and the last two no more, and the first pair was cut
        // (0.48 s of the phrase); heard with the first ending its sentence, as said twice more
        // the same only, the first pair was cut as well (0.74 s).
        {"The water was cold in the afternoon, in the afternoon, in the late afternoon.", 2.1, 3.0},
        {"The water was cold in the afternoon. In the afternoon, in the late afternoon.", 2.1, 3.0},
        // Mended with a word put in before it, the last telling left the first pair cut as well,
        // 0.90 s of the phrase.
        {"Right. We sell it at the corner, at the corner, right at the corner.", 2.1, 3.0},
    };
    for (const auto& [texto, desde, hasta] : casos) {
        const auto transcripcion = dicho(texto);
        std::vector<std::pair<double, double>> cortadas;
        for (const Propuesta& una : limpieza::analizar(nullptr, &transcripcion, {}))
            cortadas.emplace_back(una.t0, una.t1);
        EXPECT_THAT(cortadas, ElementsAre(va_de(desde, hasta))) << texto;
    }
}

TEST(Limpieza, LastWordsSaidThreeTimesCutTheMiddleTellingWhereItsVoiceIs) {
    // «El pueblo queda a tres kilómetros, / tres kilómetros, / tres kilómetros del lago.», heard
    // where each telling was said: the first telling was cut with the second, 1.02 s of the phrase
    // it ends. Only the middle telling goes. «Press the clay with both hands, / both hands, / both
    // hands and your thumbs.», heard a telling late, the first «both hands,» over the middle
    // telling's voice and the other two packed into the last's: the words' middle pair, not borne
    // out by the voice, is no cut, and the first pair's is, over the telling given up.
    struct Caso {
        const char* archivo;
        std::vector<proyecto::Palabra> palabras;
        double antes;
        proyecto::Tramo dejada;
    };
    const Caso casos[] = {{"a-tres-kilometros.wav",
                           {{0.16, 0.47, "el"},
                            {0.47, 0.68, "pueblo"},
                            {0.80, 1.20, "queda"},
                            {1.20, 1.44, "3"},
                            {1.44, 2.04, "kilómetros,"},
                            {2.14, 2.22, "3"},
                            {2.22, 3.03, "kilómetros,"},
                            {3.03, 3.11, "3"},
                            {3.31, 4.09, "kilómetros"},
                            {4.09, 4.33, "del"},
                            {4.33, 4.71, "lago,"}},
                           2.04,
                           {2.14, 3.11}},
                          {"with-both-hands.wav",
                           {{0.09, 0.47, "Rest"},
                            {0.47, 0.51, "the"},
                            {0.51, 0.69, "clay"},
                            {0.69, 1.54, "with"},
                            {1.54, 1.68, "both"},
                            {2.15, 2.42, "hands,"},
                            {2.42, 2.65, "both"},
                            {2.65, 2.93, "hands,"},
                            {2.93, 3.15, "both"},
                            {3.15, 3.27, "hands"},
                            {3.27, 3.32, "and"},
                            {3.32, 3.68, "your"},
                            {3.68, 3.92, "thumbs."}},
                           1.54,
                           {1.64, 2.31}},
                          // «The water was cold in the afternoon, / in the afternoon, / in the
                          // late afternoon.», the last telling a word longer: 0.48 s of the
                          // phrase that the first ends was cut, and the middle one kept.
                          {"in-the-late-afternoon.wav",
                           {{0.08, 0.36, "The"},
                            {0.36, 0.54, "water"},
                            {0.54, 0.80, "was"},
                            {0.80, 1.08, "curled"},
                            {1.08, 1.18, "in"},
                            {1.18, 1.66, "the"},
                            {1.66, 1.96, "afternoon,"},
                            {2.36, 2.48, "in"},
                            {2.48, 2.67, "the"},
                            {2.67, 3.25, "afternoon,"},
                            {3.34, 3.47, "in"},
                            {3.47, 3.66, "the"},
                            {3.66, 3.92, "late"},
                            {3.92, 4.50, "afternoon."}},
                           1.96,
                           {2.36, 3.24}}};
    for (const auto& [archivo, palabras, antes, dejada] : casos)
        repeticion_en(archivo, palabras, false, antes, dejada);
}

TEST(Limpieza, LastWordsSaidThreeTimesOnTheirOwnVoiceKeepTheFirstWhereTheMiddleIsNotFound) {
    // «The men carry the nets up the steps, / up the steps, / up the steps and lay them in the
    // sun.», after noise suppression, each telling's words on its own voice but the middle one's
    // put after the gap before it, while its soft «up» starts within the gap: the middle pair,
    // started within voice, was not borne out, and the first pair was tried as though the words
    // were a telling late, cutting the first telling, the phrase's own end (0.71 s of kept
    // speech). Only where the last telling's words are packed in, in less than three quarters
    // of the time the first's take, are the words a telling late; here they are not, and
    // nothing of the first telling goes: a miss rather than a kept word cut.
    const std::vector<proyecto::Palabra> palabras{
        {0.27, 0.46, "The"}, {0.46, 0.66, "men"},    {0.66, 0.98, "carry"},
        {0.98, 1.18, "the"}, {1.18, 1.44, "nets"},   {1.44, 1.57, "up"},
        {1.57, 1.76, "the"}, {1.76, 2.09, "steps,"}, {2.45, 2.57, "up"},
        {2.57, 2.75, "the"}, {2.75, 3.05, "steps,"}, {3.25, 3.36, "up"},
        {3.36, 3.53, "the"}, {3.53, 3.80, "steps,"}, {3.90, 4.13, "and"},
        {4.13, 4.35, "lay"}, {4.35, 4.65, "them"},   {4.65, 4.81, "in"},
        {4.81, 5.03, "the"}, {5.03, 5.26, "sun."}};
    for (const Propuesta& corte : propuestas_en("up-the-steps.wav", palabras)) {
        if (corte.tipo == TipoPropuesta::Repeticion) {
            EXPECT_GE(corte.t0, 2.0) << corte.texto;
        }
    }
}

TEST(Limpieza, WordsSaidThriceAndTakenAgainStraightOnAreStillCut) {
    // «…in the top drawer. The top drawer, the top drawer on the left.», the same words three
    // times, the middle heard as a sentence of its own, as words dwelt on are: said straight on
    // into the telling kept, with no pause between, it was taken again, and is still cut.
    const std::vector<proyecto::Palabra> palabras{
        {0.10, 0.79, "Staple's"}, {0.79, 0.99, "going"},   {0.99, 1.29, "the"},
        {1.29, 1.69, "top"},      {1.69, 1.78, "drawer."}, {2.07, 2.47, "The"},
        {2.47, 2.80, "top"},      {2.80, 2.91, "drawer."}, {2.91, 2.96, "The"},
        {2.96, 3.01, "top"},      {3.27, 3.40, "drawer"},  {3.40, 3.67, "on"},
        {3.67, 4.14, "the"},      {4.14, 4.65, "left."}};
    const proyecto::Tramo dejada{2.07, 2.91};
    const auto propuestas = propuestas_en("the-top-drawer-the-top-drawer.wav", palabras, false);
    EXPECT_TRUE(std::ranges::any_of(propuestas, [&](const Propuesta& p) {
        return p.tipo == TipoPropuesta::Repeticion &&
               std::min(p.t1, dejada.hasta) - std::max(p.t0, dejada.desde) >=
                   0.8 * dejada.duracion();
    }));
}

/// The words of in-the-water.wav as the recogniser heard them, «…cool the metal in the water, in
/// the water», the first «in» of the telling kept put 0.33 s late, on «water»; the last word is
/// written `ultima`, as it ends the phrase or goes on.
std::vector<proyecto::Palabra> en_el_agua(const char* ultima) {
    return {{0.29, 0.49, "cool"}, {0.49, 0.73, "the"}, {0.73, 1.45, "metal"},
            {1.45, 1.57, "in"},   {1.57, 1.73, "the"}, {1.73, 1.83, "water"},
            {1.83, 1.87, "in"},   {1.87, 1.91, "the"}, {1.91, 2.24, ultima}};
}

TEST(Limpieza, LastWordsSaidAgainAtOnceWhereTheWordsWerePutLateAreFoundByTheirSound) {
    // The last words of a phrase said again at once to end it, which the recogniser put a word
    // late and packed into the voice of the telling kept: «…cool the metal in the water, in the
    // water.» with the first «in» put 0.33 s late, on «water», and «…un círculo que se deja sin
    // pintar, sin pintar.» with the second telling spread over its pause. Laid on their words,
    // the two tellings compared other stretches and sounded like two speakers, or unlike each
    // other, and neither retake was proposed. «…alguno se rompe al enfriar por la noche, por la
    // noche.», put near where it was said, ran on from one telling into the other with no quiet at
    // all, and was taken for words said once in one run. The voice up to the phrase's end, parted
    // at a break into two halves of one length, sounds alike only where the tellings part. «…una
    // vez por semana, si el mar deja, si el mar deja.», heard with «semana» put over the first
    // «si», starts before the middle of the word kept before as it was put: it was missed.
    const RepeticionEnUnaToma casos[] = {
        {"in-the-water.wav", en_el_agua("water."), 1.09, {1.12, 1.68}},
        {"sin-pintar.wav",
         {{0.24, 0.44, "un"},
          {0.44, 0.99, "círculo"},
          {0.99, 1.10, "que"},
          {1.16, 1.52, "se"},
          {1.52, 1.84, "deja"},
          {1.84, 2.18, "sin"},
          {2.18, 2.39, "pintar,"},
          {2.48, 2.86, "sin"},
          {2.86, 3.24, "pintar."}},
         1.70,
         {1.73, 2.48}},
        {"por-la-noche.wav",
         {{0.28, 0.78, "Ninguno."},
          {1.18, 1.38, "Bueno,"},
          {1.75, 1.99, "alguno"},
          {1.99, 2.11, "se"},
          {2.11, 2.35, "onpea"},
          {2.35, 2.49, "la"},
          {2.49, 2.89, "infriar"},
          {2.89, 3.07, "por"},
          {3.07, 3.33, "la"},
          {3.33, 3.47, "noche,"},
          {3.48, 3.59, "por"},
          {3.62, 3.94, "la"},
          {3.94, 4.25, "noche."}},
         2.98,
         {3.01, 3.63}},
        {"si-el-mar-deja.wav",
         {{0.07, 0.38, "La"},
          {0.38, 0.72, "comida"},
          {0.72, 0.86, "llega"},
          {0.86, 1.04, "en"},
          {1.04, 1.34, "barca"},
          {1.34, 1.48, "una"},
          {1.48, 1.70, "vez"},
          {1.70, 2.06, "per"},
          {2.06, 2.22, "semana,"},
          {2.26, 2.36, "si"},
          {2.36, 2.50, "el"},
          {2.50, 2.70, "mar"},
          {2.70, 2.96, "deja,"},
          {3.00, 3.10, "si"},
          {3.10, 3.24, "el"},
          {3.24, 3.44, "mar"},
          {3.44, 3.62, "deja."}},
         2.13,
         {2.13, 2.88}}};
    cortadas_sin_lo_que_queda(casos);
}

TEST(Limpieza, LastWordsSaidAThirdTimeEndNoPhraseWithTheSecond) {
    // «…cool the metal in the water, in the water, in the water.», the telling kept said a
    // third time after a pause: the first two, parted by their sound, were taken for the last
    // words of a phrase said again to end it, and the first was cut, where the phrase goes on from
    // the last telling («…más que el calendario, que el calendario, que el calendario, y tenía
    // razón.», 1.03 s of the phrase kept).
    const auto dicha =
        apoyo::muestras_de(apoyo::en_fuentes("tests/voz/datos/in-the-water.wav"), 16000, 1);
    constexpr double segunda = 1.67, fin = 2.245, pausa = 0.6;  // s
    const auto en = [](double t) { return static_cast<std::ptrdiff_t>(t * 16000); };
    std::vector<float> toma(dicha.begin(), dicha.begin() + en(fin));
    toma.resize(toma.size() + static_cast<size_t>(en(pausa)), 0.0f);
    toma.insert(toma.end(), dicha.begin() + en(segunda), dicha.begin() + en(fin));
    toma.resize(toma.size() + static_cast<size_t>(en(0.3)), 0.0f);
    constexpr double tercera = fin + pausa - segunda;  // s from the second telling to the third
    Transcripcion transcripcion{.palabras = en_el_agua("water,")};
    transcripcion.palabras.insert(transcripcion.palabras.end(),
                                  {{1.70 + tercera, 1.82 + tercera, "in"},
                                   {1.82 + tercera, 1.95 + tercera, "the"},
                                   {1.95 + tercera, 2.24 + tercera, "water."}});
    for (const Propuesta& propuesta : propuestas_con_timbre(toma, transcripcion, false))
        if (propuesta.tipo == TipoPropuesta::Repeticion) {
            EXPECT_GE(propuesta.t0, segunda - 0.05) << propuesta.texto;
        }
}

}  // namespace
}  // namespace tovel::voz::pruebas_limpieza
