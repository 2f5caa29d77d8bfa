#include "audio/interno/microfonos.hpp"

#include <array>
#include <cstring>

#include <pulse/pulseaudio.h>

#include "base/canal.hpp"

namespace tovel::audio {
namespace {

using namespace std::chrono_literals;

/// Short enough for live meters, long enough not to wake the thread for every few frames.
constexpr auto periodo_de_lectura = 20ms;

/// Those in another byte order, and any the server may add, are not read.
Muestra muestra_de(pa_sample_format_t formato) {
    switch (formato) {
        case PA_SAMPLE_U8: return Muestra::U8;
        case PA_SAMPLE_S16NE: return Muestra::S16;
        case PA_SAMPLE_S32NE: return Muestra::S32;
        case PA_SAMPLE_FLOAT32NE: return Muestra::F32;
        default: return Muestra::Otra;
    }
}

pa_sample_format_t formato_de(Muestra muestra) {
    switch (muestra) {
        case Muestra::U8: return PA_SAMPLE_U8;
        case Muestra::S16: return PA_SAMPLE_S16NE;
        case Muestra::S32: return PA_SAMPLE_S32NE;
        case Muestra::F32: return PA_SAMPLE_FLOAT32NE;
        default: return PA_SAMPLE_INVALID;
    }
}

void despertar(pa_threaded_mainloop* bucle) {
    pa_threaded_mainloop_signal(bucle, 0);
}

/// A connection to the server with its own thread, on which every callback runs, holding `cierre`.
class Conexion {
public:
    static Resultado<std::unique_ptr<Conexion>> abrir(const char* hilo) {
        std::unique_ptr<Conexion> conexion(new Conexion);
        pa_threaded_mainloop_set_name(conexion->bucle_, hilo);
        pa_context_set_state_callback(
            conexion->contexto_,
            [](pa_context*, void* bucle) { despertar(static_cast<pa_threaded_mainloop*>(bucle)); },
            conexion->bucle_);
        if (pa_context_connect(conexion->contexto_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
            pa_threaded_mainloop_start(conexion->bucle_) < 0) {
            return fallo(conexion->error());
        }
        const Cierre cierre(*conexion);
        for (;;) {
            const pa_context_state_t estado = pa_context_get_state(conexion->contexto_);
            if (estado == PA_CONTEXT_READY) return conexion;
            if (!PA_CONTEXT_IS_GOOD(estado)) return fallo(conexion->error());
            conexion->esperar();
        }
    }

    ~Conexion() {
        {
            const Cierre cierre(*this);
            pa_context_set_state_callback(contexto_, nullptr, nullptr);
            pa_context_disconnect(contexto_);
            pa_context_unref(contexto_);
        }
        pa_threaded_mainloop_stop(bucle_);
        pa_threaded_mainloop_free(bucle_);
    }

    class Cierre {
    public:
        explicit Cierre(const Conexion& conexion) : bucle_(conexion.bucle_) {
            pa_threaded_mainloop_lock(bucle_);
        }
        Cierre(const Cierre&) = delete;
        ~Cierre() { pa_threaded_mainloop_unlock(bucle_); }

    private:
        pa_threaded_mainloop* bucle_;
    };

    /// Holding `Cierre`: until some callback calls `despertar`.
    void esperar() const { pa_threaded_mainloop_wait(bucle_); }

    /// Holding `Cierre`: until the operation is over, done or not.
    void terminar(pa_operation* operacion) const {
        if (!operacion) return;
        while (pa_operation_get_state(operacion) == PA_OPERATION_RUNNING) esperar();
        pa_operation_unref(operacion);
    }

    std::string error() const { return pa_strerror(pa_context_errno(contexto_)); }
    pa_context* contexto() const { return contexto_; }
    pa_threaded_mainloop* bucle() const { return bucle_; }

private:
    Conexion()
        : bucle_(pa_threaded_mainloop_new()),
          contexto_(pa_context_new(pa_threaded_mainloop_get_api(bucle_), "tovel")) {}

    pa_threaded_mainloop* bucle_;
    pa_context* contexto_;
};

struct Listado {
    const Conexion& conexion;
    FuentesSonido lista;
    bool fallo = false;
};

}  // namespace

Resultado<FuentesSonido> listar_fuentes() {
    const auto conexion = INTENTAR(Conexion::abrir("tovel-micros"));
    Listado listado{*conexion, {}};
    const Conexion::Cierre cierre(*conexion);
    conexion->terminar(pa_context_get_server_info(
        conexion->contexto(),
        [](pa_context*, const pa_server_info* servidor, void* datos) {
            auto& listado = *static_cast<Listado*>(datos);
            if (servidor && servidor->default_source_name) {
                listado.lista.predeterminada = servidor->default_source_name;
            }
            despertar(listado.conexion.bucle());
        },
        &listado));
    conexion->terminar(pa_context_get_source_info_list(
        conexion->contexto(),
        [](pa_context*, const pa_source_info* fuente, int fin, void* datos) {
            auto& listado = *static_cast<Listado*>(datos);
            if (fin != 0) {
                listado.fallo = fin < 0;
                despertar(listado.conexion.bucle());
            } else if (fuente->monitor_of_sink == PA_INVALID_INDEX && fuente->name) {
                const pa_sample_spec& suya = fuente->sample_spec;
                listado.lista.fuentes.push_back({
                    .id = fuente->name,
                    .nombre = fuente->description ? fuente->description : "",
                    .formato = {suya.rate, suya.channels},
                    .rangos = {{1, PA_RATE_MAX, suya.channels}},
                    .muestra = muestra_de(suya.format),
                    .nombre_muestra = pa_sample_format_to_string(suya.format) ?: "",
                });
            }
        },
        &listado));
    if (listado.fallo || pa_context_get_state(conexion->contexto()) != PA_CONTEXT_READY) {
        return fallo(conexion->error());
    }
    return std::move(listado.lista);
}

struct EntradaDeSonido::Estado {
    Estado(std::unique_ptr<Conexion> conexion, FormatoFlujo formato, Muestra muestra,
           Funcion funcion)
        : conexion(std::move(conexion)),
          muestra(muestra),
          funcion(std::move(funcion)),
          trozo_util(formato.canales * std::max<size_t>(1, trozo.size() / formato.canales)) {}

