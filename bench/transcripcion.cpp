// usa: voz; programas: tovel tovel-whisper whisper-directo
#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "apoyo/medios.hpp"
#include "apoyo/tomas.hpp"
#include "medir.hpp"
#include "plataforma/procesos.hpp"
#include "plataforma/rutas.hpp"
#include "voz/lectura.hpp"
#include "voz/transcribir.hpp"

// `tovel voz transcribir` beside whisper.cpp called directly on the same samples, with the same
// model, threads and decoding settings, model loading included on both sides. The two run in
// turn, so that the load of the machine weighs on both alike; the quickest run of each counts, and
// the ratio of the middle runs is told beside it. The threads of both sides wait for one another
// the same way, asleep, as the transcription's own worker chooses unless told otherwise: threads
// that spin on one side and sleep on the other would measure how busy the machine is.
using namespace tovel;

namespace {

constexpr int veces = 5;
constexpr const char* pista = "Eh... bueno, este, o sea, em, vamos a ver, ¿no?";

double segundos_de(const plataforma::Comando& comando) {
    const auto inicio = base::Reloj::now();
    const auto fin = apoyo::bien(plataforma::ejecutar(comando));
    if (!fin.bien()) throw std::runtime_error(comando.programa.string() + ": " + fin.errores);
    return base::segundos_desde(inicio);
}

double mediana(std::vector<double> valores) {
    std::ranges::sort(valores);
    const size_t mitad = valores.size() / 2;
    return valores.size() % 2 != 0 ? valores[mitad] : (valores[mitad - 1] + valores[mitad]) / 2;
}

/// What both sides are run with.
struct Lados {
    std::string hilos;
    Ruta directo;
    std::map<std::string, std::string> esperando, directo_esperando;
};

/// `tovel voz transcribir` beside the direct call on `muestras` at 48 kHz, told as `que`: with
/// Spanish given, and where `detectar_tambien` with the language detected too.
void comparar(std::string_view que, const std::vector<float>& muestras, const Ruta& modelo,
              const Lados& lados, bool detectar_tambien) {
    const Ruta toma = apoyo::crear_audio("toma.wav", muestras, 48000, 1);
    const double duracion = static_cast<double>(muestras.size()) / 48000;
    const auto a_16k = apoyo::bien(voz::leer_mono(toma, voz::frecuencia_de_analisis));
    std::ofstream("toma.f32", std::ios::binary)
        .write(reinterpret_cast<const char*>(a_16k.data()),
               static_cast<std::streamsize>(a_16k.size() * sizeof(float)));

    for (const bool detectar : {false, true}) {
        if (detectar && !detectar_tambien) continue;
        std::vector<std::string> orden{"voz", "transcribir", toma.string(), "--forzar"};
        if (!detectar) orden.insert(orden.end(), {"--idioma", "es"});
        const plataforma::Comando nuestro{apoyo::programa("tovel"), orden, {}, lados.esperando};
        const plataforma::Comando suyo{
            lados.directo,
            {modelo.string(), lados.hilos, detectar ? "auto" : "es", pista, "base", "toma.f32"},
            {},
            lados.directo_esperando};
        std::vector<double> nuestros, suyos;
        double carga = 0;
        // Each goes first about as often as the other, so that neither gets the machine's quieter
        // turn.
        for (int vez = 0; vez < veces; ++vez) {
            carga += medir::carga() / veces;
            for (const bool el_nuestro : {vez % 2 == 0, vez % 2 != 0})
                (el_nuestro ? nuestros : suyos).push_back(segundos_de(el_nuestro ? nuestro : suyo));
        }
        const double nuestro_mejor = std::ranges::min(nuestros);
        const double suyo_mejor = std::ranges::min(suyos);
        const std::string como = detectar ? "language detected" : "language given";
        medir::dato(fmt::format("transcribing {:.0f} s {}, {}", duracion, que, como),
                    duracion / nuestro_mejor, "x real");
        medir::dato("  whisper.cpp called directly, the same settings", duracion / suyo_mejor,
                    "x real");
        medir::como_mucho("  its time over whisper.cpp's", nuestro_mejor / suyo_mejor, 1.05, "x");
        medir::dato("  the same, of the middle runs", mediana(nuestros) / mediana(suyos), "x");
        medir::dato("  the machine's load meanwhile, over the last minute", carga, "tasks");
    }
}

/// `tomas` one after another, each clean, or clean and then noisy where `ruidosa`, at 48 kHz.
std::vector<float> unidas(std::span<const apoyo::Toma> tomas, bool ruidosa) {
    std::vector<float> muestras;
    for (const apoyo::Toma& toma : tomas) {
        for (const Ruta& parte :
             ruidosa ? std::vector{toma.limpia, toma.ruidosa} : std::vector{toma.limpia}) {
            const auto suyas = apoyo::muestras_de(parte, 48000, 1);
            muestras.insert(muestras.end(), suyas.begin(), suyas.end());
        }
    }
    return muestras;
}

}  // namespace

int main() {
    const apoyo::Entorno entorno;
    const auto modelo = apoyo::modelo_entrenado();
    const auto consejos = apoyo::leer_toma("es-consejos");
    const auto plantas = apoyo::leer_toma("es-plantas");
    if (!modelo || !consejos || !plantas) {
        fmt::print("transcription speed: {}\n",
                   !modelo ? modelo.error() : (!consejos ? consejos.error() : plantas.error()));
        return 0;
    }
    apoyo::bien(apoyo::usar_modelo_entrenado());

    Lados lados{.hilos = std::to_string(voz::hilos_por_defecto()),
                .directo = plataforma::ruta_del_programa().parent_path().parent_path() /
                           "auxiliares" / "whisper-directo"};
    // Whoever runs the benchmark may choose how both sides wait; by default, as the worker does.
    // The worker also tells the BLAS library that it loads how many threads to start, as many as
    // its own; the direct call is told the same.
    const char* espera = std::getenv("OMP_WAIT_POLICY");
    lados.esperando = {{"OMP_WAIT_POLICY", espera != nullptr ? espera : "passive"}};
    lados.directo_esperando = lados.esperando;
    if (std::getenv("OMP_NUM_THREADS") == nullptr)
        lados.directo_esperando.emplace("OMP_NUM_THREADS", lados.hilos);

    // Over a minute of one language: decoding English as Spanish would loop. Of the take clean
    // and then noisy, the direct call never hears the first half of the noisy one, which a
    // fallback decoding passes over, nor the rest, where it writes no words: the transcription
    // hears it all, in a pass more. Two clean takes the direct call hears whole.
    comparar("of one take clean and noisy", unidas(std::span(&*consejos, 1), true), *modelo, lados,
             true);
    comparar("of two clean takes", unidas(std::array{*consejos, *plantas}, false), *modelo, lados,
             false);
}
