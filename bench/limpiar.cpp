// usa: plataforma voz; programas: tovel tovel-whisper
//
// The whole clean-up of spoken takes through `tovel voz limpiar`: reading each, transcribing it
// with the trained model, finding its silences, fillers and repetitions, and listing the
// proposals. The Spanish takes, clean and noisy as recorded, are joined again and again into one
// take of ten minutes whose noise changes, which goes through `tovel voz procesar` first as a
// person would; beside it, the same takes one at a time (the noisy ones processed too). For both:
// the planted cuts found among those that the recogniser's words hold (a filler it never wrote, or
// wrote where the list takes none, as a question of its own, is counted apart) and those missed,
// the kept speech that the proposals cut, in all and by the kind of cut, the words
// outside the phrase they were said in, the cues too short to read, the time against the takes'
// length and the peak memory.
//
// Other takes laid out as those are (NAME.json beside NAME.wav and NAME.noisy.wav) are judged in
// their place when TOVEL_TOMAS names their folders, split by ':'; each folder is a set, named by
// its last part. TOVEL_TOMAS_NOMBRES, a regular expression, keeps the takes whose SET/NAME it
// matches somewhere. Each take is judged three ways: clean, noisy as recorded and noisy after
// `tovel voz procesar`. For each set and each way, the figures above; for each file, one line:
// the planted cuts found, those missed, each proposal over a kept phrase that the cuts of its kind
// take more of than they may (its kind, times, the kept speech it cuts and the kept words heard
// under it) and the share of words outside their phrase. Since each transcription spends most of
// its time waiting on its worker, TOVEL_TOMAS_A_LA_VEZ files are cleaned up at once, by default as
// many as the processors this program may run on, and its times over the takes' length are those
// of files that shared the processors. Without TOVEL_TOMAS, only the takes above are judged.
// A run stopped (Ctrl+C, SIGTERM) ends the programs it runs and removes its folder, whose takes
// and projects over every set come to more than a gigabyte, before it ends as the stop asked.
//     TOVEL_TOMAS=../sets/A:../sets/B TOVEL_TOMAS_NOMBRES='^A/en-' build/mediciones/medir_limpiar
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include <sys/resource.h>

#include "apoyo/medios.hpp"
#include "apoyo/tomas.hpp"
#include "base/json/json.hpp"
#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "cues.hpp"
#include "medir.hpp"
#include "plataforma/hilos.hpp"
#include "plataforma/procesos.hpp"
#include "proyecto/transcripcion.hpp"
#include "voz/limpieza.hpp"
#include "voz/subtitulos.hpp"

using namespace tovel;

namespace {

constexpr double minutos = 10;

void orden(std::vector<std::string> palabras) {
    const auto fin = apoyo::bien(
        plataforma::ejecutar({apoyo::programa("tovel"), palabras}, {.parar = medir::parada}));
    medir::seguir_si_no_se_paro();
    if (!fin.bien()) throw std::runtime_error(fin.errores);
}

struct Limpieza {
    double segundos = 0;
    double duracion = 0;
    double megas = 0;  ///< the command's peak
    apoyo::Puntuacion puntos;
    size_t palabras = 0;
    size_t fuera = 0;  ///< words more than 0.15 s outside the phrase they were said in
    size_t cues = 0;
    size_t cortos = 0;  ///< cues shown for under 0.2 s

