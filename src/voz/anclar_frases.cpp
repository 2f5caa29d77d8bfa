#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>

#include "voz/habla.hpp"
#include "voz/voz_en_tramos.hpp"

namespace tovel::voz::en_tramos {
namespace {

/// A sentence as the recogniser wrote it: its words, their sounds, and where it was heard to start.
struct Frase {
    size_t desde, hasta;
    double sonidos;
    double oida;
};

/// The first of the words from `desde` to `hasta` that the recogniser heard in their order. It
/// may give the first words no time, heard after the words that follow them: those were said
/// where the words after them start.
size_t primera_en_orden(std::span<const proyecto::Palabra> palabras, size_t desde, size_t hasta) {
    size_t primera = desde;
    while (primera + 1 < hasta && palabras[primera].t1 <= palabras[primera].t0 &&
           palabras[primera + 1].t0 < palabras[primera].t0)
        ++primera;
    return primera;
}

std::vector<Frase> frases_de(std::span<const proyecto::Palabra> palabras) {
    std::vector<Frase> frases;
    for (size_t i = 0; i < palabras.size();) {
        Frase frase{.desde = i, .hasta = i, .sonidos = 0, .oida = 0};
        while (frase.hasta < palabras.size()) {
            const auto& palabra = palabras[frase.hasta++];
            frase.sonidos += static_cast<double>(std::max<size_t>(sonidos(palabra.texto), 1));
            if (termina_frase(palabra.texto)) break;
        }
        frase.oida = palabras[primera_en_orden(palabras, frase.desde, frase.hasta)].t0;
        frases.push_back(frase);
        i = frase.hasta;
    }
    return frases;
}

/// The words of a sentence as they are compared, sorted.
std::vector<std::string> formas_de(std::span<const proyecto::Palabra> palabras,
                                   const Frase& frase) {
    std::vector<std::string> formas;
    for (size_t i = frase.desde; i < frase.hasta; ++i)
        if (auto forma = limpieza::normalizar(palabras[i].texto); !forma.empty())
            formas.push_back(std::move(forma));
    std::ranges::sort(formas);
    return formas;
}

/// Only a sentence heard this far from the voice it goes to is moved: nearer, the placement of
/// each word finds it on its own.
constexpr double lejos = 1;

/// Whether `otra` says the words of `una` again as the recogniser writes a sentence twice: as many
/// words, all but one that it may mishear alike, and a few at least. A speaker who says a sentence
/// again says more or less of it: a retake its last words and more, an answer the question's.
bool dice_otra_vez(const std::vector<std::string>& una, const std::vector<std::string>& otra) {
    constexpr size_t comunes_minimas = 3;
    std::vector<std::string> comunes;
    std::ranges::set_intersection(una, otra, std::back_inserter(comunes));
    return una.size() == otra.size() && comunes.size() >= comunes_minimas &&
           comunes.size() + 1 >= una.size();
}

/// For each sentence, the one after it that writes it again, where the recogniser wrote what it
/// heard twice: the first writing heard later than a second into voice that began before it, over
/// another sentence's voice, rather than where a speaker's turn begins after a pause; the second
/// heard after it, in the next sentence, or in the one after that when the sentence between is
/// shorter, a stray of the first writing. The sentences from one up to its copy hold no voice of
/// their own when they go with the copy onto its voice. `frases.size()` for the others.
std::vector<size_t> copias_de(std::span<const proyecto::Palabra> palabras,
                              std::span<const Frase> frases, std::span<const Tramo> tramos) {
    std::vector<std::vector<std::string>> formas;
    for (const Frase& frase : frases) formas.push_back(formas_de(palabras, frase));
    std::vector<size_t> copia(frases.size(), frases.size());
    const auto sobre_otra = [&](size_t k) {
        return std::ranges::any_of(tramos, [&](const Tramo& tramo) {
            return frases[k].oida > tramo.desde + lejos && frases[k].oida < tramo.hasta;
        });
    };
    const auto es_copia = [&](size_t k, size_t otra) {
        return frases[otra].oida > frases[k].oida && dice_otra_vez(formas[k], formas[otra]);
    };
    for (size_t k = 0; k < frases.size(); ++k) {
        if (!sobre_otra(k)) continue;
        if (k + 1 < frases.size() && es_copia(k, k + 1)) {
            copia[k] = k + 1;
        } else if (k + 2 < frases.size() && formas[k + 1].size() < formas[k].size() &&
                   es_copia(k, k + 2)) {
            copia[k] = copia[k + 1] = k + 2;
        }
    }
    return copia;
}

/// For each sentence, the stretch that it was heard to start on, near that stretch's start, where
/// the last sentence before it that the recogniser heard over time of its own was heard to end
/// before that voice, with its last word run on from the stretch it starts on over the voice of
/// the next, and the next such sentence after it was heard to start past that stretch: having
/// run a word on over voice it wrote nothing for, the recogniser found its place again where the
/// pause tells it, and heard the turn after too, so the sentence starts there. One late on a run
/// of sentences hears the next one on the same stretch, squeezed at its end or further into it;
/// one that wrote a phrase said twice only once may hear either telling after the pause. A
/// sentence piled at one instant tells neither a turn nor a start. `tramos.size()` for the
/// others, for the first sentence and for the last.
std::vector<size_t> oida_tras_la_pausa(std::span<const proyecto::Palabra> palabras,
                                       std::span<const Frase> frases,
                                       std::span<const Tramo> tramos) {
    std::vector<size_t> suyo(frases.size(), tramos.size());
    const auto con_su_tiempo = [&](const Frase& frase) {
        return palabras[frase.hasta - 1].t1 > frase.oida;
    };
    for (size_t k = 1; k < frases.size(); ++k) {
        if (!con_su_tiempo(frases[k])) continue;
        const auto antes = std::find_if(
            std::make_reverse_iterator(frases.begin() + static_cast<std::ptrdiff_t>(k)),
            frases.rend(), con_su_tiempo);
        const auto despues = std::find_if(frases.begin() + static_cast<std::ptrdiff_t>(k) + 1,
                                          frases.end(), con_su_tiempo);
        if (antes == frases.rend() || despues == frases.end()) continue;
        const double fin = palabras[antes->hasta - 1].t1, oida = frases[k].oida;
        const double desde = palabras[antes->hasta - 1].t0;
        const auto suyo_de_la_ultima = std::ranges::find_if(
            tramos, [&](const Tramo& tramo) { return tramo.distancia(desde) == 0; });
        const bool corrida = suyo_de_la_ultima != tramos.end() &&
                             std::next(suyo_de_la_ultima) != tramos.end() &&
                             fin > std::next(suyo_de_la_ultima)->desde;
        if (!corrida) continue;
        for (size_t t = 0; t < tramos.size(); ++t) {
            if (fin <= tramos[t].desde && oida >= tramos[t].desde &&
                oida < std::min(tramos[t].hasta, tramos[t].desde + lejos) &&
                despues->oida >= tramos[t].hasta)
                suyo[k] = t;
        }
    }
    return suyo;
}

}  // namespace

void anclar_frases(std::span<proyecto::Palabra> palabras, std::span<const Tramo> tramos) {
    const auto frases = frases_de(palabras);
    const size_t f = frases.size(), r = tramos.size();
    if (f < 2 || r < 2) return;
    const auto copia = copias_de(palabras, frases, tramos);
    const auto tras_la_pausa = oida_tras_la_pausa(palabras, frases, tramos);
    double voz_total = 0, sonidos_todos = 0;
    for (const Tramo& tramo : tramos) voz_total += tramo.largo();
    for (const Frase& frase : frases) sonidos_todos += frase.sonidos;
    // The speaker's own pace in this take: the voice there is for each sound written, or, where
    // the recogniser wrote nothing for some of the voice, which that would slow, the pace it
    // heard the middle sentence at.
    std::vector<double> ritmos;
    for (const Frase& frase : frases) {
        const double oida = palabras[frase.hasta - 1].t1 - frase.oida;
        if (oida > 0) ritmos.push_back(oida / frase.sonidos);
    }
    double paso = voz_total / sonidos_todos;
    if (!ritmos.empty()) {
        const auto medio = ritmos.begin() + static_cast<std::ptrdiff_t>(ritmos.size() / 2);
        std::ranges::nth_element(ritmos, medio);
        paso = std::min(paso, *medio);
    }
    // What each second between where a sentence was heard and where it is put costs; what each
    // second of a stretch left to no sentence costs; and a sentence ending within a stretch.
    constexpr double peso_del_origen = 0.3;
    constexpr double peso_de_la_voz = 1;
    constexpr double peso_del_final = 1;
    // A group of sentences on a run of stretches: a sentence heard as two, or two said as one.
    constexpr size_t frases_juntas = 3;
    // No sentence is put further than this from where it was heard.
    constexpr double lejania = 12;
    constexpr double infinito = std::numeric_limits<double>::infinity();

    // The sentences before k on the stretches before t, kept for the stretches near where the
    // sentence k was heard: a band of t for each k.
    struct Celda {
        double coste = infinito;
        size_t k = 0, t = 0;  // where it comes from
    };
    struct Fila {
        size_t primera = 0;
        std::vector<Celda> celdas;
        Celda* en(size_t t) {
            return t >= primera && t - primera < celdas.size() ? &celdas[t - primera] : nullptr;
        }
    };
    // Whether the sentence k1 holds voice of its own in a group that ends before k2: not when it
    // is written again within it.
    const auto dicha = [&](size_t k1, size_t k2) { return copia[k1] >= k2; };
    // Whether the sentence k2 was heard starting on the voice of a stretch, near its start, where
    // the one before it was heard to end before that voice: the recogniser heard the turn where
    // the pause tells it, and the stretch begins the sentence k2 rather than ending the one before.
    const auto empieza_la_siguiente = [&](size_t k2, const Tramo& tramo) {
        if (k2 == 0 || k2 >= f) return false;
        const double oida = frases[k2].oida;
        return palabras[frases[k2 - 1].hasta - 1].t1 <= tramo.desde && oida >= tramo.desde &&
               oida < std::min(tramo.hasta, tramo.desde + lejos);
    };
    std::vector<Fila> filas(f + 1);
    for (size_t k = 0; k <= f; ++k) {
        size_t desde = 0, hasta = r;
        if (k < f) {
            const double oida = frases[k].oida;
            while (desde < r && tramos[desde].desde < oida - lejania) ++desde;
            hasta = desde;
            while (hasta < r && tramos[hasta].desde <= oida + lejania) ++hasta;
        }
        if (k == 0) desde = 0;
        if (k == f) desde = std::min(desde, r);
        filas[k] = {desde, std::vector<Celda>(hasta - desde + 1)};
    }
    filas[0].celdas[0].coste = 0;
    for (size_t k = 0; k <= f; ++k) {
        Fila& fila = filas[k];
        for (size_t c = 0; c < fila.celdas.size(); ++c) {
            const size_t t = fila.primera + c;
            const double aqui = fila.celdas[c].coste;
            if (!std::isfinite(aqui)) continue;
            // A stretch that no sentence holds: a sound that was not written.
            if (Celda* siguiente = t < r ? fila.en(t + 1) : nullptr) {
                const double coste = aqui + peso_de_la_voz * tramos[t].largo();
                if (coste < siguiente->coste) *siguiente = {coste, k, t};
            }
            if (k == f || t == r) continue;
            for (size_t k2 = k + 1, dichas = 0; k2 <= f && dichas < frases_juntas; ++k2) {
                // The sounds of the sentences said; where the first of them was heard.
                double sonidos_juntos = 0;
                dichas = 0;
                size_t primera = k2;
                // A sentence heard to start after a pause goes on the stretch it was heard on,
                // and so does its group: those before it in the group were heard on no voice of
                // their own before it.
                bool en_su_tramo = true;
                for (size_t k1 = k; k1 < k2; ++k1) {
                    if (!dicha(k1, k2)) continue;
                    sonidos_juntos += frases[k1].sonidos;
                    primera = std::min(primera, k1);
                    ++dichas;
                    en_su_tramo = en_su_tramo && (tras_la_pausa[k1] == r || tras_la_pausa[k1] == t);
                }
                if (!en_su_tramo) continue;
                const double origen =
                    peso_del_origen * std::abs(frases[primera].oida - tramos[t].desde);
                const double esperado = sonidos_juntos * paso;
                const double finales = peso_del_final * static_cast<double>(dichas - 1);
                double voz = 0;
                for (size_t t2 = t + 1; t2 <= r && voz <= 3 * esperado + 1; ++t2) {
                    if (t2 - 1 > t && empieza_la_siguiente(k2, tramos[t2 - 1])) break;
                    voz += tramos[t2 - 1].largo();
                    Celda* destino = filas[k2].en(t2);
                    if (destino == nullptr) continue;
                    // Voice as long as the sentence's sounds take at the speaker's pace, give or
                    // take how a pace wavers.
                    const double desvio =
                        std::max(0.0, std::abs(std::log(voz / esperado)) - holgura_de_ritmo);
                    const double coste = aqui + esperado * desvio + origen + finales;
                    if (coste < destino->coste) *destino = {coste, k, t};
                }
            }
        }
    }
    const Celda* fin = filas[f].en(r);
    if (fin == nullptr || !std::isfinite(fin->coste)) return;
    // The words from i0 to i1 go from t0 to t1, as they were heard within them. The recogniser
    // lets the last word run on into the pause after it: the words end where that word's sounds
    // take it, at the speaker's pace, if that is sooner. A word heard before the first or after
    // the last, out of their order, goes no further than the group's voice.
    const auto poner = [&](size_t i0, size_t i1, double t0, double t1) {
        const auto& ultima = palabras[i1 - 1];
        const size_t primera = primera_en_orden(palabras, i0, i1);
        const double h0 = palabras[primera].t0;
        const double h1 = std::max(
            std::min(
                ultima.t1,
                ultima.t0 + static_cast<double>(std::max<size_t>(sonidos(ultima.texto), 1)) * paso),
            h0 + 1e-3);
        for (size_t i = i0; i < primera; ++i) palabras[i].t0 = palabras[i].t1 = h0;
        if (std::abs(h0 - t0) <= lejos) return false;
        const double escala = (t1 - t0) / (h1 - h0);
        for (size_t i = i0; i < i1; ++i) {
            palabras[i].t0 = std::clamp(t0 + (palabras[i].t0 - h0) * escala, t0, t1);
            palabras[i].t1 = std::clamp(t0 + (palabras[i].t1 - h0) * escala, t0, t1);
        }
        return true;
    };
    // Whether the recogniser heard a sentence on less voice than its sounds take at the speaker's
    // pace: heard late, it squeezed the sentence between where it came to it and the next one. A
    // sentence whose voice where it was heard holds its sounds was heard on its own voice, however
    // far from where the sounds of the sentences before would end it: those tell no more than
    // about where, and in noise the recogniser writes more or fewer sounds than were said.
    const auto apretada = [&](const Frase& frase) {
        const double h1 = palabras[frase.hasta - 1].t1;
        double voz = 0;
        for (const Tramo& tramo : tramos)
            voz += std::max(0.0, std::min(tramo.hasta, h1) - std::max(tramo.desde, frase.oida));
        return std::log(frase.sonidos * paso / std::max(voz, 1e-3)) > holgura_de_ritmo;
    };
    // Whether the group from the sentence k0 on the stretches from t0 was heard where it was said,
    // after the group before it: its first sentence heard straight on from the one before, more
    // than a syllable before the end of the voice of the stretch that the group before ends on,
    // where that sentence, heard over time of its own, was heard to end, and on voice that holds
    // its sounds; and the voice from where the sentence before was heard to start to the end of
    // that stretch holds more than the sounds of that sentence take at the speaker's pace. The
    // recogniser ended the sentence before within that voice, where no stretch begins for the
    // next one: moved onto the stretch after, each of its words would go as far on as the voice of
    // the sentence's start. Heard within a syllable of that voice's end, it may as well have been
    // heard early; after a sentence piled at one instant, nothing tells where it was heard to
    // start; and voice that the sentence before takes up is its own, the next one heard early
    // over it.
    const auto seguida = [&](size_t k0, size_t t0) {
        if (k0 == 0 || t0 == 0 || filas[k0].en(t0)->k == k0) return false;
        const Tramo& antes = tramos[t0 - 1];
        const Frase& anterior = frases[k0 - 1];
        const double oida = frases[k0].oida;
        const double fin = palabras[anterior.hasta - 1].t1;
        double sobra = 0;
        for (const Tramo& tramo : tramos)
            sobra += std::max(
                0.0, std::min(tramo.hasta, antes.hasta) - std::max(tramo.desde, anterior.oida));
        return antes.distancia(oida) == 0 && oida < antes.hasta - silaba &&
               antes.distancia(fin) == 0 && fin > anterior.oida &&
               oida - fin < pausa_entre_frases && !apretada(frases[k0]) &&
               std::log(sobra / (anterior.sonidos * paso)) > holgura_de_ritmo;
    };
    // Each group of sentences goes onto its stretches, its words as they were heard within it.
    for (size_t k = f, t = r; k > 0;) {
        const Celda& celda = *filas[k].en(t);
        if (celda.k < k && !seguida(celda.k, celda.t)) {
            const double t0 = tramos[celda.t].desde, t1 = tramos[t - 1].hasta;
            // A group heard where its voice starts may still hold a sentence heard seconds
            // late, after one that the recogniser squeezed or made up: the group's voice, stretch
            // by stretch, is shared among its sentences by their sounds, and each heard more than
            // a second after its share begins goes onto it.
            if (!poner(frases[celda.k].desde, frases[k - 1].hasta, t0, t1) && k - celda.k > 1) {
                double sonidos_juntos = 0, voz_junta = 0;
                const auto sonidos_de = [&](size_t k2) {
                    return dicha(k2, k) ? frases[k2].sonidos : 0.0;
                };
                for (size_t k2 = celda.k; k2 < k; ++k2) sonidos_juntos += sonidos_de(k2);
                for (size_t t2 = celda.t; t2 < t; ++t2) voz_junta += tramos[t2].largo();
                // Where the group's voice has lasted `voz`.
                const auto en_el_tiempo = [&](double voz) {
                    size_t t2 = celda.t;
                    while (t2 + 1 < t && voz > tramos[t2].largo()) voz -= tramos[t2++].largo();
                    return tramos[t2].desde + std::min(voz, tramos[t2].largo());
                };
                double antes = 0;
                for (size_t k2 = celda.k; k2 < k; ++k2) {
                    const double desde =
                        k2 == celda.k ? t0 : en_el_tiempo(voz_junta * antes / sonidos_juntos);
                    antes += sonidos_de(k2);
                    const double hasta =
                        k2 + 1 == k ? t1 : en_el_tiempo(voz_junta * antes / sonidos_juntos);
                    if (hasta > desde && frases[k2].oida > desde && apretada(frases[k2]))
                        poner(frases[k2].desde, frases[k2].hasta, desde, hasta);
                }
            }
        }
        k = celda.k, t = celda.t;
    }
}

}  // namespace tovel::voz::en_tramos
