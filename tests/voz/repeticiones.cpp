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

TEST(Limpieza, TwoSentencesOfOneFormGiveNothingUp) {
    // «Good bread takes time. Good bread is worth it.» and the like were read as a start given up
    // and taken again, and 1.1 to 1.4 s of kept speech were cut: the first is a whole sentence,
    // and the second, as long, says other words in place of its own. A telling taken again with
    // a word added says the first's words again, and a start given up breaks off before its end.
    const std::pair<const char*, const char*> casos[] = {
        {"Good bread takes time. _ Good bread is worth it.", ""},
        {"Right. Compost feeds the soil. _ Compost feeds the worms too.", ""},
        {"Right. Some come from far away, some come from the next village.", ""},
        {"Right. Wait until the update is done. _ Wait until the whole update is done.",
         "[Wait until the update is done.] Arranque fallido: «Wait until the update is done.» y "
         "vuelve a empezar con «Wait until the whole»"},
        {"Right. The chain needs oil. _ The chain needs a drop of oil every week.",
         "[The chain needs oil.] Arranque fallido: «The chain needs oil.» y vuelve a empezar con "
         "«The chain needs a»"},
        // Heard so over a clean take, its second sentence three words past the first's count:
        // 1.01 s of kept speech cut.
        {"Welcome to the park. _ The ticket's suchybe. _ The ticket's us all down the door.", ""},
        {"Welcome to the park. _ The tickets are cheap. _ The tickets are sold at the door.", ""},
        // A first that trails off was broken off: still a start given up.
        {"Bien. El parche se pone que... _ el parche se pone sobre el agujero en la cámara.",
         "[El parche se pone que...] Arranque fallido: «El parche se pone que...» y vuelve a "
         "empezar con «el parche se pone sobre»"},
        {"Right. We go to the, we go to the market every day.",
         "[We go to the,] «We go to the,» dicho dos veces seguidas: se queda la última toma"},
    };
    esperar_cortes(casos);
}

TEST(Limpieza, ClausesOfOneFrameOpenedByAWordSaidTwiceGiveNothingUp) {
    // «Poco a poco llega la gente, poco a poco se llena la plaza.» lost its first clause, 1.27 s,
    // as a start given up, since half its words come again; over noise «step by step it gets
    // easier / step by step it gets faster» lost 1.28 s so. A frame that opens on a word said twice
    // about another is said again to say something new; said again alone, or broken off, it goes.
    const std::pair<const char*, const char*> casos[] = {
        {"Bien. Poco a poco llega la gente, _ poco a poco se llena la plaza.", ""},
        {"Right. Little by little we learn, _ little by little we grow.", ""},
        {"Bien. Poco a poco, _ poco a poco se llena la plaza.",
         "[Poco a poco,] «Poco a poco,» dicho dos veces seguidas: se queda la última toma"},
        {"Right. Step by step the, _ step by step it gets faster.",
         "[Step by step the,] Arranque fallido: «Step by step the,» y vuelve a empezar con «step "
         "by step it»"},
    };
    esperar_cortes(casos);
    const std::vector<proyecto::Palabra> gente{
        {0.43, 0.95, "poco"},  {0.95, 1.08, "a"},      {1.08, 1.16, "poco"},  {1.16, 1.32, "llega"},
        {1.32, 1.64, "la"},    {1.64, 1.70, "gente,"}, {2.15, 2.21, "poco"},  {2.21, 2.42, "a"},
        {2.47, 2.61, "poco"},  {2.61, 2.71, "se"},     {2.71, 2.99, "llena"}, {2.99, 3.21, "la"},
        {3.21, 3.42, "plaza."}};
    EXPECT_EQ(cuantas(propuestas_en("poco-a-poco-se-llena.wav", gente), TipoPropuesta::Repeticion),
              0);
    const std::vector<proyecto::Palabra> pasos{
        {0.43, 0.56, "step"}, {0.56, 0.89, "by"},     {0.89, 1.03, "step"}, {1.03, 1.10, "it"},
        {1.36, 1.62, "gets"}, {1.62, 1.78, "easier"}, {2.18, 2.46, "step"}, {2.46, 2.53, "by"},
        {2.68, 2.72, "step"}, {2.72, 2.76, "it"},     {3.16, 3.19, "gets"}, {3.48, 3.69, "faster"}};
    Transcripcion oida{.palabras = pasos};
    oida.segmentos = {{0.43, 1.78, "step by step it gets easier", 0, 6},
                      {2.18, 3.69, "step by step it gets faster", 6, 6}};
    const auto toma =
        apoyo::muestras_de(apoyo::en_fuentes("tests/voz/datos/step-by-step-noisy.wav"), 16000, 1);
    EXPECT_EQ(cuantas(propuestas_con_timbre(toma, oida), TipoPropuesta::Repeticion), 0);
}

TEST(Limpieza, AClauseOfOneFrameGoesOnByItsStepsOverNoise) {
    // «Poco a poco sube la parra, poco a poco crece la sombra.», heard over noise «Poco a poco
    // suelata, poco a poco crece la sombra,», lost its first clause, 1.40 s, as a start given up,
    // and «Paso a paso subimos, paso a paso se ve el valle.» lost 1.09 s so: the second said more
    // words of its own than the first, to a comma, and the noise read the quiet at the comma as a
    // pause. A clause that says again only the frame goes on by its steps; a start broken off on a
    // word that waits still goes.
    const std::pair<const char*, const char*> casos[] = {
        {"Bien. Poco a poco suelata, _ poco a poco crece la sombra, las regamos cada tarde.", ""},
        {"Bien. Paso a paso subimos, _ paso a paso se ve el valle.", ""},
        {"Right. Hour by hour it rises, _ hour by hour the water spreads over the field.", ""},
        {"Bien. Poco a poco la, _ poco a poco crece la sombra.",
         "[Poco a poco la,] Arranque fallido: «Poco a poco la,» y vuelve a empezar con «poco a "
         "poco crece»"},
    };
    esperar_cortes(casos);
    const std::vector<proyecto::Palabra> parra{{0.47, 0.89, "Poco"}, {0.89, 0.99, "a"},
                                               {0.99, 1.40, "poco"}, {1.40, 1.85, "suelata,"},
                                               {2.43, 2.83, "poco"}, {2.83, 2.94, "a"},
                                               {2.94, 3.08, "poco"}, {3.09, 3.39, "crece"},
                                               {3.39, 3.71, "la"},   {3.71, 4.20, "sombra,"}};
    const std::vector<proyecto::Palabra> valle{
        {0.40, 0.46, "paso"}, {0.46, 0.56, "a"},  {0.56, 0.96, "paso"}, {0.96, 1.18, "subimos,"},
        {1.58, 1.60, "paso"}, {1.60, 1.88, "a"},  {1.88, 2.01, "paso"}, {2.04, 2.12, "se"},
        {2.12, 2.30, "ve"},   {2.30, 2.46, "el"}, {2.46, 2.78, "bagu,"}};
    for (const auto& [archivo, palabras] : {std::pair{"poco-a-poco-sube-la-parra-noisy.wav", parra},
                                            std::pair{"paso-a-paso-subimos-noisy.wav", valle}})
        EXPECT_EQ(cuantas(propuestas_en(archivo, palabras), TipoPropuesta::Repeticion), 0)
            << archivo;
}

TEST(Limpieza, AMisheardClauseOfOneFrameIsGivenUpOnlyWhereTheVoiceBreaksBeforeTheNext) {
    // «Día a día sube el agua, día a día se ablanda la orilla.» heard «…de aia suvel agua, de aia
    // se hablan de la orilla,»: half the first clause's words come again, misheard as none of
    // the frame's, and it was cut, 1.01 s, as a start given up. The speaker ran on through the
    // comma; one who gives a start up stops before taking it again, and the same words with a
    // pause put at the comma are still a start given up.
    const auto dicha = apoyo::muestras_de(
        apoyo::en_fuentes("tests/voz/datos/dia-a-dia-sube-el-agua.wav"), 16000, 1);
    const auto palabras = [](double pausa) {
        std::vector<proyecto::Palabra> oidas{
            {0.00, 0.07, "alio,"}, {0.58, 0.76, "de"},    {0.76, 1.04, "aia"},
            {1.04, 1.40, "suvel"}, {1.40, 1.59, "agua,"}, {1.78, 2.00, "de"},
            {2.00, 2.26, "aia"},   {2.26, 2.40, "se"},    {2.40, 2.68, "hablan"},
            {2.68, 2.80, "de"},    {2.80, 2.92, "la"},    {2.92, 3.10, "orilla,"}};
        for (size_t k = 5; k < oidas.size(); ++k) {
            oidas[k].t0 += pausa;
            oidas[k].t1 += pausa;
        }
        return oidas;
    };
    EXPECT_EQ(cuantas(propuestas_con_timbre(dicha, Transcripcion{.palabras = palabras(0)}, false),
                      TipoPropuesta::Repeticion),
              0);
    // The same take with half a second of quiet where the first clause ends.
    constexpr double pausa = 0.5, coma = 1.68;  // s
    std::vector<float> con_pausa(dicha.begin(), dicha.begin() + static_cast<long>(coma * 16000));
    const auto quieta = apoyo::seno(200, pausa, 0.0001f, 16000, 1);
    con_pausa.insert(con_pausa.end(), quieta.begin(), quieta.end());
    con_pausa.insert(con_pausa.end(), dicha.begin() + static_cast<long>(coma * 16000), dicha.end());
    EXPECT_EQ(
        cuantas(propuestas_con_timbre(con_pausa, Transcripcion{.palabras = palabras(pausa)}, false),
                TipoPropuesta::Repeticion),
        1);
}

TEST(Limpieza, AClauseSaidOnInOneBreathIsNoStartGivenUp) {
    // «Salt feeds the taste, salt feeds the colour too.» lost its first clause, 1.28 s, as a start
    // given up with one word changed, and «Día tras día mejora, día tras día sale mejor.», heard
    // «diatras de a mejora, diatras de a salen mejor,», lost 0.98 s so. Each speaker ran on
    // through the comma as at their other commas; the start given up and the retake beside them
    // were followed by a longer pause, and go still.
    const std::vector<proyecto::Palabra> sal{
        {0.23, 0.35, "So"},     {0.35, 0.53, "the"},   {0.53, 0.83, "sauce"},
        {0.83, 1.10, "should"}, {1.14, 1.39, "be,"},   {1.90, 1.95, "the"},
        {1.95, 2.13, "sauce"},  {2.17, 2.63, "must"},  {2.63, 2.85, "simmer"},
        {2.85, 3.13, "for"},    {3.13, 3.57, "10"},    {3.57, 3.90, "minutes."},
        {4.49, 4.77, "Salt"},   {4.86, 5.03, "feeds"}, {5.03, 5.10, "the"},
        {5.16, 5.61, "taste,"}, {5.97, 6.26, "salt"},  {6.26, 6.43, "feeds"},
        {6.47, 6.71, "the"},    {6.71, 7.01, "color"}, {7.01, 7.47, "too."}};
    const std::vector<proyecto::Palabra> dia{
        {0.16, 0.26, "se"},      {0.26, 0.68, "robimos"}, {0.68, 0.77, "la"},
        {0.83, 1.10, "partila"}, {1.10, 1.16, "en"},      {1.16, 1.46, "el"},
        {1.46, 1.94, "plato"},   {1.94, 2.10, "grande,"}, {2.70, 2.80, "se"},
        {2.80, 3.20, "robimos"}, {3.20, 3.38, "la"},      {3.38, 3.68, "partila"},
        {3.68, 3.76, "en"},      {3.76, 3.94, "la"},      {3.94, 4.28, "fuente"},
        {4.28, 4.69, "blanca,"}, {5.19, 5.26, "diatras"}, {5.26, 5.33, "de"},
        {5.33, 5.36, "a"},       {6.04, 6.17, "mejora,"}, {6.46, 6.84, "diatras"},
        {6.84, 6.92, "de"},      {6.92, 7.14, "a"},       {7.14, 7.30, "salen"},
        {7.30, 7.48, "mejor,"}};
    repeticion_en("salt-feeds-the-taste.wav", sal, false, 0, {0.23, 1.39});
    repeticion_en("dia-tras-dia-mejora.wav", dia, false, 0, {0.17, 2.11});
    // «We sell the cakes on Monday, we sell the cakes on Friday.», cleaned of its noise and heard
    // «…cake some Monday, we sell the cake some Friday,», runs on through its comma as the speaker
    // does at others, and its retake was kept as two clauses said in one breath. Said again word
    // for word but the thing it ends on, the first telling was mended, and is cut.
    const std::vector<proyecto::Palabra> tartas{
        {0.33, 0.40, "the"},   {0.40, 0.71, "bread"}, {0.71, 0.78, "is"},
        {0.82, 1.01, "warm,"}, {1.55, 1.60, "the"},   {1.61, 1.77, "bread"},
        {1.93, 1.97, "comes"}, {2.36, 2.54, "from"},  {2.54, 2.68, "the"},
        {2.68, 2.70, "other"}, {2.70, 2.73, "nept"},  {3.20, 3.23, "6."},
        {3.84, 4.12, "We"},    {4.12, 4.26, "sell"},  {4.31, 4.41, "the"},
        {4.41, 4.55, "cake"},  {4.70, 5.02, "some"},  {5.02, 5.09, "Monday,"},
        {5.61, 5.79, "we"},    {5.79, 5.99, "sell"},  {5.99, 6.13, "the"},
        {6.13, 6.39, "cake"},  {6.39, 6.51, "some"},  {6.51, 6.72, "Friday,"},
        {7.52, 7.70, "and"},   {7.70, 7.87, "the"},   {7.87, 7.97, "milk,"}};
    repeticion_en("we-sell-the-cakes-processed.wav", tartas, false, 3.23, {3.84, 5.10});
}

TEST(Limpieza, AClauseSaidOnInOneBreathOverNoiseIsNoStartGivenUp) {
    // «Salt feeds the taste, salt feeds the colour too.» as recorded over a noise near the voice
    // lost «Salt», 0.60 s, as a start given up: the quiet the speaker runs on with was measured
    // in the noise that fills it. By the voice's level against the noise near it, the comma is
    // one of this speaker's breaths. «Volvemos a casa antes de comer,», taken again after a
    // longer pause, stays cut.
    const std::vector<proyecto::Palabra> sal{
        {0.32, 0.44, "So"},     {0.44, 0.63, "the"},   {0.63, 0.94, "sauce"},
        {0.94, 1.24, "should"}, {1.24, 1.29, "be,"},   {2.01, 2.04, "the"},
        {2.04, 2.10, "sauce"},  {2.32, 2.63, "must"},  {2.63, 2.84, "simmer"},
        {3.01, 3.12, "for"},    {3.26, 3.48, "10"},    {3.48, 3.71, "minutes."},
        {4.53, 4.67, "Salt"},   {5.11, 5.28, "feeds"}, {5.28, 5.38, "the"},
        {5.40, 5.63, "taste,"}, {5.99, 6.16, "salt"},  {6.39, 6.44, "feeds"},
        {6.44, 6.49, "the"},    {6.57, 6.75, "color"}, {7.03, 7.37, "too."}};
    const std::vector<proyecto::Palabra> casa{
        {0.30, 0.50, "más"},      {0.50, 0.66, "o"},        {0.66, 0.87, "hasta"},
        {0.87, 0.96, "su"},       {0.96, 1.30, "aprendo"},  {1.30, 1.42, "el"},
        {1.42, 1.71, "oficio,"},  {2.06, 2.19, "más"},      {2.19, 2.22, "o"},
        {2.32, 2.48, "hasta"},    {2.48, 2.58, "su"},       {2.58, 2.72, "mijo"},
        {2.80, 2.89, "la"},       {2.89, 2.96, "la"},       {3.14, 3.35, "cosecha,"},
        {4.06, 4.52, "volvimos"}, {4.52, 4.55, "a"},        {4.79, 5.19, "casantes"},
        {5.19, 5.26, "de"},       {5.44, 5.56, "comer,"},   {6.27, 6.73, "volvimos"},
        {6.73, 6.76, "a"},        {7.00, 7.42, "casantes"}, {7.42, 7.52, "de"},
        {7.52, 7.59, "la"},       {7.67, 7.81, "cima"}};
    EXPECT_EQ(cuantas(propuestas_en("salt-feeds-the-taste-noisy.wav", sal, true),
                      TipoPropuesta::Repeticion),
              0);
    repeticion_en("volvemos-a-casa-noisy.wav", casa, true, 3.35, {4.05, 5.56});
}