    Limpieza& operator+=(const Limpieza& otra) {
        segundos += otra.segundos;
        duracion += otra.duracion;
        megas = std::max(megas, otra.megas);
        puntos += otra.puntos;
        palabras += otra.palabras;
        fuera += otra.fuera;
        cues += otra.cues;
        cortos += otra.cortos;
        return *this;
    }
};

/// How the transcript's words fit the phrases they were said in, and how long its cues last.
void juzgar_palabras(Limpieza& limpieza, const apoyo::Toma& toma,
                     const proyecto::Transcripcion& transcripcion) {
    const auto desvio =
        apoyo::desvio_de_palabras(toma.piezas, apoyo::oidas(transcripcion.palabras));
    limpieza.palabras = desvio.palabras;
    limpieza.fuera = desvio.fuera;
    const auto cues = medir::contar_cues(transcripcion);
    limpieza.cues += cues.cues;
    limpieza.cortos += cues.cortos;
}

/// The share of planted cuts found, in percent.
double compartir(const Limpieza& limpieza) {
    return 100.0 * static_cast<double>(limpieza.puntos.hallados) /
           static_cast<double>(std::max<size_t>(limpieza.puntos.plantados, 1));
}

/// A clean-up scored, with what it was scored on.
struct Limpiada {
    Limpieza limpieza;
    std::vector<apoyo::Corte> cortes;
    std::vector<apoyo::PalabraOida> oidas;
};

/// Cleans up `audio` in a project of its own in `carpeta`, and scores its proposals.
Limpiada limpiar(const std::string& carpeta, const std::string& audio, const apoyo::Toma& toma) {
    std::filesystem::create_directories(carpeta);
    const std::string proyecto = carpeta + "/p.tovel";
    orden({"nuevo", proyecto, "--solo-audio"});
    orden({"clip", proyecto, audio, "--pista", "a1", "--en", "0"});

    const auto inicio = base::Reloj::now();
    auto proceso = apoyo::bien(plataforma::Proceso::lanzar(
        {apoyo::programa("tovel"), {"--json", "voz", "limpiar", "--proyecto", proyecto}}));
    Limpieza limpieza;
    std::string salida;
    for (bool vivo = true; vivo;) {
        medir::seguir_si_no_se_paro();
        if (auto linea = proceso.leer_linea(std::chrono::milliseconds(50))) {
            salida += *linea;
            break;
        }
        std::ifstream estado(fmt::format("/proc/{}/status", proceso.id()));
        for (std::string palabra; estado >> palabra && palabra != "VmHWM:";) {
        }
        if (double leidos = 0; estado >> leidos) limpieza.megas = leidos / 1024;
        vivo = static_cast<bool>(estado);
    }
    const auto fin = proceso.esperar();
    if (!fin.bien()) throw std::runtime_error(fin.errores);
    limpieza.segundos = base::segundos_desde(inicio);
    limpieza.duracion = static_cast<double>(apoyo::muestras_de(audio, 48000, 1).size()) / 48000;

    std::vector<apoyo::Corte> cortes;
    const auto leido = apoyo::bien(json::leer(salida + fin.salida));
    for (const auto& una : leido["propuestas"].elementos())
        cortes.push_back(
            {una["tipo"].texto_o(), una["t0"].real().value_or(0), una["t1"].real().value_or(0)});
    std::vector<std::string> muletillas;
    for (const auto& muletilla : voz::limpieza::muletillas_por_defecto())
        muletillas.push_back(muletilla.texto);
    // A filler that the recogniser never wrote cannot be found by the words, nor one that it
    // wrote where the list does not take it for one: each is judged apart.
    const auto transcripcion =
        apoyo::bien(proyecto::Transcripcion::leer(audio + ".transcripcion.json"));
    auto oidas = apoyo::oidas(transcripcion.palabras);
    limpieza.puntos =
        apoyo::puntuar(toma, cortes, muletillas, oidas, medir::muletillas_escritas(transcripcion));
    juzgar_palabras(limpieza, toma, transcripcion);
    return {limpieza, std::move(cortes), std::move(oidas)};
}

/// Copies the take's recording into `carpeta`, or processes it there as a person would, so that
/// the transcript goes beside the copy and not into the set; gives the copy.
std::string preparar(const std::string& carpeta, const Ruta& grabada, bool procesar) {
    const std::string audio = carpeta + "/toma.wav";
    std::filesystem::create_directories(carpeta);
    if (procesar) {
        orden({"voz", "procesar", grabada.string(), "--salida", audio});
    } else {
        std::filesystem::copy_file(grabada, audio);
    }
    return audio;
}

/// `meta` is the share of planted cuts to find, and the kept speech to cut at most per minute.
void informar(std::string_view cuales, const Limpieza& limpieza, double hallados, double cortada) {
    const auto& puntos = limpieza.puntos;
    medir::dato(fmt::format("{}: planted cuts that the recogniser's words hold", cuales),
                static_cast<double>(puntos.plantados), "");
    medir::dato(fmt::format("{}: planted list fillers that the recogniser did not write", cuales),
                static_cast<double>(puntos.sin_escribir), "");
    medir::dato(fmt::format("{}: the same, written where the list takes no filler", cuales),
                static_cast<double>(puntos.fuera_de_lugar), "");
    medir::como_poco(fmt::format("{}: of them found", cuales), compartir(limpieza), hallados, "%");
    for (const auto& [tipo, cuenta] : puntos.por_tipo) {
        medir::dato(fmt::format("{}: {}s found", cuales, tipo),
                    static_cast<double>(cuenta.hallados), fmt::format("of {}", cuenta.plantados));
    }
    for (const std::string& perdido : puntos.perdidos)
        fmt::print("{}: not found: {}\n", cuales, perdido);
    medir::como_mucho(fmt::format("{}: kept speech that the proposals cut", cuales),
                      puntos.habla_cortada, cortada, "s");
    // What a cut of each kind may take of a phrase is its fade or a syllable: past that is a
    // word cut.
    constexpr std::pair<std::string_view, std::string_view> nombres[] = {
        {"silencio", "silence"}, {"muletilla", "filler"}, {"repeticion", "repetition"}};
    for (const auto& [tipo, nombre] : nombres) {
        const auto bajo = puntos.cortada_por_tipo.find(tipo);
        if (bajo == puntos.cortada_por_tipo.end()) continue;
        medir::dato(fmt::format("{}: kept speech cut by a {}", cuales, nombre), bajo->second, "s");
        medir::como_mucho(fmt::format("{}: the same, past what a {} may cut", cuales, nombre),
                          puntos.de_mas_por_tipo.find(tipo)->second, 0, "s");
    }
    medir::como_mucho(fmt::format("{}: words more than 0.15 s outside their phrase", cuales),
                      100.0 * static_cast<double>(limpieza.fuera) /
                          static_cast<double>(std::max<size_t>(limpieza.palabras, 1)),
                      5, "%");
    medir::como_mucho(fmt::format("{}: cues shown for under 0.2 s", cuales),
                      static_cast<double>(limpieza.cortos), 0, "");
    medir::dato(fmt::format("{}: the same, a minute", cuales),
                puntos.habla_cortada / limpieza.duracion * 60, "s");
    medir::dato(fmt::format("{}: clean-up, read to proposals, over the takes' length", cuales),
                limpieza.segundos / limpieza.duracion, "x");
    medir::dato(fmt::format("{}: peak memory of the command", cuales), limpieza.megas, "MB");
}

/// What TOVEL_TOMAS and the two beside it ask, read before the environment is cleared.
struct Pedido {
    std::vector<Ruta> carpetas;
    std::regex nombres;
    unsigned a_la_vez = 1;
};

/// What was asked, or why it cannot be done: a folder that is none, a pattern that does not read.
std::variant<Pedido, std::string> leer_pedido() {
    Pedido pedido;
    const auto variable = [](const char* nombre) {
        const char* valor = std::getenv(nombre);
        return std::string(valor ? valor : "");
    };
    const std::string carpetas = variable("TOVEL_TOMAS");
    for (const auto carpeta : base::partir(carpetas, ':')) {
        if (carpeta.empty()) continue;
        if (std::error_code error; !std::filesystem::is_directory(carpeta, error))
            return fmt::format("TOVEL_TOMAS: {} is no folder", carpeta);
        pedido.carpetas.push_back(std::filesystem::absolute(carpeta));
    }
    try {
        pedido.nombres = std::regex(variable("TOVEL_TOMAS_NOMBRES"));
    } catch (const std::regex_error& error) {
        return fmt::format("TOVEL_TOMAS_NOMBRES: {}", error.what());
    }
    pedido.a_la_vez = base::leer_entero<unsigned>(variable("TOVEL_TOMAS_A_LA_VEZ"))
                          .value_or(plataforma::procesadores_disponibles());
    pedido.a_la_vez = std::max(pedido.a_la_vez, 1u);
    return pedido;
}

/// The three ways a take is judged: its recording to clean up, and whether it is processed first.
struct Manera {
    std::string_view nombre;
    bool ruidosa = false;
    bool procesada = false;
};
constexpr Manera maneras[] = {
    {"clean"}, {"noisy as recorded", true}, {"noisy processed", true, true}};

/// One file to judge: a take of a set, one way.
struct Archivo {
    std::string conjunto;
    std::string nombre;
    const apoyo::Toma* toma = nullptr;
    const Manera* manera = nullptr;
    Limpiada limpiada;
    std::string error;
};

/// The file's line: found of planted, those missed, the proposals that cut a kept phrase past what
/// their kind may, and the words outside their phrase.
std::string linea_de(const Archivo& archivo) {
    std::string linea =
        fmt::format("{}/{}, {}: ", archivo.conjunto, archivo.nombre, archivo.manera->nombre);
    if (!archivo.error.empty()) return linea + "failed: " + archivo.error;
    const Limpieza& limpieza = archivo.limpiada.limpieza;
    linea += fmt::format("{} of {} found", limpieza.puntos.hallados, limpieza.puntos.plantados);
    for (const std::string& perdido : limpieza.puntos.perdidos)
        linea += fmt::format("; not found: {}", perdido);
    for (const auto& de_mas :
         apoyo::cortes_de_mas(*archivo.toma, archivo.limpiada.cortes, archivo.limpiada.oidas)) {
        linea += fmt::format("; {} {:.2f}–{:.2f} s cuts {:.2f} s of kept speech, «{}»",
                             de_mas.corte.tipo, de_mas.corte.t0, de_mas.corte.t1, de_mas.cortada,
                             base::unir(de_mas.palabras, " "));
    }
    return linea + fmt::format("; {:.1f} % of words outside their phrase",
                               100.0 * static_cast<double>(limpieza.fuera) /
                                   static_cast<double>(std::max<size_t>(limpieza.palabras, 1)));
}

/// Judges every take of the sets asked, each of three ways, several files at once.
void juzgar_conjuntos(const Pedido& pedido) {
    const std::regex& filtro = pedido.nombres;
    std::map<std::string, std::vector<apoyo::Toma>> conjuntos;
    std::vector<Archivo> archivos;
    for (const Ruta& carpeta : pedido.carpetas) {
        const std::string conjunto = carpeta.filename().empty()
                                         ? carpeta.parent_path().filename().string()
                                         : carpeta.filename().string();
        std::vector<Ruta> descripciones;
        for (const auto& entrada : std::filesystem::directory_iterator(carpeta)) {
            const Ruta& ruta = entrada.path();
            if (ruta.extension() == ".json" &&
                std::filesystem::exists(Ruta(ruta).replace_extension(".wav")) &&
                std::regex_search(conjunto + "/" + ruta.stem().string(), filtro))
                descripciones.push_back(ruta);
        }
        std::ranges::sort(descripciones);
        // A take whose description does not read is told, and the others judged.
        std::vector<std::string> nombres;
        auto& tomas = conjuntos[conjunto];
        tomas.reserve(descripciones.size());
        for (const Ruta& descripcion : descripciones) {
            auto toma = apoyo::leer_toma_de(descripcion);
            if (!toma) {
                fmt::print("{}/{}: failed: {}\n", conjunto, descripcion.stem().string(),
                           apoyo::texto_de_error(toma.error()));
                continue;
            }
            tomas.push_back(std::move(*toma));
            nombres.push_back(descripcion.stem());
        }
        for (size_t i = 0; i < tomas.size(); ++i) {
            for (const Manera& manera : maneras)
                archivos.push_back({conjunto, nombres[i], &tomas[i], &manera});
        }
    }

    std::atomic<size_t> siguiente = 0;
    {
        std::vector<std::jthread> hilos;
        for (unsigned i = 0; i < std::min<size_t>(pedido.a_la_vez, archivos.size()); ++i) {
            hilos.emplace_back([&] {
                for (size_t j;
                     !medir::parada.stop_requested() && (j = siguiente++) < archivos.size();) {
                    Archivo& archivo = archivos[j];
                    try {
                        const std::string carpeta =
                            fmt::format("p/{}/{}/{}", archivo.conjunto, archivo.nombre,
                                        archivo.manera - maneras);
                        const auto audio = preparar(
                            carpeta,
                            archivo.manera->ruidosa ? archivo.toma->ruidosa : archivo.toma->limpia,
                            archivo.manera->procesada);
                        archivo.limpiada = limpiar(carpeta, audio, *archivo.toma);
                        // Scored, the file's project and its copy of the take are done with:
                        // kept, a thousand files would hold gigabytes until the run ends.
                        std::error_code quitada;
                        std::filesystem::remove_all(carpeta, quitada);
                    } catch (const std::exception& error) {
                        archivo.error = error.what();
                    }
                }
            });
        }
    }
    medir::seguir_si_no_se_paro();

    for (const auto& [conjunto, tomas] : conjuntos) {
        Limpieza todo;
        for (const Manera& manera : maneras) {
            Limpieza suya;
            for (const Archivo& archivo : archivos) {
                if (archivo.conjunto != conjunto || archivo.manera != &manera) continue;
                fmt::print("{}\n", linea_de(archivo));
                suya += archivo.limpiada.limpieza;
            }
            // Of kept speech, no more than the fade at a cut's edge a minute.
            informar(fmt::format("{}, {}", conjunto, manera.nombre), suya, 100,
                     0.1 * suya.duracion / 60);
            todo += suya;
        }
        informar(conjunto, todo, 100, 0.1 * todo.duracion / 60);
    }
}

/// The whole run, in the folder of its own that `entorno` made.
int juzgar(const Pedido& pedido) {
    const apoyo::Entorno entorno;
    const auto sin = [](const auto& error) {
        fmt::print("the clean-up of a {:g}-minute take: {}\n", minutos,
                   apoyo::texto_de_error(error));
        return 0;
    };
    if (!pedido.carpetas.empty()) {
        if (const auto modelo = apoyo::usar_modelo_entrenado(); !modelo) return sin(modelo.error());
        const double carga = medir::carga();
        juzgar_conjuntos(pedido);
        medir::dato("the machine's load over the last minute, at the start", carga, "tasks");
        medir::dato("the same, at the end", medir::carga(), "tasks");
        return 0;
    }
    std::vector<apoyo::Toma> tomas;
    for (const char* nombre : {"es-consejos", "es-plantas"}) {
        auto toma = apoyo::leer_toma(nombre);
        if (!toma) return sin(toma.error());
        tomas.push_back(std::move(*toma));
    }
    if (const auto modelo = apoyo::usar_modelo_entrenado(); !modelo) return sin(modelo.error());
    const double carga = medir::carga();

    // One at a time, each noisy take processed first.
    Limpieza sueltas;
    size_t n = 0;
    for (const apoyo::Toma& toma : tomas) {
        for (const bool ruidosa : {false, true}) {
            const std::string carpeta = fmt::format("p/suelta{}", n++);
            const auto audio = preparar(carpeta, ruidosa ? toma.ruidosa : toma.limpia, ruidosa);
            sueltas += limpiar(carpeta, audio, toma).limpieza;
        }
    }

    // Joined, clean and noisy stretches in turn, as recorded, until ten minutes.
    std::vector<float> muestras;
    std::vector<apoyo::Toma> unidas;
    std::vector<double> duraciones;
    for (size_t i = 0; muestras.size() < minutos * 60 * 48000; ++i) {
        const apoyo::Toma& toma = tomas[i % tomas.size()];
        const bool ruidosa = (i / tomas.size()) % 2 == 1;
        const auto trozo = apoyo::muestras_de(ruidosa ? toma.ruidosa : toma.limpia, 48000, 1);
        muestras.insert(muestras.end(), trozo.begin(), trozo.end());
        unidas.push_back(toma);
        duraciones.push_back(static_cast<double>(trozo.size()) / 48000);
    }
    apoyo::crear_audio("p/larga.wav", muestras, 48000, 1);
    orden({"voz", "procesar", "p/larga.wav", "--salida", "p/larga.voz.wav"});
    const Limpieza larga =
        limpiar("p/larga", "p/larga.voz.wav", apoyo::unir_tomas(unidas, duraciones)).limpieza;

    // The transcription runs in a worker of its own; the largest of the two is what a machine
    // must hold.
    rusage hijos{};
    getrusage(RUSAGE_CHILDREN, &hijos);
    // One at a time is the yardstick: the long take should find as large a share and cut no more
    // kept speech a minute.
    const double por_minuto = sueltas.puntos.habla_cortada / sueltas.duracion * 60;
    informar("the same takes one at a time", sueltas, 100, 0.5);
    informar(fmt::format("a {:.1f}-minute take", larga.duracion / 60), larga, compartir(sueltas),
             std::max(por_minuto * larga.duracion / 60, 0.5));
    medir::dato("the ten minutes' clean-up, read to proposals", larga.segundos, "s");
    medir::dato("peak memory of its largest process", static_cast<double>(hijos.ru_maxrss) / 1024,
                "MB");
    medir::dato("the machine's load over the last minute, at the start", carga, "tasks");
    medir::dato("the same, at the end", medir::carga(), "tasks");
    return 0;
}

}  // namespace

int main() {
    const auto leido = leer_pedido();
    if (const auto* error = std::get_if<std::string>(&leido)) {
        fmt::print(stderr, "{}\n", *error);
        return 2;
    }
    return medir::hasta_parar([&] { return juzgar(std::get<Pedido>(leido)); });
}
