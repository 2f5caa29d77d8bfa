#include "voz/tomas_por_su_sonido.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace tovel::voz::limpieza {

/// Whether the voice that starts at `t` starts after quiet of `hueco` at least, longer than a stop
/// within a word: the start of a word, not a break within one that the words before it were
/// packed short of.
bool tras_un_hueco(const Silencios& toma, double t, double hueco) {
    constexpr double margen = 0.01;  // s: finer than the voice's edges are found
    const auto voz = silencios::tramos_de_voz(toma, t - hueco, t, hueco);
    return voz.empty() || voz.front().desde >= t - margen;
}

namespace {

constexpr double parecido = 0.85;  // of the difference from other speech: one speaker's tellings

/// Whether the tellings found by their sound lie where the words' tellings were put: each within
/// a syllable of its words, or both moved one way by about as much, up to as far as the search
/// reaches. The recogniser's times drift over a stretch, and a drift carries the words of both
/// tellings late or early together: «…on the hill behind the school, behind the school.», heard
/// with every word put 0.3 s late, was cut from a break within the telling kept.
bool cerca_de_sus_palabras(const CorteDePalabras::DosTomas& tomas,
                           const std::pair<proyecto::Tramo, proyecto::Tramo>& halladas) {
    constexpr double silaba = 0.25;  // s: how far the words' times may be from their voice
    const double una = halladas.first.desde - tomas.primera.desde;
    const double otra = halladas.second.desde - tomas.segunda.desde;
    if (std::abs(una) <= silaba && std::abs(otra) <= silaba) return true;
    return una * otra > 0 && std::abs(una - otra) <= silaba &&
           std::max(std::abs(una), std::abs(otra)) <= 2 * silaba;
}

/// Where the voice that holds the end of the second telling stops at the phrase's end, within a
/// syllable of where its words were put to end; none where it runs on further.
std::optional<double> fin_de_la_frase(const CorteDePalabras::DosTomas& tomas,
                                      const Silencios& toma) {
    constexpr double silaba = 0.25;  // s: how far the words' times may be from their voice
    constexpr double pausa = 0.25;   // s: where the phrase ends
    std::optional<double> fin;
    for (const proyecto::Tramo& tramo : silencios::tramos_de_voz(
             toma, tomas.segunda.hasta - silaba, tomas.segunda.hasta + silaba, pausa))
        if (tramo.desde < tomas.segunda.hasta && tramo.hasta >= tomas.segunda.hasta - silaba)
            fin = tramo.hasta;
    if (!fin || std::abs(*fin - tomas.segunda.hasta) > silaba) return std::nullopt;
    return fin;
}

/// The cut takes the first of two tellings found by their sound.
void tomar_la_primera(CorteDePalabras& corte,
                      const std::pair<proyecto::Tramo, proyecto::Tramo>& halladas) {
    auto& tomas = *corte.tomas;
    std::tie(tomas.primera, tomas.segunda) = halladas;
    tomas.por_su_sonido = true;
    corte.propuesta.t0 = tomas.primera.desde;
    corte.propuesta.t1 = tomas.primera.hasta;
    corte.fin_palabras = tomas.primera.hasta;
    corte.hasta_maximo = tomas.primera.hasta;
}

/// Where the first of two tellings may start, of words said again at once: the recogniser's
/// times may drift by a word or more over a phrase, its words put late on the voice after their
/// own, so the first may start as far back as the phrase's voice does.
double desde_la_frase(const CorteDePalabras& corte, const Silencios& toma) {
    constexpr double pausa = 0.25;  // s: between phrases
    const auto& tomas = *corte.tomas;
    const auto frase =
        silencios::voz_seguida(toma, tomas.primera.desde, tomas.primera.hasta, pausa);
    return frase ? std::min(frase->desde, corte.desde_minimo) : corte.desde_minimo;
}

/// Two tellings of the same words at one pace rise and fall alike syllable by syllable, which two
/// stretches that only sound alike do not: where the voice shows no break at their joint, «…en
/// letras azules, en letras azules.» with the «s» given up running into the «e» kept, the sound
/// alone parts them at a break within the telling kept, and both edges fall a word late. Of the
/// joints that leave the first as long as the second, from `desde` on and where
/// `puede_empezar` lets the first start, the one where the level of the two lines up best, and
/// far better than at `halladas`' joint, parts them, where they sound alike as well.
std::optional<std::pair<proyecto::Tramo, proyecto::Tramo>> al_compas_de_la_segunda(
    const Silencios& toma, const Timbre& timbre,
    const std::pair<proyecto::Tramo, proyecto::Tramo>& halladas, double desde,
    const auto& puede_empezar) {
    constexpr double a_la_par = 0.9;   // the same words at one pace, not two that sound alike
    constexpr double mejor_que = 0.2;  // over the joint the sound found
    constexpr double paso = 0.004;     // s
    constexpr double palabra = 0.25;   // s: the shortest telling of words said again
    const double fin = halladas.second.hasta;
    const auto compas = [&](double medio) {
        return silencios::a_la_par(toma, 2 * medio - fin, medio, fin - medio);
    };
    const double de_las_halladas = compas(halladas.second.desde);
    std::optional<std::pair<double, double>> mejor;  // joint, how alike
    for (double medio = (std::max(desde, 0.0) + fin) / 2; medio <= fin - palabra; medio += paso) {
        if (!puede_empezar(2 * medio - fin)) continue;
        const double valor = compas(medio);
        if (!mejor || valor > mejor->second) mejor = std::pair{medio, valor};
    }
    if (!mejor || mejor->second < a_la_par || mejor->second < de_las_halladas + mejor_que)
        return std::nullopt;
    const proyecto::Tramo una{2 * mejor->first - fin, mejor->first}, otra{mejor->first, fin};
    if (!(timbre::diferencia(timbre, una, otra) < parecido) || timbre::otra_voz(timbre, una, otra))
        return std::nullopt;
    return std::pair{una, otra};
}

/// Of a telling given up whose words the telling kept says again and goes on from, «…arreglo
/// bicicletas viejas para los vecinos, para los vecinos, y a veces las vendo.», the voice of the
/// telling kept runs on past the words said again, and no phrase's end tells how long they
/// last. Their words' times tell it roughly, and where the tellings lie within as far as those
/// times drift: the two part where the first, as long as it lasts, lines up best with as long a
/// stretch of the second, far better than where their words part them, from `desde` on, and
/// where they sound alike as well.
std::optional<std::pair<proyecto::Tramo, proyecto::Tramo>> al_compas_de_la_que_sigue(
    const Silencios& toma, const Timbre& timbre, const CorteDePalabras& corte, double desde) {
    constexpr double a_la_par = 0.9;       // the same words at one pace
    constexpr double mejor_que = 0.2;      // over the joint the words put
    constexpr double paso = 0.008;         // s
    constexpr double palabras = 0.4;       // s: the shortest telling weighed so
    constexpr double deriva = 0.5;         // s: how far the words' times drift over a phrase
    constexpr double holgura_largo = 0.2;  // of a telling's length: two tellings' pace
    const auto& tomas = *corte.tomas;
    const double junta = corte.propuesta.t1, largo = tomas.segunda.duracion();
    if (!(largo >= palabras)) return std::nullopt;
    const auto compas = [&](double inicio, double medio) {
        return silencios::a_la_par(toma, inicio, medio, medio - inicio);
    };
    const double de_las_palabras = compas(corte.propuesta.t0, junta);
    std::optional<std::tuple<double, double, double>> mejor;  // start, joint, how alike
    for (double medio = junta - deriva; medio <= junta + deriva; medio += paso) {
        for (double dura = (1 - holgura_largo) * largo; dura <= (1 + holgura_largo) * largo;
             dura += paso) {
            // However far the words drifted, the first lies mostly where its words were put.
            const double comun =
                std::min(medio, tomas.primera.hasta) - std::max(medio - dura, tomas.primera.desde);
            if (medio - dura < desde || comun < std::min(dura, tomas.primera.duracion()) / 2)
                continue;
            const double valor = compas(medio - dura, medio);
            if (!mejor || valor > std::get<2>(*mejor))
                mejor = std::tuple{medio - dura, medio, valor};
        }
    }
    if (!mejor || std::get<2>(*mejor) < a_la_par ||
        std::get<2>(*mejor) < de_las_palabras + mejor_que)
        return std::nullopt;
    const double inicio = std::get<0>(*mejor), medio = std::get<1>(*mejor);
    const proyecto::Tramo una{inicio, medio}, otra{medio, 2 * medio - inicio};
    if (!(timbre::diferencia(timbre, una, otra) < parecido) || timbre::otra_voz(timbre, una, otra))
        return std::nullopt;
    return std::pair{una, otra};
}

}  // namespace

