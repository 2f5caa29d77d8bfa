/*
 * Runs a PulseAudio server as a child process and drives it through `pactl` and `pacat`. Outputs
 * are null sinks, whose monitors are recorded into files that `Escucha` reads back. A microphone
 * is a remapped view of the monitor of its own `Boca-` output, into which `hablar` plays.
 * PULSE_SERVER has to be set before any client runs, since that is how they find this server. Two
 * maps, keyed by device name, keep the module numbers for unloading and the sample formats for
 * recording.
 */
#include "apoyo/sonido.hpp"

#include <csignal>
#include <cstring>
#include <thread>

#include "apoyo/apoyo.hpp"
#include "base/texto.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::apoyo {
namespace {

// The output is trimmed because `load-module` prints the new module's number on a line, and that
// text is later passed back to `unload-module`.
std::string correr(const plataforma::Comando& comando, std::string_view entrada = {}) {
    const auto fin =
        bien(plataforma::ejecutar(comando, {.entrada = entrada, .plazo = std::chrono::minutes(2)}));
    if (!fin.bien()) throw std::runtime_error(fmt::format("{}: {}", comando.programa, fin.errores));
    return std::string(base::recortar(fin.salida));
}

plataforma::Comando pacat(std::vector<std::string> argumentos, const Muestras& muestras = {}) {
    argumentos.insert(argumentos.begin(), {"--raw", "--format=" + muestras.formato,
                                           fmt::format("--rate={}", muestras.frecuencia),
                                           fmt::format("--channels={}", muestras.canales)});
    if (!muestras.mapa.empty()) argumentos.push_back("--channel-map=" + muestras.mapa);
    return {"pacat", std::move(argumentos)};
}

}  // namespace

std::vector<float> Escucha::oido() const {
    if (muestras_.formato != Muestras().formato || muestras_.canales != 2) {
        throw std::logic_error("this output does not play stereo floats");
    }
    const std::string bytes = crudo();
    // Rounds down to whole stereo frames, as the recorder may be halfway through one: 20 bytes
    // give 20 / 8 * 2 = 4 floats, and the other 4 bytes wait for the next call.
    std::vector<float> muestras(bytes.size() / (2 * sizeof(float)) * 2);
    if (!muestras.empty())
        std::memcpy(muestras.data(), bytes.data(), muestras.size() * sizeof(float));
    return muestras;
}

std::string Escucha::crudo() const {
    // A file that does not exist yet reads as empty, which lets `escuchar` poll before the
    // recorder has created it.
    return plataforma::leer_bytes(archivo_).value_or("");
}

std::array<float, 2> Escucha::ultimo_cuadro() const {
    std::array<float, 2> cuadro{};
    auto archivo = bien(plataforma::Archivo::abrir(archivo_, plataforma::Archivo::Modo::Leer));
    // Goes to the last whole frame: with 20 bytes and frames of 8, to (20 / 8 - 1) * 8 = 8. At
    // least one whole frame must have been recorded, from an output of stereo floats.
    bien(archivo.ir_a((bien(archivo.tamano()) / sizeof cuadro - 1) * sizeof cuadro));
    bien(archivo.leer({reinterpret_cast<char*>(cuadro.data()), sizeof cuadro}));
    return cuadro;
}

ServidorDeSonido::ServidorDeSonido()
    : carpeta_(plataforma::variable_de_entorno("XDG_RUNTIME_DIR").value()) {
    const Ruta enchufe = carpeta_ / "sonido";
    // `-n` skips the default configuration, so the server starts with just the socket module named
    // here, and the idle time of -1 keeps it up while no client is connected.
    servidor_ = bien(plataforma::Proceso::lanzar(
        {"pulseaudio",
         {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--disable-shm=yes",
          "--log-target=file:" + (carpeta_ / "sonido.log").string(), "-L",
          "module-native-protocol-unix auth-anonymous=1 socket=" + enchufe.string()}}));
    poner_variable("PULSE_SERVER", "unix:" + enchufe.string());
    // Succeeds once the server answers on its socket; the devices below cannot be loaded before
    // that.
    if (!esperar([] { return bien(plataforma::ejecutar({"pactl", {"info"}})).bien(); })) {
        throw std::runtime_error("PulseAudio did not start");
    }
    anadir_salida("Altavoz");
    anadir_microfono("Micro");
    predeterminar("Altavoz");
    correr({"pactl", {"set-default-source", "Micro"}});
}

