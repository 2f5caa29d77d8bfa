/*
 * Calculates the two spectra of a request and paints them as pixels. Each file's stretch is read,
 * mixed to mono and analysed with the same settings; painting then maps each level to a ramp of
 * 256 colours taken from the palette, under one ceiling for both. tramo_a_la_vista does the step
 * before: it turns the visible timeline into seconds of the clip's file.
 */
#include "app/voz/espectros.hpp"

#include <cmath>

#include "base/numeros.hpp"
#include "medios/audio.hpp"

namespace tovel::app {
namespace {

using Rampa = std::array<std::array<uint8_t, 4>, 256>;

Resultado<medios::Espectro> espectro_de(const Ruta& archivo, const PeticionEspectro& peticion,
                                        std::stop_token parar) {
    constexpr uint32_t frecuencia = ajustes_de_espectro.frecuencia;
    const double desde = static_cast<double>(peticion.desde_ms) / 1000;
    // Bounds the buffer too: 300 s at 16000 Hz are at most 4.8 million samples.
    const double segundos = std::clamp(static_cast<double>(peticion.hasta_ms) / 1000 - desde, 0.0,
                                       segundos_de_espectro);

    auto lector = medios::LectorAudio::abrir(archivo, frecuencia);
    if (!lector) return fallo("{}: {}", archivo, lector.error().texto());
    std::vector<float> mono;
    const auto mezclar = [&](std::span<const float> estereo) {
        // Left and right alternate. The test on i + 1 keeps a lone last sample from being paired
        // with one past the end.
        for (size_t i = 0; i + 1 < estereo.size(); i += 2)
            mono.push_back((estereo[i] + estereo[i + 1]) / 2);
    };
    INTENTAR(lector->recorrer(mezclar, parar, desde, desde + segundos));
    // Both spectra span the same time even where one file ends early.
    mono.resize(base::saturar<size_t>(std::round(segundos * frecuencia)));
    return medios::calcular_espectro(mono, frecuencia, desde, peticion.columnas,
                                     ajustes_de_espectro);
}

Rampa rampa_de(const tema::Paleta& paleta) {
    constexpr double lugares[] = {0, .35, .65, .85, 1};
    const tema::Color colores[] = {paleta.fondo, paleta.pista_superposicion, paleta.acento,
                                   paleta.aviso, paleta.texto};
    Rampa rampa;
    size_t tramo = 0;
    for (size_t i = 0; i < rampa.size(); ++i) {
        const double x = static_cast<double>(i) / 255;
        // One step forward is enough, as each segment is far wider than 1/255. At x = 1 the test
        // fails, so tramo ends at 3 and tramo + 1 stays in range. Entry 128 has x = .502, which is
        // t = .51 of the second segment.
        if (x > lugares[tramo + 1]) ++tramo;
        const double t = (x - lugares[tramo]) / (lugares[tramo + 1] - lugares[tramo]);
        const auto canal = [&](uint8_t tema::Color::*cual) {
            return base::saturar<uint8_t>(
                std::round(std::lerp(colores[tramo].*cual, colores[tramo + 1].*cual, t)));
        };
        rampa[i] = {canal(&tema::Color::r), canal(&tema::Color::g), canal(&tema::Color::b), 255};
    }
    return rampa;
}

std::vector<uint8_t> rejilla_espectro(const medios::Espectro& espectro, float techo,
                                      const Rampa& rampa) {
    constexpr float rango_db = 80;
    std::vector<uint8_t> pixeles;
    pixeles.reserve(espectro.valores.size() * 4);
    // Rows go from the top down, so the highest band comes first. The decrement inside the test
    // lets the unsigned index reach 0 without wrapping.
    for (size_t banda = espectro.bandas; banda-- > 0;) {
        for (size_t columna = 0; columna < espectro.columnas; ++columna) {
            // The ceiling gives 1 and 80 dB under it gives 0. A level 20 dB under gives .75, entry
            // 191 of the ramp.
            const float intensidad = 1 + (espectro.nivel(columna, banda) - techo) / rango_db;
            const auto& color = rampa[base::saturar<uint8_t>(std::round(intensidad * 255))];
            pixeles.insert(pixeles.end(), color.begin(), color.end());
        }
    }
    return pixeles;
}

}  // namespace

std::optional<proyecto::Tramo> tramo_a_la_vista(const proyecto::Clip& clip,
                                                const proyecto::Tramo& visible) {
    const proyecto::Tramo en_linea{std::max(visible.desde, clip.inicio),
                                   std::min(visible.hasta, clip.fin())};
    const auto desde = clip.tiempo_medio(en_linea.desde);
    if (!desde) return std::nullopt;
    // Speed stretches the time: 4 s of timeline at speed 2 cover 8 s of the file.
    const double hasta = *desde + en_linea.duracion() * clip.contenido.medio()->velocidad;
    // Written as a negation so that a NaN is turned down as well, besides a clip wholly out of
    // view, whose stretch comes out reversed.
    if (!(en_linea.duracion() > 0 && hasta > *desde)) return std::nullopt;
    // In a loop of 10 s, 4 s played from second 8 would end at 12, so the whole loop, 0 to 10, is
    // given.
    if (clip.bucle > 0 && hasta > clip.bucle + 1e-6) return proyecto::Tramo{0, clip.bucle};
    return proyecto::Tramo{*desde, hasta};
}

Resultado<Espectros> calcular_espectros(const PeticionEspectro& peticion, std::stop_token parar) {
    Espectros espectros;
    for (size_t i = 0; i < espectros.size(); ++i)
        espectros[i] = INTENTAR(espectro_de(peticion.archivos[i], peticion, parar));
    return espectros;
}

std::array<std::vector<uint8_t>, 2> pintar_espectros(const Espectros& espectros,
                                                     const tema::Paleta& paleta) {
    // The floor keeps a nearly silent pair dark: a peak of -75 dB is painted at 1 - 15 / 80 = .81,
    // not at full brightness.
    float techo = -60;
    for (const medios::Espectro& espectro : espectros) {
        for (const float nivel : espectro.valores) techo = std::fmax(techo, nivel);
    }
    const Rampa rampa = rampa_de(paleta);
    return {rejilla_espectro(espectros[0], techo, rampa),
            rejilla_espectro(espectros[1], techo, rampa)};
}

}  // namespace tovel::app
