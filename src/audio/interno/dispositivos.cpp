#include "audio/interno/dispositivos.hpp"

#include <array>
#include <atomic>
#include <map>
#include <mutex>
#include <set>

#include <SDL3/SDL_audio.h>
#include <SDL3/SDL_hints.h>
#include <SDL3/SDL_init.h>
#include <SDL3/SDL_thread.h>

#include "base/canal.hpp"
#include "base/numeros.hpp"
#include "base/tiempo.hpp"
#include "base/utiles.hpp"

namespace tovel::audio {
namespace {

/// SDL counts the users of its subsystems without a lock.
std::mutex mutex_de_arranque;
/// SDL goes on listing a lost device for as long as a stream is open on it.
base::Protegido<std::set<SDL_AudioDeviceID>> perdidos;

constexpr auto periodo_de_sondeo = std::chrono::milliseconds(50);

/// SDL keeps texts for each thread that calls it, and frees them only for its own threads.
void limpiar_al_acabar_el_hilo() {
    thread_local const base::AlSalir limpieza(SDL_CleanupTLS);
}

bool consta_perdido(SDL_AudioDeviceID instancia) {
    return perdidos.con([&](const auto& todos) { return todos.contains(instancia); });
}

/// SDL tells of a loss through its event loop, which may not be running; but it also refuses to
/// open a lost device again. On one that is already open, trying costs next to nothing.
bool responde(SDL_AudioDeviceID instancia) {
    const SDL_AudioDeviceID sonda = SDL_OpenAudioDevice(instancia, nullptr);
    if (sonda != 0) {
        SDL_CloseAudioDevice(sonda);
    } else {
        perdidos.con([&](auto& todos) { todos.insert(instancia); });
    }
    return sonda != 0;
}

std::vector<SDL_AudioDeviceID> instancias() {
    int cuantas = 0;
    const base::Dueno<SDL_AudioDeviceID, SDL_free> lista(SDL_GetAudioPlaybackDevices(&cuantas));
    return {lista.get(), lista.get() + cuantas};
}

std::string nombre_de(SDL_AudioDeviceID instancia) {
    const char* nombre = SDL_GetAudioDeviceName(instancia);
    return nombre ? nombre : "";
}

}  // namespace

Resultado<std::shared_ptr<SistemaDeSonido>> SistemaDeSonido::conectar() {
    limpiar_al_acabar_el_hilo();
    const std::lock_guard cierre(mutex_de_arranque);
    // Without a window nobody reads SDL's events, and it would turn Ctrl+C into one.
    if (!SDL_WasInit(SDL_INIT_EVENTS)) {
        SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_DEFAULT);
    }
    if (!SDL_InitSubSystem(SDL_INIT_AUDIO)) return fallo(std::string(SDL_GetError()));
    return std::shared_ptr<SistemaDeSonido>(new SistemaDeSonido);
}

