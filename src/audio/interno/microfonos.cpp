/*
 * Captures from one input through PulseAudio and hands the samples on as interleaved floats.
 * `abrir` builds the `Estado`, registers `llegada` on the stream and then connects it. From there
 * each arrival goes through `llegada` and `entregar` to the caller's function, while `perdida` and
 * `motivo` only ask the `FlujoVigilado`.
 */
#include "audio/interno/microfonos.hpp"

#include <array>
#include <cstring>

#include "audio/interno/conexion.hpp"
#include "base/canal.hpp"

namespace tovel::audio {
namespace {

using namespace std::chrono_literals;

/// Short enough for live meters, long enough not to wake the thread for every few frames.
constexpr auto periodo_de_lectura = 20ms;

}  // namespace

struct EntradaDeSonido::Estado {
    // `trozo_util` rounds the buffer down to whole frames: 6 channels give 6 * (8192 / 6) = 8190
    // samples, so a full piece never ends inside a frame.
    Estado(std::unique_ptr<FlujoVigilado> vigilado, FormatoFlujo formato, Muestra muestra,
           Funcion funcion)
        : muestra(muestra),
          funcion(std::move(funcion)),
          trozo_util(formato.canales * std::max<size_t>(1, trozo.size() / formato.canales)),
          vigilado(std::move(vigilado)) {}

    /// Takes in all that has arrived, so that a late wake-up never leaves the capture behind.
    static void llegada(pa_stream* flujo, size_t, void* datos) {
        auto& estado = *static_cast<Estado*>(datos);
        const void* bytes = nullptr;
        size_t cuantos = 0;
        while (pa_stream_peek(flujo, &bytes, &cuantos) == 0 && cuantos > 0) {
            if (bytes) estado.entregar(static_cast<const char*>(bytes), cuantos);
            pa_stream_drop(flujo);  // Without bytes it is a hole in the sound, dropped as well.
        }
    }

    void entregar(const char* bytes, size_t cuantos) {
        // Zero for `Otra`, which could not be divided by below; hence the precondition on `abrir`.
        const size_t paso = bytes_de(muestra);
        const size_t muestras = cuantos / paso;
        for (size_t hechas = 0; hechas < muestras;) {
            // With two channels, 10000 samples go out as 8192 and then 1808.
            const size_t estas = std::min(muestras - hechas, trozo_util);
            a_float(muestra, bytes + hechas * paso, std::span(trozo).first(estas));
            funcion(std::span(trozo).first(estas));
            hechas += estas;
        }
    }

    const Muestra muestra;
    const Funcion funcion;
    // Reused for every piece, so what `funcion` receives holds its values only during that call.
    std::array<float, 8192> trozo{};
    const size_t trozo_util;  ///< Whole frames.
    /// Last, so that its callbacks are undone before the rest goes.
    std::unique_ptr<FlujoVigilado> vigilado;
};

EntradaDeSonido::EntradaDeSonido(std::unique_ptr<Estado> estado) : estado_(std::move(estado)) {}
// Defined here, where `Estado` is complete, as `unique_ptr` needs in order to delete it.
EntradaDeSonido::~EntradaDeSonido() = default;

Resultado<std::unique_ptr<EntradaDeSonido>> EntradaDeSonido::abrir(const std::string& id,
                                                                   FormatoFlujo formato,
                                                                   Muestra muestra,
                                                                   Funcion funcion) {
    auto vigilado = INTENTAR(FlujoVigilado::abrir("tovel-microfono", Sentido::Entrada, id, muestra,
                                                  formato.frecuencia, formato.canales));
    auto estado =
        std::make_unique<Estado>(std::move(vigilado), formato, muestra, std::move(funcion));
    FlujoVigilado& flujo = *estado->vigilado;
    const Conexion::Cierre cierre(flujo.conexion());
    // Set before connecting, so that the first data already finds it. The pointer survives the
    // move of `estado` below, since the object itself stays where it is.
    pa_stream_set_read_callback(flujo.flujo(), Estado::llegada, estado.get());
    // At 48000 Hz with two F32 channels, 20 ms are 48000 * 8 / 50 = 7680 bytes.
    const auto por_lectura = static_cast<uint32_t>(
        pa_usec_to_bytes(std::chrono::microseconds(periodo_de_lectura).count(),
                         pa_stream_get_sample_spec(flujo.flujo())));
    // Only `maxlength` and `fragsize` concern a recording; UINT32_MAX leaves the former to the
    // server.
    const pa_buffer_attr reserva{.maxlength = UINT32_MAX,
                                 .tlength = UINT32_MAX,
                                 .prebuf = UINT32_MAX,
                                 .minreq = UINT32_MAX,
                                 .fragsize = por_lectura};
    // The server may not move this stream to another input, and adjusts the device's latency to
    // suit `fragsize`.
    INTENTAR(flujo.conectado(pa_stream_connect_record(
        flujo.flujo(), id.c_str(), &reserva,
        static_cast<pa_stream_flags_t>(PA_STREAM_DONT_MOVE | PA_STREAM_ADJUST_LATENCY))));
    return std::unique_ptr<EntradaDeSonido>(new EntradaDeSonido(std::move(estado)));
}

bool EntradaDeSonido::perdida() const {
    return estado_->vigilado->perdido();
}

std::string EntradaDeSonido::motivo() const {
    return estado_->vigilado->motivo();
}

}  // namespace tovel::audio
