#include "voz/voz_de_palabras.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string_view>
#include <vector>

#include "base/texto.hpp"
#include "voz/abre_en_su_voz.hpp"
#include "voz/clausulas_dichas_otra_vez.hpp"
#include "voz/habla.hpp"
#include "voz/ultima_vez_apilada.hpp"
#include "voz/voz_en_tramos.hpp"

namespace tovel::voz {
namespace {

using clausulas::alargamiento;
using clausulas::sonidos_de;
using en_tramos::holgura_de_ritmo;
using en_tramos::hueco_entre_palabras;
using en_tramos::inicios_dichos;
using en_tramos::Nivel;
using en_tramos::palabra_minima;
using en_tramos::pausa;
using en_tramos::pausa_entre_frases;
using en_tramos::repartir;
using en_tramos::repartir_entre;
using en_tramos::salto;
using en_tramos::segundos_por_sonido;
using en_tramos::silaba;
using en_tramos::sonidos;
using en_tramos::termina_frase;
/// How much longer than its sounds take a word may be drawn out.
constexpr double alargamiento_maximo = 2.5;

/// Whether another stretch than the `suyo`th lies nearer `t`.
bool en_otro(std::span<const en_tramos::Tramo> tramos, size_t suyo, double t) {
    for (size_t i = 0; i < tramos.size(); ++i)
        if (i != suyo && tramos[i].distancia(t) < tramos[suyo].distancia(t)) return true;
    return false;
}

/// Brings each word that the alignment placed on the voice of another stretch into its own: the
/// first words of a stretch share its start with the first word left where it was, the last
/// ones its end with the last word left where it was.
void llevar_a_sus_tramos(std::span<proyecto::Palabra> palabras, std::span<const double> inicios,
                         std::span<const size_t> suyo, std::span<const en_tramos::Tramo> tramos) {
    for (size_t i = 0; i < palabras.size();) {
        size_t fin = i;
        while (fin < palabras.size() && suyo[fin] == suyo[i]) ++fin;
        if (suyo[i] >= tramos.size()) {
            i = fin;
            continue;
        }
        const en_tramos::Tramo& tramo = tramos[suyo[i]];
        // Where the alignment says it was said, or where it placed the word, lies nearer another
        // stretch: within its voice, or in the pause after it, as a word piled where a word run
        // on across that voice ends.
        const auto fuera = [&](size_t k) {
            return en_otro(tramos, suyo[k], inicios[k]) || en_otro(tramos, suyo[k], palabras[k].t0);
        };
        size_t primera = i;
        while (primera < fin && fuera(primera)) ++primera;
        size_t ultima = fin;
        while (ultima > primera && fuera(ultima - 1)) --ultima;
        const auto grupo = std::span(palabras);
        // Words piled with no time at the start of the stretch's words that say again the words
        // before them, on the stretch before, which the alignment began on this stretch's voice,
        // were pushed late by those: like words placed out of it, they share the voice from the
        // stretch's start with the first word that has a length.
        size_t apiladas = i;
        while (apiladas < fin && palabras[apiladas].t1 <= palabras[apiladas].t0) ++apiladas;
        const size_t dichas = apiladas - i;
        if (i >= dichas && dichas >= clausulas::dichas_minimas && apiladas < fin &&
            suyo[i - 1] < suyo[i] && inicios[i - 1] >= tramo.desde &&
            clausulas::dichas_otra_vez(palabras, i, dichas))
            primera = std::max(primera, apiladas);
        if (primera == fin) {
            repartir_entre(grupo.subspan(i, fin - i), tramo.desde, tramo.hasta);
        } else {
            if (primera > i) {
                repartir_entre(grupo.subspan(i, primera + 1 - i), tramo.desde,
                               std::clamp(palabras[primera].t1, tramo.desde, tramo.hasta));
            }
            if (ultima < fin) {
                // The last word left in place, when the recogniser gave it less time than its
                // sounds take at a pace, was said on voice that the word before it took: that
                // one shares the end too. So was it when the recogniser started it too late for
                // it and the words brought back to say theirs before the stretch ends, where
                // those have a length of their own; words piled on it were said with it.
                const auto apretadas = [&](size_t k, size_t hasta, double t1) {
                    double esperado = 0;
                    for (size_t m = k; m < hasta; ++m)
                        esperado +=
                            static_cast<double>(std::max<size_t>(sonidos(palabras[m].texto), 1)) *
                            segundos_por_sonido;
                    return std::log(esperado / std::max(t1 - palabras[k].t0, 1e-3)) >
                           holgura_de_ritmo;
                };
                const bool con_largo = std::all_of(
                    palabras.begin() + static_cast<std::ptrdiff_t>(ultima),
                    palabras.begin() + static_cast<std::ptrdiff_t>(fin),
                    [](const proyecto::Palabra& palabra) { return palabra.t1 > palabra.t0; });
                size_t desde = ultima - 1;
                // Not back to a word that already shares the start.
                const size_t tope = primera > i ? primera + 1 : primera;
                if (desde > tope && con_largo && apretadas(desde, fin, tramo.hasta)) --desde;
                while (desde > tope && apretadas(desde, desde + 1, palabras[desde].t1)) --desde;
                repartir_entre(grupo.subspan(desde, fin - desde),
                               std::clamp(palabras[desde].t0, tramo.desde, tramo.hasta),
                               tramo.hasta);
            }
        }
        i = fin;
    }
}

/// Words said one right after another, of which some still last no time, share their time again:
/// each a little, and the rest in proportion to their sounds.
void repartir_seguidas(std::span<proyecto::Palabra> palabras, std::span<const size_t> suyo,
                       const Silencios& voz) {
    constexpr double parte_minima = 0.03;
    for (size_t desde = 0; desde < palabras.size();) {
        size_t hasta = desde + 1;
        bool corta = palabras[desde].t1 - palabras[desde].t0 < palabra_minima;
        while (hasta < palabras.size() && suyo[hasta] == suyo[desde] &&
               palabras[hasta].t0 - palabras[hasta - 1].t1 < 0.001) {
            corta = corta || palabras[hasta].t1 - palabras[hasta].t0 < palabra_minima;
            ++hasta;
        }
        if (corta && hasta - desde > 1) {
            const auto grupo = std::span(palabras).subspan(desde, hasta - desde);
            const double t0 = grupo.front().t0;
            double t1 = grupo.back().t1;
            // Voice that goes on from them, or comes back after them within a stop's closure,
            // and that no word holds up to the next one, is theirs too: the alignment left them
            // only the closure.
            if (hasta < palabras.size() && suyo[hasta] == suyo[desde] && palabras[hasta].t0 > t1) {
                const auto despues =
                    silencios::tramos_de_voz(voz, t1, palabras[hasta].t0, hueco_entre_palabras);
                if (!despues.empty() && despues.front().desde - t1 < hueco_entre_palabras)
                    t1 = std::min(palabras[hasta].t0, despues.front().hasta);
            }
            const double largo = t1 - t0;
            const double minimo = std::min(parte_minima, largo / static_cast<double>(grupo.size()));
            double total = 0;
            for (const auto& palabra : grupo)
                total += static_cast<double>(std::max<size_t>(sonidos(palabra.texto), 1));
            const double resto = largo - minimo * static_cast<double>(grupo.size());
            double t = t0;
            for (auto& palabra : grupo) {
                palabra.t0 = t;
                t += minimo + resto *
                                  static_cast<double>(std::max<size_t>(sonidos(palabra.texto), 1)) /
                                  total;
                palabra.t1 = t;
            }
        }
        desde = hasta;
    }
}

/// A word given no time where the voice runs on takes some from the words beside it in its
/// stretch: up to the middle of the next one, then back to the middle of the one before; alone in
/// its stretch, it takes the stretch.
void dar_tiempo_a_las_cortas(std::span<proyecto::Palabra> palabras, std::span<const size_t> suyo,
                             std::span<const en_tramos::Tramo> tramos, const Silencios& voz) {
    for (size_t k = 0; k < palabras.size(); ++k) {
        auto& palabra = palabras[k];
        if (suyo[k] >= tramos.size()) continue;
        // A phrase written to end with the last word of a stretch ends with its voice, which a
        // long sound may break up a little before in the highs.
        if ((k + 1 == palabras.size() || suyo[k + 1] != suyo[k]) &&
            en_tramos::cerrada(palabra.texto)) {
            const double largo_maximo =
                alargamiento_maximo *
                static_cast<double>(std::max<size_t>(sonidos(palabra.texto), 1)) *
                segundos_por_sonido;
            double hasta = std::min(tramos[suyo[k]].hasta, palabra.t0 + largo_maximo);
            // But not past a quiet longer than any within a word, after voice of its own: a
            // pause a little short of parting the stretch leaves after it a breath or a filler
            // that the recogniser did not write. The longest quiet within a word is a stop's
            // closure, one sound, drawn out to twice its length at the slowest pace of speech. A
            // word given no time there has no voice of its own before that quiet, and may be the
            // sound after it. Only where the take's noise lies far under the threshold: nearer,
            // it hides a word's weak sounds, a hiss or a stop's release, and the quiet within
            // the word lasts longer.
            constexpr double cierre_mas_lento = 2 * segundos_por_sonido;
            constexpr double sonidos_debiles_db = 20;  // how far under the threshold they may lie
            if (voz.umbral_db - voz.ruido_db > sonidos_debiles_db &&
                palabra.t1 - palabra.t0 >= palabra_minima) {
                if (const auto seguida =
                        silencios::voz_seguida(voz, palabra.t0, palabra.t1, cierre_mas_lento))
                    hasta = std::min(hasta, seguida->hasta);
            }
            palabra.t1 = std::max(palabra.t1, hasta);
        }
        if (palabra.t1 - palabra.t0 >= palabra_minima) continue;
        const en_tramos::Tramo& tramo = tramos[suyo[k]];
        const double largo = static_cast<double>(std::max<size_t>(sonidos(palabra.texto), 1)) *
                             segundos_por_sonido / 2;
        const bool siguiente = k + 1 < palabras.size() && suyo[k + 1] == suyo[k];
        const bool anterior = k > 0 && suyo[k - 1] == suyo[k];
        // Where the voice that goes on from its start stops for longer than a gap within a word.
        const auto seguida = silencios::voz_seguida(
            voz, palabra.t0, palabra.t0 + hueco_entre_palabras, hueco_entre_palabras);
        const double tope =
            std::min(siguiente ? (palabras[k + 1].t0 + palabras[k + 1].t1) / 2 : tramo.hasta,
                     seguida ? seguida->hasta : palabra.t0);
        palabra.t1 = std::max(palabra.t1, std::min(palabra.t0 + largo, tope));
        const double suelo = anterior ? (palabras[k - 1].t0 + palabras[k - 1].t1) / 2 : tramo.desde;
        // Alone in its stretch, the word was all of its voice.
        palabra.t0 =
            std::min(palabra.t0,
                     !anterior && !siguiente ? tramo.desde : std::max(palabra.t1 - largo, suelo));
        if (siguiente) palabras[k + 1].t0 = std::max(palabras[k + 1].t0, palabra.t1);
        if (anterior) palabras[k - 1].t1 = std::min(palabras[k - 1].t1, palabra.t0);
    }
}

/// The speaker's pace: that of the middle stretch, by the voice of each for the sounds of the
/// words it holds, as a stretch that holds voice that was not written is slower; within what is
/// still speech.
double paso_del_hablante(std::span<const proyecto::Palabra> palabras, std::span<const size_t> suyo,
                         std::span<const en_tramos::Tramo> tramos) {
    std::vector<double> pasos;
    for (size_t a = 0; a < palabras.size();) {
        size_t b = a;
        double total = 0;
        for (; b < palabras.size() && suyo[b] == suyo[a]; ++b) total += sonidos_de(palabras[b]);
        if (suyo[a] < tramos.size()) pasos.push_back(tramos[suyo[a]].largo() / total);
        a = b;
    }
    if (pasos.empty()) return segundos_por_sonido;
    const auto medio = pasos.begin() + static_cast<std::ptrdiff_t>(pasos.size() / 2);
    std::ranges::nth_element(pasos, medio);
    return std::clamp(*medio, segundos_por_sonido / 2, 2 * segundos_por_sonido);
}

/// However drawn out, a word lasts no longer than twice what its sounds take at the speaker's
/// pace `paso`, nor than a phrase's last word drawn out at an ordinary pace or a filler held on
/// its own: the recogniser that runs a word on over the voice of the words that it heard late, or
/// did not write, gives it voice that is not its own. The voice past that is left to no word.
void acotar_a_sus_sonidos(std::span<proyecto::Palabra> palabras, std::span<const size_t> suyo,
                          std::span<const en_tramos::Tramo> tramos, double paso) {
    constexpr double sostenido = 1.2;  // the longest that a filler is held
    for (size_t k = 0; k < palabras.size(); ++k) {
        if (suyo[k] >= tramos.size()) continue;
        auto& palabra = palabras[k];
        const double largo =
            std::max({alargamiento * sonidos_de(palabra) * paso,
                      alargamiento_maximo * sonidos_de(palabra) * segundos_por_sonido, sostenido});
        palabra.t1 = std::min(palabra.t1, palabra.t0 + largo);
    }
}

/// `libre` is where the word before it ends.
void ajustar(proyecto::Palabra& palabra, const Nivel& nivel, double libre) {
    const size_t empieza = nivel.ventana_en(palabra.t0);
    const size_t hasta = nivel.ventana_en(palabra.t1);
    size_t desde = empieza;
    while (desde <= hasta && !nivel.suena(desde)) ++desde;
    size_t antes = empieza;
    while (antes > 0 && !nivel.suena(antes)) --antes;
    const auto fin_de = [](size_t ventana_sonora) {
        return static_cast<double>(ventana_sonora) * salto + en_tramos::ventana;
    };
    // Aligned by the text, a start comes late rather than early: from a pause, the voice just
    // before it is the word's when it is nearer than the voice after it.
    if (desde != empieza && nivel.suena(antes) && empieza - antes <= desde - empieza) {
        palabra.t0 = palabra.t1 = std::min(fin_de(antes), palabra.t0);
        return;
    }
    if (desde > hasta) return;

    const auto largo_hueco = static_cast<size_t>(std::lround(hueco_entre_palabras / salto));
    // After a pause, a start within the voice comes back to where that voice begins.
    size_t primera = desde;
    for (size_t i = desde, callada = 0; i > 0 && callada < largo_hueco;) {
        if (nivel.suena(--i)) {
            primera = i;
            callada = 0;
        } else {
            ++callada;
        }
    }
    const double comienzo = static_cast<double>(primera) * salto;
    size_t ultima = desde;
    for (size_t i = desde, callada = 0; i <= hasta; ++i) {
        if (nivel.suena(i)) {
            ultima = i;
            callada = 0;
        } else if (++callada >= largo_hueco) {
            break;
        }
    }
    palabra.t0 = std::max(palabra.t0, static_cast<double>(desde) * salto);
    palabra.t1 = std::clamp(fin_de(ultima), palabra.t0, palabra.t1);
    if (desde == empieza && comienzo - libre >= pausa) palabra.t0 = std::min(palabra.t0, comienzo);
}

/// Whether `t` lies in a pause, where the alignment finds its place again.
bool en_pausa(const Nivel& nivel, double t) {
    const size_t i = nivel.ventana_en(t);
    if (nivel.suena(i)) return false;
    size_t desde = i;
    size_t hasta = i;
    while (desde > 0 && !nivel.suena(desde - 1)) --desde;
    while (hasta + 1 < nivel.db.size() && !nivel.suena(hasta + 1)) ++hasta;
    return static_cast<double>(hasta - desde) * salto >= pausa;
}

/// Where lasting voice begins that the alignment gave to no word, between `desde` and `hasta`,
/// when the word before, which ends at `fin`, does not reach it and no pause lies between.
std::optional<double> voz_sin_palabra(const Nivel& nivel, double fin, double desde, double hasta) {
    if (hasta <= desde) return std::nullopt;
    const auto largo = static_cast<size_t>(std::lround(hueco_entre_palabras / salto));
    const size_t ultima = nivel.ventana_en(hasta);
    for (size_t i = nivel.ventana_en(std::max(desde, fin)); i < ultima;) {
        if (!nivel.suena(i)) {
            ++i;
            continue;
        }
        size_t comienzo = i;
        while (comienzo > 0 && nivel.suena(comienzo - 1)) --comienzo;
        while (i < nivel.db.size() && nivel.suena(i)) ++i;
        const double t = static_cast<double>(comienzo) * salto;
        if (t <= fin || t - fin >= pausa) return std::nullopt;
        // A breath or a click is not a word.
        if (i - comienzo >= largo) return t;
    }
    return std::nullopt;
}

/// A sound held on its own: where it stops, and where the voice comes back after it.
struct Titubeo {
    double hasta;
    double vuelve;
};

/// Whether the voice from `desde` is a sound held on its own: even in its whole level `todo` for
/// longer than a gap within a word, then such a gap, then voice again. A word rises and falls with
/// its sounds; a held vowel or hum does not.
std::optional<Titubeo> titubeo_desde(const Nivel& nivel, std::span<const float> todo,
                                     double desde) {
    constexpr double desigualdad_maxima = 3;  // dB about its mean, in the middle of the sound
    const auto largo_hueco = static_cast<size_t>(std::lround(hueco_entre_palabras / salto));
    const auto primera = static_cast<size_t>(std::lround(desde / salto));
    size_t ultima = primera;
    while (ultima < nivel.db.size() && nivel.suena(ultima)) ++ultima;
    size_t vuelve = ultima;
    while (vuelve < nivel.db.size() && !nivel.suena(vuelve)) ++vuelve;
    if (ultima - primera < largo_hueco || vuelve - ultima < largo_hueco ||
        vuelve == nivel.db.size() || todo.size() < ultima)
        return std::nullopt;
    // The middle, away from the onset and the fall.
    const size_t borde = (ultima - primera) / 5;
    const auto medio = todo.subspan(primera + borde, ultima - primera - 2 * borde);
    double media = 0;
    for (const float db : medio) media += db;
    media /= static_cast<double>(medio.size());
    double varianza = 0;
    for (const float db : medio) varianza += (db - media) * (db - media);
    if (std::sqrt(varianza / static_cast<double>(medio.size())) > desigualdad_maxima)
        return std::nullopt;
    return Titubeo{.hasta = static_cast<double>(ultima - 1) * salto + en_tramos::ventana,
                   .vuelve = static_cast<double>(vuelve) * salto};
}

/// Whether a word of `sonidos` that the alignment ends at `fin` has room for them in the voice
/// that comes back after the held sound.
bool cabe_tras(const Titubeo& titubeo, double fin, size_t sonidos) {
    return fin - titubeo.vuelve >=
           static_cast<double>(std::max<size_t>(sonidos, 1)) * segundos_por_sonido;
}

/// The hesitation that the alignment wrote as the word `i`, with no length, at the start of its
/// stretch, takes the sound alone before that stretch, up to `hasta`; the voice it leaves at the
/// start of its stretch is the next word's. The words from `primera` up to it, slid onto that
/// sound, end the phrase before, sharing its end with the word before them.
void dar_su_sonido(std::span<proyecto::Palabra> palabras, std::span<size_t> suyo,
                   std::span<const en_tramos::Tramo> tramos, size_t primera, size_t i,
                   double hasta) {
    const size_t t = suyo[i];
    if (primera < i) {
        const en_tramos::Tramo& frase = tramos[suyo[primera - 1]];
        for (size_t k = primera; k < i; ++k) suyo[k] = suyo[primera - 1];
        repartir_entre(palabras.subspan(primera - 1, i - primera + 1),
                       std::clamp(palabras[primera - 1].t0, frase.desde, frase.hasta), frase.hasta);
    }
    palabras[i].t0 = tramos[t - 1].desde;
    palabras[i].t1 = hasta;
    suyo[i] = t - 1;
    if (i + 1 < palabras.size() && suyo[i + 1] == t)
        palabras[i + 1].t0 = std::min(palabras[i + 1].t0, tramos[t].desde);
}

/// A word that the alignment gives no length at the start of a stretch, just after a stretch that
/// no word was given and that is one sound held on its own: the recogniser wrote the hesitation,
/// but where the voice after it begins. The word takes the held sound, and the voice it leaves at
/// the start of its stretch is the next word's. So it is when the held sound was given only the
/// word before, which the alignment started in the pause before that sound, rather than on it:
/// that word ends the phrase before the pause, and shares its end with the word before it.
void llevar_a_su_titubeo(std::span<proyecto::Palabra> palabras, std::span<const double> inicios,
                         std::span<size_t> suyo, std::span<const en_tramos::Tramo> tramos,
                         const Nivel& nivel, std::span<const float> todo) {
    for (size_t i = 0; i < palabras.size(); ++i) {
        auto& palabra = palabras[i];
        const size_t t = suyo[i];
        if (palabra.t1 > palabra.t0 || t == 0 || t >= tramos.size()) continue;
        const bool desplazada = i > 1 && suyo[i - 1] == t - 1 && suyo[i - 2] < t - 1 &&
                                inicios[i - 1] < tramos[t - 1].desde &&
                                inicios[i - 1] > tramos[suyo[i - 2]].hasta;
        if (i > 0 && suyo[i - 1] >= t - 1 && !desplazada) continue;
        const en_tramos::Tramo& antes = tramos[t - 1];
        auto titubeo = titubeo_desde(nivel, todo, antes.desde);
        // Not held evenly, a sound alone between pauses that is too short for more than two
        // syllables and that no word was given is the hesitation too, where the word given no
        // length is written at the very start of the voice after it.
        if (!titubeo && !desplazada && antes.largo() >= hueco_entre_palabras &&
            antes.largo() <= 2 * silaba && palabra.t0 - tramos[t].desde < pausa_entre_frases)
            titubeo = Titubeo{.hasta = antes.hasta, .vuelve = tramos[t].desde};
        if (!titubeo || titubeo->vuelve < tramos[t].desde) continue;
        dar_su_sonido(palabras, suyo, tramos, desplazada ? i - 1 : i, i, titubeo->hasta);
    }
}

/// A word that the alignment gives no time at the start of a stretch, where the word after it
/// starts, has a pause before it rather than a word to share with: where the next word's time
/// holds a gap between words within their stretch, the voice before the gap is the first word's
/// and the voice after it the next word's. A sound past the stretch's end, a tap in the pause
/// after it, is no word's voice.
void partir_en_su_hueco(std::span<proyecto::Palabra> palabras, std::span<const size_t> suyo,
                        std::span<const en_tramos::Tramo> tramos, const Nivel& nivel) {
    for (size_t k = 0; k + 1 < palabras.size(); ++k) {
        auto& primera = palabras[k];
        auto& siguiente = palabras[k + 1];
        if (primera.t1 > primera.t0 || siguiente.t0 != primera.t0 || suyo[k] != suyo[k + 1] ||
            (k > 0 && suyo[k - 1] == suyo[k]))
            continue;
        const double hasta =
            suyo[k] < tramos.size() ? std::min(siguiente.t1, tramos[suyo[k]].hasta) : siguiente.t1;
        if (const auto hueco = primer_hueco(nivel, siguiente.t0, hasta)) {
            primera.t1 = hueco->desde;
            siguiente.t0 = hueco->hasta;
        }
    }
}

/// Whether the words from the `i`th say again, each as it was written, those from the
/// `primera`th up to it, with no sentence ended between: as the recogniser writes a start given
/// up and said again, not a word heard a letter apart, as a hesitation written as a word may be.
bool dicha_otra_vez_tal_cual(std::span<const proyecto::Palabra> palabras, size_t primera,
                             size_t i) {
    const size_t n = i - primera;
    if (n == 0 || i + n > palabras.size() || termina_frase(palabras[i - 1].texto)) return false;
    for (size_t m = 0; m < n; ++m)
        if (limpieza::normalizar(palabras[primera + m].texto) !=
            limpieza::normalizar(palabras[i + m].texto))
            return false;
    return true;
}

/// A word that the alignment gives no length, not said with the word before, at the start of a
/// stretch's words, just after a short sound alone between pauses that holds a word or two
/// brought from the end of the phrase before: the recogniser wrote the hesitation where the voice
/// after it begins, and slid the last words of that phrase one stretch late, onto the sound and
/// the start of the voice after it. Those words end the phrase before, sharing its end with the
/// word before them, and the hesitation takes the sound. Words on the sound that say again, word
/// for word, the ones just before them are a retake of those, said on it, and stay; so do words
/// on the sound that the word with no length and those after it say again, word for word: a
/// start given up on the sound and said again after the pause.
void devolver_lo_corrido(std::span<proyecto::Palabra> palabras, std::span<size_t> suyo,
                         std::span<const en_tramos::Tramo> tramos) {
    constexpr size_t corridas_maximas = 2;  // what such a sound and the start after it hold
    for (size_t i = 1; i < palabras.size(); ++i) {
        const size_t t = suyo[i];
        if (palabras[i].t1 > palabras[i].t0 || t < 2 || t >= tramos.size()) continue;
        const en_tramos::Tramo& sonido = tramos[t - 1];
        // Piled where the word before ends, it was said with that word, unless that one lies in
        // the quiet after the sound, where nothing was said.
        if (palabras[i].t0 == palabras[i - 1].t1 &&
            (palabras[i - 1].t0 <= sonido.hasta || palabras[i - 1].t0 >= tramos[t].desde))
            continue;
        if (sonido.largo() < hueco_entre_palabras || sonido.largo() > 2 * silaba) continue;
        size_t primera = i;  // the first word slid
        while (primera > 0 && suyo[primera - 1] >= t - 1) --primera;
        // Words after the end of a sentence start the next one: none was slid from it.
        if (primera > 0 && termina_frase(palabras[primera - 1].texto)) continue;
        if (primera == 0 || primera == i || i - primera > corridas_maximas ||
            std::none_of(suyo.begin() + static_cast<std::ptrdiff_t>(primera),
                         suyo.begin() + static_cast<std::ptrdiff_t>(i),
                         [&](size_t tramo) { return tramo == t - 1; }) ||
            (primera >= i - primera &&
             clausulas::dichas_otra_vez(palabras, primera, i - primera)) ||
            dicha_otra_vez_tal_cual(palabras, primera, i))
            continue;
        // Slid, they run on past the sound: a word that the recogniser heard starting on it,
        // with none after it before the word with no length, was said there, as a hesitation
        // that it wrote, and the word with no length begins the next phrase. One that ends its
        // sentence there is the last of the phrase before, slid onto the sound all the same.
        if (!termina_frase(palabras[i - 1].texto) &&
            std::none_of(
                palabras.begin() + static_cast<std::ptrdiff_t>(primera),
                palabras.begin() + static_cast<std::ptrdiff_t>(i),
                [&](const proyecto::Palabra& palabra) { return palabra.t0 >= sonido.hasta; }))
            continue;
        dar_su_sonido(palabras, suyo, tramos, primera, i, sonido.hasta);
    }
}
}  // namespace

void ajustar_a_la_voz(proyecto::Transcripcion& transcripcion, const Silencios& voz,
                      const Progreso& progreso) {
    const auto& envolvente = voz.de_agudos ? voz.envolvente_agudos : voz.envolvente;
    auto& palabras = transcripcion.palabras;
    // Each pass goes over the words once: what is done is counted in words of passes.
    constexpr uint64_t pasadas = 9;
    const uint64_t n = std::max<uint64_t>(palabras.size(), 1);
    uint64_t pasada = 0;
    const auto hecha = [&] { informar(progreso, ++pasada * n, pasadas * n); };
    informar(progreso, 0, pasadas * n);
    if (envolvente.empty()) return informar(progreso, 1, 1);
    const Nivel nivel{envolvente, static_cast<float>(voz.umbral_db)};
    const std::vector<proyecto::Palabra> oidas(palabras.begin(), palabras.end());
    const auto tramos = en_tramos::sin_sonidos_de_ninguna_palabra(tramos_de_voz(nivel), nivel, voz);
    // Where the noise lies near the voice, its pauses do not part the sentences.
    if (!voz.ruido_cercano) anclar_frases(palabras, tramos);
    const auto inicios = inicios_dichos(palabras, tramos);
    auto suyo = tramo_de_cada_palabra(palabras, inicios, tramos, nivel, !voz.ruido_cercano);
    const double paso = paso_del_hablante(palabras, suyo, tramos);
    clausulas::traer_el_resto_de_la_frase(palabras, suyo, tramos, paso, !voz.ruido_cercano);
    clausulas::devolver_el_cierre(palabras, suyo, tramos, paso);
    en_tramos::devolver_el_cierre_oido_despues(palabras, suyo, tramos, paso);
    clausulas::juntar_el_comienzo_dejado(palabras, suyo, tramos, paso);
    clausulas::devolver_la_primera_vez(palabras, suyo, tramos, paso);
    clausulas::dejar_la_segunda_vez_a_solas(palabras, suyo, tramos, paso);
    // Where the noise lies near the voice, the pause after words said twice does not show.
    if (!voz.ruido_cercano) {
        clausulas::devolver_lo_dicho_otra_vez(palabras, suyo, tramos, paso);
        clausulas::devolver_lo_oido_tarde(palabras, suyo, tramos, paso);
    }
    hecha();
    llevar_a_sus_tramos(palabras, inicios, suyo, tramos);
    hecha();
    std::vector<double> crudas;  // where the alignment ends each word
    for (const auto& palabra : transcripcion.palabras) crudas.push_back(palabra.t1);
    llevar_a_su_titubeo(palabras, inicios, suyo, tramos, nivel, voz.envolvente);
    hecha();
    devolver_lo_corrido(palabras, suyo, tramos);
    hecha();
    partir_en_su_hueco(palabras, suyo, tramos, nivel);
    hecha();
    double antes = 0;
    for (size_t i = 0; i < palabras.size();) {
        informar(progreso, pasada * n + i, pasadas * n);
        // A punctuation mark has no sound, yet the alignment may give it the voice of the words
        // that follow, which then come late until the next stretch it gives to no word or the
        // next pause; after a shorter quiet, the words of the next stretch come no earlier
        // than where its voice begins. Lasting voice there that the word before does not reach
        // begins the next word.
        if (i > 0 && palabras[i].t0 > crudas[i - 1]) {
            const auto voz_libre =
                voz_sin_palabra(nivel, palabras[i - 1].t1, crudas[i - 1], palabras[i].t0);
            // Voice beyond a pause is another stretch's, not this word's.
            if (voz_libre && suyo[i] < tramos.size() &&
                tramos[suyo[i]].distancia(*voz_libre) == 0) {
                // A sound held on its own before the word, longer than a syllable, which the
                // alignment lets the word reach past, was not written: the word's voice is the
                // one after it. A short word said evenly before a stop's closure is no such sound.
                const auto titubeo = titubeo_desde(nivel, voz.envolvente, *voz_libre);
                const bool tras = titubeo && titubeo->hasta - *voz_libre > silaba &&
                                  cabe_tras(*titubeo, crudas[i], sonidos(palabras[i].texto));
                if (tras && titubeo->vuelve >= palabras[i].t0) {
                    palabras[i].t0 = titubeo->vuelve;
                    palabras[i].t1 = std::max(palabras[i].t1, titubeo->vuelve);
                } else {
                    double retraso = palabras[i].t0 - (tras ? titubeo->vuelve : *voz_libre);
                    for (size_t j = i; j < palabras.size(); ++j) {
                        if (j > i && suyo[j] != suyo[j - 1] && suyo[j] < tramos.size())
                            retraso = std::min(
                                retraso, std::max(0.0, palabras[j].t0 - tramos[suyo[j]].desde));
                        if (j > i && (palabras[j].t0 > crudas[j - 1] ||
                                      en_pausa(nivel, palabras[j].t0 - retraso)))
                            break;
                        // A word with no room there is the held sound itself. The words after
                        // it come back with it, but none that the alignment placed on the voice
                        // after the held sound goes back past where that voice begins.
                        const bool tras_el_titubeo =
                            j > i && titubeo && !tras && palabras[j].t0 >= titubeo->vuelve;
                        palabras[j].t0 -= retraso;
                        palabras[j].t1 -= retraso;
                        if (tras_el_titubeo) {
                            palabras[j].t0 = std::max(palabras[j].t0, titubeo->vuelve);
                            palabras[j].t1 = std::max(palabras[j].t1, palabras[j].t0);
                        }
                    }
                }
            }
        }
        // The decoder may give a word a long stretch and the words said within it none, all at
        // the moment where it ends, whether the next word starts there or a little later: they
        // share the time that the voice leaves the first.
        size_t fin = i + 1;
        while (fin < palabras.size() && palabras[fin].t1 <= palabras[fin].t0 &&
               palabras[fin].t0 == palabras[i].t1)
            ++fin;
        if (fin == palabras.size() || palabras[fin].t0 < palabras[i].t1) fin = i + 1;
        auto& palabra = palabras[i];
        // The alignment comes late: a word it puts in the quiet just after the stretch it was
        // said in, nearer than a pause between phrases, was said on it; so was one it puts
        // further on, with no pause, after a word of that stretch that it also put in the quiet.
        const bool en_su_tramo =
            suyo[i] < tramos.size() && palabra.t1 > tramos[suyo[i]].desde &&
            (palabra.t0 < tramos[suyo[i]].hasta + pausa_entre_frases ||
             (i > 0 && suyo[i - 1] == suyo[i] && crudas[i - 1] > tramos[suyo[i]].hasta &&
              palabra.t0 - crudas[i - 1] < pausa_entre_frases &&
              !en_otro(tramos, suyo[i], palabra.t0)));
        ajustar(palabra, nivel, i == 0 ? 0 : palabras[i - 1].t1);
        // Nor does the quiet around it take a word out of the stretch it was said in.
        if (en_su_tramo) {
            const en_tramos::Tramo& tramo = tramos[suyo[i]];
            palabra.t0 = std::clamp(palabra.t0, tramo.desde, tramo.hasta);
            palabra.t1 = std::clamp(palabra.t1, palabra.t0, tramo.hasta);
        }
        palabra.t0 = std::max(palabra.t0, antes);
        palabra.t1 = std::max(palabra.t1, palabra.t0);
        if (fin > i + 1) repartir(std::span(palabras).subspan(i, fin - i));
        antes = palabras[fin - 1].t0;
        i = fin;
    }
    hecha();
    dar_tiempo_a_las_cortas(palabras, suyo, tramos, voz);
    hecha();
    repartir_seguidas(palabras, suyo, voz);
    hecha();
    igualar_el_ritmo(palabras, suyo, tramos, nivel, crudas, voz.ruido_cercano);
    // Only where the whole level tells the voice: where the highs tell it, after noise
    // suppression or over a rumble, the words piled on the word before a gap stay where they lie.
    if (!voz.ruido_cercano && !voz.de_agudos) {
        en_tramos::llevar_lo_apilado_a_su_trozo(palabras, suyo, tramos, nivel, crudas);
        en_tramos::llevar_lo_que_espera_tras_el_hueco(palabras, suyo, tramos, nivel, crudas);
    }
    // Where the noise lies near the voice, its breaths do not show, nor the pause between two
    // tellings.
    if (!voz.ruido_cercano) {
        en_tramos::llevar_el_comienzo_a_su_voz(palabras, suyo, tramos, nivel, paso);
        clausulas::poner_la_primera_vez_tras_su_respiro(palabras, suyo, tramos, inicios, voz, paso);
        clausulas::repartir_lo_dicho_otra_vez(palabras, suyo, paso);
    }
    if (!voz.ruido_cercano)
        cerrar_las_clausulas_en_sus_huecos(palabras, suyo, tramos, nivel, oidas);
    acotar_a_sus_sonidos(palabras, suyo, tramos, paso);
    if (!voz.ruido_cercano) {
        en_tramos::devolver_el_final_apilado(palabras, suyo, tramos, paso);
        clausulas::devolver_la_penultima(palabras, oidas, nivel, paso);
        clausulas::repartir_las_tres_veces(palabras, oidas, suyo, nivel, paso);
    }
    // The dip where a tag starts shows in the whole level, not where the highs tell the voice.
    if (!voz.ruido_cercano && !voz.de_agudos)
        en_tramos::devolver_la_coletilla(palabras, suyo, tramos, voz);
    for (auto& segmento : transcripcion.segmentos) {
        if (segmento.cuantas == 0 ||
            segmento.primera + segmento.cuantas > transcripcion.palabras.size())
            continue;
        segmento.t0 = transcripcion.palabras[segmento.primera].t0;
        segmento.t1 = transcripcion.palabras[segmento.primera + segmento.cuantas - 1].t1;
    }
    hecha();
}

}  // namespace tovel::voz
