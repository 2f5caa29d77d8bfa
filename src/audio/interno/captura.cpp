/*
 * Meters a microphone's interleaved blocks frame by frame and, while `capturando`, passes on to
 * the ring as many whole frames as fit, counting the rest as lost. Metering goes on either way and
 * feeds two outputs: levels, about 20 times a second, and a circular trace of peaks, about 100 a
 * second, which `picos_recientes` copies out.
 */
#include "audio/interno/captura.hpp"

namespace tovel::audio {
namespace {

constexpr size_t segundos_de_anillo = 4;
constexpr size_t lecturas_por_segundo = 20;
constexpr size_t puntos_por_segundo = 100;
constexpr float umbral_de_saturacion = 0.9999f;

}  // namespace

Captura::Captura(FormatoFlujo formato)
    : formato(formato), anillo(segundos_de_anillo * formato.frecuencia * formato.canales) {}

void Captura::recibir(std::span<const float> muestras) {
    const size_t canales = formato.canales;
    const size_t cuadros = muestras.size() / canales;
    float pico = 0;
    for (size_t i = 0; i < cuadros; ++i) {
        pico = std::max(pico, medir(muestras.subspan(i * canales, canales)));
    }
    if (!capturando) return;
    if (pico >= umbral_de_saturacion) saturo = true;
    // Whole frames only, so that channels keep their places in the ring: with 2 channels and 5
    // free samples, 2 frames go in.
    const size_t caben = std::min(cuadros, anillo.libres() / canales);
    anillo.escribir(muestras.first(caben * canales));
    perdidos += cuadros - caben;
}

float Captura::medir(std::span<const float> cuadro) {
    // A mono frame fills both sides of the meter.
    medidor_.anadir({cuadro[0], cuadro[cuadro.size() > 1 ? 1 : 0]});
    if (medidor_.cuadros() >= formato.frecuencia / lecturas_por_segundo) {
        niveles.publicar(medidor_.tomar());
    }
    float pico = 0;
    for (const float muestra : cuadro) pico = std::max(pico, std::abs(muestra));
    pico_del_punto_ = std::max(pico_del_punto_, pico);
    if (++cuadros_del_punto_ >= formato.frecuencia / puntos_por_segundo) {
        // Stored before the count grows, so a reader never counts a point not yet written.
        trazo_[puntos_escritos_ % trazo_.size()] = std::exchange(pico_del_punto_, 0);
        ++puntos_escritos_;
        cuadros_del_punto_ = 0;
    }
    return pico;
}

std::vector<float> Captura::picos_recientes(size_t cuantos) const {
    const uint64_t fin = puntos_escritos_;
    std::vector<float> picos(std::min<uint64_t>({cuantos, fin, trazo_.size()}));
    for (size_t i = 0; i < picos.size(); ++i) {
        // Oldest first: 3 asked for after 5000 points are numbers 4997 to 4999, in slots 901 to
        // 903.
        picos[i] = trazo_[(fin - picos.size() + i) % trazo_.size()];
    }
    return picos;
}

void Captura::anotar_error(std::string texto) {
    error.con([&](std::optional<std::string>& primero) {
        if (!primero) primero = std::move(texto);
    });
}

}  // namespace tovel::audio
