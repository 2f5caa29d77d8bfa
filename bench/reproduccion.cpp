// usa: audio
#include <thread>

#include "apoyo/sonido.hpp"
#include "audio/regla.hpp"
#include "audio/reproductor.hpp"
#include "medir.hpp"

using namespace tovel;
using namespace std::chrono_literals;

namespace {

/// Milliseconds by which the playhead is ahead of what a listener on the output last heard, until
/// it reaches `hasta`.
std::vector<double> desfases_hasta(audio::Reproductor& reproductor, const apoyo::Escucha& escucha,
                                   double hasta) {
    std::vector<double> desfases;
    while (reproductor.posicion() < hasta) {
        std::this_thread::sleep_for(97ms);
        const auto oido = escucha.ultimo_cuadro();
        const double reloj = reproductor.posicion();
        if (oido[1] != 0)
            desfases.push_back(1000 * (reloj - audio::regla::numero(oido, 0) / 48000));
    }
    return desfases;
}

double percentil(std::span<double> valores, double fraccion) {
    std::ranges::sort(valores);
    return valores[static_cast<size_t>(fraccion * (valores.size() - 1))];
}

}  // namespace

// Plays for a minute, and compares the playhead with what a listener on the output last heard;
// then pauses until the output rests, and plays on for a few seconds.
int main() {
    const apoyo::Entorno entorno;
    apoyo::ServidorDeSonido servidor;
    const apoyo::Escucha escucha = servidor.escuchar();
    audio::Reproductor reproductor;
    reproductor.fijar_clips(audio::regla::clips());
    reproductor.reproducir();
    std::vector<double> desfases = desfases_hasta(reproductor, escucha, 60);
    reproductor.pausar();
    std::this_thread::sleep_for(2s);
    reproductor.reproducir();
    std::vector<double> tras_la_pausa = desfases_hasta(reproductor, escucha, 65);

    const size_t decimo = desfases.size() / 10;
    const double deriva = percentil(std::span(desfases).last(decimo), 0.5) -
                          percentil(std::span(desfases).first(decimo), 0.5);
    constexpr double un_cuadro = 33.3;
    medir::dato("playhead ahead of the sound, median", percentil(desfases, 0.5), "ms");
    medir::como_mucho("playhead: drift over a minute", std::abs(deriva), un_cuadro, "ms");
    for (double& desfase : desfases) desfase = std::abs(desfase);
    medir::como_mucho("playhead: distance from the sound, 99th percentile",
                      percentil(desfases, 0.99), un_cuadro, "ms");
    medir::dato("playhead: distance from the sound, worst", percentil(desfases, 1), "ms");
    for (double& desfase : tras_la_pausa) desfase = std::abs(desfase);
    medir::como_mucho("playhead after a pause: distance from the sound, worst",
                      percentil(tras_la_pausa, 1), un_cuadro, "ms");
}
