#include "limpieza_apoyo.hpp"
#include "voz/limpieza.hpp"

namespace tovel::voz::pruebas_limpieza {
namespace {

/// The cuts proposed in `toma`, heard as `oidas`, with `parada` seconds of quiet put in at `en`:
/// the words after it are heard as much later.
std::vector<Propuesta> con_una_parada(std::vector<float> toma,
                                      const std::vector<proyecto::Palabra>& oidas, double en,
                                      double parada) {
    toma.insert(toma.begin() + static_cast<std::ptrdiff_t>(en * 16000),
                static_cast<size_t>(parada * 16000), 0.0f);
    Transcripcion transcripcion;
    for (auto palabra : oidas) {
        if (palabra.t0 > en) {
            palabra.t0 += parada;
            palabra.t1 += parada;
        }
        transcripcion.palabras.push_back(palabra);
    }
    return propuestas_con_timbre(toma, transcripcion);
}

TEST(Limpieza, ATakeSaidAgainWithOneWordChangedIsARetakeButTheItemsOfAListAreNot) {
    const std::pair<const char*, const char*> casos[] = {
        {"mix it well for two minutes, for three minutes. Then bake",
         "[for two minutes,] Dicho otra vez con un cambio: «for two minutes,» y luego «for three "
         "minutes.»"},
        {"write it in pencil, in blue pencil",
         "[in pencil,] Dicho otra vez con un cambio: «in pencil,» y luego «in blue pencil»"},
        {"se deja durante dos minutos, durante tres minutos",
         "[durante dos minutos,] Dicho otra vez con un cambio: «durante dos minutos,» y luego "
         "«durante tres minutos»"},
        // Left without a pause, it was not left.
        {"for two minutes for three minutes", ""},
        {"for two minutes? for three minutes", ""},
        {"read the first part, the second part and the third", ""},
        // A word that joins after them brings a last item only where what follows is one.
        {"write it in pencil, in blue pencil, and sign it at the bottom",
         "[in pencil,] Dicho otra vez con un cambio: «in pencil,» y luego «in blue pencil,»"},
        {"se deja dos minutos, dos largos minutos, y luego se saca del horno",
         "[dos minutos,] Dicho otra vez con un cambio: «dos minutos,» y luego «dos largos "
         "minutos,»"},
        {"peg each corner down at an angle, at a steep angle, and pull the guy ropes tight",
         "[at an angle,] Dicho otra vez con un cambio: «at an angle,» y luego «at a steep "
         "angle,»"},
        {"read the first part, the second part and the third part is hard", ""},
        {"read the first part, the second part and then the third", ""},
        {"read the first part, the second part and", ""},
        {"read the first part, the second part, and stop there for today", ""},
        {"read the first part, the second part, the third part", ""},
        {"two by two, four by four", ""},
        // Clauses of a list change the word that names what each is about and say the rest
        // again, the second going on past it: «El lunes abre la tienda,» lost 1.51 s, taken for
        // a telling mended. A mended one changes a word near its end, or ends where it ended.
        {"El lunes abre la tienda, el martes abre la tienda de al lado.", ""},
        {"El lunes a ver la tienda, el mate a ver la tienda de al lado.", ""},
        {"el lunes abre la tienda, el nato se abre la tienda de al lado.", ""},
        {"La señora Ana vende fruta fresca, la señora Rosa vende fruta fresca del campo.", ""},
        {"El lunes abre la tienda, el martes abre la tienda.",
         "[El lunes abre la tienda,] Dicho otra vez con un cambio: «El lunes abre la tienda,» y "
         "luego «el martes abre la tienda.»"},
        {"se deja durante dos minutos, durante tres minutos en el horno.",
         "[durante dos minutos,] Dicho otra vez con un cambio: «durante dos minutos,» y luego "
         "«durante tres minutos»"},
        // A last item whose word that joins and first word were heard as two others is one still
        // where it says their second word and ends the sentence as soon («to the old post,» lost
        // 0.79 s, its «or to» heard as «out of»); a phrase that goes on farther is no item, nor
        // does a start given up and said again in other order bring one.
        {"we tie them to the old post, to the new post, out of the wall.", ""},
        {"we tie them to the old post, to the new post, out of the wall on the left side.",
         "[to the old post,] Arranque fallido: «to the old post,» y vuelve a empezar con «to the "
         "new»"},
        {"en la nueva casaló, en la casa nueva, monta primero la cama.",
         "[en la nueva casaló,] Arranque fallido: «en la nueva casaló,» y vuelve a empezar con "
         "«en la casa»"},
        // Nor is one named again in another form of its word: «And the price is, / and the
        // price stays low.», heard «And the prices, and the price…», was kept as an item.
        {"Hello from the market. And the prices, _ and the price stays low.",
         "[And the prices,] Arranque fallido: «And the prices,» y vuelve a empezar con «and the "
         "price»"},
        {"Hello from the market. And the apples, _ and the pears stay cheap.", ""},
        {"we tie them to the old post, to the new post, every day.",
         "[to the old post,] Arranque fallido: «to the old post,» y vuelve a empezar con «to the "
         "new»"},
        // A new sentence that picks up the last words of the one before, leaving a word of them
        // out, goes on from them; one that says them again and ends there takes them again.
        {"a flat stone and the straight stick. _ The stick has to point north.", ""},
        {"a flat stone and the straight stick. _ The stick.",
         "[the straight stick.] Dicho otra vez con un cambio: «the straight stick.» y luego «The "
         "stick.»"},
        // Words said at one go are not taken again by words that close a sentence within them
        // and open the next: «…poca agua. Sí. Poca. Si llueve…», heard with the accent lost.
        {"mucho sol y poca agua, si, poca. _ Si llueve mucho, se agrietan.", ""},
        // Nor does a take that runs from within a sentence on into the next: «the trees. And the
        // birds,» was cut as said again without «trees.», 0.45 s of the sentence kept before the
        // start given up.
        {"Some plants hide under the trees. And the birds, the, and the birds eat the seeds.",
         "[And the birds, the,] Arranque fallido: «And the birds, the,» y vuelve a empezar con "
         "«and "
         "the birds eat»"},
    };
    for (const auto& [texto, esperado] : casos) EXPECT_EQ(cortes(texto), esperado) << texto;
}

TEST(Limpieza, ASentenceSaidAgainWithTheThingItEndsOnNamedOtherwiseIsARetake) {
    // «Then I water the soil in the morning. Then I water the soil in the evening.»: a whole
    // sentence said again after a pause, mended in its last word, was kept whole, as a take
    // said again with a word changed was only one whose last word stayed. The word that leads to
    // the thing named shows the mend; sentences of one frame said on purpose change a word that
    // none leads to, share fewer words, or go on to a third telling.
    const std::pair<const char*, const char*> casos[] = {
        {"Right. Then I water the soil in the morning. _ Then I water the soil in the evening.",
         "[Then I water the soil in the morning.] Dicho otra vez con un cambio: «Then I water the "
         "soil in the morning.» y luego «Then I water the soil in the evening.»"},
        {"Bien. Después riego la tierra por la mañana. _ Después riego la tierra por la tarde.",
         "[Después riego la tierra por la mañana.] Dicho otra vez con un cambio: «Después riego "
         "la tierra por la mañana.» y luego «Después riego la tierra por la tarde.»"},
        {"Right. We stopped in a small village. _ We stopped in a small harbour.",
         "[We stopped in a small village.] Dicho otra vez con un cambio: «We stopped in a small "
         "village.» y luego «We stopped in a small harbour.»"},
        {"Right. Little by little we learn. _ Little by little we grow.", ""},
        {"Right. Some like it hot. _ Some like it cold.", ""},
        {"Right. In spring we plant the beans. _ In spring we plant the peas. _ In spring we plant "
         "the corn.",
         ""},
        // The article changes with the thing named, «el puerto / la lonja», and was read as a
        // second word changed: the retake was missed.
        {"Bien. Vendemos el pescado en el muerto. _ Vendemos el pescado en la lonja. Gracias.",
         "[Vendemos el pescado en el muerto.] Dicho otra vez con un cambio: «Vendemos el pescado "
         "en el muerto.» y luego «Vendemos el pescado en la lonja.»"},
        // Three words said again before it where the one just before leads to the thing named,
        // as «it» in «Some like it…» does not.
        // «del», a preposition and an article in one, said apart the other time.
        {"Bien. Cruzamos el puente viejo cerca del molino. _ Cruzamos el puente viejo cerca de la "
         "granja. Pero",
         "[Cruzamos el puente viejo cerca del molino.] Dicho otra vez con un cambio: «Cruzamos el "
         "puente viejo cerca del molino.» y luego «Cruzamos el puente viejo cerca de la granja.»"},
        // An article that only one telling says before the thing named, «antes de comer / antes
        // de la cena»: the tellings differ in length, and the retake was missed.
        {"Bien. Volvemos a casa antes de comer. _ Volvemos a casa antes de la cena. Hasta",
         "[Volvemos a casa antes de comer.] Dicho otra vez con un cambio: «Volvemos a casa antes "
         "de comer.» y luego «Volvemos a casa antes de la cena.»"},
        {"Bien. Volvemos a casa antes de la cena. _ Volvemos a casa antes de comer. Hasta",
         "[Volvemos a casa antes de la cena.] Dicho otra vez con un cambio: «Volvemos a casa "
         "antes de la cena.» y luego «Volvemos a casa antes de comer.»"},
        // A thing named in two words after its article, the article too where it changes with
        // them: only the last word, or the article before it, was looked at.
        {"Right. We store the bowls in the old shed. _ We store the bowls in the new barn. Thanks.",
         "[We store the bowls in the old shed.] Dicho otra vez con un cambio: «We store the bowls "
         "in the old shed.» y luego «We store the bowls in the new barn.»"},
        {"Bien. Cocemos la pieza en el horno viejo. _ Cocemos la pieza en la estufa nueva. Hasta",
         "[Cocemos la pieza en el horno viejo.] Dicho otra vez con un cambio: «Cocemos la pieza "
         "en el horno viejo.» y luego «Cocemos la pieza en la estufa nueva.»"},
        {"Right. In spring we plant the red beans. _ In spring we plant the green peas. _ In "
         "spring "
         "we plant the yellow corn.",
         ""},
        {"Right. We sell on Saturdays. _ We sell on Sundays. Thank you.",
         "[We sell on Saturdays.] Dicho otra vez con un cambio: «We sell on Saturdays.» y luego "
         "«We sell on Sundays.»"},
        // The recogniser may write the end of each sentence as a comma, where the speaker stopped
        // for a pause after the first; a comma with no pause, or a short frame set apart by
        // commas, or one that opens on a word said twice about another, is a saying.
        // Found first as a start given up, which a whole sentence's voice does not bear out.
        {"Bien. Primero lijamos la tabla con cuidado, _ primero lijamos la tabla con paciencia, "
         "unos",
         "[Primero lijamos la tabla con cuidado,] Dicho otra vez con un cambio: «Primero lijamos "
         "la tabla con cuidado,» y luego «primero lijamos la tabla con paciencia,»"},
        {"Bien. Dormimos en un hotel cerca de la playa, _ dormimos en un hotel cerca del puerto, _ "
         "comimos el pescado en la terraza, _ comimos el pescado en el mercado, _ unos días",
         "[Dormimos en un hotel cerca de la playa,] Dicho otra vez con un cambio: «Dormimos en un "
         "hotel cerca de la playa,» y luego «dormimos en un hotel cerca del puerto,» | [comimos "
         "el pescado en la terraza,] Dicho otra vez con un cambio: «comimos el pescado en la "
         "terraza,» y luego «comimos el pescado en el mercado,»"},
        {"Right. Some work in sheds, _ some work in garages. Thanks.", ""},
        {"Right. Near after near the last, _ near after near the shine. Thanks.", ""},
        // «every» and «cada» count the thing named, as an article leads to it: the sentence
        // was kept whole, with three words said again before it or with four.
        {"Right. Water them every morning. _ Water them every evening. Thanks.",
         "[Water them every morning.] Dicho otra vez con un cambio: «Water them every morning.» "
         "y luego «Water them every evening.»"},
        {"Bien. Riego las macetas cada mañana. _ Riego las macetas cada tarde. Hasta",
         "[Riego las macetas cada mañana.] Dicho otra vez con un cambio: «Riego las macetas cada "
         "mañana.» y luego «Riego las macetas cada tarde.»"},
        // «by» leads to the hour as «on» leads to the day.
        {"Right. The nets are dry by noon. _ The nets are dry by two. Thanks.",
         "[The nets are dry by noon.] Dicho otra vez con un cambio: «The nets are dry by noon.» y "
         "luego «The nets are dry by two.»"},
        // A place named in more words after the preposition that leads to it, from its own
        // article on: the tellings differ in length, and the retake was missed. A third telling
        // of the frame, the thing named in fewer words or more, makes them a series.
        {"Bien. Volvemos a casa por el camino del río. _ Volvemos a casa por la calle mayor. "
         "Hasta",
         "[Volvemos a casa por el camino del río.] Dicho otra vez con un cambio: «Volvemos a casa "
         "por el camino del río.» y luego «Volvemos a casa por la calle mayor.»"},
        {"Right. We feed the goats in the barn. _ We feed the goats in the big yard. Thanks.",
         "[We feed the goats in the barn.] Dicho otra vez con un cambio: «We feed the goats in "
         "the barn.» y luego «We feed the goats in the big yard.»"},
        {"Bien. Volvemos a casa por el camino del río. _ Volvemos a casa por la calle mayor. _ "
         "Volvemos a casa por el puente viejo.",
         ""},
        // A place named in more words where one telling says an article before its last word,
        // «onto the truck by the gate», was read as an article put in before the last word, and
        // the preposition that leads to a place only with an article after it, «by the fence»,
        // as none: both retakes were missed. «…red van.», so far from «to», was let go too, as
        // no word near the end led to the thing named.
        {"Right. We load the crew at some to the small red van. _ We load the crew at some to the "
         "truck by the gate. Thanks.",
         "[We load the crew at some to the small red van.] Dicho otra vez con un cambio: «We load "
         "the crew at some to the small red van.» y luego «We load the crew at some to the truck "
         "by the gate.»"},
        {"Right. We plant the beans by the fence. _ We plant the beans by the old apple tree. "
         "Thanks.",
         "[We plant the beans by the fence.] Dicho otra vez con un cambio: «We plant the beans by "
         "the fence.» y luego «We plant the beans by the old apple tree.»"},
        {"Right. We load the crates onto the small red van. _ We load the crates onto the truck by "
         "the gate. _ We load the crates onto the boat.",
         ""},
        {"Right. Some of us walk by the river. _ Some of us walk by the old mill.", ""},
        // Three words said again before a place named in more words, each from its own article
        // on, were taken for a frame that sayings share, and a preposition that leads to a place
        // only with an article after it, «along the river», for none: both retakes were missed.
        // «of» ties what follows to the word before it, and leads to no place.
        {"Right. We sit by the pond. _ We sit by the big oak tree. Thanks.",
         "[We sit by the pond.] Dicho otra vez con un cambio: «We sit by the pond.» y luego «We "
         "sit by the big oak tree.»"},
        {"Right. I walk the dog along the river. _ I walk the dog along the busy road. Thanks.",
         "[I walk the dog along the river.] Dicho otra vez con un cambio: «I walk the dog along "
         "the river.» y luego «I walk the dog along the busy road.»"},
        {"Right. We sit by the pond. _ We sit by the big oak tree. _ We sit by the old wall.", ""},
        {"Right. A cup of the tea. _ A cup of the black coffee. Thanks.", ""},
        {"Right. We fish in the lake. _ We fish in the river too. Thanks.", ""},
        // An hour, a day or a place mended and then said more of, the second sentence going on
        // past it: the retake was missed, as the second did not end where the first did. Not a
        // thing that a verb takes, nor one said again to add to it.
        {"Right. We sell up by 9. _ We sell up by 10 on most days. Thanks.",
         "[We sell up by 9.] Dicho otra vez con un cambio: «We sell up by 9.» y luego «We sell up "
         "by 10»"},
        {"Bien. Vuelvo a las seis. _ Vuelvo a las siete casi todos los días. Hasta",
         "[Vuelvo a las seis.] Dicho otra vez con un cambio: «Vuelvo a las seis.» y luego «Vuelvo "
         "a las siete»"},
        {"Right. I fire the kiln on Monday. _ I fire the kiln on Tuesday and I wait. Do",
         "[I fire the kiln on Monday.] Dicho otra vez con un cambio: «I fire the kiln on Monday.» "
         "y luego «I fire the kiln on Tuesday»"},
        {"Right. Do you open at eight? _ Do you open at nine on Sundays? Yes.", ""},
        {"Bien. La gente pide el blanco. _ La gente pide el azul claro. Hasta", ""},
        {"Right. My helper cuts the onions. _ My helper cuts the carrots into sticks. Thanks.", ""},
        {"Right. We fish in the lake. _ We fish in the river too in May. Thanks.", ""},
        {"Right. The lighthouse is closed. _ The lighthouse is open on Sundays. Thanks.", ""},
        // Written as asked both times, only a voice that asks neither tells them told.
        {"Right. What are them on Tuesday? _ What are them on Thursday? Thanks.", ""},
    };
    esperar_cortes(casos);
    // The same heard from the takes, clean: the first telling goes, up to the pause before the
    // second. «Vendemos el pescado en el puerto. / …en la lonja.», heard «…en el muerto.»;
    // «Dejamos secar la pieza en la sombra. / …en el patio.», each end heard as a comma, found
    // only as a start given up, which the voice, a whole sentence, did not bear out; «Primero
    // lijamos la tabla con cuidado. / …con paciencia.», the same; «Volvemos a casa antes de
    // comer. / …antes de la cena.», heard «…a plazantes de…»; «We store the bowls in the old
    // shed. / …in the new barn.»; «We sell out by nine. / …by ten on most days.».
    const ArranqueDejado tomas[] = {
        // «A short walk today. / We sit by the pond. / We sit by the big oak tree. / The ducks swim
        // by the bank, the geese swim by the reeds.»: the pair said in one breath stays.
        {"we-sit-by-the-pond.wav",
         {{0.40, 0.72, "A"},      {0.72, 1.00, "short"}, {1.00, 1.32, "walk"},
          {1.32, 1.39, "today."}, {1.89, 2.11, "We"},    {2.11, 2.51, "sit"},
          {2.51, 2.53, "by"},     {2.53, 2.57, "the"},   {2.57, 2.80, "pond."},
          {3.39, 3.61, "We"},     {3.61, 3.75, "sit"},   {3.75, 3.87, "by"},
          {3.87, 3.97, "the"},    {3.97, 4.21, "big"},   {4.21, 4.53, "oak"},
          {4.53, 4.72, "tree."},  {5.32, 5.64, "The"},   {5.64, 5.90, "ducks"},
          {5.90, 6.16, "swim"},   {6.16, 6.24, "by"},    {6.24, 6.38, "the"},
          {6.38, 6.65, "bank,"},  {6.81, 6.91, "the"},   {6.91, 7.35, "geese"},
          {7.35, 7.49, "swim"},   {7.49, 7.61, "by"},    {7.61, 7.71, "the"},
          {7.71, 7.99, "reeds."}},
         {1.89, 2.80},
         3.39 + 0.25},
        // «I walk the dog along the river. / I walk the dog along the busy road.»
        {"i-walk-the-dog-along.wav",
         {{0.52, 0.84, "I"},
          {0.84, 0.96, "walk"},
          {0.96, 1.14, "the"},
          {1.14, 1.42, "dog"},
          {1.42, 1.53, "along"},
          {1.53, 1.60, "the"},
          {1.60, 1.90, "river."},
          {2.40, 2.62, "I"},
          {2.62, 2.76, "walk"},
          {2.76, 2.98, "the"},
          {2.98, 3.24, "dog"},
          {3.24, 3.38, "along"},
          {3.38, 3.56, "the"},
          {3.56, 3.88, "busy"},
          {3.88, 3.98, "road."},
          {4.67, 4.96, "Bye"},
          {4.96, 5.22, "for"},
          {5.22, 5.26, "now."}},
         {0.52, 1.90},
         2.40 + 0.25},
        // «We sell out by nine. / We sell out by ten on most days.», heard «…sell up by 9.»: the
        // second sentence goes on past the hour it mends.
        {"we-sell-up-by-nine.wav",
         {{0.08, 0.22, "hurts"},
          {0.22, 0.58, "by"},
          {0.58, 0.72, "Friday."},
          {1.32, 1.52, "We"},
          {1.52, 1.70, "sell"},
          {1.70, 1.78, "up"},
          {1.78, 2.00, "by"},
          {2.00, 2.19, "9."},
          {2.69, 2.85, "We"},
          {2.85, 3.03, "sell"},
          {3.03, 3.19, "up"},
          {3.19, 3.35, "by"},
          {3.35, 3.45, "10"},
          {3.45, 3.67, "on"},
          {3.67, 3.91, "most"},
          {3.91, 4.07, "days."}},
         {1.32, 2.19},
         2.69 + 0.25},
        // «We load the crates onto the small red van. / …onto the truck by the gate.»
        {"we-load-the-crates-onto.wav",
         {{0.28, 0.39, "the"},  {0.39, 0.50, "dock."}, {1.10, 1.38, "We"},    {1.38, 1.70, "load"},
          {1.70, 1.94, "the"},  {1.94, 2.26, "crew"},  {2.26, 2.42, "at"},    {2.42, 2.46, "some"},
          {2.72, 2.78, "to"},   {2.78, 3.01, "the"},   {3.01, 3.18, "small"}, {3.18, 3.54, "red"},
          {3.54, 3.58, "van."}, {4.07, 4.35, "We"},    {4.35, 4.47, "load"},  {4.47, 4.73, "the"},
          {4.73, 5.03, "crew"}, {5.03, 5.09, "at"},    {5.09, 5.29, "some"},  {5.29, 5.43, "to"},
          {5.43, 5.77, "the"},  {5.77, 6.01, "truck"}, {6.01, 6.15, "by"},    {6.15, 6.41, "the"},
          {6.41, 6.57, "gate."}},
         {1.10, 3.58},
         4.07 + 0.25},
        {"vendemos-el-pescado.wav",
         {{0.54, 1.20, "Vendemos"},
          {1.22, 1.36, "el"},
          {1.38, 1.80, "pescado"},
          {1.82, 1.86, "en"},
          {1.88, 2.12, "el"},
          {2.14, 2.42, "muerto."},
          {3.12, 3.76, "Vendemos"},
          {3.78, 3.98, "el"},
          {4.00, 4.36, "pescado"},
          {4.38, 4.48, "en"},
          {4.50, 4.74, "la"},
          {4.76, 4.97, "lonja."}},
         {0.54, 2.42},
         3.12 + 0.25},
        {"dejamos-secar-la-pieza.wav",
         {{0.12, 0.21, "aceite,"},
          {0.81, 1.46, "dejamos"},
          {1.46, 1.72, "secar"},
          {1.72, 1.88, "la"},
          {1.88, 2.14, "pieza"},
          {2.14, 2.26, "en"},
          {2.26, 2.46, "la"},
          {2.46, 2.79, "sombra,"},
          {3.39, 4.02, "dejamos"},
          {4.02, 4.28, "secar"},
          {4.28, 4.44, "la"},
          {4.44, 4.72, "pieza"},
          {4.72, 4.84, "en"},
          {4.84, 5.16, "el"},
          {5.16, 5.23, "patio,"},
          {6.33, 6.90, "hasta"},
          {6.90, 6.98, "pronto."}},
         {0.81, 2.79},
         3.39 + 0.25},
        {"primero-lijamos-la-tabla.wav",
         {{0.50, 0.54, "mano,"},
          {1.04, 1.18, "primero"},
          {1.18, 1.72, "elijamos"},
          {1.72, 1.86, "la"},
          {1.86, 2.16, "tabla"},
          {2.16, 2.46, "con"},
          {2.46, 3.07, "cuidado,"},
          {3.76, 4.38, "primero"},
          {4.38, 4.72, "elijamos"},
          {4.72, 4.94, "la"},
          {4.94, 5.22, "tabla"},
          {5.22, 5.50, "con"},
          {5.50, 5.95, "paciencia,"},
          {6.55, 6.83, "unos"},
          {6.83, 7.11, "preferir"}},
         {1.04, 3.07},
         3.76 + 0.25},
        {"volvemos-a-casa-antes-de-comer.wav",
         {{0.64, 1.18, "Volvemos"},
          {1.18, 1.32, "a"},
          {1.32, 1.80, "plazantes"},
          {1.80, 2.04, "de"},
          {2.04, 2.16, "comer."},
          {2.86, 3.38, "Volvemos"},
          {3.38, 3.60, "a"},
          {3.60, 4.02, "plazantes"},
          {4.02, 4.12, "de"},
          {4.12, 4.38, "la"},
          {4.38, 4.42, "cena."}},
         {0.65, 2.16},
         2.86 + 0.25},
        {"in-the-old-shed.wav",
         {{0.49, 0.73, "We"},
          {0.73, 0.87, "store"},
          {0.87, 1.11, "the"},
          {1.11, 1.25, "bowls"},
          {1.25, 1.39, "in"},
          {1.39, 1.51, "the"},
          {1.51, 1.87, "old"},
          {1.87, 2.07, "shed."},
          {2.77, 3.12, "We"},
          {3.12, 3.28, "store"},
          {3.28, 3.54, "the"},
          {3.54, 3.66, "bowls"},
          {3.66, 3.78, "in"},
          {3.78, 3.92, "the"},
          {3.92, 4.18, "new"},
          {4.18, 4.26, "barn."}},
         {0.49, 2.07},
         2.77 + 0.25},
        // «Water them every morning. / …every evening.», heard over the noise it was recorded
        // with.
        {"water-them-every-evening.wav",
         {{0.42, 0.60, "Water"},
          {0.60, 0.80, "them"},
          {0.80, 1.16, "every"},
          {1.16, 1.49, "morning."},
          {1.95, 2.17, "Water"},
          {2.17, 2.37, "them"},
          {2.37, 2.71, "every"},
          {2.71, 3.01, "evening."}},
         {0.41, 1.50},
         1.95 + 0.25,
         true},
        // «We feed the goats in the barn. / …in the yard.»: the voice rose at the first end, and
        // the first telling was kept as a question that the second answered in its words. An
        // answer in its own person changes the verb, not the thing the sentence ends on.
        {"we-feed-the-goats.wav",
         {{0.38, 0.68, "We"},
          {0.68, 0.82, "feed"},
          {0.82, 1.12, "the"},
          {1.12, 1.24, "goats"},
          {1.24, 1.40, "in"},
          {1.40, 1.58, "the"},
          {1.58, 1.89, "barn."},
          {2.48, 2.76, "We"},
          {2.76, 2.90, "feed"},
          {2.90, 3.26, "the"},
          {3.26, 3.38, "goats"},
          {3.38, 3.50, "in"},
          {3.50, 3.76, "the"},
          {3.76, 3.88, "yard."},
          {4.37, 4.67, "Sove"},
          {4.67, 4.93, "them"}},
         {0.38, 1.89},
         2.48 + 0.25},
        // «Water them on Tuesday. / …on Thursday.», heard «What are them on…?» both times: no
        // question said again with another end was looked at. The voice asks neither, and is
        // one speaker's.
        {"water-them-on-tuesday.wav",
         {{0.74, 1.10, "What"},
          {1.10, 1.22, "are"},
          {1.22, 1.42, "them"},
          {1.42, 1.86, "on"},
          {1.86, 1.98, "Tuesday?"},
          {2.68, 3.02, "What"},
          {3.02, 3.20, "are"},
          {3.20, 3.26, "them"},
          {3.26, 3.78, "on"},
          {3.78, 3.86, "Thursday?"}},
         {0.74, 1.98},
         2.68 + 0.25},
        // «Volvemos a casa por el camino del río. / …por la calle mayor.», each end heard as a
        // comma.
        {"volvemos-por-el-camino.wav",
         {{0.44, 0.91, "volvemos"},
          {0.91, 0.97, "a"},
          {0.97, 1.20, "casa"},
          {1.20, 1.37, "por"},
          {1.37, 1.49, "el"},
          {1.49, 1.84, "camino"},
          {1.94, 2.60, "del"},
          {2.60, 2.64, "lluvio,"},
          {3.35, 4.04, "volvemos"},
          {4.04, 4.30, "a"},
          {4.30, 4.58, "casa"},
          {4.58, 4.76, "por"},
          {4.76, 5.04, "la"},
          {5.04, 5.42, "calle"},
          {5.42, 5.45, "mayor,"}},
         {0.44, 2.64},
         3.35 + 0.25},
        // «The nets are dry by noon. / …by two.», heard «The net's suderai by…».
        {"the-nets-are-dry-by-noon.wav",
         {{0.37, 0.55, "The"},
          {0.55, 0.85, "net's"},
          {0.85, 1.25, "suderai"},
          {1.25, 1.49, "by"},
          {1.49, 1.81, "noon."},
          {2.15, 2.31, "The"},
          {2.31, 2.65, "net's"},
          {2.65, 3.05, "suderai"},
          {3.05, 3.41, "by"},
          {3.41, 3.57, "two."}},
         {0.37, 1.80},
         2.15 + 0.25},
    };
    cortados_hasta_lo_que_queda(tomas);
    // The same heard from the take, clean: the first telling goes, up to the pause before the
    // second.
    const std::vector<proyecto::Palabra> palabras{
        {0.38, 0.52, "Then"}, {0.52, 0.72, "I"},  {0.72, 0.92, "water"}, {0.92, 1.14, "the"},
        {1.14, 1.34, "soil"}, {1.34, 1.40, "in"}, {1.40, 1.70, "the"},   {1.70, 2.06, "morning."},
        {2.75, 3.06, "Then"}, {3.06, 3.30, "I"},  {3.30, 3.48, "water"}, {3.48, 3.70, "the"},
        {3.70, 3.92, "soil"}, {3.92, 3.96, "in"}, {3.96, 4.30, "the"},   {4.30, 4.42, "evening."}};
    const auto corte = repeticion_en("then-i-water-the-soil.wav", palabras, false, 0, {0.38, 2.06});
    ASSERT_TRUE(corte);
    EXPECT_LE(corte->t1, 2.76 + 0.25);
    // «Step by step the work goes on, step by step the house gets done.», heard over the noise it
    // was recorded with as two sentences that end «…of the work was on. / …of the house gets
    // done.», lost its first clause, 1.71 s, as a thing named otherwise after «of».
    const std::vector<proyecto::Palabra> obra{
        {0.08, 0.29, "back."}, {0.62, 0.86, "Stet"}, {0.86, 1.05, "was"},   {1.05, 1.29, "10th"},
        {1.29, 1.43, "of"},    {1.43, 1.62, "the"},  {1.77, 1.95, "work"},  {1.95, 2.08, "was"},
        {2.08, 2.16, "on."},   {2.48, 2.62, "Stet"}, {2.86, 3.20, "was"},   {3.20, 3.35, "10th"},
        {3.35, 3.42, "of"},    {3.42, 3.64, "the"},  {3.64, 3.80, "house"}, {3.80, 3.94, "gets"},
        {4.28, 4.42, "done."}};
    EXPECT_EQ(cuantas(propuestas_en("step-by-step-the-work-goes-on-noisy.wav", obra, true),
                      TipoPropuesta::Repeticion),
              0);
    // «Where do you fish? / We fish in the lake. We fish in the river too.», the answer said at
    // one go: «too» adds the second place to the first, and «We fish in the lake.», 1.40 s of
    // it, was cut as a place mended.
    const std::vector<proyecto::Palabra> pesca{
        {0.60, 0.88, "Where"}, {0.88, 1.18, "do"},    {1.18, 1.20, "you"},  {1.20, 1.37, "fish?"},
        {1.97, 2.22, "We"},    {2.22, 2.53, "fish"},  {2.66, 2.69, "in"},   {2.69, 2.79, "the"},
        {2.79, 2.88, "lake."}, {3.26, 3.46, "We"},    {3.91, 4.05, "fish"}, {4.05, 4.14, "in"},
        {4.18, 4.25, "the"},   {4.25, 4.37, "river"}, {4.37, 4.43, "too."}};
    EXPECT_EQ(cuantas(propuestas_en("we-fish-in-the-river-too.wav", pesca, false),
                      TipoPropuesta::Repeticion),
              0);
}

TEST(Limpieza, ASayingSaidAgainAfterAStopWithTheThingItEndsOnNamedOtherwiseIsARetake) {
    // «Poco a poco sube la parra. / Poco a poco sube la vid.», heard «…la paz. / …la viz.», was
    // kept whole as a saying of a course said anew, which a speaker runs on to from the one
    // before; this one stopped between them for longer than after its other sentences, as one who
    // mends the first. A stop as long as theirs, or a breath, leaves the saying as it was said;
    // over a noise near the voice the quiet is not measured so, and the words decide.
    // «Poco a poco crece la calabaza. / …la lechuga.», each end heard as a comma: the quiets
    // after the other marks tell the stop as well.
    const ArranqueDejado tomas[] = {
        {"poco-a-poco-sube-la-parra.wav",
         {{0.06, 0.38, "cambia"},
          {0.38, 0.56, "la"},
          {0.56, 0.68, "barilla."},
          {1.38, 1.52, "Poco"},
          {2.13, 2.17, "a"},
          {2.17, 2.22, "poco"},
          {2.22, 2.27, "sube"},
          {2.27, 2.31, "la"},
          {2.31, 2.35, "paz."},
          {3.05, 3.55, "Poco"},
          {3.55, 3.67, "a"},
          {3.67, 3.81, "poco"},
          {3.81, 3.92, "sube"},
          {3.92, 4.02, "la"},
          {4.02, 4.12, "viz."},
          {4.71, 4.98, "Paso"},
          {4.98, 5.07, "a"},
          {5.07, 5.34, "paso"},
          {5.34, 5.86, "cruzamos,"}},
         {1.38, 2.35},
         3.05},
        {"poco-a-poco-crece-la-calabaza.wav",
         {{0.10, 0.22, "mesa"},
          {0.22, 0.46, "me"},
          {0.46, 0.86, "escambia"},
          {0.86, 1.14, "el"},
          {1.14, 1.36, "color,"},
          {1.97, 2.66, "poco"},
          {2.66, 2.69, "a"},
          {2.69, 2.83, "poco"},
          {2.83, 3.02, "crece"},
          {3.02, 3.06, "la"},
          {3.06, 3.40, "calabaza,"},
          {4.41, 4.90, "poco"},
          {4.90, 5.02, "a"},
          {5.02, 5.12, "poco"},
          {5.12, 5.34, "crece"},
          {5.34, 5.46, "la"},
          {5.46, 5.74, "lechura,"},
          {6.34, 6.48, "Y"},
          {6.48, 6.82, "queramos"}},
         {1.97, 3.40},
         4.40},
    };
    cortados_hasta_lo_que_queda(tomas);
    struct Caso {
        double entre;  // s: the quiet between the two tellings
        bool ruido;    // a noise near the voice
        bool cortada;
    };
    const Caso casos[] = {
        {1.0, false, true}, {0.6, false, false}, {0.3, false, false}, {1.0, true, false}};
    for (const auto& [entre, ruido, cortada] : casos) {
        Transcripcion transcripcion;
        palabras_sobre(transcripcion, 0.0, 1.0, "Hola a todos.");
        palabras_sobre(transcripcion, 1.6, 3.1, "Año tras año vuelve el agua.");
        const double primera = 3.7, segunda = primera + 1.2 + entre, despues = segunda + 1.8;
        palabras_sobre(transcripcion, primera, primera + 1.2, "Poco a poco sube la parra.");
        palabras_sobre(transcripcion, segunda, segunda + 1.2, "Poco a poco sube la vid.");
        palabras_sobre(transcripcion, despues, despues + 1.0, "Nos vemos pronto.");
        palabras_sobre(transcripcion, despues + 1.6, despues + 2.6, "Hasta luego.");
        Silencios silencios = detectar({1.0, 0.6, 1.5, 0.6, 1.2, entre, 1.2, 0.6, 1.0, 0.6, 1.0});
        silencios.ruido_cercano = ruido;
        EXPECT_EQ(repeticion_sobre(limpieza::analizar(&silencios, &transcripcion, {}),
                                   primera + 0.3, primera + 0.9),
                  cortada)
            << entre << " " << ruido;
    }
}

TEST(Limpieza, ASentenceSaidToItsEndBeforeOneThatEndsOnAnotherThingIsKept) {
    // «My kids eat it with butter. My kids eat it with honey.» lost its first sentence, 1.34 s, as
    // a telling mended in the thing it ends on. Its voice falls to the full stop, and the speaker
    // goes on after it as after the sentences before: both were said to their end. The same
    // sentence followed by a stop longer than after every other mark was given up to be mended.
    const std::vector<proyecto::Palabra> oidas{
        {0.21, 0.58, "crust"},      {0.58, 0.73, "is"},     {0.73, 0.95, "the"},
        {0.95, 1.25, "best"},       {1.39, 1.80, "part"},   {1.80, 1.86, "of"},
        {1.86, 2.00, "the"},        {2.00, 2.14, "loaf."},  {2.59, 3.07, "Slice"},
        {3.07, 3.27, "by"},         {3.27, 3.43, "slice,"}, {3.79, 3.86, "it"},
        {4.46, 4.64, "disappears"}, {4.64, 4.78, "by"},     {4.78, 5.08, "the"},
        {5.08, 5.18, "evening."},   {5.58, 5.90, "My"},     {5.90, 6.06, "kids"},
        {6.06, 6.29, "eat"},        {6.29, 6.44, "it"},     {6.44, 6.70, "with"},
        {6.70, 6.93, "butter."},    {7.33, 7.63, "My"},     {7.63, 7.81, "kids"},
        {7.81, 8.05, "eat"},        {8.05, 8.12, "it"},     {8.19, 8.51, "with"},
        {8.51, 8.68, "honey."},     {9.18, 9.49, "Well,"},  {9.80, 9.92, "that"},
        {9.92, 9.99, "is"},         {10.10, 10.32, "all"},  {10.32, 10.64, "for"},
        {10.64, 10.89, "today."}};
    const auto dicha = apoyo::muestras_de(
        apoyo::en_fuentes("tests/voz/datos/with-butter-with-honey.wav"), 16000, 1);
    constexpr double tras_butter = 7.1;  // s: within the quiet after «butter.»
    for (const auto& [parada, cortada] : {std::pair{0.0, false}, std::pair{0.8, true}})
        EXPECT_EQ(repeticion_sobre(con_una_parada(dicha, oidas, tras_butter, parada), 5.7, 6.8),
                  cortada)
            << parada;
}

TEST(Limpieza, ATakeSaidAgainWithTwoWordsAddedIsARetake) {
    // «Es un trabajo bonito. Es un trabajo tranquilo y bonito.», heard with a comma after the
    // first: only one word added was looked for, and the retake was missed. Two words left out
    // are not a retake, nor two said in place of two others.
    const std::pair<const char*, const char*> casos[] = {
        {"write it in pencil, in soft blue pencil",
         "[in pencil,] Dicho otra vez con un cambio: «in pencil,» y luego «in soft blue pencil»"},
        {"write it in soft blue pencil, in pencil", ""},
        {"write it in dark red pencil, in soft blue pencil", ""},
        {"for two minutes for three long minutes", ""},
    };
    esperar_cortes(casos);
    const std::vector<proyecto::Palabra> palabras{
        {0.36, 0.52, "Es"},      {0.52, 0.69, "un"},        {0.69, 1.28, "trabajo"},
        {1.28, 1.44, "bonito,"}, {1.84, 2.00, "es"},        {2.00, 2.44, "un"},
        {2.44, 2.78, "trabajo"}, {2.78, 3.10, "tranquilo"}, {3.20, 3.30, "y"},
        {3.37, 3.44, "bonito."}};
    repeticion_en("es-un-trabajo-bonito.wav", palabras, false, 0, {0.36, 1.44});
}

TEST(Limpieza, AWordPutInAsTheSpeakerRunsOnDwellsOnWhatIsNamed) {
    // «A day, a whole day, with the glaze.» and «the clock, the big clock, is a hundred years
    // old.», clean, each lost its first telling, 0.30 s and 0.51 s of it past the cut's allowance:
    // the voice runs on into the second at this speaker's breath at a comma, where one who mends
    // stops before it. «The nets, the wet nets, weigh a lot.», clean, lost «the nets,», 0.67 s:
    // its breath there, 0.26 s, and after «the wet nets,» alike, was longer than the one the
    // recogniser wrote a comma at in «a flatfish, and mackerel.», which made the breath it was
    // held to.
    const std::pair<const char*, std::vector<proyecto::Palabra>> casos[] = {
        {"a-day-a-whole-day.wav",
         {{0.20, 0.34, "A"},
          {0.34, 0.45, "day,"},
          {0.57, 0.69, "a"},
          {0.69, 0.87, "whole"},
          {0.87, 1.00, "day,"},
          {1.11, 1.25, "with"},
          {1.25, 1.43, "the"},
          {1.43, 1.62, "glaze."}}},
        {"the-clock-the-big-clock.wav",
         {{0.19, 0.39, "the"},
          {0.39, 0.57, "clock,"},
          {0.75, 0.91, "the"},
          {0.91, 0.98, "big"},
          {1.27, 1.43, "clock,"},
          {1.60, 1.66, "is"},
          {1.66, 1.96, "a"},
          {1.96, 2.24, "hundred"},
          {2.24, 2.50, "years"},
          {2.50, 2.66, "old."}}},
        {"the-nets-the-wet-nets.wav",
         {{0.05, 0.37, "a"},
          {0.37, 0.99, "flatfish,"},
          {1.18, 1.29, "and"},
          {1.36, 2.09, "mackerel."},
          {3.19, 3.45, "Is"},
          {3.45, 3.75, "it"},
          {3.75, 4.02, "hard"},
          {4.02, 4.16, "work?"},
          {4.76, 5.18, "Yes,"},
          {5.67, 6.11, "the"},
          {6.11, 6.35, "nets,"},
          {6.61, 6.85, "the"},
          {6.85, 7.39, "wet"},
          {7.39, 7.61, "nets,"},
          {7.88, 7.96, "way"},
          {7.96, 8.32, "a"},
          {8.32, 8.50, "lot."}}},
    };
    for (const auto& [archivo, oidas] : casos)
        EXPECT_EQ(cuantas(propuestas_en(archivo, oidas), TipoPropuesta::Repeticion), 0) << archivo;
    // Stopped before «the wet nets,» for longer than the breath after it, as one who mends does,
    // the speaker took «the nets,» again.
    const auto& [archivo, oidas] = casos[2];
    const auto toma =
        apoyo::muestras_de(apoyo::en_fuentes(std::string("tests/voz/datos/") + archivo), 16000, 1);
    constexpr double tras_nets = 6.48;  // s: within the quiet after «nets,»
    EXPECT_EQ(cuantas(con_una_parada(toma, oidas, tras_nets, 0.3), TipoPropuesta::Repeticion), 1);
}

TEST(Limpieza, AClauseSaidAgainWithItsLastWordsLeftOutIsARetake) {
    // «Leo el periódico en el vagón del fondo. Leo el periódico en el vagón.», heard with a comma
    // after the first: the same last word was asked of both tellings, and the retake was missed.
    // A few words taken up again ask back or answer, marked or not; three left out are more than
    // a telling cut short, and a first telling that closed a clause before them said it whole.
    const std::pair<const char*, const char*> casos[] = {
        {"Los niños juegan en el patio grande. _ Los niños juegan en el patio. Las clases son "
         "cortas.",
         "[Los niños juegan en el patio grande.] Dicho otra vez con un cambio: «Los niños juegan "
         "en el patio grande.» y luego «Los niños juegan en el patio.»"},
        {"Is it open now? Is it open? Not really.", ""},
        {"Is it open now. _ Is it open. Not really.", ""},
        {"¿Lo encendía ella? Lo encendía, y luego se iba.", ""},
        {"leo el periódico en el vagón del fondo grande, leo el periódico en el vagón.", ""},
        {"leo el periódico en el vagón, del fondo, leo el periódico en el vagón.", ""},
        // The last word heard a pause late, past the voice that said it: the telling runs on.
        {"Right. Little by little we learn, little by little we _ grow.", ""},
    };
    esperar_cortes(casos);
    const std::vector<proyecto::Palabra> palabras{
        {0.12, 0.24, "el"},        {0.24, 0.48, "tren"}, {0.48, 0.60, "es"},
        {0.60, 1.07, "limpio,"},   {1.57, 1.73, "leo"},  {1.73, 1.79, "el"},
        {1.79, 2.29, "pedíóvico"}, {2.29, 2.41, "en"},   {2.41, 2.51, "el"},
        {2.51, 2.79, "vagón"},     {2.79, 3.15, "del"},  {3.15, 3.42, "fondo,"},
        {3.83, 3.95, "leo"},       {3.95, 4.07, "el"},   {4.07, 4.38, "pedíóvico"},
        {4.55, 4.67, "en"},        {4.67, 4.79, "el"},   {4.79, 5.15, "vagón."}};
    repeticion_en("leo-el-periodico-en-el-vagon.wav", palabras, false, 1.07, {1.57, 3.42});
    // Heard so over noise, both clauses kept: 1.14 s of them were cut.
    const std::vector<proyecto::Palabra> aprendemos{{0.40, 0.80, "Little"}, {0.80, 1.04, "by"},
                                                    {1.04, 1.16, "little"}, {1.16, 1.40, "we"},
                                                    {1.40, 1.53, "learn,"}, {1.76, 1.92, "little"},
                                                    {1.92, 2.16, "by"},     {2.16, 2.26, "little"},
                                                    {2.26, 2.52, "we"},     {3.17, 3.19, "grow."}};
    EXPECT_EQ(cuantas(propuestas_en("little-by-little-we-grow-noisy.wav", aprendemos, true),
                      TipoPropuesta::Repeticion),
              0);
}

TEST(Limpieza, ALongClauseSaidAgainWithOneWordAddedBetweenCommasIsARetake) {
    // «Riego las tomateras por la mañana temprano. Riego todas las tomateras por la mañana
    // temprano.», heard with a comma after each sentence: a take longer than the longest phrase
    // was taken only between full stops, and the retake was missed. One word changed between
    // commas may be the same words heard otherwise, and clauses of one form that end otherwise
    // say two things: both are kept.
    const std::pair<const char*, const char*> casos[] = {
        {"Lo cuido los fines de semana, riego las tomateras por la mañana temprano, riego todas "
         "las tomateras por la mañana temprano, la tierra es buena.",
         "[riego las tomateras por la mañana temprano,] Dicho otra vez con un cambio: «riego las "
         "tomateras por la mañana temprano,» y luego «riego todas las tomateras por la mañana "
         "temprano,»"},
        {"Abre pronto, trabaja desde las ocho de la mañana, trabaja desde las siete de la mañana, "
         "y cierra.",
         ""},
        {"Abre pronto, trabaja desde las ocho de la mañana, trabaja hasta las ocho de la noche, y "
         "cierra.",
         ""},
        {"Abre pronto, sale de casa a las siete de la mañana, vuelve a casa a las siete de la "
         "tarde.",
         ""},
    };
    esperar_cortes(casos);
    const std::vector<proyecto::Palabra> palabras{
        {0.09, 0.29, "fines"},     {0.29, 0.63, "de"},        {0.63, 0.79, "semana,"},
        {1.29, 1.63, "llego"},     {1.63, 1.77, "las"},       {1.77, 2.27, "tomatelas"},
        {2.27, 2.41, "por"},       {2.41, 2.65, "la"},        {2.65, 2.89, "mañana"},
        {2.89, 3.38, "temprano,"}, {3.78, 4.10, "llego"},     {4.10, 4.40, "todas"},
        {4.40, 4.62, "las"},       {4.62, 5.14, "tomatelas"}, {5.14, 5.30, "por"},
        {5.30, 5.50, "la"},        {5.50, 5.76, "mañana"},    {5.76, 6.18, "temprano,"},
        {6.68, 6.80, "la"},        {6.80, 7.06, "tía"}};
    repeticion_en("riego-todas-las-tomateras.wav", palabras, false, 0.79, {1.29, 3.38});
}

}  // namespace
}  // namespace tovel::voz::pruebas_limpieza
