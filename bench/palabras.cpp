// usa: voz; programas: tovel tovel-whisper
//
// What the clean-up and the captions are built on, take by take: the recogniser's own words on
// each spoken take, clean and (after `tovel voz procesar`) noisy, put on the voice as a
// transcription does, then judged against the phrases the take holds. Words under 20 ms, words
// more than 0.15 s outside their phrase, words across a pause of 0.25 s, cues shown for under
// 0.2 s; the planted fillers, retakes and false starts that the proposals find, and the kept speech
// that they cut past what each kind may (0.1 s a phrase for a silence or a filler, a syllable of
// 0.25 s for a repetition).
//
//     medir_palabras [--palabras] [FOLDER]
//
// With a folder, the recogniser's output on each take is kept there and heard again from it on the
// next run, so that a change to the rules can be measured without transcribing again. With
// `--palabras`, every word of each take is listed with its times as heard and as put on the voice,
// and every word outside its phrase is named.
#include <filesystem>
#include <fstream>
#include <thread>

#include "apoyo/medios.hpp"
#include "apoyo/tomas.hpp"
#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "medir.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/procesos.hpp"
#include "voz/lectura.hpp"
#include "voz/limpieza.hpp"
#include "voz/silencios.hpp"
#include "voz/subtitulos.hpp"
#include "voz/tokens.hpp"
#include "voz/voz_de_palabras.hpp"

using namespace tovel;

