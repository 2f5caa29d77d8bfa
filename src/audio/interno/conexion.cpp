/*
 * Wraps PulseAudio's threaded main loop so that its asynchronous calls can be waited for: a caller
 * holds `Cierre`, starts something, and sleeps in `esperar` until a callback on the loop's thread
 * calls `despertar`. `Conexion` owns the loop and the context, `nuevo_flujo` makes a stream with a
 * fitting channel map, and `FlujoVigilado` joins one stream to one connection and records the
 * first reason for losing either. Every wait looks at the state again after waking, since any
 * callback may have been the one that woke it.
 */
#include "audio/interno/conexion.hpp"

namespace tovel::audio {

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

Conexion::Conexion()
    : bucle_(pa_threaded_mainloop_new()),
      contexto_(pa_context_new(pa_threaded_mainloop_get_api(bucle_), "tovel")) {}

Resultado<std::unique_ptr<Conexion>> Conexion::abrir(const char* hilo) {
    std::unique_ptr<Conexion> conexion(new Conexion);
    pa_threaded_mainloop_set_name(conexion->bucle_, hilo);
    // Set before connecting, so that no change of state goes by without waking the loop below.
    pa_context_set_state_callback(
        conexion->contexto_,
        [](pa_context*, void* datos) { static_cast<const Conexion*>(datos)->despertar(); },
        conexion.get());
    if (pa_context_connect(conexion->contexto_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        pa_threaded_mainloop_start(conexion->bucle_) < 0) {
        return fallo(conexion->error());
    }
    // Declared after `conexion`, so a failing return unlocks before the destructor runs, which
    // takes the lock itself.
    const Cierre cierre(*conexion);
    for (;;) {
        // Looked at before the first wait: the context may have become ready or failed before the
        // lock was taken, and then no further signal need come.
        const pa_context_state_t estado = pa_context_get_state(conexion->contexto_);
        if (estado == PA_CONTEXT_READY) return conexion;
        if (!PA_CONTEXT_IS_GOOD(estado)) return fallo(conexion->error());
        conexion->esperar();
    }
}

Conexion::~Conexion() {
    {
        const Cierre cierre(*this);
        // Removed first, so that disconnecting does not call back into an object on its way out.
        pa_context_set_state_callback(contexto_, nullptr, nullptr);
        pa_context_disconnect(contexto_);
        pa_context_unref(contexto_);
    }
    // Outside the lock: stopping joins the loop's thread, which may need the lock to finish.
    pa_threaded_mainloop_stop(bucle_);
    pa_threaded_mainloop_free(bucle_);
}

void Conexion::terminar(pa_operation* operacion) const {
    // Null when the request could not even be made, so there is nothing to wait for.
    if (!operacion) return;
    while (pa_operation_get_state(operacion) == PA_OPERATION_RUNNING) esperar();
    pa_operation_unref(operacion);
}

// Works like the wait in `abrir`, and relies on the stream's state callback to call `despertar`.
Resultado<> Conexion::esperar_flujo(pa_stream* flujo) const {
    for (;;) {
        const pa_stream_state_t fase = pa_stream_get_state(flujo);
        if (fase == PA_STREAM_READY) return {};
        if (!PA_STREAM_IS_GOOD(fase)) return fallo(error());
        esperar();
    }
}

namespace {

struct BusquedaDeMapa {
    template <class Info>
    static void tomar(pa_context*, const Info* info, int, void* datos) {
        auto& busqueda = *static_cast<BusquedaDeMapa*>(datos);
        // The wanted count is already in `mapa`, which holds the usual order until a device
        // replaces it. A device of 6 channels leaves a map for 2 alone; a null `info` marks the
        // end of the answer or an error.
        if (info && info->channel_map.channels == busqueda.mapa.channels) {
            busqueda.mapa = info->channel_map;
        }
        busqueda.conexion.despertar();
    }

    const Conexion& conexion;
    pa_channel_map mapa;
};

std::optional<pa_channel_map> mapa_de(const Conexion& conexion, Sentido sentido,
                                      const std::string& id, uint16_t canales) {
    BusquedaDeMapa busqueda{conexion, {}};
    if (canales > PA_CHANNELS_MAX ||
        !pa_channel_map_init_extend(&busqueda.mapa, canales, PA_CHANNEL_MAP_DEFAULT)) {
        return std::nullopt;
    }
    // `busqueda` lives on this stack, so the operation must be over before returning: its callback
    // writes there.
    conexion.terminar(
        sentido == Sentido::Entrada
            ? pa_context_get_source_info_by_name(conexion.contexto(), id.c_str(),
                                                 BusquedaDeMapa::tomar<pa_source_info>, &busqueda)
            : pa_context_get_sink_info_by_name(conexion.contexto(), id.c_str(),
                                               BusquedaDeMapa::tomar<pa_sink_info>, &busqueda));
    return busqueda.mapa;
}

}  // namespace

Resultado<pa_stream*> nuevo_flujo(const Conexion& conexion, Sentido sentido, const std::string& id,
                                  Muestra muestra, uint32_t frecuencia, uint16_t canales) {
    // The cast can wrap, 258 becoming 2, but `mapa_de` refuses counts above `PA_CHANNELS_MAX`, so
    // such a spec is never used.
    const pa_sample_spec especie{formato_de(muestra), frecuencia, static_cast<uint8_t>(canales)};
    const auto mapa = mapa_de(conexion, sentido, id, canales);
    // `Muestra::Otra` ends here too, as its format makes the spec invalid.
    if (!mapa || !pa_sample_spec_valid(&especie)) {
        return fallo(std::string(pa_strerror(PA_ERR_INVALID)));
    }
    pa_stream* flujo = pa_stream_new(conexion.contexto(), "tovel", &especie, &*mapa);
    if (!flujo) return fallo(conexion.error());
    return flujo;
}

FlujoVigilado::FlujoVigilado(std::unique_ptr<Conexion> conexion) : conexion_(std::move(conexion)) {}

Resultado<std::unique_ptr<FlujoVigilado>> FlujoVigilado::abrir(const char* hilo, Sentido sentido,
                                                               const std::string& id,
                                                               Muestra muestra, uint32_t frecuencia,
                                                               uint16_t canales) {
    std::unique_ptr<FlujoVigilado> vigilado(new FlujoVigilado(INTENTAR(Conexion::abrir(hilo))));
    const Conexion::Cierre cierre(vigilado->conexion());
    // Takes the place of the callback set by `Conexion::abrir`, so it must go on calling
    // `despertar`, or waits would not notice the connection failing.
    pa_context_set_state_callback(
        vigilado->conexion().contexto(),
        [](pa_context* contexto, void* datos) {
            auto& este = *static_cast<FlujoVigilado*>(datos);
            if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(contexto))) este.perder();
            este.conexion().despertar();
        },
        vigilado.get());
    vigilado->flujo_ =
        INTENTAR(nuevo_flujo(vigilado->conexion(), sentido, id, muestra, frecuencia, canales));
    pa_stream_set_state_callback(
        vigilado->flujo_,
        [](pa_stream* flujo, void* datos) {
            auto& este = *static_cast<FlujoVigilado*>(datos);
            if (!PA_STREAM_IS_GOOD(pa_stream_get_state(flujo))) este.perder();
            este.conexion().despertar();
        },
        vigilado.get());
    return vigilado;
}

