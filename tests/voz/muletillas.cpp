#include "limpieza_apoyo.hpp"
#include "voz/limpieza.hpp"

namespace tovel::voz::pruebas_limpieza {
namespace {

TEST(Limpieza, FillersAndRepetitions) {
    const std::pair<const char*, const char*> casos[] = {
        {"Eh. Bueno, vamos",
         "[Eh.] Muletilla «eh» | [Bueno,] «bueno» de relleno al principio de la frase"},
        {"vamos bueno a ver este libro", ""},
        // The first item of a series that the next words end is a word of its phrase, though
        // said with its comma's pause.
        {"Bueno, bonito y barato, decía mi padre.", ""},
        // Read loosely where the phrase goes on after the series: a last item of several words,
        // items set against each other, a joining word the recogniser dropped; so is an aside of
        // manner or a saying opened by the word.
        {"Bueno, bonito y de temporada, así lo compramos siempre.", ""},
        {"Bueno, lento pero seguro, el abono se reparte.", ""},
        {"Bueno, caro barato, el pescado se vende pronto.", ""},
        // The word that joins the last item may follow an item of two words, and between two of
        // one word each it may be heard a letter apart: «largo pero tranquilo» heard as «largo
        // pelo tranquilo,», «viejo pero bonito» as «viejo perro bonito,» or «lento peor seguro,»
        // lost 0.3–0.4 s of their phrase each.
        {"Bueno, muy bonito y barato, es la mi padre.", ""},
        {"Bueno, largo pelo tranquilo, el trayecto se hizo corto.", ""},
        {"Bueno, viejo perro bonito, el quiosco sigue abierto.", ""},
        {"Bueno, lento peor seguro, el pimiento también salió.", ""},
        // Not a word two letters from every joining word, nor one that is another letter in
        // place of a joining word's one: the filler still stands apart.
        {"Bueno, pan con queso, eso comemos.",
         "[Bueno,] «bueno» de relleno al principio de la frase"},
        {"Bueno, vamos a ver, qué tenemos aquí.",
         "[Bueno,] «bueno» de relleno al principio de la frase"},
        // Nor a word that waits for its noun, a letter from «e» though it is: a filler before «hoy
        // en día,» was read as the opener of a series, and lost.
        {"Pues, _ hoy en día, casi todo se compra por internet.",
         "[Pues,] «pues» de relleno al principio de la frase"},
        {"Pues, sin prisa, regamos cada dos días.", ""},
        {"Pues, poco a poco, el puesto se llena de gente.", ""},
        // An aside of manner may take a few words, and the speaker may pause at the series' comma
        // as long as between phrases; a filler still stands apart before an article.
        {"Pues, con mucho cuidado, pelamos las patatas.", ""},
        {"Pues, sin hacer ruido, los vecinos charlan en los bancos.", ""},
        {"Pues, con las manos, quitamos las malas hierbas.", ""},
        // Over noise the opener's comma may go unwritten: «pues sin levantar la vista,» lost
        // 0.34 s. A filler without its comma still stands apart.
        {"Bien. pues _ sin levantar la vista, mi abuelo trabajaba horas.", ""},
        {"Bien. pues _ la fruta llega los martes.",
         "[pues] «pues» de relleno al principio de la frase"},
        // One that says how by what was not done, «sin» and a verb, may take more words: «Pues,
        // sin dejar de mover,» and «Pues, sin hacer caso al viento,» lost 0.3–0.4 s each.
        {"Pues, sin dejar de mover, añadimos el arroz.", ""},
        {"Pues, sin hacer caso al viento, jugamos a la pelota.", ""},
        {"Pues, sin prisa, _ regamos cada dos días.", ""},
        {"Bueno, lento pero seguro, _ el abono se reparte.", ""},
        {"Bueno, la fruta, _ llega los martes.",
         "[Bueno,] «bueno» de relleno al principio de la frase"},
        {"Pues, con eso volvemos a casa, _ son los mejores días.",
         "[Pues,] «pues» de relleno al principio de la frase"},
        // A phrase after a filler that opens on a joining word, an article or a preposition, or
        // says no more than a word before its comma, leaves the filler standing apart.
        {"Bueno, y si tenéis dudas, preguntad en el vivero.",
         "[Bueno,] «bueno» de relleno al principio de la frase"},
        {"Bueno, el mi, ojo es lo más importante.",
         "[Bueno,] «bueno» de relleno al principio de la frase"},
        {"Bueno, sí, se puede hacer.", "[Bueno,] «bueno» de relleno al principio de la frase"},
        {"Bueno, buenos días, señora.", "[Bueno,] «bueno» de relleno al principio de la frase"},
        {"Bueno, tener o que eso sí, lo hacemos tarde.",
         "[Bueno,] «bueno» de relleno al principio de la frase"},
        {"Bueno, vamos y venimos a las tres",
         "[Bueno,] «bueno» de relleno al principio de la frase"},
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
        // A «no» that ends a question of its own words is what it asks about: said on from the
        // question opened before it or from the word that asks, or after a clause that asks,
        // where no speaker asks for assent. A question of yes or no may take a tag after its
        // comma, and so may a clause that opens a statement or an exclamation on a word that
        // also asks.
        {"Ninguno. ¿Por qué no? Porque se van", ""},
        {"Ninguno. qué no? Porque se van", ""},
        {"¿Vienes mañana o no? Claro", ""},
        {"Vale. ¿Qué es lo más difícil de ver, ¿no? Eh, el verano", "[Eh,] Muletilla «eh»"},
        {"Qué frío hace, ¿no? Claro", "[¿no?] «¿no?» de relleno al final de la frase"},
        {"¿Es muy largo, no? Claro", "[no?] «¿no?» de relleno al final de la frase"},
        {"Cuando llueve, el río crece, ¿no? Claro",
         "[¿no?] «¿no?» de relleno al final de la frase"},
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
        // A sound of hesitation that opens the sentence, in the list of fillers or not, leaves
        // the start after it as open as after a full stop.
        {"Right. Um, now we open the, now you can cut it",
         "[now we open the,] Arranque fallido: «now we open the,» y vuelve a empezar con «now "
         "you»"},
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
        // purpose; «si» without its accent, away from noise, opens a condition, and a start that
        // breaks off on it was given up.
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
        // Nor do two of place, time or condition that say all their words again but the last
        // («Si la masa sube,» lost 0.74 s, «Where the sun is wet,» 0.94 s, the noun heard alike in
        // both); one that breaks off on a word that waits, or goes on past the first, was given up.
        {"Bien. Si la masa sube, si la masa baja, el pan sale igual.", ""},
        {"Right. Where the sun is wet, where the sun is low, the moss grows.", ""},
        {"Right. If the trail is, if the trail splits, go left.",
         "[If the trail is,] Arranque fallido: «If the trail is,» y vuelve a empezar con «if the "
         "trail splits,»"},
        {"Bien. Si el agua sube, si el agua sube mucho, cerramos.",
         "[Si el agua sube,] «Si el agua sube,» dicho dos veces seguidas: se queda la última toma"},
        // Nor does a clause that ends a sentence that three words or more before it started
        // («sigue de poco.» lost 0.69 s of «Cada mes, más o menos, si llueve poco. Eh, si llueve
        // mucho, cada semana.»); a start given up at a sentence's start is one still, closed by a
        // comma or by a full stop.
        {"Bien. Cada mes, más o menos, sigue de poco. Eh, sigue de mucho cada semana.",
         "[Eh,] Muletilla «eh»"},
        {"Bien. El pescado se compra, el pescado llega muy temprano por la mañana.",
         "[El pescado se compra,] Arranque fallido: «El pescado se compra,» y vuelve a empezar "
         "con «el pescado llega»"},
        // So is one headed by the thing it tells of, said again to go on a word further than the
        // first, which a measure heading both is not («The more you cut, the more fruit…»).
        {"Bien. El pescado se compra, el pescado llega muy temprano.",
         "[El pescado se compra,] Arranque fallido: «El pescado se compra,» y vuelve a empezar "
         "con «el pescado llega»"},
        {"Right. The bigger it grows, the bigger they get now.", ""},
        {"Bien, el pescado se compra. _ El pescado llega muy temprano.",
         "[el pescado se compra.] Arranque fallido: «el pescado se compra.» y vuelve a empezar "
         "con «El pescado llega»"},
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
        // Nor do two as long that a word that joins brings a shorter last item after, ending the
        // sentence («el despara la barca,» lost 0.92 s of «redes para la barca, redes para el
        // muelle y cuerdas largas»); a start given up opens its sentence.
        {"Vendemos el despara la barca, el despara el huele y cuerdas largas.", ""},
        {"Bien. El barco sale, el barco vuelve y se va.",
         "[El barco sale,] Arranque fallido: «El barco sale,» y vuelve a empezar con «el barco "
         "vuelve»"},
        // Nor do two that a last item follows on a word that leads on to what it names, as they
        // start, its «o» not heard («al poste viejo,» lost 0.72 s); nor two of which the second
        // changes the last word for one that leads on («en la caja hoja,» lost 0.86 s of «en la
        // caja roja, en la caja verde y en el cajón», heard «…en la caja de enencajón»).
        {"Atamos las barcas al poste viejo, al poste nuevo a la pared.", ""},
        {"Guardamos las semillas en la caja hoja, en la caja de enencajón.", ""},
        // Only items that lead on to what they name, as a word of place does: a start given up
        // is said again to go on with one.
        {"Right. Grind the beans until, grind the beans to medium size, like coarse sand.",
         "[Grind the beans until,] Arranque fallido: «Grind the beans until,» y vuelve a empezar "
         "con «grind the beans to»"},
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
        // So may those that end on an article, within a phrase, however what comes before it was
        // heard («tomates para el verano,» lost 1.08 s, «up as for the shop,» 0.76 s, «a blasar a
        // la mesa,» 1.35 s).
        {"Bien. Plantamos tomates para el verano, tomates para el oto de algunas flores.", ""},
        {"Right. We go up as for the shop, up as for the juice and the view pairs.", ""},
        {"Cuentamos a blasar a la mesa, a blasar a la penea en un poco de beña.", ""},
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

TEST(Limpieza, ASeriesGoesOnOverTheRecognisersSegmentAfterItsComma) {
    // «Pues, con cuidado, quitamos los clavos.», heard over noise with a segment of its own from
    // «quitamos» on: the phrase goes on after the comma, so «Pues,» is a word of it.
    auto transcripcion = dicho("Pues, con cuidado, quitamos los clavos.");
    transcripcion.segmentos = {{.primera = 0}, {.primera = 3}};
    EXPECT_EQ(cortes(transcripcion), "");
    transcripcion = dicho("Pues, la madera, quitamos los clavos.");
    transcripcion.segmentos = {{.primera = 0}, {.primera = 3}};
    EXPECT_EQ(cortes(transcripcion), "[Pues,] «pues» de relleno al principio de la frase");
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
    // word, «de» of «borde,», over two thirds of one a brief hesitation; a hum longer, «MM,» over a
    // syllable is the start of «Emma». A speaker who hesitates stops for most of a syllable after
    // it: a slow speaker's «Bueno es contar» heard as «Bueno,», over voice of a filler's length, is
    // parted from «contar» only by the closure of its «k», a third of that speaker's syllable; a
    // fast speaker's «Pues claro», by a closure of two thirds of a syllable after the «s». A voice
    // that holds the filler's syllables and no other is the filler drawn out on its last sound: a
    // fast speaker's «Pues...» over two and a half syllables; over the same time, voice of two
    // syllables is «Pues es», heard as «Pues,».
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
        {"a slow speaker's brief «eh,»", "eh,", 1.25, 6, 0.17, 1, pausa, true},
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

/// Six phrases of five syllables of 0.2 s heard as «Cantamos todos.», then «Es así,», a tag of
/// `largo` seconds `antes` after it, its pitch ending at `tono_final`, and «vale.» `pausa` after
/// the tag, with the words of «Es así,» put on their voice. Gives where «así,» ends.
double es_asi_y_vale(Dicha& dicha, Transcripcion& transcripcion, double antes, double largo,
                     double tono_final, double pausa) {
    using namespace vocales;
    const double t = cantamos_todos(dicha, transcripcion);
    dicha.callar(0.5);
    dicha.decir(std::array{e, a, i}, 0.2, 120);
    dicha.callar(antes);
    dicha.decir(std::array{o}, largo, 120, tono_final);
    dicha.callar(pausa);
    dicha.decir(std::array{a, e}, 0.2, 120);
    dicha.callar(0.5);
    transcripcion.palabras.push_back({t + 0.5, t + 0.7, "Es"});
    transcripcion.palabras.push_back({t + 0.7, t + 1.1, "así,"});
    return t + 1.1;
}

TEST(Limpieza, ATagThatItsPhraseGoesOnAfterIsAWordOfThatPhrase) {
    // Six phrases of five syllables of 0.2 s heard as «Cantamos todos.», then «Es así,» and a tag
    // with its pitch raised, and «vale.» after a pause. Where the phrase goes on after the tag as
    // after a comma, within one of the speaker's syllables, the tag is said in its breath: «By
    // hand, no, the river turns the wheel» heard as «By hand, no.» and a new phrase. Where the
    // speaker stops after it for three, it is put on out of habit. A tag is said within a syllable
    // of what it ends, too: a «No.» that the speaker stops before for three is a phrase of its
    // own, an answer, «¿La ha limpiado hace poco?» «No.», however the recogniser closed the words
    // before it.
    const struct {
        const char* etiqueta;
        double antes, pausa;
        size_t propuestas;
    } casos[] = {{"¿no?", 0.2, 0.2, 0}, {"no.", 0.2, 0.2, 0},  {"¿no?", 0.2, 0.6, 1},
                 {"no.", 0.2, 0.6, 1},  {"¿no?", 0.6, 0.6, 0}, {"no,", 0.6, 0.6, 0}};
    for (const auto& [etiqueta, antes, pausa, propuestas] : casos) {
        Dicha dicha;
        Transcripcion transcripcion;
        const double suya =  // where the tag starts
            es_asi_y_vale(dicha, transcripcion, antes, 0.2, 150, pausa) + antes;
        transcripcion.palabras.push_back({suya, suya + 0.2, etiqueta});
        transcripcion.palabras.push_back({suya + 0.2 + pausa, suya + 0.6 + pausa, "vale."});
        EXPECT_EQ(cuantas(propuestas_con_timbre(dicha, transcripcion), TipoPropuesta::Muletilla),
                  propuestas)
            << etiqueta << " after " << antes << " s, then " << pausa << " s";
    }
}

TEST(Limpieza, ATagSaidOnFromItsPhraseIsCutFromTheDipWhereItsOwnVoiceStarts) {
    // Six phrases of five syllables of 0.2 s heard as «Cantamos todos.», then «Es así,» and the
    // tag said straight on, in the same breath, and «vale.» after a pause. The tag's voice ran on
    // from the phrase's, and the voice measured as the tag's was the whole phrase, far too long
    // for one: «Queda jugosa por dentro, ¿no?» was never cut. Where the level dips plainly before
    // the tag's own syllable and the tag ends raised, as one that asks does, it is cut from that
    // dip, and no sooner; a last syllable that ends falling is the phrase's own, «verano.» heard
    // as «verla, ¿no?», and with no dip the phrase's voice holds no tag of its own.
    const struct {
        const char* nombre;
        double quiebro;
        double tono_final;
        size_t propuestas;
    } casos[] = {{"dip, raised", 0.012, 150, 1},
                 {"dip, falling", 0.012, 100, 0},
                 {"no dip, raised", 0, 150, 0}};
    for (const auto& [nombre, quiebro, tono_final, propuestas] : casos) {
        Dicha dicha;
        Transcripcion transcripcion;
        const double fin_de_la_frase =
            es_asi_y_vale(dicha, transcripcion, quiebro, 0.25, tono_final, 0.8);
        const double tras_la_etiqueta = fin_de_la_frase + quiebro + 0.25;
        transcripcion.palabras.push_back({fin_de_la_frase, tras_la_etiqueta, "¿no?"});
        transcripcion.palabras.push_back({tras_la_etiqueta + 0.8, tras_la_etiqueta + 1.2, "vale."});
        const auto propuestas_hechas = propuestas_con_timbre(dicha, transcripcion);
        EXPECT_EQ(cuantas(propuestas_hechas, TipoPropuesta::Muletilla), propuestas) << nombre;
        for (const Propuesta& propuesta : propuestas_hechas)
            if (propuesta.tipo == TipoPropuesta::Muletilla) {
                EXPECT_GE(propuesta.t0, fin_de_la_frase) << nombre;
                EXPECT_GE(propuesta.t1, tras_la_etiqueta) << nombre;
            }
    }
}

/// The tags proposed in the fixture `archivo`, heard as `palabras`, are one for each of `dichas`:
/// each cut takes no more of the phrase before it than a filler may, starts no later than `tarde`
/// after the tag does and ends no sooner than `pronto` before it ends.
void etiquetas_dichas(const std::string& archivo, const std::vector<proyecto::Palabra>& palabras,
                      std::span<const proyecto::Tramo> dichas, double tarde, double pronto) {
    constexpr double de_lo_dejado = 0.1;  // s: of kept speech a filler's cut may take
    std::vector<Propuesta> etiquetas;
    for (const Propuesta& propuesta : propuestas_en(archivo, palabras))
        if (propuesta.tipo == TipoPropuesta::Muletilla && propuesta.texto.contains("no"))
            etiquetas.push_back(propuesta);
    ASSERT_EQ(etiquetas.size(), dichas.size()) << archivo;
    std::ranges::sort(etiquetas, {}, &Propuesta::t0);
    for (size_t i = 0; i < dichas.size(); ++i) {
        EXPECT_GE(etiquetas[i].t0, dichas[i].desde - de_lo_dejado) << archivo << ' ' << i;
        EXPECT_LE(etiquetas[i].t0, dichas[i].desde + tarde) << archivo << ' ' << i;
        EXPECT_GE(etiquetas[i].t1, dichas[i].hasta - pronto) << archivo << ' ' << i;
    }
}

TEST(Limpieza, ATagInATakeTooShortForItsPaceIsToldApartByTheSpeakersPauses) {
    // «Cantamos.», «Todos vienen.», each followed by 0.6 s, then «Es así,» and a tag, and «vale.»
    // 0.6 s after it: three stretches of voice, too few to tell this speaker's pace by. A tag
    // said 0.2 s after its phrase, as after a comma, is put on out of habit; one said after a
    // longer pause than the speaker makes after its sentences is a phrase of its own.
    using namespace vocales;
    for (const auto& [antes, propuestas] : {std::pair{0.2, size_t{1}}, std::pair{0.8, size_t{0}}}) {
        Dicha dicha;
        Transcripcion transcripcion;
        dicha.callar(0.5);
        dicha.decir(std::array{a, a, o}, 0.2, 120);
        dicha.callar(0.6);
        dicha.decir(std::array{o, o, i, e, e}, 0.2, 120);
        dicha.callar(0.6);
        dicha.decir(std::array{e, a, i}, 0.2, 120);
        dicha.callar(antes);
        dicha.decir(std::array{o}, 0.2, 120, 150);
        dicha.callar(0.6);
        dicha.decir(std::array{a, e}, 0.2, 120);
        dicha.callar(0.5);
        const double tag = 3.9 + antes;
        transcripcion.palabras = {{0.5, 1.1, "Cantamos."},
                                  {1.7, 2.1, "Todos"},
                                  {2.1, 2.7, "vienen."},
                                  {3.3, 3.5, "Es"},
                                  {3.5, 3.9, "así,"},
                                  {tag, tag + 0.2, "¿no?"},
                                  {tag + 0.8, tag + 1.2, "vale."}};
        EXPECT_EQ(cuantas(propuestas_con_timbre(dicha, transcripcion), TipoPropuesta::Muletilla),
                  propuestas)
            << "tag " << antes << " s after its phrase";
    }
    // «¿Lo pagó ya por teléfono?» «No.», the answer another speaker's, 0.6 s after the question,
    // as recorded over noise, in a take of five sentences: heard as a tag, the «No.» was cut.
    const std::vector<proyecto::Palabra> pedido = {
        {0.61, 0.94, "Bueno,"}, {1.10, 1.27, "hasta"}, {1.27, 1.43, "ate,"},
        {1.98, 2.05, "de"},     {2.05, 2.22, "mi"},    {2.22, 2.56, "papuario"},
        {2.56, 2.65, "te"},     {2.65, 2.74, "he"},    {2.74, 2.84, "vido,"},
        {3.56, 4.71, "no,"},    {5.32, 5.50, "no,"},   {6.26, 6.47, "se"},
        {6.92, 6.96, "supone"}, {7.05, 7.08, "que"},   {7.08, 7.10, "se"},
        {7.10, 7.13, "siente"}, {7.13, 7.16, "que"},   {7.16, 7.32, "te"},
        {7.34, 7.39, "ha"},     {7.39, 7.49, "dado"},  {7.49, 7.52, "a"},
        {7.70, 7.89, "quien"},  {7.89, 7.96, "la"},    {8.07, 8.14, "ha"}};
    for (const Propuesta& propuesta : propuestas_en("lo-pago-ya-por-telefono-no-noisy.wav", pedido))
        EXPECT_FALSE(propuesta.tipo == TipoPropuesta::Muletilla && propuesta.t1 > 5.32)
            << propuesta.motivo << ' ' << propuesta.t0 << "–" << propuesta.t1;
    // «¿Ha cambiado usted el aceite?» «No.» «Lo cambia siempre mi hermano, ¿no?», the tag said
    // 0.2 s after the phrase, heard from where the phrase's voice ends: that voice was taken for
    // the tag's, and the pause before the phrase for the one before the tag, and the tag was kept.
    const std::vector<proyecto::Palabra> aceite = {
        {0.60, 0.74, "¿A"},       {0.74, 1.32, "cambiado"}, {1.32, 1.60, "usted"},
        {1.60, 1.68, "de"},       {1.68, 1.77, "la"},       {1.77, 1.97, "feite?"},
        {2.57, 2.79, "No,"},      {3.59, 4.02, "lo"},       {4.02, 4.52, "cambia"},
        {4.52, 4.66, "siempre"},  {4.66, 4.84, "en"},       {4.84, 4.93, "mi"},
        {4.93, 5.04, "hermano,"}, {5.04, 5.39, "no?"},      {6.16, 6.82, "Entonces"},
        {6.82, 6.96, "lo"},       {6.96, 7.29, "miramos"},  {7.29, 7.46, "ahora."}};
    size_t etiquetas = 0;
    for (const Propuesta& propuesta :
         propuestas_en("lo-cambia-siempre-mi-hermano-no.wav", aceite)) {
        if (propuesta.tipo != TipoPropuesta::Muletilla) continue;
        ++etiquetas;
        // Its voice from 5.24 s to 5.46 s, the phrase's up to 5.04 s.
        EXPECT_GE(propuesta.t0, 5.04);
        EXPECT_LE(propuesta.t0, 5.24);
        EXPECT_GE(propuesta.t1, 5.46);
    }
    EXPECT_EQ(etiquetas, 1);
}

TEST(Limpieza, TagsSaidOnFromTheirPhrasesAreCutFromWhereTheirOwnVoiceStarts) {
    // «El viaje en tren es muy cómodo. Es más barato que el avión, ¿no? Los asientos son amplios.
    // Se ve el paisaje todo el camino, ¿no? A mí no me gusta volar.», each «¿no?» said straight
    // after its phrase, from 4.58 s and from 9.46 s, as the recogniser heard it. The tags' voice
    // ran on from their phrases', and neither was cut; each is, from where its own voice starts.
    const std::vector<proyecto::Palabra> palabras = {
        {0.74, 1.00, "El"},     {1.00, 1.38, "viaje"},    {1.38, 1.72, "entre"},
        {1.72, 1.86, "es"},     {1.86, 2.34, "muy"},      {2.34, 2.37, "cómodo,"},
        {3.07, 3.38, "es"},     {3.38, 3.72, "más"},      {3.72, 4.02, "barato"},
        {4.02, 4.14, "que"},    {4.14, 4.28, "el"},       {4.28, 4.69, "avión,"},
        {4.69, 4.79, "¿no?"},   {5.58, 5.94, "Los"},      {5.94, 6.64, "asientos"},
        {6.64, 6.98, "son"},    {6.98, 7.19, "amplios."}, {7.78, 7.92, "¿Se"},
        {7.92, 8.06, "ve"},     {8.06, 8.28, "el"},       {8.28, 8.74, "paisaje"},
        {8.74, 8.98, "todo"},   {8.98, 9.06, "el"},       {9.06, 9.30, "camino,"},
        {9.62, 9.68, "¿no?"},   {10.57, 10.78, "A"},      {10.78, 10.90, "mí"},
        {10.90, 11.02, "no"},   {11.02, 11.30, "me"},     {11.30, 11.58, "gusta"},
        {11.58, 11.69, "volar"}};
    const proyecto::Tramo dichas[] = {{4.58, 4.79}, {9.46, 9.67}};
    etiquetas_dichas("mas-barato-que-el-avion-no.wav", palabras, dichas, 0.1, 0);
}

TEST(Limpieza, ATagSaidOnFromItsPhraseIsNotBroughtPastTheDipToAQuietWithinIt) {
    // «La cadena está muy sucia, ¿no? Pues claro que hay que limpiarla. Pues... primero quitamos
    // la rueda de atrás. No. No hace falta soltar los frenos. Así queda como nueva, ¿no?», each
    // tag said straight on from its phrase, from 1.52 s and from 12.45 s. The second was found at
    // the dip where its own voice starts, but its cut was then brought to the quiet nearest that
    // start, which lay within the tag, from 12.56 s: half of it was kept.
    const std::vector<proyecto::Palabra> palabras = {
        {0.23, 0.55, "La"},       {0.55, 0.85, "cadena"},    {0.85, 1.09, "está"},
        {1.09, 1.27, "muy"},      {1.27, 1.57, "sucia,"},    {1.69, 1.76, "¿no?"},
        {2.56, 3.07, "Pues"},     {3.07, 3.35, "claro"},     {3.35, 3.37, "que"},
        {3.37, 3.51, "hay"},      {3.51, 3.73, "que"},       {3.73, 4.14, "limpiarla."},
        {4.74, 5.10, "Pues..."},  {5.80, 6.37, "Primero"},   {6.37, 6.76, "quitamos"},
        {6.76, 6.86, "la"},       {6.86, 7.05, "vera"},      {7.05, 7.41, "de"},
        {7.41, 7.48, "atrás,"},   {8.08, 8.32, "no,"},       {8.92, 8.99, "no"},
        {9.19, 9.51, "hace"},     {9.51, 9.99, "falta"},     {9.99, 10.05, "soltar"},
        {10.05, 10.37, "los"},    {10.37, 10.60, "frenos,"}, {11.40, 11.71, "así"},
        {11.71, 11.85, "que"},    {11.85, 12.05, "da"},      {12.05, 12.39, "como"},
        {12.39, 12.62, "nueva,"}, {12.62, 12.69, "no?"}};
    constexpr double de_la_etiqueta = 0.05;  // s: of the tag a cut may keep
    const proyecto::Tramo dichas[] = {{1.52, 1.76}, {12.45, 12.69}};
    etiquetas_dichas("asi-queda-como-nueva-no.wav", palabras, dichas, de_la_etiqueta,
                     de_la_etiqueta);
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

/// «Buenas noches, esto es la radio del barrio. Em... Hoy tenemos música del este de Europa. O sea
/// que preparen los oídos. Este... empezamos con un violín. Bueno, y luego viene el acordeón.
/// Eh... Pues bien, dejamos hablar a la música.», as the recogniser heard it.
std::vector<proyecto::Palabra> palabras_de_la_radio() {
    return {{0.60, 1.26, "Buenas"},    {1.26, 1.47, "noches,"},  {1.75, 1.91, "esto"},
            {1.96, 2.07, "es"},        {2.07, 2.55, "Ládiot"},   {2.55, 2.63, "del"},
            {2.63, 3.00, "Valle."},    {3.41, 3.67, "Eh,"},      {4.07, 4.48, "hoy"},
            {4.48, 5.06, "tenemos"},   {5.06, 5.28, "música"},   {5.28, 5.43, "del"},
            {5.43, 5.62, "este"},      {5.62, 5.96, "de"},       {5.96, 6.00, "Europa."},
            {6.51, 6.67, "O"},         {6.67, 6.79, "sea"},      {6.86, 6.95, "que"},
            {7.04, 7.17, "te"},        {7.17, 7.34, "paren"},    {7.57, 7.73, "los"},
            {7.73, 8.07, "oídos."},    {8.47, 8.65, "Este,"},    {8.98, 9.50, "empezamos"},
            {9.50, 9.72, "con"},       {9.72, 9.94, "un"},       {9.94, 10.53, "violín."},
            {11.04, 11.28, "Bueno,"},  {11.61, 11.87, "y"},      {11.87, 12.15, "luego"},
            {12.15, 12.33, "viene"},   {12.33, 12.57, "la"},     {12.57, 13.00, "cordeón."},
            {13.41, 13.55, "Eh,"},     {13.96, 14.36, "pues"},   {14.36, 14.61, "bien,"},
            {14.90, 15.42, "dejamos"}, {15.42, 15.56, "hablar"}, {15.56, 15.66, "a"},
            {15.66, 16.06, "la"},      {16.06, 16.36, "música."}};
}

TEST(Limpieza, AFillersSyllablesPastItsWordsAreItsOwn) {
    // «Este...» said on its own from 8.47 to 8.78 s, with «Este,» put on its «Es» alone: the «te»
    // after the closure of its «t» looked like the next word said straight on, and the filler was
    // kept. «del este» and «O sea que» are words of their phrases.
    const std::vector<proyecto::Palabra> palabras = palabras_de_la_radio();
    std::optional<Propuesta> este;
    for (const Propuesta& propuesta : propuestas_en("empezamos-con-un-violin.wav", palabras)) {
        if (propuesta.tipo != TipoPropuesta::Muletilla) continue;
        EXPECT_TRUE(propuesta.t1 < 5.3 || propuesta.t0 > 7) << propuesta.texto;
        if (propuesta.texto == "Este,") este = propuesta;
    }
    ASSERT_TRUE(este);
    // «empezamos» starts at 8.98 s.
    EXPECT_LE(este->t0, 8.5);
    EXPECT_GE(este->t1, 8.76);
    EXPECT_LE(este->t1, 9.0);
}

TEST(Limpieza, AShortHesitationSaidOnItsOwnIsAFiller) {
    // «Eh...» said between pauses from 13.41 to 13.55 s, for some four fifths of one of this
    // speaker's syllables: taken for the unstressed end of a word, it was kept. «acordeón.» ends
    // at 13.0 s and «Pues» starts at 13.95 s.
    muletilla_entre("empezamos-con-un-violin.wav", palabras_de_la_radio(), "Eh,", {13.41, 13.55},
                    13.0, 13.95);
}

TEST(Limpieza, AnOpenerOfASeriesWhoseJoiningWordWasMisheardIsKept) {
    // «Bueno, el billete lo compramos con tiempo. Bueno, largo pero tranquilo, el trayecto se hizo
    // corto.», the first «Bueno,» a filler said between pauses from 0.41 to 0.75 s, the second
    // the opener of a series heard as «largo pelo tranquilo,»: read as no series, 0.33 s of the
    // kept phrase was cut as a filler. The first still goes.
    const std::vector<proyecto::Palabra> palabras = {
        {0.41, 0.75, "Bueno,"},   {1.25, 1.37, "el"},         {1.37, 1.67, "billete"},
        {1.67, 1.97, "lo"},       {1.97, 2.35, "contramos"},  {2.35, 2.75, "con"},
        {2.75, 2.89, "tiempo."},  {3.79, 4.12, "Bueno,"},     {4.28, 4.56, "largo"},
        {4.56, 4.78, "pelo"},     {4.78, 5.28, "tranquilo,"}, {5.44, 5.66, "el"},
        {5.66, 6.02, "trayecto"}, {6.02, 6.18, "se"},         {6.18, 6.40, "hizo"},
        {6.40, 6.63, "corto."}};
    const auto propuestas = propuestas_en("bueno-largo-pelo-tranquilo.wav", palabras);
    ASSERT_EQ(cuantas(propuestas, TipoPropuesta::Muletilla), 1);
    for (const Propuesta& propuesta : propuestas) {
        if (propuesta.tipo == TipoPropuesta::Muletilla) {
            EXPECT_LT(propuesta.t1, 1.25);
        }
    }
}

TEST(Limpieza, AHumThatWaversIsOneSound) {
    // «Emma nos enseña hoy a hacer tortillas. Primero se mezcla la harina con agua tibia, Mmm...
    // y una pizca de sal.», the hum held from 6.23 to 6.77 s with its level wavering by some 4 dB:
    // counted as three syllables, more than a hum has, it was kept.
    const std::vector<proyecto::Palabra> palabras = {
        {0.76, 1.10, "En"},      {1.10, 1.42, "manos"},  {1.42, 1.64, "enseño"},
        {1.64, 1.90, "ya"},      {1.90, 2.08, "sea"},    {2.08, 2.62, "cortillas."},
        {3.32, 3.86, "Primero"}, {3.86, 4.12, "se"},     {4.12, 4.52, "mezcla"},
        {4.52, 4.66, "la"},      {4.66, 4.96, "harina"}, {4.96, 5.26, "con"},
        {5.26, 5.44, "agua"},    {5.44, 5.73, "tibia,"}, {6.23, 6.77, "mm-m,"},
        {7.27, 7.43, "y"},       {7.43, 7.59, "una"},    {7.59, 8.01, "pizca"},
        {8.01, 8.25, "de"},      {8.25, 8.41, "sal."}};
    // «tibia,» ends at 5.73 s and «y» starts at 7.27 s.
    muletilla_entre("con-agua-tibia-mm.wav", palabras, "mm-m,", {6.23, 6.77}, 5.73, 7.27);
}

TEST(Limpieza, AHumWrittenAsAShortWordThenTheHumIsCutWholeThoughItWavers) {
    // «…sopa de pescado, muy buena, muy buena. Mmm... ¿Quién más viene?», the hum held from 3.90
    // to 4.35 s and written as «en» over its first 0.4 s, then «mm-m.». Its voice holds «en»
    // whole, but its level wavers with the breath: counted by the dips between syllables, not by
    // the hum's own, it held three, more than a hum has, and «en» was kept as a word said before
    // it, which left the cut at most the hum's last hundredths. «buena,» ends at 3.29 s and
    // «¿Quién» starts at 4.78 s.
    const std::vector<proyecto::Palabra> palabras = {
        {0.06, 0.14, "Mi"},       {0.14, 0.32, "abuela"}, {0.32, 0.44, "hace"},
        {0.44, 0.55, "una"},      {0.58, 0.82, "sopa"},   {0.82, 1.00, "de"},
        {1.00, 1.54, "pescado,"}, {1.99, 2.19, "muy"},    {2.19, 2.53, "buena,"},
        {2.75, 3.10, "muy"},      {3.10, 3.29, "buena,"}, {3.90, 4.30, "en"},
        {4.30, 4.36, "mm-m."},    {4.78, 5.08, "¿Quién"}, {5.08, 5.42, "más"},
        {5.42, 5.63, "viene?"},   {6.13, 6.35, "Mis"}};
    muletilla_entre("muy-buena-en-mm.wav", palabras, "mm-m.", {3.92, 4.35}, 3.29, 4.78);
}

TEST(Limpieza, AFillersSyllablesBeforeItsWordsAreItsOwn) {
    // «…Tortillas. Flores. Este... La señora de la esquina vende los mejores tamales de la
    // colonia.», noisy as recorded, «Este...» said on its own from 5.54 to 5.78 s with «Este,» put
    // on its «te» alone: the «Es» before the closure of its «t» looked like a word said straight
    // on to it, and the filler was kept. «Flores.» ends at 3.94 s and «La» starts at 6.18 s.
    const std::vector<proyecto::Palabra> palabras = {
        {0.680, 1.160, "En"},         {1.160, 1.327, "el"},        {1.327, 1.436, "mercado"},
        {1.436, 1.489, "del"},        {1.489, 1.545, "de"},        {2.380, 2.435, "oro,"},
        {2.435, 2.490, "con"},        {2.490, 2.526, "esta"},      {2.526, 2.563, "chives,"},
        {3.020, 3.353, "portillas,"}, {3.604, 3.889, "no"},        {4.128, 4.827, "eres."},
        {5.633, 5.773, "Este,"},      {6.275, 6.345, "la"},        {6.460, 6.768, "simulada"},
        {6.768, 6.845, "de"},         {6.884, 6.960, "la"},        {6.960, 7.220, "esquina"},
        {7.220, 7.325, "ven"},        {7.360, 7.433, "de"},        {7.536, 7.820, "los"},
        {7.820, 7.889, "mejores"},    {8.120, 8.247, "amales"},    {8.440, 8.520, "que"},
        {8.520, 8.700, "la"},         {8.700, 8.980, "colombia,"}, {10.054, 10.159, "los"},
        {10.320, 10.354, "que"},      {10.354, 10.521, "hajas,"},  {10.774, 10.826, "los"},
        {10.826, 10.853, "que"},      {10.853, 10.892, "hajas"},   {10.892, 10.997, "con"},
        {10.997, 11.073, "que"},      {11.073, 11.178, "eso"},     {11.200, 11.340, "se"},
        {11.340, 11.620, "acaban"},   {11.620, 11.655, "a"},       {11.706, 11.907, "las"},
        {11.907, 12.875, "mujeres."}, {14.004, 14.340, "No"},      {14.340, 14.499, "sé,"},
        {14.499, 14.605, "pero"},     {14.605, 14.675, "si,"},     {15.140, 15.280, "esos"},
        {15.380, 15.580, "son"},      {15.580, 15.785, "un"},      {15.808, 16.080, "poco"},
        {16.080, 16.149, "más,"},     {16.632, 16.672, "me"},      {16.672, 17.005, "deudo"},
        {17.005, 17.295, "mucho."}};
    muletilla_entre("este-la-senora-noisy.wav", palabras, "Este,", {5.55, 5.77}, 3.94, 6.18);
}

TEST(Limpieza, AFillersSyllableSetApartByItsHissUnderNoiseIsItsOwn) {
    // «…a veces dejan una más. Este... los cómics están en la segunda planta…», noisy as
    // recorded, «Este...» said on its own from 2.17 to 2.50 s with «este,» put on its «te» alone:
    // the hiss of its «s» sank into the noise, and its «Es», apart from the «te» by that hiss and
    // the closure of the «t», looked like another sound; the cut, from the words' start, kept
    // the «Es». «más,» ends at 1.47 s and «los» starts at 3.10 s.
    const std::vector<proyecto::Palabra> palabras = {
        {0.219, 0.254, "a"},   {0.507, 0.682, "veces"}, {0.775, 0.950, "dejan"},
        {1.180, 1.354, "una"}, {1.354, 1.459, "más,"},  {2.414, 2.495, "este,"},
        {3.236, 3.341, "los"}, {3.540, 3.607, "cómic"}, {3.860, 3.893, "se"}};
    muletilla_entre("este-los-comics-noisy.wav", palabras, "este,", {2.18, 2.49}, 1.47, 3.10);
}

TEST(Limpieza, ABurstOfNoiseBeforeAFillerIsNoneOfItsSyllables) {
    // «…Bueno, frío o templado, el refugio siempre está abierto. Bueno... buenas noches y gracias
    // por escucharnos.», noisy as recorded, the second «Bueno,» said on its own from 9.15 to
    // 9.57 s, its voice heard as one syllable: a burst of the noise in the pause before it, 0.4 s
    // earlier, that no word was written on, was taken for its first syllable, the filler was then
    // too long for a «Bueno», and it was kept. «bien.» ends at 8.35 s and «buenas» starts at
    // 10.07 s.
    const std::vector<proyecto::Palabra> palabras = {{0.16, 0.41, "Pues,"},
                                                     {0.92, 1.10, "sin"},
                                                     {1.10, 1.36, "huido,"},
                                                     {1.82, 2.08, "vimos"},
                                                     {2.08, 2.28, "un"},
                                                     {2.32, 2.72, "ciervo"},
                                                     {2.72, 2.88, "en"},
                                                     {2.88, 3.14, "el"},
                                                     {3.14, 3.41, "bosque."},
                                                     {4.31, 4.72, "Bueno,"},
                                                     {5.15, 5.26, "hay"},
                                                     {5.31, 5.57, "otro"},
                                                     {5.69, 6.00, "templado,"},
                                                     {6.27, 6.41, "el"},
                                                     {6.41, 7.04, "Ejugio"},
                                                     {7.04, 7.29, "siempre"},
                                                     {7.72, 8.21, "está"},
                                                     {8.21, 8.35, "bien."},
                                                     {9.15, 9.55, "Bueno,"},
                                                     {10.07, 10.31, "buenas"},
                                                     {10.31, 10.65, "noches"},
                                                     {10.65, 11.29, "y"},
                                                     {11.29, 11.70, "gracias"},
                                                     {11.77, 11.95, "por"},
                                                     {11.95, 12.74, "escucharnos."}};
    std::optional<Propuesta> hallada;
    for (const Propuesta& propuesta : propuestas_en("bueno-buenas-noches-noisy.wav", palabras))
        if (propuesta.tipo == TipoPropuesta::Muletilla && propuesta.t0 > 8.35) hallada = propuesta;
    ASSERT_TRUE(hallada);
    EXPECT_LE(hallada->t0, 9.15);
    EXPECT_GE(hallada->t1, 9.57);
    EXPECT_LE(hallada->t1, 10.07);
}

TEST(Limpieza, AHissBeforeAFillersVoiceIsNoPause) {
    // «…del norte. Eh... y aquel de la esquina, fruta. O sea que hay de todo un poco.», after
    // noise suppression, heard as «…la fe de la esquina, fruta, o sea, al que todo un poco…»
    // with «o sea,» on the «uta» of «fruta.»: the hiss of its «f» and the tap of its «r» lie
    // under the take's threshold and looked like the pause before a filler, which cut 0.4 s of
    // the word.
    const std::vector<proyecto::Palabra> palabras = {
        {0.39, 0.47, "este"},  {0.47, 0.51, "fue"},      {0.51, 0.55, "todo"},
        {0.55, 0.69, "bien"},  {1.01, 1.21, "que"},      {1.21, 1.33, "eso"},
        {1.33, 1.42, "es"},    {1.46, 1.70, "el"},       {1.71, 1.86, "norte,"},
        {2.63, 2.68, "la"},    {2.68, 2.82, "fe"},       {2.82, 2.92, "de"},
        {2.92, 3.01, "la"},    {3.01, 3.13, "esquina,"}, {3.13, 3.24, "fruta,"},
        {3.54, 3.58, "o"},     {3.58, 3.71, "sea,"},     {4.25, 4.32, "al"},
        {4.32, 4.39, "que"},   {4.39, 4.53, "todo"},     {4.55, 4.60, "un"},
        {4.60, 4.63, "poco,"}, {4.71, 4.76, "no"},       {4.76, 4.84, "hay"}};
    for (const Propuesta& propuesta : propuestas_en("y-aquel-de-la-esquina-fruta.wav", palabras))
        EXPECT_NE(propuesta.tipo, TipoPropuesta::Muletilla) << propuesta.texto;
}

TEST(Limpieza, AFillersVoiceBeforeItsWordsCountsInItsLength) {
    // «…antes en la sierra. Pues bien, la receta es muy sencilla.», noisy as recorded, with
    // «pues» put late, on the voice of «s bien», and «bien» on «la»: the «Pue» before it, after
    // a break no longer than those within this speaker's words, was left out of the filler's
    // length, and «Pues bi» was cut as «pues», 0.5 s of the kept phrase. «Bueno es saber» is kept
    // too.
    const std::vector<proyecto::Palabra> palabras = {
        {0.46, 0.57, "bueno"}, {0.79, 0.96, "es"},       {0.96, 1.20, "saber"},
        {1.20, 1.30, "que"},   {1.30, 1.36, "la"},       {1.60, 2.07, "guayera"},
        {2.09, 2.28, "antes"}, {2.28, 2.35, "en"},       {2.40, 2.54, "la"},
        {2.54, 2.75, "sía,"},  {3.61, 3.75, "pues"},     {4.34, 4.49, "bien"},
        {4.49, 4.56, "la"},    {4.62, 4.84, "eteta"},    {4.95, 5.12, "es"},
        {5.12, 5.16, "muy"},   {5.49, 5.70, "sencilla."}};
    for (const Propuesta& propuesta :
         propuestas_en("pues-bien-la-receta-noisy.wav", palabras, true))
        EXPECT_NE(propuesta.tipo, TipoPropuesta::Muletilla) << propuesta.texto;
}

TEST(Limpieza, AFillerSaidAloneOverNoiseNearTheVoiceHoldsItsHissAsInAQuietRoom) {
    // «Esta tarde hacemos una tortilla. Eh... primero pelamos las patatas. Después las freímos
    // despacio. Pues... luego batimos los huevos. Y al final, le damos la vuelta.», noisy as
    // recorded, the noise near the voice: «Pues...», said alone with its «s» drawn out, rises and
    // falls three times for its one syllable, as it does in a quiet room. Over the noise it was
    // weighed as a «Pues» said within a phrase, too long and with too many peaks for one, and
    // never cut. «despacio.» ends at 8.50 s and «luego» starts at 10.22 s.
    const std::vector<proyecto::Palabra> palabras = {
        {0.60, 1.04, "Esta"},    {1.04, 1.58, "tarde"},     {1.58, 1.78, "hacemos"},
        {1.78, 2.30, "una"},     {2.30, 2.36, "partida,"},  {3.17, 3.35, "eh,"},
        {3.98, 4.52, "primero"}, {4.52, 4.75, "que"},       {4.75, 5.14, "lamos"},
        {5.14, 5.25, "las"},     {5.36, 5.68, "patatas,"},  {6.61, 7.32, "después"},
        {7.32, 7.58, "las"},     {7.58, 7.83, "freimos"},   {8.05, 8.49, "despacio,"},
        {9.20, 9.60, "pues"},    {10.22, 10.68, "luego"},   {10.76, 11.23, "batimos"},
        {11.23, 11.34, "los"},   {11.42, 11.70, "huevos,"}, {12.82, 12.98, "y"},
        {12.98, 13.32, "al"},    {13.32, 13.48, "final"},   {13.84, 14.36, "legramos"},
        {14.36, 14.78, "la"},    {14.78, 14.86, "vuelta."}};
    constexpr double de_lo_dejado = 0.1;  // s: of kept speech a filler's cut may take
    std::optional<Propuesta> pues;
    for (const Propuesta& propuesta :
         propuestas_en("freimos-despacio-pues-noisy.wav", palabras, true))
        if (propuesta.tipo == TipoPropuesta::Muletilla && propuesta.t0 > 8) pues = propuesta;
    ASSERT_TRUE(pues);
    EXPECT_LE(pues->t0, 9.20);
    EXPECT_GE(pues->t0, 8.50 - de_lo_dejado);
    EXPECT_GE(pues->t1, 9.52);
    EXPECT_LE(pues->t1, 10.22 + de_lo_dejado);
}

TEST(Limpieza, OverNoiseNearTheVoiceInATakeTooShortForAPaceAFillerStandsApartByItsSyllables) {
    // Three phrases of five syllables, too few to tell this speaker's pace by, over a hiss that
    // lies near the voice, then «Buenos días» heard as «Bueno,» and «días.»: «Bueno» in 0.4 s,
    // the closure before «s días», which the noise draws out to most of one of its syllables,
    // and 0.45 s more of voice. «Bueno,» said on its own stops for a syllable or more.
    const struct {
        const char* nombre;
        double quiet;
        bool propuesta;
    } casos[] = {
        {"«Buenos días» heard as «Bueno,»", 0.15, false},
        {"«Bueno,» before a pause", 0.45, true},
    };
    for (const auto& [nombre, quiet, propuesta] : casos) {
        std::vector<std::tuple<double, double, double>> piezas;
        Transcripcion transcripcion;
        double t = 0;
        cantar(3, 1.25, piezas, transcripcion, t);
        piezas.push_back({0.5, callada, callada});
        auto toma = en_fila(piezas);
        const double filler = t + 0.5, despues = filler + 0.4 + quiet;
        con_silabas(toma, 2, 0.4);
        toma.resize(toma.size() + static_cast<size_t>(quiet * 16000));
        con_silabas(toma, 2, 0.45);
        toma.resize(toma.size() + 8000);
        transcripcion.palabras.push_back({filler, filler + 0.4, "Bueno,"});
        transcripcion.palabras.push_back({despues, despues + 0.45, "días."});
        for (size_t k = 0; k < toma.size(); ++k) toma[k] += k % 2 == 0 ? 0.02f : -0.02f;
        ASSERT_TRUE(silencios::detectar(toma, 16000, {}).ruido_cercano) << nombre;
        EXPECT_EQ(propuestas_de(TipoPropuesta::Muletilla, toma, transcripcion), propuesta ? 1u : 0u)
            << nombre;
    }
}

}  // namespace
}  // namespace tovel::voz::pruebas_limpieza