TEST(Limpieza, ASentenceEndedAndTakenAgainAfterAShortPauseIsNoBreath) {
    // «The knight jumps over the others. / The knight jumps over the other pieces.», over a noise
    // that shortened the half second between the tellings to less than half the speaker's pause
    // after its other sentences: read as a clause said on in one breath, the retake was lost.
    // Where the recogniser heard the first telling end its sentence, the pause is no breath.
    const auto propuestas = [](const char* fin_de_la_primera) {
        Transcripcion transcripcion;
        transcripcion.palabras = {
            {0.00, 0.40, "We"},        {0.40, 0.80, "meet"},   {0.80, 1.20, "weekly."},
            {2.20, 2.80, "Beginners"}, {2.80, 3.00, "are"},    {3.00, 3.40, "welcome."},
            {4.40, 4.60, "The"},       {4.60, 4.90, "knight"}, {4.90, 5.20, "jumps"},
            {5.20, 5.50, "over"},      {5.50, 5.65, "the"},    {5.65, 6.00, fin_de_la_primera},
            {6.40, 6.60, "The"},       {6.60, 6.90, "knight"}, {6.90, 7.20, "jumps"},
            {7.20, 7.50, "over"},      {7.50, 7.65, "the"},    {7.65, 7.95, "other"},
            {7.95, 8.40, "pieces."},   {9.40, 9.70, "That"},   {9.70, 9.90, "is"},
            {9.90, 10.40, "all."}};
        const Silencios silencios = detectar({1.2, 1.0, 1.2, 1.0, 1.6, 0.4, 2.0, 1.0, 1.0});
        return limpieza::analizar(&silencios, &transcripcion, {});
    };
    const auto primera_cortada = [&](const char* fin) {
        return std::ranges::any_of(propuestas(fin), [](const Propuesta& una) {
            return una.tipo == TipoPropuesta::Repeticion && una.t0 < 4.5 && una.t1 > 5.9 &&
                   una.t1 < 6.5;
        });
    };
    EXPECT_TRUE(primera_cortada("others."));
    // Heard with a comma, it is the breath of a saying that opens its clauses alike.
    EXPECT_FALSE(primera_cortada("others,"));
}

TEST(Limpieza, AClauseSaidOnInOneBreathIsToldByTheSpeakersPausesBetweenItsTellings) {
    // Each of these sayings lost its first clause as a start given up, 0.9 to 1.4 s, though the
    // speaker ran on through its comma for half the pause it makes after its other marks: the
    // breath was measured only against the take's other commas, and there were none, or only
    // those where the speaker stopped to start again, or, over a noise that hides where the voice
    // fades, one heard where it made no break at all.
    struct Caso {
        const char* archivo;
        bool ruido_cercano;
        proyecto::Tramo primera;  // the first clause, kept
        std::vector<proyecto::Palabra> oidas;
    };
    const Caso casos[] = {
        {"salt-feeds-the-taste-no-other-comma.wav",
         false,
         {2.03, 3.09},
         {{0.32, 0.62, "We"},
          {0.62, 0.98, "walked"},
          {0.98, 1.32, "along"},
          {1.32, 1.42, "the"},
          {1.42, 1.54, "river."},
          {2.03, 2.41, "Salt"},
          {2.41, 2.63, "feeds"},
          {2.63, 2.83, "the"},
          {2.83, 3.09, "taste,"},
          {3.64, 3.98, "salt"},
          {3.98, 4.26, "feeds"},
          {4.26, 4.42, "the"},
          {4.42, 4.70, "color"},
          {4.70, 5.26, "too."},
          {5.85, 5.96, "Fill"},
          {5.96, 6.05, "the"}}},
        {"la-sal-da-sabor.wav",
         false,
         {3.94, 4.83},
         {{0.06, 0.12, "en"},
          {0.12, 0.22, "la"},
          {0.22, 0.54, "ladera,"},
          {1.24, 1.84, "plantamos"},
          {1.84, 2.13, "las"},
          {2.13, 2.38, "patatas"},
          {2.56, 2.72, "en"},
          {2.72, 2.88, "el"},
          {3.00, 3.23, "bancal,"},
          {3.94, 4.28, "la"},
          {4.28, 4.65, "salda"},
          {4.65, 4.83, "sabor,"},
          {5.06, 5.28, "la"},
          {5.28, 5.74, "salda"},
          {5.74, 5.94, "color"},
          {5.94, 6.36, "tan"},
          {6.36, 6.50, "bien,"},
          {7.24, 7.38, "pegamos"}}},
        {"la-sal-da-sabor-noisy.wav",
         true,
         {4.80, 5.53},
         {{0.30, 0.66, "Hoy,"},     {0.94, 1.22, "clavamos"}, {1.22, 1.29, "la"},
          {1.29, 1.38, "valla"},    {1.38, 1.54, "del"},      {1.54, 1.82, "huerto,"},
          {2.37, 2.62, "después"},  {2.92, 3.32, "pintamos"}, {3.32, 3.46, "la"},
          {3.46, 3.68, "valla"},    {3.68, 3.75, "de"},       {4.04, 4.07, "verde,"},
          {4.80, 4.87, "la"},       {5.02, 5.28, "salga"},    {5.28, 5.53, "sabor,"},
          {5.80, 5.95, "la"},       {5.95, 6.12, "salga"},    {6.46, 6.92, "color"},
          {6.92, 7.27, "también,"}, {8.06, 8.28, "limpia"}}},
        // «Some boats are red, some boats are blue.» as recorded, heard «Some votes are at some
        // votes are blue.» with no mark, lost its first clause, 1.00 s: the «at» heard for «red»
        // read as a word a start breaks off on, waiting for more, though the voice ran on.
        {"some-boats-are-red-noisy.wav",
         true,
         {2.42, 3.26},
         {{0.37, 0.44, "We"},      {0.59, 0.63, "think"},  {0.87, 1.14, "the"},
          {1.22, 1.29, "most"},    {1.29, 1.43, "in"},     {1.43, 1.77, "the"},
          {1.77, 1.80, "summer."}, {2.42, 2.87, "Some"},   {2.87, 3.11, "votes"},
          {3.11, 3.21, "are"},     {3.21, 3.26, "at"},     {3.73, 4.07, "some"},
          {4.07, 4.25, "votes"},   {4.27, 4.37, "are"},    {4.45, 4.59, "blue."},
          {5.20, 5.37, "Stayin'"}, {5.47, 5.57, "out"},    {5.67, 6.09, "on"},
          {6.09, 6.20, "Sunday."}, {6.91, 7.09, "Stayin'"}}},
    };
    for (const Caso& caso : casos)
        for (const Propuesta& propuesta :
             propuestas_en(caso.archivo, caso.oidas, caso.ruido_cercano))
            EXPECT_FALSE(propuesta.tipo == TipoPropuesta::Repeticion &&
                         propuesta.t1 > caso.primera.desde && propuesta.t0 < caso.primera.hasta)
                << caso.archivo << ": " << propuesta.t0 << "–" << propuesta.t1;
    // The first of them with half a second of quiet where its first clause ends, as a speaker
    // who stops to start again: that clause goes.
    const auto dicha = apoyo::muestras_de(
        apoyo::en_fuentes("tests/voz/datos/salt-feeds-the-taste-no-other-comma.wav"), 16000, 1);
    constexpr double pausa = 0.5, coma = 3.50;  // s
    std::vector<float> con_pausa(dicha.begin(), dicha.begin() + static_cast<long>(coma * 16000));
    const auto quieta = apoyo::seno(200, pausa, 0.0001f, 16000, 1);
    con_pausa.insert(con_pausa.end(), quieta.begin(), quieta.end());
    con_pausa.insert(con_pausa.end(), dicha.begin() + static_cast<long>(coma * 16000), dicha.end());
    auto oidas = casos[0].oidas;
    for (auto& palabra : oidas)
        if (palabra.t0 > coma) {
            palabra.t0 += pausa;
            palabra.t1 += pausa;
        }
    const auto propuestas =
        propuestas_con_timbre(con_pausa, Transcripcion{.palabras = oidas}, false);
    ASSERT_EQ(cuantas(propuestas, TipoPropuesta::Repeticion), 1);
    const Propuesta& corte =
        *std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
    EXPECT_LE(corte.t0, casos[0].primera.desde + 0.2);
    EXPECT_GE(corte.t1, casos[0].primera.hasta);
}

TEST(Limpieza, AWordTheVoiceRunsOnToFromTheWordsBeforeIsNoSoundAloneBetweenTwoTellings) {
    // «Step by step it grows, step by step it climbs.», cleaned of its noise and heard «Stepped by
    // steppic grors, stepped by steppic climbs.», lost its first clause, 1.47 s: «grors,», short
    // and put a third of a second from the words on either side, was read as a sound alone
    // between two tellings of «stepped by steppic». The voice runs on to it from those words.
    const std::vector<proyecto::Palabra> oidas{
        {0.03, 0.14, "the"},     {0.26, 0.80, "beams"},    {0.80, 0.86, "in"},
        {0.86, 0.90, "the"},     {0.90, 0.95, "evening."}, {1.58, 1.83, "Stepped"},
        {2.12, 2.34, "by"},      {2.34, 2.52, "steppic"},  {2.84, 3.04, "grors,"},
        {3.40, 3.54, "stepped"}, {3.75, 3.93, "by"},       {3.93, 4.17, "steppic"},
        {4.74, 4.94, "climbs."}, {5.56, 5.76, "Water"}};
    for (const Propuesta& propuesta : propuestas_en("step-by-step-it-grows-processed.wav", oidas))
        EXPECT_FALSE(propuesta.tipo == TipoPropuesta::Repeticion && propuesta.t1 > 1.58 &&
                     propuesta.t0 < 3.04)
            << propuesta.t0 << "–" << propuesta.t1;
}

TEST(Limpieza, ASentenceClosedByACommaEndsWhereTheSpeakerFallsQuiet) {
    // «El trabajo era duro, el trabajo era largo.», heard over noise «del trabajo en el duro, del
    // trabajo en la largo,» and a pause: the first clause, 1.10 s, was cut as a start given up,
    // as the second was not read as ending its sentence without a full stop. The quiet after it,
    // longer than the one between the two, ends it. A start given up still goes.
    const std::pair<const char*, const char*> casos[] = {
        {"Bien. Del trabajo en el duro, del trabajo en la largo, _ de vez en cuando voy.", ""},
        {"Bien. Hoy quiero ir a, hoy vamos a la playa, _ y luego comemos.",
         "[Hoy quiero ir a,] Arranque fallido: «Hoy quiero ir a,» y vuelve a empezar con «hoy "
         "vamos»"},
    };
    esperar_cortes(casos);
}

