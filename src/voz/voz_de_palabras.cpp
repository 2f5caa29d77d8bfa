#include "voz/voz_de_palabras.hpp"

#include <algorithm>
#include <cmath>

namespace tovel::voz {
namespace {

// The fine envelope of the silence detection: a window of 5 ms every 2 ms.
constexpr double salto = 0.002;
constexpr double ventana = 0.005;
/// Longer than a stop consonant's closure, shorter than a breath between words.
constexpr double hueco_entre_palabras = 0.1;

struct Nivel {
    std::span<const float> db;
    float umbral;

    size_t ventana_en(double t) const {
        const double lugar = std::round((t - ventana / 2) / salto);
        return static_cast<size_t>(std::clamp(lugar, 0.0, static_cast<double>(db.size() - 1)));
    }
    bool suena(size_t i) const { return db[i] > umbral; }
};

void ajustar(proyecto::Palabra& palabra, const Nivel& nivel) {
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
}

}  // namespace

void ajustar_a_la_voz(proyecto::Transcripcion& transcripcion, const Silencios& voz) {
    const auto& envolvente = voz.de_agudos ? voz.envolvente_agudos : voz.envolvente;
    if (envolvente.empty()) return;
    const Nivel nivel{envolvente, static_cast<float>(voz.umbral_db)};
    double antes = 0;
    for (auto& palabra : transcripcion.palabras) {
        ajustar(palabra, nivel);
        palabra.t0 = std::max(palabra.t0, antes);
        palabra.t1 = std::max(palabra.t1, palabra.t0);
        antes = palabra.t0;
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
