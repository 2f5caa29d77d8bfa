/*
 * Mixes timeline clips into interleaved stereo blocks. `reemplazar_clips` turns the playable clips
 * into voices with frame ranges, and `mezclar` takes each voice that overlaps the block through
 * reading, equalizer, envelope and pan, adds it to the output and limits the sum at the end. The
 * scratch buffers `ventana_` and `original_` are shared by all voices, so what `leer` returns is
 * valid only until its next call. Blocks may be asked for in any order, but consecutive ones let a
 * voice's filter carry on without being prepared again.
 */
#include "audio/mezclador.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

#include "base/numeros.hpp"

namespace tovel::audio {
namespace {

constexpr double segundos_de_arranque = 0.05;
// Has to be a power of two, since `sumar` rounds down to the grid with a bit mask.
constexpr int64_t paso_de_envolvente = 32;
/// Faster than this, a block would have to decode minutes of its source.
constexpr double velocidad_maxima = 1000;
/// Beyond any recording, and small enough for frame arithmetic to be exact.
constexpr double max_cuadros = 0x1p52;
/// Speed changes are read in pieces of about this many source frames.
constexpr double cuadros_por_lectura = 65536;

int64_t a_cuadro(double cuadros) {
    return base::saturar<int64_t>(std::clamp(cuadros, -max_cuadros, max_cuadros));
}

// Comparisons with NaN are false, so a NaN duration or speed is turned away too. Speeds of zero or
// less pass, and are raised to a tiny positive one when read.
bool suena(const ClipMezcla& clip) {
    return clip.fuente && clip.duracion > 0 && clip.velocidad <= velocidad_maxima &&
           std::isfinite(clip.inicio) && std::isfinite(clip.entrada) &&
           std::isfinite(clip.ganancia);
}

// Identifies a clip whose filter can go on after an edit. Length, gain, fades, pan and equalizer
// gains are left out, so changing them keeps the filter's state. Comparing bits gives the map a
// strict order for any double.
auto clave_de(const ClipMezcla& clip) {
    const auto bits = [](double valor) { return std::bit_cast<uint64_t>(valor); };
    return std::tuple(clip.fuente.get(), bits(clip.inicio), bits(clip.entrada),
                      bits(clip.velocidad));
}

/// Constant power, and unity at the centre.
std::array<float, 2> ganancias_de_paneo(float paneo) {
    constexpr float raiz = std::numbers::sqrt2_v<float>;
    if (!std::isfinite(paneo) || paneo == 0) return {1, 1};
    // Exact at the ends, where rounding in the cosine could leave a trace in the silent channel.
    // In between the squares add up to 2: a pan of 0.5 gives about 0.54 and 1.31.
    if (paneo <= -1) return {raiz, 0};
    if (paneo >= 1) return {0, raiz};
    const float angulo = (paneo + 1) * (std::numbers::pi_v<float> / 4);
    return {std::cos(angulo) * raiz, std::sin(angulo) * raiz};
}

float ganancia_en(const ClipMezcla& clip, double instante) {
    float ganancia = clip.ganancia;
    if (clip.envolvente == Envolvente::Constante) return ganancia;
    // `sumar` also asks for grid points just outside the clip; they take the value at the nearest
    // edge.
    const double t = std::clamp(instante - clip.inicio, 0.0, clip.duracion);
    if (clip.fade_in > 0 && t < clip.fade_in) ganancia *= static_cast<float>(t / clip.fade_in);
    // Overlapping fades multiply: in a clip of 4 s with both fades of 3 s, the middle gets 2/3 *
    // 2/3, about 0.44 of the gain.
    if (const double resta = clip.duracion - t; clip.fade_out > 0 && resta < clip.fade_out) {
        ganancia *= static_cast<float>(resta / clip.fade_out);
    }
    return ganancia;
}

// Leaves samples up to 0.8 untouched and bends louder ones smoothly toward 1, with no step at the
// knee: 1.0 becomes about 0.95, and infinity becomes 1.
float limitar(float muestra) {
    constexpr float codo = 0.8f, margen = 1 - codo;
    if (std::abs(muestra) <= codo) return muestra;
    if (std::isnan(muestra)) return 0;
    return std::copysign(codo + margen * std::tanh((std::abs(muestra) - codo) / margen), muestra);
}

/// Reads from source time `t`, with silence before 0 and wherever the source gives nothing.
void leer_fuente(FuenteAudio& fuente, double t, double frecuencia, std::span<float> destino) {
    // The margin keeps a rounding error in `t` from delaying the sound by a whole frame.
    const size_t mudos =
        std::min(base::saturar<size_t>(std::ceil(-t * frecuencia - 1e-6)), destino.size() / 2);
    // At 48000 Hz, a `t` of -0.001 gives 48 silent frames, and the source is then read from 0.
    std::ranges::fill(destino.first(2 * mudos), 0.0f);
    const auto resto = destino.subspan(2 * mudos);
    if (resto.empty()) return;
    const size_t leidas = fuente.leer(std::max(t + mudos / frecuencia, 0.0), resto);
    // `leidas` counts floats, not frames. What the source did not fill must be cleared, since the
    // buffer still holds earlier sound.
    std::ranges::fill(resto.subspan(std::min(leidas, resto.size())), 0.0f);
    std::ranges::replace_if(
        resto, [](float muestra) { return !std::isfinite(muestra); }, 0.0f);
}

}  // namespace

// At least 1, because times are found by dividing by it.
Mezcla::Mezcla(uint32_t frecuencia) : frecuencia_(std::max(frecuencia, 1u)) {}

// Rebuilds the voices, handing each running filter to the new clip with the same key. The new
// clips already hold their sources while the old voices exist, so equal addresses do mean the same
// source.
void Mezcla::reemplazar_clips(std::vector<ClipMezcla> clips) {
    std::map<decltype(clave_de({})), EstadoEq> en_marcha;
    for (const Voz& voz : voces_) {
        if (voz.eq) en_marcha.emplace(clave_de(voz.clip), *voz.eq);
    }
    voces_.clear();
    for (ClipMezcla& clip : clips) {
        if (!suena(clip)) continue;
        // Both ends round up and `fin` is exclusive, so a clip that starts at the very instant
        // another ends shares no frame with it and leaves no gap.
        const int64_t primero = a_cuadro(std::ceil(clip.inicio * frecuencia_));
        const int64_t fin = a_cuadro(std::ceil((clip.inicio + clip.duracion) * frecuencia_));
        Voz& voz = voces_.emplace_back(Voz{std::move(clip), primero, fin});
        // Taking the state out of the map gives it to one clip only; a duplicate starts with a
        // fresh filter.
        if (auto estado = en_marcha.extract(clave_de(voz.clip))) voz.eq = estado.mapped();
    }
}

void Mezcla::mezclar(int64_t inicio, std::span<float> destino) {
    std::ranges::fill(destino, 0.0f);
    if (std::abs(static_cast<double>(inicio)) > max_cuadros) return;
    const int64_t fin = inicio + std::ssize(destino) / 2;
    for (Voz& voz : voces_) {
        const int64_t desde = std::max(voz.primero, inicio);
        const int64_t hasta = std::min(voz.fin, fin);
        if (hasta <= desde) continue;
        // Must come before `leer`: preparing the filter may read earlier sound into `ventana_`,
        // which would overwrite this block's.
        preparar_eq(voz, desde);
        const auto sonido = leer(voz.clip, desde, hasta);
        if (voz.eq) {
            // Set for each block, so a filter kept across an edit takes on the new gains.
            voz.eq->filtro.fijar_ganancias(voz.clip.eq);
            voz.eq->filtro.procesar(sonido);
            voz.eq->siguiente = hasta;
        }
        sumar(voz.clip, desde, sonido, destino.subspan(2 * (desde - inicio)));
    }
    for (float& muestra : destino) muestra = limitar(muestra);
}

void Mezcla::preparar_eq(Voz& voz, int64_t desde) {
    if (voz.clip.eq == GananciasEq{}) {
        voz.eq.reset();
        return;
    }
    // The filter has just processed the frame before `desde`, so its state already fits.
    if (voz.eq && voz.eq->siguiente == desde) return;
    // After a jump, the filter first hears the sound just before, so that it starts settled.
    voz.eq = EstadoEq{FiltroEq(voz.clip.eq, frecuencia_), desde};
    const int64_t antes =
        std::max(desde - a_cuadro(segundos_de_arranque * frecuencia_), voz.primero);
    // At 48000 Hz this is up to 2400 frames, and never from before the clip: with `primero` at
    // 1000 and `desde` at 3000, it hears frames 1000 to 2999. The output is discarded.
    if (antes < desde) voz.eq->filtro.procesar(leer(voz.clip, antes, desde));
}

std::span<float> Mezcla::leer(const ClipMezcla& clip, int64_t desde, int64_t hasta) {
    ventana_.resize(2 * (hasta - desde));
    const std::span ventana(ventana_);
    const double frecuencia = frecuencia_;
    if (clip.velocidad == 1) {
        leer_fuente(*clip.fuente, desde / frecuencia - clip.inicio + clip.entrada, frecuencia,
                    ventana);
        return ventana;
    }
    // At speed 4 a piece is 16384 output frames, which need about 65536 of the source. The speed
    // limit of 1000 keeps a piece at 65 frames or more, so the loop advances.
    const int64_t trozo = a_cuadro(cuadros_por_lectura / std::max(clip.velocidad, 1.0));
    for (int64_t cuadro = desde; cuadro < hasta; cuadro += trozo) {
        const int64_t cuantos = std::min(trozo, hasta - cuadro);
        leer_a_otra_velocidad(clip, cuadro, ventana.subspan(2 * (cuadro - desde), 2 * cuantos));
    }
    return ventana;
}

// Resamples by linear interpolation, so pitch changes along with speed.
void Mezcla::leer_a_otra_velocidad(const ClipMezcla& clip, int64_t desde,
                                   std::span<float> destino) {
    const double frecuencia = frecuencia_;
    const double velocidad = std::max(clip.velocidad, 1e-6);
    const auto posicion = [&](size_t k) {
        const double t = (desde + static_cast<int64_t>(k)) / frecuencia - clip.inicio;
        return std::clamp((t * velocidad + clip.entrada) * frecuencia, -max_cuadros, max_cuadros);
    };
    const size_t cuadros = destino.size() / 2;
    const double primero = std::floor(posicion(0));
    const auto ultimo =
        base::saturar<size_t>(std::min(posicion(cuadros - 1) - primero, 2 * cuadros_por_lectura));
    // Two frames more than the last index: one because it counts from 0, another because
    // interpolation also reads the frame after.
    original_.resize(2 * (ultimo + 2));
    leer_fuente(*clip.fuente, primero / frecuencia, frecuencia, original_);

    for (size_t k = 0; k < cuadros; ++k) {
        // With the clip and its source both starting at 0 and a speed of 1.5, output frame 3 falls
        // at 4.5: halfway between source frames 4 and 5.
        const double lugar = posicion(k) - primero;
        const size_t i = std::min(base::saturar<size_t>(lugar), ultimo);
        const auto fraccion = static_cast<float>(lugar - i);
        for (size_t canal = 0; canal < 2; ++canal) {
            const float a = original_[2 * i + canal], b = original_[2 * i + 2 + canal];
            destino[2 * k + canal] = a + (b - a) * fraccion;
        }
    }
}

// The envelope is sampled on a grid of timeline frames, so block borders do not change it.
void Mezcla::sumar(const ClipMezcla& clip, int64_t desde, std::span<const float> sonido,
                   std::span<float> destino) const {
    const auto [izquierda, derecha] = ganancias_de_paneo(clip.paneo);
    const double frecuencia = frecuencia_;
    const int64_t hasta = desde + std::ssize(sonido) / 2;
    // Rounds down to a multiple of 32, for negative frames as well: 100 gives 96, and -5 gives
    // -32. The gain then runs in a straight line from each grid point to the next.
    for (int64_t punto = desde & -paso_de_envolvente; punto < hasta; punto += paso_de_envolvente) {
        const int64_t proximo = punto + paso_de_envolvente;
        const float base = ganancia_en(clip, punto / frecuencia);
        const float pendiente =
            (ganancia_en(clip, proximo / frecuencia) - base) / paso_de_envolvente;
        for (int64_t f = std::max(punto, desde); f < std::min(proximo, hasta); ++f) {
            const float ganancia = base + static_cast<float>(f - punto) * pendiente;
            const size_t i = 2 * (f - desde);
            destino[i] += sonido[i] * ganancia * izquierda;
            destino[i + 1] += sonido[i + 1] * ganancia * derecha;
        }
    }
}

}  // namespace tovel::audio