ServidorDeSonido::~ServidorDeSonido() {
    quitar_variable("PULSE_SERVER");
}

void ServidorDeSonido::anadir_salida(const std::string& nombre, const Muestras& muestras) {
    // Without rewinds, its monitor hears exactly what it plays, and soon.
    muestras_[nombre] = muestras;
    std::vector<std::string> argumentos{
        "load-module", "module-null-sink", "sink_name=" + nombre,
        "sink_properties=device.description=" + nombre,
        fmt::format("format={} rate={} channels={} norewinds=1", muestras.formato,
                    muestras.frecuencia, muestras.canales)};
    if (!muestras.mapa.empty()) argumentos.push_back("channel_map=" + muestras.mapa);
    modulos_[nombre] = correr({"pactl", std::move(argumentos)});
}

void ServidorDeSonido::predeterminar(const std::string& salida) {
    correr({"pactl", {"set-default-sink", salida}});
}

void ServidorDeSonido::anadir_microfono(const std::string& nombre, const Muestras& muestras) {
    // This output keeps the default format whatever the microphone's is, so `hablar` can send
    // stereo floats to each of them. It is a module of its own, and stays when the microphone is
    // removed.
    anadir_salida("Boca-" + nombre);
    cargar_microfono(nombre, nombre, muestras);
}

void ServidorDeSonido::renombrar(const std::string& nombre, const std::string& para_leer) {
    // Only the remap module is unloaded and loaded again, under the same `source_name`. `quitar`
    // leaves the entry in `muestras_`, so the format can still be read afterwards.
    quitar(nombre);
    cargar_microfono(nombre, para_leer, muestras_.at(nombre));
}

void ServidorDeSonido::cargar_microfono(const std::string& nombre, const std::string& para_leer,
                                        const Muestras& muestras) {
    // `renombrar` passes this very entry, and assigning it to itself leaves it as it is.
    muestras_[nombre] = muestras;
    std::vector<std::string> argumentos{
        "load-module",
        "module-remap-source",
        "source_name=" + nombre,
        "source_properties=device.description=" + para_leer,
        "master=Boca-" + nombre + ".monitor",
        fmt::format("format={} rate={} channels={}", muestras.formato, muestras.frecuencia,
                    muestras.canales)};
    if (!muestras.mapa.empty()) {
        // Names the source channel for each of the microphone's: four channels give left, right,
        // left, right. With `remix=no` the server copies them without mixing.
        std::vector<std::string> delanteros;
        for (int canal = 0; canal < muestras.canales; ++canal) {
            delanteros.emplace_back(canal % 2 == 0 ? "front-left" : "front-right");
        }
        argumentos.insert(
            argumentos.end(),
            {"channel_map=" + muestras.mapa,
             fmt::format("master_channel_map={}", fmt::join(delanteros, ",")), "remix=no"});
    }
    modulos_[nombre] = correr({"pactl", std::move(argumentos)});
}

void ServidorDeSonido::quitar(const std::string& nombre) {
    correr({"pactl", {"unload-module", modulos_.at(nombre)}});
}

Escucha ServidorDeSonido::escuchar(const std::string& salida) {
    const Ruta archivo = carpeta_ / fmt::format("escucha-{}", ++escuchas_);
    const Muestras& muestras = muestras_.at(salida);
    Escucha escucha(
        archivo, muestras,
        bien(plataforma::Proceso::lanzar(pacat(
            {"--record", "--latency-msec=10", "--device=" + salida + ".monitor", archivo.string()},
            muestras))));
    // Waits for the first bytes, so that what is played after this returns is recorded from its
    // start.
    if (!esperar([&] { return !escucha.crudo().empty(); }))
        throw std::runtime_error("nothing is heard");
    return escucha;
}

void ServidorDeSonido::atascar(std::chrono::milliseconds cuanto) {
    const auto proceso = static_cast<pid_t>(servidor_->id());
    kill(proceso, SIGSTOP);
    std::this_thread::sleep_for(cuanto);
    kill(proceso, SIGCONT);
}

void ServidorDeSonido::hablar(std::span<const float> muestras, const std::string& microfono) {
    // With no file named, `pacat` plays its standard input. The two-minute limit in `correr` also
    // bounds how long the speech may be.
    correr(pacat({"--playback", "--device=Boca-" + microfono}),
           {reinterpret_cast<const char*>(muestras.data()), muestras.size_bytes()});
}

}  // namespace tovel::apoyo
