/*
 * Reads the sound of a file at arbitrary times from a decoder that moves forward. `LectorAudio`
 * turns seconds into frames and deals with times before zero; its `Estado` keeps a window of
 * decoded sound and either decodes on or seeks so that the window covers the frames asked for. A
 * read drops what lies before it, so reading onwards is cheap and going back costs a seek. An
 * error stops decoding until a later seek, and the first one is kept for the caller.
 */
#include "medios/audio.hpp"

#include <array>
#include <cmath>
#include <vector>

#include "base/numeros.hpp"
#include "medios/interno/flujo.hpp"
#include "medios/interno/ventana_audio.hpp"

namespace tovel::medios {
namespace {

/// How far before the target each attempt seeks. Even the first leaves the decoder time to settle.
constexpr std::array retrocesos_de_audio{0.2, 2.0, 10.0, std::numeric_limits<double>::infinity()};

// The clamp gives an infinite time a finite frame, 2^60, which leaves room for the sums and
// differences of frames made later. At 48000 Hz, 0.5 s is frame 24000.
int64_t a_cuadro(double t, uint32_t frecuencia) {
    return base::saturar<int64_t>(std::clamp(std::round(t * frecuencia), -0x1p60, 0x1p60));
}

}  // namespace

class LectorAudio::Estado {
public:
    Estado(Flujo flujo, uint32_t frecuencia)
        : frecuencia(frecuencia), flujo_(std::move(flujo)), ventana_(frecuencia) {}

    /// Copies the frames from `desde` on, which is not negative, and gives how many exist.
    int64_t leer(int64_t desde, std::span<float> destino) {
        // Two floats make a frame: a buffer of 9600 covers 4800.
        const int64_t hasta = desde + std::ssize(destino) / 2;
        if (auto hecho = cubrir(desde, hasta); !hecho) {
            // What was decoded before the failure is still copied and counted below, so the caller
            // gets a short read along with the error.
            atascado_ = true;
            if (!error) error = std::move(hecho).error();
        }
        ventana_.copiar(desde, destino);
        // Counts up to the end of the window, so a gap before its sound counts as existing. From
        // 1000 to 1480 with the window ending at 1200, it gives 200; with an empty window, 0.
        return std::clamp(ventana_.fin().value_or(desde), desde, hasta) - desde;
    }

    /// Whether `cuadro` lies in a gap that only a broken timestamp explains.
    bool en_hueco_absurdo(int64_t cuadro) const {
        constexpr double un_dia = 86400;
        // A file of 60 s puts the limit at 130 s. An empty window compares as less than any frame,
        // so it is no gap.
        const double limite = duracion() > 0 ? 2 * duracion() + 10 : un_dia;
        return cuadro > limite * frecuencia && ventana_.inicio() > cuadro;
    }

    double duracion() const { return flujo_.duracion(); }

    const uint32_t frecuencia;
    std::optional<ErrorMedios> error;

private:
    ResultadoMedios<> cubrir(int64_t desde, int64_t hasta) {
        // Up to half a second ahead, 24000 frames at 48000 Hz, it is decoded through instead of
        // sought. Further ahead it seeks, unless the stream ended normally, when there is nothing
        // more to find. Going back before the covered start needs a seek, since that sound was
        // dropped.
        const bool lejos = desde > ventana_.fin().value_or(cubierto_desde_) + frecuencia / 2;
        if (desde < cubierto_desde_ || (lejos && (atascado_ || !flujo_.terminado()))) {
            INTENTAR(buscar(desde));
        }
        cubierto_desde_ = desde;
        ventana_.descartar_antes_de(desde);
        // An empty optional is less than any value, so an empty window starts decoding here.
        while (ventana_.fin() < hasta && puede_seguir()) {
            INTENTAR(decodificar());
            ventana_.descartar_antes_de(desde);
        }
        return {};
    }

    // Tries ever longer run-ups until the decoder lands at or before `cuadro`. The last one is
    // infinite and so always rewinds, which ends the search. For 1.5 s it seeks to 1.3 s, and if
    // that lands late, the 2 s step reaches the start and rewinds.
    ResultadoMedios<> buscar(int64_t cuadro) {
        const double t = static_cast<double>(cuadro) / frecuencia;
        const double meta = duracion() > 0 ? std::min(t, duracion()) : t;
        // Landing on the last page of an Ogg Vorbis file gives wrong times; a page lasts about 1 s.
        const bool cauto =
            flujo_.contexto().codec_id == AV_CODEC_ID_VORBIS && meta > duracion() - 2;
        for (const double retroceso : std::span(retrocesos_de_audio).subspan(cauto ? 1 : 0)) {
            const bool al_principio = meta <= retroceso;
            if (al_principio) {
                INTENTAR(flujo_.rebobinar());
            } else if (!flujo_.buscar(meta - retroceso)) {
                continue;
            }
            // Sound from the old position must not join the new, and `atascado_` has to be cleared
            // for the loop below to decode.
            ventana_ = VentanaAudio(frecuencia);
            cubierto_desde_ = cuadro;
            atascado_ = false;
            while (!ventana_.inicio() && puede_seguir()) INTENTAR(decodificar());
            // Away from the start, sound without a timestamp cannot be placed.
            if (al_principio || !ventana_.inicio() || (con_marca_ && ventana_.inicio() <= cuadro))
                break;
        }
        return {};
    }