/// The last words of a phrase left open, said again at once to end it, «…cool the metal in the
/// water, in the water.», may be put by the recogniser a word or more late and packed into the
/// second telling's voice, so that neither telling lies where its words were put and their sound
/// is compared on other stretches. The two tellings are then found by their sound alone: one
/// speaker's same words, one after the other, up to where the voice stops at the phrase's end.
/// That voice is parted at the break between words where the second telling, from there to that
/// end, and as long a stretch before it sound most alike; they must sound as alike as one
/// speaker's tellings do, and the first starts no further back than the middle of the word kept
/// before it, at the quietest moment near where that length puts it. Words put late put the word
/// before them late as well, «…una vez por semana, si el mar deja, si el mar deja.» with «semana»
/// put over «si»: the first may start up to where that word was put to start, where the voice
/// starts there after a break between words, as a telling does. The telling kept ends the phrase
/// and may be said slower towards its end than the one given up: «…wrote back to all of them by
/// hand, by hand.», with «them» put over the first «by», whose first telling, as long as the
/// second, started before where «them» was put to start, and nothing was proposed. Where the
/// length puts the first telling's start where it may not start, it starts at the first word
/// within two tellings' pace after that, where both tellings then lie near their words, as a
/// drift of the words' times leaves them. Two words or more only: a word said twice sounds as
/// alike taken again as said twice on purpose, «suave, suave.». Where the noise lies too near the
/// voice, no break can be heard to tell.
std::optional<std::pair<proyecto::Tramo, proyecto::Tramo>> tomas_por_su_sonido(
    const CorteDePalabras& corte, const Timbre& timbre, const Silencios& toma) {
    constexpr double silaba = 0.25;        // s: how far the words' times may be from their voice
    constexpr double quiebro = 0.01;       // s: the shortest break between two words said on
    constexpr double relieve_db = 25;      // as an echo dies away between words
    constexpr double hueco = 0.05;         // s: a break between words
    constexpr double holgura_largo = 0.2;  // of a telling's length: two tellings' pace
    if (!corte.tomas || toma.ruido_cercano) return std::nullopt;
    const auto& tomas = *corte.tomas;
    if (!tomas.enteras || !tomas.ultimas_palabras || tomas.suelta || tomas.dichas_otra_vez < 2)
        return std::nullopt;
    const double lejos = tomas.primera.desde - 2 * silaba;
    const double desde = std::max(corte.desde_minimo, lejos);
    const double tras_un_quiebro = std::max(std::min(desde, corte.inicio_de_la_de_antes), lejos);
    const auto fin = fin_de_la_frase(tomas, toma);
    if (!fin) return std::nullopt;
    const auto partes = silencios::tramos_de_voz(toma, tras_un_quiebro, *fin, quiebro, relieve_db);
    const auto empieza_una_palabra = [&](double t) {
        return std::ranges::any_of(partes, [&](const proyecto::Tramo& parte) {
            return parte.desde > tras_un_quiebro && std::abs(parte.desde - t) <= hueco;
        });
    };
    // Where the first telling starts, of two parted at `medio`: as long as the second back from
    // there, or else at the first word that starts within two tellings' pace after that, where
    // both tellings then lie where their words were put.
    const auto puede_empezar = [&](double inicio) {
        return inicio >= tras_un_quiebro && (inicio >= desde || empieza_una_palabra(inicio));
    };
    const auto inicio_de_la_primera = [&](double medio) -> std::optional<double> {
        const double inicio = 2 * medio - *fin;
        if (puede_empezar(inicio)) return inicio;
        const double hasta = inicio + holgura_largo * (*fin - medio);
        const auto palabra = std::ranges::find_if(partes, [&](const proyecto::Tramo& parte) {
            return parte.desde > tras_un_quiebro && parte.desde >= inicio && parte.desde <= hasta;
        });
        if (palabra == partes.end() ||
            !cerca_de_sus_palabras(tomas, {{palabra->desde, medio}, {medio, *fin}}))
            return std::nullopt;
        return palabra->desde;
    };
    // Where the tellings may part, and how alike they must sound parted there: the breaks
    // between words, and where the words part them if the voice runs on unbroken over that
    // point, as from the last sound of one telling into the first of the other, «…for many
    // years, for many years.». Nothing in the voice bears such a point out, so the two halves
    // must sound as alike as the same words do: words put late part the voice within a telling,
    // and halves that lie a syllable off each other still sound near.
    constexpr double casi_iguales = 0.5;  // of the difference from other speech
    std::vector<std::pair<double, double>> medios;
    for (size_t i = 0; i + 1 < partes.size(); ++i)
        medios.emplace_back((partes[i].hasta + partes[i + 1].desde) / 2, parecido);
    const double junta = tomas.segunda.desde;
    if (std::ranges::any_of(partes, [&](const proyecto::Tramo& parte) {
            return parte.desde < junta - hueco && parte.hasta > junta + hueco;
        }))
        medios.emplace_back(junta, casi_iguales);
    std::optional<std::pair<proyecto::Tramo, proyecto::Tramo>> mejor;
    double menor = parecido;
    bool en_la_junta = false;  // parted where the words part them, as the voice does not
    for (const auto& [medio, cuanto] : medios) {
        const auto inicio = inicio_de_la_primera(medio);
        if (!inicio) continue;
        const proyecto::Tramo una{*inicio, medio}, otra{medio, *fin};
        const double diferencia = timbre::diferencia(timbre, una, otra);
        if (diferencia < std::min(menor, cuanto) && !timbre::otra_voz(timbre, una, otra)) {
            menor = diferencia;
            mejor = std::pair{una, otra};
            en_la_junta = medio == junta;
        }
    }
    // Parted where the words part them, the tellings lie only where the recogniser put them,
    // and its times may have drifted over the phrase: their levels may then line up as far back
    // as the phrase's voice goes, «…pruned in late winter, in late winter.» with every word put
    // half a second late.
    const double desde_frase = desde_la_frase(corte, toma);
    const auto al_compas =
        !mejor ? std::nullopt
        : en_la_junta
            ? al_compas_de_la_segunda(toma, timbre, *mejor, desde_frase,
                                      [&](double inicio) { return inicio >= desde_frase; })
            : al_compas_de_la_segunda(toma, timbre, *mejor, tras_un_quiebro, puede_empezar);
    if (al_compas) mejor = al_compas;
    // The start, put by the length, goes to the quietest moment within a break's width of it.
    if (mejor)
        mejor->first.desde =
            silencios::pausa_cercana(toma, mejor->first.desde, mejor->first.desde - hueco,
                                     mejor->first.desde + hueco)
                .value_or(mejor->first.desde);
    return mejor;
}

