#include "voz/ultima_vez_apilada.hpp"

#include <cmath>
#include <optional>
#include <vector>

#include "voz/clausulas_dichas_otra_vez.hpp"

namespace tovel::voz::clausulas {
namespace {

using en_tramos::hueco_entre_palabras;
using en_tramos::Nivel;
using en_tramos::pausa_entre_frases;
using en_tramos::salto;
using en_tramos::silaba;
using en_tramos::ventana;

/// The longest telling looked for, in words.
constexpr size_t dichas_maximas = 6;
/// A break between words, shorter than a breath: where a telling said straight on starts.
constexpr double corte_minimo = 0.04;

struct Callada {
    double desde;
    double hasta;
    double largo() const { return hasta - desde; }
};

/// The quiets between voice from `desde` to `hasta`, each with voice on both sides.
std::vector<Callada> calladas(const Nivel& nivel, double desde, double hasta) {
    std::vector<Callada> lista;
    if (nivel.db.empty() || !(desde < hasta)) return lista;
    const size_t primera = nivel.ventana_en(std::max(desde, 0.0)), ultima = nivel.ventana_en(hasta);
    std::optional<size_t> sonora;  // the last window with voice
    for (size_t i = primera; i <= ultima; ++i) {
        if (!nivel.suena(i)) continue;
        if (sonora && i > *sonora + 1)
            lista.push_back(
                {static_cast<double>(*sonora) * salto + ventana, static_cast<double>(i) * salto});
        sonora = i;
    }
    return lista;
}

/// The breath before the telling heard from `desde`: a quiet longer than a break between words,
/// shorter than a pause between phrases, that ends within a syllable of it; the nearest.
std::optional<Callada> respiro_antes(const Nivel& nivel, double desde) {
    std::optional<Callada> mejor;
    for (const Callada& una :
         calladas(nivel, desde - silaba - pausa_entre_frases, desde + silaba)) {
        if (una.largo() <= hueco_entre_palabras || una.largo() >= pausa_entre_frases ||
            std::abs(una.hasta - desde) > silaba)
            continue;
        if (!mejor || std::abs(una.hasta - desde) < std::abs(mejor->hasta - desde)) mejor = una;
    }
    return mejor;
}

/// The break that starts a telling heard for `largo` and said up to `hasta`: of those that leave
/// it between half and twice that time, the longest, which parts it from the words before it
/// rather than a stop's closure within them.
std::optional<Callada> corte_antes(const Nivel& nivel, double hasta, double largo) {
    const double desde = hasta - 2 * largo;
    std::optional<Callada> mejor;
    for (const Callada& una : calladas(nivel, desde - corte_minimo, hasta - largo / 2)) {
        if (una.largo() < corte_minimo || una.largo() >= pausa_entre_frases || una.hasta < desde ||
            una.hasta > hasta - largo / 2)
            continue;
        if (!mejor || una.largo() > mejor->largo()) mejor = una;
    }
    return mejor;
}

/// Whether the words from the `s`th say again the `n` before them, and the recogniser piled them
/// right where it ends those, in far less time than their sounds take at the pace `paso`.
bool apilada_tras_otra(std::span<const proyecto::Palabra> palabras,
                       std::span<const proyecto::Palabra> oidas, size_t s, size_t n, double paso) {
    if (!dichas_otra_vez(palabras, s, n)) return false;
    const double sonidos = sonidos_entre(oidas, s, s + n);
    return oidas[s + n - 1].t1 - oidas[s].t0 < sonidos * paso / 2 && oidas[s].t0 >= oidas[s - 1].t1;
}

/// Where the words of the sentence before the `hasta`th that reach past `fin` start, to share the
/// voice up to it: back to where their sounds fit it at the pace `paso`. Their first word and that
/// start; nothing where they have no room before it.
std::optional<std::pair<size_t, double>> antes_de(std::span<const proyecto::Palabra> palabras,
                                                  size_t hasta, double fin, double paso) {
    size_t desde = hasta;
    double sonidos = 0;
    while (desde > 0 && !en_tramos::termina_frase(palabras[desde - 1].texto)) {
        if (sonidos == 0 && palabras[desde - 1].t1 <= fin) break;
        sonidos += sonidos_de(palabras[--desde]);
        if (palabras[desde].t0 <= fin - sonidos * paso) break;
    }
    if (desde == hasta) return std::pair{hasta, fin};
    double inicio = palabras[desde].t0;
    if (inicio >= fin) {
        inicio = fin - sonidos * paso;
        if (desde > 0) inicio = std::max(inicio, palabras[desde - 1].t1);
    }
    if (inicio >= fin) return std::nullopt;
    return std::pair{desde, inicio};
}

/// The breath before the second of the `n` words from the `s`th said again straight on, where the
/// recogniser came a telling late on them: it piled the last telling, a third one stands before
/// them (or its last words), that one ran on over the second's voice up to the breath, and the
/// second, heard after it, is still placed to end after it.
std::optional<Callada> respiro_de_la_tardia(std::span<const proyecto::Palabra> palabras,
                                            std::span<const proyecto::Palabra> oidas,
                                            const Nivel& nivel, size_t s, size_t n, double paso) {
    const size_t primera = s - n;
    // Two tellings alone the recogniser may have heard where they were said, and lost the last
    // one's time.
    if (!apilada_tras_otra(palabras, oidas, s, n, paso) || primera < dichas_minimas ||
        en_tramos::termina_frase(palabras[primera - 1].texto) ||
        !dicen_lo_mismo(palabras, primera - dichas_minimas, s - dichas_minimas, dichas_minimas))
        return std::nullopt;
    const double desde = oidas[primera].t0, largo = oidas[s - 1].t1 - desde;
    const auto respiro = respiro_antes(nivel, desde);
    if (!respiro || !(largo > 0) || palabras[s - 1].t1 <= respiro->hasta) return std::nullopt;
    const size_t previa = primera - dichas_minimas;
    if (respiro->desde - oidas[previa].t0 <
        sonidos_entre(oidas, previa, primera) * paso + largo / 2)
        return std::nullopt;
    return respiro;
}

}  // namespace

void devolver_la_penultima(std::span<proyecto::Palabra> palabras,
                           std::span<const proyecto::Palabra> oidas, const Nivel& nivel,
                           double paso) {
    if (oidas.size() != palabras.size()) return;
    for (size_t s = dichas_minimas; s < palabras.size(); ++s) {
        for (size_t n = std::min(dichas_maximas, s); n >= dichas_minimas; --n) {
            if (s + n > palabras.size()) continue;
            const auto respiro = respiro_de_la_tardia(palabras, oidas, nivel, s, n, paso);
            if (!respiro) continue;
            const size_t primera = s - n;
            const double largo = oidas[s - 1].t1 - oidas[primera].t0;
            const auto corte = corte_antes(nivel, respiro->desde, largo);
            const double inicio = corte ? corte->hasta : respiro->desde - largo;
            // The voice it goes onto holds its sounds at about the speaker's pace, or faster.
            if (!cabe(respiro->desde - inicio, sonidos_entre(palabras, primera, s) * paso))
                continue;
            const double hueco = corte ? corte->desde : inicio;
            double fin = s + n < palabras.size() ? palabras[s + n].t0 : 0;
            if (fin <= respiro->hasta)
                fin = respiro->hasta + sonidos_entre(palabras, s, s + n) * paso;
            if (s + n < palabras.size() && fin > palabras[s + n].t0) continue;
            const auto antes = antes_de(palabras, primera, hueco, paso);
            if (!antes) continue;
            if (antes->first < primera)
                en_tramos::repartir_entre(palabras.subspan(antes->first, primera - antes->first),
                                          antes->second, hueco);
            en_tramos::repartir_entre(palabras.subspan(primera, n), inicio, respiro->desde);
            en_tramos::repartir_entre(palabras.subspan(s, n), respiro->hasta, fin);
            s += n - 1;
            break;
        }
    }
}

}  // namespace tovel::voz::clausulas
