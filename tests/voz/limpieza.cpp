#include "voz/limpieza.hpp"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <span>

#include "apoyo/apoyo.hpp"
#include "apoyo/medios.hpp"
#include "base/texto.hpp"

namespace tovel::voz {
namespace {

using apoyo::bien;
using apoyo::error_de;
using proyecto::Transcripcion;
using testing::ElementsAre;
using testing::IsEmpty;

/// A 16 kHz take over a faint hum: voice for the first length, a pause for the second, and so on.
Silencios detectar(std::initializer_list<double> largos,
                   const ParametrosSilencios& parametros = {}) {
    std::vector<float> toma;
    bool habla = true;
    for (const double largo : largos) {
        const auto tramo =
            apoyo::seno(200, largo, std::exchange(habla, !habla) ? 0.3f : 0.001f, 16000, 1);
        toma.insert(toma.end(), tramo.begin(), tramo.end());
    }
    return silencios::detectar(toma, 16000, parametros);
}

auto va_de(double desde, double hasta, double error = 1e-6) {
    return testing::FieldsAre(testing::DoubleNear(desde, error), testing::DoubleNear(hasta, error));
}

/// Each word takes 0.3 s and follows the last at once; each "_" is a second of pause.
Transcripcion dicho(std::string_view texto) {
    Transcripcion transcripcion;
    double t = 0;
    for (const std::string_view palabra : base::palabras(texto)) {
        if (palabra != "_") transcripcion.palabras.push_back({t, t + 0.3, std::string(palabra)});
        t += palabra == "_" ? 1 : 0.3;
    }
    return transcripcion;
}

std::string cortes(std::string_view texto, const OpcionesLimpieza& opciones = {}) {
    const auto transcripcion = dicho(texto);
    std::vector<std::string> lista;
    for (const Propuesta& una : limpieza::analizar(nullptr, &transcripcion, opciones)) {
        lista.push_back(fmt::format("[{}] {}", una.texto, una.motivo));
    }
    return base::unir(lista, " | ");
}

TEST(Silencios, PausesLoseAMarginWhereAWordTouchesThem) {
    // A 20 ms window hears the voice 10 ms before it starts and after it ends.
    EXPECT_THAT(detectar({0, 1, 1, 1, 1, 0.5, 1, 1}).tramos,
                ElementsAre(va_de(0, 0.87), va_de(2.19, 2.87), va_de(5.69, 6.5)));
    EXPECT_THAT(detectar({1, 0.62, 1}).tramos, ElementsAre(va_de(1.19, 1.49)));
    EXPECT_THAT(detectar({1, 0.32, 1}, {.minimo = 0.3}).tramos, IsEmpty());
    EXPECT_THAT(detectar({1, 0.5, 0.02, 0.5, 1}).tramos, ElementsAre(va_de(1.19, 1.89)));
}

TEST(Silencios, ATakeWithoutContrastIsAllVoiceOrAllSilence) {
    EXPECT_THAT(detectar({3}).tramos, IsEmpty());
    EXPECT_THAT(detectar({0, 3}).tramos, ElementsAre(va_de(0, 3)));
    EXPECT_EQ(detectar({}).umbral_db, -70);
    EXPECT_EQ(error_de(ParametrosSilencios{.minimo = 0.01}.validar()),
              "minimo = 0.01: tiene que estar entre 0.05 y 60");
}

TEST(Silencios, AQuietAsShortAsAClosureWithinTheWordBeyondTheStretchIsNoPause) {
    // A second of voice, then quiet, then voice: the pause looked for from 0.5 s up to 1.03 s, the
    // middle of the word put after it, near 0.9 s. A quiet that runs on past the stretch is taken
    // at its end, unless it is a closure of a stop with that word's voice on both sides of it:
    // the closure of a stop that starts the word is where it starts.
    constexpr double cierre = 0.15;  // s: the longest closure of a stop
    const struct {
        const char* nombre;
        double quieto;  // s
        proyecto::Tramo palabra;
        std::optional<double> pausa;
    } casos[] = {{"a closure within the word", 0.1, {0.96, 1.2}, std::nullopt},
                 {"a closure that the word starts with", 0.1, {0.99, 1.2}, 1.03},
                 {"a closure that the word was put in", 0.1, {1.01, 1.05}, 1.03},
                 {"a pause", 0.5, {0.96, 1.2}, 1.03}};
    for (const auto& [nombre, quieto, palabra, pausa] : casos) {
        const std::array palabras{palabra};
        const auto hallada =
            silencios::pausa_cercana(detectar({1, quieto, 1}), 0.9, 0.5, 1.03, palabras, cierre);
        EXPECT_EQ(hallada.has_value(), pausa.has_value()) << nombre;
        if (hallada && pausa) {
            EXPECT_NEAR(*hallada, *pausa, 1e-6) << nombre;
        }
    }
}

TEST(Silencios, WhatNoiseSuppressionLeavesInAPauseIsNotVoice) {
    // Two words around a second of pause: every 100 ms digital silence, then a scrap of noise that
    // dies away, as noise suppression leaves them.
    const auto con_pausa = [](double voz_hz, double restos_hz, float primero, float segundo,
                              size_t palabra = 16000) {
        const size_t pausa = 16000;
        auto toma = apoyo::seno(voz_hz, (2.0 * palabra + pausa) / 16000, 0.3f, 16000, 1);
        apoyo::suprimir_pausa(toma, static_cast<double>(palabra) / 16000, restos_hz, primero,
                              segundo);
        return silencios::detectar(toma, 16000, {}).tramos;
    };
    EXPECT_THAT(con_pausa(200, 200, 0, 0.01f), ElementsAre(va_de(1.2, 1.87, 0.011)));
    EXPECT_THAT(con_pausa(200, 200, 0, 0), ElementsAre(va_de(1.19, 1.87)));
    // In a take of longer words digital silence is too rare to set the floor; the scraps are dull
    // and as loud as soft speech, while the words have highs.
    EXPECT_THAT(con_pausa(2000, 150, 0, 0.1f, 48000), ElementsAre(va_de(3.2, 3.87, 0.011)));
    // A whisper in a very quiet room is still voice.
    EXPECT_THAT(con_pausa(200, 200, 0.0003f, 0.01f), IsEmpty());
}

TEST(Silencios, NoiseNearTheVoiceInAllOrAStretchOfTheTakeIsToldApart) {
    // Voice of a second and pauses of a second over a hiss, the hiss as loud in all of it, or
    // louder in its last ten seconds only.
    const auto toma = [](float siseo, float siseo_al_final) {
        std::vector<float> muestras;
        for (int i = 0; i < 20; ++i) {
            auto tramo = apoyo::seno(200, 1, i % 2 == 0 ? 0.3f : 0, 16000, 1);
            for (size_t k = 0; k < tramo.size(); ++k)
                tramo[k] += (i < 10 ? siseo : siseo_al_final) * (k % 2 == 0 ? 1.0f : -1.0f);
            muestras.insert(muestras.end(), tramo.begin(), tramo.end());
        }
        return silencios::detectar(muestras, 16000, {});
    };
    const std::tuple<float, float, bool> casos[] = {
        {0.001f, 0.001f, false}, {0.02f, 0.02f, true}, {0.001f, 0.02f, true}};
    for (const auto& [siseo, al_final, cercano] : casos)
        EXPECT_EQ(toma(siseo, al_final).ruido_cercano, cercano) << siseo << " " << al_final;
}

TEST(Silencios, OverNoiseNearTheVoiceASilenceLeavesTheSoftEndsOfTheWordsBesideIt) {
    // A word, a soft end of 0.3 s, 1.2 s of pause, a soft start of 0.3 s and a word, over a noise
    // the soft sounds lie near: under the take's threshold, so that a pause found by it alone takes
    // a tenth of a second or more of each. A falling syllable lies 3 dB over a hiss; a consonant
    // with no voice lies 2 dB over a rumble in the level, and over it only in the highs, and may
    // follow the word after a vowel's fade and the closure of a stop («planks»), as quiet as the
    // pause for a while.
    constexpr double suave = 0.3, pausa = 1.2;
    constexpr unsigned frecuencia = 16000;
    std::mt19937 azar(7);
    std::normal_distribution<float> normal(0, 1);
    const auto ruido = [&](size_t n, float retumbo, float escala, bool agudo) {
        std::vector<float> muestras(n);
        for (float anterior = 0, lento = 0; float& muestra : muestras) {
            const float blanco = normal(azar);
            lento = retumbo * lento + blanco;
            muestra = escala * (agudo ? blanco - std::exchange(anterior, blanco) : lento);
        }
        return muestras;
    };
    const struct {
        const char* nombre;
        float retumbo, escala;
        bool siseo;
        double cierre;  // s of quiet between the word and its soft sound
    } casos[] = {{"a falling syllable over a hiss", 0, 0.02f, false, 0},
                 {"a consonant with no voice over a rumble", 0.95f, 0.00624f, true, 0},
                 {"the same after the closure of a stop", 0.95f, 0.00624f, true, 0.13}};
    for (const auto& [nombre, retumbo, escala, siseo, cierre] : casos) {
        std::vector<float> toma;
        for (const auto& [segundos, nivel] : {std::pair{1.0, 0.3f},
                                              {cierre, 0.0f},
                                              {suave - cierre, -1.0f},
                                              {pausa, 0.0f},
                                              {suave - cierre, -1.0f},
                                              {cierre, 0.0f},
                                              {1.0, 0.3f}}) {
            const size_t n = apoyo::seno(200, segundos, 0, frecuencia, 1).size();
            const auto tramo = nivel >= 0 ? apoyo::seno(200, segundos, nivel, frecuencia, 1)
                               : siseo    ? ruido(n, 0, 0.01f, true)
                                          : apoyo::seno(200, segundos, 0.03f, frecuencia, 1);
            toma.insert(toma.end(), tramo.begin(), tramo.end());
        }
        const auto fondo = ruido(toma.size(), retumbo, escala, false);
        for (size_t i = 0; i < toma.size(); ++i) toma[i] += fondo[i];
        const auto silencios = silencios::detectar(toma, frecuencia, {});
        ASSERT_TRUE(silencios.ruido_cercano) << nombre;
        const auto propuestas = limpieza::analizar(&silencios, nullptr, {});
        ASSERT_EQ(propuestas.size(), 1) << nombre;
        EXPECT_GE(propuestas[0].t0, 1 + suave) << nombre;
        EXPECT_LE(propuestas[0].t1, 1 + suave + pausa) << nombre;
        EXPECT_GE(propuestas[0].t1 - propuestas[0].t0, 0.6) << nombre;
    }
}

TEST(Limpieza, FillersAndRepetitions) {
    const std::pair<const char*, const char*> casos[] = {
        {"Eh. Bueno, vamos",
         "[Eh.] Muletilla «eh» | [Bueno,] «bueno» de relleno al principio de la frase"},
        {"vamos bueno a ver este libro", ""},
        {"y O SEA que este _ no",
         "[O SEA] Muletilla «o sea» | [este] «este» suelto, sin nada que señalar"},
        // «este» meaning "east" waits after an article or a preposition said on to it; a filler
        // said after the pause that follows one stays a filler.
        {"Hay vistas en la ladera del este, junto a la ermita.", ""},
        {"Fuimos al, este, mercado", "[este,] «este» suelto, sin nada que señalar"},
        {"es así ¿no? claro", "[¿no?] «¿no?» de relleno al final de la frase"},
        // A tag written twice over its one sound goes whole; an answer after it stays.
        {"es fácil, ¿no? ¿No? _ nos vemos", "[¿no? ¿No?] «¿no?» de relleno al final de la frase"},
        {"es fácil, ¿no? No. _ nos vemos", "[¿no?] «¿no?» de relleno al final de la frase"},
        {"es así, no. Claro", "[no.] «¿no?» de relleno al final de la frase"},
        {"es verdad. ¿No? dime", ""},
        {"la eh la casa", "[la eh] «la» dos veces seguidas: se queda la última"},
        {"Está esta casa", "[Está] «Está» dos veces seguidas: se queda la última"},
        {"la _ _ _ la casa", ""},
        {"vamos a ver vamos a ver qué pasa",
         "[vamos a ver] «vamos a ver» dicho dos veces seguidas: se queda la última toma"},
        {"vamos a la, vamos a ver",
         "[vamos a la,] Arranque fallido: «vamos a la,» y vuelve a empezar con «vamos a ver»"},
        {"vamos a la vamos a ver", ""},
        // A single word after the comma that closes the words said again may be the sound the
        // speaker broke off on: the start was given up still.
        {"With the new valve, it, _ with the new valve in, the radio hummed",
         "[With the new valve, it,] Arranque fallido: «With the new valve, it,» y vuelve a "
         "empezar con «with the new valve in,»"},
        // A start that breaks off on a comma after a word that opens what should follow, and
        // starts again with its first word, was given up however few of its words come back.
        {"Right. Now we open the, now you can cut it",
         "[Now we open the,] Arranque fallido: «Now we open the,» y vuelve a empezar con «now "
         "you»"},
        {"Bien. Hoy vamos a la, hoy toca el jardín",
         "[Hoy vamos a la,] Arranque fallido: «Hoy vamos a la,» y vuelve a empezar con «hoy "
         "toca»"},
        {"Right. Now we open it, now you can cut it", ""},
        {"Right. Now we open the now you can cut it", ""},
        {"Right. Now we open the, now.", ""},
        // So was a clause of condition or time that broke off on the verb that was to say how the
        // thing it names is; not one that says where, nor one whose verb said it already.
        {"Right. If the oven is, if you have a stone, heat it.",
         "[If the oven is,] Arranque fallido: «If the oven is,» y vuelve a empezar con «if you»"},
        {"Bien. Si la masa está, si se pega mucho, echamos harina.",
         "[Si la masa está,] Arranque fallido: «Si la masa está,» y vuelve a empezar con «si "
         "se»"},
        {"Right. Where the oven is, where you like, we wait.", ""},
        // Words borne out by a word of assent, said as a word of its own, are said again on
        // purpose; «si» without its accent opens a condition, and a start that breaks off on it
        // was given up.
        {"Right. The quiet, _ yes, _ the quiet most of all.", ""},
        {"Bien. El frío, _ sí, _ el frío es lo peor.", ""},
        {"Bien. El frío, _ si, _ el frío es lo peor.",
         "[El frío, si,] Arranque fallido: «El frío, si,» y vuelve a empezar con «el frío es»"},
        // A start given up runs on into the sound it breaks off on, whatever it is heard as.
        {"Bien. El frío, sí, el frío es lo peor.",
         "[El frío, sí,] Arranque fallido: «El frío, sí,» y vuelve a empezar con «el frío es»"},
        // Two clauses of one sentence and one form, the second as long as the first and ending
        // the sentence, give nothing up; one that goes on past where the first broke off was said
        // for it.
        {"Right. The more the fog, the more the horn.", ""},
        {"Bien. La fragua calienta mucho, la fragua calienta muchísimo.",
         "[La fragua calienta mucho,] Arranque fallido: «La fragua calienta mucho,» y vuelve a "
         "empezar con «la fragua calienta muchísimo.»"},
        {"Right. When the tide is, when the tide turns, the fish come in.",
         "[When the tide is,] Arranque fallido: «When the tide is,» y vuelve a empezar con «when "
         "the tide turns,»"},
        // Nor do two clauses of one form that end on a mark as far on, or a word further, on
        // other words («where the sun hits,» lost 0.86 s, «The more you cut,» 0.71 s).
        {"Right. Where the sun hits, where the rain falls, the wood turns grey.", ""},
        {"Right. The more you cut, the more fruit you get.", ""},
        {"Bien. Donde hay barro, donde hay arena, se gasta antes.", ""},
        // Items of a list that share three words and change the last are no start given up where
        // a third follows, its «o» or «y» heard or not («con la tarjeta nueva,» lost 0.72 s, «en
        // el corral viejo,» 1.33 s, heard «en el cual viejo», its «nuevo» heard as «me voy»);
        // without a third, or where an article follows, the last word was taken again.
        {"Bien. Pagamos con la tarjeta nueva, con la tarjeta vieja con monedas.", ""},
        {"Bien. Ordeñamos con la máquina roja, con la máquina azul y con las manos.", ""},
        {"Bien. Duermen en el cual viejo, en el cual me voy en el granero.", ""},
        {"Bien. Pagamos con la tarjeta nueva, con la tarjeta vieja, siempre.",
         "[con la tarjeta nueva,] Arranque fallido: «con la tarjeta nueva,» y vuelve a empezar con "
         "«con la tarjeta vieja,»"},
        {"Bien. Vemos el coche rojo, el coche azul el lunes.",
         "[el coche rojo,] Arranque fallido: «el coche rojo,» y vuelve a empezar con «el coche "
         "azul»"},
        {"Bien. La fragua calienta mucho, la fragua calienta muchísimo, y luego se enfría.",
         "[La fragua calienta mucho,] Arranque fallido: «La fragua calienta mucho,» y vuelve a "
         "empezar con «la fragua calienta muchísimo,»"},
        {"Right. If the one that is, if not, stay home.", ""},
        {"Bien. Si la buena es esta, si no, la otra.", ""},
        {"Right. If it is, if not, stay home.", ""},
        // A start longer than the longest repetition is given up where half of it comes back.
        {"Right. Never more than a half a turn, never more than a quarter turn",
         "[Never more than a half a turn,] Arranque fallido: «Never more than a half a turn,» y "
         "vuelve a empezar con «never more than a quarter»"},
        {"Right. Never more than a half of a full turn, never more than a quarter turn", ""},
        // Items of a list that start alike give nothing up.
        {"Right. Of the tube, of the tire, of the valve is different", ""},
        {"Bien. Con la sal, con la pimienta, con el limón", ""},
        // Nor do those of the same length that a third item joins, or that an item before them
        // ends as they do: the next changes a word of the frame, and gives nothing up.
        {"Las buscamos entre los pinos, entre los obles y entre el musgo.", ""},
        {"Members bring their finds on the first one, they found the second one, they found the "
         "last one of the month.",
         ""},
        // Nor do two items that a first one starting with the same two words comes before, run
        // on from the words that lead to it («along the edges,» lost 0.72 s).
        {"Sand it along the grain, along the edges, along the panels.", ""},
        {"Bien. Pinta la puerta roja, la puerta verde, la puerta azul.", ""},
        // Nor do two that a last item starting with the same words follows, where the word that
        // joins it was not heard («en la caja hoja,» lost 0.59 s).
        {"Guardamos semillas en la caja hoja, en la caja verde en la caja azul.", ""},
        {"Keep them in the red box, in the green box in the blue box.", ""},
        // Nor do two that another item follows within the phrase, which the recogniser heard
        // with other words: its first word comes back, or its second after a word that joins
        // («con la cuchar grande,» lost 1.19 s, «platón,» 0.60 s, «centraré las coles,» 0.82 s).
        {"Removemos con la cuchar grande, _ con la cuchar a pequen el con la pala.", ""},
        {"Cortamos la cebolla en el platón, _ en el platón ya no en la tabla.", ""},
        {"Plantamos tomates centraré las coles, _ centraré las lechugas y enteré las judías.", ""},
        {"Right. We fold it with the left hand, _ with the left hand and with the right.", ""},
        {"Right. Serve it with the like bread, _ with the like bread or with rice.", ""},
        // Words taken again that the phrase goes on past to something else are a retake still,
        // and so are those after which the speaker breaks before the words that start alike.
        {"Al empezar, se tira del hilo sin prisa, _ se tira del hilo sin prisa, eh, si se tira "
         "fuerte",
         "[se tira del hilo sin prisa,] «se tira del hilo sin prisa,» dicho dos veces seguidas: "
         "se queda la última toma | [eh,] Muletilla «eh»"},
        {"Al empezar, se tira del hilo sin prisa, _ se tira del hilo sin prisa, _ si se tira "
         "fuerte",
         "[se tira del hilo sin prisa,] «se tira del hilo sin prisa,» dicho dos veces seguidas: "
         "se queda la última toma"},
        {"Perdimos el motor cerca de la costa, _ cerca de la costa, y no se movieron.",
         "[cerca de la costa,] «cerca de la costa,» dicho dos veces seguidas: se queda la "
         "última toma"},
        {"Removemos con la cuchara, _ con la cuchara grande.",
         "[con la cuchara,] «con la cuchara,» dicho dos veces seguidas: se queda la última toma"},
        // A start given up stays one where its first words come back farther on.
        {"Bien. El camino tiene, el camino llega hasta el camino viejo.",
         "[El camino tiene,] Arranque fallido: «El camino tiene,» y vuelve a empezar con «el "
         "camino llega»"},
        // Nor does a start given up start on the last word of an item, before the next («hand,
        // with the right» cut 0.71 s of «with the left hand, with the right hand, with both»).
        {"Right. Fold it with wet hands, with the left hand, with the right _ hand, with the "
         "dough.",
         ""},
        {"Bien, entonces, lo que vemos, entonces lo que hacemos es esto",
         "[entonces, lo que vemos,] Arranque fallido: «entonces, lo que vemos,» y vuelve a "
         "empezar con «entonces lo que hacemos»"},
        // Two of them, which say again only the words that lead to what each names.
        {"Bien. Por la mañana, por la tarde no.", ""},
        {"Right. Then with a brush, then with the cloth again.", ""},
        // Each may name again first what the list is of («nores para el palpón,» lost 1.24 s of
        // «flores para el balcón, flores para la terraza y árboles pequeños», heard «…nores para
        // la teapalal doles petenos.»); not where no article or such word opens what they name.
        {"Bien. Vendo nores para el palpón, nores para la teapalal doles petenos.", ""},
        {"Bien. Vendo agua para regar, agua para la casa se guarda.",
         "[agua para regar,] Arranque fallido: «agua para regar,» y vuelve a empezar con «agua "
         "para la»"},
        {"Bien. En la nueva casa, en la casa nueva, montad la cama",
         "[En la nueva casa,] Arranque fallido: «En la nueva casa,» y vuelve a empezar con «en la "
         "casa»"},
        {"Bien. El camino tiene, el camino llega hasta el refugio",
         "[El camino tiene,] Arranque fallido: «El camino tiene,» y vuelve a empezar con «el "
         "camino llega»"},
        // Words that may end a phrase said again in the next: the next echoes it, as short or
        // shorter, or breaks off in turn; a whole sentence said at one go after them starts
        // again.
        {"Right. If you want to, if not, stay home", ""},
        {"Right. Today I want to, today we plant onions.",
         "[Today I want to,] Arranque fallido: «Today I want to,» y vuelve a empezar con «today "
         "we»"},
        {"Right. We cut it with, we take the knife and cut.",
         "[We cut it with,] Arranque fallido: «We cut it with,» y vuelve a empezar con «we "
         "take»"},
        {"Right. I want to, I do.", ""},
        {"Right. I want to, I really do.", ""},
        {"Right. Today I want to, today we plant, then water.", ""},
        {"Right. Today I want to, today we plant _ onions.", ""},
        {"Right. Today I want to, today we plant onions?", ""},
        {"Right. What it is made of, what it costs.", ""},
        // The recogniser may close such a start with a full stop, where the speaker paused. A
        // whole phrase ends on a word that finishes its verb, or on one that a word asking or
        // pointing back left, whatever is written after it («Come in,» lost 0.38 s of voice).
        {"Right. Now I want to. _ Now we open the wheel.",
         "[Now I want to.] Arranque fallido: «Now I want to.» y vuelve a empezar con «Now we»"},
        {"Right. Then we move on to. _ Then you oil the chain.",
         "[Then we move on to.] Arranque fallido: «Then we move on to.» y vuelve a empezar con "
         "«Then you»"},
        {"Bien. Hoy vamos a la. _ Hoy toca el jardín.",
         "[Hoy vamos a la.] Arranque fallido: «Hoy vamos a la.» y vuelve a empezar con «Hoy "
         "toca»"},
        {"Right. Turn it on. _ Turn the knob to the left.", ""},
        {"Right. Come in. _ Come and sit down here.", ""},
        {"Right. Come in, come and sit down here.", ""},
        {"Right. Turn it on, turn the knob to the left.", ""},
        {"Right. What it is made of. _ What it costs is more.", ""},
        {"Right. I want to. _ I really do.", ""},
        {"Right. If you want to. _ If not, stay home.", ""},
        {"Bien. Dame una, dame dos", ""},
        {"Right. So I said we open the, we can go", ""},
        // The recogniser may make an English clitic of the next word's first sound, on the last
        // word of a take left and said again («The boom, the boom swings» heard as «The room,
        // the room's wind», «the string, the string's»); not on two words said once.
        {"Right. The boom, the boom's wind goes across.",
         "[The boom,] «The boom,» dicho dos veces seguidas: se queda la última toma"},
        {"Right. The boom the boom's wind goes across.", ""},
        {"Right. I know that, that's right.", ""},
        {"pro- programa", "[pro-] Palabra cortada: «pro-» antes de «programa»"},
        {"progra programa", "[progra] Palabra cortada: «progra» antes de «programa»"},
        {"pro programa", ""},
        // An answer that says again the question it answers is no retake of it; a question asked
        // again whole, as a question, is one.
        {"qué es lo más difícil? ¿lo más difícil? elegir", ""},
        {"¿un año entero? un año entero, sí", ""},
        {"dime ¿cuándo se siembra? ¿cuándo se siembra? ¿cuándo", ""},
        {"¿vamos a la playa? _ vamos a ver", ""},
        {"dime ¿cuándo se siembra? ¿cuándo _ se siembra en mayo", ""},
        {"¿qué hora es? ¿qué hora es? dime",
         "[¿qué hora es?] «¿qué hora es?» dicho dos veces seguidas: se queda la última toma"},
        // Words told and asked back are the other speaker's question; words said whole and then
        // again, after a sentence's end, were not given up.
        {"dos, pero grandes. ¿dos, pero grandes? sí", ""},
        {"dos, pero grandes. sí, dos, pero grandes", ""},
        // Words from within a sentence on into the next, said twice, are two sayings that meet;
        // who says again words that run past a sentence's end starts again where it starts.
        {"a caller from the coast. from the coast? from the coast, yes", ""},
        {"gracias. hasta mañana. gracias. hasta mañana. adiós",
         "[gracias. hasta mañana.] «gracias. hasta mañana.» dicho dos veces seguidas: se queda la "
         "última toma"},
        // Words said again that lay on each other as well from the next word part where the
        // speaker left off: the last words of a phrase said again, not a word before them.
        {"except the G string, which you fret at the fourth fret, at the fourth fret instead",
         "[at the fourth fret,] «at the fourth fret,» dicho dos veces seguidas: se queda la "
         "última toma"},
        // What a retake keeps stays, though it is heard again in the words after it.
        {"que hablar de espacio, que hablar de espacio, hablar de una prueba",
         "[que hablar de espacio,] «que hablar de espacio,» dicho dos veces seguidas: se queda la "
         "última toma"},
        // A sentence longer than the longest phrase, said again whole where the speaker left it
        // and gone on from within its sentence, is taken again as well: it was missed, however
        // clearly both tellings were heard. A question that the new telling goes on from is not
        // known to be.
        {"We leave it in the oven over the night. We leave it in the oven over the night to rest.",
         "[We leave it in the oven over the night.] «We leave it in the oven over the night.» "
         "dicho dos veces seguidas: se queda la última toma"},
        {"Right. A wrong number can sink a ship, _ a wrong number can sink a ship in fog.",
         "[A wrong number can sink a ship,] «A wrong number can sink a ship,» dicho dos veces "
         "seguidas: se queda la última toma"},
        {"Right. A wrong number can sink a ship a wrong number can sink a ship in fog.", ""},
        // So is a whole sentence as long said again whole with one word changed, as the recogniser
        // may hear it otherwise each time («It sat there» as «It's at there», then «It's set
        // there»); not a long sentence that goes on from within it to say more.
        {"Right. It's at there for three whole days. _ It's set there for three whole days. Then",
         "[It's at there for three whole days.] Dicho otra vez con un cambio: «It's at there for "
         "three whole days.» y luego «It's set there for three whole days.»"},
        {"Right. It's at there for three whole days, it's set there for three whole days. Then",
         ""},
        {"Do you leave it in the oven over the night? Do you leave it in the oven over the "
         "night always?",
         ""},
        // Said again whole and no more, each telling a whole sentence, it is taken again as a
        // shorter one is, a question asked again too: the recogniser may hear a word of a
        // sentence of six as two, «claro» as «qué hato», and the retake was missed.
        {"Bien. ¿Qué hablan de espacio y qué hato? ¿Qué hablan de espacio y qué hato? Bien.",
         "[¿Qué hablan de espacio y qué hato?] «¿Qué hablan de espacio y qué hato?» dicho dos "
         "veces seguidas: se queda la última toma"},
        {"Bien. Hay que hablar muy despacio y muy claro. Hay que hablar muy despacio y muy "
         "claro. Bien.",
         "[Hay que hablar muy despacio y muy claro.] «Hay que hablar muy despacio y muy claro.» "
         "dicho dos veces seguidas: se queda la última toma"},
    };
    for (const auto& [texto, esperado] : casos) EXPECT_EQ(cortes(texto), esperado) << texto;
}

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
    };
    for (const auto& [texto, esperado] : casos) EXPECT_EQ(cortes(texto), esperado) << texto;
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

TEST(Limpieza, OwnFillersAreComparedLikeTheTranscriptsWords) {
    const OpcionesLimpieza opciones{
        .muletillas = {bien(limpieza::leer_muletilla("  Digámos   ASÍ @inicio")),
                       bien(limpieza::leer_muletilla("digamos"))}};
    EXPECT_EQ(cortes("Digamos así, eh vale", opciones),
              "[Digamos así,] «digamos asi» de relleno al principio de la frase");
    EXPECT_EQ(error_de(limpieza::leer_muletilla("ya@fin")),
              "muletilla «ya@fin»: «fin» no es un lugar; usa siempre, inicio, suelta o coletilla");
    EXPECT_EQ(error_de(limpieza::leer_muletilla("¿?@inicio")), "muletilla «¿?@inicio» vacía");
}

TEST(Limpieza, CutsMoveIntoPausesAndNoneLiesInsideAnother) {
    const Transcripcion transcripcion{
        .segmentos = {{.primera = 99}},
        .palabras = {{0, 1, "hola"}, {1.25, 1.55, "eh"}, {2.05, 2.8, "mundo"}, {3.6, 3.7, "mm"}}};
    const auto sin_audio = limpieza::analizar(nullptr, &transcripcion, {});
    ASSERT_EQ(sin_audio.size(), 2);
    EXPECT_DOUBLE_EQ(sin_audio[0].t1, 2.05 - 0.12);

    const auto toma = detectar({1, 0.2, 0.4, 0.2, 1, 2});
    const auto propuestas = limpieza::analizar(&toma, &transcripcion, {});
    ASSERT_EQ(propuestas.size(), 2);
    EXPECT_THAT(std::pair(propuestas[0].t0, propuestas[0].t1), va_de(1.1, 1.7, 0.005));
    EXPECT_EQ(propuestas[1].motivo, "Silencio de 1,8 s (el ruido de fondo está en −63 dB)");
}

TEST(Limpieza, ASilenceOverNoiseNearTheVoicePartsAroundAWordHeardInIt) {
    // «Hola. Ya. Adiós.», a second of voice, a pause of 1.6 s with «Ya» said softly in its middle,
    // then voice again: over a hiss as loud as «Ya», the pause holds the word, which the take's
    // threshold does not hear; over a faint hiss, a «Ya» put where the pause is quiet was put there
    // wrongly.
    const struct {
        float siseo, ya;
        bool parte;
    } casos[] = {{0.02f, 0.012f, true}, {0.0002f, 0, false}};
    for (const auto& [siseo, ya, parte] : casos) {
        std::vector<float> toma;
        for (const auto& [segundos, nivel] :
             {std::pair{1.0, 0.3f}, {0.6, 0.0f}, {0.4, ya}, {0.6, 0.0f}, {1.0, 0.3f}}) {
            const auto tramo = apoyo::seno(200, segundos, nivel, 16000, 1);
            toma.insert(toma.end(), tramo.begin(), tramo.end());
        }
        for (size_t k = 0; k < toma.size(); ++k) toma[k] += siseo * (k % 2 == 0 ? 1.0f : -1.0f);
        const auto silencios = silencios::detectar(toma, 16000, {});
        ASSERT_EQ(silencios.ruido_cercano, parte) << siseo;
        ASSERT_EQ(silencios.tramos.size(), 1) << siseo;
        const Transcripcion transcripcion{
            .palabras = {{0.2, 0.9, "Hola."}, {1.65, 1.95, "Ya."}, {2.65, 3.4, "Adiós."}}};
        std::vector<std::pair<double, double>> sobre_ya;
        for (const Propuesta& una : limpieza::analizar(&silencios, &transcripcion, {}))
            if (una.tipo == TipoPropuesta::Silencio && una.t1 > 1.65 && una.t0 < 1.95)
                sobre_ya.emplace_back(una.t0, una.t1);
        EXPECT_EQ(sobre_ya.empty(), parte) << siseo;
    }
}

TEST(Limpieza, TheCutOfAShortWordBeforeALongPauseTakesTheWord) {
    // "fácil," 0.1 s before a tag "¿no?", and 0.8 s after it the next phrase.
    const Transcripcion transcripcion{
        .palabras = {{0, 1, "fácil,"}, {1.1, 1.35, "¿no?"}, {2.15, 3.15, "Nos"}}};
    const auto toma = detectar({1, 0.1, 0.25, 0.8, 1});
    const auto propuestas = limpieza::analizar(&toma, &transcripcion, {});
    ASSERT_EQ(propuestas.size(), 2);
    EXPECT_EQ(propuestas[0].tipo, TipoPropuesta::Muletilla);
    EXPECT_THAT(std::pair(propuestas[0].t0, propuestas[0].t1), va_de(1.05, 1.77, 0.02));
    EXPECT_EQ(propuestas[1].tipo, TipoPropuesta::Silencio);
}

TEST(Limpieza, ACutLooksForAPauseNoFurtherThanTheMiddleOfAWordItKeeps) {
    // «nunca» comes 0.2 s after a pause, and «de» twice right after it, each parted from the words
    // beside it by a break of 50 ms; or said in one run of voice with them, where no quiet shows
    // where to cut.
    const Transcripcion transcripcion{.palabras = {{0, 1, "adelante,"},
                                                   {1.2, 1.45, "nunca"},
                                                   {1.45, 1.6, "de"},
                                                   {1.6, 1.75, "de"},
                                                   {1.75, 2, "paz"}}};
    for (const bool con_pausas : {true, false}) {
        const auto toma = con_pausas ? detectar({1, 0.2, 0.225, 0.05, 0.1, 0.05, 0.375, 1})
                                     : detectar({1, 0.2, 0.8, 1});
        const auto propuestas = limpieza::analizar(&toma, &transcripcion, {});
        ASSERT_EQ(propuestas.size(), con_pausas ? 2 : 1) << con_pausas;
        if (!con_pausas) continue;
        EXPECT_EQ(propuestas[0].tipo, TipoPropuesta::Repeticion);
        EXPECT_THAT(std::pair(propuestas[0].t0, propuestas[0].t1), va_de(1.45, 1.6, 0.03));
    }
}

TEST(Limpieza, AfterNoiseSuppressionACutMovesIntoThePauseRatherThanAClosure) {
    // A second of voice, a second of pause in which noise suppression leaves digital silence and
    // dull scraps as loud as soft speech, and voice again with a closure of 60 ms at 2.1 s and a
    // break of 0.1 s before the word after the filler.
    auto toma = apoyo::seno(2000, 3, 0.3f, 16000, 1);
    apoyo::suprimir_pausa(toma, 1);
    std::fill_n(toma.begin() + 33600, 960, 0.0f);
    std::fill_n(toma.begin() + 41600, 1600, 0.0f);
    const auto silencios = silencios::detectar(toma, 16000, {});
    const Transcripcion transcripcion{
        .palabras = {{0, 1, "todo."}, {2.2, 2.6, "eh"}, {2.7, 3, "vamos"}}};
    const auto propuestas = limpieza::analizar(&silencios, &transcripcion, {});
    ASSERT_EQ(propuestas.size(), 2);
    EXPECT_EQ(propuestas[1].tipo, TipoPropuesta::Muletilla);
    EXPECT_NEAR(propuestas[1].t0, 1.75, 0.01);
}

TEST(Limpieza, AFillerIsProposedOnlyWhereItsVoiceHasRoomForNoMore) {
    // «Bueno,» written over the voice of «Buenos días,», which runs on for 1.15 s, and later a
    // «Bueno,» said on its own in 0.4 s before a break. Hesitation sounds can be held.
    const Transcripcion transcripcion{.palabras = {{0, 0.55, "Bueno,"},
                                                   {0.55, 1.15, "hoy"},
                                                   {1.45, 2, "cuento"},
                                                   {2, 2.45, "todo."},
                                                   {2.75, 3.15, "Bueno,"},
                                                   {3.3, 3.8, "y"},
                                                   {3.8, 4.3, "si"},
                                                   {4.6, 5.6, "eh..."}}};
    const auto toma = detectar({1.15, 0.3, 1, 0.3, 0.4, 0.15, 1, 0.3, 1});
    const auto propuestas = limpieza::analizar(&toma, &transcripcion, {});
    ASSERT_EQ(propuestas.size(), 2);
    EXPECT_EQ(propuestas[0].tipo, TipoPropuesta::Muletilla);
    EXPECT_NEAR(propuestas[0].t0, 2.6, 0.15);
    EXPECT_EQ(propuestas[1].texto, "eh...");
}

/// Adds to the take `largo` seconds of voice whose level rises and falls once a syllable without
/// a break.
void con_silabas(std::vector<float>& toma, int silabas, double largo) {
    const auto voz = apoyo::seno(200, largo, 1, 16000, 1);
    for (size_t i = 0; i < voz.size(); ++i) {
        const double fase =
            2 * M_PI * silabas * static_cast<double>(i) / static_cast<double>(voz.size());
        toma.push_back(voz[i] * static_cast<float>(0.3 * (0.55 - 0.45 * std::cos(fase))));
    }
}

TEST(Limpieza, AFillerIsProposedOnlyWhereItsVoiceHasNoMoreSyllablesThanItHas) {
    // The filler's voice, whose level rises and falls once a syllable without a break, then a
    // pause, a phrase and a pause.
    const struct {
        const char* escrito;
        int silabas;
        double largo;
        bool propuesta;
    } casos[] = {
        // Written over the four syllables of «Buenos días»: it would fit their time.
        {"Bueno,", 4, 0.6, false},
        {"Bueno,", 2, 0.6, true},
        {"o sea,", 3, 0.4, true},
        // A hesitation sound may waver.
        {"eh...", 2, 0.9, true},
    };
    for (const auto& [escrito, silabas, largo, propuesta] : casos) {
        std::vector<float> toma = apoyo::seno(200, 0.3, 0.001f, 16000, 1);
        con_silabas(toma, silabas, largo);
        for (const auto& [hercios, segundos, amplitud] :
             {std::tuple(200.0, 0.5, 0.001f), {200, 1, 0.3f}, {200, 0.3, 0.001f}}) {
            const auto tramo = apoyo::seno(hercios, segundos, amplitud, 16000, 1);
            toma.insert(toma.end(), tramo.begin(), tramo.end());
        }
        const double fin = 0.3 + largo;
        // The filler's words share its voice.
        Transcripcion transcripcion;
        const auto palabras = base::palabras(escrito);
        const double cada = largo / static_cast<double>(palabras.size());
        for (size_t i = 0; i < palabras.size(); ++i) {
            const double t = 0.3 + static_cast<double>(i) * cada;
            transcripcion.palabras.push_back({t, t + cada, std::string(palabras[i])});
        }
        transcripcion.palabras.push_back({fin + 0.5, fin + 1, "y"});
        transcripcion.palabras.push_back({fin + 1, fin + 1.5, "luego."});
        const auto silencios = silencios::detectar(toma, 16000, {});
        const auto propuestas = limpieza::analizar(&silencios, &transcripcion, {});
        EXPECT_EQ(std::ranges::count(propuestas, TipoPropuesta::Muletilla, &Propuesta::tipo),
                  propuesta ? 1 : 0)
            << escrito << " " << silabas;
    }
}

/// A 16 kHz take of tones and pauses: each piece lasts its seconds at its level in dB under the
/// voice (of 0.3), from the first to the second level; a pause is a faint hum.
std::vector<float> tonos(std::initializer_list<std::tuple<double, double, double>> piezas) {
    std::vector<float> toma;
    for (const auto& [segundos, desde_db, hasta_db] : piezas) {
        const bool pausa = std::isinf(desde_db);
        auto tramo = apoyo::seno(200, segundos, pausa ? 0.001f : 0.3f, 16000, 1);
        for (size_t i = 0; !pausa && i < tramo.size(); ++i) {
            const double db = desde_db + (hasta_db - desde_db) * static_cast<double>(i) /
                                             static_cast<double>(tramo.size());
            tramo[i] *= static_cast<float>(std::pow(10, -db / 20));
        }
        toma.insert(toma.end(), tramo.begin(), tramo.end());
    }
    return toma;
}

constexpr double callada = std::numeric_limits<double>::infinity();

size_t cuantas(const std::vector<Propuesta>& propuestas, TipoPropuesta tipo) {
    return static_cast<size_t>(std::ranges::count(propuestas, tipo, &Propuesta::tipo));
}

/// How many proposals of that kind the clean-up makes on a 16 kHz take heard as these words, told
/// its voices apart by their timbre where `timbres` says so.
size_t propuestas_de(TipoPropuesta tipo, std::span<const float> toma,
                     const Transcripcion& transcripcion, bool timbres = false) {
    const auto silencios = silencios::detectar(toma, 16000, {});
    if (!timbres) return cuantas(limpieza::analizar(&silencios, &transcripcion, {}), tipo);
    const auto timbre = timbre::de(toma, 16000);
    return cuantas(limpieza::analizar(&silencios, &transcripcion, {}, &timbre), tipo);
}

TEST(Limpieza, ACutTakesTheQuietAfterItsWordsButNoVoiceThatNoWordHolds) {
    // «…un vídeo, eh, lo primero.», with «lo» put on the voice after its own, which no word holds.
    const auto toma = tonos({{0.9, 0, 0},
                             {0.35, callada, callada},
                             {0.18, 0, 0},
                             {0.45, callada, callada},
                             {0.22, 0, 0},
                             {0.15, callada, callada},
                             {1, 0, 0},
                             {0.5, callada, callada}});
    const Transcripcion transcripcion{.palabras = {{0.1, 0.9, "vídeo,"},
                                                   {1.25, 1.43, "eh,"},
                                                   {2.25, 2.41, "lo"},
                                                   {2.41, 3.25, "primero."}}};
    const auto silencios = silencios::detectar(toma, 16000, {});
    const auto propuestas = limpieza::analizar(&silencios, &transcripcion, {});
    ASSERT_EQ(cuantas(propuestas, TipoPropuesta::Muletilla), 1);
    const auto& eh = *std::ranges::find(propuestas, TipoPropuesta::Muletilla, &Propuesta::tipo);
    EXPECT_GE(eh.t1, 1.43);
    EXPECT_LT(eh.t1, 1.87);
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
        {"we tie them to the old post, to the new post, every day.",
         "[to the old post,] Arranque fallido: «to the old post,» y vuelve a empezar con «to the "
         "new»"},
        // A new sentence that picks up the last words of the one before, leaving a word of them
        // out, goes on from them; one that says them again and ends there takes them again.
        {"a flat stone and the straight stick. _ The stick has to point north.", ""},
        {"a flat stone and the straight stick. _ The stick.",
         "[the straight stick.] Dicho otra vez con un cambio: «the straight stick.» y luego «The "
         "stick.»"},
    };
    for (const auto& [texto, esperado] : casos) EXPECT_EQ(cortes(texto), esperado) << texto;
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

TEST(Limpieza, AFalseStartIsCutFromWhereItsOwnVoiceStartsOverAHiss) {
    // «Warm. Dig a hole, dig a hole twice.» over a hiss that no pause is told from, so that the
    // quietest moment near the start of «Dig» lies within its voice. That voice starts with the
    // words or a little before them, or runs on from «Warm.» with no break: the cut then starts
    // at that voice, or is not proposed at all rather than take «Warm.».
    const struct {
        const char* nombre;
        double antes;  // s of the pause before «Dig» that its voice takes; all of it runs on
        double desde;  // where the cut starts, or none where it is not proposed
    } casos[] = {
        {"its voice starts with its words", 0, 1.7},
        {"its voice starts a little before its words", 0.1, 1.6},
        {"its voice runs on from the word kept before it", 0.4, -1},
    };
    for (const auto& [nombre, antes, desde] : casos) {
        auto toma = tonos({{0.5, callada, callada},
                           {0.8, 0, 0},
                           {0.4 - antes, callada, callada},
                           {0.7 + antes, 0, 0},
                           {0.5, callada, callada},
                           {1.5, 0, 0},
                           {0.6, callada, callada}});
        for (size_t k = 0; k < toma.size(); ++k) toma[k] += k % 2 == 0 ? 0.02f : -0.02f;
        const Transcripcion transcripcion{.palabras = {{0.5, 1.3, "Warm."},
                                                       {1.7, 1.9, "Dig"},
                                                       {1.9, 2, "a"},
                                                       {2, 2.4, "hole,"},
                                                       {2.9, 3.1, "dig"},
                                                       {3.1, 3.2, "a"},
                                                       {3.2, 3.6, "hole"},
                                                       {3.6, 4.4, "twice."}}};
        const auto silencios = silencios::detectar(toma, 16000, {});
        ASSERT_TRUE(silencios.ruido_cercano) << nombre;
        const auto propuestas = limpieza::analizar(&silencios, &transcripcion, {});
        ASSERT_EQ(cuantas(propuestas, TipoPropuesta::Repeticion), desde < 0 ? 0 : 1) << nombre;
        if (desde < 0) continue;
        const auto& corte =
            *std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
        EXPECT_NEAR(corte.t0, desde, 0.02) << nombre;
        EXPECT_GE(corte.t1, 2.4) << nombre;
        EXPECT_LE(corte.t1, 2.9) << nombre;
    }
}

TEST(Limpieza, AStartGivenUpIsCutToWhereItsVoiceStopsPastTheWordsEnd) {
    // «Warm. Dig a hole, dig a hole twice.», where the recogniser ended «hole,» within its last
    // sound, 0.55 s before that sound stops: the cut ended at the break before that sound, too
    // far from the pause after it to be moved there, and kept it («Primero se quita,» over noise
    // kept its «-ta,», 0.7 s).
    const auto toma = tonos({{0.5, callada, callada},
                             {0.8, 0, 0},
                             {0.4, callada, callada},
                             {0.25, 0, 0},
                             {0.08, callada, callada},
                             {0.27, 0, 0},
                             {0.08, callada, callada},
                             {0.57, 0, 0},
                             {0.5, callada, callada},
                             {1.5, 0, 0},
                             {0.6, callada, callada}});
    const Transcripcion transcripcion{.palabras = {{0.5, 1.3, "Warm."},
                                                   {1.7, 1.9, "Dig"},
                                                   {1.9, 2, "a"},
                                                   {2, 2.4, "hole,"},
                                                   {3.45, 3.65, "dig"},
                                                   {3.65, 3.75, "a"},
                                                   {3.75, 4.15, "hole"},
                                                   {4.15, 4.95, "twice."}}};
    const auto silencios = silencios::detectar(toma, 16000, {});
    const auto propuestas = limpieza::analizar(&silencios, &transcripcion, {});
    ASSERT_EQ(cuantas(propuestas, TipoPropuesta::Repeticion), 1);
    const auto& corte = *std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
    EXPECT_NEAR(corte.t1, 2.95, 0.02);
}

TEST(Limpieza, ACutStartedInABreakWithinItsFirstWordGoesBackToTheQuietBeforeIt) {
    // «…thinly across the top. Across the top, then», the recogniser's «across» put 0.3 s after
    // its voice starts, so that the break within it, before «-cross», lies nearest its start.
    // That voice is the word's own where a break parts it from «thinly»; where it runs on from
    // «thinly», it is left out of the cut.
    const struct {
        const char* nombre;
        double rotura;        // s of quiet between «thinly» and «across»
        double dentro;        // s of quiet after the first sound of «across»
        double desde, hasta;  // where the cut may start
    } casos[] = {
        {"parted from the word before", 0.1, 0.06, 1.28, 1.46},
        {"running on from the word before", 0, 0, 1.74, 1.84},
    };
    for (const auto& [nombre, rotura, dentro, desde, hasta] : casos) {
        const auto toma = tonos({{0.5, callada, callada},
                                 {0.8 - rotura, 0, 0},
                                 {rotura, callada, callada},
                                 {0.14 - dentro, 0, 0},
                                 {dentro, callada, callada},
                                 {0.31, 0, 0},
                                 {0.07, callada, callada},
                                 {0.38, 0, 0},
                                 {0.45, callada, callada},
                                 {0.95, 0, 0},
                                 {0.5, callada, callada}});
        const Transcripcion transcripcion{.palabras = {{0.5, 1.2, "thinly"},
                                                       {1.62, 1.9, "across"},
                                                       {1.9, 2.05, "the"},
                                                       {2.05, 2.2, "top."},
                                                       {2.65, 2.95, "Across"},
                                                       {2.95, 3.1, "the"},
                                                       {3.1, 3.3, "top,"},
                                                       {3.3, 3.6, "then"}}};
        const auto silencios = silencios::detectar(toma, 16000, {});
        const auto propuestas = limpieza::analizar(&silencios, &transcripcion, {});
        ASSERT_EQ(cuantas(propuestas, TipoPropuesta::Repeticion), 1) << nombre;
        const auto& corte =
            *std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
        EXPECT_GE(corte.t0, desde) << nombre;
        EXPECT_LE(corte.t0, hasta) << nombre;
        EXPECT_LE(corte.t1, 2.65) << nombre;
    }
}

TEST(Limpieza, AShortSoundAloneBetweenTwoTakesGoesWithTheFirst) {
    // «Una vez por semana basta. Eh, una vez por semana basta.», heard «…para el semana…», with
    // the «Eh» written as a word that is no filler: with it, the take and the word are more words
    // than the longest repetition. A word written as a sentence of its own is something said: in
    // a take of two speakers, «¿Hasta qué hora abre la biblioteca? ¿Perdón? ¿Hasta qué hora abre
    // la biblioteca?», heard «¿Astateo alabre la Winduño Teta? Perdón. ¿Astateo…», asks the
    // question again for the one who did not hear it; cut as a retake, the question and
    // «Perdón» lost 1.78 s.
    const struct {
        const char* dicho;
        const char* suelto;
        double largo, pausa;
        bool propuesta;
    } casos[] = {
        {"una vez para el semana basta,", "de,", 0.15, 0.4, true},
        {"una vez para el semana basta,", "de,", 0.4, 0.4, false},
        {"una vez para el semana basta,", "de,", 0.15, 0.1, false},
        {"¿Astateo alabre la Winduño Teta?", "Perdón.", 0.19, 0.6, false},
        {"¿hasta qué hora abre la biblioteca?", "¿Perdón?", 0.19, 0.6, false},
    };
    for (const auto& [dicho, suelto, largo, pausa, propuesta] : casos) {
        const auto toma = base::palabras(dicho);
        Transcripcion transcripcion;
        const auto decir = [&](double desde) {
            for (size_t i = 0; i < toma.size(); ++i) {
                const double t = desde + 0.2 * static_cast<double>(i);
                transcripcion.palabras.push_back({t, t + 0.2, std::string(toma[i])});
            }
        };
        decir(0);
        const double de = 0.2 * static_cast<double>(toma.size()) + pausa;
        transcripcion.palabras.push_back({de, de + largo, suelto});
        decir(de + largo + pausa);
        const auto propuestas = limpieza::analizar(nullptr, &transcripcion, {});
        ASSERT_EQ(propuestas.size(), propuesta ? 1 : 0) << suelto << " " << largo << " " << pausa;
        if (propuesta) {
            EXPECT_EQ(propuestas[0].texto, "una vez para el semana basta, de,");
        }
    }
}

/// Two tellings: 0.6 s of voice from 0.3 s on and, 30 ms after it, 0.2 s more that holds the
/// first's last sound; then, after half a second, 1.2 s of voice for the second.
std::vector<float> con_cola_corta() {
    return tonos({{0.3, callada, callada},
                  {0.6, 0, 0},
                  {0.03, callada, callada},
                  {0.2, 0, 0},
                  {0.5, callada, callada},
                  {1.2, 0, 0},
                  {0.5, callada, callada}});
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

TEST(Limpieza, AFillerIsHeardThroughTheEchoOfARoom) {
    // «Bueno,» and a phrase after a short break that an echo fills with sound dying away, or a
    // voice that only falls between syllables, as within «Buenos días».
    const struct {
        const char* nombre;
        double hasta_db;  // how far the sound between them falls under the voice
        double fin;       // where the filler's word is put to end
        bool propuesta;
    } casos[] = {
        {"an echo dying away", 45, 0.7, true},
        {"the word's end put a little into the next", 45, 0.84, true},
        {"a voice that falls and rises again", 15, 0.7, false},
    };
    for (const auto& [nombre, hasta_db, fin, propuesta] : casos) {
        const auto toma = tonos({{0.3, callada, callada},
                                 {0.4, 0, 0},
                                 {0.12, 5, hasta_db},
                                 {1, 0, 0},
                                 {0.5, callada, callada}});
        const Transcripcion transcripcion{
            .palabras = {{0.3, fin, "Bueno,"}, {0.82, 1.3, "el"}, {1.3, 1.82, "micrófono."}}};
        EXPECT_EQ(propuestas_de(TipoPropuesta::Muletilla, toma, transcripcion), propuesta ? 1 : 0)
            << nombre;
    }
}

TEST(Limpieza, AWordThatIsAFillerOnlyInSomePlacesIsOneWhereItsVoiceIsItsAlone) {
    // «Cantamos todos.» said with a closure of 80 ms within each word, then «Bueno,» or «este»
    // and the word beside it after a quiet of their own: «Buenas noches» heard as «Bueno,» runs
    // on after the closure of its «ch», and «este» meaning "this" runs on from «prefiero».
    const struct {
        const char* nombre;
        const char* escrito;
        bool suelta;   // the filler stands after the word beside it, not before
        double quiet;  // between the filler's voice and that word's
        bool propuesta;
    } casos[] = {
        {"«Bueno,» before a pause", "Bueno,", false, 0.2, true},
        {"«Buenas noches» heard as «Bueno,»", "Bueno,", false, 0.06, false},
        {"«este» after a pause", "este", true, 0.4, true},
        {"«prefiero este.»", "este", true, 0.05, false},
        // A filler in any place: «O sea que» heard as «O sea,» runs on into «que».
        {"«o sea,» before a pause", "o sea,", false, 0.2, true},
        {"«O sea que» heard as «O sea,»", "o sea,", false, 0.06, false},
    };
    for (const auto& [nombre, escrito, suelta, quiet, propuesta] : casos) {
        std::vector<std::tuple<double, double, double>> piezas = {
            {0.3, callada, callada}, {0.2, 0, 0},  {0.08, callada, callada}, {0.22, 0, 0},
            {0.4, callada, callada}, {0.15, 0, 0}, {0.08, callada, callada}, {0.15, 0, 0},
            {0.5, callada, callada}};
        Transcripcion transcripcion{.palabras = {{0.3, 0.8, "Cantamos"}, {1.2, 1.58, "todos."}}};
        const double t = 2.08;
        const double filler = suelta ? t + 0.4 + quiet : t;
        const double palabra = suelta ? t : t + 0.3 + quiet;
        if (suelta) {
            piezas.insert(piezas.end(), {{0.4, 0, 0}, {quiet, callada, callada}, {0.3, 0, 0}});
            transcripcion.palabras.push_back({palabra, palabra + 0.4, "prefiero"});
            transcripcion.palabras.push_back({filler, filler + 0.3, escrito});
        } else {
            piezas.insert(piezas.end(), {{0.3, 0, 0}, {quiet, callada, callada}, {0.4, 0, 0}});
            // The filler's words share its voice.
            const auto suyas = base::palabras(escrito);
            const double cada = 0.3 / static_cast<double>(suyas.size());
            for (size_t i = 0; i < suyas.size(); ++i) {
                const double desde = filler + static_cast<double>(i) * cada;
                transcripcion.palabras.push_back({desde, desde + cada, std::string(suyas[i])});
            }
            transcripcion.palabras.push_back({palabra, palabra + 0.4, "noches."});
        }
        piezas.insert(piezas.end(),
                      {{0.5, callada, callada}, {0.4, 0, 0}, {0.5, callada, callada}});
        transcripcion.palabras.push_back({t + 1.2 + quiet, t + 1.6 + quiet, "Vale."});
        std::vector<float> toma;
        for (const auto& pieza : piezas) {
            const auto tramo = tonos({pieza});
            toma.insert(toma.end(), tramo.begin(), tramo.end());
        }
        EXPECT_EQ(propuestas_de(TipoPropuesta::Muletilla, toma, transcripcion), propuesta ? 1 : 0)
            << nombre;
    }
}

/// The tones of `piezas`, laid one after another.
std::vector<float> en_fila(std::span<const std::tuple<double, double, double>> piezas) {
    std::vector<float> toma;
    for (const auto& pieza : piezas) {
        const auto tramo = tonos({pieza});
        toma.insert(toma.end(), tramo.begin(), tramo.end());
    }
    return toma;
}

/// «Cantamos todos.», said from 0.3 to 1.58 s with a closure of 80 ms within each word, then,
/// after a pause of 0.5 s, the tones of `resto`.
std::vector<float> tras_cantamos_todos(std::vector<std::tuple<double, double, double>> resto) {
    std::vector<std::tuple<double, double, double>> piezas = {
        {0.3, callada, callada}, {0.2, 0, 0},  {0.08, callada, callada}, {0.22, 0, 0},
        {0.4, callada, callada}, {0.15, 0, 0}, {0.08, callada, callada}, {0.15, 0, 0},
        {0.5, callada, callada}};
    piezas.insert(piezas.end(), resto.begin(), resto.end());
    return en_fila(piezas);
}

TEST(Limpieza, AFillerPutOnNoVoiceIsJudgedByTheVoiceItLags) {
    // «Cantamos todos.» said with a closure of 80 ms within each word, then «O sea que», where
    // only the closure of the «k» parts «que» from «O sea»: the recogniser put «O sea,» late, on
    // that closure, as where noise hides the «s» of «sea». A cut by its words takes the voice
    // that they lag, which runs on into «que».
    const auto toma = tras_cantamos_todos(
        {{0.25, 0, 0}, {0.06, callada, callada}, {0.4, 0, 0}, {0.5, callada, callada}});
    const Transcripcion transcripcion{.palabras = {{0.3, 0.8, "Cantamos"},
                                                   {1.2, 1.58, "todos."},
                                                   {2.3, 2.33, "O"},
                                                   {2.33, 2.39, "sea,"},
                                                   {2.39, 2.79, "que"}}};
    EXPECT_EQ(propuestas_de(TipoPropuesta::Muletilla, toma, transcripcion), 0);
}

TEST(Limpieza, AFillerPutOnTheLastSyllableOfTheWordBeforeIsNoFiller) {
    // «Cantamos todos.» said with a closure of 80 ms within each word, then «Siempre.», whose
    // «pre» follows «Siem» after the 50 ms closure of its «p», a pause, «bueno,» whose «no» follows
    // «bue» after a break as short, a pause and «el miedo.». After noise suppression the recogniser
    // put «Bueno,» early, on «pre», and «el» on the filler's voice: a cut by those words takes the
    // end of «Siempre.». Put on the filler's «no», it takes the filler's voice alone.
    const auto toma = tras_cantamos_todos({{0.3, 0, 0},
                                           {0.05, callada, callada},
                                           {0.2, 0, 0},
                                           {0.6, callada, callada},
                                           {0.2, 0, 0},
                                           {0.05, callada, callada},
                                           {0.15, 0, 0},
                                           {0.45, callada, callada},
                                           {0.5, 0, 0},
                                           {0.5, callada, callada}});
    const struct {
        const char* nombre;
        Transcripcion transcripcion;
        size_t propuestas;
    } casos[] = {
        {"«Bueno,» on the «pre» of «Siempre.»",
         {.palabras = {{0.3, 0.8, "Cantamos"},
                       {1.2, 1.58, "todos."},
                       {2.08, 2.38, "Siempre."},
                       {2.43, 2.63, "Bueno,"},
                       {3.23, 3.63, "el"},
                       {4.08, 4.58, "miedo."}}},
         0},
        {"«Bueno,» on its own «no»",
         {.palabras = {{0.3, 0.8, "Cantamos"},
                       {1.2, 1.58, "todos."},
                       {2.08, 2.63, "Siempre."},
                       {3.48, 3.63, "Bueno,"},
                       {4.08, 4.28, "el"},
                       {4.28, 4.58, "miedo."}}},
         1},
    };
    for (const auto& [nombre, transcripcion, propuestas] : casos)
        EXPECT_EQ(propuestas_de(TipoPropuesta::Muletilla, toma, transcripcion), propuestas)
            << nombre;
}

/// A word or filler said for `largo`.
struct DichaDurante {
    const char* texto;
    double largo;
};

/// After the pieces that end at `t`: `muletilla` after a pause of `antes`, then `palabra` after one
/// of `entre`, then half a second of quiet.
void muletilla_y_palabra(std::vector<std::tuple<double, double, double>>& piezas,
                         Transcripcion& transcripcion, double t, double antes,
                         DichaDurante muletilla, double entre, DichaDurante palabra) {
    piezas.insert(piezas.end(), {{antes, callada, callada},
                                 {muletilla.largo, 0, 0},
                                 {entre, callada, callada},
                                 {palabra.largo, 0, 0},
                                 {0.5, callada, callada}});
    const double desde = t + antes, otra = desde + muletilla.largo + entre;
    transcripcion.palabras.push_back({desde, desde + muletilla.largo, muletilla.texto});
    transcripcion.palabras.push_back({otra, otra + palabra.largo, palabra.texto});
}

TEST(Limpieza, TheBreaksASpeakerMakesWithinWordsAreThoseOfMostWordsNotOfOneLongBreak) {
    // Ten words of two syllables or more, only the first of them broken, for 0.2 s, by a stop
    // held long or a word placed over a gap; then «Bueno,» before a quiet of 0.15 s. This speaker
    // breaks no word of most: that quiet parts the filler from the next word.
    std::vector<std::tuple<double, double, double>> piezas = {
        {0.3, callada, callada}, {0.2, 0, 0}, {0.2, callada, callada}, {0.2, 0, 0}};
    Transcripcion transcripcion{.palabras = {{0.3, 0.9, "Cantamos"}}};
    double t = 0.9;
    for (const char* palabra :
         {"todos", "juntos", "ahora", "muchas", "veces", "cada", "semana", "otra", "canción."}) {
        piezas.insert(piezas.end(), {{0.15, callada, callada}, {0.3, 0, 0}});
        transcripcion.palabras.push_back({t + 0.15, t + 0.45, palabra});
        t += 0.45;
    }
    muletilla_y_palabra(piezas, transcripcion, t, 0.7, {"Bueno,", 0.25}, 0.15, {"vale.", 0.3});
    EXPECT_EQ(propuestas_de(TipoPropuesta::Muletilla, en_fila(piezas), transcripcion), 1u);
}

TEST(Limpieza, AFillersSoftLastSoundIsItsOwnNotTheVoiceOfTheNextWord) {
    // «Cantamos. Pues, vale.», where the «s» of «Pues,» dies away 32 dB under its vowel for
    // 80 ms, longer than the break within «Cantamos», before a quiet of 0.3 s; «vale.» is said as
    // loud as the filler, or 10 dB softer, where by the level of that word alone the «s» would
    // be its start, and no quiet would follow the filler.
    for (const double vale_db : {0.0, 10.0}) {
        const std::tuple<double, double, double> piezas[] = {
            {0.3, callada, callada},  {0.2, 0, 0},
            {0.06, callada, callada}, {0.2, 0, 0},
            {0.7, callada, callada},  {0.2, 0, 0},
            {0.08, 32, 32},           {0.3, callada, callada},
            {0.3, vale_db, vale_db},  {0.5, callada, callada}};
        const Transcripcion transcripcion{
            .palabras = {{0.3, 0.76, "Cantamos."}, {1.46, 1.74, "Pues,"}, {2.04, 2.34, "vale."}}};
        EXPECT_EQ(propuestas_de(TipoPropuesta::Muletilla, en_fila(piezas), transcripcion), 1u)
            << vale_db;
    }
}

TEST(Limpieza, AFillerIsPartedFromTheNextWordByQuietInTheHighsToo) {
    // «Bueno es recordar.» heard as «Bueno, cordar.»: after the voice of «Bueno e» comes the
    // hiss of the «s», 32 dB under the vowel but nearly as strong as it in the highs, then «re» and
    // the closure of «c». Where «Bueno,» is a filler, quiet comes in place of the hiss and «re».
    // So with a filler that is one in any place: «Este pueblo» heard as «Eh, te pueblo».
    const auto toma = [](bool siseo) {
        auto muestras = tonos({{0.3, callada, callada}, {0.3, 0, 0}});
        std::minstd_rand azar(7);
        std::uniform_real_distribution<float> ruido(-1, 1);
        const float nivel = 0.3f * std::sqrt(3.0f) * std::pow(10.0f, -32.0f / 20);
        for (int i = 0; i < 960; ++i)
            muestras.push_back(siseo ? nivel * ruido(azar) : 0.001f * ruido(azar));
        const auto resto = tonos({{0.06, siseo ? 0 : callada, siseo ? 0 : callada},
                                  {0.06, callada, callada},
                                  {0.4, 0, 0},
                                  {0.5, callada, callada},
                                  {0.4, 0, 0},
                                  {0.5, callada, callada}});
        muestras.insert(muestras.end(), resto.begin(), resto.end());
        return muestras;
    };
    for (const char* escrito : {"Bueno,", "Eh,"}) {
        const Transcripcion transcripcion{
            .palabras = {{0.3, 0.6, escrito}, {0.78, 1.18, "cordar."}, {1.68, 2.08, "Vale."}}};
        EXPECT_EQ(propuestas_de(TipoPropuesta::Muletilla, toma(true), transcripcion), 0u)
            << escrito;
        EXPECT_EQ(propuestas_de(TipoPropuesta::Muletilla, toma(false), transcripcion), 1u)
            << escrito;
    }
}

TEST(Limpieza, AClickInThePauseAfterAFillerIsNoVoiceOfTheNextWord) {
    // «Cantamos todos.» said with a closure of 80 ms within each word, then «eh,» and, 50 ms after
    // it, a click of 10 ms under it, as noise leaves in a pause: 20 dB under it, where the filler
    // is parted from the next word, or 30 dB, where only the highs show it, and they stay quiet
    // after it until «vale.», said 10 dB softer than the filler.
    for (const double chasquido_db : {20.0, 30.0}) {
        const std::tuple<double, double, double> piezas[] = {
            {0.3, callada, callada},  {0.2, 0, 0},
            {0.08, callada, callada}, {0.22, 0, 0},
            {0.4, callada, callada},  {0.15, 0, 0},
            {0.08, callada, callada}, {0.15, 0, 0},
            {0.5, callada, callada},  {0.3, 0, 0},
            {0.05, callada, callada}, {0.01, chasquido_db, chasquido_db},
            {0.3, callada, callada},  {0.4, 10, 10},
            {0.5, callada, callada}};
        const Transcripcion transcripcion{.palabras = {{0.3, 0.8, "Cantamos"},
                                                       {1.2, 1.58, "todos."},
                                                       {2.08, 2.38, "eh,"},
                                                       {2.74, 3.14, "vale."}}};
        EXPECT_EQ(propuestas_de(TipoPropuesta::Muletilla, en_fila(piezas), transcripcion), 1u)
            << chasquido_db;
    }
}

TEST(Limpieza, AFillersVoiceIsMeasuredAgainstTheSpeakersOwnPace) {
    // Phrases of five syllables, said in 0.65 s by a fast speaker and in 1.25 s by a slow one,
    // then «Bueno,» heard over voice of its length, a quiet and «cordar.». For the fast speaker
    // 0.45 s is «Bueno es re», heard as «Bueno,» with the closure of «c» for its pause, though it
    // would fit the time a slow speaker takes over a filler; for the slow speaker 0.7 s is «Bueno»
    // drawn out. Where too few phrases tell the pace, the filler's time is a slow speaker's. A
    // hesitation is held: «eh,» heard over half a syllable of the slow speaker's is the last of a
    // word, «de» of «borde,»; a hum longer, «MM,» over a syllable is the start of «Emma». A speaker
    // who hesitates stops for most of a syllable after it: a slow speaker's «Bueno es contar» heard
    // as «Bueno,», over voice of a filler's length, is parted from «contar» only by the closure of
    // its «k», a third of that speaker's syllable; a fast speaker's «Pues claro», by a closure of
    // two thirds of a syllable after the «s». A voice that holds the filler's syllables and no
    // other is the filler drawn out on its last sound: a fast speaker's «Pues...» over two and a
    // half syllables; over the same time, voice of two syllables is «Pues es», heard as «Pues,».
    constexpr double cierre = 0.08, pausa = 0.3;
    const struct {
        const char* nombre;
        const char* escrito;
        double frase;  // the voice of each phrase
        size_t frases;
        double muletilla;  // the voice that the filler is heard over
        size_t silabas;    // that its level rises and falls for; 1 for a steady one
        double quiet;      // after it
        bool propuesta;
    } casos[] = {
        {"a fast speaker's «Bueno,»", "Bueno,", 0.65, 6, 0.3, 1, pausa, true},
        {"a fast speaker's «Bueno es re»", "Bueno,", 0.65, 6, 0.45, 1, cierre, false},
        {"a slow speaker's «Bueno,» drawn out", "Bueno,", 1.25, 6, 0.7, 1, pausa, true},
        {"a slow speaker's «Bueno es re»", "Bueno,", 1.25, 6, 1, 1, cierre, false},
        {"a slow speaker's «Bueno es contar»", "Bueno,", 1.25, 6, 0.5, 1, cierre, false},
        {"too few phrases to tell the pace", "Bueno,", 0.65, 2, 0.45, 1, cierre, true},
        {"a slow speaker's «eh,»", "eh,", 1.25, 6, 0.3, 1, pausa, true},
        {"the end of a slow speaker's word heard as «eh,»", "eh,", 1.25, 6, 0.12, 1, pausa, false},
        {"a slow speaker's «Mm,» held", "Mm,", 1.25, 6, 0.45, 1, pausa, true},
        {"a slow speaker's «Emma» heard as «MM,»", "MM,", 1.25, 6, 0.28, 1, pausa, false},
        {"a fast speaker's «Pues claro»", "Pues,", 0.65, 6, 0.27, 1, 0.087, false},
        {"a fast speaker's «Pues...» drawn out", "Pues,", 0.65, 6, 0.33, 1, pausa, true},
        {"a fast speaker's «Pues es» heard as «Pues,»", "Pues,", 0.65, 6, 0.33, 2, pausa, false},
    };
    constexpr std::array<std::pair<const char*, const char*>, 6> dichas = {{{"Cantamos", "todos."},
                                                                            {"Miramos", "juntos."},
                                                                            {"Pintamos", "casas."},
                                                                            {"Comemos", "pronto."},
                                                                            {"Bailamos", "mucho."},
                                                                            {"Leemos", "libros."}}};
    for (const auto& [nombre, escrito, frase, frases, muletilla, silabas, quiet, propuesta] :
         casos) {
        std::vector<std::tuple<double, double, double>> piezas;
        Transcripcion transcripcion;
        double t = 0;
        for (size_t i = 0; i < frases; ++i) {
            piezas.insert(piezas.end(), {{0.5, callada, callada}, {frase, 0, 0}});
            const double medio = t + 0.5 + 0.6 * frase;
            transcripcion.palabras.push_back({t + 0.5, medio, dichas.at(i).first});
            transcripcion.palabras.push_back({medio, t + 0.5 + frase, dichas.at(i).second});
            t += 0.5 + frase;
        }
        piezas.emplace_back(0.5, callada, callada);
        if (silabas == 1) piezas.emplace_back(muletilla, 0, 0);
        // Each syllable rises to its vowel and falls from it, 10 dB.
        const double media = muletilla / static_cast<double>(2 * silabas);
        for (size_t i = 0; silabas > 1 && i < silabas; ++i)
            piezas.insert(piezas.end(), {{media, 10, 0}, {media, 0, 10}});
        piezas.insert(piezas.end(),
                      {{quiet, callada, callada}, {0.4, 0, 0}, {0.5, callada, callada}});
        t += 0.5;
        transcripcion.palabras.push_back({t, t + std::min(muletilla, 0.3), escrito});
        transcripcion.palabras.push_back(
            {t + muletilla + quiet, t + muletilla + quiet + 0.4, "cordar."});
        EXPECT_EQ(propuestas_de(TipoPropuesta::Muletilla, en_fila(piezas), transcripcion),
                  propuesta ? 1u : 0u)
            << nombre;
    }
}

/// Adds `frases` phrases of five syllables, each said in `largo` seconds after half a second of
/// pause and heard as «Cantamos todos.», from `t` on, and moves `t` to where the last one ends.
void cantar(int frases, double largo, std::vector<std::tuple<double, double, double>>& piezas,
            Transcripcion& transcripcion, double& t) {
    for (int i = 0; i < frases; ++i) {
        piezas.insert(piezas.end(), {{0.5, callada, callada}, {largo, 0, 0}});
        transcripcion.palabras.push_back({t + 0.5, t + 0.5 + 0.6 * largo, "Cantamos"});
        transcripcion.palabras.push_back({t + 0.5 + 0.6 * largo, t + 0.5 + largo, "todos."});
        t += 0.5 + largo;
    }
}

TEST(Limpieza, AFillerGivenLessTimeThanABreakIsWeighedByTheVoiceItLiesOn) {
    // A fast speaker's «Bueno es tener un abuelo así.» heard as «Bueno, tener…», «Bueno,» given
    // 40 ms from just before a voice of 0.3 s, the time of a break: that voice is parted from
    // «tener» only by the closure of its «t», and is no filler; after a pause it is one.
    for (const auto& [despues, propuesta] : {std::pair{0.05, false}, std::pair{0.3, true}}) {
        std::vector<std::tuple<double, double, double>> piezas;
        Transcripcion transcripcion;
        double t = 0;
        cantar(6, 0.65, piezas, transcripcion, t);
        muletilla_y_palabra(piezas, transcripcion, t, 0.5, {"Bueno,", 0.3}, despues,
                            {"tener.", 0.8});
        proyecto::Palabra& bueno = transcripcion.palabras.end()[-2];
        bueno.t1 = bueno.t0 + 0.025;
        bueno.t0 -= 0.015;
        EXPECT_EQ(propuestas_de(TipoPropuesta::Muletilla, en_fila(piezas), transcripcion),
                  propuesta ? 1u : 0u)
            << despues;
    }
}

TEST(Limpieza, AHesitationSoundIsHeldNotBrokenAsAWordIsAtAClosure) {
    // «…tres meses, ¿verdad?» heard as «…tres meses, Eh,»: the voice under «Eh,» breaks for
    // 60 ms at the closure of the «d», and is no hesitation; held through, it is one.
    for (const auto& [cierre, propuesta] : {std::pair{0.06, false}, std::pair{0.0, true}}) {
        std::vector<std::tuple<double, double, double>> piezas;
        Transcripcion transcripcion;
        double t = 0;
        cantar(6, 1, piezas, transcripcion, t);
        piezas.insert(piezas.end(), {{0.5, callada, callada},
                                     {0.12, 0, 0},
                                     {cierre, callada, callada},
                                     {0.12, 0, 0},
                                     {0.4, callada, callada},
                                     {0.4, 0, 0},
                                     {0.5, callada, callada}});
        const double eh = t + 0.5, despues = eh + 0.24 + cierre + 0.4;
        transcripcion.palabras.push_back({eh, eh + 0.24 + cierre, "Eh,"});
        transcripcion.palabras.push_back({despues, despues + 0.4, "veces."});
        EXPECT_EQ(propuestas_de(TipoPropuesta::Muletilla, en_fila(piezas), transcripcion),
                  propuesta ? 1u : 0u)
            << cierre;
    }
}

TEST(Limpieza, AHesitationIsPartedFromTheVoiceBeforeItByAPause) {
    // A speaker who takes 0.2 s over a syllable says «…el taller?», and the recogniser writes
    // «el» over «ta» and «Eh,» over «ller», whose voice follows that of «ta» after a break of
    // 80 ms: longer than the breaks within this speaker's words, shorter than the pause that a
    // speaker who hesitates makes before a filler. After a pause of 0.3 s that voice is a
    // hesitation of its own.
    for (const auto& [antes, propuesta] : {std::pair{0.08, false}, std::pair{0.3, true}}) {
        std::vector<std::tuple<double, double, double>> piezas;
        Transcripcion transcripcion;
        double t = 0;
        cantar(6, 1, piezas, transcripcion, t);
        piezas.insert(piezas.end(), {{0.5, callada, callada}, {0.2, 0, 0}});
        transcripcion.palabras.push_back({t + 0.5, t + 0.7, "el"});
        muletilla_y_palabra(piezas, transcripcion, t + 0.7, antes, {"Eh,", 0.25}, 0.4,
                            {"veces.", 0.4});
        EXPECT_EQ(propuestas_de(TipoPropuesta::Muletilla, en_fila(piezas), transcripcion),
                  propuesta ? 1u : 0u)
            << antes;
    }
}

TEST(Limpieza, AHumWrittenAsAWordAndTheHumIsCutWhole) {
    // «…cantamos todos. Mm, cordar.» with the hum, held for 0.33 s, written as «en mm,»: «en» over
    // its first half, which leaves no pause to start a cut in before «mm,». Where the hum's voice
    // rises and falls twice, «en» was said before it and is kept, with the filler, which starts
    // where that word ends.
    for (const size_t silabas : {1, 2}) {
        std::vector<std::tuple<double, double, double>> piezas;
        Transcripcion transcripcion;
        double t = 0;
        cantar(6, 1, piezas, transcripcion, t);
        piezas.emplace_back(0.5, callada, callada);
        const double hum = 0.33, media = hum / static_cast<double>(2 * silabas);
        if (silabas == 1) piezas.emplace_back(hum, 0, 0);
        for (size_t i = 0; silabas > 1 && i < silabas; ++i)
            piezas.insert(piezas.end(), {{media, 10, 0}, {media, 0, 10}});
        piezas.insert(piezas.end(),
                      {{0.3, callada, callada}, {0.4, 0, 0}, {0.5, callada, callada}});
        t += 0.5;
        transcripcion.palabras.push_back({t + 0.05, t + 0.13, "en"});
        transcripcion.palabras.push_back({t + 0.18, t + hum, "mm,"});
        transcripcion.palabras.push_back({t + hum + 0.3, t + hum + 0.7, "cordar."});
        const auto toma = en_fila(piezas);
        const auto silencios = silencios::detectar(toma, 16000, {});
        std::vector<Propuesta> muletillas;
        for (const Propuesta& una : limpieza::analizar(&silencios, &transcripcion, {}))
            if (una.tipo == TipoPropuesta::Muletilla) muletillas.push_back(una);
        if (silabas == 1) {
            ASSERT_EQ(muletillas.size(), 1u);
            EXPECT_LE(muletillas[0].t0, t + 0.01);
            EXPECT_GE(muletillas[0].t1, t + hum);
        } else {
            for (const Propuesta& una : muletillas) EXPECT_GE(una.t0, t + 0.09);
        }
    }
}

TEST(Limpieza, OverNoiseNearTheVoiceTheSpeakersPaceIsThatOfTheirVoiceNotOfTheNoisesBursts) {
    // Ten phrases of five syllables, each said in a second, parted by pauses of half a second
    // over a steady hiss near the voice, then «eh,» held for 0.17 s, most of one of this
    // speaker's syllables, and a pause. Bursts of the noise in every other pause chain the two
    // phrases around it into one stretch of voice by the take's threshold, whose pace is a
    // quarter slower than the speaker's: by it, the hesitation was too short to be one.
    std::vector<std::tuple<double, double, double>> piezas;
    Transcripcion transcripcion;
    double t = 0;
    cantar(10, 1, piezas, transcripcion, t);
    muletilla_y_palabra(piezas, transcripcion, t, 0.5, {"eh,", 0.17}, 0.5, {"cordar.", 0.4});
    auto toma = en_fila(piezas);
    std::mt19937 azar(5);
    std::normal_distribution<float> siseo(0, 0.008f);
    for (float& muestra : toma) muestra += siseo(azar);
    for (int pausa = 1; pausa < 10; pausa += 2) {
        const auto desde = static_cast<size_t>((1.5 * pausa + 0.05) * 16000);
        for (size_t rafaga = desde; rafaga < desde + 6400; rafaga += 2400)
            for (size_t k = rafaga; k < rafaga + 80; ++k) toma[k] += k % 2 == 0 ? 0.025f : -0.025f;
    }
    ASSERT_TRUE(silencios::detectar(toma, 16000, {}).ruido_cercano);
    EXPECT_EQ(propuestas_de(TipoPropuesta::Muletilla, toma, transcripcion), 1);
}

TEST(Limpieza, OverNoiseNearTheVoiceAFillerIsPartedFromTheNextWordByASyllableOfPause) {
    // Phrases of five syllables said in 1.25 s over a hiss that lies near the voice, then «O sea,»
    // and, after quiet, «que la casa.», where the quiet is the closure of «que»'s «k», which the
    // noise draws out to 0.15 s, or «la casa.» after a pause, into which the noise leaves bursts of
    // 5 ms as loud as soft speech, some 35 ms apart, that run on into the filler's voice where each
    // window is heard on its own; or, where the hiss is louder near the filler than in the rest of
    // the take, bursts 15 ms apart, louder than the take's quiet but not than the quiet near them.
    const struct {
        const char* nombre;
        double quiet;
        float rafagas;  // their loudness, none where 0
        double cada;    // s from the start of one burst to the next
        float siseo;    // near the filler
        bool propuesta;
    } casos[] = {
        {"«O sea que» heard as «O sea,»", 0.15, 0, 0, 0.02f, false},
        {"«o sea,» before a pause", 0.35, 0, 0, 0.02f, true},
        {"«o sea,» before a pause the noise leaves bursts in", 0.35, 0.08f, 0.04, 0.02f, true},
        {"the same in louder noise near it", 0.35, 0.11f, 0.02, 0.03f, true},
    };
    for (const auto& [nombre, quiet, rafagas, cada, siseo, propuesta] : casos) {
        std::vector<std::tuple<double, double, double>> piezas;
        Transcripcion transcripcion;
        double t = 0;
        cantar(6, 1.25, piezas, transcripcion, t);
        piezas.insert(piezas.end(), {{0.5, callada, callada},
                                     {0.45, 0, 0},
                                     {quiet, callada, callada},
                                     {0.6, 0, 0},
                                     {0.5, callada, callada},
                                     {0.4, 0, 0},
                                     {0.5, callada, callada}});
        const double filler = t + 0.5, despues = filler + 0.45 + quiet;
        transcripcion.palabras.push_back({filler, filler + 0.12, "O"});
        transcripcion.palabras.push_back({filler + 0.12, filler + 0.45, "sea,"});
        transcripcion.palabras.push_back({despues, despues + 0.15, "que"});
        transcripcion.palabras.push_back({despues + 0.15, despues + 0.3, "la"});
        transcripcion.palabras.push_back({despues + 0.3, despues + 0.6, "casa."});
        transcripcion.palabras.push_back({despues + 1.1, despues + 1.5, "Vale."});
        auto toma = en_fila(piezas);
        const auto cerca = static_cast<size_t>((filler - 2) * 16000);
        for (size_t k = 0; k < toma.size(); ++k)
            toma[k] += (k < cerca ? 0.02f : siseo) * (k % 2 == 0 ? 1.0f : -1.0f);
        for (double rafaga = filler + 0.48; rafagas > 0 && rafaga < filler + 0.65; rafaga += cada) {
            const auto desde = static_cast<size_t>(rafaga * 16000);
            for (size_t k = desde; k < desde + 80; ++k)
                toma[k] += rafagas * static_cast<float>(std::sin(2 * M_PI * 1000 * k / 16000.0));
        }
        ASSERT_TRUE(silencios::detectar(toma, 16000, {}).ruido_cercano) << nombre;
        EXPECT_EQ(propuestas_de(TipoPropuesta::Muletilla, toma, transcripcion), propuesta ? 1u : 0u)
            << nombre;
    }
}

/// A made-up syllable at 16 kHz: a buzz at a voice's pitch whose harmonics near two resonances
/// ring out. Where `tono_final` is given, the pitch glides there evenly from `tono`.
std::vector<float> silaba(std::pair<double, double> resonancias, double segundos, double tono = 120,
                          std::optional<double> tono_final = std::nullopt) {
    const auto [f1, f2] = resonancias;
    const double hasta = tono_final.value_or(tono);
    std::vector<float> muestras(static_cast<size_t>(segundos * 16000));
    for (size_t armonico = 1; armonico * std::min(tono, hasta) < 6000; ++armonico) {
        double fase = 0;
        for (size_t i = 0; i < muestras.size(); ++i) {
            const double f =
                static_cast<double>(armonico) * (tono + (hasta - tono) * static_cast<double>(i) /
                                                            static_cast<double>(muestras.size()));
            if (f >= 6000) continue;
            const double amplitud = std::exp(-std::pow((f - f1) / 150, 2)) +
                                    std::exp(-std::pow((f - f2) / 250, 2)) + 0.02;
            muestras[i] += static_cast<float>(0.03 * amplitud * std::sin(fase));
            fase += 2 * M_PI * f / 16000;
        }
    }
    return muestras;
}

using Vocal = std::pair<double, double>;
namespace vocales {
constexpr Vocal a{800, 1300}, e{450, 1900}, i{300, 2300}, o{500, 900}, u{320, 750};
}  // namespace vocales

/// A take said in made-up syllables of `cada` seconds each at the pitch `tono`, with pauses over a
/// faint hum between them. Where `tono_final` is given, the last syllable glides there.
struct Dicha {
    std::vector<float> toma;
    void decir(std::span<const Vocal> vocales, double cada, double tono,
               std::optional<double> tono_final = std::nullopt) {
        for (size_t k = 0; k < vocales.size(); ++k) {
            const auto sonido =
                silaba(vocales[k], cada, tono, k + 1 == vocales.size() ? tono_final : std::nullopt);
            toma.insert(toma.end(), sonido.begin(), sonido.end());
        }
    }
    void callar(double segundos) {
        const auto hum = apoyo::seno(200, segundos, 0.001f, 16000, 1);
        toma.insert(toma.end(), hum.begin(), hum.end());
    }
};

/// The cuts proposed in the take `toma`, heard as `transcripcion`, with its silences and its
/// timbre. Where `ruido_cercano` is given, the silences must find the noise near the voice or not,
/// as the take was made to show.
std::vector<Propuesta> propuestas_con_timbre(std::span<const float> toma,
                                             const Transcripcion& transcripcion,
                                             std::optional<bool> ruido_cercano = std::nullopt) {
    const auto silencios = silencios::detectar(toma, 16000, {});
    if (ruido_cercano) {
        EXPECT_EQ(silencios.ruido_cercano, *ruido_cercano);
    }
    const auto timbre = timbre::de(toma, 16000);
    return limpieza::analizar(&silencios, &transcripcion, {}, &timbre);
}

std::vector<Propuesta> propuestas_con_timbre(const Dicha& dicha,
                                             const Transcripcion& transcripcion) {
    return propuestas_con_timbre(dicha.toma, transcripcion);
}

/// The cuts proposed in the fixture `archivo`, heard as `palabras`, with its silences and timbre.
std::vector<Propuesta> propuestas_en(const std::string& archivo,
                                     const std::vector<proyecto::Palabra>& palabras,
                                     std::optional<bool> ruido_cercano = std::nullopt) {
    const auto toma = apoyo::muestras_de(apoyo::en_fuentes("tests/voz/datos/" + archivo), 16000, 1);
    return propuestas_con_timbre(toma, Transcripcion{.palabras = palabras}, ruido_cercano);
}

/// The one repetition proposed in the fixture `archivo`, heard as `palabras`, none where another
/// number of them is; it must take what the clean-up is judged by, 80 % of `dejada`, and start
/// after `antes`, where the words kept before it end.
std::optional<Propuesta> repeticion_en(const std::string& archivo,
                                       const std::vector<proyecto::Palabra>& palabras,
                                       bool ruido_cercano, double antes,
                                       const proyecto::Tramo& dejada) {
    const auto propuestas = propuestas_en(archivo, palabras, ruido_cercano);
    EXPECT_EQ(cuantas(propuestas, TipoPropuesta::Repeticion), 1) << archivo;
    if (cuantas(propuestas, TipoPropuesta::Repeticion) != 1) return std::nullopt;
    const Propuesta corte =
        *std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
    EXPECT_GE(std::min(corte.t1, dejada.hasta) - std::max(corte.t0, dejada.desde),
              0.8 * dejada.duracion())
        << archivo;
    EXPECT_GE(corte.t0, antes) << archivo;
    return corte;
}

/// The repetitions proposed in «Hola amigos, la casa, la casa es bonita.», with the timbre and
/// without it, where `segunda` is said where «la casa» is heard again, at the pitch `tono` and
/// with resonances `garganta` times those of the first voice, and the words are given
/// `largo_de_la_segunda`, put `tarde` seconds after the voice that says them starts (the first
/// «casa,» given the rest). Where the timbre finds one, `fin` is given where its cut ends.
std::pair<long, long> repeticiones_en_la_casa(std::span<const Vocal> segunda,
                                              double largo_de_la_segunda, double tono = 120,
                                              double garganta = 1, double tarde = 0,
                                              double* fin = nullptr) {
    using namespace vocales;
    std::vector<float> toma;
    const auto decir = [&](std::span<const Vocal> dichas, double cada, double a_tono = 120,
                           double resonancias = 1) {
        for (const auto& [f1, f2] : dichas) {
            const auto sonido = silaba({f1 * resonancias, f2 * resonancias}, cada, a_tono);
            toma.insert(toma.end(), sonido.begin(), sonido.end());
        }
    };
    const auto callar = [&](double segundos) {
        const auto hum = apoyo::seno(200, segundos, 0.001f, 16000, 1);
        toma.insert(toma.end(), hum.begin(), hum.end());
    };
    callar(0.3);
    decir(std::array{u, i, e, o}, 0.12);
    callar(0.3);
    decir(std::array{a, e, o}, 0.12);
    callar(0.3);
    decir(segunda, 0.11, tono, garganta);
    decir(std::array{o, i, a, e}, 0.12, tono, garganta);
    callar(0.5);
    const double b = 1.74 + tarde;
    const double hasta = b + largo_de_la_segunda;
    const Transcripcion transcripcion{.palabras = {{0.3, 0.54, "Hola"},
                                                   {0.54, 0.78, "amigos,"},
                                                   {1.08, 1.2, "la"},
                                                   {1.2, tarde > 0 ? b : 1.44, "casa,"},
                                                   {b, b + 0.11, "la"},
                                                   {b + 0.11, hasta, "casa"},
                                                   {hasta, 2.31, "es"},
                                                   {2.31, 2.55, "bonita."}}};
    const auto silencios = silencios::detectar(toma, 16000, {});
    const auto timbre = timbre::de(toma, 16000);
    const auto contar = [](const std::vector<Propuesta>& propuestas) {
        return std::ranges::count(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
    };
    const auto con_timbre = limpieza::analizar(&silencios, &transcripcion, {}, &timbre);
    const auto corte = std::ranges::find(con_timbre, TipoPropuesta::Repeticion, &Propuesta::tipo);
    if (fin && corte != con_timbre.end()) *fin = corte->t1;
    return {contar(con_timbre), contar(limpieza::analizar(&silencios, &transcripcion, {}))};
}

TEST(Limpieza, ATagThatTheOtherSpeakerAnswersIsAQuestionAsked) {
    // «Es el más visitado, ¿no?», then, after a pause, «Sí, es fácil.» said by the other speaker,
    // at another pitch, or by the one who asked, going on: the tag is a filler only where its
    // speaker goes on.
    using namespace vocales;
    for (const auto& [tono, propuesta] : {std::pair{200.0, 0u}, std::pair{120.0, 1u}}) {
        std::vector<float> toma;
        const auto callar = [&](double segundos) {
            const auto hum = apoyo::seno(200, segundos, 0.001f, 16000, 1);
            toma.insert(toma.end(), hum.begin(), hum.end());
        };
        const auto decir = [&](std::initializer_list<Vocal> vocales, double cada, double a_tono,
                               std::optional<double> hasta = std::nullopt) {
            for (const Vocal& vocal : vocales) {
                const auto sonido = silaba(vocal, cada, a_tono, hasta);
                toma.insert(toma.end(), sonido.begin(), sonido.end());
            }
        };
        callar(0.3);
        decir({e, e, a, i, i, a, o}, 0.12, 120);
        callar(0.15);
        decir({o}, 0.2, 120, 150);
        callar(0.6);
        decir({i, e, a, i}, 0.12, tono);
        callar(0.5);
        const Transcripcion transcripcion{.palabras = {{0.3, 0.42, "Es"},
                                                       {0.42, 0.54, "el"},
                                                       {0.54, 0.66, "más"},
                                                       {0.66, 1.14, "visitado,"},
                                                       {1.29, 1.49, "¿no?"},
                                                       {2.09, 2.21, "Sí,"},
                                                       {2.21, 2.33, "es"},
                                                       {2.33, 2.57, "fácil."}}};
        EXPECT_EQ(propuestas_de(TipoPropuesta::Muletilla, toma, transcripcion, true), propuesta)
            << tono << " Hz";
    }
}

/// Six phrases of five syllables of 0.2 s, each after half a second of quiet, heard as «Cantamos
/// todos.»: as many as tell the speaker's pace. Returns where they end.
double cantamos_todos(Dicha& dicha, Transcripcion& transcripcion) {
    using namespace vocales;
    double t = 0;
    for (int frase = 0; frase < 6; ++frase) {
        dicha.callar(0.5);
        dicha.decir(std::array{a, a, o, o, o}, 0.2, 120);
        transcripcion.palabras.push_back({t + 0.5, t + 1.1, "Cantamos"});
        transcripcion.palabras.push_back({t + 1.1, t + 1.5, "todos."});
        t += 1.5;
    }
    return t;
}

TEST(Limpieza, AFillerOpeningAPhraseLittleApartFromTheNextWordEndsItsPitchRaised) {
    // Six phrases of five syllables of 0.2 s heard as «Cantamos todos.», then «Pues,» held for
    // 0.3 s and «vale.» after a pause. Parted from «vale.» by one of the speaker's syllables, as
    // the «Pues» of «Pues claro» is from «claro» by the closure of its «k» over noise, «Pues,» is
    // a filler only where its pitch is left raised at its end, not where it has none to tell;
    // after a pause of three, one that falls is a filler too.
    using namespace vocales;
    constexpr double susurrada = 0;  // Hz: said with no pitch, a hiss
    const struct {
        const char* nombre;
        double pausa, tono_final;
        size_t propuestas;
    } casos[] = {
        {"rising, then a short pause", 0.2, 150, 1},
        {"falling, then a short pause", 0.2, 105, 0},
        {"level, then a short pause", 0.2, 120, 0},
        {"with no pitch, then a short pause", 0.2, susurrada, 0},
        {"falling, then a long pause", 0.6, 105, 1},
    };
    for (const auto& [nombre, pausa, tono_final, propuestas] : casos) {
        Dicha dicha;
        Transcripcion transcripcion;
        const double t = cantamos_todos(dicha, transcripcion);
        dicha.callar(0.5);
        if (tono_final == susurrada) {
            std::mt19937 azar(5);
            std::normal_distribution<float> siseo(0, 0.03f);
            for (size_t k = 0; k < 4800; ++k) dicha.toma.push_back(siseo(azar));
        } else {
            dicha.decir(std::array{e}, 0.3, 120, tono_final);
        }
        dicha.callar(pausa);
        dicha.decir(std::array{a, e}, 0.2, 120);
        dicha.callar(0.5);
        transcripcion.palabras.push_back({t + 0.5, t + 0.8, "Pues,"});
        transcripcion.palabras.push_back({t + 0.8 + pausa, t + 1.2 + pausa, "vale."});
        EXPECT_EQ(cuantas(propuestas_con_timbre(dicha, transcripcion), TipoPropuesta::Muletilla),
                  propuestas)
            << nombre;
    }
}

TEST(Limpieza, ATagThatItsPhraseGoesOnAfterIsAWordOfThatPhrase) {
    // Six phrases of five syllables of 0.2 s heard as «Cantamos todos.», then «Es así,» and a tag
    // with its pitch raised, and «vale.» after a pause. Where the phrase goes on after the tag as
    // after a comma, within one of the speaker's syllables, the tag is said in its breath: «By
    // hand, no, the river turns the wheel» heard as «By hand, no.» and a new phrase. Where the
    // speaker stops after it for three, it is put on out of habit.
    using namespace vocales;
    const struct {
        const char* etiqueta;
        double pausa;
        size_t propuestas;
    } casos[] = {{"¿no?", 0.2, 0}, {"no.", 0.2, 0}, {"¿no?", 0.6, 1}, {"no.", 0.6, 1}};
    for (const auto& [etiqueta, pausa, propuestas] : casos) {
        Dicha dicha;
        Transcripcion transcripcion;
        const double t = cantamos_todos(dicha, transcripcion);
        dicha.callar(0.5);
        dicha.decir(std::array{e, a, i}, 0.2, 120);
        dicha.callar(0.2);
        dicha.decir(std::array{o}, 0.2, 120, 150);
        dicha.callar(pausa);
        dicha.decir(std::array{a, e}, 0.2, 120);
        dicha.callar(0.5);
        transcripcion.palabras.push_back({t + 0.5, t + 0.7, "Es"});
        transcripcion.palabras.push_back({t + 0.7, t + 1.1, "así,"});
        transcripcion.palabras.push_back({t + 1.3, t + 1.5, etiqueta});
        transcripcion.palabras.push_back({t + 1.5 + pausa, t + 1.9 + pausa, "vale."});
        EXPECT_EQ(cuantas(propuestas_con_timbre(dicha, transcripcion), TipoPropuesta::Muletilla),
                  propuestas)
            << etiqueta << ", then " << pausa << " s";
    }
}

TEST(Limpieza, AnAnswersNoThatItsPhraseGoesOnAfterIsNoTagOverNoise) {
    // «Do you grind by hand?» «By hand, no, the river turns the wheel.», the answer in another
    // voice, over noise near the voice, heard as «By hand, no. Don't we pretend the wheel?»: the
    // «no» was cut as a tag, with 0.31 s of the kept answer. The answer goes on after it as after
    // a comma.
    const std::vector<proyecto::Palabra> palabras = {
        {0.46, 0.64, "Today"},   {0.64, 0.86, "we're"},    {0.86, 1.14, "at"},
        {1.14, 1.50, "a"},       {1.50, 1.72, "no-water"}, {1.72, 1.85, "mill."},
        {2.35, 2.47, "Do"},      {2.47, 2.83, "you"},      {2.83, 3.02, "grind"},
        {3.04, 3.16, "by"},      {3.16, 3.49, "hand?"},    {3.98, 3.99, "By"},
        {4.26, 4.81, "hand,"},   {5.08, 5.36, "no."},      {5.67, 5.70, "Don't"},
        {5.70, 5.77, "we"},      {6.06, 6.15, "pretend"},  {6.15, 6.19, "the"},
        {6.19, 6.25, "wheel?"},  {7.30, 7.37, "What"},     {7.37, 7.44, "do"},
        {7.68, 8.16, "you"},     {8.16, 8.40, "grind"},    {8.40, 8.74, "here?"},
        {9.28, 9.42, "What"},    {9.66, 9.82, "do"},       {9.82, 10.20, "we"},
        {10.20, 10.32, "grind?"}};
    EXPECT_EQ(cuantas(propuestas_en("by-hand-no.wav", palabras, true), TipoPropuesta::Muletilla),
              0);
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

TEST(Limpieza, WordsSaidAgainPackedWithinTheVoiceOfTheTellingKeptAreCutUpToWhereThatVoiceStarts) {
    // The first «casa,» runs on over the voice of the second telling, and the words said again are
    // packed into 0.1 s after it, where that voice has run for 0.3 s: a cut up to them would take
    // the start of the telling kept. That telling starts with its voice, after the pause that
    // follows the first, and the cut ends in that pause. Where that voice sounds unlike the first
    // telling, the words heard again were said once, and nothing is proposed.
    using namespace vocales;
    double fin = 0;
    const auto [con_timbre, sin_timbre] =
        repeticiones_en_la_casa(std::array{a, e, o}, 0.1, 120, 1, 0.3, &fin);
    EXPECT_EQ(con_timbre, 1);
    EXPECT_EQ(sin_timbre, 1);
    EXPECT_GE(fin, 1.44);
    EXPECT_LE(fin, 1.745);
    EXPECT_EQ(repeticiones_en_la_casa(std::array{i, u, i}, 0.1, 120, 1, 0.3).first, 0);
}

TEST(Limpieza, WordsSaidAgainByAnotherVoiceAreNoRetake) {
    // An answer that says the question again, or a question that the other speaker asks again,
    // told apart by the pitch of their voices, or where two speakers talk in one pitch range by
    // their throats: one speaker says the same words at about the same pitch, with the same
    // resonances. The recogniser may write either without its «?», so the words show no turn.
    // A throat that lies as near as 0.92 or 1.08 times, which changes every sound alike, is
    // another voice too: once a noisy take has had its noise taken out, one speaker's two
    // tellings of a question differ as much overall, but from sound to sound («¿Cuándo se
    // siembran los tomates?», asked and then said again by the one who answers, lost 1.46 s).
    // A speaker who starts again starts afresh, as much as half an octave over a first telling
    // that trailed off lower as it was given up («Roll the,», «Bend them into,»: 4.2 to 4.6
    // semitones), but no lower than a speaker says the same words at.
    const struct {
        double tono;      // Hz of the second telling; the first is said at 120
        double garganta;  // its resonances, by those of the first voice
        bool propuesta;
    } casos[] = {{120, 1, true},    {130, 1, true},    {160, 1, true},     {175, 1, false},
                 {200, 1, false},   {95, 1, false},    {120, 1.03, true},  {125, 1.2, false},
                 {120, 1.3, false}, {120, 0.8, false}, {120, 1.08, false}, {120, 0.92, false}};
    for (const auto& [tono, garganta, propuesta] : casos) {
        EXPECT_EQ(repeticiones_en_la_casa(std::array{vocales::a, vocales::e, vocales::o}, 0.33,
                                          tono, garganta)
                      .first,
                  propuesta ? 1 : 0)
            << tono << " Hz, resonances by " << garganta;
    }
    // The same voice that says the vowels again a little more open, the first resonance of each
    // a tenth higher and the second a tenth lower, differs from its first telling as much overall
    // as that near throat, but each vowel otherwise: it is a retake.
    constexpr double otro_tanto = 1.1;
    using namespace vocales;
    const std::vector<Vocal> vacilantes{{a.first * otro_tanto, a.second / otro_tanto},
                                        {e.first * otro_tanto, e.second / otro_tanto},
                                        {o.first * otro_tanto, o.second / otro_tanto}};
    EXPECT_EQ(repeticiones_en_la_casa(vacilantes, 0.33).first, 1);
}

/// A low noise laid over the take, as a room's or the street's: its highs let through less than
/// its lows.
void con_ruido_grave(std::vector<float>& toma) {
    std::mt19937 azar(7);
    std::normal_distribution<float> siseo(0, 0.006f);
    float grave = 0;
    for (float& muestra : toma) {
        grave = 0.9f * grave + siseo(azar);
        muestra += grave;
    }
}

TEST(Limpieza, ASentenceAskedAndSaidAgainInTheAnswerIsNoRetake) {
    // «Ten years? Ten years, at least.», asked and answered by two voices of one pitch range that
    // the noise of the take left sounding as one throat, and heard «Ten years. Ten years, at
    // least.»: the question was cut as a retake of the answer, 0.44 s of kept speech past a
    // syllable. Its voice rises over its last vowel, where a statement's falls or, in a voice
    // that says little with its pitch, stays level: «Wait two minutes. Wait two minutes, then
    // pump.» is taken again («Hay que hablar despacio y claro.», said level and then again before
    // «grabad siempre una prueba», was kept in a long take where the rise was not asked for). A
    // speaker who says a sentence again and runs on from its words into what the new take adds
    // takes it again, however its voice ends: «Open the valve? Open the valve slowly.». So too
    // where the recogniser wrote the first as a question: «La red, la red se revisa…», one voice
    // that broke off on a rising pitch, heard «La red? La red se…», was kept in a clean take and a
    // noisy one. An answer sets the question's words apart from what it adds, however level the
    // question was said, or is said by another voice; without the sound, nothing tells. Over a
    // noise near the voice, «¿Se puede regalar? Se puede regalar envuelto en papel…», two voices
    // of one pitch range, heard «Se puede galar. Se puede galar en vuelto…» with the question's
    // words put late over the pause, sounded alike only where the audio parted the tellings by
    // the turn's pause, and the question was cut, 0.55 s of kept speech: there a sentence asked is
    // taken as answered, however the answer runs on; one said falling is still taken again, and
    // so is one asked whose tellings sound alike where their words were put, and one asked again
    // with more, whose longer telling ends rising too: «¿Usa clavos? ¿Usa clavos o cola?», one
    // voice over a noise, was taken as answered, its retake missed, once the rise of «clavos» was
    // heard. The question's mark is read through the quote marks that the recogniser may close a
    // sentence with: «come from?"» was read as no question, and «Where does the clay come from?»
    // was cut, 0.63 s.
    using namespace vocales;
    const struct {
        const char* nombre;
        double final;         // Hz where the first telling's last vowel ends; it starts at 120
        bool apartada;        // the words said again are set apart from what the second goes on to
        const char* escrita;  // the first telling's last word, as the recogniser wrote it
        double tono = 120;    // Hz of the second telling and what it goes on to
        bool timbres = true;
        bool propuesta = false;
        bool ruido = false;  // over a noise near the voice
        double tarde = 0;    // s after its voice that the first telling's words were put
        double sube = 0;     // Hz where what the second goes on to ends, rising; level where 0
    } casos[] = {
        {"asked, then answered", 150, true, "years."},
        {"said, then said again", 95, true, "years.", 120, true, true},
        {"said level, then said again", 120, true, "years.", 120, true, true},
        {"asked, then said again at one go", 150, false, "years.", 120, true, true},
        {"written as asked, then said again at one go", 150, false, "years?", 120, true, true},
        {"written as asked, then answered", 150, true, "years?"},
        {"written as asked, said level, then answered", 120, true, "years?"},
        {"written as asked, then answered at one go by another voice", 150, false, "years?", 200},
        {"written as asked, then said again at one go, without the sound", 150, false, "years?",
         120, false},
        // The recogniser may write each sentence within quote marks, after its last mark.
        {"written as asked within quotes, then answered, without the sound", 150, true, "years?\"",
         120, false},
        {"asked, then answered at one go over a noise, put late", 150, false, "years.", 120, true,
         false, true, 0.2},
        {"asked, then asked again with more at one go over a noise, put late", 150, false, "years.",
         120, true, true, true, 0.2, 150},
        {"said, then said again at one go over a noise, put late", 95, false, "years.", 120, true,
         true, true, 0.2},
        {"asked, then said again at one go over a noise", 150, false, "years.", 120, true, true,
         true},
    };
    for (const auto& [nombre, final, apartada, escrita, tono, timbres, propuesta, ruido, tarde,
                      sube] : casos) {
        std::vector<float> toma;
        const auto decir = [&](std::span<const Vocal> dichas, double a_tono = 120,
                               double tono_final = 120) {
            for (size_t k = 0; k < dichas.size(); ++k) {
                const auto sonido =
                    silaba(dichas[k], 0.15, a_tono, k + 1 == dichas.size() ? tono_final : a_tono);
                toma.insert(toma.end(), sonido.begin(), sonido.end());
            }
        };
        const auto callar = [&](double segundos) {
            const auto hum = apoyo::seno(200, segundos, 0.001f, 16000, 1);
            toma.insert(toma.end(), hum.begin(), hum.end());
        };
        callar(0.3);
        decir(std::array{e, i, a}, 120, final);
        callar(0.5);
        decir(std::array{e, i, a}, tono, tono);
        if (apartada) callar(0.2);
        decir(std::array{a, i, e, o}, tono, sube > 0 ? sube : tono);
        callar(0.5);
        if (ruido) con_ruido_grave(toma);
        // What the second telling goes on to starts 0.2 s later where it is set apart.
        const double sigue = apartada ? 1.9 : 1.7;
        const Transcripcion transcripcion{.palabras = {{0.3 + tarde, 0.45 + tarde, "Ten"},
                                                       {0.45 + tarde, 0.75 + tarde, escrita},
                                                       {1.25, 1.4, "Ten"},
                                                       {1.4, 1.7, apartada ? "years," : "years"},
                                                       {sigue, sigue + 0.3, "at"},
                                                       {sigue + 0.3, sigue + 0.6, "least."}}};
        EXPECT_EQ(propuestas_de(TipoPropuesta::Repeticion, toma, transcripcion, timbres),
                  propuesta ? 1 : 0)
            << nombre;
    }
}

TEST(Limpieza, SomeWordsOfAQuestionSaidAgainApartInTheAnswerAreNoRetake) {
    // Over a noise, or said by one voice, the recogniser wrote questions without their mark, and
    // answers that say some of their words again were read as retakes of them: «¿Y los colores?
    // ¿De dónde salen? De dónde salen, de la corteza…», heard «…de donde salen. De donde salen,
    // de la corteza», lost 1.12 s of the question; «¿Cuántas colmenas tiene? ¿Cuántas colmenas?
    // Unas sesenta…», heard as a start given up, 1.34 s; «When do you start? When do I start? At
    // four…», heard with the question twice, 1.04 s. Only a whole sentence said again whole was
    // looked at as answered. The answer sets the words it says again apart from what it adds, and
    // the question's voice rises at its end. A statement said again apart is taken again, so is
    // a start broken off on a rising voice and started again after a break, «La luz tiene, la
    // luz… debe venir», or run on to a sentence's end, «The pawns are the, the pawns come first.»,
    // and so is a question said again at one go, as one speaker takes it again,
    // however the recogniser parted the words: «Can anyone buy it? Can anyone buy it here?», heard
    // with a pause before «here» that the voice does not hold, is still cut. A whole question asked
    // again whole is answered after the pause that ends it, longer than the one before it: «How
    // long does a bowl take? How long does a big bowl take?», heard twice alike, is still cut; an
    // answer that says it again goes on sooner. A last vowel too short to show its pitch alone,
    // after a consonant said without voice, «¿Usa abono de la granja? De la granja, sí…», showed
    // no rise, and the question's last words were cut, 0.71 s: its voice is told with the
    // syllable before. An answer may say the question again in its own person, «¿Qué pesca en
    // invierno? Qué pesco en invierno, pues sardinas.», heard over a noise as a retake with a word
    // changed, whose words set apart were not looked at: the question was cut, 1.12 s.
    using namespace vocales;
    // The first telling is said in three syllables from 0.3 s to 0.75 s, the second in those
    // of `segunda` from 1.25 s, and what it goes on to for 0.6 s after a pause of `apartada`.
    // The recogniser spread the words of each evenly over them, and those of what it goes on to
    // over 0.55 s from `sigue`.
    struct Dichas {
        std::vector<const char*> primera, segunda;
        std::vector<Vocal> vocales;
        std::vector<const char*> despues;
        double sigue = 1.9;
    };
    const auto oidas = [](const Dichas& dichas) {
        Transcripcion transcripcion;
        const auto poner = [&](const std::vector<const char*>& palabras, double desde,
                               double hasta) {
            const double cada = (hasta - desde) / static_cast<double>(palabras.size());
            for (size_t k = 0; k < palabras.size(); ++k)
                transcripcion.palabras.push_back({desde + cada * static_cast<double>(k),
                                                  desde + cada * static_cast<double>(k + 1),
                                                  palabras[k]});
        };
        poner(dichas.primera, 0.3, 0.75);
        poner(dichas.segunda, 1.25, 1.25 + 0.15 * static_cast<double>(dichas.vocales.size()));
        poner(dichas.despues, dichas.sigue, dichas.sigue + 0.55);
        return transcripcion;
    };
    const Dichas ultimas{{"Y", "dónde", "salen."}, {"Dónde", "salen,"}, {i, a}, {"de", "corteza."}},
        empezada{{"The", "pawns", "are", "the,"},
                 {"the", "pawns", "come", "first."},
                 {e, i, a},
                 {"Because", "they."},
                 2.05},
        de_nuevo{{"La", "luz", "tiene,"}, {"la", "luz"}, {e, i}, {"debe", "venir."}, 1.85},
        entera{{"Can", "buy."}, {"Can", "buy"}, {e, a}, {"here."}},
        respondida{{"How", "long?"}, {"How", "long?"}, {e, a}, {"About", "a week."}},
        preguntada_otra_vez{{"How", "long?"}, {"How", "long?"}, {e, a}, {"About", "a week."}, 2.35},
        en_su_persona{{"Qué", "pesca", "fuera,"},
                      {"Qué", "pesco", "fuera,"},
                      {e, i, a},
                      {"pues", "sardinas."},
                      2.0};
    const struct {
        const char* nombre;
        const Dichas& dichas;
        double final;     // Hz where the first telling's last vowel ends; it starts at 120
        double apartada;  // s of quiet between the second telling and what it goes on to
        bool propuesta;
        bool ruido = false;  // over a noise near the voice
        bool corta = false;  // its last vowel short, after a consonant said without voice
    } casos[] = {
        {"last words asked, then answered", ultimas, 150, 0.3, false},
        {"last words asked on a short last vowel, then answered", ultimas, 150, 0.3, false, false,
         true},
        {"last words said on a short last vowel, then said again apart", ultimas, 80, 0.3, true,
         false, true},
        {"last words asked, then answered over a noise", ultimas, 150, 0.3, false, true},
        {"last words said, then said again apart", ultimas, 95, 0.3, true},
        {"broken off rising, then started again to a sentence's end", empezada, 150, 0.3, true},
        {"said, then started again to a sentence's end", empezada, 95, 0.3, true},
        {"broken off rising, then started again after a break", de_nuevo, 150, 0.3, true},
        {"asked, then said again at one go, heard parted", entera, 150, 0, true},
        {"asked, then said again whole and answered", respondida, 150, 0.3, false},
        {"asked, then asked again whole and answered", preguntada_otra_vez, 150, 0.8, true},
        {"asked, then said again apart in the answer's person", en_su_persona, 150, 0.3, false},
        {"said, then said again apart with a word changed", en_su_persona, 95, 0.3, true},
    };
    for (const auto& [nombre, dichas, final, apartada, propuesta, ruido, corta] : casos) {
        Dicha dicha;
        dicha.callar(0.3);
        if (corta) {
            // Its second syllable falls into the consonant; the last vowel glides from a little
            // over there.
            dicha.decir(std::array{e, i}, 0.15, 120, 100);
            std::mt19937 azar(3);
            std::normal_distribution<float> siseo(0, 0.004f);
            for (size_t k = 0; k < 1120; ++k) dicha.toma.push_back(siseo(azar));
            dicha.decir(std::array{a}, 0.08, 105, final);
        } else {
            dicha.decir(std::array{e, i, a}, 0.15, 120, final);
        }
        dicha.callar(0.5);
        dicha.decir(dichas.vocales, 0.15, 120);
        if (apartada > 0) dicha.callar(apartada);
        dicha.decir(std::array{a, i, e, o}, 0.15, 120);
        dicha.callar(0.5);
        if (ruido) con_ruido_grave(dicha.toma);
        EXPECT_EQ(propuestas_de(TipoPropuesta::Repeticion, dicha.toma, oidas(dichas), true),
                  propuesta ? 1 : 0)
            << nombre;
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

TEST(Limpieza, ARetakePutOnTheVoiceOfTheWordsKeptBeforeItIsCutFromWhereItsOwnVoiceStarts) {
    // «Then you pull, the line tight. The line tight and cut the end.», the words of a noisy take
    // put early, so that «the» of the telling given up lies on the voice of «pull»: a cut from
    // the break before that voice takes the kept word. The voice from the break after it sounds
    // like the telling kept and lasts as long, and the cut starts there. A first telling said
    // more slowly, with a break after its first word, is cut whole: dropping that word would
    // leave its length nearer the telling kept, but not its sound.
    using namespace vocales;
    const struct {
        const char* nombre;
        std::vector<Vocal> antes;  // the voice that «the» is put on, after a break of 0.08 s
        std::vector<Vocal> luego;  // said after a break of 0.2 s, until the pause
        double cada;               // s a syllable of it
        bool ruido;
        double desde, hasta;  // where the cut may start
    } casos[] = {
        {"put on the kept word before", {o}, {i, a, e, a, i}, 0.12, false, 0.88, 1.08},
        {"put on the kept word before, over a hiss", {o}, {i, a, e, a, i}, 0.12, true, 0.88, 1.08},
        {"said more slowly, the first word apart", {i}, {a, e, a, i}, 0.15, false, 0.6, 0.68},
    };
    for (const auto& [nombre, antes, luego, cada, ruido, desde, hasta] : casos) {
        std::vector<float> toma;
        const auto decir = [&](std::span<const Vocal> vocales, double cada) {
            for (const Vocal& vocal : vocales) {
                const auto sonido = silaba(vocal, cada);
                toma.insert(toma.end(), sonido.begin(), sonido.end());
            }
        };
        const auto callar = [&](double segundos) {
            const auto hum = apoyo::seno(200, segundos, 0.001f, 16000, 1);
            toma.insert(toma.end(), hum.begin(), hum.end());
        };
        callar(0.3);
        decir(std::array{e, u}, 0.15);
        callar(0.08);
        decir(antes, 0.2);
        callar(0.2);
        decir(luego, cada);
        callar(0.45);
        decir(std::array{i, a, e, a, i}, 0.12);
        decir(std::array{o, u, e}, 0.12);
        callar(0.5);
        if (ruido) {
            std::mt19937 azar(7);
            std::normal_distribution<float> siseo(0, 0.01f);
            for (float& muestra : toma) muestra += siseo(azar);
        }
        const Transcripcion transcripcion{.palabras = {{0.1, 0.3, "Then"},
                                                       {0.3, 0.45, "you"},
                                                       {0.45, 0.64, "pull,"},
                                                       {0.68, 0.88, "the"},
                                                       {1.08, 1.4, "line"},
                                                       {1.4, 1.68, "tight,"},
                                                       {2.13, 2.25, "the"},
                                                       {2.25, 2.49, "line"},
                                                       {2.49, 2.73, "tight"},
                                                       {2.73, 2.85, "and"},
                                                       {2.85, 2.97, "cut"},
                                                       {2.97, 3.03, "the"},
                                                       {3.03, 3.09, "end."}}};
        const auto propuestas = propuestas_con_timbre(toma, transcripcion);
        ASSERT_EQ(cuantas(propuestas, TipoPropuesta::Repeticion), 1) << nombre;
        const auto& corte =
            *std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
        EXPECT_GE(corte.t0, desde) << nombre;
        EXPECT_LE(corte.t0, hasta) << nombre;
        EXPECT_GE(corte.t1, 1.68) << nombre;
        EXPECT_LE(corte.t1, 2.13) << nombre;
    }
}

TEST(Limpieza, ASoundBetweenTwoTakesGoesWithTheFirstOnlyWhereTheSpeakerOfTheTakesMadeIt) {
    // «¿Hasta qué hora abre? ¿Perdón? ¿Hasta qué hora abre?», where the recogniser wrote the other
    // speaker's «¿Perdón?» as «Perdón,» within the question asked again, and packed it into
    // 0.19 s: the words alone read as a hesitation between two tellings of one speaker's. Its
    // voice tells: a word of two syllables, or a sound at another speaker's pitch. Not so the last
    // word of a start given up, packed as well, «La luz tiene, la luz debe venir.»: a speaker who
    // breaks off may let its pitch fall 5 semitones under the start's, and it may hold two
    // syllables. Read as a sound alone, it was taken for another speaker's word, and two of three
    // such starts heard on a noisy take stayed.
    using namespace vocales;
    const struct {
        const char *primera, *suelta, *segunda;
        size_t silabas;
        double tono;  // Hz; the tellings are said at 120
        bool propuesta;
    } casos[] = {
        {"¿Hasta qué hora abre?", "Perdón,", "¿hasta qué hora abre?", 1, 120, true},
        {"¿Hasta qué hora abre?", "Perdón,", "¿hasta qué hora abre?", 2, 120, false},
        {"¿Hasta qué hora abre?", "Perdón,", "¿hasta qué hora abre?", 1, 190, false},
        {"La luz", "tiene,", "la luz debe venir.", 1, 90, true},
        {"La luz", "tiene,", "la luz debe venir.", 2, 120, true},
    };
    for (const auto& [primera, suelta, segunda, silabas, tono, propuesta] : casos) {
        std::vector<float> toma;
        const auto poner = [&](const std::vector<float>& sonido) {
            toma.insert(toma.end(), sonido.begin(), sonido.end());
        };
        const auto callar = [&](double segundos) {
            poner(apoyo::seno(200, segundos, 0.001f, 16000, 1));
        };
        // A syllable for each word, the tellings alike.
        const auto decir = [&](const char* palabras) {
            constexpr std::array sonidos{a, e, o, a, e, i};
            for (size_t k = 0; k < base::palabras(palabras).size(); ++k)
                poner(silaba(sonidos.at(k), 0.15));
        };
        callar(0.3);
        decir(primera);
        callar(0.35);
        for (size_t k = 0; k < silabas; ++k) {
            if (k > 0) callar(0.05);
            poner(silaba(k == 0 ? e : o, 0.4 / static_cast<double>(silabas), tono));
        }
        callar(0.35 - 0.05 * static_cast<double>(silabas - 1));
        decir(segunda);
        callar(0.5);
        Transcripcion transcripcion;
        const auto poner_palabras = [&](double desde, const char* palabras) {
            double t = desde;
            for (const std::string_view palabra : base::palabras(palabras)) {
                transcripcion.palabras.push_back({t, t + 0.15, std::string(palabra)});
                t += 0.15;
            }
            return t;
        };
        const double fin = poner_palabras(0.3, primera);
        transcripcion.palabras.push_back({fin + 0.45, fin + 0.64, suelta});
        poner_palabras(fin + 1.1, segunda);
        EXPECT_EQ(propuestas_de(TipoPropuesta::Repeticion, toma, transcripcion, true),
                  propuesta ? 1 : 0)
            << primera << " " << silabas << " syllables at " << tono << " Hz";
    }
}

TEST(Limpieza, VoiceThatNoWordHoldsBetweenTwoTellingsIsNoRetake) {
    // «…de Valencia cada martes. ¿Cada martes? Cada martes, en un camión.», where the recogniser
    // wrote nothing of the other speaker's question and a comma where the sentence ended: the
    // words read as a retake, and the end of the sentence before the question was cut (0.46 s of
    // kept speech past a syllable, over a noise near the voice). What lies between the two
    // tellings is voice that no word holds, a pause on either side, so what was said there is not
    // known. A hesitation written between them, or a sound shorter than a syllable, leaves the
    // retake.
    using namespace vocales;
    const struct {
        const char* nombre;
        double entre;  // s of voice between the two tellings
        bool escrita;  // written as «eh»
        float siseo;   // of a hiss over the whole take
        bool propuesta;
    } casos[] = {{"a pause between", 0, false, 0, true},
                 {"the other speaker's question, not written", 0.6, false, 0, false},
                 {"the same, over a hiss near the voice", 0.6, false, 0.003f, false},
                 {"a pause between, over that hiss", 0, false, 0.003f, true},
                 {"a hesitation, written", 0.4, true, 0, true},
                 {"a breath", 0.12, false, 0, true}};
    for (const auto& [nombre, entre, escrita, siseo, propuesta] : casos) {
        std::vector<float> toma;
        const auto poner = [&](const std::vector<float>& sonido) {
            toma.insert(toma.end(), sonido.begin(), sonido.end());
        };
        const auto callar = [&](double segundos) {
            poner(apoyo::seno(200, segundos, 0.001f, 16000, 1));
        };
        const auto decir = [&](std::initializer_list<Vocal> vocales, double tono = 120) {
            for (const Vocal& vocal : vocales) poner(silaba(vocal, 0.15, tono));
        };
        callar(0.3);
        decir({e, e});  // «Vienen»
        callar(0.1);
        decir({a, a, a, e});  // «cada martes»
        const double medio = 1.3 + 0.45;
        callar(0.45);
        if (entre > 0) poner(silaba(escrita ? e : a, entre, 125, escrita ? 125 : 150));
        callar(1.05 - entre);
        decir({a, a, a, e, e, u, a, o});  // «cada martes, en un camión.»
        callar(0.5);
        for (size_t k = 0; k < toma.size(); ++k) toma[k] += siseo * (k % 2 == 0 ? 1.0f : -1.0f);
        Transcripcion transcripcion{.palabras = {{0.3, 0.6, "Vienen"},
                                                 {0.7, 1.0, "cada"},
                                                 {1.0, 1.3, "martes,"},
                                                 {2.8, 3.1, "cada"},
                                                 {3.1, 3.4, "martes,"},
                                                 {3.4, 3.55, "en"},
                                                 {3.55, 3.7, "un"},
                                                 {3.7, 4.0, "camión."}}};
        if (escrita)
            transcripcion.palabras.insert(transcripcion.palabras.begin() + 3,
                                          {medio, medio + entre, "eh,"});
        if (siseo > 0) {
            ASSERT_TRUE(silencios::detectar(toma, 16000, {}).ruido_cercano) << nombre;
        }
        EXPECT_EQ(propuestas_de(TipoPropuesta::Repeticion, toma, transcripcion, true),
                  propuesta ? 1 : 0)
            << nombre;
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

TEST(Limpieza, ARetakeWhoseStartTheWordBeforeWasRunOnOverIsCutFromWhereItsVoiceStarts) {
    // «Ships still wait under the light. Under the light before the rocks.», where the recogniser
    // ran «wait» on over the break before the first telling and over most of it, and put its words
    // after that: laid on its words, the first telling lacked its start and sounded like another
    // throat's, or the cut began within it, past the middle of «wait» as put, and left its start
    // («ninety steps.», «for the light.» of an unseen take). The first telling's voice, from the
    // break to the pause, lasts as long as the telling kept, and holds those words alone: the cut
    // starts where it does, after a break of 0.1 s or 0.2 s. So too where «wait» ends before a
    // closure within the first telling: the voice after it is shorter than the telling kept by
    // more than a syllable, and no start of it («en los finales.» of an unseen take, with its «f»
    // put where the words before end). Where
    // «wait» was said after the break, two syllables that make that voice longer than the telling
    // kept by more than a syllable, the word is kept, and so is whatever holds it.
    using namespace vocales;
    const struct {
        const char* nombre;
        double respiro;     // s of the break before the first telling
        size_t antes;       // syllables said after the break, before the first telling
        double cierre;      // s of a closure after the first syllable of both tellings
        double espera;      // s where «wait» is put from
        double adentro;     // s into its voice that the first telling's words are put
        bool desde_su_voz;  // the cut starts where the first telling's voice does
    } casos[] = {
        {"a break of 0.1 s", 0.1, 0, 0, 0.6, 0.3, true},
        {"a break of 0.2 s", 0.2, 0, 0, 0.6, 0.3, true},
        {"the words before ending at a closure within it", 0.08, 0, 0.05, 0.72, 0.12, true},
        {"the word before said after the break", 0.1, 2, 0, 0.6, 0.3, false}};
    for (const auto& [nombre, respiro, antes, cierre, espera, adentro, desde_su_voz] : casos) {
        std::vector<float> toma;
        const auto poner = [&](const std::vector<float>& sonido) {
            toma.insert(toma.end(), sonido.begin(), sonido.end());
        };
        const auto callar = [&](double segundos) {
            poner(apoyo::seno(200, segundos, 0.001f, 16000, 1));
        };
        const auto decir = [&](std::initializer_list<Vocal> vocales) {
            for (const Vocal& vocal : vocales) poner(silaba(vocal, 0.15, 120));
        };
        callar(0.3);
        decir({o, i});               // «Ships still», 0.3 to 0.6
        if (antes == 0) decir({u});  // «wait», to 0.75
        callar(respiro);
        const double voz = 0.75 + respiro + 0.15 * static_cast<double>(antes);
        for (size_t k = 0; k < antes; ++k) decir({u});
        const auto con_cierre = [&](std::initializer_list<Vocal> resto) {
            decir({a});
            if (cierre > 0) callar(cierre);
            decir(resto);
        };
        con_cierre({e, i});  // «under the light.»
        const double fin = voz + 0.45 + cierre;
        callar(0.4);
        const double queda = fin + 0.4;
        con_cierre({e, i, o, e, o});  // «under the light before the rocks.»
        callar(0.5);
        // «wait» run on over the break and into the first telling, and its own words packed into
        // the rest.
        const double puesto = voz + adentro, paso = (fin - puesto) / 3;
        Transcripcion transcripcion{.palabras = {{0.3, 0.45, "Ships"},
                                                 {0.45, espera, "still"},
                                                 {espera, puesto, "wait"},
                                                 {puesto, puesto + paso, "under"},
                                                 {puesto + paso, puesto + 2 * paso, "the"},
                                                 {puesto + 2 * paso, fin, "light."}}};
        // «Under», two syllables, is said over the closure.
        transcripcion.palabras.push_back({queda, queda + 0.3 + cierre, "Under"});
        double t = queda + 0.3 + cierre;
        for (const char* palabra : {"the", "light", "before", "the", "rocks."}) {
            transcripcion.palabras.push_back({t, t + 0.15, palabra});
            t += 0.15;
        }
        const auto propuestas = propuestas_con_timbre(toma, transcripcion);
        const auto corte =
            std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
        if (desde_su_voz) {
            EXPECT_NE(corte, propuestas.end()) << nombre;
            if (corte == propuestas.end()) continue;
            EXPECT_LE(corte->t0, voz + 0.01) << nombre;
            EXPECT_GE(corte->t0, voz - respiro) << nombre;
            EXPECT_GE(corte->t1, fin) << nombre;
            EXPECT_LE(corte->t1, queda) << nombre;
        } else if (corte != propuestas.end()) {
            EXPECT_GE(corte->t0, voz - 0.05) << nombre;
        }
    }
}

/// A 16 kHz take of syllables of 0.12 s: each piece's vowels said at its pitch, then a pause of
/// its seconds, a faint hum.
std::vector<float> silabas_y_pausas(
    std::initializer_list<std::tuple<std::vector<Vocal>, double, double>> piezas) {
    std::vector<float> toma;
    for (const auto& [dichas, tono, pausa] : piezas) {
        for (const Vocal& vocal : dichas) {
            const auto sonido = silaba(vocal, 0.12, tono);
            toma.insert(toma.end(), sonido.begin(), sonido.end());
        }
        const auto hum = apoyo::seno(200, pausa, 0.001f, 16000, 1);
        toma.insert(toma.end(), hum.begin(), hum.end());
    }
    return toma;
}

TEST(Limpieza, ATellingKeptWhoseWordsWerePutOnWhatItGoesOnToStartsWhereItsVoiceDoes) {
    // «…sorting letters at five. At five, before the van arrives.», where the recogniser put the
    // telling kept's words late, on the voice of «before…» after a break shorter than a pause,
    // and none on that telling's own voice: compared where their words were put, the tellings
    // sounded unlike, and the retake was kept («at five.» of an unseen take). The telling kept is
    // the voice after the pause that parts it from the first, and the cut ends in that pause.
    // Said by another voice, it stays.
    using namespace vocales;
    const std::pair<double, bool> casos[] = {{120, true}, {190, false}};
    for (const auto& [tono, propuesta] : casos) {
        const auto toma = silabas_y_pausas({{{}, 0, 0.3},
                                            {{u, i, e, o}, 120, 0.1},  // «sorting letters»
                                            {{a, e}, 120, 0.4},        // «at five.», 0.88 to 1.12
                                            {{a, e}, tono, 0.18},      // «At five,», 1.52 to 1.76
                                            {{o, i, u, a, o}, tono, 0.5}});  // «before…», from 1.94
        const Transcripcion transcripcion{.palabras = {{0.3, 0.54, "sorting"},
                                                       {0.54, 0.78, "letters"},
                                                       {0.88, 1.0, "at"},
                                                       {1.0, 1.12, "five."},
                                                       {1.94, 2.04, "At"},
                                                       {2.04, 2.14, "five,"},
                                                       {2.14, 2.3, "before"},
                                                       {2.3, 2.38, "the"},
                                                       {2.38, 2.46, "van"},
                                                       {2.46, 2.54, "arrives."}}};
        const auto propuestas = propuestas_con_timbre(toma, transcripcion);
        ASSERT_EQ(cuantas(propuestas, TipoPropuesta::Repeticion), propuesta ? 1 : 0) << tono;
        if (!propuesta) continue;
        const auto& corte =
            *std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
        EXPECT_GE(corte.t0, 0.78);
        EXPECT_LE(corte.t0, 0.89);
        EXPECT_GE(corte.t1, 1.12);
        EXPECT_LE(corte.t1, 1.52);
    }
}

TEST(Limpieza, OverANoiseNearTheVoiceARetakeIsCutFromWhereTheAudioStartsTheTellingGivenUp) {
    // «The clock is the enemy. Is the enemy of a careful player.» over a noise as loud as the
    // hiss of «is»'s «s», each «is» put on that hiss, as the recogniser puts the words of a noisy
    // take late: the tellings sound alike where their words were put, and the cut started in the
    // quiet that the hiss seemed, leaving the vowel of the first «is» before the telling kept
    // («is the enemy,» of an unseen take). The pause that the audio parts the tellings by shows
    // where the first starts, and the noise, where the words before it end.
    using namespace vocales;
    std::vector<float> toma;
    const auto decir = [&](std::initializer_list<Vocal> dichas, double cada) {
        for (const Vocal& vocal : dichas) {
            const auto sonido = silaba(vocal, cada);
            toma.insert(toma.end(), sonido.begin(), sonido.end());
        }
    };
    const auto callar = [&](double segundos) {
        toma.insert(toma.end(), static_cast<size_t>(segundos * 16000), 0.0f);
    };
    callar(0.3);
    decir({a, o, e}, 0.12);  // «The clock», 0.3 to 0.66
    callar(0.2);
    decir({i}, 0.08);  // «is», its «s» under the noise: 0.86 to 1.08
    callar(0.14);
    decir({a, e, i}, 0.12);  // «the enemy.», to 1.44
    callar(0.4);
    decir({i}, 0.08);  // 1.84 to 2.06
    callar(0.14);
    decir({a, e, i, o, a, e}, 0.12);  // «the enemy of a careful player.», to 2.78
    callar(0.5);
    con_ruido_grave(toma);
    const Transcripcion transcripcion{.palabras = {{0.3, 0.48, "The"},
                                                   {0.48, 0.66, "clock"},
                                                   {1.0, 1.08, "is"},
                                                   {1.08, 1.2, "the"},
                                                   {1.2, 1.44, "enemy."},
                                                   {1.98, 2.06, "Is"},
                                                   {2.06, 2.18, "the"},
                                                   {2.18, 2.42, "enemy"},
                                                   {2.42, 2.54, "of"},
                                                   {2.54, 2.66, "a"},
                                                   {2.66, 2.78, "player."}}};
    const auto propuestas = propuestas_con_timbre(toma, transcripcion, true);
    ASSERT_EQ(cuantas(propuestas, TipoPropuesta::Repeticion), 1);
    const auto& corte = *std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
    EXPECT_LE(corte.t0, 0.87);
    EXPECT_GE(corte.t0, 0.66);
    EXPECT_GE(corte.t1, 1.44);
    EXPECT_LE(corte.t1, 1.84);
}

TEST(Limpieza, OverANoiseLouderInSomeStretchesAStartGivenUpIsCutFromWhereItsVoiceStarts) {
    // «Hoy visitamos, hoy visitamos un taller.» from 0.6 s, and more, over a noise near the voice
    // that is louder before the first word, at the start of the take: its bursts ran on into
    // «Hoy», so that a cut from where they seemed to leave off kept the word, and the start given
    // up was not proposed.
    using namespace vocales;
    Dicha dicha;
    dicha.callar(0.6);
    dicha.decir(std::array{o, i, i, a, o}, 0.12, 120);  // «Hoy visitamos,», 0.6 to 1.2
    dicha.callar(0.3);
    dicha.decir(std::array{o, i, i, a, o, u, a, e}, 0.12, 120);  // to 2.46
    dicha.callar(0.6);
    dicha.decir(std::array{e, a, o, i, u, a}, 0.12, 120);
    dicha.callar(0.8);
    dicha.decir(std::array{a, o, e, i}, 0.12, 120);
    dicha.callar(0.8);
    con_ruido_grave(dicha.toma);
    std::mt19937 azar(3);
    std::normal_distribution<float> rafagas(0, 0.02f);
    for (size_t k = 0; k < 9600; ++k) dicha.toma[k] += rafagas(azar);
    const Transcripcion transcripcion{.palabras = {{0.6, 0.72, "Hoy"},
                                                   {0.72, 1.2, "visitamos,"},
                                                   {1.5, 1.62, "hoy"},
                                                   {1.62, 1.98, "visitamos"},
                                                   {1.98, 2.1, "un"},
                                                   {2.1, 2.46, "taller."}}};
    const auto silencios = silencios::detectar(dicha.toma, 16000, {});
    ASSERT_TRUE(silencios.ruido_cercano);
    const auto timbre = timbre::de(dicha.toma, 16000);
    const auto propuestas = limpieza::analizar(&silencios, &transcripcion, {}, &timbre);
    ASSERT_EQ(cuantas(propuestas, TipoPropuesta::Repeticion), 1);
    const auto& corte = *std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
    EXPECT_LE(corte.t0, 0.62);
    EXPECT_GE(corte.t1, 1.2);
    EXPECT_LE(corte.t1, 1.5);
}

TEST(Limpieza, OverANoiseNearTheVoiceAStartGivenUpIsCutWithinTheQuietAroundItsVoice) {
    // Four seconds of three synthetic takes 8 to 14 dB over a pink noise, with the words the
    // recogniser heard in them. «…queso de oveja. La leche viene, la leche llega cada mañana…»,
    // heard as «voy a dejar la leche bien, la leche llega…» with the first «la» put on the pause
    // before: laid on the words, the first telling held that pause and sounded unlike the second,
    // and the voice that the audio parts it by ran on past the words said again, through
    // «viene,», which a start given up goes on to: it was taken for more than the telling.
    // «…a small boat. First you sand, first you sand the whole hull…», heard as «First choose
    // and,» with «First» put 0.33 s late: the «rs» of «First» sank under the noise and parted its
    // vowel from the rest, and the telling was taken to start after it, so that the cut kept its
    // first word; the cut's end, put by the words, takes the soft «F» of the telling kept, which
    // lies under the noise. «…a las abejas. Después la, después la miel se filtra…», 8 dB over the
    // noise, the telling kept's «D» under it: the cut ended where the voice over the noise seemed
    // to start, after that sound.
    const struct {
        const char* archivo;
        std::vector<proyecto::Palabra> palabras;
        double antes;  // s: where the words kept before it end
        proyecto::Tramo dejada;
        double queda;   // s: where the telling kept starts
        double tomado;  // s of it under the noise that a cut ended by the words may take
    } casos[] = {{"la-leche-viene.wav",
                  {{0.11, 0.21, "voy"},
                   {0.32, 0.35, "a"},
                   {0.46, 0.52, "dejar"},
                   {0.67, 0.73, "la"},
                   {1.05, 1.42, "leche"},
                   {1.42, 1.85, "bien,"},
                   {2.26, 2.54, "la"},
                   {2.54, 2.68, "leche"},
                   {2.68, 2.82, "llega"},
                   {3.18, 3.44, "a"},
                   {3.44, 3.51, "la"},
                   {3.51, 3.62, "mañana"},
                   {3.62, 3.84, "de"},
                   {3.84, 3.88, "la"},
                   {3.88, 4.12, "estáblo,"}},
                  0.54,
                  {1.04, 1.85},
                  2.15,
                  0},
                 {"first-you-sand.wav",
                  {{0.04, 0.38, "smud"},
                   {0.72, 0.78, "vote."},
                   {1.32, 1.56, "First"},
                   {1.56, 2.04, "choose"},
                   {2.10, 2.17, "and,"},
                   {2.53, 2.83, "first"},
                   {2.83, 3.21, "choose"},
                   {3.24, 3.42, "and"},
                   {3.42, 3.53, "the"},
                   {3.53, 3.63, "whole"},
                   {3.63, 3.79, "hell"},
                   {3.79, 4.15, "by"},
                   {4.15, 4.27, "hand."}},
                  0.5,
                  {0.99, 1.92},
                  2.22,
                  0.1},
                 {"despues-la.wav",
                  {{0.14, 0.26, "a"},
                   {0.38, 0.54, "las"},
                   {0.54, 0.93, "abejas."},
                   {1.61, 1.76, "Después"},
                   {2.07, 2.14, "la,"},
                   {2.86, 3.16, "después"},
                   {3.16, 3.34, "la"},
                   {3.34, 3.46, "miel"},
                   {3.63, 3.70, "se"}},
                  0.91,
                  {1.31, 2.16},
                  2.46,
                  0}};
    for (const auto& [archivo, palabras, antes, dejada, queda, tomado] : casos) {
        if (const auto corte = repeticion_en(archivo, palabras, true, antes, dejada)) {
            EXPECT_LE(corte->t1, queda + tomado) << archivo;
        }
    }
}

TEST(Limpieza, AnAnswerSetApartOverANoiseIsToldByWhereItsVoiceFallsTowardsTheNoise) {
    // «¿Qué planta en invierno? Qué planto en invierno, pues habas y ajos.», two turns of one voice
    // over a noise near it, heard without the question's mark. The answer's comma is a pause of a
    // quarter of a second, but the noise's bursts over it lie over the take's threshold, no break
    // showed where the words said again end, and the question was cut as a retake of them, 1.17 s
    // of kept speech. There the voice falls towards the noise, further under the words beside it
    // than its sounds within a word do.
    const auto toma =
        apoyo::muestras_de(apoyo::en_fuentes("tests/voz/datos/que-planto.wav"), 16000, 1);
    const Transcripcion transcripcion{.palabras = {{0.26, 0.50, "que"},
                                                   {0.50, 0.84, "plantan"},
                                                   {0.84, 1.04, "en"},
                                                   {1.04, 1.58, "invierno,"},
                                                   {2.30, 2.58, "que"},
                                                   {2.58, 2.88, "plantan"},
                                                   {2.88, 3.04, "en"},
                                                   {3.04, 3.59, "invierno,"},
                                                   {3.72, 3.94, "vués"},
                                                   {3.94, 4.16, "a"},
                                                   {4.16, 5.16, "baseajos."}}};
    EXPECT_EQ(cuantas(propuestas_con_timbre(toma, transcripcion, true), TipoPropuesta::Repeticion),
              0);
}

TEST(Limpieza, AQuestionAndTheAnswerThatSaysItAgainOverANoiseAreNoRetake) {
    // Two voices of one pitch range over a noise near both, a question and the answer that asks
    // it back or says its words again, heard as the same words twice.
    const struct {
        const char* archivo;
        std::vector<proyecto::Palabra> palabras;
    } casos[] = {
        // «¿Quién le enseñó el oficio? ¿Quién me enseñó el oficio? Mi abuelo…»: the first was
        // cut as a retake, 1.40 s of kept speech. Laid on their words, the two tellings sound
        // like two throats; the audio parts them by the pause between them on almost the same
        // stretches, a little shorter at one end and longer at the other, and there they
        // sounded alike.
        {"quien-le-enseno.wav",
         {{0.73, 1.10, "¿Quién"},
          {1.10, 1.34, "le"},
          {1.34, 1.62, "enseñó"},
          {1.62, 1.74, "el"},
          {1.74, 2.17, "oficio?"},
          {2.66, 2.87, "¿Quién"},
          {3.34, 3.41, "le"},
          {3.41, 3.67, "enseñó"},
          {3.75, 3.80, "el"},
          {3.80, 4.01, "oficio?"},
          {4.58, 4.94, "Mi"},
          {4.94, 5.53, "abuelo"}}},
        // «¿Vende en el mercado del pueblo? ¿Vendo en el mercado del pueblo? Cada sábado…», heard
        // with the question's start packed into garble and the answer's «Vendo en el» written
        // between the two «mercado del pueblo,»: read as a start given up and said again, the
        // cut took the question's end and the answer's start, 1.74 s of kept speech. The words
        // said again end on a comma, and the start goes on past them by a phrase.
        {"mercado-del-pueblo.wav",
         {{0.57, 0.64, "no"},
          {0.64, 0.75, "hay"},
          {0.75, 0.98, "en"},
          {0.98, 1.00, "el"},
          {1.00, 1.09, "horiario,"},
          {1.09, 1.11, "el"},
          {1.11, 1.16, "venio"},
          {1.26, 2.12, "mercado"},
          {2.12, 2.38, "del"},
          {2.38, 2.59, "pueblo,"},
          {2.70, 3.06, "vento"},
          {3.06, 3.16, "en"},
          {3.16, 3.30, "el"},
          {3.56, 3.80, "mercado"},
          {3.87, 4.34, "del"},
          {4.37, 4.68, "pueblo,"},
          {5.03, 5.37, "catas"},
          {5.37, 5.58, "abator,"}}},
        // «¿De dónde saca el barro? ¿De dónde saco el barro? De una cantera…», heard without the
        // question's marks and with the sentence before it closed on a comma: the question was
        // cut as a retake, 1.07 s of kept speech. The answer turns the question's verb to the
        // speaker's own person, which one speaker taking the words again does not.
        {"de-donde-saca.wav",
         {{0.12, 0.22, "día,"},
          {0.84, 1.08, "de"},
          {1.08, 1.48, "donde"},
          {1.48, 1.56, "saca"},
          {1.56, 1.63, "el"},
          {1.68, 1.79, "bau,"},
          {2.30, 2.48, "de"},
          {2.48, 2.70, "donde"},
          {2.91, 3.05, "saco"},
          {3.18, 3.30, "el"},
          {3.30, 3.39, "bau,"},
          {3.92, 4.02, "de"},
          {4.02, 4.13, "una"},
          {4.32, 4.57, "cantera"}}},
        // «…del pueblo. ¿Y suena cada hora? Suena cada hora y cada media. Bueno,…», heard with
        // the question's mark lost: «suena cada hora.» was cut as a retake of the answer's
        // start, 0.82 s of kept speech. The question opens with no word that asks, only one that
        // links it to what the other speaker said, and its voice rises at its end.
        {"y-suena-cada-hora.wav",
         {{0.05, 0.26, "no"},
          {0.26, 0.53, "pasado,"},
          {0.80, 0.94, "para"},
          {0.94, 1.24, "la"},
          {1.24, 1.48, "iglesia"},
          {1.48, 1.70, "del"},
          {1.70, 2.14, "pueblo."},
          {2.92, 3.07, "Y"},
          {3.07, 3.15, "suena"},
          {3.15, 3.23, "cada"},
          {3.72, 3.80, "hora."},
          {4.30, 4.47, "Suena"},
          {4.70, 4.82, "cada"},
          {4.82, 4.94, "hora"},
          {4.94, 5.06, "y"},
          {5.06, 5.46, "cada"},
          {5.46, 5.78, "media."},
          {5.78, 6.00, "Bueno,"}}}};
    for (const auto& [archivo, palabras] : casos) {
        EXPECT_EQ(cuantas(propuestas_en(archivo, palabras, true), TipoPropuesta::Repeticion), 0)
            << archivo;
    }
}

TEST(Limpieza, WordsMisheardAlikeOverNoiseAreNoRepetition) {
    // Over a noise near the voice the recogniser heard two stretches of other speech as the same
    // words, the second only doubtfully, and the noise under both brought their sound near enough
    // to pass for one telling said again: the first was cut as given up. The retake planted
    // before them is still cut.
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
}

TEST(Limpieza, AClauseOfOneFormWhoseLastWordWasPutOnTheTailOfTheOneBeforeEndsWholeStill) {
    // «Donde hay sol, donde hay sombra, todo crece.», heard with «sol,» on the tail of the voice of
    // «hay»: read as a start «Dónde hay» given up, 0.68 s of kept speech was cut. A start that
    // breaks off on a word that waits, with a word put after it on no voice of its own, is cut
    // still.
    const auto toma = con_cola_corta();
    // Words spread over the voice from `desde` to `hasta`.
    const auto sobre = [](Transcripcion& transcripcion, double desde, double hasta,
                          std::string_view texto) {
        const auto palabras = base::palabras(texto);
        const double largo = (hasta - desde) / static_cast<double>(palabras.size());
        for (const std::string_view palabra : palabras) {
            transcripcion.palabras.push_back({desde, desde + largo, std::string(palabra)});
            desde += largo;
        }
    };
    // The first telling's words, of which the last two lie on the short voice, the second's; and
    // how many repetitions are proposed.
    const std::tuple<const char*, const char*, const char*, const char*, size_t> casos[] = {
        {"¿Dónde", "hay", "sol,", "dónde hay sombra, todo crece?", 0},
        {"If the trail", "is", "it,", "if the trail splits, go left.", 1},
    };
    for (const auto& [primeras, penultima, ultima, segunda, propuestas] : casos) {
        Transcripcion transcripcion;
        sobre(transcripcion, 0.3, 0.9, primeras);
        transcripcion.palabras.push_back({0.93, 1.06, penultima});
        transcripcion.palabras.push_back({1.06, 1.13, ultima});
        sobre(transcripcion, 1.63, 2.83, segunda);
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

/// A start given up in the fixture `archivo`, heard as `palabras`, said over `dejada`.
struct ArranqueDejado {
    const char* archivo;
    std::vector<proyecto::Palabra> palabras;
    proyecto::Tramo dejada;
    double queda;  // s: where the telling kept starts
    bool ruido_cercano = false;
};

/// Each start is the one repetition proposed, cut up to where the telling kept starts.
void cortados_hasta_lo_que_queda(std::span<const ArranqueDejado> casos) {
    for (const auto& [archivo, palabras, dejada, queda, ruido_cercano] : casos) {
        const auto corte = repeticion_en(archivo, palabras, ruido_cercano, 0, dejada);
        if (corte) {
            EXPECT_LE(corte->t1, queda) << archivo;
        }
    }
}

TEST(Limpieza, AStartGivenUpThatTheRecogniserWroteAsTheOpeningOfTheTellingKeptIsCut) {
    // «The bridge was, / The bridge was built by hand…», «If the cable is, / If the cable is
    // loose…», «Los huevos se, / Los huevos se baten…»: the recogniser wrote one telling, its
    // first words put on the start given up and the rest after the pause, so that no words were
    // said twice and nothing was proposed. The voice before the pause holds more syllables than
    // the words put on it, and sounds like the start of what follows the pause.
    const ArranqueDejado casos[] = {
        {"the-bridge-was.wav",
         {{0.49, 0.83, "The"},
          {1.66, 2.33, "bridge"},
          {2.33, 2.67, "was"},
          {2.67, 2.97, "built"},
          {2.97, 3.49, "by"},
          {3.49, 4.13, "hand"},
          {4.13, 4.49, "200"},
          {4.49, 4.89, "years"},
          {4.89, 5.03, "ago."}},
         {0.49, 1.27},
         1.67},
        {"if-the-cable.wav",
         {{0.44, 0.68, "If"},
          {0.68, 1.22, "the"},
          {2.04, 2.24, "cable"},
          {2.24, 2.46, "is"},
          {2.46, 2.72, "loose,"},
          {3.04, 3.28, "tighten"},
          {3.28, 3.64, "the"},
          {3.64, 3.95, "screw."}},
         {0.44, 1.22},
         1.62},
        {"los-huevos.wav",
         {{0.42, 0.74, "Los"},
          {0.74, 1.16, "huevos"},
          {2.22, 2.32, "se"},
          {2.32, 2.40, "va"},
          {2.40, 2.54, "a"},
          {2.54, 2.75, "tener"},
          {2.80, 2.94, "un"},
          {2.94, 3.58, "cuello"}},
         {0.42, 1.18},
         1.58},
        // «…more than you can eat / in a whole summer. / in a whole summer.», the retake
        // written once with its first word on the telling given up: the telling kept lasts
        // as long as it, as far as its words' times tell.
        {"in-a-whole-summer.wav",
         {{0.47, 1.21, "In"}, {1.82, 2.14, "a"}, {2.14, 2.35, "whole"}, {2.35, 2.56, "summer."}},
         {0.47, 1.21},
         1.81},
        // Over a noise near the voice, where the voice over it parts the two.
        {"if-the-cable-noisy.wav",
         {{0.46, 0.53, "If"},
          {1.62, 2.14, "the"},
          {2.14, 2.38, "cable"},
          {2.38, 2.48, "is"},
          {2.48, 2.59, "loose,"},
          {3.08, 3.28, "tighten"},
          {3.28, 3.44, "the"},
          {3.65, 4.06, "screw."}},
         {0.44, 1.22},
         1.62,
         true}};
    cortados_hasta_lo_que_queda(casos);
}

TEST(Limpieza, AStartGivenUpIsToldByAsMuchVoiceAsItHolds) {
    // «If the oven is, / If you have a stone, heat it…» says again only «If»: the sound of that
    // word alone, 0.26 s against 0.18 s, told neither the speaker nor the word, and the start was
    // kept.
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
                                     1.39}};
    cortados_hasta_lo_que_queda(casos);
}

TEST(Limpieza, AQuestionsWordsSaidBackBeforeTheAnswerAreNoRetake) {
    // «And in the rain? / In the rain? In the rain the paper tears.»: whoever was asked says the
    // question's last words back, as asked, and answers with them. Heard clean as «Ending the
    // rain. In the rain. In the rain the paper tears.», and over noise with commas and no mark of
    // a question at all, the words said back were cut as a retake of the answer's start, 0.6 s of
    // kept speech. The question is another voice's, and ends on the words said back.
    const struct {
        const char* archivo;
        std::vector<proyecto::Palabra> palabras;
    } casos[] = {{"in-the-rain.wav",
                  {{0.11, 0.56, "Ending"},
                   {0.56, 0.78, "the"},
                   {0.78, 0.92, "rain."},
                   {1.53, 1.78, "In"},
                   {1.78, 2.04, "the"},
                   {2.04, 2.12, "rain."},
                   {2.58, 2.76, "In"},
                   {2.76, 2.92, "the"},
                   {2.92, 3.14, "rain"},
                   {3.14, 3.37, "the"},
                   {3.37, 3.55, "paper"},
                   {3.82, 3.88, "tears."}}},
                 {"in-the-rain-noisy.wav",
                  {{0.10, 0.42, "And"},
                   {0.42, 0.56, "in"},
                   {0.56, 0.80, "the"},
                   {0.80, 0.92, "rain,"},
                   {1.53, 1.64, "in"},
                   {1.64, 1.75, "the"},
                   {1.84, 2.09, "rain,"},
                   {2.58, 2.71, "in"},
                   {2.71, 2.88, "the"},
                   {2.88, 3.10, "rain"},
                   {3.10, 3.27, "the"},
                   {3.27, 3.44, "peg"},
                   {3.44, 3.61, "the"},
                   {3.61, 3.88, "tears."}}}};
    for (const auto& [archivo, palabras] : casos) {
        EXPECT_EQ(cuantas(propuestas_en(archivo, palabras), TipoPropuesta::Repeticion), 0)
            << archivo;
    }
}

TEST(Limpieza, AQuestionThatItsOwnVoiceAnswersWithItsWordsIsNoRetake) {
    // One voice asks and answers itself, the answer opening on the question's last words.
    const struct {
        const char* archivo;
        std::vector<proyecto::Palabra> palabras;
    } casos[] = {
        // «How heavy is the big one? The big one weighs more than a car.», heard without the
        // question's mark: «the big one,» was cut as a retake of the answer's start, 0.57 s of
        // kept speech. Only the voice rising at the question's end, after words that open as a
        // question does, tells them apart.
        {"the-big-one.wav",
         {{0.40, 0.70, "How"},
          {0.70, 0.80, "heavy"},
          {0.80, 0.92, "is"},
          {0.92, 1.12, "the"},
          {1.12, 1.38, "big"},
          {1.38, 1.50, "one,"},
          {1.67, 1.87, "the"},
          {1.87, 2.03, "big"},
          {2.03, 2.21, "one"},
          {2.21, 2.51, "whys"},
          {2.51, 2.71, "more"},
          {2.71, 2.81, "than"},
          {2.81, 3.13, "a"},
          {3.13, 3.26, "car?"}}},
        // «Cuando plantan los tomates en el huerto, ¿cuándo se plantan? Se plantan en
        // primavera…», over noise, heard with neither marks nor accent: «se plantan,» was cut,
        // 0.73 s of kept speech. The asking word opens the clause that holds the question's last
        // words, after a comma.
        {"cuando-se-plantan.wav",
         {{0.60, 0.68, "Cuando"},
          {0.68, 0.78, "plantan"},
          {0.78, 0.82, "los"},
          {0.82, 1.26, "tomates"},
          {1.26, 1.37, "en"},
          {1.37, 1.48, "el"},
          {1.48, 1.94, "oerco,"},
          {2.26, 2.46, "cuando"},
          {2.46, 2.53, "se"},
          {2.80, 3.04, "plantan,"},
          {3.52, 3.80, "se"},
          {3.80, 4.04, "plantan"},
          {4.06, 4.36, "en"},
          {4.36, 4.66, "primaverda,"},
          {5.04, 5.16, "sin"},
          {5.16, 5.26, "el"},
          {5.26, 5.40, "alas."}}},
        // «¿Y cómo se sala? Se sala a mano, con sal gorda.», heard as «Y como se sale, se sale a
        // mano…», the question's accent lost with its marks: «se sale,» was cut, 0.32 s of kept
        // speech. The asking word opens the sentence, the question's voice rises at its end and
        // the answer's falls.
        {"como-se-sala.wav",
         {{0.51, 0.71, "Y"},
          {0.71, 0.87, "como"},
          {0.87, 1.09, "se"},
          {1.09, 1.19, "sale,"},
          {1.39, 1.59, "se"},
          {1.59, 1.71, "sale"},
          {1.71, 1.91, "a"},
          {1.91, 2.04, "mano,"},
          {2.21, 2.37, "con"},
          {2.37, 2.71, "salvo"},
          {2.71, 2.96, "arda."}}},
        // «When do we plant them? We plant them in early spring.», heard as «When do we plunk
        // them, we plunk them in a whispering.»: «we plunk them,» was cut, 0.67 s of kept speech.
        // The question's voice falls at its end, as an English one that asks with a word may; its
        // verb before the subject that the answer opens with, and an answer not asked, tell it.
        {"plant-them.wav",
         {{0.72, 1.04, "This"},
          {1.04, 1.23, "week"},
          {1.23, 1.32, "we"},
          {1.32, 2.02, "plunk"},
          {2.02, 2.38, "potatoes"},
          {2.38, 2.47, "in"},
          {2.47, 2.54, "the"},
          {2.54, 2.61, "garden."},
          {3.11, 3.29, "When"},
          {3.29, 3.41, "do"},
          {3.41, 3.61, "we"},
          {3.61, 3.97, "plunk"},
          {3.97, 4.26, "them,"},
          {4.45, 4.57, "we"},
          {4.57, 4.97, "plunk"},
          {4.97, 5.09, "them"},
          {5.09, 5.17, "in"},
          {5.17, 5.57, "a"},
          {5.57, 5.87, "whispering."}}},
        // «¿Cuánto tarda la masa? La masa tarda unas doce horas. ¿Por qué tanto tiempo? Tanto
        // tiempo porque la levadura es lenta.», heard as «cuánto tarde la masa, la masa tarde…»
        // and «¿Por qué tanto tiempo, tanto tiempo, porque…»: in the whole take both questions'
        // last words were cut, 0.48 s and 0.68 s of kept speech. Both tellings of «la masa» rise on
        // the stressed syllable; the question's voice rises again through its last vowel, and the
        // answer's sentence ends as a statement.
        {"la-masa.wav", {{0.30, 0.88, "Hacemos"}, {0.97, 1.10, "un"},      {1.10, 1.32, "pan"},
                         {1.32, 1.47, "de"},      {1.47, 1.76, "masa"},    {1.76, 1.80, "madre,"},
                         {2.32, 2.57, "cuánto"},  {2.57, 2.78, "tarde"},   {2.78, 2.98, "la"},
                         {2.98, 3.37, "masa,"},   {3.37, 3.57, "la"},      {3.57, 3.97, "masa"},
                         {3.97, 4.04, "tarde"},   {4.06, 4.34, "unas"},    {4.34, 4.72, "12"},
                         {4.72, 4.92, "horas."},  {5.51, 5.63, "¿Por"},    {5.72, 5.95, "qué"},
                         {5.95, 6.21, "tanto"},   {6.21, 6.51, "tiempo,"}, {6.83, 7.11, "tanto"},
                         {7.11, 7.32, "tiempo,"}, {7.32, 7.41, "porque"},  {7.41, 7.59, "la"},
                         {7.59, 7.83, "leva"},    {7.83, 7.95, "dura"},    {7.95, 8.07, "es"},
                         {8.07, 8.54, "lenta?"}}},
        // «…de todo el mundo. ¿Y las cadenas? Las cadenas se limpian con aceite.», heard as «Y
        // las cadenas, las cadenas se limpian…»: «Y las cadenas,» was cut, 0.83 s of kept speech.
        // The question asks for yes or no with no word that asks, only one that links it to what
        // was said before; the words said again make the rest of its sentence, and its voice
        // rises at their end.
        {"y-las-cadenas.wav",
         {{0.04, 0.20, "de"},
          {0.20, 0.42, "todo"},
          {0.42, 0.76, "el"},
          {0.76, 0.79, "mundo."},
          {1.40, 1.70, "Y"},
          {1.77, 1.91, "las"},
          {1.91, 2.24, "cadenas,"},
          {2.54, 2.75, "las"},
          {2.75, 3.22, "cadenas"},
          {3.22, 3.37, "se"},
          {3.37, 3.84, "limpian"},
          {3.84, 4.05, "con"},
          {4.05, 4.45, "aceite."}}}};
    for (const auto& [archivo, palabras] : casos) {
        EXPECT_EQ(cuantas(propuestas_en(archivo, palabras), TipoPropuesta::Repeticion), 0)
            << archivo;
    }
}

TEST(Limpieza, ALastWordsRetakeInAStatementOpenedByAnAskingWordIsStillCut) {
    // «Cuando las piedras están blancas, metemos el pan con una pala larga, con una pala larga.»:
    // the statement opens with a word that also asks, written without an accent, and its clause
    // rises at the comma as a clause that goes on does. Taken for a question that its own voice
    // answers, the retake was left.
    const std::vector<proyecto::Palabra> palabras{
        {0.57, 0.83, "Cuando"}, {0.83, 1.09, "las"},      {1.09, 1.59, "piedras"},
        {1.59, 1.83, "están"},  {1.83, 2.15, "blancas,"}, {2.19, 2.43, "metemos"},
        {2.55, 2.79, "el"},     {2.79, 3.07, "pan"},      {3.07, 3.27, "con"},
        {3.27, 3.47, "una"},    {3.47, 3.77, "pala"},     {3.77, 4.01, "larga,"},
        {4.38, 4.58, "con"},    {4.58, 4.76, "una"},      {4.76, 5.08, "pala"},
        {5.08, 5.21, "larga."}};
    EXPECT_TRUE(repeticion_en("con-una-pala-larga.wav", palabras, false, 3.2, {3.27, 4.24}));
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
    const struct {
        const char* archivo;
        std::vector<proyecto::Palabra> palabras;
        bool ruido_cercano;
        size_t repeticiones;
    } casos[] = {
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
         1}};
    for (const auto& [archivo, palabras, ruido_cercano, repeticiones] : casos) {
        EXPECT_EQ(
            cuantas(propuestas_en(archivo, palabras, ruido_cercano), TipoPropuesta::Repeticion),
            repeticiones)
            << archivo;
    }
}

TEST(Limpieza, WordsBorneOutByAWordOfAssentAndSaidAgainAreNoRetake) {
    // «Right, and the quiet, right?» / «The quiet, yes, the quiet most of all.»: the answer says
    // its words, agrees and says them again on purpose. The word of assent was read as the end
    // of a start given up, or, heard alone between the tellings, as a sound the speaker hesitated
    // on: «The quiet, yes,» was cut, 0.91 s of kept speech.
    const struct {
        const char* archivo;
        std::vector<proyecto::Palabra> palabras;
    } casos[] = {{"the-quiet-yes.wav",
                  {{0.34, 0.44, "The"},
                   {0.64, 0.77, "quiet,"},
                   {1.01, 1.35, "yes,"},
                   {1.72, 1.82, "the"},
                   {1.86, 2.04, "quiet"},
                   {2.43, 2.57, "most"},
                   {2.62, 2.74, "of"},
                   {2.74, 2.85, "all."}}},
                 // Over noise, heard as «The client, yes. The client most of all.».
                 {"the-client-yes.wav",
                  {{0.32, 0.63, "The"},
                   {0.63, 0.69, "client,"},
                   {1.03, 1.21, "yes."},
                   {1.72, 2.00, "The"},
                   {2.00, 2.40, "client"},
                   {2.40, 2.54, "most"},
                   {2.58, 2.65, "of"},
                   {2.85, 2.95, "all."}}}};
    for (const auto& [archivo, palabras] : casos) {
        EXPECT_EQ(cuantas(propuestas_en(archivo, palabras), TipoPropuesta::Repeticion), 0)
            << archivo;
    }
}

/// A retake in a fixture of a take without a noise near the voice: the take, the words heard in
/// it, where the words kept before it end and the stretch given up.
struct RepeticionEnUnaToma {
    const char* archivo;
    std::vector<proyecto::Palabra> palabras;
    double antes;  // s: where the words kept before it end
    proyecto::Tramo dejada;
};

/// Each retake of `casos` is proposed as `repeticion_en` asks, and its cut ends where the telling
/// kept starts, within a break's width.
void cortadas_sin_lo_que_queda(std::span<const RepeticionEnUnaToma> casos) {
    for (const auto& [archivo, palabras, antes, dejada] : casos) {
        if (const auto corte = repeticion_en(archivo, palabras, false, antes, dejada)) {
            EXPECT_LE(corte->t1, dejada.hasta + 0.03) << archivo;
        }
    }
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

TEST(Limpieza, LastWordsSaidAgainAtOnceWithNoBreakWhereTheirWordsPartAreCutWhereTheirSoundDoes) {
    // Last words said again at once, where the voice runs on over where the recogniser parted the
    // tellings with no break as long as one between words. «…se tiñe con cáscaras de nuez en una
    // olla grande, en una olla grande.»: the cut by the words, brought to the quiet around them,
    // was left with no voice of its own and was not proposed; the voice's sound parts the two
    // tellings. «…thin sticks of bamboo tied with string, tied with string.», whose words part
    // the tellings as they were said: the search by sound found no break where the first ends,
    // parted the voice within it into halves less alike than the words' tellings, and the cut
    // left the first telling's start and took that of the telling kept. «…on the hill behind the
    // school, behind the school.», every word put 0.3 s late: the halves its sound parts lie
    // further from the words than a syllable, both one way, and the cut by the words ended in a
    // break within the first «behind» kept.
    const RepeticionEnUnaToma casos[] = {{"en-una-olla.wav",
                                          {{0.54, 0.80, "Se"},
                                           {0.80, 0.99, "tiene"},
                                           {1.14, 1.23, "concascaras"},
                                           {1.96, 2.14, "de"},
                                           {2.14, 2.48, "nueve"},
                                           {2.48, 2.66, "en"},
                                           {2.66, 2.84, "una"},
                                           {2.84, 3.41, "olla"},
                                           {3.42, 3.50, "grande,"},
                                           {3.50, 3.68, "en"},
                                           {3.68, 3.88, "una"},
                                           {3.88, 4.46, "olla"},
                                           {4.46, 4.63, "grande."}},
                                          2.45,
                                          {2.48, 3.56}},
                                         {"tied-with-string.wav",
                                          {{0.64, 1.28, "From"},
                                           {1.28, 1.31, "paper"},
                                           {1.71, 2.10, "and"},
                                           {2.14, 2.53, "things"},
                                           {2.53, 2.87, "ticks"},
                                           {2.87, 2.96, "a"},
                                           {2.96, 3.36, "bamboo"},
                                           {3.36, 3.63, "tide"},
                                           {3.63, 3.91, "with"},
                                           {3.91, 4.30, "string"},
                                           {4.30, 4.58, "tide"},
                                           {4.58, 4.85, "with"},
                                           {4.85, 5.25, "string."}},
                                          3.10,
                                          {3.14, 4.20}},
                                         {"behind-the-school.wav",
                                          {{0.12, 0.50, "We"},
                                           {0.50, 0.72, "fly"},
                                           {0.72, 0.84, "them"},
                                           {0.84, 1.00, "on"},
                                           {1.00, 1.20, "the"},
                                           {1.20, 1.60, "hill"},
                                           {1.60, 1.86, "behind"},
                                           {1.86, 2.16, "the"},
                                           {2.16, 2.56, "school"},
                                           {2.56, 2.90, "behind"},
                                           {2.90, 3.20, "the"},
                                           {3.20, 3.30, "school."}},
                                          1.23,
                                          {1.26, 2.28}}};
    cortadas_sin_lo_que_queda(casos);
}

TEST(Limpieza, LastWordsSaidAgainStraightOnOverOneRunOfVoiceEndWhereTheirLengthsMeet) {
    // The last words of a phrase said again straight on to end it, where the voice runs on from
    // the telling given up into the one kept with no break as long as one between words: «…was
    // cold in the early morning, in the early morning.» and «…salen al monte muy temprano, muy
    // temprano.». The cut's end, brought to the quietest moment near the words, lay in that
    // voice, was taken back to where the voice starts, at or before the cut's own start, and
    // nothing was proposed, or a cut that left a third of the telling given up. A short dip far
    // under the voice parts the tellings where their lengths meet.
    const RepeticionEnUnaToma casos[] = {
        {"in-the-early-morning.wav",
         {{0.60, 0.98, "Hello,"},   {1.15, 1.53, "and"},      {1.53, 1.79, "welcome"},
          {1.79, 1.88, "back"},     {1.88, 1.91, "to"},       {1.91, 1.95, "the"},
          {2.35, 2.67, "small"},    {2.67, 3.09, "beggar"},   {3.09, 3.22, "in"},
          {3.22, 3.43, "the"},      {3.43, 3.59, "corner."},  {4.22, 4.50, "The"},
          {4.50, 4.64, "oven"},     {4.64, 5.07, "was"},      {5.09, 5.26, "cold"},
          {5.26, 5.36, "in"},       {5.36, 5.49, "the"},      {5.49, 5.69, "early"},
          {5.69, 5.97, "morning,"}, {5.97, 6.07, "in"},       {6.07, 6.20, "the"},
          {6.20, 6.41, "early"},    {6.41, 6.68, "morning."}, {7.29, 7.58, "So"},
          {7.58, 7.74, "we"},       {7.81, 7.94, "light"},    {7.94, 8.09, "the"},
          {8.09, 8.23, "fire"},     {8.52, 8.72, "and"},      {8.72, 8.86, "wait"},
          {8.98, 9.07, "for"},      {9.07, 9.18, "the"},      {9.28, 9.45, "brick"}},
         5.00,
         {5.09, 5.89}},
        {"muy-temprano.wav",
         {{0.28, 0.50, "Las"},
          {0.50, 0.93, "cabras"},
          {0.93, 1.29, "salen"},
          {1.29, 1.44, "al"},
          {1.44, 1.80, "monte"},
          {1.80, 2.02, "muy"},
          {2.02, 2.60, "temprano,"},
          {2.60, 2.82, "muy"},
          {2.82, 3.40, "temprano."}},
         1.60,
         {1.82, 2.61}}};
    cortadas_sin_lo_que_queda(casos);
}

TEST(Limpieza, LastWordsSaidAgainStraightOnWithNoBreakEndWhereTheirLengthsMeetBeforeTheWordsKept) {
    // Last words said again straight on where the voice shows no break at all between the two
    // tellings: «…añadimos las zanahorias y las patatas, y las patatas.». The cut's end was taken
    // back to where that voice starts and left much of the telling given up; it ends where the
    // tellings' lengths meet, where the recogniser put the telling kept to start or a little
    // before.
    const RepeticionEnUnaToma casos[] = {
        {"y-las-patatas.wav",
         {{0.30, 0.63, "cuando"},   {0.63, 0.77, "el"},        {0.77, 1.10, "aceite"},
          {1.10, 1.34, "está"},     {1.34, 1.78, "caliente,"}, {1.97, 2.52, "echamos"},
          {2.52, 2.68, "la"},       {2.68, 2.94, "cebolla."},  {3.54, 3.98, "Luego"},
          {3.98, 4.42, "añadimos"}, {4.42, 4.70, "las"},       {4.70, 5.22, "zanórias"},
          {5.22, 5.40, "y"},        {5.40, 5.64, "las"},       {5.64, 5.98, "patatas"},
          {5.98, 6.12, "y"},        {6.12, 6.42, "las"},       {6.42, 6.72, "patatas."},
          {7.31, 7.57, "Se"},       {7.57, 7.87, "deja"},      {7.87, 8.17, "hervirme"},
          {8.17, 8.37, "de"},       {8.37, 8.54, "ahora."}},
         5.10,
         {5.14, 5.93}}};
    cortadas_sin_lo_que_queda(casos);
}

TEST(Limpieza, ACutEndsInNoClosureWithinTheWordKeptAfterIt) {
    // «…perdimos el motor cerca de la costa, cerca de la costa, y nos remolcaron.», the words
    // said again at once in the middle of a phrase: no quiet parts the first «costa,» from the
    // «cerca» kept, and the quietest stretch near where the words given up end is the closure of
    // the «k» of that «cerca», mostly past the middle of the word as the recogniser put it. The
    // cut was brought there and took half the word.
    const auto propuestas =
        propuestas_en("cerca-de-la-costa.wav",
                      {{0.12, 0.22, "¿Ha"},      {0.44, 0.82, "pasado"},   {0.82, 1.02, "miedo"},
                       {1.02, 1.18, "en"},       {1.18, 1.42, "el"},       {1.42, 1.49, "mar?"},
                       {1.99, 2.33, "Una"},      {2.33, 2.53, "noche"},    {2.53, 2.69, "de"},
                       {2.69, 3.43, "pormenta"}, {3.43, 3.85, "perdimos"}, {3.85, 4.15, "el"},
                       {4.15, 4.67, "motor"},    {4.67, 4.85, "cerca"},    {4.85, 4.99, "de"},
                       {4.99, 5.39, "la"},       {5.39, 5.81, "costa,"},   {5.81, 6.05, "cerca"},
                       {6.05, 6.19, "de"},       {6.19, 6.55, "la"},       {6.55, 6.87, "costa,"},
                       {7.15, 7.27, "y"},        {7.27, 7.45, "no"},       {7.45, 7.67, "se"},
                       {7.67, 8.20, "molcaron."}});
    ASSERT_EQ(cuantas(propuestas, TipoPropuesta::Repeticion), 1);
    const Propuesta corte =
        *std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
    // The telling given up was said from 4.45 to 5.66 s.
    EXPECT_GE(corte.t0, 4.45);
    EXPECT_LE(corte.t1, 5.66 + 0.03);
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
    const auto toma =
        apoyo::muestras_de(apoyo::en_fuentes("tests/voz/datos/un-verto.wav"), 16000, 1);
    const Transcripcion transcripcion{.palabras = {{0.20, 0.50, "¿qué"},
                                                   {0.50, 0.66, "nombre"},
                                                   {0.66, 0.78, "es?"},
                                                   {1.09, 1.29, "un"},
                                                   {1.29, 1.43, "verto"},
                                                   {1.43, 1.53, "y"},
                                                   {1.53, 1.80, "baruma,"},
                                                   {2.11, 2.25, "un"},
                                                   {2.25, 2.33, "verto"},
                                                   {2.53, 2.63, "es"},
                                                   {2.63, 2.79, "el"},
                                                   {2.79, 2.95, "mayor"}}};
    EXPECT_EQ(cuantas(propuestas_con_timbre(toma, transcripcion, false), TipoPropuesta::Repeticion),
              0);
}

TEST(Limpieza, ARetakeCutRunsOverTheLastSoundGivenUpWhereTheKeptWordsWerePutOnIt) {
    // «Se deja, se deja enfriar.», where the recogniser put the kept «se» on the last sound of
    // «deja,» and no pause parts them: cut up to that word, the retake ended within «deja,» and
    // left a piece of it before the telling kept, or was refused for holding too little of its
    // voice («por la tarde,», «Se deja,» of unseen takes). The voice given up stops within a
    // syllable of where the kept word was put, and the telling kept starts after the pause that
    // follows: the cut runs into that pause. Where the voice runs on unbroken from the words given
    // up into the telling kept, the cut takes no more of it than the words say.
    using namespace vocales;
    const struct {
        const char* nombre;
        double entre;       // s of pause between the tellings
        bool en_lo_dejado;  // the kept «se» put on the last sound given up, or where it was said
    } casos[] = {{"the kept word put on the last sound given up", 0.35, true},
                 {"the kept word where it was said", 0.35, false},
                 {"no pause between the tellings", 0, true}};
    for (const auto& [nombre, entre, en_lo_dejado] : casos) {
        std::vector<float> toma;
        const auto poner = [&](const std::vector<float>& sonido) {
            toma.insert(toma.end(), sonido.begin(), sonido.end());
        };
        const auto callar = [&](double segundos) {
            poner(apoyo::seno(200, segundos, 0.001f, 16000, 1));
        };
        callar(0.3);
        for (const Vocal& vocal : {e, e, a}) poner(silaba(vocal, 0.2, 120));  // 0.3 to 0.9
        callar(entre);
        const double queda = 0.9 + entre;
        // «se deja enfriar.», its words parted by short breaks, as speech is.
        for (const Vocal& vocal : {e, e, a, e, i, a}) {
            poner(silaba(vocal, 0.2, 120));
            callar(0.05);
        }
        callar(0.5);
        const double se = en_lo_dejado ? 0.8 : queda;
        const Transcripcion transcripcion{
            .palabras = {{0.3, 0.5, "Se"},
                         {0.5, en_lo_dejado ? se : 0.9, "deja,"},
                         {se, en_lo_dejado ? se + 0.08 : queda + 0.2, "se"},
                         {queda + 0.25, queda + 0.7, "deja"},
                         {queda + 0.75, queda + 1.45, "enfriar."}}};
        const auto propuestas = propuestas_con_timbre(toma, transcripcion);
        const auto corte =
            std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
        if (entre == 0) {
            // Nothing of the telling kept goes, however the words lie.
            if (corte != propuestas.end()) {
                EXPECT_LE(corte->t1, queda + 0.05) << nombre;
            }
            continue;
        }
        ASSERT_NE(corte, propuestas.end()) << nombre;
        EXPECT_LE(corte->t0, 0.31) << nombre;
        EXPECT_GE(corte->t1, 0.9) << nombre;
        EXPECT_LE(corte->t1, queda) << nombre;
    }
}

TEST(Limpieza, ARetakeOfTheLastWordsSaidOnAtOnceStartsInTheBreakWhereItsLengthPutsIt) {
    // «Then we look like a little boiling blob, a little boiling blob.», the last words said on
    // from «like» with only the short break that parts words said at once: the cut, started in the
    // voice that runs on from the kept words, was moved to where that voice ends, and held too
    // little of the telling given up to be proposed («a little boiling blob,», «by doing exactly
    // that,» of unseen takes). The telling given up lasts about as long as the one kept, and starts
    // in the break that this length puts it nearest. So it does where the recogniser put its words
    // late and «like» over their first sound, and the cut started within it («right in the
    // middle,»). Where none lies where that length puts it, nothing is proposed: a miss rather than
    // a kept word cut. Where no break at all parts the words given up from the kept words, as a
    // Spanish word that starts with the vowel the one before ends with runs on from it («…poca
    // nieve en la sierra, en la sierra.»), the last words of a phrase left open and said again to
    // end it start where that length and the recogniser both put them, when they agree: the
    // audio shows them nowhere else. Not words that end a sentence and that the next one opens
    // with, «…entre el Sol y la Luna. La Luna no desaparece…», which a speaker says on purpose.
    using namespace vocales;
    const struct {
        const char* nombre;
        double quiebro;  // s: the break between «like» and the telling given up
        double cada;     // s: a syllable of the telling given up
        double tarde;    // s: how late its words were put, «like» run on over their first sound
        bool cerrada;    // the telling given up ends its sentence, which the kept one opens again
        bool propuesta;
    } casos[] = {
        {"a short break before the words given up", 0.015, 0.15, 0, false, true},
        {"no break before the words given up", 0, 0.15, 0, false, true},
        {"no break, the words given up ending a sentence that the kept ones open", 0, 0.15, 0, true,
         false},
        {"the words given up said far faster than the ones kept", 0.015, 0.09, 0, false, false},
        {"the words given up put late, «like» over their first sound", 0.015, 0.15, 0.15, false,
         true}};
    for (const auto& [nombre, quiebro, cada, tarde, cerrada, propuesta] : casos) {
        Dicha dicha;
        dicha.callar(0.3);
        // «Then we look like», its words parted by short breaks too.
        for (const Vocal& vocal : {e, u, o, i}) {
            dicha.decir(std::array{vocal}, 0.135, 120);
            dicha.callar(0.015);
        }
        dicha.toma.resize(dicha.toma.size() - static_cast<size_t>(0.015 * 16000));
        dicha.callar(quiebro);
        const double dejada = 0.9 + quiebro, queda = dejada + 4 * cada + 0.35;
        dicha.decir(std::array{a, i, o, a}, cada, 120);
        dicha.callar(0.35);
        dicha.decir(std::array{a, i, o, a}, 0.15, 120);
        dicha.callar(0.5);
        const Transcripcion transcripcion{
            .palabras = {{0.3, 0.45, "Then"},
                         {0.45, 0.6, "we"},
                         {0.6, 0.75, "look"},
                         {0.75, tarde > 0 ? dejada + tarde : 0.9, "like"},
                         {dejada + std::max(tarde, 0.03), dejada + 0.15, "a"},
                         {dejada + 0.15, dejada + 0.3, "little"},
                         {dejada + 0.3, dejada + 0.45, "boiling"},
                         {dejada + 0.45, queda - 0.35, cerrada ? "blob." : "blob,"},
                         {queda, queda + 0.15, cerrada ? "A" : "a"},
                         {queda + 0.15, queda + 0.3, "little"},
                         {queda + 0.3, queda + 0.45, "boiling"},
                         {queda + 0.45, queda + 0.6, "blob."}}};
        const auto silencios = silencios::detectar(dicha.toma, 16000, {});
        const auto timbre = timbre::de(dicha.toma, 16000);
        const auto propuestas = limpieza::analizar(&silencios, &transcripcion, {}, &timbre);
        const auto corte =
            std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
        if (!propuesta) {
            // Nothing kept before the words given up goes, nor do words said again on purpose.
            if (corte != propuestas.end()) {
                EXPECT_FALSE(cerrada) << nombre;
                EXPECT_GE(corte->t0, 0.88) << nombre;
            }
            continue;
        }
        ASSERT_NE(corte, propuestas.end()) << nombre;
        EXPECT_GE(corte->t0, 0.88) << nombre;
        EXPECT_LE(corte->t0, dejada + 0.02) << nombre;
        EXPECT_GE(corte->t1, queda - 0.35) << nombre;
        EXPECT_LE(corte->t1, queda) << nombre;
    }
}

TEST(Limpieza, ARetakeCutEndingOnAClosureOfItsLastWordEndsInTheBreakBeforeTheTellingKept) {
    // «…so I wait a full day before I start, before I start.», said on from «day», the tellings
    // parted by a break that a soft sound fills, the first «start» with a closure quieter than
    // that break: the cut's end was brought to the closure, left there within the voice of the
    // words given up, and the retake was not proposed. The telling kept's first word was put where
    // its voice starts after the break: the voice before it is the words given up, and the cut ends
    // in that break. So it does where no closure parts the last word.
    using namespace vocales;
    for (const double cierre : {0.03, 0.0}) {
        Dicha dicha;
        dicha.callar(0.3);
        for (const Vocal& vocal : {o, a, e, a, u, e}) {
            dicha.decir(std::array{vocal}, 0.12, 120);
            dicha.callar(0.015);
        }
        dicha.decir(std::array{e, o, a, i}, 0.12, 120);  // 1.11–1.59 s
        dicha.callar(cierre);
        dicha.decir(std::array{a}, 0.1, 120);
        const double fin = 1.69 + cierre;
        // The break, filled by a soft hiss: under the voice's threshold, but no quiet.
        const auto roce = apoyo::seno(7000, 0.06, 0.0016f, 16000, 1);
        dicha.toma.insert(dicha.toma.end(), roce.begin(), roce.end());
        const double queda = fin + 0.06;
        dicha.decir(std::array{e, o, a, i, a}, 0.12, 120);
        dicha.callar(0.6);
        dicha.decir(std::array{e, a, i, o, e, a}, 0.12, 120);
        dicha.callar(0.5);
        const Transcripcion transcripcion{.palabras = {{0.3, 0.43, "so"},
                                                       {0.43, 0.57, "I"},
                                                       {0.57, 0.7, "wait"},
                                                       {0.7, 0.84, "a"},
                                                       {0.84, 0.97, "full"},
                                                       {0.97, 1.12, "day"},
                                                       {1.12, 1.35, "before"},
                                                       {1.35, 1.47, "I"},
                                                       {1.47, 1.6, "start,"},
                                                       {queda, queda + 0.24, "before"},
                                                       {queda + 0.24, queda + 0.36, "I"},
                                                       {queda + 0.36, queda + 0.6, "start."},
                                                       {queda + 1.2, queda + 1.5, "Emmett,"},
                                                       {queda + 1.5, queda + 1.62, "my"},
                                                       {queda + 1.62, queda + 1.92, "neighbour."}}};
        const auto propuestas = propuestas_con_timbre(dicha, transcripcion);
        const auto corte =
            std::ranges::find(propuestas, TipoPropuesta::Repeticion, &Propuesta::tipo);
        ASSERT_NE(corte, propuestas.end()) << cierre;
        EXPECT_GE(corte->t0, 1.0) << cierre;
        EXPECT_LE(corte->t0, 1.2) << cierre;
        EXPECT_GE(corte->t1, fin) << "the words given up are cut whole " << cierre;
        EXPECT_LE(corte->t1, queda) << "the telling kept is not cut " << cierre;
    }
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

TEST(Timbre, OverALoudNoiseTheThroatIsHeardInTheVoiceNotInTheNoise) {
    // «Today we, today we» over a low noise, as a room's or the street's, some 13 dB under the
    // vowels, the first telling's stretch starting on the noise before its voice, as the voice of
    // a noisy take is found early. The noise lay as near the loudest of that stretch as its
    // vowels do, and its outline made one speaker's two tellings sound like another throat. Two
    // throats over the same noise stay two.
    using namespace vocales;
    const struct {
        const char* nombre;
        double garganta;  // the second telling's resonances, times the first's
        bool otra;
    } casos[] = {{"one voice said twice", 1, false}, {"another throat says it again", 1.3, true}};
    for (const auto& [nombre, garganta, otra] : casos) {
        std::vector<float> toma;
        const auto decir = [&](double resonancias) {
            for (const auto& [f1, f2] : {a, e, o}) {
                const auto sonido = silaba({f1 * resonancias, f2 * resonancias}, 0.12);
                toma.insert(toma.end(), sonido.begin(), sonido.end());
            }
        };
        const auto callar = [&](double segundos) {
            toma.insert(toma.end(), static_cast<size_t>(segundos * 16000), 0.0f);
        };
        callar(0.4);
        decir(1);  // 0.4 to 0.76
        callar(0.4);
        decir(garganta);  // 1.16 to 1.52
        callar(0.4);
        con_ruido_grave(toma);
        const auto timbre = timbre::de(toma, 16000);
        EXPECT_EQ(timbre::otra_voz(timbre, {0, 0.76}, {1.16, 1.52}), otra) << nombre;
    }
}

TEST(Timbre, ANewStartIsSaidAtThePitchOfTheStartGivenUpHoweverHigherItGoesOn) {
    // «We sell, we sell every jar…»: the start given up trails off lower on its last word, and
    // the new one goes on higher from its first, more than half an octave over the first telling
    // as a whole, while both say «We» at one pitch. Another voice lies further apart at the
    // start, even where it starts within a few semitones of the first.
    using namespace vocales;
    const struct {
        const char* nombre;
        double empieza, sigue;  // Hz of the second telling's two syllables
        bool otra;
    } casos[] = {{"one voice, going on higher", 120, 150, false},
                 {"another voice, higher throughout", 180, 180, true},
                 {"another voice, starting near the first", 140, 180, true}};
    for (const auto& [nombre, empieza, sigue, otra] : casos) {
        std::vector<float> toma;
        const auto decir = [&](Vocal vocal, double segundos, double tono) {
            const auto sonido = silaba(vocal, segundos, tono);
            toma.insert(toma.end(), sonido.begin(), sonido.end());
        };
        const auto callar = [&](double segundos) {
            toma.insert(toma.end(), static_cast<size_t>(segundos * 16000), 0.0f);
        };
        callar(0.3);
        decir(a, 0.2, 120);  // 0.3 to 0.8
        decir(e, 0.3, 100);
        callar(0.4);
        decir(a, 0.2, empieza);  // 1.2 to 1.7
        decir(e, 0.3, sigue);
        callar(0.3);
        const auto timbre = timbre::de(toma, 16000);
        EXPECT_EQ(timbre::otra_voz(timbre, {0.3, 0.8}, {1.2, 1.7}), otra) << nombre;
    }
}

TEST(Timbre, OneThroatSaysTheSameWordsAgainHigherWithTheSameResonances) {
    // «Each hive holds a queen. A queen and thousands…», the last words said again five semitones
    // higher and louder: the voice lays its harmonics on other narrow bands, and the finer half of
    // the outline moved by 2.2 dB overall, as far as another throat's, while its broad half, where
    // the resonances lie, moved by 1.1, so the retake was kept. Here the finer half moves by as
    // much, a ripple over the bands: said higher, that is the harmonics', and only the broad
    // outline tells the throat, which another throat's resonances move at that pitch as at the
    // first's; said at one pitch, the ripple tells the throat as it did.
    using namespace vocales;
    const struct {
        const char* nombre;
        double tono;      // Hz of the second telling; the first is said at 120
        double garganta;  // the second telling's resonances, times the first's
        double rizo_db;   // of the ripple over the bands of the second telling
        bool otra;
    } casos[] = {{"one throat, five semitones higher", 160, 1, 4, false},
                 {"another throat, five semitones higher", 160, 1.25, 4, true},
                 {"the same ripple at one pitch", 120, 1, 4, true}};
    constexpr double periodo = 400;  // mel: some four bands
    for (const auto& [nombre, tono, garganta, rizo_db, otra] : casos) {
        std::vector<float> toma;
        // The vowels as `silaba` makes them, each harmonic's level rippled over the bands.
        const auto decir = [&](double a_tono, double resonancias, double rizo) {
            for (const auto& [f1, f2] : {a, i, e, o}) {
                std::vector<float> sonido(static_cast<size_t>(0.12 * 16000));
                for (size_t armonico = 1; armonico * a_tono < 6000; ++armonico) {
                    const double f = static_cast<double>(armonico) * a_tono;
                    const double mel = 2595 * std::log10(1 + f / 700);
                    const double amplitud =
                        (std::exp(-std::pow((f - f1 * resonancias) / 150, 2)) +
                         std::exp(-std::pow((f - f2 * resonancias) / 250, 2)) + 0.02) *
                        std::pow(10, rizo * std::cos(2 * M_PI * mel / periodo) / 20);
                    for (size_t k = 0; k < sonido.size(); ++k)
                        sonido[k] += static_cast<float>(
                            0.03 * amplitud *
                            std::sin(2 * M_PI * f * static_cast<double>(k) / 16000));
                }
                toma.insert(toma.end(), sonido.begin(), sonido.end());
            }
        };
        const auto callar = [&](double segundos) {
            toma.insert(toma.end(), static_cast<size_t>(segundos * 16000), 0.0f);
        };
        callar(0.3);
        decir(120, 1, 0);  // 0.3 to 0.78
        callar(0.4);
        decir(tono, garganta, rizo_db);  // 1.18 to 1.66
        callar(0.3);
        const auto timbre = timbre::de(toma, 16000);
        EXPECT_EQ(timbre::otra_voz(timbre, {0.3, 0.78}, {1.18, 1.66}), otra) << nombre;
    }
}

TEST(Timbre, APitchIsTheVoicesPeriodNotAMultipleOfIt) {
    // Syllables at known pitches, each a third of a second, with a hum between.
    const double tonos[] = {85, 120, 180, 260};
    std::vector<float> toma;
    for (const double tono : tonos) {
        const auto sonido = silaba(vocales::a, 0.3, tono);
        toma.insert(toma.end(), sonido.begin(), sonido.end());
        const auto hum = apoyo::seno(200, 0.2, 0.0001f, 16000, 1);
        toma.insert(toma.end(), hum.begin(), hum.end());
    }
    const auto timbre = timbre::de(toma, 16000);
    for (size_t k = 0; k < std::size(tonos); ++k) {
        const double desde = 0.5 * static_cast<double>(k);
        const auto hallado = timbre::tono(timbre, {desde, desde + 0.3});
        ASSERT_TRUE(hallado) << tonos[k];
        EXPECT_NEAR(*hallado, 12 * std::log2(tonos[k]), 0.3) << tonos[k];
    }
    // A stretch without voice has no pitch.
    EXPECT_FALSE(timbre::tono(timbre, {0.31, 0.49}));
}

TEST(Timbre, HowAVoiceEndsIsToldOverItsLastVowel) {
    // A syllable, then what ends the words: a short vowel after a consonant said without voice, as
    // in «granja», or a sound too short for a vowel after a break, a click or the noise's.
    using namespace vocales;
    const struct {
        const char* nombre;
        double desde, hasta;                      // Hz over which the syllable's pitch glides
        double corta_desde = 0, corta_hasta = 0;  // Hz of the short vowel; none where 0
        bool suelta = false;                      // a sound too short for a vowel after it all
        bool sube = false;
    } casos[] = {
        {"rising", 110, 140, 0, 0, false, true},
        {"rising, then a short sound", 110, 140, 0, 0, true, true},
        {"falling into a short vowel that rises", 120, 100, 105, 135, false, true},
        {"falling low into a short vowel that falls", 120, 80, 105, 95},
    };
    for (const auto& [nombre, desde, hasta, corta_desde, corta_hasta, suelta, sube] : casos) {
        std::vector<float> toma(4800, 0.0f);
        const auto anadir = [&](const std::vector<float>& sonido) {
            toma.insert(toma.end(), sonido.begin(), sonido.end());
        };
        anadir(silaba(e, 0.2, desde, hasta));
        if (corta_desde > 0) {
            std::mt19937 azar(3);
            std::normal_distribution<float> siseo(0, 0.004f);
            for (size_t k = 0; k < 1440; ++k) toma.push_back(siseo(azar));
            anadir(silaba(a, 0.08, corta_desde, corta_hasta));
        }
        if (suelta) {
            toma.insert(toma.end(), 3200, 0.0f);
            anadir(silaba(o, 0.04, 100));
        }
        toma.insert(toma.end(), 4800, 0.0f);
        const auto timbre = timbre::de(toma, 16000);
        const auto fin =
            timbre::fin_del_tono(timbre, {0, static_cast<double>(toma.size()) / 16000}, true);
        EXPECT_EQ(fin && fin->subida > 1.5, sube) << nombre;
    }
}

}  // namespace
}  // namespace tovel::voz
