#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "voz/voz_en_tramos.hpp"

namespace tovel::voz::en_tramos {

void igualar_el_ritmo(std::span<proyecto::Palabra> palabras, std::span<const size_t> suyo,
                      std::span<const Tramo> tramos, const Nivel& nivel,
                      std::span<const double> crudas, bool ruido_cercano) {
    constexpr double dentro = 0.02;    // how far a word reaches past a gap to hold it
    constexpr double mejora = 0.5;     // what the pace's spread must come down to
    constexpr double desigual = 0.01;  // a spread that a pace's wavering explains
    const auto trozos = tramos_de_voz(nivel, hueco_entre_palabras);
    for (size_t a = 0; a < palabras.size();) {
        size_t b = a + 1;
        while (b < palabras.size() && suyo[b] == suyo[a]) ++b;
        const size_t t = suyo[a];
        const size_t n = b - a;
        const size_t desde = a;
        a = b;
        if (t >= tramos.size()) continue;
        std::vector<Tramo> grupos;
        for (const Tramo& entero : trozos) {
            if (entero.hasta <= tramos[t].desde || entero.desde >= tramos[t].hasta) continue;
            // Only what lies within the stretch: a breath just before it is no word's voice.
            const Tramo trozo{std::max(entero.desde, tramos[t].desde),
                              std::min(entero.hasta, tramos[t].hasta)};
            const bool seguido = !grupos.empty() &&
                                 std::any_of(palabras.begin() + static_cast<std::ptrdiff_t>(desde),
                                             palabras.begin() + static_cast<std::ptrdiff_t>(b),
                                             [&](const proyecto::Palabra& palabra) {
                                                 return palabra.t0 < grupos.back().hasta - dentro &&
                                                        palabra.t1 > trozo.desde + dentro;
                                             });
            if (seguido)
                grupos.back().hasta = trozo.hasta;
            else
                grupos.push_back(trozo);
        }
        const size_t m = grupos.size();
        if (m < 2 || n < m) continue;
        std::vector<double> hasta(n + 1, 0);
        for (size_t k = 0; k < n; ++k)
            hasta[k + 1] = hasta[k] + static_cast<double>(
                                          std::max<size_t>(sonidos(palabras[desde + k].texto), 1));
        double voz_total = 0;
        for (const Tramo& grupo : grupos) voz_total += grupo.largo();
        const double ritmo = std::log(voz_total / hasta[n]);
        // A stretch said faster than an ordinary pace squeezes its words less, where the gaps
        // show.
        const double paso_del_tramo =
            ruido_cercano ? segundos_por_sonido : std::min(segundos_por_sonido, std::exp(ritmo));
        const auto coste = [&](size_t g, size_t i, size_t j) {
            const double s = hasta[j] - hasta[i];
            const double d = std::log(grupos[g].largo() / s) - ritmo;
            return s * d * d;
        };
        // As placed: each word in the piece that holds its middle.
        std::vector<size_t> actual(n);
        for (size_t k = 0; k < n; ++k) {
            const double medio = (palabras[desde + k].t0 + palabras[desde + k].t1) / 2;
            size_t g = 0;
            while (g + 1 < m && medio >= grupos[g + 1].desde) ++g;
            actual[k] = g;
        }
        double coste_actual = 0;
        bool completo = true;
        for (size_t g = 0, i = 0; g < m; ++g) {
            size_t j = i;
            while (j < n && actual[j] == g) ++j;
            if (j == i)
                completo = false;
            else
                coste_actual += coste(g, i, j);
            i = j;
        }
        // Whether the k-th word of the stretch has less time than its sounds take.
        const auto corta = [&](size_t k) {
            const double largo = palabras[desde + k].t1 - palabras[desde + k].t0;
            return std::log((hasta[k + 1] - hasta[k]) * segundos_por_sonido /
                            std::max(largo, 1e-3)) > holgura_de_ritmo;
        };
        // Whether the k-th word of the stretch has more than twice the time its sounds take: drawn
        // out over the voice of the words said after it.
        const auto estirada = [&](size_t k) {
            const double largo = palabras[desde + k].t1 - palabras[desde + k].t0;
            return std::log(largo / ((hasta[k + 1] - hasta[k]) * segundos_por_sonido)) >
                   std::numbers::ln2;
        };
        // Whether the alignment ran the k-th word of the stretch, which no mark closes, on over a
        // gap and further into the piece `siguiente` than a gap lasts, in more than twice the time
        // its sounds take: the words said after it came a piece late. A word that closes a clause
        // runs on into the pause after it whatever the words after it did.
        const auto arrastrada = [&](size_t k, const Tramo& siguiente) {
            const proyecto::Palabra& palabra = palabras[desde + k];
            const double fin = crudas[desde + k];
            return !cerrada(palabra.texto) && fin - siguiente.desde > hueco_entre_palabras &&
                   std::log((fin - palabra.t0) /
                            ((hasta[k + 1] - hasta[k]) * segundos_por_sonido)) > std::numbers::ln2;
        };
        // Lateness shows as voice at the start of a piece that no word as placed holds, or as
        // words piled at its start: where the alignment ran the word before on into the piece,
        // the word before left too little time, was drawn out over its own piece, or was run on
        // far into this one, the words said there having come a piece late with it; or the first
        // word placed on the piece has too little, with the words after it piled on its end, the
        // word before having taken its voice.
        const auto es_tarde = [&](size_t g) {
            const Tramo& grupo = grupos[g];
            const auto primera = std::find_if(
                palabras.begin() + static_cast<std::ptrdiff_t>(desde),
                palabras.begin() + static_cast<std::ptrdiff_t>(b),
                [&](const proyecto::Palabra& palabra) { return palabra.t1 > grupo.desde; });
            if (primera == palabras.begin() + static_cast<std::ptrdiff_t>(b) ||
                primera == palabras.begin() + static_cast<std::ptrdiff_t>(desde) ||
                primera->t0 < grupos[g - 1].hasta)
                return false;
            const auto k = static_cast<size_t>(primera - palabras.begin()) - desde;
            if (crudas[desde + k - 1] <= grupo.desde) return false;
            if (arrastrada(k - 1, grupo)) return true;
            if (primera->t0 - grupo.desde >= hueco_entre_palabras)
                return corta(k - 1) || estirada(k - 1);
            // Crowded: the word before left the end of its own piece to no word, and the words
            // placed on this one take more voice than it has.
            size_t fin = k;
            while (fin < n && actual[fin] == g) ++fin;
            if (grupos[g - 1].hasta - palabras[desde + k - 1].t1 >= hueco_entre_palabras &&
                std::log((hasta[fin] - hasta[k]) * segundos_por_sonido / grupo.largo()) >
                    holgura_de_ritmo)
                return true;
            // Piled: the alignment gave the word after it no time of its own, at its end.
            const bool apiladas = k + 1 < n && crudas[desde + k + 1] <= crudas[desde + k];
            return !ruido_cercano && apiladas && corta(k);
        };
        std::vector<bool> tardes(m, false);
        for (size_t g = 1; g < m; ++g) tardes[g] = es_tarde(g);
        const auto tarde = std::ranges::find(tardes, true);
        if (tarde == tardes.end()) continue;
        // A piece that no word as placed holds is the lateness at its worst: the words after it
        // all came a piece late. But not where the word before, at the time its sounds take,
        // reaches it: that is the word's own voice, which the quiet around it cut short. Any
        // other piece left to no word is a sound that was not written.
        const auto tarde_sin_palabra = [&](size_t g, size_t i) {  // i: the first word after it
            return tardes[g] && i > 0 &&
                   palabras[desde + i - 1].t0 + (hasta[i] - hasta[i - 1]) * segundos_por_sonido <
                       grupos[g].desde;
        };
        if (!completo) {
            completo = !ruido_cercano;
            for (size_t g = 0, i = 0; g < m; ++g) {
                const size_t j = i;
                while (i < n && actual[i] == g) ++i;
                if (i == j) completo = completo && tarde_sin_palabra(g, i);
            }
            if (!completo) continue;
            coste_actual = std::numeric_limits<double>::infinity();
        }
        // The words before the piece that the late words left are where they were.
        const auto fijos = static_cast<size_t>(tarde - tardes.begin()) - 1;
        constexpr double infinito = std::numeric_limits<double>::infinity();
        std::vector<std::vector<double>> mejor(m + 1, std::vector<double>(n + 1, infinito));
        std::vector<std::vector<size_t>> de(m + 1, std::vector<size_t>(n + 1, 0));
        mejor[0][0] = 0;
        // Words go back at most one piece, from a piece whose start they leave to no word, or
        // into one whose own words all went back. Where the lateness shows at the starts of two
        // pieces in a row, it has not worn off by the second: the words said on it came late
        // onto the piece after it, and go back into it. Near noise, lateness shown at a piece's
        // start may be the noise's.
        const auto seguida = [&](size_t g) {
            return !ruido_cercano && g > 0 && tardes[g - 1] && tardes[g];
        };
        const auto puede = [&](size_t g, size_t i, size_t j) {
            if (actual[i] < g || actual[j - 1] > g + 1) return false;
            if (g < fijos) return actual[i] == g && actual[j - 1] == g;
            return actual[j - 1] == g || tardes[g + 1] || seguida(g) || actual[i] > g;
        };
        for (size_t g = 0; g < m; ++g) {
            for (size_t j = g + 1; j <= n; ++j) {
                for (size_t i = g; i < j; ++i) {
                    if (!puede(g, i, j)) continue;
                    if (const double c = mejor[g][i] + coste(g, i, j); c < mejor[g + 1][j])
                        mejor[g + 1][j] = c, de[g + 1][j] = i;
                }
            }
        }
        if (!std::isfinite(mejor[m][n]) || coste_actual / hasta[n] < desigual ||
            mejor[m][n] > mejora * coste_actual)
            continue;
        std::vector<size_t> primeras(m + 1, n);  // the first word of each piece
        for (size_t g = m, j = n; g > 0; --g) {
            const size_t i = de[g][j];
            primeras[g - 1] = i;
            j = i;
        }
        // A piece that takes words from the next one shares its end with its last word left
        // that has the time its sounds take, or all of itself when none of its own words are
        // left; the words left where they were keep their times. Words that this would squeeze
        // even so, at the speaker's pace, stay as they were placed: the pace does not tell where
        // they were said.
        struct Reparto {
            size_t desde, hasta;
            double t0, t1;
        };
        std::vector<Reparto> repartos;
        std::vector<size_t> vueltas;  // pieces whose first words went back
        bool apretado = false;
        for (size_t g = 0; g < m; ++g) {
            const size_t i = primeras[g];
            const size_t j = primeras[g + 1];
            if (i == j) continue;
            if (actual[j - 1] == g) {
                if (i > 0 && actual[i - 1] == g) vueltas.push_back(g);
                continue;
            }
            size_t comparte = i;
            while (comparte < j && actual[comparte] == g) ++comparte;
            if (comparte > i) --comparte;
            while (comparte > i && corta(comparte)) --comparte;
            const auto desde_la = [&](size_t k) {
                return k == i
                           ? grupos[g].desde
                           : std::clamp(palabras[desde + k].t0, grupos[g].desde, grupos[g].hasta);
            };
            // The alignment that came late over the gap came late on the words before it too,
            // and left them more time than they took: where the words brought back have too
            // little room after the last word left, the piece's own words before that share it
            // too, as far back as gives them all room at the speaker's pace.
            const auto aprieta = [&](size_t k) {
                return std::log((hasta[j] - hasta[k]) * paso_del_tramo /
                                (grupos[g].hasta - desde_la(k))) > holgura_de_ritmo;
            };
            while (!ruido_cercano && comparte > i && aprieta(comparte)) --comparte;
            repartos.push_back({comparte, j, desde_la(comparte), grupos[g].hasta});
            apretado = apretado || aprieta(comparte);
        }
        if (apretado) continue;
        for (const Reparto& reparto : repartos)
            repartir_entre(palabras.subspan(desde + reparto.desde, reparto.hasta - reparto.desde),
                           reparto.t0, reparto.t1);
        for (const size_t g : vueltas)
            palabras[desde + primeras[g]].t0 =
                std::min(palabras[desde + primeras[g]].t0, grupos[g].desde);
    }
}

}  // namespace tovel::voz::en_tramos
