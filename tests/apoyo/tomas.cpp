/*
 * Loads spoken takes whose script is known, and scores cuts and transcripts against them.
 * `leer_toma_de` reads a JSON description and measures the quiet stretches of the clean recording,
 * which later keep pauses from counting as lost speech. Heard words are matched to phrases by a
 * minimum-edit alignment of words, refined by one of letters; `desvio_de_palabras` and
 * `cortes_de_mas` build on that matching. `puntuar` judges cuts by their overlap in time with the
 * phrases, and can first set aside fillers that the transcript lacks.
 */
#include "apoyo/tomas.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "apoyo/apoyo.hpp"
#include "apoyo/medios.hpp"
#include "apoyo/procesadores.hpp"
#include "base/json/json.hpp"
#include "base/texto.hpp"
#include "plataforma/archivos.hpp"

namespace tovel::apoyo {
namespace {

/// The folder that a checkout finds beside itself, as the continuous integration lays it out.
Resultado<Ruta> compartida(std::string_view dentro) {
#ifdef TOVEL_INSTRUMENTADO
    (void)dentro;
    return fallo(
        "skipped: the trained model is left to the optimised build, this one is "
        "instrumented and would take minutes over each take");
#else
    const Ruta ruta = en_fuentes("..") / "shared" / dentro;
    std::error_code error;
    if (!std::filesystem::exists(ruta, error))
        return fallo("skipped: {} is not there (it lies beside the source tree in CI)",
                     ruta.lexically_normal().string());
    return ruta.lexically_normal();
#endif
}

/// Marks in each phrase the stretches of at least 0.15 s, longer than a stop's closure, where the
/// clean recording stays 45 dB under its speech in every 10 ms.
void poner_calladas(std::vector<Pieza>& piezas, std::span<const float> muestras, int frecuencia) {
    // The samples in 10 ms, 480 at 48 kHz. A shorter remainder at the end gets no level.
    const auto paso = static_cast<size_t>(frecuencia / 100);
    std::vector<double> niveles;
    for (size_t i = 0; i + paso <= muestras.size(); i += paso)
        niveles.push_back(rms(muestras.subspan(i, paso)));
    // Windows at or below 0.001, which is -60 dB of full scale, are left out so that silence does
    // not pull down the estimate of how loud the speech is.
    std::vector<double> con_voz;
    for (const double nivel : niveles)
        if (nivel > 1e-3) con_voz.push_back(nivel);
    if (con_voz.empty()) return;
    // The ninth decile stands for the speech level: of 200 voiced windows, the one at index 180 in
    // rising order. It is less swayed by a single click than the maximum, and `nth_element` finds
    // it without a full sort.
    const auto decimo = con_voz.begin() + static_cast<std::ptrdiff_t>(con_voz.size() * 9 / 10);
    std::ranges::nth_element(con_voz, decimo);
    // 45 dB down is a factor of about 0.0056, so speech at 0.1 makes anything under 0.00056 quiet.
    const double callado = *decimo * std::pow(10.0, -45.0 / 20);
    for (Pieza& pieza : piezas) {
        // There are 100 windows to a second. A negative start is raised to 0 first, since
        // converting a negative double to an unsigned type is undefined.
        const auto desde = static_cast<size_t>(std::max(pieza.t0, 0.0) * 100);
        const auto hasta = std::min(static_cast<size_t>(pieza.t1 * 100), niveles.size());
        for (size_t i = desde; i < hasta;) {
            size_t j = i;
            while (j < hasta && niveles[j] < callado) ++j;
            // Fifteen windows are 0.15 s. Windows 120 to 138 become the stretch 1.20–1.38 s, in
            // the time of the take and not of the phrase.
            if (j - i >= 15) pieza.calladas.push_back({i / 100.0, j / 100.0});
            // Where the window is not quiet, `j` has stayed at `i`, and without the `i + 1` the
            // loop would never move on.
            i = std::max(j, i + 1);
        }
    }
}

double numero(const json::Valor& valor) {
    // What does not read as a number counts as 0, so a missing time does not make the loading
    // fail.
    return valor.real().value_or(0);
}

std::vector<Tramo> tramos(const json::Valor& lista) {
    std::vector<Tramo> leidos;
    for (const auto& tramo : lista.elementos())
        leidos.push_back({numero(tramo["t0"]), numero(tramo["t1"])});
    return leidos;
}

/// How far off in time pairing reference word `i` with heard word `j` is; 0 without times.
using Desfase = std::function<double(size_t i, size_t j)>;

/// For each word heard, the index of the reference word that it stands for, if any. Of the
/// alignments with the fewest edits, the one whose pairs lie nearest in time, where a repeated
/// phrase lets the words go with either telling.
std::vector<std::optional<size_t>> alinear(const std::vector<std::string>& referencia,
                                           const std::vector<std::string>& oidas,
                                           size_t* ediciones = nullptr,
                                           const Desfase& desfase = {}) {
    const size_t n = referencia.size();
    const size_t m = oidas.size();
    // Compared field by field in this order: the time only decides between paths with the same
    // number of edits.
    struct Coste {
        size_t ediciones = 0;
        double desfase = 0;
        auto operator<=>(const Coste&) const = default;
    };
    // How the best path enters a cell: `Pareja` uses up a word of both sides, `Falta` one of the
    // reference that was not heard, `Sobra` one heard that was not in the reference.
    enum class Paso : uint8_t { Pareja, Falta, Sobra };
    std::vector<std::vector<Coste>> coste(n + 1, std::vector<Coste>(m + 1));
    std::vector<std::vector<Paso>> paso(n + 1, std::vector<Paso>(m + 1, Paso::Pareja));
    for (size_t i = 1; i <= n; ++i) coste[i][0] = {i, 0}, paso[i][0] = Paso::Falta;
    for (size_t j = 1; j <= m; ++j) coste[0][j] = {j, 0}, paso[0][j] = Paso::Sobra;
    for (size_t i = 1; i <= n; ++i) {
        for (size_t j = 1; j <= m; ++j) {
            // Pairing two different words costs one edit, pairing equal ones none; the distance in
            // time is added in both cases.
            const Coste& antes = coste[i - 1][j - 1];
            Coste mejor{antes.ediciones + (referencia[i - 1] == oidas[j - 1] ? 0 : 1),
                        antes.desfase + (desfase ? desfase(i - 1, j - 1) : 0)};
            const Coste falta{coste[i - 1][j].ediciones + 1, coste[i - 1][j].desfase};
            const Coste sobra{coste[i][j - 1].ediciones + 1, coste[i][j - 1].desfase};
            // Both comparisons are strict, so a full tie keeps the pairing. For the reference "a
            // b" and "b" heard, pairing "b" with "b" costs the one edit of the missing "a", and
            // the result is {1}.
            if (sobra < mejor) mejor = sobra, paso[i][j] = Paso::Sobra;
            if (falta < mejor) mejor = falta, paso[i][j] = Paso::Falta;
            coste[i][j] = mejor;
        }
    }
    if (ediciones) *ediciones = coste[n][m].ediciones;

    std::vector<std::optional<size_t>> pareja(m);
    // Walks back from the last cell to the first. Column 0 holds only `Falta` and row 0 only
    // `Sobra` beyond the corner, so neither index passes below 0.
    for (size_t i = n, j = m; i > 0 || j > 0;) {
        switch (paso[i][j]) {
            // The two words paired may differ, so callers that need equality must compare them.
            case Paso::Pareja: pareja[--j] = --i; break;
            case Paso::Sobra: --j; break;
            case Paso::Falta: --i; break;
        }
    }
    return pareja;
}

/// The letters of each word, one text each, and the word each comes from.
std::pair<std::vector<std::string>, std::vector<size_t>> letras(
    std::span<const std::string> palabras, size_t desde, size_t hasta) {
    std::vector<std::string> todas;
    std::vector<size_t> de;
    for (size_t i = desde; i < hasta; ++i) {
        // Goes by characters and not bytes, as «ñ» and «ó» share their first byte in UTF-8 and
        // would seem to have half a letter in common.
        for (std::string_view resto = palabras[i]; !resto.empty();) {
            std::string letra;
            base::anadir_caracter(letra, base::tomar_caracter(resto));
            todas.push_back(std::move(letra));
            de.push_back(i);
        }
    }
    return {std::move(todas), std::move(de)};
}

/// The fewest edits pair a word misheard with whatever word said stands at its place, which may
/// be in the phrase before or after it: «semana basta» heard as «mandabasta» and «Cambiad» as «La
/// unidad» leave «basta» to «La». Between two words heard as they were said, each word heard
/// otherwise goes with the word said there whose letters it shares most, its own pairing kept
/// where it shares none.
void emparejar_por_letras(const std::vector<std::string>& referencia,
                          const std::vector<std::string>& oidas,
                          std::vector<std::optional<size_t>>& pareja, const Desfase& desfase) {
    // True for a word heard just as it was said. These words are the fixed points between which
    // the rest is matched anew.
    const auto dicha = [&](size_t j) { return pareja[j] && referencia[*pareja[j]] == oidas[j]; };
    for (size_t j = 0; j < oidas.size();) {
        if (dicha(j)) {
            ++j;
            continue;
        }
        // The word before `j`, if there is one, is a fixed point, because the loop below stops
        // only at one or at the end; its pairing therefore has a value. Pairings rise along the
        // words heard, so the words said in this gap are those from just after that pairing up to
        // the next fixed point's.
        const size_t desde = j, desde_dichas = j == 0 ? 0 : *pareja[j - 1] + 1;
        while (j < oidas.size() && !dicha(j)) ++j;
        const size_t hasta_dichas = j == oidas.size() ? referencia.size() : *pareja[j];
        const auto [de_referencia, palabra_dicha] = letras(referencia, desde_dichas, hasta_dichas);
        const auto [de_oidas, palabra_oida] = letras(oidas, desde, j);
        // The same alignment, now over letters. Each letter takes the time distance of the word
        // that it came from.
        const auto letra_de = alinear(de_referencia, de_oidas, nullptr, [&](size_t i, size_t k) {
            return desfase(palabra_dicha[i], palabra_oida[k]);
        });
        std::map<std::pair<size_t, size_t>, size_t> comunes;  // (heard, said) → letters shared
        for (size_t k = 0; k < de_oidas.size(); ++k) {
            // Letters paired by substitution are not shared, so only equal ones count.
            if (letra_de[k] && de_referencia[*letra_de[k]] == de_oidas[k])
                ++comunes[{palabra_oida[k], palabra_dicha[*letra_de[k]]}];
        }
        // For «mandabasta» against «semana basta», the alignment shares m, a, n, a with the first
        // word and all five letters of the second, so it goes with «basta».
        for (size_t cual = desde; cual < j; ++cual) {
            size_t mas = 0;
            // The map is ordered by heard word first, so the entries of `cual` lie together from
            // here. On a tie the word said earlier stays, as the comparison is strict.
            for (auto it = comunes.lower_bound({cual, 0});
                 it != comunes.end() && it->first.first == cual; ++it) {
                if (it->second > mas) mas = it->second, pareja[cual] = it->first.second;
            }
        }
    }
}

}  // namespace

// Only the folder is checked to exist; whoever opens the model finds out whether the file is in
// it.
Resultado<Ruta> modelo_entrenado() {
    return INTENTAR(compartida("whisper")) / "ggml-base.bin";
}

Resultado<> usar_modelo_entrenado() {
    const Ruta modelo = INTENTAR(modelo_entrenado());
    const Ruta carpeta = apoyo::carpeta() / "modelos";
    std::error_code error;
    std::filesystem::create_directories(carpeta, error);
    // If the folder could not be made, the link fails as well, so one check of `error` covers both
    // calls. A link already there is also an error, so this can be done once for each test folder.
    std::filesystem::create_symlink(modelo, carpeta / modelo.filename(), error);
    if (error) return fallo("{}: {}", carpeta.string(), error.message());
    poner_variable("TOVEL_MODELOS", carpeta);
    // Done before the caller starts any work, because only threads and programs started from now
    // on inherit the restriction.
    en_el_procesador_dado();
    return {};
}

Resultado<Toma> leer_toma(std::string_view nombre) {
    return leer_toma_de(INTENTAR(compartida("voces")) / (std::string(nombre) + ".json"));
}

Resultado<Toma> leer_toma_de(const Ruta& descripcion) {
    const auto texto = INTENTAR(plataforma::leer_bytes(descripcion));
    const json::Valor valor = INTENTAR(json::leer(texto));
    // From "a.json" this makes "a.wav" and "a.noisy.wav", so the recordings must lie beside their
    // description under the same name.
    const auto junto = [&](std::string_view extension) {
        return Ruta(descripcion).replace_extension(extension);
    };
    Toma toma{.limpia = junto(".wav"),
              .ruidosa = junto(".noisy.wav"),
              .idioma = valor["idioma"].texto_o(),
              .duracion = numero(valor["duracion"]),
              .pausas_largas = tramos(valor["pausas_largas"]),
              .texto = valor["texto"].texto_o()};
    for (const auto& pieza : valor["piezas"].elementos()) {
        toma.piezas.push_back({pieza["tipo"].texto_o(), pieza["texto"].texto_o(),
                               numero(pieza["t0"]), numero(pieza["t1"])});
    }
    // Comes after the phrases are read, because it fills in their quiet stretches. It measures the
    // clean recording, since noise would hide the pauses.
    poner_calladas(toma.piezas, muestras_de(toma.limpia, 48000, 1), 48000);
    return toma;
}

// Both sides of a comparison go through this, so case and punctuation never count as an error:
// «Hola,» becomes "hola". A word left without a letter or digit is dropped.
std::vector<std::string> normalizar(std::string_view texto) {
    std::vector<std::string> palabras;
    const std::string minusculas = base::minusculas(texto);
    for (const std::string_view palabra : base::palabras(minusculas)) {
        std::string limpia;
        for (std::string_view resto = palabra; !resto.empty();) {
            const char32_t caracter = base::tomar_caracter(resto);
            if (base::es_alfanumerico(caracter)) base::anadir_caracter(limpia, caracter);
        }
        if (!limpia.empty()) palabras.push_back(std::move(limpia));
    }
    return palabras;
}

// Edits divided by the words said: one word wrong and one added over four said give 2 / 4 = 0.5.
// It can exceed 1 when much is heard that was not said, and an empty reference divides by 1.
double tasa_de_error(std::string_view referencia, std::string_view oido) {
    const auto dichas = normalizar(referencia);
    size_t ediciones = 0;
    alinear(dichas, normalizar(oido), &ediciones);
    return static_cast<double>(ediciones) / static_cast<double>(std::max<size_t>(dichas.size(), 1));
}

std::string texto_de_piezas(std::span<const Pieza> piezas) {
    std::vector<std::string_view> textos;
    for (const Pieza& pieza : piezas) textos.push_back(pieza.texto);
    return base::unir(textos, " ");
}

namespace {

// How far a word sticks out of a phrase, on its worse side, and 0 when it lies inside: a word at
// 1.9–3.3 s against a phrase at 2.0–3.0 s gives the larger of 0.1 and 0.3.
double exceso(const Pieza& pieza, const PalabraOida& palabra) {
    return std::max({pieza.t0 - palabra.t0, palabra.t1 - pieza.t1, 0.0});
}

}  // namespace

bool oida(const Pieza& relleno, std::span<const PalabraOida> palabras) {
    const std::string buscada = base::unir(normalizar(relleno.texto), " ");
    for (size_t i = 0; i < palabras.size(); ++i) {
        // The same filler may be said elsewhere in the take, so the match must begin with a word
        // within a second of this one.
        if (palabras[i].t1 < relleno.t0 - 1 || palabras[i].t0 > relleno.t1 + 1) continue;
        std::string dichas;
        // Adds words until the text is as long as the one sought, so a filler of two words is
        // found across two entries. The comparison is of the whole text: «umbrella» does not count
        // as «um».
        for (size_t j = i; j < palabras.size() && dichas.size() < buscada.size(); ++j)
            dichas = base::unir(normalizar(dichas + " " + palabras[j].texto), " ");
        if (dichas == buscada) return true;
    }
    return false;
}

bool leida(const Pieza& relleno, std::span<const Tramo> leidas) {
    // Allows the same second on both sides as `oida`: for a filler at 5.0–5.4 s, a stretch that
    // ends at 4.0 s or later and begins by 6.4 s will do.
    return std::ranges::any_of(leidas, [&](const Tramo& tramo) {
        return tramo.t1 >= relleno.t0 - 1 && tramo.t0 <= relleno.t1 + 1;
    });
}

// Gives one entry for each word heard, in the same order. The phrases are flattened into one list
// of words, aligned with those heard, and each pairing is traced back to its phrase through
// `pieza_de`, while `origen` leads from the filtered list back to `palabras`.
std::vector<std::optional<size_t>> piezas_de_palabras(std::span<const Pieza> piezas,
                                                      std::span<const PalabraOida> palabras) {
    std::vector<std::string> dichas;
    std::vector<size_t> pieza_de;
    for (size_t p = 0; p < piezas.size(); ++p) {
        for (auto& palabra : normalizar(piezas[p].texto)) {
            dichas.push_back(std::move(palabra));
            pieza_de.push_back(p);
        }
    }
    std::vector<std::string> oidas;
    std::vector<size_t> origen;
    for (size_t j = 0; j < palabras.size(); ++j) {
        const auto partes = normalizar(palabras[j].texto);
        if (partes.empty()) continue;
        // An entry that normalises to several words is joined into one, so that each item of
        // `oidas` still stands for a single entry of `palabras`.
        oidas.push_back(base::unir(partes, ""));
        origen.push_back(j);
    }
    // Entries stay empty for what has no letter or digit, and for all words when the phrases hold
    // none.
    std::vector<std::optional<size_t>> suyas(palabras.size());
    if (dichas.empty()) return suyas;

    // The distance in time is how far the heard word sticks out of the phrase, so of two tellings
    // of the same words it goes with the one said when it was heard.
    auto pareja = alinear(dichas, oidas, nullptr, [&](size_t i, size_t j) {
        return exceso(piezas[pieza_de[i]], palabras[origen[j]]);
    });
    emparejar_por_letras(dichas, oidas, pareja, [&](size_t i, size_t j) {
        return exceso(piezas[pieza_de[i]], palabras[origen[j]]);
    });
    // The phrase of the nearest paired word from `desde` on, going back with -1 or forward with 1.
    // A word that is itself paired finds its own at once.
    const auto pieza_emparejada = [&](size_t desde, ptrdiff_t paso) -> std::optional<size_t> {
        for (auto k = static_cast<ptrdiff_t>(desde); k >= 0 && k < std::ssize(oidas); k += paso) {
            if (pareja[k]) return pieza_de[*pareja[k]];
        }
        return std::nullopt;
    };
    for (size_t j = 0; j < oidas.size(); ++j) {
        const PalabraOida& palabra = palabras[origen[j]];
        // A side without a phrase is infinitely far, so it cannot win over one that exists.
        const auto exceso_en = [&](std::optional<size_t> pieza) {
            return pieza ? exceso(piezas[*pieza], palabra)
                         : std::numeric_limits<double>::infinity();
        };
        // A word heard that was never said lies between two phrases: it goes with the nearer.
        auto pieza = pieza_emparejada(j, -1);
        // An unpaired word at 4.9–5.1 s between a phrase that ends at 4.0 s and one that begins at
        // 5.2 s sticks out by 1.1 s and 0.3 s, and goes with the second. A tie stays with the
        // earlier phrase.
        if (!pareja[j]) {
            const auto siguiente = pieza_emparejada(j, 1);
            if (!pieza || exceso_en(siguiente) < exceso_en(pieza)) pieza = siguiente;
        }
        suyas[origen[j]] = pieza;
    }
    return suyas;
}

Desvio desvio_de_palabras(std::span<const Pieza> piezas, std::span<const PalabraOida> palabras,
                          double margen) {
    const auto suyas = piezas_de_palabras(piezas, palabras);
    Desvio desvio;
    for (size_t j = 0; j < palabras.size(); ++j) {
        if (!suyas[j]) continue;
        const PalabraOida& palabra = palabras[j];
        const Pieza& suya = piezas[*suyas[j]];
        const double fuera = exceso(suya, palabra);
        ++desvio.palabras;
        // The worst excess takes in words within the margin too, while the lists and the other
        // counters hold just those beyond it.
        desvio.peor = std::max(desvio.peor, fuera);
        if (fuera > margen) {
            ++desvio.fuera;
            // Adds 1 when the word lies wholly outside its phrase, not merely over its edge.
            desvio.enteras += palabra.t1 <= suya.t0 || palabra.t0 >= suya.t1;
            desvio.todas.push_back(fmt::format("«{}» {:.2f}–{:.2f} s in «{}» {:.2f}–{:.2f} s",
                                               palabra.texto, palabra.t0, palabra.t1, suya.texto,
                                               suya.t0, suya.t1));
            if (desvio.primera.empty()) desvio.primera = desvio.todas.back();
        }
    }
    return desvio;
}

// Measures the union of the stretches within the phrase. They are taken by value because they are
// clipped and sorted here.
double cubierto(const Pieza& pieza, std::vector<std::pair<double, double>> tramos) {
    for (auto& [t0, t1] : tramos) {
        t0 = std::max(t0, pieza.t0);
        t1 = std::min(t1, pieza.t1);
    }
    // The order by start lets `hasta` mark how far the phrase is already covered, so an overlap
    // counts once: 1–4 and 3–6 give 3 + 2 = 5.
    std::ranges::sort(tramos);
    double total = 0, hasta = pieza.t0;
    for (const auto& [t0, t1] : tramos) {
        // Clipping leaves a stretch that lay outside the phrase with its end at or before its
        // start.
        if (t1 <= t0) continue;
        total += std::max(0.0, t1 - std::max(t0, hasta));
        hasta = std::max(hasta, t1);
    }
    return total;
}

namespace {

/// How much of a phrase a cut of each kind may take: a silence's or a filler's edge in its
/// voice's fade, a syllable of a repetition.
constexpr std::pair<std::string_view, double> lo_que_puede_cortar[] = {
    {"silencio", 0.1}, {"muletilla", 0.1}, {"repeticion", 0.25}};

/// How much of what the phrase says lies under the stretches: its pauses are not counted.
double voz_cubierta(const Pieza& pieza, const std::vector<std::pair<double, double>>& tramos) {
    // With a pause at 0.8–1.2 s and a cut at 0.7–1.3 s, 0.6 s are covered and 0.4 s of them are
    // pause, which leaves 0.2 s of voice. A pause is measured in whole windows and may begin
    // slightly before its phrase, hence the floor at 0 below.
    double total = cubierto(pieza, tramos);
    for (const Tramo& callada : pieza.calladas)
        total -= cubierto({.t0 = callada.t0, .t1 = callada.t1}, tramos);
    return std::max(total, 0.0);
}

/// How much of what the phrase says lies under the cuts of that kind, or of any with none.
double bajo_los_cortes(const Pieza& pieza, std::span<const Corte> cortes, std::string_view tipo) {
    // Cuts of different kinds that overlap count once when `tipo` is empty, so the figures by kind
    // can add up to more than that total.
    std::vector<std::pair<double, double>> tramos;
    for (const Corte& corte : cortes)
        if (tipo.empty() || corte.tipo == tipo) tramos.emplace_back(corte.t0, corte.t1);
    return voz_cubierta(pieza, tramos);
}

}  // namespace

Puntuacion puntuar(const Toma& toma, std::span<const Corte> cortes,
                   std::span<const std::string> muletillas,
                   std::optional<std::span<const PalabraOida>> escritas,
                   std::optional<std::span<const Tramo>> leidas) {
    // Unlike the free function of this name, this gives the largest overlap with a single cut of
    // the given kinds, not their sum: cuts at 1–2 and 2–3 s cover 1 s of a pause at 1–3 s.
    const auto cubierto = [&](double t0, double t1, auto... tipos) {
        double mas = 0;
        for (const Corte& corte : cortes) {
            if (((corte.tipo == tipos) || ...))
                mas = std::max(mas, std::min(corte.t1, t1) - std::max(corte.t0, t0));
        }
        return mas;
    };
    Puntuacion puntos;
    const auto contar = [&](const std::string& tipo, bool hallado, std::string_view texto,
                            double t0, double t1) {
        if (!hallado)
            puntos.perdidos.push_back(fmt::format("{} «{}» {:.2f}–{:.2f} s", tipo, texto, t0, t1));
        auto& cuenta = puntos.por_tipo[tipo];
        ++puntos.plantados;
        ++cuenta.plantados;
        puntos.hallados += hallado;
        cuenta.hallados += hallado;
    };
    // A pause may keep up to 0.4 s: of one that lasts 2 s, a silence cut over 1.7 s finds it and
    // one over 1.5 s does not.
    for (const Tramo& pausa : toma.pausas_largas)
        contar("pause", cubierto(pausa.t0, pausa.t1, "silencio") >= pausa.t1 - pausa.t0 - 0.4, "",
               pausa.t0, pausa.t1);
    for (const Pieza& pieza : toma.piezas) {
        const double largo = pieza.t1 - pieza.t0;
        // The phrase is normalised before the search, so `muletillas` must hold its entries in
        // lower case and without punctuation. A filler that is not on the list is not scored at
        // all.
        const bool de_la_lista = pieza.tipo == "filler" &&
                                 std::ranges::find(muletillas, base::unir(normalizar(pieza.texto),
                                                                          " ")) != muletillas.end();
        // A filler that was never transcribed, or whose place was not read, is tallied apart and
        // does not count as planted. The first test goes first, so a filler that fails both is
        // counted once, as unwritten.
        if (de_la_lista && escritas && !oida(pieza, *escritas)) {
            ++puntos.sin_escribir;
        } else if (de_la_lista && leidas && !leida(pieza, *leidas)) {
            ++puntos.fuera_de_lugar;
        } else if (de_la_lista || pieza.tipo == "retake" || pieza.tipo == "false-start") {
            // A filler may also be taken out as part of a repetition; a retake or false start only
            // counts under a repetition cut. One cut must cover 80% of the phrase: 0.85 s of 1 s
            // will do, 0.75 s will not.
            const double hecho = de_la_lista
                                     ? cubierto(pieza.t0, pieza.t1, "muletilla", "repeticion")
                                     : cubierto(pieza.t0, pieza.t1, "repeticion");
            contar(pieza.tipo, hecho >= 0.8 * largo, pieza.texto, pieza.t0, pieza.t1);
        } else if (pieza.tipo == "keep") {
            puntos.habla_cortada += bajo_los_cortes(pieza, cortes, {});
            // The allowance applies to each phrase by itself: silence cuts that take 0.08 s from
            // each of two phrases add 0.16 s to what was cut but nothing to the excess, while a
            // repetition cut that takes 0.3 s adds 0.05 s.
            for (const auto& [tipo, puede] : lo_que_puede_cortar) {
                const double cortada = bajo_los_cortes(pieza, cortes, tipo);
                puntos.cortada_por_tipo[std::string(tipo)] += cortada;
                puntos.de_mas_por_tipo[std::string(tipo)] += std::max(0.0, cortada - puede);
            }
        }
    }
    return puntos;
}

std::vector<CorteDeMas> cortes_de_mas(const Toma& toma, std::span<const Corte> cortes,
                                      std::span<const PalabraOida> palabras) {
    std::vector<bool> de_mas(cortes.size());
    for (const Pieza& pieza : toma.piezas) {
        if (pieza.tipo != "keep") continue;
        for (const auto& [tipo, puede] : lo_que_puede_cortar) {
            // Uses the same measure and allowance as `puntuar`. It is the sum within a phrase that
            // goes over, so each cut of that kind that touches the phrase is marked: two silence
            // cuts of 0.07 s exceed 0.1 s together, and both are listed.
            if (bajo_los_cortes(pieza, cortes, tipo) <= puede) continue;
            for (size_t i = 0; i < cortes.size(); ++i) {
                de_mas[i] = de_mas[i] || (cortes[i].tipo == tipo && cortes[i].t1 > pieza.t0 &&
                                          cortes[i].t0 < pieza.t1);
            }
        }
    }
    const auto suyas = piezas_de_palabras(toma.piezas, palabras);
    std::vector<CorteDeMas> lista;
    for (size_t i = 0; i < cortes.size(); ++i) {
        if (!de_mas[i]) continue;
        // The voice lost is now measured for this cut alone, over all the kept phrases that it
        // reaches.
        CorteDeMas uno{.corte = cortes[i]};
        for (const Pieza& pieza : toma.piezas)
            if (pieza.tipo == "keep")
                uno.cortada += voz_cubierta(pieza, {{uno.corte.t0, uno.corte.t1}});
        for (size_t j = 0; j < palabras.size(); ++j) {
            // Only words matched to a kept phrase are listed, since a cut may rightly take those
            // of a retake beside it.
            if (suyas[j] && toma.piezas[*suyas[j]].tipo == "keep" &&
                palabras[j].t1 > uno.corte.t0 && palabras[j].t0 < uno.corte.t1)
                uno.palabras.push_back(palabras[j].texto);
        }
        lista.push_back(std::move(uno));
    }
    return lista;
}

// Adds the tallies of another take. Kinds that this one has not met start at zero when the maps
// are indexed.
Puntuacion& Puntuacion::operator+=(const Puntuacion& otra) {
    hallados += otra.hallados;
    plantados += otra.plantados;
    sin_escribir += otra.sin_escribir;
    fuera_de_lugar += otra.fuera_de_lugar;
    perdidos.insert(perdidos.end(), otra.perdidos.begin(), otra.perdidos.end());
    habla_cortada += otra.habla_cortada;
    for (const auto& [tipo, segundos] : otra.cortada_por_tipo) cortada_por_tipo[tipo] += segundos;
    for (const auto& [tipo, segundos] : otra.de_mas_por_tipo) de_mas_por_tipo[tipo] += segundos;
    for (const auto& [tipo, cuenta] : otra.por_tipo) {
        por_tipo[tipo].hallados += cuenta.hallados;
        por_tipo[tipo].plantados += cuenta.plantados;
    }
    return *this;
}

// Lays takes end to end by moving each one's times by the durations before it: with 10 s and 8 s,
// a phrase at 2 s of the second lands at 12 s, and the whole lasts 18 s. `duraciones` needs an
// entry for each take and is used in place of their own `duracion`. The language is that of the
// first, and the result names no recordings.
Toma unir_tomas(std::span<const Toma> tomas, std::span<const double> duraciones) {
    Toma unida{.idioma = tomas.empty() ? "" : tomas.front().idioma};
    double desde = 0;
    std::vector<std::string_view> textos;
    for (size_t i = 0; i < tomas.size(); ++i) {
        for (Pieza pieza : tomas[i].piezas) {
            pieza.t0 += desde;
            pieza.t1 += desde;
            // Quiet stretches are in take time like the phrase, so they must move with it or
            // `voz_cubierta` would take off the wrong seconds.
            for (Tramo& callada : pieza.calladas) {
                callada.t0 += desde;
                callada.t1 += desde;
            }
            unida.piezas.push_back(std::move(pieza));
        }
        for (Tramo pausa : tomas[i].pausas_largas)
            unida.pausas_largas.push_back({pausa.t0 + desde, pausa.t1 + desde});
        textos.push_back(tomas[i].texto);
        desde += duraciones[i];
    }
    unida.duracion = desde;
    unida.texto = base::unir(textos, " ");
    return unida;
}

}  // namespace tovel::apoyo