/// Whether the tellings of the last words said again at once are found by their sound; the cut
/// then takes the first. Where the words' times already part two tellings that sound alike,
/// `sobre_sus_palabras`, the sound moves the cut only to two that lie where those words were put
/// and sound more alike than the tellings laid on them: a break that parts the voice into halves
/// less alike than the words do is another than the one between the tellings. «…thin sticks of
/// bamboo tied with string, tied with string.», with no break in the voice that the search could
/// part at where the first telling ends, was parted within it, and the cut took the start of the
/// telling kept and left the start of the first. With `puestas_tarde`, the words' times are
/// taken to lag the voice, and only tellings that lie before their words count.
bool partidas_por_su_sonido(CorteDePalabras& corte, const Timbre& timbre, const Silencios& toma,
                            bool sobre_sus_palabras, bool puestas_tarde) {
    const auto halladas = tomas_por_su_sonido(corte, timbre, toma);
    if (!halladas) return false;
    auto& tomas = *corte.tomas;
    if (puestas_tarde && !(halladas->first.desde < tomas.primera.desde &&
                           halladas->second.desde < tomas.segunda.desde))
        return false;
    if (sobre_sus_palabras && (!cerca_de_sus_palabras(tomas, *halladas) ||
                               timbre::diferencia(timbre, halladas->first, halladas->second) >=
                                   timbre::diferencia(timbre, tomas.primera, tomas.segunda)))
        return false;
    tomar_la_primera(corte, *halladas);
    return true;
}