    ~Estado() {
        const Conexion::Cierre cierre(*conexion);
        pa_context_set_state_callback(conexion->contexto(), nullptr, nullptr);
        if (!flujo) return;
        pa_stream_set_state_callback(flujo, nullptr, nullptr);
        pa_stream_set_read_callback(flujo, nullptr, nullptr);
        pa_stream_disconnect(flujo);
        pa_stream_unref(flujo);
    }

    void perder() {
        if (perdida) return;
        motivo.poner(conexion->error());
        perdida = true;
    }

    static void cambio(pa_stream* flujo, void* datos) {
        auto& estado = *static_cast<Estado*>(datos);
        if (!PA_STREAM_IS_GOOD(pa_stream_get_state(flujo))) estado.perder();
        despertar(estado.conexion->bucle());
    }

    static void cambio_del_servidor(pa_context* contexto, void* datos) {
        auto& estado = *static_cast<Estado*>(datos);
        if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(contexto))) estado.perder();
        despertar(estado.conexion->bucle());
    }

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
        const size_t paso = bytes_de(muestra);
        const size_t muestras = cuantos / paso;
        for (size_t hechas = 0; hechas < muestras;) {
            const size_t estas = std::min(muestras - hechas, trozo_util);
            a_float(muestra, bytes + hechas * paso, std::span(trozo).first(estas));
            funcion(std::span(trozo).first(estas));
            hechas += estas;
        }
    }

    std::unique_ptr<Conexion> conexion;
    const Muestra muestra;
    const Funcion funcion;
    std::array<float, 8192> trozo{};
    const size_t trozo_util;  ///< Whole frames.
    pa_stream* flujo = nullptr;
    std::atomic<bool> perdida = false;
    base::Protegido<std::string> motivo;
};

EntradaDeSonido::EntradaDeSonido(std::unique_ptr<Estado> estado) : estado_(std::move(estado)) {}
EntradaDeSonido::~EntradaDeSonido() = default;

Resultado<std::unique_ptr<EntradaDeSonido>> EntradaDeSonido::abrir(const std::string& id,
                                                                   FormatoFlujo formato,
                                                                   Muestra muestra,
                                                                   Funcion funcion) {
    auto conexion = INTENTAR(Conexion::abrir("tovel-microfono"));
    auto estado =
        std::make_unique<Estado>(std::move(conexion), formato, muestra, std::move(funcion));
    const Conexion& servidor = *estado->conexion;
    const Conexion::Cierre cierre(servidor);
    pa_context_set_state_callback(servidor.contexto(), Estado::cambio_del_servidor, estado.get());

    const pa_sample_spec especie{formato_de(muestra), formato.frecuencia,
                                 static_cast<uint8_t>(formato.canales)};
    pa_channel_map mapa;
    if (formato.canales > PA_CHANNELS_MAX || !pa_sample_spec_valid(&especie) ||
        !pa_channel_map_init_extend(&mapa, formato.canales, PA_CHANNEL_MAP_DEFAULT)) {
        return fallo(std::string(pa_strerror(PA_ERR_INVALID)));
    }
    estado->flujo = pa_stream_new(servidor.contexto(), "tovel", &especie, &mapa);
    if (!estado->flujo) return fallo(servidor.error());
    pa_stream_set_state_callback(estado->flujo, Estado::cambio, estado.get());
    pa_stream_set_read_callback(estado->flujo, Estado::llegada, estado.get());
    const auto por_lectura = static_cast<uint32_t>(
        pa_usec_to_bytes(std::chrono::microseconds(periodo_de_lectura).count(), &especie));
    const pa_buffer_attr reserva{.maxlength = UINT32_MAX,
                                 .tlength = UINT32_MAX,
                                 .prebuf = UINT32_MAX,
                                 .minreq = UINT32_MAX,
                                 .fragsize = por_lectura};
    if (pa_stream_connect_record(
            estado->flujo, id.c_str(), &reserva,
            static_cast<pa_stream_flags_t>(PA_STREAM_DONT_MOVE | PA_STREAM_ADJUST_LATENCY)) < 0) {
        return fallo(servidor.error());
    }
    for (;;) {
        const pa_stream_state_t fase = pa_stream_get_state(estado->flujo);
        if (fase == PA_STREAM_READY) break;
        if (!PA_STREAM_IS_GOOD(fase)) return fallo(servidor.error());
        servidor.esperar();
    }
    estado->perdida = false;  // Only what happens from now on is a loss.
    return std::unique_ptr<EntradaDeSonido>(new EntradaDeSonido(std::move(estado)));
}

bool EntradaDeSonido::perdida() const {
    return estado_->perdida;
}

std::string EntradaDeSonido::motivo() const {
    return estado_->motivo.copia();
}

}  // namespace tovel::audio
