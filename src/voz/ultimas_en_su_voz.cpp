#include "voz/ultimas_en_su_voz.hpp"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "voz/clausula_acabada.hpp"
#include "voz/dichas_al_empezar_otra.hpp"
#include "voz/preguntas_oidas.hpp"

namespace tovel::voz::limpieza {
namespace {

/// Two stretches of voice found as the two tellings.
struct Pareja {
    proyecto::Tramo dejada, queda;
};

/// Of the voice `antes`, which a pause ends, the ends that start after a break longer than
/// `cierre` and hold no more syllables than the words could be said in, `silabas` of them, nor
/// fewer than half: where the first telling may start.
std::vector<proyecto::Tramo> finales_con_sus_silabas(const proyecto::Tramo& antes,
                                                     const Silencios& toma, size_t silabas,
                                                     double cierre) {
    // The syllables are written by their vowels: an English word may write more than it says.
    constexpr double silabas_de_mas = 1.5;
    constexpr size_t silabas_de_holgura = 1;
    const auto partes = silencios::tramos_de_voz(toma, antes.desde, antes.hasta, cierre);
    std::vector<proyecto::Tramo> finales;
    for (size_t k = partes.size(); k-- > 0;) {
        const proyecto::Tramo una{std::max(partes[k].desde, antes.desde), antes.hasta};
        const size_t tiene = nucleos(toma, una.desde, una.hasta);
        if (static_cast<double>(tiene) >
            silabas_de_mas * static_cast<double>(silabas) + static_cast<double>(silabas_de_holgura))
            break;
        if (2 * (tiene + silabas_de_holgura) >= silabas) finales.push_back(una);
    }
    return finales;
}

/// The telling kept after the pause that ends `dejada`: as long a stretch from where the voice
/// after it starts, which runs on with no pause between phrases for about as long, holds about
/// as many syllables and sounds as `dejada` does, by the same speaker.
std::optional<std::pair<proyecto::Tramo, double>> dicha_tras_la_pausa(
    const proyecto::Tramo& dejada, const proyecto::Tramo& despues, const Silencios& toma,
    const Timbre& timbre, const OpcionesLimpieza& opciones) {
    constexpr double a_su_ritmo = 1.5;  // how much longer one telling may take than the other
    constexpr size_t silabas_de_holgura = 1;
    // Of the difference from other speech: one speaker's tellings of the same words.
    constexpr double parecido_de_las_tomas = 0.85;
    const auto seguida = silencios::voz_seguida(toma, despues.desde, despues.hasta, opciones.pausa);
    if (!seguida || (seguida->hasta - despues.desde) * a_su_ritmo < dejada.duracion())
        return std::nullopt;
    const proyecto::Tramo queda{despues.desde,
                                std::min(seguida->hasta, despues.desde + dejada.duracion())};
    const double diferencia = timbre::diferencia(timbre, dejada, queda);
    const size_t en_la_dejada = nucleos(toma, dejada.desde, dejada.hasta);
    const size_t en_la_que_queda = nucleos(toma, queda.desde, queda.hasta);
    if (std::max(en_la_dejada, en_la_que_queda) >
            std::min(en_la_dejada, en_la_que_queda) + silabas_de_holgura ||
        std::max(queda.duracion(), dejada.duracion()) >
            a_su_ritmo * std::min(queda.duracion(), dejada.duracion()) ||
        diferencia >= parecido_de_las_tomas || timbre::otra_voz(timbre, dejada, queda))
        return std::nullopt;
    return std::pair{queda, diferencia};
}

/// Of a phrase's last words said again with one word put in before the last, «…in the autumn, in
/// the late autumn.», where the first telling's words lie: all of them, up to the comma that left
/// the phrase open, of which the second says again all but the last before the word put in, and
/// the last after it.
std::optional<proyecto::Tramo> con_una_puesta(const CorteDePalabras::DosTomas& tomas,
                                              const ContextoPalabras& palabras) {
    if (tomas.enteras || tomas.dichas_otra_vez == 0) return std::nullopt;
    const size_t desde = palabras_en(palabras, tomas.primera).first;
    const size_t segunda = palabras_en(palabras, tomas.segunda).first;
    if (segunda <= desde) return std::nullopt;
    const size_t cuantas = segunda - desde, ultima = segunda - 1;
    if (cuantas != tomas.dichas_otra_vez + 1 || segunda + cuantas >= palabras.size() ||
        !palabras.acaba_en(ultima, {","}) ||
        palabras.forma(segunda + cuantas) != palabras.forma(ultima) ||
        palabras.forma(segunda + cuantas - 1) == palabras.forma(ultima))
        return std::nullopt;
    return proyecto::Tramo{palabras[desde].t0, palabras[ultima].t1};
}

}  // namespace

bool ultimas_en_su_voz(CorteDePalabras& corte, const ContextoPalabras& palabras,
                       const Silencios& toma, const Timbre& timbre,
                       const OpcionesLimpieza& opciones, double cierre) {
    // A word said twice sounds as alike taken again as said twice on purpose: two words or more.
    constexpr size_t dichas_minimas = 2;
    constexpr double silaba = 0.25;  // s: how far the words' times may be from their voice
    // s: the pause that parts two tellings said at once, longer than a stop within a word
    constexpr double entre_tomas = 0.15;
    if (!corte.tomas || toma.ruido_cercano) return false;
    auto& tomas = *corte.tomas;
    // A phrase's last words said again with a word put in are read by the words as a start given
    // up: the first telling is then all of its words, not only those said again.
    const auto puesta = con_una_puesta(tomas, palabras);
    // The second telling's words may be packed into less than they are said in.
    if (!(tomas.enteras || tomas.apretada || puesta) || tomas.suelta || tomas.por_su_sonido ||
        tomas.dichas_otra_vez < dichas_minimas || tomas.preguntada_en_texto)
        return false;
    if (puesta) tomas.primera = *puesta;
    const auto [desde, hasta] = palabras_en(palabras, tomas.primera);
    // By its marks: the recogniser may put a pause where none was.
    const auto acaba_una = [&](size_t i) { return palabras.acaba_en(i, {".", "?", "!"}); };
    if (desde == 0 || hasta <= desde || acaba_una(desde - 1) || acaba_una(hasta - 1)) return false;
    // Of last words said three times, the first telling ends its phrase, and the voice shows
    // the first two as it shows any two tellings: «…near the window, near the window, near the
    // window and…».
    const size_t cuantas = hasta - desde;
    bool tres_veces = hasta + 2 * cuantas <= palabras.size();
    for (size_t k = 0; tres_veces && k < cuantas; ++k)
        tres_veces = palabras.forma(desde + k) == palabras.forma(hasta + cuantas + k);
    if (tres_veces) return false;
    if (pregunta_respondida(corte, palabras, timbre, &toma) ||
        dichas_al_empezar_otra(corte, palabras, timbre, &toma) ||
        clausula_acabada(corte, palabras, timbre))
        return false;
    size_t silabas = 0;
    for (size_t i = desde; i < hasta; ++i) silabas += limpieza::silabas(palabras.forma(i));
    size_t inicio = desde - 1;
    while (inicio > 0 && !palabras.abre_frase(inicio)) --inicio;

    // The words of both tellings, wherever they were put, lie on the two stretches and the pause
    // between them.
    const proyecto::Tramo dichas{tomas.primera.desde, tomas.segunda.hasta};
    const double alcance = dichas.duracion() + silaba;
    const auto voz = silencios::tramos_de_voz(toma, std::max(dichas.desde - alcance, 0.0),
                                              dichas.hasta + alcance, entre_tomas);
    std::optional<Pareja> halladas;
    for (size_t i = 0; i + 1 < voz.size(); ++i) {
        // Of the ends of the voice before the pause, the one that sounds most as the voice after
        // it does over as long.
        std::optional<Pareja> par;
        double menor = std::numeric_limits<double>::infinity();
        for (const proyecto::Tramo& dejada :
             finales_con_sus_silabas(voz[i], toma, silabas, cierre)) {
            if (dejada.desde <= palabras[inicio].t0) continue;
            const auto queda = dicha_tras_la_pausa(dejada, voz[i + 1], toma, timbre, opciones);
            if (!queda || queda->second >= menor) continue;
            menor = queda->second;
            par = Pareja{dejada, queda->first};
        }
        if (!par) continue;
        const auto seguida =
            silencios::voz_seguida(toma, par->queda.desde, par->queda.hasta, opciones.pausa);
        // The recogniser may put the first telling's words early, over the voice of the words
        // before it, «…home in a box, in a cardboard box.»: where they all lie before the voice
        // found for it, they may start anywhere within the stretch of voice that it ends,
        // however long before its own voice. Words that run on over that voice are its own.
        const bool puestas_antes = tomas.primera.hasta <= par->dejada.desde;
        if (dichas.desde < std::min(par->dejada.desde - silaba,
                                    puestas_antes ? voz[i].desde : par->dejada.desde) ||
            dichas.desde >= par->queda.hasta || dichas.hasta <= par->dejada.desde || !seguida ||
            dichas.hasta > seguida->hasta + silaba)
            continue;
        // A word kept before the first telling, put on its voice, leaves unknown how much of
        // that voice is the telling's; and the telling kept runs on within its phrase: voice
        // after the pause that holds the start of another sentence is that sentence's, however
        // like the first telling it sounds.
        const auto medio = [&](size_t j) { return (palabras[j].t0 + palabras[j].t1) / 2; };
        if (medio(desde - 1) > par->dejada.desde) continue;
        bool otra_frase = false;
        for (size_t j = hasta; j < palabras.size() && medio(j) < seguida->hasta; ++j)
            otra_frase = otra_frase || (medio(j) > par->queda.desde && acaba_una(j - 1));
        if (otra_frase) continue;
        // The words before it are the same speaker's, whatever they say.
        if (timbre::otro_tono(timbre, {palabras[inicio].t0, par->dejada.desde}, par->dejada))
            continue;
        if (halladas) return false;
        halladas = par;
    }
    if (!halladas) return false;
    const auto& [dejada, queda] = *halladas;
    tomas.primera = dejada;
    tomas.segunda = queda;
    tomas.por_su_sonido = true;
    corte.propuesta.t0 = dejada.desde;
    corte.propuesta.t1 = (dejada.hasta + queda.desde) / 2;
    corte.fin_palabras = dejada.hasta;
    corte.desde_minimo = std::min(corte.desde_minimo, dejada.desde);
    corte.hasta_maximo = corte.propuesta.t1;
    corte.antes.reset();
    corte.despues = queda;
    return true;
}

}  // namespace tovel::voz::limpieza
