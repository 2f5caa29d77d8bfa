#include "voz/subtitulos.hpp"

#include <algorithm>
#include <cmath>

#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "proyecto/consultas.hpp"
#include "voz/voz_en_tramos.hpp"

namespace tovel::voz {

using proyecto::Transcripcion;

namespace {

/// A line shown for less than this cannot be read. A word may be said that fast: its line is held
/// on into the quiet after it, or else before it, as far as the lines beside it leave room; where
/// they leave too little, it takes the time it lacks from the end of the line before it and then
/// from the start of the line after it, as far as each stays long enough to be read itself.
constexpr double lectura_minima = 0.2;
// So that rounding does not take from a line that lasts exactly the minimum.
constexpr double holgura_lectura = 1e-9;

bool se_lee(const LineaSubtitulo& linea) {
    return linea.hasta - linea.desde >= lectura_minima - holgura_lectura;
}

void sostener(std::span<LineaSubtitulo> lineas) {
    const auto sobra = [](const LineaSubtitulo& linea) {
        const double de_mas = linea.hasta - linea.desde - lectura_minima;
        return de_mas > holgura_lectura ? de_mas : 0.0;
    };
    for (size_t i = 0; i < lineas.size(); ++i) {
        LineaSubtitulo& linea = lineas[i];
        if (se_lee(linea)) continue;
        if (i + 1 < lineas.size()) {
            linea.hasta =
                std::max(linea.hasta, std::min(linea.desde + lectura_minima, lineas[i + 1].desde));
        } else {
            linea.hasta = linea.desde + lectura_minima;
        }
        const double antes = i > 0 ? lineas[i - 1].hasta : 0;
        linea.desde = std::min(linea.desde, std::max(linea.hasta - lectura_minima, antes));
        if (i > 0 && lineas[i - 1].hasta >= linea.desde) {
            LineaSubtitulo& anterior = lineas[i - 1];
            const double falta = lectura_minima - (linea.hasta - linea.desde);
            anterior.hasta -= std::clamp(falta, 0.0, sobra(anterior));
            linea.desde = std::min(linea.desde, anterior.hasta);
        }
        if (i + 1 < lineas.size() && lineas[i + 1].desde <= linea.hasta) {
            LineaSubtitulo& siguiente = lineas[i + 1];
            const double falta = lectura_minima - (linea.hasta - linea.desde);
            siguiente.desde += std::clamp(falta, 0.0, sobra(siguiente));
            linea.hasta = std::max(linea.hasta, siguiente.desde);
        }
    }
}

/// Holds each line long enough to be read. Where the lines beside one said too fast leave it too
/// little time, even after giving what they can spare, it is shown as one line with the one said
/// nearer it, as a flash of text could not be read.
void hacer_legibles(std::vector<LineaSubtitulo>& lineas) {
    struct Dicha {
        double desde, hasta;
    };
    std::vector<Dicha> dichas;
    for (const auto& linea : lineas) dichas.push_back({linea.desde, linea.hasta});
    sostener(lineas);
    for (;;) {
        const auto corta = std::ranges::find_if_not(lineas, se_lee);
        if (corta == lineas.end() || lineas.size() < 2) return;
        const size_t i = static_cast<size_t>(corta - lineas.begin());
        const bool con_la_anterior =
            i + 1 == lineas.size() || (i > 0 && dichas[i].desde - dichas[i - 1].hasta <
                                                    dichas[i + 1].desde - dichas[i].hasta);
        const size_t primera = con_la_anterior ? i - 1 : i;
        lineas[primera].texto += ' ' + lineas[primera + 1].texto;
        lineas[primera].hasta = std::fmax(lineas[primera].hasta, lineas[primera + 1].hasta);
        dichas[primera].hasta = std::fmax(dichas[primera].hasta, dichas[primera + 1].hasta);
        lineas.erase(lineas.begin() + static_cast<std::ptrdiff_t>(primera + 1));
        dichas.erase(dichas.begin() + static_cast<std::ptrdiff_t>(primera + 1));
        sostener(lineas);
    }
}

}  // namespace

std::vector<LineaSubtitulo> agrupar_tramos(std::span<const PalabraEnLinea> palabras,
                                           size_t max_palabras, double max_segundos,
                                           double max_hueco) {
    std::vector<LineaSubtitulo> lineas;
    const PalabraEnLinea* anterior = nullptr;
    size_t en_la_linea = 0;
    for (const PalabraEnLinea& palabra : palabras) {
        if (!anterior || en_tramos::termina_frase(anterior->texto) || en_la_linea >= max_palabras ||
            palabra.hasta - lineas.back().desde > max_segundos ||
            palabra.desde - lineas.back().hasta > max_hueco || palabra.clip != anterior->clip) {
            lineas.push_back({palabra.texto, palabra.desde, palabra.hasta});
            en_la_linea = 0;
        } else {
            lineas.back().texto += ' ' + palabra.texto;
            lineas.back().hasta = std::fmax(lineas.back().hasta, palabra.hasta);
        }
        ++en_la_linea;
        anterior = &palabra;
    }
    hacer_legibles(lineas);
    return lineas;
}

std::string Subtitulos::a_srt() const {
    std::vector<proyecto::Segmento> segmentos;
    for (const auto& frase : frases) segmentos.push_back({frase.desde, frase.hasta, frase.texto});
    return proyecto::transcripcion::a_srt(segmentos);
}

std::shared_ptr<const Transcripcion> leer_transcripcion(const Ruta& ruta) {
    auto leida = Transcripcion::leer(ruta);
    return leida ? std::make_shared<const Transcripcion>(std::move(*leida)) : nullptr;
}

Subtitulos subtitulos_de(const proyecto::Proyecto& proyecto, const Ruta& carpeta,
                         const LimitesFrase& limites, const LeerTranscripcion& leer) {
    std::vector<PalabraEnLinea> palabras;
    for (const auto& [id, medio] : proyecto.medios) {
        const auto ruta = proyecto.ruta_transcripcion(carpeta, id);
        const auto transcripcion = ruta ? leer(*ruta) : nullptr;
        if (!transcripcion) continue;

        // Times come in hundredths of a second: a word that starts and ends in the same one is
        // looked for as lasting it, or it would fall out of every clip, and then ends where it
        // starts again, so that it does not reach over the next word.
        constexpr double centesima = 0.01;
        std::vector<proyecto::Tramo> tramos;
        for (const auto& palabra : transcripcion->palabras)
            tramos.push_back({palabra.t0, std::max(palabra.t1, palabra.t0 + centesima)});
        for (const auto& trozo : proyecto.tramos_en_linea(id, tramos)) {
            const auto& palabra = transcripcion->palabras[trozo.indice];
            const std::string texto(base::recortar(palabra.texto));
            const double hasta = palabra.t1 > palabra.t0 ? trozo.hasta : trozo.desde;
            if (!texto.empty()) palabras.push_back({texto, trozo.clip, trozo.desde, hasta});
        }
    }

    std::ranges::stable_sort(palabras, base::MenorTotal(), &PalabraEnLinea::desde);
    const auto repetidas = std::ranges::unique(palabras, [](const auto& una, const auto& otra) {
        return una.texto == otra.texto && std::abs(una.desde - otra.desde) < 0.001;
    });
    palabras.erase(repetidas.begin(), repetidas.end());
    return {agrupar_tramos(palabras, limites.max_palabras, limites.max_segundos, limites.max_hueco),
            palabras.size()};
}

}  // namespace tovel::voz
