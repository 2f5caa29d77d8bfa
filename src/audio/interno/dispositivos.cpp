/*
 * Lists the server's devices over a short-lived connection, picks one of them, and plays stereo
 * floats on an output. For playing, the server asks for bytes on the connection's thread;
 * `Estado::dar` has the owner's function fill a stereo piece, converts it into the server's own
 * buffer, and repeats until the request is met. After enough silence it corks the stream, which
 * stops the requests until `reanudar`. `dar` and `reanudar` both run under `Cierre`, which guards
 * the count of silent frames they share.
 */
#include "audio/interno/dispositivos.hpp"

#include <array>
#include <type_traits>

#include "audio/interno/conexion.hpp"
#include "base/utiles.hpp"
#include "i18n/i18n.hpp"

namespace tovel::audio {
namespace {

using namespace std::chrono_literals;

/// What the server keeps queued for an output: short for a lively playhead, long enough for a
/// busy machine.
constexpr auto sonido_en_cola = 40ms;

/// An operation whose end nobody waits for.
void soltar(pa_operation* operacion) {
    if (operacion) pa_operation_unref(operacion);
}

// What the callbacks of `listar_dispositivos` fill in while it waits.
struct Listado {
    const Conexion& conexion;
    bool entrada;
    ListaDispositivos lista;
    bool fallo = false;
};

// Called once for each device with `fin` 0, then a last time without one: `fin` is positive at the
// end of the list and negative on an error. Only that last call wakes the waiting thread.
template <class Info>
void anotar(pa_context*, const Info* info, int fin, void* datos) {
    auto& listado = *static_cast<Listado*>(datos);
    if (fin != 0) {
        listado.fallo = fin < 0;
        listado.conexion.despertar();
        return;
    }
    // Decided at compile time, because only sources have this field.
    if constexpr (std::is_same_v<Info, pa_source_info>) {
        if (info->monitor_of_sink != PA_INVALID_INDEX) return;
    }
    if (!info->name) return;
    const pa_sample_spec& suya = info->sample_spec;
    listado.lista.dispositivos.push_back({
        .id = info->name,
        .nombre = info->description ? info->description : "",
        .formato = {suya.rate, suya.channels},
        .rangos = {{1, PA_RATE_MAX, suya.channels}},
        .muestra = muestra_de(suya.format),
        .nombre_muestra = pa_sample_format_to_string(suya.format) ?: "",
    });
}

}  // namespace

Resultado<ListaDispositivos> listar_dispositivos(Sentido sentido) {
    const auto conexion = INTENTAR(Conexion::abrir("tovel-sonido"));
    const bool entrada = sentido == Sentido::Entrada;
    Listado listado{*conexion, entrada, {}};
    const Conexion::Cierre cierre(*conexion);
    conexion->terminar(pa_context_get_server_info(
        conexion->contexto(),
        [](pa_context*, const pa_server_info* servidor, void* datos) {
            auto& listado = *static_cast<Listado*>(datos);
            // Without an answer the default stays empty, and the list is still asked for.
            const char* predeterminado = !servidor         ? nullptr
                                         : listado.entrada ? servidor->default_source_name
                                                           : servidor->default_sink_name;
            if (predeterminado) listado.lista.predeterminado = predeterminado;
            listado.conexion.despertar();
        },
        &listado));
    conexion->terminar(entrada
                           ? pa_context_get_source_info_list(conexion->contexto(), anotar, &listado)
                           : pa_context_get_sink_info_list(conexion->contexto(), anotar, &listado));
    // A lost connection cancels the operation without calling `anotar`, so `fallo` alone would let
    // a partial list pass as whole.
    if (listado.fallo || pa_context_get_state(conexion->contexto()) != PA_CONTEXT_READY) {
        return fallo(conexion->error());
    }
    // A member of a local is not moved by itself on return; without this the list would be copied.
    return std::move(listado.lista);
}

Resultado<DispositivoSonido> buscar_dispositivo(Sentido sentido,
                                                const std::optional<std::string>& clave,
                                                std::string DispositivoSonido::*campo,
                                                const TextosDeBusqueda& textos) {
    const auto lista = listar_dispositivos(sentido);
    if (!clave) {
        // With no key, a failed listing and an empty one give the same message.
        if (!lista || lista->dispositivos.empty()) return fallo(i18n::t(textos.ninguno));
        const auto& [dispositivos, predeterminado] = *lista;
        const DispositivoSonido* hallado =
            predeterminado ? base::buscar(dispositivos, *predeterminado, &DispositivoSonido::id)
                           : nullptr;
        // The system's default may be missing from the list, for instance when it is a monitor,
        // which `anotar` leaves out.
        return hallado ? *hallado : dispositivos.front();
    }
    if (!lista) return fallo(i18n::t(textos.sin_lista, {{"error", lista.error()}}));
    if (const auto* hallado = base::buscar(lista->dispositivos, *clave, campo)) return *hallado;
    return fallo(i18n::t(textos.ausente, {{textos.variable, *clave}}));
}

// The callbacks hold a bare pointer to this, so it stays at one address on the heap from `abrir`
// until its stream is gone.
struct FlujoDeSonido::Estado {
    Estado(std::unique_ptr<FlujoVigilado> vigilado, Muestra muestra, uint16_t canales,
           uint32_t frecuencia, Funcion funcion)
        : muestra(muestra),
          canales(canales),
          frecuencia(frecuencia),
          funcion(std::move(funcion)),
          vigilado(std::move(vigilado)) {}