SistemaDeSonido::~SistemaDeSonido() {
    const std::lock_guard cierre(mutex_de_arranque);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<Dispositivo> SistemaDeSonido::listar() const {
    auto todas = instancias();
    std::erase_if(todas, consta_perdido);
    std::ranges::sort(todas);  // The order in which they appeared.
    std::vector<Dispositivo> dispositivos;
    std::map<std::string, int> veces;
    for (const SDL_AudioDeviceID instancia : todas) {
        const std::string nombre = nombre_de(instancia);
        const int vez = ++veces[nombre];
        SDL_AudioSpec formato{};
        SDL_GetAudioDeviceFormat(instancia, &formato, nullptr);
        dispositivos.push_back(
            {instancia,
             vez == 1 ? nombre : fmt::format("{} #{}", nombre, vez),
             nombre,
             {base::saturar<uint32_t>(formato.freq), base::saturar<uint16_t>(formato.channels)}});
    }
    return dispositivos;
}

std::optional<Dispositivo> SistemaDeSonido::predeterminado() const {
    const auto dispositivos = listar();
    if (dispositivos.empty()) return std::nullopt;
    if (dispositivos.size() == 1) return dispositivos.front();
    std::string nombre = nombre_de(SDL_AUDIO_DEVICE_DEFAULT_PLAYBACK);
    if (nombre.empty()) {
        // Early versions of SDL 3 tell which device is the default only once it is open.
        const SDL_AudioDeviceID abierto =
            SDL_OpenAudioDevice(SDL_AUDIO_DEVICE_DEFAULT_PLAYBACK, nullptr);
        nombre = nombre_de(abierto);
        SDL_CloseAudioDevice(abierto);
    }
    const Dispositivo* hallado = base::buscar(dispositivos, nombre, &Dispositivo::nombre);
    return hallado ? *hallado : dispositivos.front();
}

struct FlujoDeSonido::Estado {
    /// SDL asks for `bytes` of our format.
    static void atender(void* puntero, SDL_AudioStream* flujo, int bytes, int) {
        static_cast<Estado*>(puntero)->dar(flujo, bytes);
    }

    void dar(SDL_AudioStream* flujo, int bytes) {
        const size_t por_cuadro = formato.canales * sizeof(float);
        const size_t pedidos = (std::max(bytes, 0) + por_cuadro - 1) / por_cuadro;
        for (size_t hechos = 0; hechos < pedidos;) {
            const size_t cuadros = std::min(pedidos - hechos, trozo.size() / formato.canales);
            funcion(std::span(trozo).first(cuadros * formato.canales),
                    latencia + static_cast<double>(hechos) / formato.frecuencia);
            SDL_PutAudioStreamData(flujo, trozo.data(), static_cast<int>(cuadros * por_cuadro));
            hechos += cuadros;
        }
    }

    std::shared_ptr<SistemaDeSonido> sistema;
    Dispositivo dispositivo;
    FormatoFlujo formato;
    Funcion funcion;
    double latencia = 0;
    std::atomic<bool> perdido = false;
    std::atomic<base::Instante> ultimo_sondeo = base::Reloj::now();
    std::array<float, 8192> trozo{};
    base::Dueno<SDL_AudioStream, SDL_DestroyAudioStream> flujo;  // Last, so that it stops first.
};

FlujoDeSonido::FlujoDeSonido(std::unique_ptr<Estado> estado) : estado_(std::move(estado)) {}
FlujoDeSonido::~FlujoDeSonido() = default;

Resultado<std::unique_ptr<FlujoDeSonido>> FlujoDeSonido::abrir(
    std::shared_ptr<SistemaDeSonido> sistema, Dispositivo dispositivo, bool seguir_al_sistema,
    FormatoFlujo formato, Funcion funcion) {
    const SDL_AudioDeviceID instancia =
        seguir_al_sistema ? SDL_AUDIO_DEVICE_DEFAULT_PLAYBACK : dispositivo.instancia;
    auto estado = std::make_unique<Estado>(std::move(sistema), std::move(dispositivo), formato,
                                           std::move(funcion));
    const SDL_AudioSpec nuestro{SDL_AUDIO_F32, formato.canales,
                                base::saturar<int>(formato.frecuencia)};
    estado->flujo.reset(
        SDL_OpenAudioDeviceStream(instancia, &nuestro, Estado::atender, estado.get()));
    SDL_AudioStream* flujo = estado->flujo.get();
    if (!flujo) return fallo(std::string(SDL_GetError()));

    // SDL reports no latency; it asks the server to keep one of its buffers queued.
    SDL_AudioSpec suyo{};
    int cuadros = 0;
    if (SDL_GetAudioDeviceFormat(SDL_GetAudioStreamDevice(flujo), &suyo, &cuadros) &&
        suyo.freq > 0) {
        estado->latencia = static_cast<double>(cuadros) / suyo.freq;
    }
    if (!SDL_ResumeAudioStreamDevice(flujo)) return fallo(std::string(SDL_GetError()));
    return std::unique_ptr<FlujoDeSonido>(new FlujoDeSonido(std::move(estado)));
}

bool FlujoDeSonido::perdido() const {
    limpiar_al_acabar_el_hilo();
    Estado& estado = *estado_;
    const auto ahora = base::Reloj::now();
    if (!estado.perdido && ahora - estado.ultimo_sondeo.load() >= periodo_de_sondeo) {
        estado.ultimo_sondeo = ahora;
        const std::string actual = nombre_de(SDL_GetAudioStreamDevice(estado.flujo.get()));
        if (actual != estado.dispositivo.nombre || !responde(estado.dispositivo.instancia)) {
            estado.perdido = true;
        }
    }
    return estado.perdido;
}

}  // namespace tovel::audio