TEST(Limpieza, ClausesThatShareAWholeOutGiveNothingUp) {
    // «Some days nothing, some days a bucket full.» was read as a start «Some days nothing,»
    // given up for «some days a…», and 0.88 s of kept speech was cut, clean and over noise: the
    // words said again name a part of a whole, and each clause says its own of its part. A start
    // given up breaks off on a word that waits, before saying anything of its part, or says its
    // words again to change one.
    const std::pair<const char*, const char*> casos[] = {
        {"Right. Some days nothing, some days a bucket full.", ""},
        {"Right. Some days we catch fish, some days we catch nothing at all.", ""},
        {"Bien. Algunos días vendo todo, algunos días vuelvo con la caja llena.", ""},
        {"Bien. Algunos años da mucho, algunos años no da casi nada.", ""},
        // «Algunas tardes hace pan, algunas tardes hace bizcocho» was heard «alguna star
        // desacepan, alguna star desacebizcocho…», and 1.30 s of it was cut, clean and processed:
        // the singular was not taken for a word that names a part.
        {"Bien. Alguna tarde hace pan, alguna tarde hace bizcocho de limón.", ""},
        {"Bien. Alguna star desacepan, alguna star desacebizcocho de limón y la sal.", ""},
        {"Bien. Alguna tarde la, alguna tarde hace pan.",
         "[Alguna tarde la,] Arranque fallido: «Alguna tarde la,» y vuelve a empezar con «alguna "
         "tarde hace»"},
        {"Right. Some days the, some days we catch a lot.",
         "[Some days the,] Arranque fallido: «Some days the,» y vuelve a empezar con «some days "
         "we»"},
        {"Right. Some days we catch fish, some days we catch more fish.",
         "[Some days we catch fish,] Dicho otra vez con un cambio: «Some days we catch fish,» y "
         "luego «some days we catch more fish.»"},
        // «Some of us walk to work. / Some of us drive to work.» was cut, 1.38 s of kept speech, as
        // a start given up and then as a sentence said again with a word changed: each says what
        // its part does, in place of one word. Words put in, or no part named, mend the first.
        {"Right. Some of us walk to work. _ Some of us drive to work. _ Goodbye.", ""},
        {"Right. Many people love the rain. _ Many people hate the rain. _ Bye.", ""},
        {"Bien. Muchos vecinos venden queso. _ Muchos vecinos compran queso. _ Adiós.", ""},
        {"Right. Keep the door closed at night. _ Keep the door locked at night. _ Bye.",
         "[Keep the door closed at night.] Arranque fallido: «Keep the door closed at night.» y "
         "vuelve a empezar con «Keep the door locked»"},
        {"Right. Some of us walk to work. _ Some of us walks to work. _ Bye.",
         "[Some of us walk to work.] Dicho otra vez con un cambio: «Some of us walk to work.» y "
         "luego «Some of us walks to work.»"},
        {"Right. The days are long, the days are longer in June.",
         "[The days are long,] Arranque fallido: «The days are long,» y vuelve a empezar con «the "
         "days are longer»"},
    };
    esperar_cortes(casos);
    // «A veces sale bien, a veces se le quema un poco.», heard «…sale bien, a veces sale que me
    // un poco.» with «bien,» on the tail of «sale»: its first clause, 1.01 s, was cut as a start
    // given up. «sale» ends a clause as well, and the clause ends whole still.
    const std::vector<proyecto::Palabra> palabras{
        {0.24, 0.40, "final,"}, {0.94, 1.16, "a"},  {1.16, 1.52, "veces"}, {1.52, 1.82, "sale"},
        {1.82, 1.86, "bien,"},  {2.12, 2.34, "a"},  {2.34, 2.68, "veces"}, {2.68, 2.84, "sale"},
        {2.84, 2.88, "que"},    {2.88, 3.04, "me"}, {3.04, 3.36, "un"},    {3.36, 3.39, "poco."}};
    EXPECT_EQ(cuantas(propuestas_en("a-veces-sale-bien.wav", palabras), TipoPropuesta::Repeticion),
              0);
    // «…toda la mañana, algunas tardes hace pan, algunas tardes hace bizcocho de limón y la
    // sal,», as heard clean: each plural's last sound on the word after it.
    const std::vector<proyecto::Palabra> tardes{{0.32, 0.65, "mañana,"},
                                                {1.15, 1.54, "alguna"},
                                                {1.54, 1.80, "star"},
                                                {1.80, 2.40, "desacepan,"},
                                                {2.61, 3.16, "alguna"},
                                                {3.16, 3.36, "star"},
                                                {3.36, 4.20, "desacebizcocho"},
                                                {4.20, 4.34, "de"},
                                                {4.34, 4.54, "limón"},
                                                {5.17, 5.32, "y"},
                                                {5.32, 5.58, "la"},
                                                {5.58, 5.61, "sal,"}};
    EXPECT_EQ(
        cuantas(propuestas_en("algunas-tardes-hace-pan.wav", tardes), TipoPropuesta::Repeticion),
        0);
    // «Some plants love the sun, some plants hide under the trees.», over noise, with «sun,» put
    // in 30 ms at the end of the voice of «the»: its voice did not bear it out, and the first
    // clause, 1.33 s, was cut as a start given up on «the». An article waits for its noun: the
    // recogniser wrote one after it because one was said.
    const std::vector<proyecto::Palabra> plantas{
        {0.08, 0.27, "evening."}, {1.02, 1.16, "Some"},   {1.52, 1.60, "plants"},
        {1.60, 1.66, "love"},     {1.84, 2.10, "the"},    {2.10, 2.13, "sun,"},
        {2.62, 2.81, "some"},     {2.99, 3.19, "plants"}, {3.24, 3.48, "hide"},
        {3.48, 3.64, "under"},    {3.64, 3.74, "the"},    {3.95, 3.99, "trees."}};
    EXPECT_EQ(cuantas(propuestas_en("some-plants-love-the-sun-noisy.wav", plantas),
                      TipoPropuesta::Repeticion),
              0);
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

TEST(Limpieza, LastWordsSaidAgainHeardJoinedByAJoiningWordAreARetake) {
    // The joint between two tellings said at once heard as «and» or «y», or the preposition that
    // opens the second heard so: no two tellings lay side by side in the words. A word said on
    // either side of a joining word for weight, a list, a sentence that opens with one, and a
    // first telling closed by a comma stay.
    const std::pair<const char*, const char*> casos[] = {
        {"They are picked in the morning and in the morning. See you.",
         "[in the morning] «in the morning» dicho dos veces seguidas: se queda la última toma"},
        {"Tardaron tres años en acabarlo y en acabarlo. Puedo",
         "[en acabarlo] «en acabarlo» dicho dos veces seguidas: se queda la última toma"},
        {"We carry it home in two heavy bags and two heavy bags. Right.",
         "[in two heavy bags] «in two heavy bags» dicho dos veces seguidas: se queda la última "
         "toma"},
        {"La madera está rota por muchos sitios o muchos sitios. Primero",
         "[por muchos sitios] «por muchos sitios» dicho dos veces seguidas: se queda la última "
         "toma"},
        {"It gets longer and longer in winter.", ""},
        {"We waited for hours and hours at the gate.", ""},
        {"In the morning and in the evening the boat is full.", ""},
        {"Hay más y más gente cada día.", ""},
        {"We waited and we waited, but nobody came.", ""},
        {"We stayed for three days. And three days later we left.", ""},
        // Closed by a comma, the first telling was said whole and the second added to it with
        // the joining word, for weight: «…twice a day, at six, and at six.».
        {"She milks them twice a day, at six, and at six. Right.", ""},
        {"Lo riega por la tarde, con cuidado, y con cuidado. Luego", ""},
        // So is one that a comma opens («at sticks» lost 0.69 s of «…twice a day, at six and at
        // six.», heard «…twice away, at sticks and at sticks.»).
        {"She looks at the village twice away, at sticks and at sticks. What", ""},
        {"Lo riega por la tarde, con cuidado y con cuidado. Luego", ""},
        // Nor one that opens a sentence, after a full stop that the recogniser may write for
        // that comma: «On Monday» lost 0.55 s of «…twice a week, on Monday and on Monday
        // night.», heard «Was weak. On Monday and on Monday night.».
        {"We check them. Was weak. On Monday and on Monday night. In", ""},
        // Nor one whose second telling runs on into more words of its phrase: that adds to the
        // first, where a telling said again to end the phrase closes it. «on Sunday» lost 0.49 s
        // of «He rides them on Sunday, and on Sunday night.», heard without its comma, and «por la
        // noche» 0.76 s of «Se sirve caliente por la noche, y por la noche fría.».
        {"Right. He rides them on Sunday and on Sunday night. Then", ""},
        {"Se sirve caliente por la noche y por la noche fría, añadimos", ""},
    };
    for (const auto& [texto, esperado] : casos) EXPECT_EQ(cortes(texto), esperado) << texto;
}

TEST(Limpieza, WordsSaidTwiceOnToALinkingWordAfterABreakLeaveItToTheTellingKept) {
    // «Add a pinch of salt, / and add a pinch of salt and some yeast.», heard as «…salt and»
    // said twice: the cut took the first «and» with the first telling and ran 0.39 s into the
    // kept «and add», though the speaker broke off before that «and», 0.4 s, and said the words
    // after it with no break. The linking word opens the telling kept. One that the speaker
    // breaks off after goes with the first telling.
    const std::pair<const char*, const char*> casos[] = {
        {"Right. Add a pinch of salt _ and add a pinch of salt and some yeast.",
         "[Add a pinch of salt] «Add a pinch of salt» dicho dos veces seguidas: se queda la "
         "última toma"},
        {"Bien. Echa una pizca de sal, y echa una pizca de sal y la levadura.",
         "[Echa una pizca de sal,] «Echa una pizca de sal,» dicho dos veces seguidas: se queda "
         "la última toma"},
        {"Right. Mix the flour and _ mix the flour and the water.",
         "[Mix the flour and] «Mix the flour and» dicho dos veces seguidas: se queda la última "
         "toma"},
    };
    esperar_cortes(casos);
}

TEST(Limpieza, AClauseSaidAgainLedByALinkingWordAndGoneOnPastIsARetake) {
    // «Cut the post to size, / and cut the post to size with care.» and «Wipe off the old
    // grease, / and wipe off the old grease with a rag.», heard word for word: the second telling
    // opens with «and» and goes on past the words said again, so neither words said twice in a
    // row nor a start given up was read, and the first telling was kept. The clause that opens
    // its sentence is cut, and «and» stays with the telling kept. A word said twice is no clause
    // taken again, and a clause within a sentence is another thing said of it.
    const std::pair<const char*, const char*> casos[] = {
        {"Right. Cut the post to size, and cut the post to size with care.",
         "[Cut the post to size,] «Cut the post to size,» dicho dos veces seguidas: se queda la "
         "última toma"},
        {"Bien. Echa un poco de sal, y echa un poco de sal con la harina.",
         "[Echa un poco de sal,] «Echa un poco de sal,» dicho dos veces seguidas: se queda la "
         "última toma"},
        {"Right. We waited, and waited for the water to boil.", ""},
        {"Después ponemos el barniz, y ponemos el barniz otra vez mañana.", ""},
        // Set apart by a pause alone, as long as one that opens a phrase, the clause is taken
        // again as well, and so where the recogniser wrote a full stop in that pause: the telling
        // kept says every word of the first again.
        {"Right. Leave it for three minutes _ and leave it for three minutes before you drink it.",
         "[Leave it for three minutes] «Leave it for three minutes» dicho dos veces seguidas: se "
         "queda la última toma"},
        {"Right. We cook the rice. _ And we cook the rice with care.",
         "[We cook the rice.] «We cook the rice.» dicho dos veces seguidas: se queda la última "
         "toma"},
    };
    esperar_cortes(casos);
}

TEST(Limpieza, AClauseSaidAgainLedByALinkingWordIsCutUpToTheBreakBeforeThatWord) {
    // «Cut the post to size, / and cut the post to size with care.», as heard: the first
    // telling goes, 0.31–1.50 s, and none of the telling kept, whose «and» is said from 1.90 s.
    const std::vector<proyecto::Palabra> palabras{
        {0.50, 0.68, "Cut"},   {0.68, 0.96, "the"}, {0.96, 1.20, "post"}, {1.20, 1.38, "to"},
        {1.38, 1.84, "size,"}, {1.98, 2.28, "and"}, {2.28, 2.52, "cut"},  {2.52, 2.82, "the"},
        {2.82, 3.04, "post"},  {3.04, 3.28, "to"},  {3.28, 3.46, "size"}, {3.46, 3.78, "with"},
        {3.78, 4.10, "care."}};
    constexpr double queda_desde = 1.90;  // s: where the voice of the kept «and» starts
    if (const auto corte =
            repeticion_en("cut-the-post-to-size.wav", palabras, false, 0.0, {0.31, 1.50})) {
        EXPECT_LE(corte->t1, queda_desde);
    }
}

TEST(Limpieza, AClauseTakenAgainAfterALinkingWordIsCutUpToThatWordHoweverItsStartWasRead) {
    // «Cut the post to size, / and cut the post to size with care.», heard over the noise it was
    // recorded with, «Cover the post to size / and / cover the post to size with care.», a pause
    // on either side of «and»: the first telling and its «and» were read as a start given up,
    // which the linking word after the words said again shows said for weight, and nothing was
    // proposed. «Today we tidy the garage. / Sweep the floor first / and sweep the floor first
    // with the big broom.», heard «…the garage, sweep the floor first, and sweep…» with a pause
    // before «sweep» too short to open a phrase: the clause did not open its sentence, and
    // nothing was proposed. Each first telling goes, and none of the telling kept, whose «and»
    // starts the voice after it.
    const ArranqueDejado tomas[] = {
        {"cover-the-post-to-size.wav",
         {{0.42, 0.78, "Cover"},
          {0.85, 0.96, "the"},
          {0.96, 1.10, "post"},
          {1.32, 1.52, "to"},
          {1.52, 1.57, "size"},
          {2.02, 2.18, "and"},
          {2.47, 2.62, "cover"},
          {2.62, 2.74, "the"},
          {2.74, 2.86, "post"},
          {3.16, 3.37, "to"},
          {3.37, 3.51, "size"},
          {3.56, 3.70, "with"},
          {3.88, 3.90, "care."}},
         {0.41, 1.60},
         2.00,
         true},
        {"sweep-the-floor-first.wav",
         {{0.15, 0.36, "the"},
          {0.36, 0.39, "garage,"},
          {0.88, 1.08, "sweep"},
          {1.08, 1.15, "the"},
          {1.28, 1.68, "floor"},
          {1.68, 2.12, "first,"},
          {2.82, 3.13, "and"},
          {3.13, 3.22, "sweep"},
          {3.22, 3.31, "the"},
          {3.86, 4.25, "floor"},
          {4.27, 4.41, "first"},
          {4.41, 4.55, "with"},
          {4.58, 4.67, "the"},
          {4.67, 4.75, "big"},
          {4.79, 5.19, "broom."}},
         {0.88, 2.12},
         2.82},
        // «corta las papas en trozos / y corta las papas en trozos pequeños», heard with «y» put
        // on the end of the first telling, in less than a syllable and before the pause: the
        // clause taken again after «y» was not read, since nothing closed the first telling.
        {"corta-las-papas-en-trozos.wav",
         {{0.29, 0.58, "cuantan"},
          {0.58, 0.71, "las"},
          {0.88, 1.30, "papas"},
          {1.40, 1.50, "en"},
          {1.50, 1.82, "trozos"},
          {1.82, 1.85, "y"},
          {2.55, 3.08, "cuantan"},
          {3.08, 3.30, "las"},
          {3.30, 3.50, "papas"},
          {3.54, 3.66, "en"},
          {3.66, 4.02, "trozos"},
          {4.14, 4.51, "pequeños"}},
         {0.28, 1.85},
         2.55},
    };
    cortados_hasta_lo_que_queda(tomas);
    // The words alone tell it as well; with no pause before «sweep», the clause is one more
    // thing that the sentence says.
    EXPECT_EQ(cortes(Transcripcion{.palabras = tomas[0].palabras}),
              "[Cover the post to size] «Cover the post to size» dicho dos veces seguidas: se "
              "queda la última toma");
    EXPECT_EQ(cortes(Transcripcion{.palabras = tomas[1].palabras}),
              "[sweep the floor first,] «sweep the floor first,» dicho dos veces seguidas: se "
              "queda la última toma");
    EXPECT_EQ(cortes(Transcripcion{.palabras = tomas[2].palabras}),
              "[cuantan las papas en trozos] «cuantan las papas en trozos» dicho dos veces "
              "seguidas: se queda la última toma");
    auto seguida = tomas[1].palabras;
    seguida[1].t1 = seguida[2].t0;
    EXPECT_EQ(cortes(Transcripcion{.palabras = seguida}), "");
}

TEST(Limpieza, AClauseSaidAgainAfterAPauseLedByALinkingWordIsCutUpToThatPause) {
    // «Leave it for three minutes, / and leave it for three minutes before you drink it.», heard
    // with no comma and two thirds of a second before «and»: a pause that long opens a phrase, so
    // the first telling read as a sentence closed, which a clause taken again is not, and nothing
    // was proposed. The first telling goes, 0.38–1.88 s, and none of the telling kept, whose «and»
    // is said from 2.28 s.
    const std::vector<proyecto::Palabra> palabras{
        {0.39, 0.83, "Leave"}, {0.83, 1.01, "it"},      {1.01, 1.28, "for"},
        {1.28, 1.43, "3"},     {1.43, 1.60, "minutes"}, {2.28, 2.70, "and"},
        {2.70, 2.92, "leave"}, {2.92, 3.16, "it"},      {3.16, 3.38, "for"},
        {3.38, 3.70, "3"},     {3.82, 4.24, "minutes"}, {4.24, 4.40, "before"},
        {4.40, 4.78, "you"},   {4.78, 4.96, "drink"},   {5.02, 5.10, "it."}};
    constexpr double queda_desde = 2.28;  // s: where the voice of the kept «and» starts
    if (const auto corte =
            repeticion_en("leave-it-for-three-minutes.wav", palabras, false, 0.0, {0.38, 1.88})) {
        EXPECT_LE(corte->t1, queda_desde);
    }
}

TEST(Limpieza, AClauseTakenAgainAfterAFullStopAndLedByALinkingWordIsARetake) {
    // «Scrape the old paint off / and scrape the old paint off with a wire brush.», heard with a
    // full stop in the pause after «off»: read as a sentence closed, the first telling was kept
    // with the one that takes it again and goes on. The recogniser writes a full stop in that
    // pause as often as none. The first telling goes, 1.89–3.42 s, and none of the «And» kept,
    // said from 4.12 s.
    const ArranqueDejado tomas[] = {
        {"scrape-the-old-paint-off.wav",
         {{0.10, 0.45, "The"},  {0.50, 0.71, "very"},   {0.75, 0.92, "paint"},
          {0.92, 1.30, "the"},  {1.30, 1.39, "fence."}, {2.12, 2.22, "Scrape"},
          {2.22, 2.27, "the"},  {2.77, 2.88, "old"},    {3.16, 3.32, "paint"},
          {3.32, 3.42, "off."}, {4.12, 4.68, "And"},    {4.68, 4.72, "scrape"},
          {5.00, 5.18, "the"},  {5.22, 5.60, "old"},    {5.60, 5.80, "paint"},
          {5.80, 5.98, "off"},  {5.98, 6.10, "with"},   {6.10, 6.32, "a"},
          {6.32, 6.51, "wire"}, {6.51, 6.68, "brush."}},
         {1.89, 3.42},
         4.12},
        // A clause said whole before the new telling goes on from it may be as long as a start
        // given up: «We buy the food at the market», seven words, the answer to «And the food?»
        // that another voice asked, was kept.
        {"we-buy-the-food-at-the-market.wav",
         {{0.31, 0.64, "And"},     {0.64, 0.82, "the"},      {0.82, 0.97, "food?"},
          {1.48, 1.66, "We"},      {1.66, 1.84, "buy"},      {1.84, 1.98, "the"},
          {1.98, 2.20, "food"},    {2.20, 2.26, "at"},       {2.39, 2.66, "the"},
          {2.66, 2.95, "market."}, {3.65, 3.96, "And"},      {3.96, 4.14, "we"},
          {4.14, 4.32, "buy"},     {4.32, 4.50, "the"},      {4.50, 4.56, "food"},
          {4.56, 4.63, "at"},      {4.86, 5.16, "the"},      {5.16, 5.40, "market"},
          {5.40, 5.88, "on"},      {5.88, 6.03, "Saturday."}},
         {1.48, 2.94},
         3.64},
    };
    cortados_hasta_lo_que_queda(tomas);
    // A question or a list closes the first telling as the speaker's voice says it: what
    // follows answers it or adds to it.
    const std::pair<const char*, const char*> casos[] = {
        {"Right. Is the old paint off? _ And is the old paint off the door?", ""},
        {"Right. We need the old paint: _ and the old paint off the door.", ""},
    };
    esperar_cortes(casos);
}

TEST(Limpieza, AClauseTakenAgainAfterAndRunsOnPastABreathShorterThanTheBreak) {
    // «Pump the tyres up / and pump the tyres up before a long ride.», heard with 0.71 s before
    // «And» and 0.29 s after the second «up»: that breath read as the second telling ending where
    // the first did, and the first was kept. The speaker breaks off for longer than a breath
    // within the telling kept. The first telling goes, 1.32–2.49 s, and none of the «And» kept,
    // said from 3.19 s.
    const ArranqueDejado tomas[] = {
        {"pump-the-tyres-up.wav",
         {{0.14, 0.34, "after"},
          {0.34, 0.72, "the"},
          {0.72, 0.82, "bikes."},
          {1.32, 1.46, "Pump"},
          {1.96, 2.12, "the"},
          {2.12, 2.34, "tears"},
          {2.34, 2.48, "up."},
          {3.19, 3.41, "And"},
          {3.52, 3.77, "pump"},
          {3.90, 4.16, "the"},
          {4.16, 4.42, "tears"},
          {4.42, 4.49, "up"},
          {4.78, 4.96, "before"},
          {4.96, 5.22, "a"},
          {5.22, 5.56, "long"},
          {5.56, 5.78, "ride."}},
         {1.32, 2.49},
         3.19},
    };
    cortados_hasta_lo_que_queda(tomas);
}

TEST(Limpieza, WordsSaidWholeAndSaidAgainAfterALinkingWordAreNoStartGivenUp) {
    // «They sell it, but they sell it early.», heard with a pause after «but»: the first clause
    // and its «but», 0.50 s of kept speech, were cut as a start given up; so was «He cleans them
    // and», heard with no comma, 0.93 s. The words said again were said whole, and the word that
    // only links the next clause to them says that the speaker goes on from them.
    const std::pair<const char*, const char*> casos[] = {
        {"Right. They sell it, but _ they sell it early.", ""},
        {"Bien. Lo probamos, y _ lo probamos otra vez.", ""},
        {"Right. He cleans them and _ he cleans them again.", ""},
        // A start given up on a word that waits for more is one still.
        {"Right. They sell the, _ they sell it early.",
         "[They sell the,] Arranque fallido: «They sell the,» y vuelve a empezar con «they sell "
         "it»"},
    };
    esperar_cortes(casos);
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

TEST(Limpieza, ANewStartThatLeavesOutTheWordsLinkingTheOldOneTakesThemWithIt) {
    // They open the phrase left, so the cut's edges lie where the phrase opens and where the new
    // one does; any other word before those said again stays.
    const std::pair<const char*, const char*> casos[] = {
        {"Right. And then you should, then you should add salt",
         "[And then you should,] «then you should,» dicho dos veces seguidas: se queda la última "
         "toma"},
        {"Right. So what you want to do, what you want is this",
         "[So what you want to do,] Arranque fallido: «what you want to do,» y vuelve a empezar "
         "con «what you want is»"},
        {"Right. He went to the, to the shop",
         "[to the,] «to the,» dicho dos veces seguidas: se queda la última toma"},
        {"Right. But what you want to do, what you want is this",
         "[what you want to do,] Arranque fallido: «what you want to do,» y vuelve a empezar con "
         "«what you want is»"},
        {"Right. And then, then you add salt",
         "[then,] «then,» dos veces seguidas: se queda la última"},
        {"Right. And, then you should, then you should add salt",
         "[then you should,] «then you should,» dicho dos veces seguidas: se queda la última "
         "toma"},
    };
    for (const auto& [texto, esperado] : casos) EXPECT_EQ(cortes(texto), esperado) << texto;

    // «And then you should, then you should add salt.», each telling one run of voice: no quiet
    // parts «And» from «then», so a cut from «then» would give up all its voice.
    const auto toma = tonos({{0.3, callada, callada},
                             {1.2, 0, 0},
                             {0.6, callada, callada},
                             {1.5, 0, 0},
                             {0.5, callada, callada}});
    Transcripcion transcripcion;
    const char* palabras[] = {"And", "then",   "you", "should,", "then",
                              "you", "should", "add", "salt."};
    for (size_t k = 0; k < std::size(palabras); ++k) {
        const double t = 0.3 + 0.3 * static_cast<double>(k) + (k >= 4 ? 0.6 : 0);
        transcripcion.palabras.push_back({t, t + 0.3, palabras[k]});
    }
    const auto silencios = silencios::detectar(toma, 16000, {});
    const auto propuestas = limpieza::analizar(&silencios, &transcripcion, {});
    ASSERT_EQ(cuantas(propuestas, TipoPropuesta::Repeticion), 1);
    const Propuesta& corte =
        *std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
    EXPECT_LE(corte.t0, 0.3);
    EXPECT_GE(corte.t1, 1.5);
    EXPECT_LE(corte.t1, 2.1);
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
    // shed. / …in the new barn.».
    const ArranqueDejado tomas[] = {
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

TEST(Limpieza, ARepetitionIsNotProposedWhereItsWordsRunOnIntoThoseKeptOverVoiceNoWordHolds) {
    // «en el vivero», with «el» heard twice: the second over the voice of «vivero», or said again.
    const struct {
        const char* nombre;
        std::initializer_list<std::tuple<double, double, double>> toma;
        double otra_vez;  // where the second «el» is put
        bool propuesta;
    } casos[] = {
        {"a word that no voice tells from the next",
         {{0.3, callada, callada}, {1.5, 0, 0}},
         1,
         false},
        {"said again after a pause",
         {{0.3, callada, callada},
          {0.08, 0, 0},
          {0.05, callada, callada},
          {0.04, 0, 0},
          {0.53, callada, callada},
          {0.8, 0, 0}},
         1,
         true},
        {"said again at once",
         {{0.3, callada, callada},
          {0.08, 0, 0},
          {0.05, callada, callada},
          {0.04, 0, 0},
          {0.05, callada, callada},
          {1.28, 0, 0}},
         0.52,
         true},
        // No quiet parts the first «el» from «en»: a cut there would take some of either.
        {"said again at once, in one run of voice with the word before",
         {{0.3, callada, callada}, {1.5, 0, 0}},
         0.47,
         false},
    };
    for (const auto& [nombre, piezas, otra_vez, propuesta] : casos) {
        std::vector<float> toma = tonos(piezas);
        const auto pausa = tonos({{0.5, callada, callada}});
        toma.insert(toma.end(), pausa.begin(), pausa.end());
        const Transcripcion transcripcion{.palabras = {{0.3, 0.4, "en"},
                                                       {0.4, 0.47, "el"},
                                                       {otra_vez, otra_vez + 0.07, "el"},
                                                       {otra_vez + 0.07, 1.8, "vivero."}}};
        EXPECT_EQ(propuestas_de(TipoPropuesta::Repeticion, toma, transcripcion), propuesta ? 1 : 0)
            << nombre;
    }
}

TEST(Limpieza, AWordHeardTwiceIsNoRepetitionWhereNoBreakPartsItsTellings) {
    // «a mano, pieza a pieza.» heard as «a mano, pieza pieza.»: the «a» runs into the last sound
    // of the first «pieza», and only the closure of the second «p» parts the two, between the
    // soft end of the «a» and the burst of the «p», each 30 dB under the vowels. A word said
    // again after a break between words is cut, unless this speaker's closures within words, in
    // «mano» here, are as long as that break. Words said again, two or more, were taken again:
    // «a mano, en la mesa en la mesa.», the last words said again at once to end the phrase,
    // parted from the first telling by any break, but not by none.
    const std::vector<const char*> pieza{"pieza"}, en_la_mesa{"en", "la", "mesa"};
    const struct {
        const char* nombre;
        const std::vector<const char*>& dichas;  // the words of each telling
        double entre;                            // s of quiet between the two tellings
        double suave;                            // s of soft sound on either side of it
        double en_la_palabra;                    // s of closure within «mano»
        bool propuesta;
    } casos[] = {
        {"parted only by a closure", pieza, 0.03, 0.015, 0, false},
        {"parted by a break", pieza, 0.06, 0, 0, true},
        {"parted by no more than a closure of this speaker's", pieza, 0.06, 0, 0.08, false},
        {"words parted by no more than a closure of this speaker's", en_la_mesa, 0.06, 0, 0.08,
         true},
        {"words run on with no break", en_la_mesa, 0, 0, 0.08, false},
    };
    for (const auto& [nombre, dichas, entre, suave, en_la_palabra, propuesta] : casos) {
        const auto toma = tonos({{0.3, callada, callada},
                                 {0.25, 0, 0},
                                 {en_la_palabra, callada, callada},
                                 {0.25 - en_la_palabra, 0, 0},
                                 {0.2, callada, callada},
                                 {0.3, 0, 0},
                                 {suave, 30, 30},
                                 {entre, callada, callada},
                                 {suave, 30, 30},
                                 {0.3, 0, 0},
                                 {0.5, callada, callada}});
        Transcripcion transcripcion{.palabras = {{0.3, 0.4, "a"}, {0.4, 0.8, "mano,"}}};
        const double largo = 0.3 / static_cast<double>(dichas.size());
        for (const double desde : {1.0, 1.3 + entre + 2 * suave}) {
            for (size_t k = 0; k < dichas.size(); ++k) {
                const double t = desde + largo * static_cast<double>(k);
                transcripcion.palabras.push_back({t, t + largo, dichas[k]});
            }
        }
        transcripcion.palabras.back().texto += ".";
        EXPECT_EQ(propuestas_de(TipoPropuesta::Repeticion, toma, transcripcion), propuesta ? 1 : 0)
            << nombre;
    }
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

TEST(Limpieza, ARepetitionIsProposedOnlyWhereItsTwoTellingsSoundAlike) {
    using namespace vocales;
    const struct {
        const char* nombre;
        std::vector<Vocal> segunda;  // what is said where «la casa» is heard again
        double largo_de_la_segunda;  // that the words are given
        bool propuesta;
    } casos[] = {
        {"said twice, a little faster", {a, e, o}, 0.33, true},
        {"heard twice, said once", {i, u, i}, 0.33, false},
        // Words packed into less than they take, at the start of the voice after a pause, are
        // told by that voice: as long as the first telling, and at a pace not known.
        {"heard twice, said once, placed on less voice than it takes", {i, u, i}, 0.1, false},
        {"said twice, placed on less voice than it takes", {a, e, o}, 0.1, true},
        // Its words run on into the next, whose sounds the first telling does not hold: what
        // sets them apart there is no other voice.
        {"said twice, its words given more voice than it takes", {a, e, o}, 0.57, true},
    };
    for (const auto& [nombre, segunda, largo_de_la_segunda, propuesta] : casos) {
        const auto [con_timbre, sin_timbre] = repeticiones_en_la_casa(segunda, largo_de_la_segunda);
        EXPECT_EQ(con_timbre, propuesta ? 1 : 0) << nombre;
        // Without a timbre, the words alone tell.
        EXPECT_EQ(sin_timbre, 1) << nombre;
    }
}

TEST(Limpieza, TwoTellingsAreComparedWhereTheirVoiceStartsAfterAPause) {
    // «Today we need to, today we fix a flat tyre.», one voice, where the recogniser put the new
    // start 0.2 s after its voice starts, on the end of its second sound and on the words after
    // it. Compared there, the two tellings sounded more unlike than the voice's other speech (1.6
    // times), or, where the words after them hold one sound, as said by another throat, and the
    // false start was kept. Said by another voice, it stays kept.
    using namespace vocales;
    const std::vector<Vocal> varias{i, u, a, e}, iguales{u, u, u, u};
    const struct {
        double tarde;  // s from where the new start's voice starts to where its words are put
        double tono;   // Hz of the new start; the first is said at 120
        std::vector<Vocal> despues;  // the sounds of the words after those said again
        bool propuesta;
    } casos[] = {{0, 120, varias, true},
                 {0.2, 120, varias, true},
                 {0.2, 120, iguales, true},
                 {0.2, 190, varias, false}};
    for (const auto& [tarde, tono, despues, propuesta] : casos) {
        Dicha dicha;
        dicha.callar(0.3);
        dicha.decir(std::array{a, e, o, u, i}, 0.12, 120);
        dicha.callar(0.5);
        dicha.decir(std::array{a, e, o}, 0.12, tono);
        dicha.decir(despues, 0.12, tono);
        dicha.callar(0.5);
        const double b = 1.4 + tarde;
        const Transcripcion transcripcion{.palabras = {{0.3, 0.54, "Today"},
                                                       {0.54, 0.66, "we"},
                                                       {0.66, 0.78, "need"},
                                                       {0.78, 0.9, "to,"},
                                                       {b, b + 0.12, "today"},
                                                       {b + 0.12, b + 0.4, "we"},
                                                       {b + 0.4, 2.12, "fix"},
                                                       {2.12, 2.18, "a"},
                                                       {2.18, 2.24, "flat"},
                                                       {2.24, 2.4, "tyre."}}};
        EXPECT_EQ(propuestas_de(TipoPropuesta::Repeticion, dicha.toma, transcripcion, true),
                  propuesta ? 1 : 0)
            << tarde << " s late, at " << tono << " Hz";
    }
}

TEST(Limpieza, ASecondTellingSpreadOverWhatItGoesOnToIsComparedForAsLongAsTheFirst) {
    // «The lamp. The lamp turns once…», one voice, where the recogniser put the second «lamp» on
    // «turns» and packed the words after it: laid on all the voice that its words were put on,
    // the second telling was said three times as slowly as the first and held other sounds, and
    // the false start was kept. One speaker says the same words again at about the same pace:
    // the second holds as much voice after the pause as the first. Said by another voice, it
    // stays kept.
    using namespace vocales;
    for (const auto& [tono, propuesta] : {std::pair{120.0, 1}, std::pair{190.0, 0}}) {
        Dicha dicha;
        dicha.callar(0.3);
        dicha.decir(std::array{a, e, o}, 0.12, 120);
        dicha.callar(0.5);
        dicha.decir(std::array{a, e, o}, 0.12, tono);
        dicha.decir(std::array{u, i, u, i, e, o, u}, 0.12, tono);
        dicha.callar(0.5);
        const Transcripcion transcripcion{.palabras = {{0.3, 0.42, "The"},
                                                       {0.42, 0.66, "lamp."},
                                                       {1.16, 1.28, "The"},
                                                       {2.0, 2.2, "lamp"},
                                                       {2.2, 2.28, "turns"},
                                                       {2.28, 2.36, "once."}}};
        EXPECT_EQ(propuestas_de(TipoPropuesta::Repeticion, dicha.toma, transcripcion, true),
                  propuesta)
            << tono << " Hz";
    }
}

TEST(Limpieza, ASecondTellingPutOnTheVoiceOfTheFirstStartsAfterThePauseThatEndsIt) {
    // «Loosen the, loosen the knot…» at a take's start, one voice, where the recogniser packed the
    // first telling's words into its first syllable and put the second «loosen» on the rest of
    // its voice: the two tellings, laid on their words, were compared as one stretch of voice with
    // the pause after it, and the false start was kept. The pause that ends the voice the first
    // telling's words start in parts the tellings, and the cut runs up to it. Said by another
    // voice, it stays kept, and so it does where a word kept before it was put on the start of
    // that voice: which of it is the first telling's is not known, and a cut from the break
    // between its words would leave half of them («the line tight.» cut from within «line»).
    using namespace vocales;
    const struct {
        double tono;  // Hz of the second telling; the first is said at 120
        bool antes;   // a word kept before the first telling is put on the start of its voice
        bool propuesta;
    } casos[] = {{120, false, true}, {190, false, false}, {120, true, false}};
    for (const auto& [tono, antes, propuesta] : casos) {
        Dicha dicha;
        dicha.callar(0.3);
        dicha.decir(std::array{u, e}, 0.12, 120);
        dicha.callar(0.05);
        dicha.decir(std::array{a, e}, 0.12, 120);
        dicha.callar(0.35);
        dicha.decir(std::array{u, e, a, e}, 0.12, tono);
        dicha.decir(std::array{o, i, a}, 0.12, tono);
        dicha.callar(0.5);
        Transcripcion transcripcion{.palabras = {{0.3, 0.38, "Loosen"},
                                                 {0.38, 0.44, "the,"},
                                                 {0.5, 0.83, "loosen"},
                                                 {1.18, 1.35, "the"},
                                                 {1.35, 1.66, "knot"},
                                                 {1.66, 1.85, "slips"},
                                                 {1.85, 2.02, "out."}}};
        if (antes) {
            transcripcion.palabras.insert(transcripcion.palabras.begin(), {0.26, 0.44, "Now"});
            transcripcion.palabras[1] = {0.44, 0.47, "Loosen"};
            transcripcion.palabras[2] = {0.47, 0.5, "the,"};
        }
        const auto silencios = silencios::detectar(dicha.toma, 16000, {});
        const auto timbre = timbre::de(dicha.toma, 16000);
        const auto propuestas = limpieza::analizar(&silencios, &transcripcion, {}, &timbre);
        const auto corte =
            std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
        EXPECT_EQ(corte != propuestas.end(), propuesta)
            << tono << " Hz" << (antes ? ", after a word" : "");
        if (corte != propuestas.end()) {
            EXPECT_LE(corte->t0, 0.3) << "the first telling's voice is cut whole";
            EXPECT_GE(corte->t1, 0.83) << "the first telling's voice is cut whole";
            EXPECT_LE(corte->t1, 1.18) << "the telling kept is not cut";
        }
    }
}

TEST(Limpieza,
     ASecondTellingPutOnTheVoiceOfAFirstRunOnFromTheWordsBeforeIsOneOfItsOwnAfterThePause) {
    // «…tiene que llegar hasta las raíces hasta las raíces. Las malas hierbas se quitan a
    // mano.», the retake said on at once after the words before it and the telling kept at once
    // after it, heard with «llegar» over the first telling, the first telling's words on the
    // telling kept and the kept words after the pause over the next sentence: read as a second
    // telling put on the voice of the first, the telling kept was cut whole (0.72 s). The voice
    // after the pause runs on far longer than a telling of the words: it is no telling of its own.
    // «Las piezas se pintan a mano, a mano.», heard with the second «a» on the end of the first
    // telling, is cut still: what follows the pause stops as soon as a telling would.
    using namespace vocales;
    {
        Dicha dicha;
        dicha.callar(0.3);
        dicha.decir(std::array{e, a, u, a, i, e}, 0.12, 120);
        dicha.callar(0.05);
        dicha.decir(std::array{a, a, a, a, i, e}, 0.12, 120);
        dicha.callar(0.05);
        dicha.decir(std::array{a, a, a, a, i, e}, 0.12, 120);  // the telling kept, 1.84–2.56 s
        dicha.callar(0.5);
        dicha.decir(std::array{a, a, a, a, i, e, a, o, e, i, a, o}, 0.12, 120);
        dicha.callar(0.5);
        const Transcripcion transcripcion{.palabras = {{0.3, 0.5, "El"},
                                                       {0.5, 0.7, "agua"},
                                                       {0.7, 0.85, "tiene"},
                                                       {0.85, 0.95, "que"},
                                                       {0.95, 1.8, "llegar"},
                                                       {1.84, 2.1, "hasta"},
                                                       {2.1, 2.2, "las"},
                                                       {2.2, 2.4, "raíces,"},
                                                       {2.4, 2.56, "hasta"},
                                                       {3.06, 3.2, "las"},
                                                       {3.2, 3.4, "raíces."},
                                                       {3.4, 3.55, "Las"},
                                                       {3.55, 3.75, "malas"},
                                                       {3.75, 4.02, "hierbas"},
                                                       {4.02, 4.2, "se"},
                                                       {4.2, 4.35, "quitan"},
                                                       {4.35, 4.4, "a"},
                                                       {4.4, 4.5, "mano."}}};
        for (const Propuesta& propuesta : propuestas_con_timbre(dicha, transcripcion)) {
            if (propuesta.tipo != TipoPropuesta::Repeticion) continue;
            const double de_lo_que_queda =
                std::max(0.0, std::min(propuesta.t1, 2.56) - std::max(propuesta.t0, 1.84));
            EXPECT_LE(de_lo_que_queda, 0.25)
                << propuesta.texto << " " << propuesta.t0 << "–" << propuesta.t1;
        }
    }
    Dicha dicha;
    dicha.callar(0.3);
    dicha.decir(std::array{a, e, a, e, i, a}, 0.12, 120);
    dicha.callar(0.05);
    dicha.decir(std::array{a, a, o}, 0.12, 120);  // the telling given up, 1.07–1.43 s
    dicha.callar(0.3);
    dicha.decir(std::array{a, a, o}, 0.12, 120);  // the telling kept, 1.73–2.09 s
    dicha.callar(0.8);
    dicha.decir(std::array{i, e, e, e, o, i, i, o}, 0.12, 120);
    dicha.callar(0.5);
    const Transcripcion transcripcion{.palabras = {{0.3, 0.45, "Las"},
                                                   {0.45, 0.7, "piezas"},
                                                   {0.7, 0.8, "se"},
                                                   {0.8, 1.05, "pintan"},
                                                   {1.1, 1.2, "a"},
                                                   {1.2, 1.3, "mano,"},
                                                   {1.3, 1.43, "a"},
                                                   {1.73, 2.09, "mano."},
                                                   {2.89, 3.1, "¿Quién"},
                                                   {3.1, 3.2, "le"},
                                                   {3.2, 3.5, "enseñó"},
                                                   {3.5, 3.6, "el"},
                                                   {3.6, 3.85, "oficio?"}}};
    const auto propuestas = propuestas_con_timbre(dicha, transcripcion);
    const auto corte = std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
    ASSERT_NE(corte, propuestas.end());
    EXPECT_GE(corte->t0, 1.0);
    EXPECT_LE(corte->t0, 1.1) << "the telling given up is cut whole";
    EXPECT_GE(corte->t1, 1.43) << "the telling given up is cut whole";
    EXPECT_LE(corte->t1, 1.73) << "the telling kept is not cut";
}

TEST(Limpieza, AShortRetakeIsComparedOnAllTheVoiceItsWordsLieOnBetweenPauses) {
    // «…is enough, or so, or so I think.», one voice: a retake of the last words only, where the
    // recogniser put its words 0.2 s after their voice starts and ended them where it stops.
    // Moved to where that voice starts as long as it was put, the first telling held little but
    // its «or», drawn out and raised, and sounded further in pitch from the retake than one
    // speaker's tellings lie: the retake was kept. Nor was its start found after a pause as short
    // as a breath, 0.2 s: left where it was put, it held its «so,» alone, falling to the comma.
    // Laid from where its voice starts to where it stops, it holds both words, as the retake
    // does. Said by another voice, it stays kept.
    using namespace vocales;
    const struct {
        double pausa;  // s before the first telling
        double tarde;  // s from where the first telling's voice starts to where its words are put
        std::pair<double, double> o, so;  // the pitch and length of each of its syllables
        double tono;                      // Hz of the retake
        bool propuesta;
    } casos[] = {{0.4, 0, {160, 0.2}, {120, 0.25}, 120, true},
                 {0.4, 0.2, {160, 0.2}, {120, 0.25}, 120, true},
                 {0.4, 0.2, {160, 0.2}, {120, 0.25}, 190, false},
                 {0.2, 0.2, {120, 0.25}, {92, 0.2}, 120, true}};
    for (const auto& [pausa, tarde, or_, so, tono, propuesta] : casos) {
        std::vector<float> toma;
        const auto decir = [&](const Vocal& vocal, double segundos, double a_tono = 120) {
            const auto sonido = silaba(vocal, segundos, a_tono);
            toma.insert(toma.end(), sonido.begin(), sonido.end());
        };
        const auto callar = [&](double segundos) {
            const auto hum = apoyo::seno(200, segundos, 0.001f, 16000, 1);
            toma.insert(toma.end(), hum.begin(), hum.end());
        };
        callar(0.3);
        for (const Vocal& vocal : {a, e, i, u}) decir(vocal, 0.12);
        callar(pausa);
        decir(o, or_.second, or_.first);
        decir(i, so.second, so.first);
        callar(0.4);
        decir(o, 0.1, tono);
        decir(i, 0.1, tono);
        for (const Vocal& vocal : {a, e, u}) decir(vocal, 0.12, tono);
        callar(0.5);
        const double voz = 0.78 + pausa, b = voz + tarde, fin = voz + 0.45, otra = fin + 0.4;
        const Transcripcion transcripcion{.palabras = {{0.3, 0.54, "Oil"},
                                                       {0.54, 0.66, "is"},
                                                       {0.66, 0.78, "enough,"},
                                                       {b, b + 0.12, "or"},
                                                       {b + 0.12, fin, "so,"},
                                                       {otra, otra + 0.1, "or"},
                                                       {otra + 0.1, otra + 0.2, "so"},
                                                       {otra + 0.2, otra + 0.44, "I"},
                                                       {otra + 0.44, otra + 0.56, "think."}}};
        EXPECT_EQ(propuestas_de(TipoPropuesta::Repeticion, toma, transcripcion, true),
                  propuesta ? 1 : 0)
            << pausa << " s of pause, " << tarde << " s late, at " << tono << " Hz";
    }
}

TEST(Limpieza, TwoTellingsAreThoseThatTheAudioPartsByAPauseWhereTheWordsDoNot) {
    // «Today we, today we plant a garden.», where the recogniser ran «we,» on over the pause and
    // onto the telling kept, and put that telling's words late, or packed them there, or put
    // «we,» on the start of the telling kept and its own words after it, or, over a hiss, put
    // all the words late: laid on those times, the stretches compared held the pause, the end of
    // one telling and the start of the other, or no pause parted the words from the voice
    // around them, and the false start was kept («Today we,», «Fill it with,», «Water the,»,
    // «When it cools,» of unseen takes). The voice parts the tellings where the speaker stopped,
    // and the cut ends in that pause. Said by another voice, it stays kept; and where a longer
    // pause lies within what the words give the first telling, as where the other speaker asked
    // the words back, unwritten («A las siete, antes que nadie. ¿Antes que nadie? Antes que
    // nadie, sí.», heard as three tellings), the audio shows no two tellings, whatever the pitch
    // says, and nothing is cut. A first telling that runs on from the words before it after a
    // breath shorter than a pause, as who says again the last words of a sentence does, «Each
    // hive holds a queen. A queen and…», with its first word put on the tail of the word before
    // it (the «a queen.», «in August.» of unseen takes), starts where that breath ends, though
    // the word before was run on over it and the first telling's words put after it («Wipe each
    // link with a rag. With a rag until it shines.» of an unseen take, heard with «link» over the
    // breath: laid on its words, the first telling lacked its first sound, and sounded like
    // another throat's). And
    // where the first telling's last word was run on far over a telling kept said in one breath,
    // so that the words give the two tellings middles within one run of voice («In a storm, in a
    // storm the whole tower hums.»), the pause between them is looked for where the voice parts
    // them. So too where it was run on over the whole telling kept, and that telling's words put
    // on what it goes on to after a break shorter than a pause («of all. of all, with a strong
    // thread.» of an unseen take, heard with the first «all» over the second). And where the
    // first telling's words were put further into its voice than a syllable, just after a closure
    // within it («ninety steps.» of an unseen take), the cut starts where that voice starts after
    // its pause, not at the closure.
    using namespace vocales;
    const struct {
        const char* nombre;
        double tarde;   // s that all the words are put after their voice
        double tono;    // Hz of the telling kept; the first is said at 120
        float siseo;    // of a hiss over the whole take
        double paso;    // s that each word of the telling kept is given
        bool encima;    // «we,» put on the start of the telling kept, said without breaks
        bool pregunta;  // the words asked back in the pause, unwritten, at the same pitch
        bool seguida;   // words said 0.09 s before the first telling, which runs on from them
        bool corrida;   // «we,» run on 0.84 s over a longer telling kept, said without breaks
        bool partida;   // «we,» run on over the telling kept, parted by 0.18 s from what follows
        bool dentro;    // «Today we plant,», its words put 0.5 s into its voice, up to its end
        bool sobre;  // the word before run on over the breath, «today» put 0.09 s into its voice
        bool propuesta;
    } casos[] = {{"the first telling's last word run on over the pause", 0, 120, 0, 0.17, false,
                  false, false, false, false, false, false, true},
                 {"the same, by another voice", 0, 190, 0, 0.17, false, false, false, false, false,
                  false, false, false},
                 {"all the words late, over a hiss", 0.3, 120, 0.01f, 0.17, false, false, false,
                  false, false, false, false, true},
                 {"the words kept packed, over a hiss", 0, 120, 0.01f, 0.03, false, false, false,
                  false, false, false, false, true},
                 {"the first telling's words put far into its voice, after a closure", 0, 120, 0,
                  0.14, false, false, false, false, false, true, false, true},
                 {"the last word put on the telling kept", 0, 120, 0, 0.09, true, false, false,
                  false, false, false, false, true},
                 {"a longer pause within the first telling", 0, 120, 0, 0.17, false, true, false,
                  false, false, false, false, false},
                 {"the first telling run on from the words before it", 0, 120, 0, 0.17, false,
                  false, true, false, false, false, false, true},
                 {"the same, the word before run on over the breath", 0, 120, 0, 0.17, false, false,
                  true, false, false, false, true, true},
                 {"the last word run on far over the telling kept", 0, 120, 0, 0.09, false, false,
                  false, true, false, false, false, true},
                 {"the last word run on over the telling kept, its words put after it", 0, 120, 0,
                  0.17, false, false, false, false, true, false, false, true},
                 {"the same, its words put after it, by another voice", 0, 190, 0, 0.17, false,
                  false, false, false, true, false, false, false}};
    for (const auto& [nombre, tarde, tono, siseo, paso, encima, pregunta, seguida, corrida, partida,
                      dentro, sobre, propuesta] : casos) {
        std::vector<float> toma;
        const auto poner = [&](const std::vector<float>& sonido) {
            toma.insert(toma.end(), sonido.begin(), sonido.end());
        };
        const auto callar = [&](double segundos) {
            poner(apoyo::seno(200, segundos, 0.001f, 16000, 1));
        };
        const auto decir = [&](std::initializer_list<Vocal> vocales, double a_tono) {
            for (const Vocal& vocal : vocales) poner(silaba(vocal, 0.12, a_tono));
        };
        callar(0.3);
        // «Now then», 0.3 to 0.78, and 0.09 s of breath: the rest comes that much later.
        const double luego = seguida ? 0.57 : 0;
        if (seguida) {
            decir({o, u, e, i}, 120);
            callar(0.09);
        }
        // «Today we,», 0.3 to 0.66; or «Today we plant,», to 1.22, one long sound with a closure.
        const double mas = dentro ? 0.56 : 0;
        if (dentro) {
            poner(silaba(a, 0.4, 120));
            callar(0.06);
            poner(silaba(a, 0.46, 120));
        } else {
            decir({a, e, o}, 120);
        }
        callar(0.4);
        if (pregunta) {
            decir({a, e, o}, 120);  // 1.06 to 1.42
            callar(0.3);
        }
        const double queda = (pregunta ? 1.72 : 1.06) + luego + mas;
        // «today we plant a garden.», its words parted by short breaks, as speech is.
        if (dentro) poner(silaba(a, 0.92, tono));
        for (const Vocal& vocal : {a, e, o, i, u, a, e}) {
            if (dentro && vocal != e) continue;
            decir({vocal}, tono);
            if (!encima && !corrida) callar(partida && vocal == o ? 0.18 : 0.05);
        }
        if (corrida) decir({o, i, u, a, e}, tono);  // «the whole tower hums.»
        callar(0.5);
        for (size_t k = 0; k < toma.size(); ++k) toma[k] += siseo * (k % 2 == 0 ? 1.0f : -1.0f);
        const double d = tarde + luego, b = queda + (encima      ? 0.39
                                                     : corrida   ? 0.84
                                                     : partida   ? 0.64
                                                     : tarde > 0 ? tarde
                                                                 : 0.25);
        Transcripcion transcripcion{
            .palabras = {{0.3 + d, 0.48 + d, "Today"}, {0.48 + d, b, "we,"}}};
        if (seguida)
            transcripcion.palabras = {
                {0.3, 0.5, "Now"}, {0.5, 0.76, "then"}, {0.76, 1.05, "today"}, {1.05, b, "we,"}};
        if (sobre)
            transcripcion.palabras = {
                {0.3, 0.5, "Now"}, {0.5, 0.96, "then"}, {0.96, 1.1, "today"}, {1.1, b, "we,"}};
        if (encima)
            transcripcion.palabras = {{0.3, 0.66, "Today"}, {queda + 0.04, queda + 0.19, "we,"}};
        if (dentro)
            transcripcion.palabras = {
                {0.8, 0.94, "Today"}, {0.94, 1.08, "we"}, {1.08, 1.22, "plant,"}};
        double t = b;
        for (const char* palabra : {"today", "we", "plant", "a", "garden."}) {
            transcripcion.palabras.push_back({t, t + paso, palabra});
            t += paso;
        }
        const auto propuestas = propuestas_con_timbre(toma, transcripcion, siseo > 0);
        const size_t hechas = cuantas(propuestas, TipoPropuesta::Repeticion);
        EXPECT_EQ(hechas, propuesta ? 1 : 0) << nombre;
        if (!propuesta || hechas != 1) continue;
        const auto& corte =
            *std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
        EXPECT_LE(corte.t0, 0.31 + luego) << nombre;
        EXPECT_GE(corte.t0, seguida ? 0.78 : 0) << nombre;
        EXPECT_GE(corte.t1, 0.66 + luego + mas) << nombre;
        EXPECT_LE(corte.t1, queda) << nombre;
    }
}

TEST(Limpieza, WordsMisheardAlikeOverNoiseAreNoRepetition) {
    // Over a noise near the voice the recogniser heard two stretches of other speech as the same
    // words, and the noise under both brought their sound near enough to pass for one telling said
    // again: the first was cut as given up. The second was heard only doubtfully, or surely where
    // the audio parts two voices' tellings by a pause and the voice so parted sounds less alike,
    // or where it does not part a start given up from what follows. The retake planted before
    // them is still cut.
    struct Caso {
        std::string archivo;
        std::vector<proyecto::Palabra> palabras;
        proyecto::Tramo dicha;                 // the sentence kept that was cut
        std::vector<proyecto::Tramo> dejadas;  // tellings given up
    };
    const Caso casos[] = {
        // «…con agua tibia, con agua tibia. Si se seca, si se seca, el barro se rompe enseguida.
        // El horno calienta las piezas…», heard «el bau se compensa en iba, el bau se alimenta
        // las fiesas»: 1.17 s of kept speech.
        {"el-barro-se-rompe.wav",
         {{0.10, 0.30, "Las", 0.59f},      {0.30, 0.60, "manos", 0.69f},
          {0.60, 0.75, "se", 0.39f},       {0.81, 1.02, "sientan", 0.57f},
          {1.02, 1.34, "revan", 0.14f},    {1.34, 1.66, "mojadas,", 0.93f},
          {2.24, 2.35, "con", 0.79f},      {2.48, 2.64, "agua", 0.37f},
          {2.64, 2.68, "a", 0.20f},        {2.68, 2.95, "tívia,", 0.35f},
          {3.36, 3.60, "con", 0.98f},      {3.60, 3.70, "agua", 0.99f},
          {3.76, 3.84, "a", 0.99f},        {3.84, 4.10, "tívia,", 0.99f},
          {4.74, 4.90, "si", 0.68f},       {4.90, 5.19, "se", 0.97f},
          {5.19, 5.33, "seta,", 0.67f},    {5.60, 5.76, "si", 0.94f},
          {5.76, 5.83, "se", 1.00f},       {6.02, 6.16, "seta,", 0.99f},
          {6.38, 6.52, "el", 0.88f},       {6.52, 6.72, "bau", 0.99f},
          {6.72, 6.96, "se", 0.61f},       {6.96, 7.30, "compensa", 0.44f},
          {7.30, 7.44, "en", 0.40f},       {7.44, 7.53, "iba,", 0.19f},
          {8.16, 8.24, "el", 0.85f},       {8.24, 8.56, "bau", 0.58f},
          {8.56, 8.70, "se", 0.34f},       {8.70, 9.08, "alimenta", 0.54f},
          {9.12, 9.26, "las", 0.66f},      {9.26, 9.84, "fiesas", 0.60f},
          {9.84, 10.20, "durante", 0.87f}, {10.20, 10.30, "toda", 0.63f},
          {10.30, 10.62, "la", 1.00f},     {10.62, 10.90, "noche,", 1.00f}},
         {5.50, 7.47},
         {{2.11, 2.96}}},
        // «…aunque nunca se sabe. ¿Qué le diría a alguien que quiere abrir una panadería? Que
        // duerma bien antes…», heard «que no era la vida, que no era la vida, que no era…»: 0.94 s
        // of kept speech.
        {"que-le-diria.wav",
         {{0.30, 0.62, "hija", 0.72f},     {0.62, 0.87, "estudia", 0.80f},
          {0.88, 0.95, "me", 0.47f},       {1.10, 1.32, "disima", 0.58f},
          {1.32, 1.44, "en", 0.77f},       {1.44, 1.50, "la", 0.92f},
          {1.78, 1.96, "capital,", 0.83f}, {2.62, 2.70, "pues,", 0.81f},
          {2.93, 3.00, "no", 0.89f},       {3.17, 3.32, "creo", 0.94f},
          {3.32, 3.43, "que", 0.99f},      {3.49, 3.63, "muél", 0.32f},
          {3.73, 3.85, "va", 0.51f},       {3.85, 3.97, "a", 0.98f},
          {3.97, 4.18, "amasar,", 0.78f},  {4.61, 4.82, "aunque", 0.97f},
          {4.82, 5.08, "nunca", 0.78f},    {5.08, 5.32, "se", 0.97f},
          {5.32, 5.57, "sabe,", 0.96f},    {6.17, 6.30, "que", 0.13f},
          {6.30, 6.40, "no", 0.39f},       {6.40, 6.50, "era", 0.18f},
          {6.64, 6.79, "la", 0.12f},       {6.80, 7.11, "vida,", 0.05f},
          {7.29, 7.50, "que", 0.20f},      {7.50, 7.66, "no", 0.38f},
          {7.66, 7.88, "era", 0.90f},      {7.90, 8.06, "la", 0.25f},
          {8.06, 8.37, "vida,", 0.32f},    {8.40, 8.50, "que", 0.35f},
          {8.76, 8.92, "no", 0.65f},       {9.06, 9.15, "era", 0.97f},
          {9.15, 9.29, "bien", 0.45f},     {9.91, 10.08, "antes,", 0.93f},
          {10.60, 10.98, "porque", 0.69f}, {10.98, 11.18, "después", 0.88f},
          {11.18, 11.32, "no", 0.92f},     {11.32, 11.44, "va", 0.94f},
          {11.44, 11.66, "a", 1.00f},      {11.66, 11.75, "dormir,", 0.92f}},
         {6.16, 8.51},
         {}},
        // «…y el cobalto da el azul. ¿Enseña a gente joven? Enseño a gente joven los sábados…»,
        // two voices, heard without the question's mark, its first word put 0.4 s early on the
        // noise: 1.21 s of kept speech.
        {"ensena-a-gente-joven.wav",
         {{0.08, 0.37, "caliente,", 0.98f}, {0.66, 0.86, "ese", 0.37f},
          {0.86, 1.01, "es", 0.63f},        {1.01, 1.08, "el", 0.93f},
          {1.18, 1.36, "cobre", 0.61f},     {1.50, 1.58, "da", 0.56f},
          {1.58, 1.79, "y", 0.20f},         {1.86, 1.94, "el", 0.46f},
          {1.94, 1.98, "verde,", 0.78f},    {2.07, 2.14, "el", 0.95f},
          {2.22, 2.62, "cobaljo", 0.62f},   {2.62, 2.70, "da", 0.89f},
          {2.70, 2.76, "y", 0.82f},         {2.76, 3.08, "la", 0.61f},
          {3.46, 3.47, "azul,", 0.87f},     {3.90, 4.11, "ensena", 0.55f},
          {5.02, 5.30, "gente", 0.97f},     {5.30, 5.48, "joven,", 0.97f},
          {5.92, 6.62, "ensena", 0.96f},    {6.62, 6.82, "gente", 1.00f},
          {6.82, 7.14, "joven", 0.99f},     {7.14, 7.40, "los", 0.57f},
          {7.40, 7.67, "sábados,", 0.80f},  {8.10, 8.32, "bien", 0.25f},
          {8.32, 8.62, "en", 0.86f},        {8.62, 8.73, "muchos,", 0.99f}},
         {4.30, 5.51},
         {}},
        // «…twice as tall as a house. When the men, when the water rose, the men went home for
        // weeks.», heard «Then the man, then the water rose, the man then the poem…»: 1.11 s of
        // kept speech.
        {"when-the-water-rose.wav",
         {{0.27, 0.39, "Each", 0.97f},   {0.57, 0.91, "pole", 0.25f},
          {0.91, 1.33, "was", 0.99f},    {1.33, 1.68, "myself", 0.10f},
          {1.68, 1.82, "tall", 0.80f},   {1.89, 2.01, "as", 0.97f},
          {2.01, 2.27, "a", 0.93f},      {2.27, 2.51, "house,", 0.99f},
          {2.68, 3.12, "myself", 0.20f}, {3.12, 3.26, "tall", 1.00f},
          {3.31, 3.42, "as", 0.99f},     {3.42, 3.76, "a", 0.98f},
          {3.76, 4.14, "house.", 1.00f}, {4.81, 5.22, "Then", 0.75f},
          {5.22, 5.48, "the", 0.97f},    {5.48, 5.60, "man,", 0.53f},
          {5.98, 6.30, "then", 0.73f},   {6.30, 6.46, "the", 0.96f},
          {6.46, 6.88, "water", 0.99f},  {6.88, 7.15, "rose,", 0.98f},
          {7.44, 7.70, "the", 0.81f},    {7.70, 7.96, "man", 0.97f},
          {7.96, 8.10, "then", 0.77f},   {8.12, 8.36, "the", 0.76f},
          {8.36, 8.41, "poem", 0.38f},   {8.60, 9.01, "for", 0.84f},
          {9.02, 9.26, "weeks.", 1.00f}},
         {5.91, 9.12},
         {}}};
    for (const auto& [archivo, palabras, dicha, dejadas] : casos) {
        const auto propuestas = propuestas_en(archivo, palabras, true);
        for (const Propuesta& corte : propuestas) {
            if (corte.tipo != TipoPropuesta::Repeticion) continue;
            EXPECT_LE(std::min(corte.t1, dicha.hasta) - std::max(corte.t0, dicha.desde), 0.25)
                << archivo << " " << corte.t0;
        }
        for (const proyecto::Tramo& dejada : dejadas) {
            EXPECT_TRUE(std::ranges::any_of(propuestas,
                                            [&](const Propuesta& corte) {
                                                return corte.tipo == TipoPropuesta::Repeticion &&
                                                       std::min(corte.t1, dejada.hasta) -
                                                               std::max(corte.t0, dejada.desde) >=
                                                           0.8 * dejada.duracion();
                                            }))
                << archivo << " " << dejada.desde;
        }
    }
}

TEST(Limpieza, TwoClausesOfOneFormAreNoStartGivenUp) {
    // «Where the soil is deep, where the wind is low, the plants grow tall.», over noise: «deep,»
    // heard on the tail of «is», with no voice of its own, left a start of four words, half of
    // them said again, and the first clause was cut as given up, 0.89 s of kept speech. The
    // second says «is» again where the first said it, after the word it changes.
    const std::vector<proyecto::Palabra> palabras{
        {0.13, 0.25, "Where"}, {0.25, 0.41, "the"},   {0.41, 0.56, "soil"}, {0.64, 0.75, "is"},
        {0.75, 0.83, "deep,"}, {1.19, 1.33, "where"}, {1.33, 1.44, "the"},  {1.49, 1.64, "wind"},
        {1.67, 1.85, "is"},    {1.85, 1.92, "low,"},  {2.24, 2.35, "the"},  {2.54, 2.75, "plants"},
        {2.93, 3.24, "grow"},  {3.24, 3.38, "tall."}};
    EXPECT_EQ(cuantas(propuestas_en("where-the-soil.wav", palabras), TipoPropuesta::Repeticion), 0);
    // Heard with the noun of the first in both, the clauses share four words and change the last,
    // neither of which the voice bears out: it tells nothing of which was given up («If the cows
    // are calm,» lost 1.00 s of «…if the cows are loud, we feed them early.»).
    std::vector<proyecto::Palabra> mismo_nombre = palabras;
    mismo_nombre[7].texto = "soil";
    EXPECT_EQ(cuantas(propuestas_en("where-the-soil.wav", mismo_nombre), TipoPropuesta::Repeticion),
              0);
}

TEST(Limpieza, ClausesOfOneFormWhoseFirstLastWordWasPutOnTheTailOfTheOneBeforeAreNoStartGivenUp) {
    // Over noise, the first clause's last word heard on the tail of the one before, with no voice
    // of its own by its times: read as a word not said, the first clause was cut as a start given
    // up. Its voice holds as many syllables as the second's, so the word was said. And the
    // recogniser may write no mark after the second where the quiet still ends it.
    const std::pair<const char*, std::vector<proyecto::Palabra>> casos[] = {
        // «Where the sand is soft, where the sand is hard, the crabs dig.», processed (1.05 s).
        {"where-the-sand.wav",
         {{0.37, 0.54, "Where"},
          {0.70, 0.82, "the"},
          {0.82, 0.98, "sand"},
          {0.98, 1.02, "is"},
          {1.02, 1.06, "soft,"},
          {1.44, 1.59, "where"},
          {1.59, 1.68, "the"},
          {1.68, 1.94, "sand"},
          {1.94, 2.24, "is"},
          {2.24, 2.32, "hard,"},
          {2.67, 2.77, "the"},
          {3.02, 3.14, "crabs"},
          {3.14, 3.25, "dig."}}},
        // «While the rain is light, while the rain is heavy, the mill keeps working.», as recorded,
        // the second's last word longer than the first's (0.91 s).
        {"while-the-rain.wav",
         {{0.48, 0.64, "While"},
          {0.64, 0.80, "the"},
          {0.80, 0.92, "rain"},
          {0.92, 1.06, "is"},
          {1.06, 1.12, "night,"},
          {1.56, 1.70, "while"},
          {1.70, 1.84, "the"},
          {1.84, 1.98, "rain"},
          {1.98, 2.05, "is"},
          {2.24, 2.35, "heavy,"},
          {2.56, 2.66, "the"},
          {2.70, 2.97, "more"},
          {3.03, 3.46, "keeps"},
          {3.46, 3.94, "working."}}},
        // «Cuando el cielo está claro, cuando el cielo está gris, trabajamos dentro.», as recorded,
        // no mark after «gris» (1.42 s).
        {"cuando-el-cielo.wav",
         {{0.32, 0.53, "cuando"},
          {0.66, 0.73, "el"},
          {0.80, 0.98, "cielo"},
          {1.16, 1.58, "está"},
          {1.58, 1.63, "claro,"},
          {2.17, 2.38, "cuando"},
          {2.45, 2.67, "el"},
          {2.67, 2.89, "cielo"},
          {2.89, 3.05, "está"},
          {3.05, 3.21, "bris"},
          {3.84, 4.19, "trabajamos"},
          {4.34, 4.47, "dentro."}}},
    };
    for (const auto& [archivo, palabras] : casos)
        EXPECT_EQ(cuantas(propuestas_en(archivo, palabras), TipoPropuesta::Repeticion), 0)
            << archivo;
}

TEST(Limpieza, ClausesOfPlaceTimeOrConditionHeardOtherwiseAreNoStartGivenUp) {
    // «Donde la arena es fina, donde la arena es gruesa, crecen plantas distintas.», over noise,
    // processed, heard with «gruesa» as two words: the second clause ended a word further than
    // the first, which was cut as a start given up (1.03 s of kept speech); so was «Mientras el
    // sol está alto,» heard in a word more than the second (1.23 s). Said at the first's pace,
    // by the voice, the second still weighs one case against the other; one whose voice lasts
    // far longer is a start taken again, and cut still. «Where the stream is fast, where the
    // stream is slow,», heard «Weather's tree is fast, weather's tree is slow,», lost its word of
    // place and its first clause (1.13 s): two clauses that change only what they say of a thing
    // at one pace weigh one case against the other still; items that change their last word with
    // no verb before it, «con la tarjeta nueva, con la tarjeta vieja,», may be a word taken again.
    const std::tuple<const char*, const char*, double, size_t> casos[] = {
        {"donde la arena es fina,", "donde la arena es de gruesa,", 1.05, 0},
        {"mientras el sol está al pot,", "mientras el sol está bajo,", 0.95, 0},
        {"donde la arena es fina,", "donde la arena es de gruesa,", 1.6, 1},
        {"weather's tree is fast,", "weather's tree is slow,", 1.0, 0},
        {"weather's tree is fast,", "weather's tree is slow,", 1.6, 1},
        {"con la tarjeta nueva,", "con la tarjeta vieja,", 1.0, 1},
    };
    for (const auto& [primera, segunda, largo, propuestas] : casos) {
        const auto toma = tonos({{0.3, callada, callada},
                                 {1.0, 0, 0},
                                 {0.4, callada, callada},
                                 {largo, 0, 0},
                                 {0.4, callada, callada},
                                 {1.2, 0, 0},
                                 {0.5, callada, callada}});
        Transcripcion transcripcion;
        palabras_sobre(transcripcion, 0.3, 1.3, primera);
        palabras_sobre(transcripcion, 1.7, 1.7 + largo, segunda);
        palabras_sobre(transcripcion, 2.1 + largo, 3.3 + largo, "crecen plantas distintas.");
        EXPECT_EQ(propuestas_de(TipoPropuesta::Repeticion, toma, transcripcion), propuestas)
            << segunda << " " << largo;
    }
}

TEST(Limpieza, AClauseOfOneFormHeardInFewerWordsEndsWhereItHasTakenAsLong) {
    // «Where the gears are old, where the oil is thin, the clock runs slow.», over noise, heard
    // with «gears are old» as one word: the second clause ended two words further on than the
    // first, and the first was cut as a start given up, 1.06 s of kept speech. Where a word of
    // place, time or condition opens them, the second ends where it has taken as long.
    const std::vector<proyecto::Palabra> palabras{
        {0.46, 0.82, "Where"}, {0.82, 0.92, "the"},   {0.92, 1.50, "geodaroad,"},
        {1.86, 2.04, "where"}, {2.04, 2.20, "the"},   {2.20, 2.38, "oil"},
        {2.38, 2.44, "is"},    {2.76, 3.02, "thin,"}, {3.34, 3.68, "the"},
        {3.68, 3.86, "clock"}, {4.12, 4.54, "runs"},  {4.54, 4.71, "low."}};
    EXPECT_EQ(cuantas(propuestas_en("where-the-gears.wav", palabras), TipoPropuesta::Repeticion),
              0);
    // A sentence started again, «El azul se pone, el azul va arriba, el naranja…», is given up
    // still, its second telling heard as more words in as long, «…va a ir a,».
    const Transcripcion otra_vez{.palabras = {{16.62, 16.98, "El"},
                                              {16.98, 17.01, "azul"},
                                              {17.23, 17.30, "se"},
                                              {17.66, 17.70, "pone,"},
                                              {18.13, 18.29, "el"},
                                              {18.29, 18.59, "azul"},
                                              {18.59, 18.76, "va"},
                                              {18.76, 18.85, "a"},
                                              {18.85, 19.02, "ir"},
                                              {19.02, 19.12, "a,"},
                                              {19.43, 19.56, "que"},
                                              {19.57, 19.69, "el"},
                                              {19.69, 19.86, "marano"}}};
    EXPECT_EQ(cuantas(limpieza::analizar(nullptr, &otra_vez, {}), TipoPropuesta::Repeticion), 1);
}

TEST(Limpieza, AClauseOfOneFormWhoseLastWordWasPutOnTheTailOfTheOneBeforeEndsWholeStill) {
    // «Donde hay sol, donde hay sombra, todo crece.», heard with «sol,» on the tail of the voice of
    // «hay»: read as a start «Dónde hay» given up, 0.68 s of kept speech was cut. A start that
    // breaks off on a word that waits, with a word put after it on no voice of its own, is cut
    // still.
    const auto toma = con_cola_corta();
    // The first telling's words, of which the last two lie on the short voice, the second's; and
    // how many repetitions are proposed.
    const std::tuple<const char*, const char*, const char*, const char*, size_t> casos[] = {
        {"¿Dónde", "hay", "sol,", "dónde hay sombra, todo crece?", 0},
        {"If the trail", "is", "it,", "if the trail splits, go left.", 1},
        // Nor where the second says the word before its last of the same kind, in its place,
        // «Where the gears are old, where the oil is thin,» (1.06 s of kept speech cut), or ends
        // its sentence as long after the words said, «The more coats you add, the more it
        // shines.» (0.89 s).
        {"Where the geos", "are", "rolled,", "where the oil is thin, the clock runs slow.", 0},
        {"The more coach", "you", "add,", "the more it shines. There was a time.", 0},
    };
    for (const auto& [primeras, penultima, ultima, segunda, propuestas] : casos) {
        Transcripcion transcripcion;
        palabras_sobre(transcripcion, 0.3, 0.9, primeras);
        transcripcion.palabras.push_back({0.93, 1.06, penultima});
        transcripcion.palabras.push_back({1.06, 1.13, ultima});
        palabras_sobre(transcripcion, 1.63, 2.83, segunda);
        EXPECT_EQ(propuestas_de(TipoPropuesta::Repeticion, toma, transcripcion), propuestas)
            << primeras;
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
                                       2.37}};
    cortados_hasta_lo_que_queda(dejados);
}

TEST(Limpieza, TheLastWordsOfASentenceThatStartTheNextAreNoRetake) {
    // One sentence ends on some words and the next starts with them: said twice on purpose, not
    // taken again, and the second telling goes on past them. Heard with the first telling ending
    // the sentence and the second starting one, as a last-words retake is heard where the
    // recogniser closes its first telling, it was cut as one. The second is said higher than the
    // first up to its last syllable, as a sentence starts higher than the one before it ended; or,
    // from a voice that keeps one pitch through its sentences, the first's last syllable falls
    // below its sentence and the second starts well above where it ended, the first said on
    // from the words before it with no pause.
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
         1}};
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
    // telling kept, which starts that breath after it.
    struct Caso {
        RepeticionEnUnaToma toma;
        double queda;  // s: where the telling kept starts
    };
    const Caso casos[] = {{{"por-la-manana-temprano.wav",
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
                           2.10}};
    for (const auto& [toma, queda] : casos) {
        const auto& [archivo, palabras, antes, dejada] = toma;
        if (const auto corte = repeticion_en(archivo, palabras, false, antes, dejada)) {
            EXPECT_LE(corte->t1, queda) << archivo;
        }
    }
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
                           {1.64, 2.31}}};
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

TEST(Limpieza, AClauseSaidToItsEndBeforeAnotherOfItsFormIsNoStartGivenUp) {
    // Two clauses of one form, the first ending on a comma, read by their words as a start given
    // up and said again, as «vamos a la, vamos a ver» is. Said at one go, the first's voice falls
    // to its end as a statement's does, or the words said again hold the verb that the first
    // ended what it said with; and the second ends its sentence about as soon.
    const RepeticionesEnUnaToma casos[] = {
        // «Compost feeds the soil. Compost feeds the worms too.» over a noise near the voice,
        // heard with a comma between the two: 1.44 s of kept speech cut.
        {"feeds-the-worms-too-noisy.wav",
         {{0.39, 1.23, "compost"},
          {1.23, 1.40, "feeds"},
          {1.41, 1.65, "the"},
          {1.65, 2.21, "soil,"},
          {2.38, 2.80, "compost"},
          {2.97, 3.16, "feeds"},
          {3.16, 3.40, "the"},
          {3.40, 3.58, "worms"},
          {3.75, 4.27, "too."}},
         true,
         0},
        // «The stones were smooth, the stones were green with moss.», the first said with the
        // voice left up by its comma: the words said again hold the verb that joins the stones
        // to what is said of them, and the first said it whole. 1.04 s of kept speech was cut.
        {"the-stones-were-green.wav",
         {{0.32, 0.68, "The"},
          {0.68, 0.97, "stones"},
          {0.97, 1.16, "were"},
          {1.16, 1.30, "smooth,"},
          {1.56, 1.86, "the"},
          {1.86, 2.12, "stones"},
          {2.12, 2.38, "were"},
          {2.38, 2.58, "green"},
          {2.58, 2.90, "with"},
          {2.90, 3.02, "moss."}},
         false,
         0},
        // «Las maletas estaban listas. Las maletas estaban en la puerta.» and «The pot is hot,
        // the pot is full of water.», each followed by a pause, over a noise near the voice,
        // heard with commas where both sentences end: the second's end was read as running on
        // into the next sentence, and the first was cut as a start given up, 1.45 s and 0.68 s of
        // kept speech. The voice pauses after the second, and ends it there.
        {"las-maletas-estaban-noisy.wav",
         {{0.52, 0.68, "las"},
          {0.68, 1.22, "madepas"},
          {1.22, 1.46, "estaban"},
          {1.46, 2.00, "listas,"},
          {2.13, 2.39, "las"},
          {2.39, 2.97, "madepas"},
          {2.97, 3.11, "estaban"},
          {3.11, 3.23, "en"},
          {3.23, 3.59, "la"},
          {3.59, 3.88, "puerta,"},
          {4.24, 4.32, "y"},
          {4.32, 4.48, "el"},
          {4.48, 4.52, "mango"},
          {4.52, 5.04, "trajo"}},
         true,
         0},
        {"the-pot-is-full-noisy.wav",
         {{0.56, 0.66, "The"},
          {0.80, 0.89, "pot"},
          {0.89, 0.96, "is"},
          {1.10, 1.13, "hot,"},
          {1.45, 1.56, "the"},
          {1.64, 1.74, "pot"},
          {1.80, 1.98, "is"},
          {1.98, 2.08, "full"},
          {2.14, 2.40, "of"},
          {2.40, 2.71, "water,"},
          {2.97, 3.07, "and"},
          {3.07, 3.19, "the"},
          {3.19, 3.36, "pinch"},
          {3.54, 3.91, "of"},
          {3.91, 4.60, "salt."}},
         true,
         0},
        // «La madera es vieja. La madera tiene muchos años en esta casa.» and «La fruta es buena.
        // La fruta viene del valle cercano al pueblo.», processed, heard with a comma between:
        // the first says whole what its thing is, and the second says another thing of it by
        // another verb, none of the first's own words again. No pitch was found at the first's
        // end, or the second went on in a voice like the first's own words, and 1.16 s and
        // 0.96 s of kept speech were cut as a start given up.
        {"la-madera-es-vieja-processed.wav",
         {{0.53, 0.82, "la"},
          {0.82, 1.08, "madera"},
          {1.08, 1.42, "es"},
          {1.42, 1.69, "vieja,"},
          {2.24, 2.40, "la"},
          {2.40, 2.96, "madera"},
          {2.96, 3.38, "tiene"},
          {3.38, 3.65, "muchos"},
          {3.65, 3.84, "años"},
          {3.84, 4.16, "en"},
          {4.16, 4.30, "esta"},
          {4.64, 4.68, "casa,"}},
         false,
         0},
        {"la-fruta-es-buena-processed.wav",
         {{0.34, 0.41, "La"},
          {0.48, 0.80, "fruta"},
          {0.80, 0.90, "es"},
          {0.90, 1.17, "nüena,"},
          {1.70, 1.84, "la"},
          {1.84, 2.26, "fruta"},
          {2.26, 2.56, "viene"},
          {2.56, 2.68, "del"},
          {2.68, 2.97, "baecer"},
          {3.10, 3.27, "tome"},
          {3.27, 3.34, "al"},
          {3.50, 3.62, "tu"},
          {3.62, 3.83, "hebro,"}},
         false,
         0},
        // «The water is warm, the water is calm in the morning.», processed, heard with a full
        // stop after «warm»: the words said again hold the verb, and the first said all it had
        // to; 1.00 s of kept speech was cut, the comma alone being taken for a clause's end.
        {"the-water-is-warm-processed.wav",
         {{0.26, 0.56, "The"},
          {0.56, 0.72, "water"},
          {0.72, 0.78, "is"},
          {0.78, 1.11, "warm."},
          {1.46, 1.72, "The"},
          {1.72, 1.92, "water"},
          {1.92, 2.18, "is"},
          {2.18, 2.32, "calm"},
          {2.32, 2.39, "in"},
          {2.44, 2.76, "the"},
          {2.76, 2.88, "morning."}},
         false,
         0},
        // «The shop is next door. The shop is right next door.»: the words said again hold the
        // verb too, but the second says again what the first said of the shop, with a word more:
        // the first is a telling taken again, and is still cut.
        {"the-shop-is-next-door.wav",
         {{0.90, 1.23, "Welcome"},
          {1.23, 1.30, "in."},
          {1.79, 2.03, "The"},
          {2.03, 2.23, "shop"},
          {2.23, 2.41, "is"},
          {2.41, 2.66, "next"},
          {2.95, 3.05, "door."},
          {3.35, 3.55, "The"},
          {3.55, 3.77, "shop"},
          {3.77, 3.89, "is"},
          {3.89, 4.37, "right"},
          {4.37, 4.49, "next"},
          {4.79, 4.88, "door."},
          {5.38, 5.52, "See"},
          {5.52, 5.88, "you"},
          {5.88, 6.07, "soon."}},
         false,
         1},
        // «Hay que esperar al verano. Hay que esperar hasta el verano.», heard with a comma after
        // the first, whose voice fell to its end as a statement's: the second changes the words
        // between and ends on the same word, and the first is a telling taken again, missed.
        {"hay-que-esperar-al-verano.wav",
         {{0.18, 0.56, "Las"},
          {0.56, 1.04, "patatas"},
          {1.04, 1.40, "tardan"},
          {1.40, 1.43, "más,"},
          {2.00, 2.12, "hay"},
          {2.12, 2.40, "que"},
          {2.40, 2.64, "esperar"},
          {2.64, 2.78, "al"},
          {2.78, 3.04, "verano,"},
          {3.50, 3.64, "hay"},
          {3.64, 3.92, "que"},
          {3.92, 4.20, "esperar"},
          {4.20, 4.34, "hasta"},
          {4.34, 4.48, "el"},
          {4.48, 4.73, "verano."}},
         false,
         1},
        // «The soil is quite. The soil is quite sandy near the coast.», a start taken again that
        // was said as a statement too, heard «The soil is white, the soil is black sand…»: the
        // new start goes on well past it, and it is still cut.
        {"the-soil-is-quite.wav",
         {{0.29, 0.62, "The"},
          {0.62, 0.67, "soil"},
          {0.67, 0.72, "is"},
          {0.88, 1.08, "white,"},
          {1.51, 1.79, "the"},
          {1.79, 1.89, "soil"},
          {1.89, 1.95, "is"},
          {2.09, 2.27, "black"},
          {2.61, 2.83, "sand"},
          {2.83, 2.89, "in"},
          {2.89, 3.09, "the"},
          {3.15, 3.28, "river"},
          {3.28, 3.42, "coast."}},
         false,
         1},
        // «The rooms are bright. The rooms are full of old maps and boats.» and «The flour is
        // fine. The flour comes from a mill near the river.», clean, heard with a comma between
        // the two: 0.77 s and 0.83 s of kept speech cut, since the second goes on well past the
        // first. Its voice falls as a statement's, and what it goes on to sounds unlike the
        // first's own words, as «quite … quite sandy» above does not.
        {"the-rooms-are-bright.wav",
         {{0.43, 0.57, "The"},
          {0.57, 0.78, "rooms"},
          {0.78, 0.92, "are"},
          {0.92, 1.17, "bright,"},
          {1.55, 1.66, "the"},
          {1.73, 1.85, "rooms"},
          {1.85, 1.99, "are"},
          {1.99, 2.17, "full"},
          {2.17, 2.37, "of"},
          {2.37, 2.62, "old"},
          {2.70, 2.89, "maps"},
          {3.09, 3.49, "and"},
          {3.49, 3.63, "boots."}},
         false,
         0},
        {"the-flour-is-fine.wav",
         {{0.31, 0.66, "The"},
          {0.66, 0.80, "flour"},
          {0.80, 0.88, "is"},
          {0.88, 1.03, "fine,"},
          {1.42, 1.53, "the"},
          {1.53, 1.72, "flour"},
          {1.72, 1.91, "comes"},
          {1.91, 2.06, "from"},
          {2.06, 2.10, "a"},
          {2.10, 2.32, "meal"},
          {2.32, 2.52, "near"},
          {2.52, 2.64, "the"},
          {2.64, 2.94, "river."}},
         false,
         0},
        // «Then you knead the, then you knead it for ten minutes.», whose voice fell at the break
        // as well: it breaks off on a word that waits for more, and is still cut.
        {"then-you-knead-the.wav",
         {{0.31, 0.54, "Then"},
          {0.54, 0.70, "you"},
          {0.83, 0.86, "need"},
          {0.86, 0.88, "the,"},
          {1.27, 1.41, "then"},
          {1.41, 1.57, "you"},
          {1.57, 1.66, "need"},
          {1.66, 1.73, "it"},
          {1.94, 2.09, "for"},
          {2.09, 2.17, "10"},
          {2.17, 2.33, "minutes."}},
         false,
         1},
        // «The old bridge crosses the river near the mill. It was built in, it was built two
        // hundred years ago.», whose voice fell at the break too: «in» leads on to what it names,
        // as «en» does, and no clause ends on it. The words said again hold the verb that joins a
        // thing to what is said of it, and the start was taken for a clause said whole.
        {"it-was-built-in.wav",
         {{0.04, 0.27, "near"},
          {0.27, 0.36, "the"},
          {0.36, 0.45, "mill."},
          {1.10, 1.17, "It"},
          {1.17, 1.42, "was"},
          {1.63, 1.79, "built"},
          {1.79, 1.86, "in,"},
          {2.19, 2.26, "it"},
          {2.32, 2.54, "was"},
          {2.54, 2.72, "built"},
          {2.88, 3.50, "200"},
          {3.72, 3.97, "years"},
          {3.97, 4.07, "ago."}},
         false,
         1},
        // «Lo primero que hago es que, lo primero que hago es limpiar la tierra de piedras.»,
        // whose voice fell at the break: «que», written without its accent, opens a clause and
        // waits for it, and the start was kept as a clause said whole.
        {"lo-primero-que-hago-es-que.wav",
         {{0.08, 0.31, "primavera,"},
          {0.81, 1.17, "lo"},
          {1.17, 1.41, "primero"},
          {1.41, 1.51, "que"},
          {1.57, 1.78, "hago"},
          {1.78, 1.89, "es"},
          {1.89, 2.17, "que,"},
          {2.58, 2.92, "lo"},
          {2.92, 3.17, "primero"},
          {3.17, 3.28, "que"},
          {3.38, 3.54, "hago"},
          {3.54, 3.74, "es"},
          {3.74, 4.16, "limpiar"},
          {4.16, 4.27, "la"},
          {4.27, 4.37, "tía"},
          {4.54, 4.80, "de"},
          {4.80, 5.24, "piedras."}},
         false,
         1}};
    contadas_las_repeticiones(casos);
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
    const RepeticionEnUnaToma casos[] = {{"in-the-water.wav",
                                          {{0.29, 0.49, "cool"},
                                           {0.49, 0.73, "the"},
                                           {0.73, 1.45, "metal"},
                                           {1.45, 1.57, "in"},
                                           {1.57, 1.73, "the"},
                                           {1.73, 1.83, "water"},
                                           {1.83, 1.87, "in"},
                                           {1.87, 1.91, "the"},
                                           {1.91, 2.24, "water."}},
                                          1.09,
                                          {1.12, 1.68}},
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
    const Transcripcion transcripcion{.palabras = {{0.29, 0.49, "cool"},
                                                   {0.49, 0.73, "the"},
                                                   {0.73, 1.45, "metal"},
                                                   {1.45, 1.57, "in"},
                                                   {1.57, 1.73, "the"},
                                                   {1.73, 1.83, "water"},
                                                   {1.83, 1.87, "in"},
                                                   {1.87, 1.91, "the"},
                                                   {1.91, 2.24, "water,"},
                                                   {1.70 + tercera, 1.82 + tercera, "in"},
                                                   {1.82 + tercera, 1.95 + tercera, "the"},
                                                   {1.95 + tercera, 2.24 + tercera, "water."}}};
    for (const Propuesta& propuesta : propuestas_con_timbre(toma, transcripcion, false))
        if (propuesta.tipo == TipoPropuesta::Repeticion) {
            EXPECT_GE(propuesta.t0, segunda - 0.05) << propuesta.texto;
        }
}

TEST(Limpieza, ATellingSaidAgainTakesAsManySyllablesAsTheFirst) {
    // «Humberto y Bruma, Humberto es el mayor», the name said again set apart by pauses, over a
    // voice whose level rises and falls once a syllable: a start given up where that voice holds
    // the name's syllables, but not where it holds fewer than half of the first telling's, as a
    // hum does. A stop's closure within the name is no pause: the name heard over its first
    // syllable alone is still said again.
    const struct {
        int silabas;     // of the voice the second «Humberto» was heard over
        double cerrada;  // s of quiet after that voice's first syllable, heard alone as the name
        bool propuesta;
    } casos[] = {{3, 0, true}, {2, 0, true}, {1, 0, false}, {3, 0.08, true}};
    for (const auto& [silabas, cerrada, propuesta] : casos) {
        std::vector<float> toma;
        const auto callar = [&](double segundos) {
            const auto hum = apoyo::seno(200, segundos, 0.001f, 16000, 1);
            toma.insert(toma.end(), hum.begin(), hum.end());
        };
        callar(0.3);
        con_silabas(toma, 3, 0.6);  // 0.3 to 0.9
        con_silabas(toma, 3, 0.6);  // 0.9 to 1.5
        callar(0.4);
        // From 1.9
        if (cerrada > 0) {
            con_silabas(toma, 1, 0.2);
            callar(cerrada);
            con_silabas(toma, silabas - 1, 0.2 * (silabas - 1));
        } else {
            con_silabas(toma, silabas, 0.2 * silabas);
        }
        callar(0.3);
        con_silabas(toma, 5, 1);
        callar(0.3);
        const double segunda = 1.9, sigue = 1.9 + 0.2 * silabas + cerrada + 0.3;
        const double dicha = cerrada > 0 ? 0.2 : 0.2 * silabas, mitad = segunda + dicha / 2;
        // As the recogniser heard them: «un verto y baruma, un verto es el mayor.».
        const Transcripcion transcripcion{.palabras = {{0.3, 0.5, "un"},
                                                       {0.5, 0.9, "verto"},
                                                       {0.9, 1.0, "y"},
                                                       {1.0, 1.5, "baruma,"},
                                                       {segunda, mitad, "un"},
                                                       {mitad, segunda + dicha, "verto"},
                                                       {sigue, sigue + 0.3, "es"},
                                                       {sigue + 0.3, sigue + 0.5, "el"},
                                                       {sigue + 0.5, sigue + 1, "mayor."}}};
        EXPECT_EQ(propuestas_de(TipoPropuesta::Repeticion, toma, transcripcion), propuesta ? 1 : 0)
            << silabas << " syllables, closed for " << cerrada << " s";
    }
}

TEST(Limpieza, WordsHeardAgainOverAVoiceOfFewerSyllablesAreNoRetake) {
    // «¿Qué nombres? Humberto y Bruma. Em, Humberto es el mayor…», heard «…un verto y baruma, un
    // verto es el mayor»: the recogniser wrote the hum as the name said again and left the name
    // out after it, and «un verto y baruma,» was cut as a start given up, 0.72 s of kept speech.
    // The second «un verto» lies on the hum alone, set apart by breaks, one syllable where the
    // first telling's voice holds three. Said again, the name takes as many.
    const std::vector<proyecto::Palabra> palabras{
        {0.20, 0.50, "¿qué"},    {0.50, 0.66, "nombre"}, {0.66, 0.78, "es?"},
        {1.09, 1.29, "un"},      {1.29, 1.43, "verto"},  {1.43, 1.53, "y"},
        {1.53, 1.80, "baruma,"}, {2.11, 2.25, "un"},     {2.25, 2.33, "verto"},
        {2.53, 2.63, "es"},      {2.63, 2.79, "el"},     {2.79, 2.95, "mayor"}};
    EXPECT_EQ(cuantas(propuestas_en("un-verto.wav", palabras, false), TipoPropuesta::Repeticion),
              0);
}

TEST(Limpieza, ARetakeAfterKeptWordsPutInLessTimeThanTheyTakeIsNotProposedWhereNoPausePartsThem) {
    // «Most of my work now is with small clocks, small clocks.», where the recogniser put «work now
    // is with» in 0.16 s and the first «small» where «now is with» were said, after a break
    // shorter than a pause: the cut from where it put the words cut took those kept words' voice
    // («with» of an unseen take, «bags that float» of another). Where the words before the cut
    // were given the time they take, the retake is proposed from where its voice starts.
    using namespace vocales;
    for (const bool apretadas : {true, false}) {
        Dicha dicha;
        dicha.callar(0.3);
        dicha.decir(std::array{o, o, a, e}, 0.12, 120);  // 0.3 to 0.78
        dicha.callar(0.1);
        dicha.decir(std::array{a, o, a}, 0.12, 120);  // 0.88 to 1.24
        dicha.callar(0.015);
        dicha.decir(std::array{a, o}, 0.15, 120);  // 1.255 to 1.555
        dicha.callar(0.35);
        dicha.decir(std::array{a, o}, 0.15, 120);  // 1.905 to 2.205
        dicha.callar(0.5);
        const double dejada = apretadas ? 1.0 : 1.255;
        const auto a_su_tiempo = [&](double t0, double t1, double apretada) {
            return std::pair{apretadas ? apretada : t0, apretadas ? apretada + 0.04 : t1};
        };
        const auto [work0, work1] = a_su_tiempo(0.66, 0.78, 0.66);
        const auto [now0, now1] = a_su_tiempo(0.88, 1.0, 0.7);
        const auto [is0, is1] = a_su_tiempo(1.0, 1.12, 0.74);
        const auto [with0, with1] = a_su_tiempo(1.12, 1.24, 0.78);
        const Transcripcion transcripcion{.palabras = {{0.3, 0.42, "Most"},
                                                       {0.42, 0.54, "of"},
                                                       {0.54, 0.66, "my"},
                                                       {work0, work1, "work"},
                                                       {now0, now1, "now"},
                                                       {is0, is1, "is"},
                                                       {with0, with1, "with"},
                                                       {dejada, 1.4, "small"},
                                                       {1.4, 1.555, "clocks,"},
                                                       {1.905, 2.055, "small"},
                                                       {2.055, 2.205, "clocks."}}};
        const auto silencios = silencios::detectar(dicha.toma, 16000, {});
        const auto timbre = timbre::de(dicha.toma, 16000);
        const auto propuestas = limpieza::analizar(&silencios, &transcripcion, {}, &timbre);
        const auto corte =
            std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
        if (apretadas) {
            EXPECT_EQ(corte, propuestas.end()) << corte->t0 << "–" << corte->t1;
            continue;
        }
        ASSERT_NE(corte, propuestas.end());
        EXPECT_GE(corte->t0, 1.22);
        EXPECT_LE(corte->t0, 1.27);
        EXPECT_GE(corte->t1, 1.555);
        EXPECT_LE(corte->t1, 1.905);
    }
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

}  // namespace
}  // namespace tovel::voz::pruebas_limpieza
