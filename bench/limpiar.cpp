// usa: plataforma; programas: tovel tovel-whisper
//
// The whole clean-up of a ten-minute spoken take through `tovel voz limpiar`: reading it,
// transcribing it with the trained model, finding its silences, fillers and repetitions, and
// listing the proposals. Its time, against the take's length, and its peak memory.
#include <fstream>

#include <sys/resource.h>

#include "apoyo/medios.hpp"
#include "apoyo/tomas.hpp"
#include "medir.hpp"
#include "plataforma/procesos.hpp"

using namespace tovel;

namespace {

constexpr double minutos = 10;

void orden(std::vector<std::string> palabras) {
    const auto fin = apoyo::bien(plataforma::ejecutar({apoyo::programa("tovel"), palabras}));
    if (!fin.bien()) throw std::runtime_error(fin.errores);
}

}  // namespace

int main() {
    const apoyo::Entorno entorno;
    const auto sin = [](const auto& error) {
        fmt::print("the clean-up of a {:g}-minute take: {}\n", minutos,
                   apoyo::texto_de_error(error));
        return 0;
    };
    const auto toma = apoyo::leer_toma("es-consejos");
    if (!toma) return sin(toma.error());
    if (const auto modelo = apoyo::usar_modelo_entrenado(); !modelo) return sin(modelo.error());

    const auto frase = apoyo::muestras_de(toma->limpia, 48000, 1);
    std::vector<float> muestras;
    while (muestras.size() < minutos * 60 * 48000)
        muestras.insert(muestras.end(), frase.begin(), frase.end());
    apoyo::crear_audio("p/toma.wav", muestras, 48000, 1);
    orden({"nuevo", "p/p.tovel", "--solo-audio"});
    orden({"clip", "p/p.tovel", "p/toma.wav", "--pista", "a1", "--en", "0"});

    const double carga = medir::carga();
    const auto inicio = base::Reloj::now();
    auto proceso = apoyo::bien(plataforma::Proceso::lanzar(
        {apoyo::programa("tovel"), {"--json", "voz", "limpiar", "--proyecto", "p/p.tovel"}}));
    double kilobytes = 0;
    for (bool vivo = true; vivo && !proceso.leer_linea(std::chrono::milliseconds(50));) {
        std::ifstream estado(fmt::format("/proc/{}/status", proceso.id()));
        for (std::string palabra; estado >> palabra && palabra != "VmHWM:";) {
        }
        if (double leidos = 0; estado >> leidos) kilobytes = leidos;
        vivo = static_cast<bool>(estado);
    }
    if (const auto fin = proceso.esperar(); !fin.bien()) throw std::runtime_error(fin.errores);
    const double segundos = base::segundos_desde(inicio);

    // The transcription runs in a worker of its own; the largest of the two is what a machine
    // must hold.
    rusage hijos{};
    getrusage(RUSAGE_CHILDREN, &hijos);
    const double duracion = static_cast<double>(muestras.size()) / 48000;
    medir::dato(fmt::format("clean-up of a {:.1f}-minute take, read to proposals", duracion / 60),
                segundos, "s");
    medir::dato("the same, as a share of the take's length", segundos / duracion, "x");
    medir::dato("its peak memory: the command", kilobytes / 1024, "MB");
    medir::dato("its peak memory: its largest process", static_cast<double>(hijos.ru_maxrss) / 1024,
                "MB");
    medir::dato("the machine's load over the last minute, at its start", carga, "tasks");
    medir::dato("the same, at its end", medir::carga(), "tasks");
}