    /// Another device took the stream, or another program moved it.
    static void movido(pa_stream*, void* datos) { static_cast<Estado*>(datos)->vigilado->perder(); }

    static void pedido(pa_stream* flujo, size_t bytes, void* datos) {
        static_cast<Estado*>(datos)->dar(flujo, bytes);
    }

    /// Until what is written now is heard.
    double latencia(pa_stream* flujo) const {
        pa_usec_t micros = 0;
        int negativa = 0;
        // Fails while the server has sent no timing yet; the queue's intended length, 0.04 s,
        // stands in.
        if (pa_stream_get_latency(flujo, &micros, &negativa) < 0) {
            return std::chrono::duration<double>(sonido_en_cola).count();
        }
        return negativa ? 0 : static_cast<double>(micros) * 1e-6;
    }

    void dar(pa_stream* flujo, size_t bytes) {
        // Read once, before anything is written; each piece then adds the frames already given.
        // With 0.04 s of latency and 480 frames done at 48000 Hz, the next piece is heard in 0.05
        // s.
        const double espera = latencia(flujo);
        const size_t por_cuadro = canales * bytes_de(muestra);
        const size_t pedidos = bytes / por_cuadro;
        for (size_t hechos = 0; hechos < pedidos;) {
            void* destino = nullptr;
            size_t caben = (pedidos - hechos) * por_cuadro;
            if (pa_stream_begin_write(flujo, &destino, &caben) < 0 || !destino) return;
            // The smallest of the server's room, what is still owed and `trozo`, which holds 4096
            // stereo frames: a request for 10000 goes out as 4096, 4096 and 1808 if the server has
            // room for each.
            const size_t cuadros =
                std::min({caben / por_cuadro, pedidos - hechos, trozo.size() / 2});
            if (cuadros == 0) {
                // The buffer was already begun, so it has to be given back when not even one frame
                // fits.
                pa_stream_cancel_write(flujo);
                return;
            }
            const auto estereo = std::span(trozo).first(2 * cuadros);
            const bool suena = funcion(estereo, espera + static_cast<double>(hechos) / frecuencia);
            // Only an unbroken run of silence counts: one piece with sound starts it again from 0.
            callados = suena ? 0 : callados + cuadros;
            de_estereo(muestra, estereo, canales, static_cast<char*>(destino));
            // `destino` is the server's own memory from `pa_stream_begin_write`, so there is no
            // function to free it.
            pa_stream_write(flujo, destino, cuadros * por_cuadro, nullptr, 0, PA_SEEK_RELATIVE);
            hechos += cuadros;
        }
        // Twice what the server keeps queued: by then the device too holds only silence.
        const auto silencio_en_cola = std::chrono::duration<double>(2 * sonido_en_cola).count();
        // At 48000 Hz this is 0.08 s, or 3840 silent frames.
        if (!descansa && static_cast<double>(callados) >= silencio_en_cola * frecuencia) {
            // Not waited for: this is the loop's own thread, and a wait here would block the very
            // thread that has to wake it.
            soltar(pa_stream_cork(flujo, 1, nullptr, nullptr));
            descansa = true;
        }
    }