namespace {

/// The cut takes the first of `halladas`, from the quietest moment within a break's width of
/// where it was found to start.
bool tomar_las_halladas(CorteDePalabras& corte, const Silencios& toma,
                        std::optional<std::pair<proyecto::Tramo, proyecto::Tramo>> halladas) {
    constexpr double hueco = 0.05;  // s: a break between words
    if (!halladas) return false;
    halladas->first.desde =
        silencios::pausa_cercana(toma, halladas->first.desde, halladas->first.desde - hueco,
                                 std::min(halladas->first.desde + hueco, halladas->first.hasta))
            .value_or(halladas->first.desde);
    tomar_la_primera(corte, *halladas);
    return true;
}

/// Whether the tellings of a cut may be told by their levels: the same words, no sound alone
/// between them, not yet found by their sound, and a take whose pauses the level tells apart.
bool al_compas_posible(const CorteDePalabras& corte, const Silencios& toma) {
    return corte.tomas && !toma.ruido_cercano && corte.tomas->enteras &&
           !corte.tomas->por_su_sonido && !corte.tomas->suelta;
}

}  // namespace

bool partidas_al_compas(CorteDePalabras& corte, const Timbre& timbre, const Silencios& toma) {
    if (!al_compas_posible(corte, toma) || !corte.tomas->ultimas_palabras) return false;
    const auto fin = fin_de_la_frase(*corte.tomas, toma);
    const double junta = corte.propuesta.t1;
    if (!fin || !(junta < *fin)) return false;
    const double desde = desde_la_frase(corte, toma);
    return tomar_las_halladas(
        corte, toma,
        al_compas_de_la_segunda(toma, timbre, {{2 * junta - *fin, junta}, {junta, *fin}}, desde,
                                [&](double inicio) { return inicio >= desde; }));
}

