#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "voz/clausulas_dichas_otra_vez.hpp"
#include "voz/voz_en_tramos.hpp"

namespace tovel::voz::en_tramos {
namespace {

/// A short pause between two phrases measures about as long as a stop's closure: any gap this
/// long may part two clauses.
constexpr double hueco_de_clausula = 0.08;
/// How near a gap a clause's last word may end, and the next word start, to end the clause there.
constexpr double cerca = 0.05;
/// How much longer than a pause that ends a clause a pause within one may be, as pauses waver.
constexpr double holgura_de_hueco = 1.5;

struct Clausula {
    size_t desde, hasta;  // its words
    double sonidos;
};

/// The clauses of the words from `desde` to `hasta`, each up to a word that the recogniser closed
/// with a mark.
std::vector<Clausula> clausulas_de(std::span<const proyecto::Palabra> palabras, size_t desde,
                                   size_t hasta) {
    std::vector<Clausula> clausulas;
    Clausula clausula{.desde = desde, .hasta = desde, .sonidos = 0};
    for (size_t i = desde; i < hasta; ++i) {
        clausula.sonidos += static_cast<double>(std::max<size_t>(sonidos(palabras[i].texto), 1));
        clausula.hasta = i + 1;
        if (cerrada(palabras[i].texto) || i + 1 == hasta) {
            clausulas.push_back(clausula);
            clausula = {.desde = i + 1, .hasta = i + 1, .sonidos = 0};
        }
    }
    return clausulas;
}

/// The pieces of voice of the stretch between gaps that may part clauses.
std::vector<Tramo> piezas_de(std::span<const Tramo> trozos, const Tramo& tramo) {
    std::vector<Tramo> piezas;
    for (const Tramo& trozo : trozos)
        if (trozo.hasta > tramo.desde && trozo.desde < tramo.hasta)
            piezas.push_back(
                {std::max(trozo.desde, tramo.desde), std::min(trozo.hasta, tramo.hasta)});
    return piezas;
}

/// The clauses onto runs of pieces, in order, each ending at a gap and said at about the
/// stretch's pace: the first piece of each clause's run, and the number of pieces last. None
/// when no way to share them keeps every clause within how a pace wavers.
std::optional<std::vector<size_t>> repartir_clausulas(std::span<const Clausula> clausulas,
                                                      std::span<const Tramo> piezas) {
    const size_t c = clausulas.size(), m = piezas.size();
    if (m < c) return std::nullopt;
    double sonidos_todos = 0;
    for (const Clausula& clausula : clausulas) sonidos_todos += clausula.sonidos;
    std::vector<double> voz_hasta(m + 1, 0);
    for (size_t p = 0; p < m; ++p) voz_hasta[p + 1] = voz_hasta[p] + piezas[p].largo();
    const double ritmo = std::log(voz_hasta[m] / sonidos_todos);
    constexpr double infinito = std::numeric_limits<double>::infinity();
    // The clauses before k on the pieces before p: the pace's spread, and where the last began.
    std::vector<std::vector<double>> mejor(c + 1, std::vector<double>(m + 1, infinito));
    std::vector<std::vector<size_t>> de(c + 1, std::vector<size_t>(m + 1, 0));
    mejor[0][0] = 0;
    for (size_t k = 0; k < c; ++k) {
        const double s = clausulas[k].sonidos;
        for (size_t p = k; p < m; ++p) {
            if (!std::isfinite(mejor[k][p])) continue;
            for (size_t p2 = p + 1; p2 + (c - k - 1) <= m; ++p2) {
                const double d = std::log((voz_hasta[p2] - voz_hasta[p]) / s) - ritmo;
                if (std::abs(d) > holgura_de_ritmo) continue;
                if (const double coste = mejor[k][p] + s * d * d; coste < mejor[k + 1][p2])
                    mejor[k + 1][p2] = coste, de[k + 1][p2] = p;
            }
        }
    }
    if (!std::isfinite(mejor[c][m])) return std::nullopt;
    std::vector<size_t> primeras(c + 1, m);
    for (size_t k = c, p = m; k > 0; --k) p = primeras[k - 1] = de[k][p];
    // The pauses that end clauses are no shorter than those within them: where the recogniser
    // wrote fewer clauses than were said, the longer pause within one parts two.
    const auto hueco = [&](size_t p) { return piezas[p].desde - piezas[p - 1].hasta; };
    double mas_corto = infinito, mas_largo = 0;
    for (size_t k = 1; k < c; ++k) mas_corto = std::min(mas_corto, hueco(primeras[k]));
    for (size_t k = 0; k < c; ++k)
        for (size_t p = primeras[k] + 1; p < primeras[k + 1]; ++p)
            mas_largo = std::max(mas_largo, hueco(p));
    if (mas_largo > holgura_de_hueco * mas_corto) return std::nullopt;
    return primeras;
}

/// Lays the clauses onto the pieces of voice they were said on, where one of them does not end at
/// a gap; false where no layout keeps every clause within how a pace wavers. Where `ultimas`
/// holds, for each clause, the last piece it may start on, a layout that starts one later stands
/// aside; and a clause already on pieces of its own keeps them only `en_su_sitio_se_quedan`.
bool cerrar_en(std::span<proyecto::Palabra> palabras, std::span<const Clausula> clausulas,
               std::span<const Tramo> piezas, bool en_su_sitio_se_quedan,
               std::span<const size_t> ultimas = {}) {
    // Whether the word `k` ends its clause at a gap, the next word starting after it.
    const auto en_un_hueco = [&](size_t k) {
        const double fin = palabras[k].t1, sigue = palabras[k + 1].t0;
        for (size_t p = 0; p + 1 < piezas.size(); ++p) {
            const double t0 = piezas[p].hasta - cerca, t1 = piezas[p + 1].desde + cerca;
            if (fin >= t0 && fin <= t1 && sigue >= t0 && sigue <= t1) return true;
        }
        return false;
    };
    bool en_sus_huecos = true;
    for (size_t k = 0; k + 1 < clausulas.size(); ++k)
        en_sus_huecos = en_sus_huecos && en_un_hueco(clausulas[k].hasta - 1);
    if (en_sus_huecos) return true;
    const auto primeras = repartir_clausulas(clausulas, piezas);
    if (!primeras) return false;
    for (size_t k = 0; k < ultimas.size(); ++k)
        if ((*primeras)[k] > ultimas[k]) return true;
    // A clause whose words already start and end where pieces do keeps its voice: where the
    // pace would give it other pieces, the pace tells nothing, as of a filler held.
    const auto en_su_sitio = [&](size_t k) {
        const auto cerca_de = [&](double t, auto borde) {
            return std::ranges::any_of(
                piezas, [&](const Tramo& pieza) { return std::abs(t - pieza.*borde) <= cerca; });
        };
        return cerca_de(palabras[clausulas[k].desde].t0, &Tramo::desde) &&
               cerca_de(palabras[clausulas[k].hasta - 1].t1, &Tramo::hasta);
    };
    // Unless the clause after it says its last words again: a telling broken off and said again
    // takes the voice its words take, as the telling after it does, and the alignment that came
    // late by one telling ends the first where the second does.
    const auto dicha_otra_vez = [&](size_t k) {
        if (k + 1 == clausulas.size()) return false;
        const Clausula &una = clausulas[k], &otra = clausulas[k + 1];
        for (size_t n = clausulas::dichas_minimas;
             n <= std::min(una.hasta - una.desde, otra.hasta - otra.desde); ++n)
            if (clausulas::dicen_lo_mismo(palabras, una.hasta - n, otra.desde, n)) return true;
        return false;
    };
    bool otro_sitio = false;
    for (size_t k = 0; k < clausulas.size(); ++k) {
        const double t0 = piezas[(*primeras)[k]].desde;
        const double t1 = piezas[(*primeras)[k + 1] - 1].hasta;
        otro_sitio = otro_sitio || (en_su_sitio(k) && !dicha_otra_vez(k) &&
                                    (std::abs(palabras[clausulas[k].desde].t0 - t0) > cerca ||
                                     std::abs(palabras[clausulas[k].hasta - 1].t1 - t1) > cerca));
    }
    if (otro_sitio && en_su_sitio_se_quedan) return true;
    double sonidos_todos = 0, voz_total = 0;
    for (const Clausula& clausula : clausulas) sonidos_todos += clausula.sonidos;
    for (const Tramo& pieza : piezas) voz_total += pieza.largo();
    const double paso = voz_total / sonidos_todos;
    // Where each clause's last word ended before the clauses were laid out.
    std::vector<double> acababan;
    for (const Clausula& clausula : clausulas) acababan.push_back(palabras[clausula.hasta - 1].t1);
    for (size_t k = 0; k < clausulas.size(); ++k) {
        const Clausula& clausula = clausulas[k];
        const double t0 = piezas[(*primeras)[k]].desde;
        const double t1 = piezas[(*primeras)[k + 1] - 1].hasta;
        const auto sonidos_desde = [&](size_t i) {
            double total = 0;
            for (size_t j = i; j < clausula.hasta; ++j)
                total += static_cast<double>(std::max<size_t>(sonidos(palabras[j].texto), 1));
            return total;
        };
        const auto palabras_desde = [&](size_t i) {
            return palabras.subspan(i, clausula.hasta - i);
        };
        // A clause that leaves the first piece of its voice to no word came late on all of
        // it: its words share that voice by their sounds.
        if (palabras[clausula.desde].t0 >= piezas[(*primeras)[k]].hasta) {
            repartir_entre(palabras_desde(clausula.desde), t0, t1);
            continue;
        }
        // A clause squeezed into a little of its voice, leaving the rest to no word, was
        // said over all of it.
        const double dicha = palabras[clausula.hasta - 1].t1 - palabras[clausula.desde].t0;
        if (std::log(clausula.sonidos * paso / std::max(dicha, 1e-3)) > holgura_de_ritmo) {
            repartir_entre(palabras_desde(clausula.desde), t0, t1);
            continue;
        }
        // Words that start before its voice were heard early, as the clause before came
        // late: they share the voice from its start, with as many words after them as that
        // needs to leave them room at the stretch's pace.
        size_t ultima = clausula.desde;
        while (ultima < clausula.hasta && palabras[ultima].t0 < t0 - cerca) ++ultima;
        if (ultima > clausula.desde) {
            const auto fin = [&](size_t i) {  // i: the first word left where it is
                return i == clausula.hasta ? t1 : std::clamp(palabras[i].t0, t0, t1);
            };
            while (ultima < clausula.hasta &&
                   std::log((sonidos_desde(clausula.desde) - sonidos_desde(ultima)) * paso /
                            (fin(ultima) - t0)) > holgura_de_ritmo)
                ++ultima;
            repartir_entre(palabras.subspan(clausula.desde, ultima - clausula.desde), t0,
                           fin(ultima));
        }
        // Words that start well after its voice, where the clause before ran on into it, were
        // pushed late by that clause: from its start they share the voice up to the first word
        // left where it is, with as many words as that needs to say them at the stretch's pace.
        if (k > 0 && palabras[clausula.desde].t0 > t0 + cerca && acababan[k - 1] > t0 + cerca) {
            size_t quieta = clausula.desde + 1;  // the first word left where it is
            const auto hasta_la_quieta = [&](size_t i) {
                return i == clausula.hasta ? t1 : std::clamp(palabras[i].t0, t0, t1);
            };
            while (quieta < clausula.hasta &&
                   std::log((hasta_la_quieta(quieta) - t0) /
                            ((sonidos_desde(clausula.desde) - sonidos_desde(quieta)) * paso)) >
                       holgura_de_ritmo)
                ++quieta;
            repartir_entre(palabras.subspan(clausula.desde, quieta - clausula.desde), t0,
                           hasta_la_quieta(quieta));
        }
        // Its words keep their places up to the first that runs on past its end: that one
        // and those after it share what is left of the clause's voice, with as many words
        // before them as that needs to leave them room at the stretch's pace.
        size_t primera = clausula.desde;
        while (primera < clausula.hasta && palabras[primera].t1 <= t1 + cerca) ++primera;
        if (primera == clausula.hasta) continue;
        const auto inicio = [&](size_t i) {
            return i == clausula.desde ? t0 : std::clamp(palabras[i].t0, t0, t1);
        };
        while (primera > clausula.desde &&
               std::log(sonidos_desde(primera) * paso / (t1 - inicio(primera))) > holgura_de_ritmo)
            --primera;
        repartir_entre(palabras_desde(primera), inicio(primera), t1);
    }
    return true;
}

/// A clause that runs on across the pause that ends a stretch came late onto it: the words of the
/// stretches it joins, up to one that ends on a closed clause, are those of clauses said earlier,
/// and the stretches before them may hold fewer of theirs than were said there. Their clauses go
/// onto the pieces of those stretches, taking in, one at a time, as many stretches before them
/// as that needs, back to a stretch that the word before ends a clause ahead of.
void cerrar_sobre_sus_pausas(std::span<proyecto::Palabra> palabras, std::span<const size_t> suyo,
                             std::span<const Tramo> tramos, std::span<const Tramo> trozos,
                             std::span<const proyecto::Palabra> oidas) {
    constexpr size_t tramos_de_mas = 3;  // how many stretches before the lateness may have taken
    struct Grupo {
        size_t tramo, desde, hasta;  // its stretch and its words
    };
    std::vector<Grupo> grupos;
    for (size_t a = 0; a < palabras.size();) {
        size_t b = a + 1;
        while (b < palabras.size() && suyo[b] == suyo[a]) ++b;
        grupos.push_back({suyo[a], a, b});
        a = b;
    }
    const auto seguidos = [&](size_t g) {  // the group `g` and the one after it are neighbours
        return g + 1 < grupos.size() && grupos[g + 1].tramo < tramos.size() &&
               grupos[g + 1].tramo == grupos[g].tramo + 1;
    };
    const auto corrida = [&](size_t g) {  // its last clause runs on into the next stretch
        return seguidos(g) && !cerrada(palabras[grupos[g].hasta - 1].texto);
    };
    for (size_t g = 0; g < grupos.size(); ++g) {
        if (!corrida(g)) continue;
        size_t h = g + 1;
        while (corrida(h)) ++h;
        for (size_t atras = 0; atras <= tramos_de_mas && atras <= g; ++atras) {
            const size_t primero = g - atras;
            if (atras > 0 && !seguidos(primero)) break;
            if (primero > 0 && !cerrada(palabras[grupos[primero].desde - 1].texto)) continue;
            const auto clausulas = clausulas_de(palabras, grupos[primero].desde, grupos[h].hasta);
            const auto piezas = piezas_de(
                trozos, {tramos[grupos[primero].tramo].desde, tramos[grupos[h].tramo].hasta});
            if (piezas.size() < clausulas.size()) continue;
            // A clause's first word that the recogniser heard held in the pause after a stretch
            // ends the phrase before it: its clause goes onto no stretch after the one nearest.
            // Nor does the pace tell that a clause that lies on pieces of its own was said there,
            // as it lies on another telling of its words.
            std::vector<size_t> ultimas;
            for (const Clausula& clausula : clausulas) {
                const proyecto::Palabra& oida = oidas[clausula.desde];
                const double medio = (oida.t0 + oida.t1) / 2;
                size_t cerca_de = 0;
                for (size_t t = 1; t < tramos.size(); ++t)
                    if (tramos[t].distancia(medio) < tramos[cerca_de].distancia(medio))
                        cerca_de = t;
                if (oida.t1 - oida.t0 < palabra_minima || tramos[cerca_de].distancia(medio) == 0) {
                    ultimas.push_back(piezas.size());
                    continue;
                }
                const double fin = tramos[cerca_de].hasta;
                size_t p = 0;
                while (p + 1 < piezas.size() && piezas[p + 1].desde < fin) ++p;
                ultimas.push_back(p);
            }
            if (cerrar_en(palabras, clausulas, piezas, false, ultimas)) break;
        }
        g = h;
    }
}

}  // namespace

void cerrar_las_clausulas_en_sus_huecos(std::span<proyecto::Palabra> palabras,
                                        std::span<const size_t> suyo, std::span<const Tramo> tramos,
                                        const Nivel& nivel,
                                        std::span<const proyecto::Palabra> oidas) {
    const auto trozos = tramos_de_voz(nivel, hueco_de_clausula);
    cerrar_sobre_sus_pausas(palabras, suyo, tramos, trozos, oidas);
    for (size_t a = 0; a < palabras.size();) {
        size_t b = a + 1;
        while (b < palabras.size() && suyo[b] == suyo[a]) ++b;
        const size_t t = suyo[a], desde = a;
        a = b;
        if (t >= tramos.size()) continue;
        const auto clausulas = clausulas_de(palabras, desde, b);
        const auto piezas = piezas_de(trozos, tramos[t]);
        if (clausulas.size() < 2 || piezas.size() < 2) continue;
        cerrar_en(palabras, clausulas, piezas, true);
    }
}

}  // namespace tovel::voz::en_tramos
