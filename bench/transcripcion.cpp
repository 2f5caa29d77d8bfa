// usa: voz; programas: tovel tovel-whisper whisper-directo
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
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

}  // namespace

int main() {
    const apoyo::Entorno entorno;
    const auto modelo = apoyo::modelo_entrenado();
    const auto es = apoyo::leer_toma("es-consejos");
    if (!modelo || !es) {
        fmt::print("transcription speed: {}\n", !modelo ? modelo.error() : es.error());
        return 0;
    }
    apoyo::bien(apoyo::usar_modelo_entrenado());

    // Over a minute of one language: decoding English as Spanish would loop.
    std::vector<float> muestras;
    for (const Ruta& parte : {es->limpia, es->ruidosa}) {
        const auto suyas = apoyo::muestras_de(parte, 48000, 1);
        muestras.insert(muestras.end(), suyas.begin(), suyas.end());
    }
    const Ruta toma = apoyo::crear_audio("toma.wav", muestras, 48000, 1);
    const double duracion = static_cast<double>(muestras.size()) / 48000;
    const auto a_16k = apoyo::bien(voz::leer_mono(toma, voz::frecuencia_de_analisis));
    std::ofstream("toma.f32", std::ios::binary)
        .write(reinterpret_cast<const char*>(a_16k.data()),
               static_cast<std::streamsize>(a_16k.size() * sizeof(float)));

    const std::string hilos = std::to_string(voz::hilos_por_defecto());
    const Ruta directo = plataforma::ruta_del_programa().parent_path().parent_path() /
                         "auxiliares" / "whisper-directo";

    // Whoever runs the benchmark may choose how both sides wait; by default, as the worker does.
    // The worker also tells the BLAS library that it loads how many threads to start, as many as
    // its own; the direct call is told the same.
    const char* espera = std::getenv("OMP_WAIT_POLICY");
    const std::map<std::string, std::string> esperando{
        {"OMP_WAIT_POLICY", espera != nullptr ? espera : "passive"}};
    std::map<std::string, std::string> directo_esperando = esperando;
    if (std::getenv("OMP_NUM_THREADS") == nullptr)
        directo_esperando.emplace("OMP_NUM_THREADS", hilos);

    for (const bool detectar : {false, true}) {
        std::vector<std::string> orden{"voz", "transcribir", toma.string(), "--forzar"};
        if (!detectar) orden.insert(orden.end(), {"--idioma", "es"});
        const plataforma::Comando nuestro{apoyo::programa("tovel"), orden, {}, esperando};
        const plataforma::Comando suyo{
            directo,
            {modelo->string(), hilos, detectar ? "auto" : "es", pista, "base", "toma.f32"},
            {},
            directo_esperando};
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
        medir::dato(fmt::format("transcribing {:.0f} s, {}", duracion, como),
                    duracion / nuestro_mejor, "x real");
        medir::dato("  whisper.cpp called directly, the same settings", duracion / suyo_mejor,
                    "x real");
        medir::como_mucho("  its time over whisper.cpp's", nuestro_mejor / suyo_mejor, 1.05, "x");
        medir::dato("  the same, of the middle runs", mediana(nuestros) / mediana(suyos), "x");
        medir::dato("  the machine's load meanwhile, over the last minute", carga, "tasks");
    }
}