bool seguidas_al_compas(CorteDePalabras& corte, const Timbre& timbre, const Silencios& toma) {
    if (!al_compas_posible(corte, toma)) return false;
    return tomar_las_halladas(
        corte, toma, al_compas_de_la_que_sigue(toma, timbre, corte, desde_la_frase(corte, toma)));
}

/// Whether the voice runs on from the first telling of last words said again at once into the
/// second with no break as long as one between words, where the words' times part them: the
/// edges of a cut can then be found only where their sound parts them, «…se tiñe en una olla
/// grande, en una olla grande.», whose cut by its words, brought to the quiet, was left with no
/// voice of its own. Where the noise lies too near the voice, no break can be heard to tell.
bool sin_hueco_entre_palabras(const CorteDePalabras& corte, const Silencios& toma) {
    constexpr double hueco = 0.04;     // s: a break, as between words
    constexpr double relieve_db = 25;  // as an echo dies away between words
    if (!corte.tomas || !corte.tomas->ultimas_palabras || corte.tomas->por_su_sonido ||
        toma.ruido_cercano)
        return false;
    const double parte = corte.tomas->segunda.desde;
    const auto voz =
        silencios::tramos_de_voz(toma, parte - hueco, parte + hueco, hueco, relieve_db);
    return voz.size() == 1 && voz.front().desde < parte - hueco &&
           voz.front().hasta > parte + hueco;
}

}  // namespace tovel::voz::limpieza