    void reanudar() {
        const Conexion::Cierre cierre(vigilado->conexion());
        // Reset even when the stream is not resting, so that one about to rest gets the full
        // stretch of silence again before it does.
        callados = 0;
        if (!descansa) return;
        // Flushed before uncorking, or the old silence would be played ahead of the new sound.
        soltar(pa_stream_flush(vigilado->flujo(), nullptr, nullptr));
        soltar(pa_stream_cork(vigilado->flujo(), 0, nullptr, nullptr));
        descansa = false;
    }

    const Muestra muestra;
    const uint16_t canales;
    const uint32_t frecuencia;
    const Funcion funcion;
    std::array<float, 8192> trozo{};  ///< Stereo.
    uint64_t callados = 0;            ///< Frames of silence given since the last sound.
    // Changed under `Cierre` but read without it by `FlujoDeSonido::descansa`, hence atomic.
    std::atomic<bool> descansa = false;
    /// Last, so that its callbacks are undone before the rest goes.
    std::unique_ptr<FlujoVigilado> vigilado;
};

FlujoDeSonido::FlujoDeSonido(std::unique_ptr<Estado> estado) : estado_(std::move(estado)) {}
FlujoDeSonido::~FlujoDeSonido() = default;

Resultado<std::unique_ptr<FlujoDeSonido>> FlujoDeSonido::abrir(const DispositivoSonido& dispositivo,
                                                               bool seguir_al_sistema,
                                                               uint32_t frecuencia,
                                                               Funcion funcion) {
    // A device may come with 0 channels, and `dar` divides by the size of a frame.
    const auto canales = std::max<uint16_t>(dispositivo.formato.canales, 1);
    auto vigilado = INTENTAR(FlujoVigilado::abrir("tovel-altavoz", Sentido::Salida, dispositivo.id,
                                                  dispositivo.muestra, frecuencia, canales));
    auto estado = std::make_unique<Estado>(std::move(vigilado), dispositivo.muestra, canales,
                                           frecuencia, std::move(funcion));
    FlujoVigilado& flujo = *estado->vigilado;
    // Held until the stream is set up, except while waiting, so no callback meets it half made.
    // Declared after `estado`, it is released before a failing return destroys that, whose
    // destructors lock again.
    const Conexion::Cierre cierre(flujo.conexion());
    pa_stream_set_write_callback(flujo.flujo(), Estado::pedido, estado.get());
    pa_stream_set_moved_callback(flujo.flujo(), Estado::movido, estado.get());
    // `UINT32_MAX` leaves a value to the server. Only the queue's length is chosen: 40 ms of
    // 16-bit stereo at 48000 Hz is 1920 frames, or 7680 bytes.
    const pa_buffer_attr reserva{.maxlength = UINT32_MAX,
                                 .tlength = static_cast<uint32_t>(pa_usec_to_bytes(
                                     std::chrono::microseconds(sonido_en_cola).count(),
                                     pa_stream_get_sample_spec(flujo.flujo()))),
                                 .prebuf = UINT32_MAX,
                                 .minreq = UINT32_MAX,
                                 .fragsize = UINT32_MAX};
    // The first flag makes the queue's length stand for the whole latency, device included; the
    // next two keep the timing fresh, so that `latencia` can answer without asking the server.
    const auto banderas = static_cast<pa_stream_flags_t>(
        PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE |
        (seguir_al_sistema ? 0 : PA_STREAM_DONT_MOVE));
    // A null name lets the server choose its default device, and only then may it move the stream.
    INTENTAR(flujo.conectado(pa_stream_connect_playback(
        flujo.flujo(), seguir_al_sistema ? nullptr : dispositivo.id.c_str(), &reserva, banderas,
        nullptr, nullptr)));
    return std::unique_ptr<FlujoDeSonido>(new FlujoDeSonido(std::move(estado)));
}

bool FlujoDeSonido::perdido() const {
    return estado_->vigilado->perdido();
}

bool FlujoDeSonido::descansa() const {
    return estado_->descansa;
}

void FlujoDeSonido::reanudar() {
    estado_->reanudar();
}

}  // namespace tovel::audio
