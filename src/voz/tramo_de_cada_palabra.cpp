#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <ranges>

#include "base/texto.hpp"
#include "voz/voz_en_tramos.hpp"

namespace tovel::voz::en_tramos {
namespace {

/// Where the voice of each word begins, for a word whose start the alignment gives to a word with
/// no time before it, at the start of a stretch: the voice after the first gap between words in
/// its time (the voice before the gap is the other word's).
std::vector<double> voz_propia(std::span<const proyecto::Palabra> palabras,
                               std::span<const double> inicios, std::span<const Tramo> tramos,
                               const Nivel& nivel) {
    std::vector<double> propios(inicios.begin(), inicios.end());
    for (size_t k = 1; k < palabras.size(); ++k) {
        const auto& antes = palabras[k - 1];
        if (antes.t1 > antes.t0 || antes.t0 != palabras[k].t0) continue;
        const auto suyo = std::ranges::find_if(
            tramos, [&](const Tramo& tramo) { return tramo.distancia(antes.t0) == 0; });
        if (suyo == tramos.end() || (k > 1 && palabras[k - 2].t1 > suyo->desde)) continue;
        if (const auto hueco = primer_hueco(nivel, palabras[k].t0, palabras[k].t1))
            propios[k] = hueco->hasta;
    }
    return propios;
}

/// Where each word was heard to start, as its voice tells: a word whose time, from where the
/// alignment starts it, holds more of the voice after a pause than of the voice before it was said
/// on the voice after it, from where that begins. The recogniser started it early, in the quiet or
/// on the last of the voice before, rather than running it on from there; but a word that it runs
/// on over all of that voice, far longer than the word, it heard over the words said there, and
/// one that it starts where the word before ends, with more of the voice before still to come than
/// the word takes, and as much of it left to no word by the words heard on it, it heard there and
/// ran on.
std::vector<double> oidos_en_su_voz(std::span<const proyecto::Palabra> palabras,
                                    std::span<const double> inicios,
                                    std::span<const Tramo> tramos) {
    std::vector<double> oidos(inicios.begin(), inicios.end());
    for (size_t k = 0; k < palabras.size(); ++k) {
        const auto& palabra = palabras[k];
        // A word that the recogniser closes with a mark was heard before a pause, run on into it.
        if (palabra.t1 <= palabra.t0 || en_tramos::cerrada(palabra.texto)) continue;
        const auto despues = std::ranges::find_if(
            tramos, [&](const Tramo& tramo) { return tramo.desde > palabra.t0; });
        if (despues == tramos.end() || despues->desde >= palabra.t1) continue;
        // Twice what the word's sounds take: voice longer than that is more than the word.
        const double suyos = 2 * static_cast<double>(std::max<size_t>(sonidos(palabra.texto), 1)) *
                             segundos_por_sonido;
        if (palabra.t1 >= despues->hasta && despues->largo() > suyos) continue;
        // Where no word before it was heard on the voice before the pause, this one may be all
        // of that voice, started late: the stretches tell which.
        if (k == 0 || despues == tramos.begin() ||
            std::prev(despues)->distancia(inicios[k - 1]) > 0)
            continue;
        // Started where the word before ends, on more of the voice before the pause than the word
        // takes, where the words heard on that voice before it leave as much of it to no word, it
        // was heard there and run on over the pause, not started early: that voice is its own.
        const Tramo& antes = *std::prev(despues);
        double sonidos_antes = 0;
        for (size_t j = k; j-- > 0 && antes.distancia(inicios[j]) == 0;)
            sonidos_antes += static_cast<double>(std::max<size_t>(sonidos(palabras[j].texto), 1));
        if (palabra.t0 == palabras[k - 1].t1 && antes.distancia(palabra.t0) == 0 &&
            antes.hasta - palabra.t0 > suyos &&
            antes.largo() - sonidos_antes * segundos_por_sonido > suyos)
            continue;
        // The recogniser's lateness lasts over a run of words. Where it ran the word before on
        // past the end of its voice, or drew it out to about that end over more than twice what
        // its sounds take, with no mark to close it there, a word that it starts within a gap
        // between words of that end, and ends within the voice after, was heard late on the
        // voice before, not early on the next: it holds little or none of the voice before only
        // for that lateness. So was a word that it starts on the last of that voice, within such
        // a gap of its end, where it ended the word before, and runs over all of the pause: that
        // voice is a word's, and no other word said it. But a word that it starts further into
        // the pause, where it ended the word before run on, may as well be the first of the
        // voice after, started early: «vamos a ver a / mi abuela».
        const auto& anterior = palabras[k - 1];
        const double fin = std::prev(despues)->hasta;
        const double sus_sonidos =
            static_cast<double>(std::max<size_t>(sonidos(anterior.texto), 1)) * segundos_por_sonido;
        const bool pasada =
            anterior.t1 > fin && palabra.t0 > fin && palabra.t0 - fin < hueco_entre_palabras;
        const bool al_final = palabra.t0 == anterior.t1 && palabra.t0 < fin - ventana &&
                              fin - palabra.t0 < hueco_entre_palabras;
        const bool estirada = anterior.t1 - anterior.t0 > 2 * sus_sonidos &&
                              std::abs(anterior.t1 - fin) < hueco_entre_palabras &&
                              std::abs(palabra.t0 - fin) < hueco_entre_palabras;
        // One started so on the last of that voice that runs on over all of a stretch after the
        // pause too short to hold more than it (longer ones were ruled out above) was heard late
        // all the same: the recogniser, late, heard the sound there that it did not write.
        if (anterior.t1 > anterior.t0 && !en_tramos::cerrada(anterior.texto) &&
            (palabra.t1 < despues->hasta ? pasada || estirada || al_final : al_final))
            continue;
        const double en_la_siguiente = std::min(palabra.t1, despues->hasta) - despues->desde;
        const double en_la_anterior =
            std::max(0.0, std::min(palabra.t1, std::prev(despues)->hasta) - palabra.t0);
        if (en_la_siguiente > en_la_anterior) oidos[k] = std::max(oidos[k], despues->desde);
    }
    return oidos;
}

/// Whether a word opens a sentence by its mark, as Spanish opens a question or an exclamation:
/// the word before it ends the sentence before, though the recogniser wrote only a comma there.
/// A word that closes what it opens, «¿no?», is a tag said on with the sentence before.
bool abierta_con_su_signo(std::string_view texto) {
    return (texto.starts_with("¿") || texto.starts_with("¡")) && !termina_frase(texto);
}

}  // namespace

std::vector<size_t> tramo_de_cada_palabra(std::span<const proyecto::Palabra> palabras,
                                          std::span<const double> alineados,
                                          std::span<const Tramo> tramos, const Nivel& nivel,
                                          bool pausas_claras) {
    const auto oidos = oidos_en_su_voz(palabras, alineados, tramos);
    const std::span<const double> inicios = oidos;
    constexpr double infinito = std::numeric_limits<double>::infinity();
    constexpr double peso_del_desplazamiento = 0.3;
    constexpr double peso_del_ritmo = 4;
    constexpr double lejania = 6;  // No word is placed further than this from where it was said.
    const size_t n = palabras.size();
    const size_t r = tramos.size();
    constexpr double peso_del_final_de_frase = 0.25;
    // How much longer than its sounds take the last word of a phrase is often drawn out; more
    // voice than that left to no word at a stretch's end is a word's.
    constexpr double final_alargado = 0.15;
    constexpr double sonidos_de_una_silaba = 3;
    // The voice between gaps between words, and where each word's own voice begins.
    const auto trozos = tramos_de_voz(nivel, hueco_entre_palabras);
    const auto propios = voz_propia(palabras, inicios, tramos, nivel);
    std::vector<double> sonidos_hasta(n + 1, 0);
    std::vector<double> finales_hasta(n + 1, 0);  // words that end a sentence
    for (size_t i = 0; i < n; ++i) {
        const bool acaba = termina_frase(palabras[i].texto) ||
                           (i + 1 < n && abierta_con_su_signo(palabras[i + 1].texto));
        finales_hasta[i + 1] = finales_hasta[i] + (acaba ? 1 : 0);
    }
    for (size_t i = 0; i < n; ++i)
        sonidos_hasta[i + 1] =
            sonidos_hasta[i] + static_cast<double>(std::max<size_t>(sonidos(palabras[i].texto), 1));
    // Voice can be slow, or hold a sound that was not written; only too many words for it tell.
    const auto ritmo = [&](const Tramo& tramo, size_t i, size_t j) {
        const double esperado = (sonidos_hasta[j] - sonidos_hasta[i]) * segundos_por_sonido;
        return peso_del_ritmo *
               std::max(0.0, std::log(esperado / tramo.largo()) - holgura_de_ritmo);
    };
    // The recogniser places a word early far more rarely than late: a word that it starts on the
    // voice of a stretch costs three times its move when placed on a later one. Started in a
    // pause, the word may be the voice after it.
    constexpr double peso_de_adelantar = 2;
    constexpr double peso_de_lo_explicado = 0.005;
    std::vector<double> en_voz(n, infinito);  // where each word starts on voice, if it does
    for (size_t k = 0; k < n; ++k) {
        const double dicho = std::max(inicios[k], palabras[k].t0);
        if (std::ranges::any_of(tramos,
                                [&](const Tramo& otro) { return otro.distancia(dicho) == 0; }))
            en_voz[k] = dicho;
    }
    // A word that the alignment places wholly in a pause, right where it ends a word that it
    // started on the voice before the pause and let run on into it, has no voice of its own
    // there: it was said with that word, and is as far from each stretch as that word's start.
    // Not where the recogniser closed that word with a mark: it ran that word on into the pause,
    // and the clause after the mark begins with this word. Nor is a word so placed said with the
    // word before when it ends right where the next word starts, and that word runs on into the
    // voice after the pause, more of it there than in the pause: it was said with the words after
    // it, as far from each stretch as the voice they lie on.
    std::vector<double> dichos(inicios.begin(), inicios.end());
    for (size_t k = 1; k < n; ++k) {
        const auto& palabra = palabras[k];
        const auto despues = std::ranges::find_if(
            tramos, [&](const Tramo& tramo) { return tramo.hasta > palabra.t0; });
        if (despues != tramos.end() && despues->desde < palabra.t1) continue;
        const auto dicha_en_la_voz = [&](const proyecto::Palabra& siguiente) {
            return std::abs(siguiente.t0 - palabra.t1) < hueco_entre_palabras &&
                   std::min(siguiente.t1, despues->hasta) - despues->desde >
                       std::max(despues->desde - siguiente.t0, 0.0);
        };
        const bool con_la_siguiente = pausas_claras && k + 1 < n && despues != tramos.end() &&
                                      dicha_en_la_voz(palabras[k + 1]);
        if (palabra.t0 == palabras[k - 1].t1 && despues != tramos.begin() &&
            !(con_la_siguiente && en_tramos::cerrada(palabras[k - 1].texto)) &&
            std::prev(despues)->distancia(inicios[k - 1]) == 0) {
            dichos[k] = inicios[k - 1];
        } else if (con_la_siguiente) {
            dichos[k] = despues->desde;
        }
    }
    // The speaker's own pace in the take: the voice of its stretches for the sounds of its words.
    double voz_total = 0;
    for (const Tramo& tramo : tramos) voz_total += tramo.largo();
    const double por_sonido = voz_total / std::max(sonidos_hasta[n], 1.0);
    // Whether a stretch is one piece of voice, with no gap between words in it.
    const auto de_un_trozo = [&](const Tramo& tramo) {
        return std::ranges::count_if(trozos, [&](const Tramo& trozo) {
                   return trozo.hasta > tramo.desde && trozo.desde < tramo.hasta;
               }) == 1;
    };
    // A filler that the recogniser did not write: a sound alone between pauses, one piece of voice
    // with no gap between words in it, no longer than a syllable held to twice its length at the
    // speaker's pace, that it ran a sentence's last word on to over the pause before, from the
    // voice before, and on which it started no word; the next word it started on the voice after
    // the pause. Left to no word, it costs nothing: that word stays where it was said rather than
    // be brought back onto it.
    const auto muletilla_sin_escribir = [&](const Tramo& tramo) {
        if (tramo.largo() > 2 * sonidos_de_una_silaba * por_sonido) return false;
        const auto despues =
            std::ranges::find_if(inicios, [&](double t) { return t >= tramo.desde; });
        if (despues == inicios.begin() || despues == inicios.end()) return false;
        const auto k = static_cast<size_t>(despues - inicios.begin());
        const auto& antes = palabras[k - 1];
        if (*despues <= tramo.hasta || !std::isfinite(en_voz[k]) || !termina_frase(antes.texto) ||
            antes.t1 < tramo.desde - hueco_entre_palabras)
            return false;
        return de_un_trozo(tramo);
    };
    // A word heard alone on a sound alone between pauses, one piece of voice no longer than two
    // syllables held to twice their length at the speaker's pace: the recogniser heard the sentence
    // before it end before that sound, started this word on it, and the word after it on the voice
    // after the pause. It found both pauses where they lie, so that word is the sound's, a filler
    // or a short answer, and the next sentence begins after it. A longer sound holds words that it
    // did not write, and the word after may be one of them, heard late.
    const auto a_solas = [&](const Tramo& tramo) -> std::optional<size_t> {
        if (tramo.largo() > 4 * sonidos_de_una_silaba * por_sonido || !de_un_trozo(tramo))
            return std::nullopt;
        const auto en_el = std::ranges::find_if(
            inicios, [&](double t) { return t >= tramo.desde && t <= tramo.hasta; });
        if (en_el == inicios.begin() || en_el == inicios.end()) return std::nullopt;
        const auto k = static_cast<size_t>(en_el - inicios.begin());
        if (k + 1 >= n || finales_hasta[k] == finales_hasta[k - 1] ||
            inicios[k - 1] >= tramo.desde || inicios[k + 1] <= tramo.hasta ||
            !std::isfinite(en_voz[k + 1]))
            return std::nullopt;
        return k;
    };
    const auto desplazado = [&](const Tramo& tramo, size_t k, double t) {
        return tramo.distancia(t) + peso_de_adelantar * std::max(tramo.desde - en_voz[k], 0.0);
    };
    // The recogniser comes late rather than early, and its lateness lasts over a run of words,
    // which it then piles on less voice than they take. How late the word k is at the start of
    // the stretch t, by what the words that it places there from k on take.
    const auto retraso = [&](size_t t, size_t k) {
        const Tramo& tramo = tramos[t];
        if (k >= n || inicios[k] <= tramo.desde || inicios[k] >= tramo.hasta) return 0.0;
        size_t fin = k;
        while (fin < n && inicios[fin] < tramo.hasta) ++fin;
        const double esperado = (sonidos_hasta[fin] - sonidos_hasta[k]) * segundos_por_sonido;
        return std::clamp(esperado - (tramo.hasta - inicios[k]), 0.0, inicios[k] - tramo.desde);
    };
    // The sounds the recogniser heard and wrote nothing for: those above, and a sound no longer
    // than a syllable that it ran a sentence's last word on over, from the voice before, a
    // hesitation before the next sentence (after a comma, such a sound may be the clause started
    // again). The words of that sentence begin where it heard them, after the sound, and so does
    // the sentence after a word heard alone on its sound: no lateness brings a word back before
    // the stretch that it was heard to begin, nor takes the word alone off its sound.
    std::vector<bool> sin_escribir_en(r);
    std::vector<size_t> no_antes_de(n, 0);    // the first stretch that each word may lie on
    std::vector<size_t> no_despues_de(n, r);  // the last
    for (size_t t = 0; t < r; ++t) {
        const Tramo& tramo = tramos[t];
        const bool pasado = tramo.largo() <= silaba &&
                            std::ranges::any_of(std::views::iota(size_t{0}, n), [&](size_t k) {
                                return termina_frase(palabras[k].texto) &&
                                       inicios[k] < tramo.desde && palabras[k].t1 >= tramo.hasta &&
                                       t > 0 && tramos[t - 1].distancia(inicios[k]) == 0;
                            });
        sin_escribir_en[t] = pasado || muletilla_sin_escribir(tramo);
        const auto despues =
            std::ranges::find_if(inicios, [&](double inicio) { return inicio >= tramo.desde; });
        if (sin_escribir_en[t] && despues != inicios.end() && *despues > tramo.hasta) {
            const auto k = static_cast<size_t>(despues - inicios.begin());
            no_antes_de[k] = std::max(no_antes_de[k], t + 1);
        }
        if (const auto k = a_solas(tramo)) {
            no_antes_de[*k] = std::max(no_antes_de[*k], t);
            no_despues_de[*k] = std::min(no_despues_de[*k], t);
            no_antes_de[*k + 1] = std::max(no_antes_de[*k + 1], t + 1);
        }
        // A sentence heard whole from where a stretch's voice begins to before the next stretch's,
        // whose sentence before ends on a word heard on the voice just before the pause: the
        // recogniser heard both sides of that pause where they lie, and no lateness brings this
        // sentence's first words back onto the voice before, however crowded its words make this
        // stretch at an ordinary pace. One heard so after voice on which no word was heard may be
        // late by all of that voice, a start or a hesitation that it did not write, and tells
        // nothing. Only where the pauses show.
        if (pausas_claras && t > 0 && despues != inicios.end()) {
            const auto k = static_cast<size_t>(despues - inicios.begin());
            size_t ultima = k;  // the word that ends the sentence
            while (ultima + 1 < n && finales_hasta[ultima + 1] == finales_hasta[k]) ++ultima;
            if (k > 0 && finales_hasta[k] > finales_hasta[k - 1] &&
                tramo.distancia(*despues) == 0 && *despues - tramo.desde < hueco_entre_palabras &&
                tramos[t - 1].distancia(inicios[k - 1]) == 0 &&
                (t + 1 == r || inicios[ultima] < tramos[t + 1].desde))
                no_antes_de[k] = std::max(no_antes_de[k], t);
        }
    }
    // The words before j shared among the stretches before t, a row for each t; where each
    // stretch's words begin is kept only for the words near enough to it.
    std::vector<double> costes(n + 1, infinito);
    costes[0] = 0;
    struct Banda {
        size_t primera = 0;         // the first j kept
        std::vector<size_t> desde;  // where the words of the stretch begin, for each j kept
    };
    std::vector<Banda> bandas(r);
    size_t cerca = 0;
    for (size_t t = 0; t < r; ++t) {
        const Tramo& tramo = tramos[t];
        while (cerca < n && inicios[cerca] < tramo.desde - lejania) ++cerca;
        size_t lejos = cerca;
        while (lejos < n && inicios[lejos] <= tramo.hasta + lejania) ++lejos;
        // A stretch with no word: a sound that was not written. Voice alone between pauses is
        // almost always a word, be it a hesitation or a filler, so all of it costs, unless the
        // recogniser heard it and wrote nothing for it; at either end of a stretch's words, voice
        // given to no word costs what a drawn-out word cannot take.
        std::vector<double> siguientes(n + 1);
        const bool sin_escribir = sin_escribir_en[t];
        for (size_t j = 0; j <= n; ++j)
            siguientes[j] = costes[j] + (sin_escribir ? 0 : tramo.largo());
        std::vector<double> retrasos;
        for (size_t k = cerca; k < lejos; ++k) retrasos.push_back(retraso(t, k));
        Banda& banda = bandas[t];
        banda.primera = cerca + 1;
        for (size_t j = cerca + 1; j <= lejos; ++j) {
            banda.desde.push_back(j);
            // Words placed after the stretch that were said in it came late with the words after
            // them: they were said as much earlier as those, and end the stretch.
            const double retraso_despues = t + 1 < r ? retraso(t + 1, j) : 0;
            size_t cola = j;
            while (cola > cerca && inicios[cola - 1] > tramo.hasta) --cola;
            double desplazamiento = 0;
            for (size_t i = j; i-- > cerca;) {
                if (no_antes_de[i] > t || no_despues_de[i] < t) break;
                const double inicio = inicios[i];
                double dicho = dichos[i];
                // Not across the end of a sentence placed after the stretch: the words after it
                // begin the next sentence where they were heard.
                const bool explicado =
                    dicho == inicio && i >= cola && finales_hasta[i] == finales_hasta[cola];
                if (explicado) dicho = std::max(tramo.hasta, inicio - retraso_despues);
                // A move that lateness explains still costs a little of the move as heard: of two
                // ways that it explains as well, the one that leaves the word where it was heard.
                desplazamiento +=
                    peso_del_desplazamiento *
                    (desplazado(tramo, i, dicho) +
                     (explicado ? peso_de_lo_explicado * tramo.distancia(inicio) : 0));
                if (!std::isfinite(costes[i])) continue;
                // Voice given to no word: before the first word, and after the last word said
                // in the stretch, which lasts about as long as its sounds take, and the words
                // brought back after it, which take theirs. Within the phrase, before words
                // brought back, that is no longer than a gap between words; at the end of the
                // phrase, no longer than the last word may be drawn out.
                const size_t ultima = std::max(i, cola);
                double sin_palabra =
                    std::max(0.0, std::clamp(inicio, tramo.desde, tramo.hasta) - tramo.desde -
                                      retrasos[i - cerca] - pausa_entre_frases);
                if (ultima > i) {
                    // Words that the alignment gives no time, piled where the last one starts,
                    // are said from there with it; piled where the word before ends, the last
                    // one is said with that word, from its start.
                    size_t apiladas = ultima - 1;
                    while (apiladas > i &&
                           (inicios[apiladas - 1] == inicios[ultima - 1] ||
                            (palabras[apiladas - 1].t1 <= palabras[apiladas - 1].t0 &&
                             palabras[apiladas - 1].t0 == palabras[ultima - 1].t0)))
                        --apiladas;
                    const double fin_esperado =
                        inicios[ultima - 1] +
                        (sonidos_hasta[ultima] - sonidos_hasta[apiladas]) * segundos_por_sonido;
                    const double traidas =
                        (sonidos_hasta[j] - sonidos_hasta[ultima]) * segundos_por_sonido;
                    // Nor is it drawn out over a gap between words: the voice after that is
                    // another word's. Words piled on it each have a gap of their own.
                    double fin = fin_esperado;
                    double holgura = ultima < j ? hueco_entre_palabras : final_alargado;
                    const double propio = std::max(propios[ultima - 1], tramo.desde);
                    const auto trozo = std::ranges::partition_point(
                        trozos, [&](const Tramo& uno) { return uno.hasta <= propio; });
                    if (apiladas + 1 == ultima && trozo != trozos.end() &&
                        trozo->hasta < std::min(fin, tramo.hasta)) {
                        fin = trozo->hasta;
                        holgura = hueco_entre_palabras;
                    }
                    sin_palabra +=
                        std::max(0.0, tramo.hasta - traidas - std::max(fin, tramo.desde) - holgura);
                }
                // A sentence that ends within a stretch, rather than before a pause, is rare.
                const double finales =
                    peso_del_final_de_frase * (finales_hasta[j - 1] - finales_hasta[i]);
                const double coste =
                    costes[i] + desplazamiento + ritmo(tramo, i, j) + sin_palabra + finales;
                if (coste < siguientes[j]) siguientes[j] = coste, banda.desde.back() = i;
            }
        }
        costes = std::move(siguientes);
    }
    std::vector<size_t> suyo(n, r);
    if (!std::isfinite(costes[n])) return suyo;
    for (size_t t = r, j = n; t > 0; --t) {
        const Banda& banda = bandas[t - 1];
        const bool en_banda = j >= banda.primera && j - banda.primera < banda.desde.size();
        const size_t i = en_banda ? banda.desde[j - banda.primera] : j;
        for (size_t k = i; k < j; ++k) suyo[k] = t - 1;
        j = i;
    }
    return suyo;
}

}  // namespace tovel::voz::en_tramos
