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
        estado.conexion->despertar();
    }

    static void cambio_del_servidor(pa_context* contexto, void* datos) {
        auto& estado = *static_cast<Estado*>(datos);
        if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(contexto))) estado.perder();
        estado.conexion->despertar();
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

    estado->flujo = INTENTAR(
        nuevo_flujo(servidor, Sentido::Entrada, id, muestra, formato.frecuencia, formato.canales));
    pa_stream_set_state_callback(estado->flujo, Estado::cambio, estado.get());
    pa_stream_set_read_callback(estado->flujo, Estado::llegada, estado.get());
    const auto por_lectura = static_cast<uint32_t>(
        pa_usec_to_bytes(std::chrono::microseconds(periodo_de_lectura).count(),
                         pa_stream_get_sample_spec(estado->flujo)));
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
    INTENTAR(servidor.esperar_flujo(estado->flujo));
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
