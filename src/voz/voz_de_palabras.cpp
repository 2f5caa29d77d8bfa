#include "voz/voz_de_palabras.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace tovel::voz {
namespace {

// The fine envelope of the silence detection: a window of 5 ms every 2 ms.
constexpr double salto = 0.002;
constexpr double ventana = 0.005;
/// Longer than a stop consonant's closure, shorter than a breath between words.
constexpr double hueco_entre_palabras = 0.1;
/// Longer than any breath within a phrase.
constexpr double pausa = 0.6;

struct Nivel {
    std::span<const float> db;
    float umbral;

    size_t ventana_en(double t) const {
        const double lugar = std::round((t - ventana / 2) / salto);
        return static_cast<size_t>(std::clamp(lugar, 0.0, static_cast<double>(db.size() - 1)));
    }
    bool suena(size_t i) const { return db[i] > umbral; }
};

/// `libre` is where the word before it ends.
void ajustar(proyecto::Palabra& palabra, const Nivel& nivel, double libre) {
    const size_t empieza = nivel.ventana_en(palabra.t0);
    const size_t hasta = nivel.ventana_en(palabra.t1);
    size_t desde = empieza;
    while (desde <= hasta && !nivel.suena(desde)) ++desde;
    size_t antes = empieza;
    while (antes > 0 && !nivel.suena(antes)) --antes;
    const auto fin_de = [](size_t ventana_sonora) {
        return static_cast<double>(ventana_sonora) * salto + ventana;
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

/// The sounds of a word, roughly: its characters but for punctuation.
size_t sonidos(std::string_view texto) {
    return static_cast<size_t>(std::ranges::count_if(texto, [](char letra) {
        const auto byte = static_cast<unsigned char>(letra);
        return byte >= 0xc0 || (byte < 0x80 && std::isalnum(byte));
    }));
}

/// The words share the time of the first of them, in proportion to their sounds.
void repartir(std::span<proyecto::Palabra> palabras) {
    const double t0 = palabras.front().t0;
    const double largo = palabras.front().t1 - t0;
    size_t total = 0;
    for (const auto& palabra : palabras) total += std::max<size_t>(sonidos(palabra.texto), 1);
    size_t antes = 0;
    for (auto& palabra : palabras) {
        palabra.t0 = t0 + largo * static_cast<double>(antes) / static_cast<double>(total);
        antes += std::max<size_t>(sonidos(palabra.texto), 1);
        palabra.t1 = t0 + largo * static_cast<double>(antes) / static_cast<double>(total);
    }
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

}  // namespace

void ajustar_a_la_voz(proyecto::Transcripcion& transcripcion, const Silencios& voz) {
    const auto& envolvente = voz.de_agudos ? voz.envolvente_agudos : voz.envolvente;
    if (envolvente.empty()) return;
    const Nivel nivel{envolvente, static_cast<float>(voz.umbral_db)};
    std::vector<double> crudas;  // where the alignment ends each word
    for (const auto& palabra : transcripcion.palabras) crudas.push_back(palabra.t1);
    auto& palabras = transcripcion.palabras;
    double antes = 0;
    for (size_t i = 0; i < palabras.size();) {
        // A punctuation mark has no sound, yet the alignment may give it the voice of the words
        // that follow, which then come late until the next stretch it gives to no word or the
        // next pause. Lasting voice there that the word before does not reach begins the next
        // word.
        if (i > 0 && palabras[i].t0 > crudas[i - 1]) {
            if (const auto voz_libre =
                    voz_sin_palabra(nivel, palabras[i - 1].t1, crudas[i - 1], palabras[i].t0)) {
                const double retraso = palabras[i].t0 - *voz_libre;
                for (size_t j = i; j < palabras.size(); ++j) {
                    if (j > i && (palabras[j].t0 > crudas[j - 1] ||
                                  en_pausa(nivel, palabras[j].t0 - retraso)))
                        break;
                    palabras[j].t0 -= retraso;
                    palabras[j].t1 -= retraso;
                }
            }
        }
        // The decoder may give a word a long stretch and the words said within it none, all at
        // the moment where it ends and the next word starts: they share the time that the voice
        // leaves the first.
        size_t fin = i + 1;
        while (fin < palabras.size() && palabras[fin].t1 <= palabras[fin].t0 &&
               palabras[fin].t0 == palabras[i].t1)
            ++fin;
        if (fin == palabras.size() || palabras[fin].t0 != palabras[i].t1) fin = i + 1;
        auto& palabra = palabras[i];
        ajustar(palabra, nivel, i == 0 ? 0 : palabras[i - 1].t1);
        palabra.t0 = std::max(palabra.t0, antes);
        palabra.t1 = std::max(palabra.t1, palabra.t0);
        if (fin > i + 1) repartir(std::span(palabras).subspan(i, fin - i));
        antes = palabras[fin - 1].t0;
        i = fin;
    }
    for (auto& segmento : transcripcion.segmentos) {
        if (segmento.cuantas == 0 ||
            segmento.primera + segmento.cuantas > transcripcion.palabras.size())
            continue;
        segmento.t0 = transcripcion.palabras[segmento.primera].t0;
        segmento.t1 = transcripcion.palabras[segmento.primera + segmento.cuantas - 1].t1;
    }
}

}  // namespace tovel::voz
