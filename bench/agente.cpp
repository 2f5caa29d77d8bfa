// usa: proyecto; programas: tovel-mcp
#include <array>
#include <span>

#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "medir.hpp"
#include "plataforma/procesos.hpp"
#include "proyecto/modelo.hpp"

namespace tovel {
namespace {

// Measures how long the server takes to answer read-only calls, and how much private memory it
// gains while doing so. A small project, a config and a queue are written first, then one server
// process is started and kept for the whole run. Calls go in batches: the first gives the
// reference time, the memory figure is read right after it, and the last batch is compared with
// both. The project has to exist before the server is asked about it.
constexpr size_t llamadas = 10'000;
constexpr size_t tanda = 1'000;
constexpr std::array informes{"info",   "en",        "validar", "marcadores",
                              "estado", "proyectos", "musica",  "cola_pendientes"};

void crear_proyecto() {
    auto p = proyecto::Proyecto::nuevo("Medición");
    const auto medio = p.anadir_medio({.ruta = "toma.mp4", .duracion = 20, .tiene_audio = true});
    for (int i = 0; i < 20; ++i) {
        auto clip = proyecto::Clip::de_medio(medio, i, 1);
        // Each clip takes one second of the take and sits at that same second, so the twenty run
        // end to end from 0 to 20 s.
        clip.inicio = i;
        apoyo::bien(p.anadir_clip("v1", clip));
    }
    apoyo::escribir("toma.mp4", "");
    apoyo::bien(p.guardar("a.tovel"));
    apoyo::escribir(apoyo::carpeta_datos() / "config.json", R"({"carpeta_proyectos":"."})");
    apoyo::escribir(apoyo::carpeta_datos() / "cola.jsonl",
                    R"({"tipo":"nota","id":"n1","proyecto":"a.tovel","texto":"corta"})");
}

/// The milliseconds from writing the request to having its answer.
double llamar(plataforma::Proceso& servidor, const char* nombre) {
    const json::Objeto argumentos{{"proyecto", "a.tovel"}, {"tiempo", 3}};
    const std::string peticion = json::a_texto(
        json::Objeto{{"id", 1},
                     {"method", "tools/call"},
                     {"params", json::Objeto{{"name", nombre}, {"arguments", argumentos}}}});
    return 1000 * medir::segundos(1, [&] {
               // Every request carries the id 1, which is enough because each answer is read
               // before the next request is written.
               servidor.escribir(peticion + '\n');
               const auto respuesta = servidor.leer_linea(std::chrono::seconds(60)).value();
               // An answer that reports an error ends the run, so a quick failure is never counted
               // as a quick call.
               if (!respuesta.contains(R"("isError":false)")) throw std::runtime_error(respuesta);
           });
}

/// A median for each report, averaged: steadier than a mean when the machine is busy.
double medir_tanda(plataforma::Proceso& servidor) {
    std::array<std::vector<double>, informes.size()> tiempos;
    for (size_t i = 0; i < tanda; ++i) {
        // The reports take turns, so each gets 1,000 / 8 = 125 calls spread over the whole batch.
        const size_t cual = i % informes.size();
        tiempos[cual].push_back(llamar(servidor, informes[cual]));
    }
    double suma = 0;
    for (auto& serie : tiempos) {
        std::ranges::sort(serie);
        // With 125 sorted times the index is 62, the middle one. A batch shorter than the list of
        // reports would leave a series empty and this read out of bounds.
        suma += serie[serie.size() / 2];
    }
    return suma / informes.size();
}

double kib_residentes(const plataforma::Proceso& proceso) {
    const std::string estado = apoyo::leer(fmt::format("/proc/{}/status", proceso.id()));
    const auto tras_la_clave = base::partir_en_dos(estado, "RssAnon:").value().second;
    return base::leer_real(base::palabras(tras_la_clave).front()).value();
}

}  // namespace
}  // namespace tovel

int main() {
    using namespace tovel;
    const apoyo::Entorno entorno;
    crear_proyecto();
    auto servidor =
        apoyo::bien(plataforma::Proceso::lanzar({.programa = apoyo::programa("tovel-mcp")}));

    const double primera = medir_tanda(servidor);
    const double memoria = kib_residentes(servidor);
    double ultima = 0;
    // Starts at one batch because the first is already done, so nine more run and `ultima` keeps
    // only the ninth.
    for (size_t hechas = tanda; hechas < llamadas; hechas += tanda) ultima = medir_tanda(servidor);

    medir::dato("tovel-mcp: a read-only call, among the first 1,000", primera, "ms");
    medir::dato("tovel-mcp: the same among the last 1,000 of 10,000", ultima, "ms");
    medir::como_mucho("tovel-mcp: the last against the first", ultima / primera, 1.2, "times");
    medir::dato("tovel-mcp: private memory after 1,000 calls", memoria, "KiB");
    medir::como_mucho("tovel-mcp: memory gained over the other 9,000",
                      kib_residentes(servidor) - memoria, 128, "KiB");
}
