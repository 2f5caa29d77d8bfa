#include "limpieza_apoyo.hpp"
#include "voz/limpieza.hpp"

namespace tovel::voz::pruebas_limpieza {
namespace {

TEST(Limpieza, ABreakPutWithinTheNextItemOfAListGivesNothingUp) {
    // «I make cups for tea, cups for coffee and plates for bread.», heard with a third of a
    // second before «coffee»: read as a start «cups for tea,» given up, 0.85 s of kept speech
    // was cut. Only a break after the second item, as long as the first, parts it from the next.
    const auto con_hueco = [](double antes_de_coffee) {
        Transcripcion transcripcion;
        double t = 0;
        for (const std::string_view palabra : {"Right.", "I", "make", "cups", "for", "tea,", "cups",
                                               "for", "coffee", "and", "plates", "for", "bread."}) {
            if (palabra == "cups") t += 0.3;
            if (palabra == "coffee") t += antes_de_coffee;
            transcripcion.palabras.push_back({t, t + 0.2, std::string(palabra)});
            t += 0.2;
        }
        return std::ranges::count(limpieza::analizar(nullptr, &transcripcion, {}),
                                  TipoPropuesta::Repeticion, &Propuesta::tipo);
    };
    EXPECT_EQ(con_hueco(0), 0);
    EXPECT_EQ(con_hueco(0.37), 0);
}

TEST(Limpieza, ASentenceSaidTwiceWholeWithinCommasIsARetake) {
    // «Aquí va la última nota. / Cierra bien la puerta por la noche. / Cierra bien la puerta por
    // la noche. / Eso es todo por hoy.», heard with the first two sentences closed by commas and
    // half a second between the tellings: neither telling read as a whole sentence, and words
    // said twice longer than the longest phrase said again were taken again only as whole
    // sentences or a start that the second runs on from. Each telling is set apart by a mark and
    // a pause before it, and the second closes the sentence: said twice whole.
    Transcripcion transcripcion;
    transcripcion.palabras = {
        {0.60, 0.98, "Aquí"},     {0.98, 1.14, "va"},    {1.14, 1.42, "la"},
        {1.42, 1.64, "última"},   {1.64, 1.78, "nota,"}, {2.47, 2.74, "\"fí"},
        {2.74, 3.00, "a"},        {3.00, 3.12, "bien"},  {3.12, 3.52, "la"},
        {3.52, 3.78, "puerta"},   {3.78, 3.90, "por"},   {3.90, 4.20, "la"},
        {4.20, 4.27, "noche\","}, {4.76, 4.86, "\"fí"},  {4.86, 5.10, "a"},
        {5.10, 5.30, "bien"},     {5.30, 5.68, "la"},    {5.68, 5.92, "puerta"},
        {5.92, 6.06, "por"},      {6.06, 6.38, "la"},    {6.38, 6.57, "noche\"."},
        {7.36, 7.78, "Eso"},      {7.78, 7.94, "es"},    {7.94, 8.20, "todo"},
        {8.20, 8.31, "por"},      {8.31, 8.41, "hoy."}};
    EXPECT_EQ(cortes(transcripcion),
              "[\"fí a bien la puerta por la noche\",] «\"fí a bien la puerta por la noche\",» "
              "dicho dos veces seguidas: se queda la última toma");
}

TEST(Limpieza, AWordThatEndsTheSentenceBeforeATellingEndsNoItemOfAList) {
    // «…when you tap it. Let it cool before you cut it. Let it cool down before you cut it.»: the
    // «it.» before the first telling, like its last word, was read as the end of an item before
    // it, and the retake was missed. Items of a list run on within one sentence.
    const std::pair<const char*, const char*> casos[] = {
        {"Tap it. Let it cool before you cut it. _ Let it cool down before you cut it.",
         "[Let it cool before you cut it.] Dicho otra vez con un cambio: «Let it cool before you "
         "cut it.» y luego «Let it cool down before you cut it.»"},
        {"Cut the first part, the second part, the third part.", ""},
    };
    esperar_cortes(casos);
}

TEST(Limpieza, WordsSaidThreeTimesJoinedByAJoiningWordAreNoRetake) {
    // «Done, done and done.», heard «Done. Done and done.»: the first «Done.» was cut as said
    // twice, 0.30 s of kept speech. Two tellings joined so are still taken again.
    const std::pair<const char*, const char*> casos[] = {
        {"Right. Done. _ Done and done.", ""},
        {"Right. Done, done and done. We go.", ""},
        {"Está hecho, hecho y hecho. Nada más", ""},
        {"Right. The, the house and the garden.",
         "[The,] «The,» dos veces seguidas: se queda la última"},
    };
    esperar_cortes(casos);
}

TEST(Limpieza, AWordSaidTwiceToWeighItIsNoRetake) {
    // A word that grades the next, or one set apart by marks on either side both times, said
    // again after a mark weighs what is said; a word said again as the start of what goes on was
    // stumbled on, and one said again to end the phrase it was left in was taken again.
    const std::pair<const char*, const char*> casos[] = {
        {"Se buscan despacio, muy, muy despacio, y con calma.", ""},
        {"Do you remember? I do, very, very well.", ""},
        {"Emerson plays it, slowly, slowly, but never wrong.", ""},
        {"Pintad poco a poco, suave, suave. Luego", ""},
        {"Se pone a mano, despacio. Despacio. Luego", ""},
        // «it slowly,» lost 0.55 s, «mucho,» 0.45 s.
        {"It is hard, but you learn it slowly, slowly. The first bowl broke.", ""},
        {"Me gusta mucho, mucho, aunque es duro.", ""},
        {"Right. The, the house is here.", "[The,] «The,» dos veces seguidas: se queda la última"},
        {"Es muy, muy. Nada más", "[muy,] «muy,» dos veces seguidas: se queda la última"},
        {"Hay poca nieve en la sierra, sierra. Nada más",
         "[sierra,] «sierra,» dos veces seguidas: se queda la última"},
        // «El río pasa junto al pueblo. Truchas. Truchas y algún barbo.», heard with commas: the
        // lone «truchas,», a phrase of its own between pauses, lost 0.49 s as said twice.
        {"El río pasa junto al pueblo, _ truchas, _ truchas y algún barbo.", ""},
        {"Vienen en coche. _ Autobús. _ Autobús. _ Autobús dos veces al día.",
         "[Autobús.] «Autobús.» dos veces seguidas: se queda la última"},
        {"Right. Then, _ then you add salt",
         "[Then,] «Then,» dos veces seguidas: se queda la última"},
    };
    for (const auto& [texto, esperado] : casos) EXPECT_EQ(cortes(texto), esperado) << texto;
}

TEST(Limpieza, AWordNamedAloneIsSetDownByAWholePauseAfterIt) {
    // «Los sábados vamos al mercado de la plaza. Tomates. Tomates y pimientos…», heard with
    // commas and the pause before the lone «tomates,» put just under the 0.3 s that sets a word
    // apart: cut as said twice, 0.43 s of kept speech. A word named is set down, a whole pause
    // after it; a start given up is taken again at once, whatever the pause before it.
    const struct {
        double antes, despues;
        const char* esperado;
    } casos[] = {
        {0.27, 0.4, ""},
        {0.4, 0.27, "[tomates,] «tomates,» dos veces seguidas: se queda la última"},
    };
    for (const auto& [antes, despues, esperado] : casos) {
        Transcripcion transcripcion;
        double t = 0;
        for (const auto& [texto, pausa] :
             std::initializer_list<std::pair<const char*, double>>{{"Vamos", 0},
                                                                   {"al", 0},
                                                                   {"mercado", 0},
                                                                   {"plaza,", 0},
                                                                   {"tomates,", antes},
                                                                   {"tomates", despues},
                                                                   {"y", 0},
                                                                   {"pimientos.", 0}}) {
            t += pausa;
            transcripcion.palabras.push_back({t, t + 0.3, texto});
            t += 0.3;
        }
        EXPECT_EQ(cortes(transcripcion), esperado) << antes << " " << despues;
    }
}

TEST(Limpieza, AnItemOfAListSaidOverAndOverIsNoWordNamedAlone) {
    // «We need onions, carrots, / carrots, / carrots and a little salt.», clean, heard with the
    // lone «carrots,» between pauses of 0.4 s: read as a thing named before the phrase that tells
    // of it, and the retake was missed on every way. The same word just before it, closed by a
    // comma within its sentence and followed within a phrase's pause, is the item said over and
    // over; after a phrase's pause it may end a sentence that the next is dwelt on from.
    const struct {
        double tras_la_primera;
        const char* esperado;
    } casos[] = {
        {0.4, "[carrots,] «carrots,» dos veces seguidas: se queda la última"},
        {0.7, ""},
    };
    for (const auto& [tras_la_primera, esperado] : casos) {
        Transcripcion transcripcion;
        double t = 0;
        for (const auto& [texto, pausa] :
             std::initializer_list<std::pair<const char*, double>>{{"We", 0},
                                                                   {"need", 0},
                                                                   {"onions,", 0},
                                                                   {"carrots,", 0.2},
                                                                   {"carrots,", tras_la_primera},
                                                                   {"carrots", 0.4},
                                                                   {"and", 0},
                                                                   {"a", 0},
                                                                   {"little", 0},
                                                                   {"salt.", 0}}) {
            t += pausa;
            transcripcion.palabras.push_back({t, t + 0.3, texto});
            t += 0.3;
        }
        EXPECT_EQ(cortes(transcripcion), esperado) << tras_la_primera;
    }
    // The take itself, as the recogniser heard it: the cut takes the middle telling, from the
    // quiet after the first.
    const std::vector<proyecto::Palabra> oidas{{0.18, 0.46, "We"},       {0.49, 0.68, "need"},
                                               {0.68, 0.87, "onions,"},  {1.16, 1.67, "carrots,"},
                                               {2.06, 2.57, "carrots,"}, {2.97, 3.37, "carrots"},
                                               {3.37, 3.56, "and"},      {3.56, 3.64, "a"},
                                               {3.64, 3.99, "little"},   {3.99, 4.23, "salt."}};
    const auto corte =
        repeticion_en("we-need-onions-carrots.wav", oidas, false, 1.67, {2.06, 2.57});
    ASSERT_TRUE(corte);
    EXPECT_LE(corte->t1, 2.97);
}

TEST(Limpieza, AWordNamedAloneIsSetApartByThePauseBeforeItThatTheVoiceShows) {
    const RepeticionesEnUnaToma casos[] = {
        // «¿Qué arreglaba? / Bicicletas. Bicicletas viejas del pueblo.» over a noise near the
        // voice, heard «…plava, bicicletas, bicicletas viejas…» with the first «bicicletas,» run
        // on into the 0.4 s pause before it, 0.21 s apart by the words' times: cut as said twice,
        // 0.69 s of kept speech. The voice shows that pause.
        {"bicicletas-bicicletas-viejas-noisy.wav",
         {{0.20, 0.30, "que"},
          {0.32, 0.48, "hay"},
          {0.48, 0.96, "plava,"},
          {1.17, 1.52, "bicicletas,"},
          {2.37, 3.24, "bicicletas"},
          {3.24, 3.72, "viejas"},
          {3.72, 3.82, "del"},
          {4.00, 4.24, "pueblo,"}},
         true,
         0},
        // «Hay autobús, hay autobús dos veces al día.», a start given up after the other
        // speaker's question, heard as one word said twice: taken again after a pause shorter
        // than a word named is set down by, by the words' times, and still cut however the voice
        // shows that pause.
        {"hay-autobus-hay-autobus-noisy.wav",
         {{0.06, 0.12, "¿Te"},
          {0.12, 0.19, "lo"},
          {0.40, 0.94, "produce?"},
          {1.24, 1.71, "Hayatobús,"},
          {1.99, 2.53, "hayatobús"},
          {2.53, 2.82, "dos"},
          {2.94, 3.15, "veces"},
          {3.15, 3.33, "al"},
          {3.33, 3.49, "día."}},
         true,
         1}};
    contadas_las_repeticiones(casos);
}

TEST(Limpieza, AThingNamedInASentenceOfOneWordAndThenToldOfIsNoRetake) {
    // «Honey. Honey was his pride.»: the first «Honey.» was cut as a word said twice, 0.38 s of
    // kept speech. A word closed by a full stop and then opening the sentence that tells of it
    // was named first; one left open, or that waits for what it leads to, was broken off on.
    const std::pair<const char*, const char*> casos[] = {
        {"My grandfather kept bees. Honey. _ Honey was his pride.", ""},
        {"En el huerto hay de todo. Lechugas. _ Lechugas y cebollas sobre todo.", ""},
        {"Right. Honey, honey was his pride.",
         "[Honey,] «Honey,» dos veces seguidas: se queda la última"},
        {"Right. Honey... _ Honey was his pride.",
         "[Honey...] «Honey...» dos veces seguidas: se queda la última"},
        {"Right. The. _ The oven is hot.", "[The.] «The.» dos veces seguidas: se queda la última"},
        // Said over and over, as «Hay autobús,» was heard without its «Hay»: the last but one
        // was taken again.
        {"Vienen en coche. Autobús. _ Autobús. _ Autobús dos veces al día.",
         "[Autobús.] «Autobús.» dos veces seguidas: se queda la última"},
    };
    esperar_cortes(casos);
}

TEST(Limpieza, AThingNamedAndToldOfInOneBreathIsNoRetake) {
    // «La sierra, la sierra corta muy bien.» and «The shop, the shop is busy today.» lost their
    // first «la sierra,» and «The shop,», 0.43 s and 0.52 s of kept speech, as words said twice:
    // the thing is named and then told of in one breath, quiet between them for 0.18 s where the
    // speaker breathes at a comma for 0.34 s. One who takes the words up again stops for longer,
    // «El banco, / el banco de trabajo es nuevo.», and one who says them again to go on with a
    // list joins the next thing to them. «The radio, the radio works again.», heard «The radio.
    // The radio works again.», lost 0.57 s so: the recogniser's full stop tells nothing the voice
    // does not. «The boat, the boat is old but good.» lost 0.41 s, quiet between them for 0.18 s
    // where the speaker paused for 0.6 s after its sentences: a breath, though it breathed for
    // less at another comma.
    struct Caso {
        const char *primera, *segunda;
        double entre;  // s: the quiet between the tellings
        double coma;   // s: the quiet at the comma of «la madera,»; none where 0
        size_t cortadas;
    };
    const Caso casos[] = {
        {"La sierra,", "la sierra corta muy bien.", 0.18, 0, 0},
        {"El banco,", "el banco de trabajo es nuevo.", 0.5, 0, 1},
        {"The bucket,", "the bucket and the knife.", 0.18, 0, 1},
        {"La sierra.", "La sierra corta muy bien.", 0.18, 0, 0},
        {"El banco.", "El banco de trabajo es nuevo.", 0.5, 0, 1},
        {"La sierra,", "la sierra corta muy bien.", 0.25, 0.1, 0},
        {"El banco,", "el banco de trabajo es nuevo.", 0.5, 0.1, 1},
    };
    for (const auto& [dicha, otra, entre, coma, cortadas] : casos) {
        Transcripcion transcripcion;
        palabras_sobre(transcripcion, 0.0, 1.2, "Hoy estamos en el taller.");
        palabras_sobre(transcripcion, 1.8, 3.0, "Cortamos la madera, despacio.");
        palabras_sobre(transcripcion, 3.6, 4.2, dicha);
        palabras_sobre(transcripcion, 4.2 + entre, 5.8 + entre, otra);
        palabras_sobre(transcripcion, 6.4 + entre, 7.4 + entre, "Hasta luego.");
        const Silencios silencios =
            coma > 0 ? detectar({1.2, 0.6, 0.85, coma, 0.35 - coma, 0.6, 0.6, entre, 1.6, 0.6, 1.0})
                     : detectar({1.2, 0.6, 1.2, 0.6, 0.6, entre, 1.6, 0.6, 1.0});
        EXPECT_EQ(
            cuantas(limpieza::analizar(&silencios, &transcripcion, {}), TipoPropuesta::Repeticion),
            cortadas)
            << dicha << " " << entre << " " << coma;
    }
    // «Las redes, las redes mojadas, pesan mucho.» over a noise near the voice, heard with no
    // comma after «mojadas»: cut as said twice, 0.57 s of kept speech, where its quiet before the
    // second telling was no longer than the breath after it. «un pulpo, / un pulpo grande si hay
    // suerte.» is taken again after a stop, with no breath after the words said again; so is «un
    // compañero, / un compañero nuevo.», clean, where the quiet after them ends the sentence.
    // «No, mi sobrino, mi sobrino mayor, viene los jueves.», clean, lost «mi sobrino,», 0.65 s of
    // kept speech: named by a possessive, it is named again more closely all the same. «My
    // mother, / my mother showed me, / in this very shop.» goes on to what she did: a start given
    // up, begun again after a quiet no longer than the breath after «me,».
    const RepeticionesEnUnaToma tomas[] = {
        {"las-redes-las-redes-mojadas-noisy.wav",
         {{0.12, 0.24, "depende"},
          {0.45, 0.59, "del"},
          {0.59, 1.01, "viento"},
          {2.03, 2.23, "es"},
          {2.23, 2.48, "duro,"},
          {3.19, 3.35, "si,"},
          {3.85, 4.11, "las"},
          {4.11, 4.40, "sedes,"},
          {4.67, 4.78, "las"},
          {4.87, 5.05, "sedes"},
          {5.19, 5.31, "mojadas"},
          {6.12, 6.20, "pesan"},
          {6.67, 6.77, "mucho,"}},
         true,
         0},
        {"un-pulpo-un-pulpo-grande-noisy.wav",
         {{0.43, 0.59, "pesco"},
          {0.88, 1.23, "sardinas,"},
          {1.80, 2.19, "jureles,"},
          {2.66, 2.80, "un"},
          {2.94, 3.21, "pulpo,"},
          {3.74, 3.81, "un"},
          {3.81, 4.12, "pulpo"},
          {4.20, 4.46, "grande"},
          {4.46, 4.56, "si"},
          {4.56, 4.66, "hay"},
          {4.74, 5.41, "suerte,"}},
         true,
         1},
        {"un-companero-un-companero-nuevo.wav",
         {{0.34, 0.80, "¿Quién"},
          {0.80, 0.85, "ayuda?"},
          {1.35, 1.72, "Ninguna,"},
          {2.11, 2.33, "trabajo"},
          {2.33, 2.47, "con"},
          {2.47, 2.75, "un"},
          {2.75, 3.23, "compañero,"},
          {3.53, 3.64, "un"},
          {3.64, 4.14, "compañero,"},
          {4.43, 4.55, "un"},
          {4.55, 4.61, "compañero"},
          {4.61, 5.29, "nuevo,"},
          {5.89, 6.22, "tapo"},
          {6.22, 6.46, "las"},
          {6.46, 6.82, "plantas"},
          {6.82, 6.94, "con"},
          {6.94, 7.07, "tela,"}},
         false,
         1},
        {"mi-sobrino-mi-sobrino-mayor.wav",
         {{0.33, 0.98, "¿Trabaja"},
          {0.98, 1.06, "solo?"},
          {1.66, 1.90, "No,"},
          {2.39, 2.57, "mi"},
          {2.57, 3.04, "sobrino,"},
          {3.23, 3.39, "mi"},
          {3.39, 4.03, "sobrino"},
          {4.03, 4.18, "mayor,"},
          {4.37, 4.63, "viene"},
          {4.63, 4.89, "los"},
          {4.89, 5.45, "jueves."}},
         false,
         0},
        {"my-mother-my-mother-showed-me.wav",
         {{0.34, 0.76, "Who"},    {0.76, 0.92, "taught"},  {0.92, 1.06, "you"},
          {1.06, 1.30, "the"},    {1.30, 1.37, "true"},    {1.37, 1.44, "aid?"},
          {2.03, 2.41, "My"},     {2.41, 2.51, "mother,"}, {2.76, 3.00, "my"},
          {3.00, 3.26, "mother"}, {3.26, 3.52, "showed"},  {3.52, 3.69, "me,"},
          {3.99, 4.21, "in"},     {4.21, 4.47, "this"},    {4.47, 4.85, "very"},
          {4.85, 4.97, "shop."},  {5.86, 6.10, "I"},       {6.10, 6.27, "was"},
          {6.27, 6.54, "12"},     {6.73, 7.00, "and"},     {7.00, 7.18, "it"},
          {7.18, 7.48, "was"},    {7.48, 7.62, "hard"},    {7.62, 7.76, "work."}},
         false,
         1},
    };
    contadas_las_repeticiones(tomas);
}

TEST(Limpieza, OneNamedByWhoseItIsIsNamedAgainMoreCloselyOnlyByWordsOfItsOwn) {
    // «My father, / my father taught / me in this room.» over a noise, heard with no comma after
    // «taught», lost its planted «My father,» where the quiet before the second telling was no
    // longer than the one the recogniser left after «taught». English names a person more
    // closely after the word by a name, «my father Tom»; Spanish by any word, «mi padre viejo».
    const std::pair<const char*, size_t> casos[] = {
        {"My father, | my father taught | me in this room.", 1},
        {"My father, | my father Tom | works in this room.", 0},
        {"Mi padre, | mi padre viejo | trabaja en el taller.", 0},
        // «Mi marido, / Mi marido lo lleva a la ciudad además.» after `voz procesar`, heard «mi
        // marido lo me va…»: a pronoun that goes with a verb names no one more closely.
        {"Mi padre, | mi padre me | enseñó en el taller.", 1},
        {"Mi marido, | mi marido lo | lleva a la ciudad.", 1},
    };
    for (const auto& [texto, cortadas] : casos) {
        const auto partes = base::partir(texto, '|');
        Transcripcion transcripcion;
        palabras_sobre(transcripcion, 0.0, 1.2, "We are in the workshop today.");
        palabras_sobre(transcripcion, 1.8, 3.0, "Who taught you the trade?");
        palabras_sobre(transcripcion, 3.6, 4.2, base::recortar(partes[0]));
        palabras_sobre(transcripcion, 4.45, 5.45, base::recortar(partes[1]));
        palabras_sobre(transcripcion, 5.75, 6.75, base::recortar(partes[2]));
        palabras_sobre(transcripcion, 7.35, 8.35, "Thank you.");
        const Silencios silencios =
            detectar({1.2, 0.6, 1.2, 0.6, 0.6, 0.25, 1.0, 0.3, 1.0, 0.6, 1.0, 1.0});
        EXPECT_EQ(
            cuantas(limpieza::analizar(&silencios, &transcripcion, {}), TipoPropuesta::Repeticion),
            cortadas)
            << texto;
    }
}

TEST(Limpieza, WordsSaidAtOneGoAreNotTakenAgainByWordsThatEndASentenceWithinThem) {
    // «…mucho sol y poca agua. Sí. Poca. Si llueve mucho…» over a noise near the voice, heard
    // «…poca agua, si, poca. Si hue de mucho»: «poca agua, si,» was cut as said again with a word
    // left out, 0.61 s of kept speech, by «poca. Si», which ends a sentence and opens the next
    // after a long pause.
    const RepeticionesEnUnaToma casos[] = {{"poca-agua-si-poca-noisy.wav",
                                            {{0.23, 0.29, "los"},
                                             {0.29, 0.31, "tomates"},
                                             {0.31, 0.46, "necesitan"},
                                             {0.46, 0.58, "mucho"},
                                             {0.58, 0.65, "sol"},
                                             {0.71, 0.76, "y"},
                                             {0.76, 0.90, "poca"},
                                             {1.30, 1.34, "agua,"},
                                             {1.62, 1.69, "si,"},
                                             {2.04, 2.21, "poca."},
                                             {3.84, 3.98, "Si"},
                                             {3.98, 4.08, "hue"},
                                             {4.08, 4.34, "de"},
                                             {4.34, 4.56, "mucho"}},
                                            true,
                                            0}};
    contadas_las_repeticiones(casos);
}

}  // namespace
}  // namespace tovel::voz::pruebas_limpieza