    bool puede_seguir() const { return !atascado_ && !flujo_.terminado(); }

    ResultadoMedios<> decodificar() {
        const Marco marco = INTENTAR(flujo_.decodificar());
        if (!marco) {
            // Having no frame may mean the end or a file that can no longer be read; the latter
            // has to come out as an error, not as a shorter sound.
            INTENTAR(flujo_.comprobar_legible());
            return ventana_.vaciar();
        }
        const int64_t marca = marco->best_effort_timestamp;
        con_marca_ = marca != AV_NOPTS_VALUE;
        return ventana_.anadir(*marco,
                               con_marca_ ? std::optional(flujo_.segundos(marca)) : std::nullopt);
    }

    Flujo flujo_;
    VentanaAudio ventana_;
    int64_t cubierto_desde_ = 0;  // From here to the window's end, what it lacks is silence.
    bool con_marca_ = false;      // Whether the last frame had a timestamp.
    bool atascado_ = false;       // An error stopped decoding until the next seek.
};

LectorAudio::LectorAudio(std::unique_ptr<Estado> estado) : estado_(std::move(estado)) {}
LectorAudio::LectorAudio(LectorAudio&&) noexcept = default;
LectorAudio& LectorAudio::operator=(LectorAudio&&) noexcept = default;
// Defined here, like the moves, because `std::unique_ptr` needs the complete `Estado` to delete
// it.
LectorAudio::~LectorAudio() = default;

ResultadoMedios<LectorAudio> LectorAudio::abrir(const Ruta& ruta, uint32_t frecuencia) {
    Flujo flujo = INTENTAR(Flujo::abrir(ruta, AVMEDIA_TYPE_AUDIO));
    INTENTAR(flujo.abrir_decodificador(avcodec_find_decoder(flujo.contexto().codec_id)));
    // A rate of 0 becomes 1, since frames are divided by it to get seconds.
    return LectorAudio(std::make_unique<Estado>(std::move(flujo), std::max(frecuencia, 1u)));
}

size_t LectorAudio::leer(double t, std::span<float> destino) {
    std::ranges::fill(destino, 0.0f);
    if (!std::isfinite(t)) return 0;
    const int64_t primero = a_cuadro(t, frecuencia());
    // At -0.01 s and 48000 Hz, 480 frames lie before zero: the first 960 floats stay silent,
    // reading starts at frame 0, and the skipped part is not in the count.
    const int64_t antes_de_cero = std::max<int64_t>(-primero, 0);
    if (antes_de_cero >= std::ssize(destino) / 2) return 0;
    return 2 * estado_->leer(primero + antes_de_cero, destino.subspan(2 * antes_de_cero));
}

ResultadoMedios<> LectorAudio::recorrer(const std::function<void(std::span<const float>)>& recibir,
                                        std::stop_token parar, double desde, double hasta) {
    // At least 64 frames, so that a very low rate does not give tiny or empty blocks.
    const int64_t bloque = std::max(frecuencia() / 10, 64u);
    const int64_t fin = a_cuadro(hasta, frecuencia());
    std::vector<float> muestras;
    for (int64_t cuadro = std::max<int64_t>(a_cuadro(desde, frecuencia()), 0); cuadro < fin;) {
        if (parar.stop_requested()) return fallo(ErrorMedios{ErrorMedios::Tipo::Cancelado});
        muestras.assign(2 * std::min(bloque, fin - cuadro), 0.0f);
        const int64_t leidos = estado_->leer(cuadro, muestras);
        // Comes before the test for the end, because a failed read is short as well and would pass
        // for a normal end. The partial block is not delivered.
        if (error()) return fallo(*error());
        // Stops without an error where a broken timestamp would otherwise bring an immense stretch
        // of silence.
        if (leidos == 0 || estado_->en_hueco_absurdo(cuadro)) break;
        recibir(std::span(muestras).first(2 * leidos));
        cuadro += leidos;
    }
    return {};
}

const std::optional<ErrorMedios>& LectorAudio::error() const {
    return estado_->error;
}

double LectorAudio::duracion() const {
    return estado_->duracion();
}

uint32_t LectorAudio::frecuencia() const {
    return estado_->frecuencia;
}

}  // namespace tovel::medios
