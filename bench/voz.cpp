// usa: voz; programas: tovel
#include <ctime>

#include "apoyo/medios.hpp"
#include "medir.hpp"
#include "voz/analisis.hpp"
#include "voz/procesar.hpp"

using namespace tovel;

// Measures how fast voice processing runs, as seconds of audio per second of processor time, and
// how much memory it peaks at. One phrase, repeated, makes a short take for the timings and a
// ten-minute take for the memory runs. The speeds are timed inside this process, while the memory
// is that of a separate program run for each output.
int main() {
    const apoyo::Entorno entorno;
    const auto frase =
        apoyo::muestras_de(apoyo::en_fuentes("tests/voz/datos/ruidosa.wav"), 48000, 1);
    std::vector<float> muestras;
    for (int i = 0; i < 15; ++i) muestras.insert(muestras.end(), frase.begin(), frase.end());
    const Ruta toma = apoyo::crear_audio("toma.wav", muestras, 48000, 1);
    const double duracion = static_cast<double>(muestras.size()) / 48000;

    // Processor time, so that the figure is that of one core however busy the others are.
    const auto velocidad = [&](auto trabajo) {
        const std::clock_t inicio = std::clock();
        apoyo::bien(trabajo());
        // Sixty seconds of audio in two seconds of processor time give 30. The clock adds up the
        // time of all threads, so extra threads do not raise the figure.
        return duracion * CLOCKS_PER_SEC / static_cast<double>(std::clock() - inicio);
    };
    const auto procesar = [&](bool ruido) {
        return velocidad(
            [&] { return voz::procesar_archivo(toma, "voz.wav", {.reduccion_ruido = ruido}); });
    };
    medir::como_poco("voice chain, file to file, on one core", procesar(true), 25, "x real");
    medir::dato("the same without noise reduction", procesar(false), "x real");
    medir::dato("finding the silences of a file",
                velocidad([&] { return voz::silencios_de_archivo(toma, {}); }), "x real");

    // The take stays in memory while it is cleaned; both ways out, it is held once.
    std::vector<float> larga;
    while (larga.size() < size_t{600} * 48000)
        larga.insert(larga.end(), frase.begin(), frase.end());
    // The loop stops up to one phrase too late; this cuts the take to exactly 28,800,000 samples.
    larga.resize(size_t{600} * 48000);
    const Ruta diez = apoyo::crear_audio("diez.wav", larga, 48000, 1);
    const auto memoria = [&](bool mono) {
        std::vector<std::string> orden{"voz", "procesar", diez.string(), "--salida", "limpia.wav"};
        if (mono) orden.emplace_back("--mono");
        return medir::correr({apoyo::programa("tovel"), orden}).megas;
    };
    const double mono = memoria(true);
    medir::dato("peak memory cleaning 10 minutes of voice into mono", mono, "MB");
    medir::como_mucho("  into stereo, over that", memoria(false) / mono, 1.05, "x");
}
