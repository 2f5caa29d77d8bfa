#include <cmath>
#include <limits>

#include "voz/voz_en_tramos.hpp"

namespace tovel::voz::en_tramos {
namespace {

/// A sentence as the recogniser wrote it: its words, their sounds, and where it was heard to start.
struct Frase {
    size_t desde, hasta;
    double sonidos;
    double oida;
};

std::vector<Frase> frases_de(std::span<const proyecto::Palabra> palabras) {
    std::vector<Frase> frases;
    for (size_t i = 0; i < palabras.size();) {
        Frase frase{.desde = i, .hasta = i, .sonidos = 0, .oida = palabras[i].t0};
        while (frase.hasta < palabras.size()) {
            const auto& palabra = palabras[frase.hasta++];
            frase.sonidos += static_cast<double>(std::max<size_t>(sonidos(palabra.texto), 1));
            if (termina_frase(palabra.texto)) break;
        }
        frases.push_back(frase);
        i = frase.hasta;
    }
    return frases;
}

}  // namespace

void anclar_frases(std::span<proyecto::Palabra> palabras, std::span<const Tramo> tramos) {
    const auto frases = frases_de(palabras);
    const size_t f = frases.size(), r = tramos.size();
    if (f < 2 || r < 2) return;
    double voz_total = 0, sonidos_todos = 0;
    for (const Tramo& tramo : tramos) voz_total += tramo.largo();
    for (const Frase& frase : frases) sonidos_todos += frase.sonidos;
    // The speaker's own pace in this take: the voice there is for each sound written.
    const double paso = voz_total / sonidos_todos;
    // What each second between where a sentence was heard and where it is put costs; what each
    // second of a stretch left to no sentence costs; and a sentence ending within a stretch.
    constexpr double peso_del_origen = 0.3;
    constexpr double peso_de_la_voz = 1;
    constexpr double peso_del_final = 1;
    // A group of sentences on a run of stretches: a sentence heard as two, or two said as one.
    constexpr size_t frases_juntas = 3;
    // No sentence is put further than this from where it was heard.
    constexpr double lejania = 12;
    // Only a sentence heard this far from the voice it goes to is moved: nearer, the placement
    // of each word finds it on its own.
    constexpr double lejos = 1;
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
            const double origen = peso_del_origen * std::abs(frases[k].oida - tramos[t].desde);
            double sonidos_juntos = 0;
            for (size_t k2 = k + 1; k2 <= std::min(f, k + frases_juntas); ++k2) {
                sonidos_juntos += frases[k2 - 1].sonidos;
                const double esperado = sonidos_juntos * paso;
                const double finales = peso_del_final * static_cast<double>(k2 - k - 1);
                double voz = 0;
                for (size_t t2 = t + 1; t2 <= r && voz <= 3 * esperado + 1; ++t2) {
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
    // Each group of sentences goes onto its stretches, its words as they were heard within it.
    for (size_t k = f, t = r; k > 0;) {
        const Celda& celda = *filas[k].en(t);
        if (celda.k < k) {
            const size_t i0 = frases[celda.k].desde, i1 = frases[k - 1].hasta;
            const double t0 = tramos[celda.t].desde, t1 = tramos[t - 1].hasta;
            // The recogniser lets the last word run on into the pause after it: the sentence ends
            // where that word's sounds take it, at the speaker's pace, if that is sooner.
            const auto& ultima = palabras[i1 - 1];
            const double h0 = palabras[i0].t0;
            const double h1 =
                std::max(std::min(ultima.t1, ultima.t0 + static_cast<double>(std::max<size_t>(
                                                             sonidos(ultima.texto), 1)) *
                                                             paso),
                         h0 + 1e-3);
            if (std::abs(h0 - t0) > lejos) {
                const double escala = (t1 - t0) / (h1 - h0);
                for (size_t i = i0; i < i1; ++i) {
                    palabras[i].t0 = t0 + (palabras[i].t0 - h0) * escala;
                    palabras[i].t1 = t0 + (palabras[i].t1 - h0) * escala;
                }
            }
        }
        k = celda.k, t = celda.t;
    }
}

}  // namespace tovel::voz::en_tramos
