#include <algorithm>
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

/// The words go from where they were heard onto the time from `t0` to `t1`, as they were heard
/// within their own. The recogniser lets the last word run on into the pause after it: they end
/// where that word's sounds take it, at the pace `paso`, if that is sooner.
void llevar(std::span<proyecto::Palabra> palabras, double t0, double t1, double paso) {
    const auto& ultima = palabras.back();
    const double h0 = palabras.front().t0;
    const double sonando = static_cast<double>(std::max<size_t>(sonidos(ultima.texto), 1)) * paso;
    const double h1 = std::max(std::min(ultima.t1, ultima.t0 + sonando), h0 + 1e-3);
    const double escala = (t1 - t0) / (h1 - h0);
    for (auto& palabra : palabras) {
        palabra.t0 = t0 + (palabra.t0 - h0) * escala;
        palabra.t1 = t0 + (palabra.t1 - h0) * escala;
    }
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
    // The groups of sentences, in order: their words and their stretches.
    struct Grupo {
        size_t desde, hasta, primero, ultimo;
    };
    std::vector<Grupo> grupos;
    for (size_t k = f, t = r; k > 0;) {
        const Celda& celda = *filas[k].en(t);
        if (celda.k < k) grupos.push_back({frases[celda.k].desde, frases[k - 1].hasta, celda.t, t});
        k = celda.k, t = celda.t;
    }
    std::ranges::reverse(grupos);
    // Each group heard far from its voice goes onto its stretches, its words as they were heard
    // within it; the sentence before it, heard past where its voice begins, ends before it.
    bool antes_movido = true;
    for (size_t g = 0; g < grupos.size(); ++g) {
        const auto [i0, i1, primero, ultimo] = grupos[g];
        const double t0 = tramos[primero].desde;
        const bool movido = std::abs(palabras[i0].t0 - t0) > lejos;
        if (movido) {
            llevar(palabras.subspan(i0, i1 - i0), t0, tramos[ultimo - 1].hasta, paso);
            const double tope = primero > 0 ? tramos[primero - 1].hasta : t0;
            if (g > 0 && !antes_movido) {
                size_t desde = grupos[g - 1].desde;
                for (const Frase& frase : frases)
                    if (frase.desde < i0) desde = std::max(desde, frase.desde);
                const auto antes = palabras.subspan(desde, i0 - desde);
                if (antes.front().t0 < tope && antes.back().t1 > tope)
                    llevar(antes, antes.front().t0, tope, paso);
            }
        }
        antes_movido = movido;
    }
}

}  // namespace tovel::voz::en_tramos