namespace {

constexpr const char* pista = "Eh... bueno, este, o sea, em, vamos a ver, ¿no?";

void orden(std::vector<std::string> palabras) {
    const auto fin = apoyo::bien(plataforma::ejecutar({apoyo::programa("tovel"), palabras}));
    if (!fin.bien()) throw std::runtime_error(fin.errores);
}

/// What the recogniser says on these samples, as `voz limpiar` asks it: language detected, the
/// fillers' prompt.
std::string oir(std::span<const float> muestras) {
    const unsigned procesadores = std::thread::hardware_concurrency();
    const std::string hilos = std::to_string(procesadores == 0 ? 2 : std::min(procesadores, 4u));
    const auto modelo = apoyo::bien(apoyo::modelo_entrenado());
    const auto fin = apoyo::bien(plataforma::ejecutar(
        {apoyo::programa("tovel-whisper"), {modelo.string(), hilos, "auto", pista}},
        {.entrada = {reinterpret_cast<const char*>(muestras.data()), muestras.size_bytes()}}));
    if (!fin.bien()) throw std::runtime_error(fin.errores);
    return fin.salida;
}

std::string de_hex(std::string_view hex) {
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(base::leer_entero<uint8_t>(hex.substr(i, 2), 16).value_or('?'));
    return bytes;
}

/// The words of the recogniser's lines, as a transcription builds them before putting them on
/// the voice.
proyecto::Transcripcion palabras_de(std::string_view salida) {
    proyecto::Transcripcion transcripcion;
    std::vector<voz::Token> tokens;
    for (const auto linea : base::lineas(salida)) {
        auto campos = base::partir(linea, ' ');
        campos.resize(5);
        const auto numero = [&](size_t i) { return base::leer_real(campos[i]).value_or(0); };
        if (campos[0] == "idioma") {
            transcripcion.idioma = campos[1];
        } else if (campos[0] == "token") {
            tokens.push_back({de_hex(campos[4]), numero(1) / 100, numero(2) / 100,
                              static_cast<float>(numero(3))});
        } else if (campos[0] == "segmento") {
            const auto nuevas = voz::palabras_de_tokens(std::exchange(tokens, {}));
            auto& palabras = transcripcion.palabras;
            transcripcion.segmentos.push_back({numero(1) / 100, numero(2) / 100,
                                               base::sanear_utf8(de_hex(campos[3])),
                                               palabras.size(), nuevas.size()});
            palabras.insert(palabras.end(), nuevas.begin(), nuevas.end());
        }
    }
    return transcripcion;
}

struct Cifras {
    size_t palabras = 0;
    size_t sin_tiempo = 0;   ///< under 20 ms
    size_t fuera = 0;        ///< more than 0.15 s outside their phrase
    double peor = 0;         ///< the furthest out, s
    size_t sobre_pausa = 0;  ///< across a pause of 0.25 s
    size_t cortos = 0;       ///< cues under 0.2 s
    size_t cues = 0;
    size_t rellenos = 0, rellenos_plantados = 0;
    size_t repetidas = 0, repetidas_plantadas = 0;
    double de_mas = 0;  ///< kept speech cut past what each kind of proposal may cut
};

/// How much of a phrase the cuts of these kinds cover, counting what they share once.
double cubierto(const apoyo::Pieza& pieza, std::span<const voz::Propuesta> propuestas,
                std::initializer_list<voz::TipoPropuesta> tipos) {
    std::vector<std::pair<double, double>> dentro;
    for (const auto& una : propuestas) {
        if (std::ranges::find(tipos, una.tipo) == tipos.end()) continue;
        const double t0 = std::max(una.t0, pieza.t0), t1 = std::min(una.t1, pieza.t1);
        if (t1 > t0) dentro.emplace_back(t0, t1);
    }
    std::ranges::sort(dentro);
    double total = 0, hasta = pieza.t0;
    for (const auto& [t0, t1] : dentro) {
        total += std::max(0.0, t1 - std::max(t0, hasta));
        hasta = std::max(hasta, t1);
    }
    return total;
}

Cifras medir_toma(const apoyo::Toma& toma, const proyecto::Transcripcion& cruda,
                  std::span<const float> muestras, bool listar) {
    using enum voz::TipoPropuesta;
    const auto silencios = voz::silencios::detectar(muestras, voz::frecuencia_de_analisis, {});
    auto transcripcion = cruda;
    voz::ajustar_a_la_voz(transcripcion, silencios);
    Cifras cifras{.palabras = transcripcion.palabras.size()};
    for (size_t i = 0; listar && i < transcripcion.palabras.size(); ++i) {
        const auto &puesta = transcripcion.palabras[i], &oida = cruda.palabras[i];
        fmt::print("    {:6.2f} {:6.2f}   heard {:6.2f} {:6.2f}   {}\n", puesta.t0, puesta.t1,
                   oida.t0, oida.t1, puesta.texto);
    }
    for (const auto& palabra : transcripcion.palabras) {
        if (palabra.t1 - palabra.t0 < 0.02) ++cifras.sin_tiempo;
        for (size_t i = 0; i + 1 < toma.piezas.size(); ++i) {
            const double t0 = toma.piezas[i].t1, t1 = toma.piezas[i + 1].t0;
            if (t1 - t0 >= 0.25 && palabra.t0 < t0 && palabra.t1 > t1) ++cifras.sobre_pausa;
        }
    }
    const auto desvio =
        apoyo::desvio_de_palabras(toma.piezas, apoyo::oidas(transcripcion.palabras));
    cifras.fuera = desvio.fuera;
    cifras.peor = desvio.peor;
    for (const auto& lejos : desvio.todas)
        if (listar) fmt::print("  outside its phrase: {}\n", lejos);

    std::vector<voz::PalabraEnLinea> en_linea;
    for (const auto& palabra : transcripcion.palabras) {
        const std::string texto(base::recortar(palabra.texto));
        if (!texto.empty()) en_linea.push_back({texto, "c", palabra.t0, palabra.t1});
    }
    const voz::LimitesFrase limites;
    for (const auto& cue : voz::agrupar_tramos(en_linea, limites.max_palabras, limites.max_segundos,
                                               limites.max_hueco)) {
        ++cifras.cues;
        if (cue.hasta - cue.desde < 0.2 - 1e-9) ++cifras.cortos;
    }

    const auto timbre = voz::timbre::de(muestras, voz::frecuencia_de_analisis);
    const auto propuestas = voz::limpieza::analizar(&silencios, &transcripcion, {}, &timbre);
    std::vector<std::string> muletillas;
    for (const auto& muletilla : voz::limpieza::muletillas_por_defecto())
        muletillas.push_back(muletilla.texto);
    for (const auto& pieza : toma.piezas) {
        const double largo = pieza.t1 - pieza.t0;
        const bool de_la_lista =
            pieza.tipo == "filler" &&
            base::contiene(muletillas, base::unir(apoyo::normalizar(pieza.texto), " "));
        if (de_la_lista && apoyo::oida(pieza, apoyo::oidas(transcripcion.palabras))) {
            ++cifras.rellenos_plantados;
            if (cubierto(pieza, propuestas, {Muletilla}) >= 0.8 * largo ||
                cubierto(pieza, propuestas, {Repeticion}) >= 0.8 * largo)
                ++cifras.rellenos;
        } else if (pieza.tipo == "retake" || pieza.tipo == "false-start") {
            ++cifras.repetidas_plantadas;
            if (cubierto(pieza, propuestas, {Repeticion}) >= 0.8 * largo) ++cifras.repetidas;
        } else if (pieza.tipo == "keep") {
            cifras.de_mas += std::max(0.0, cubierto(pieza, propuestas, {Silencio}) - 0.1) +
                             std::max(0.0, cubierto(pieza, propuestas, {Muletilla}) - 0.1) +
                             std::max(0.0, cubierto(pieza, propuestas, {Repeticion}) - 0.25);
        }
    }
    return cifras;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> argumentos(argv + 1, argv + argc);
    const bool listar = base::contiene(argumentos, std::string_view("--palabras"));
    std::optional<Ruta> guardado;
    for (const auto argumento : argumentos)
        if (argumento != "--palabras") guardado = std::filesystem::absolute(argumento);
    const apoyo::Entorno entorno;
    if (const auto modelo = apoyo::modelo_entrenado(); !modelo) {
        fmt::print("word times on the spoken takes: {}\n", apoyo::texto_de_error(modelo.error()));
        return 0;
    }
    fmt::print("{:<22} {:>5} {:>6} {:>10} {:>6} {:>6} {:>8} {:>7} {:>7} {:>6}\n", "take", "words",
               "<20ms", ">0.15 out", "worst", "cross", "cues<.2", "fillers", "repeats", "cut+");
    Cifras todas;
    for (const char* nombre : {"en-intro", "es-consejos", "es-plantas", "en-cafe"}) {
        const auto toma = apoyo::leer_toma(nombre);
        if (!toma) {
            fmt::print("{}: {}\n", nombre, apoyo::texto_de_error(toma.error()));
            continue;
        }
        for (const bool ruidosa : {false, true}) {
            const std::string cual = fmt::format("{}{}", nombre, ruidosa ? " processed" : "");
            Ruta audio = toma->limpia;
            if (ruidosa) {
                audio = fmt::format("{}.voz.wav", nombre);
                orden({"voz", "procesar", toma->ruidosa.string(), "--salida", audio.string()});
            }
            const auto muestras = apoyo::bien(voz::leer_mono(audio, voz::frecuencia_de_analisis));
            std::string salida;
            const Ruta oido = guardado.value_or(".") /
                              fmt::format("{}{}.oido", nombre, ruidosa ? ".procesada" : "");
            if (auto leido = plataforma::leer_bytes(oido); guardado && leido) {
                salida = std::move(*leido);
            } else {
                salida = oir(muestras);
                if (guardado) {
                    std::filesystem::create_directories(*guardado);
                    std::ofstream(oido, std::ios::binary) << salida;
                }
            }
            const Cifras c = medir_toma(*toma, palabras_de(salida), muestras, listar);
            fmt::print(
                "{:<22} {:>5} {:>6} {:>10} {:>6.2f} {:>6} {:>4}/{:<3} {:>3}/{:<3} "
                "{:>3}/{:<3} {:>6.2f}\n",
                cual, c.palabras, c.sin_tiempo, c.fuera, c.peor, c.sobre_pausa, c.cortos, c.cues,
                c.rellenos, c.rellenos_plantados, c.repetidas, c.repetidas_plantadas, c.de_mas);
            todas.palabras += c.palabras;
            todas.sin_tiempo += c.sin_tiempo;
            todas.fuera += c.fuera;
            todas.sobre_pausa += c.sobre_pausa;
            todas.cortos += c.cortos;
            todas.rellenos += c.rellenos;
            todas.rellenos_plantados += c.rellenos_plantados;
            todas.repetidas += c.repetidas;
            todas.repetidas_plantadas += c.repetidas_plantadas;
            todas.de_mas += c.de_mas;
        }
    }
    medir::como_mucho("words under 20 ms, of all takes", static_cast<double>(todas.sin_tiempo), 0,
                      "");
    medir::como_mucho("words more than 0.15 s outside their phrase, in percent",
                      100.0 * static_cast<double>(todas.fuera) /
                          static_cast<double>(std::max<size_t>(todas.palabras, 1)),
                      5, "%");
    medir::como_mucho("words across a pause of 0.25 s", static_cast<double>(todas.sobre_pausa), 0,
                      "");
    medir::como_mucho("cues shown for under 0.2 s", static_cast<double>(todas.cortos), 0, "");
    medir::dato("planted list fillers that the recogniser wrote, found",
                static_cast<double>(todas.rellenos) /
                    static_cast<double>(std::max<size_t>(todas.rellenos_plantados, 1)) * 100,
                "%");
    medir::dato("planted retakes and false starts found",
                static_cast<double>(todas.repetidas) /
                    static_cast<double>(std::max<size_t>(todas.repetidas_plantadas, 1)) * 100,
                "%");
    medir::como_mucho("kept speech cut past what each proposal may", todas.de_mas, 0, "s");
}