FlujoVigilado::~FlujoVigilado() {
    // Released at the end of this body, before the member `conexion_` is destroyed and locks again
    // for itself.
    const Conexion::Cierre cierre(*conexion_);
    pa_context_set_state_callback(conexion_->contexto(), nullptr, nullptr);
    // Null when `abrir` failed before it had a stream.
    if (!flujo_) return;
    // All callbacks go before the disconnection, so that it is not taken for a loss and nothing
    // reaches the owner any more.
    pa_stream_set_state_callback(flujo_, nullptr, nullptr);
    pa_stream_set_read_callback(flujo_, nullptr, nullptr);
    pa_stream_set_write_callback(flujo_, nullptr, nullptr);
    pa_stream_set_moved_callback(flujo_, nullptr, nullptr);
    pa_stream_disconnect(flujo_);
    pa_stream_unref(flujo_);
}

Resultado<> FlujoVigilado::conectado(int resultado) {
    if (resultado < 0) return fallo(conexion_->error());
    INTENTAR(conexion_->esperar_flujo(flujo_));
    // The lock is held since the stream was seen ready, so no callback, and no real loss, can come
    // in between and be wiped out.
    perdido_ = false;
    return {};
}

void FlujoVigilado::perder() {
    if (perdido_) return;
    // Set before the flag, so whoever sees `perdido` finds the reason there. The check above keeps
    // the first reason when context and stream fail together.
    motivo_.poner(conexion_->error());
    perdido_ = true;
}

}  // namespace tovel::audio
