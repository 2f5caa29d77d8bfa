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
//     medir_palabras [--palabras] [--variantes VARIANTS] [FOLDER]
//
// With a folder, the recogniser's output on each take (and on each stretch that a transcription
// hears again: words placed nowhere, voice left unheard) is kept there and read again from it on
// the next run, so that a change to the rules can be measured without transcribing again. With
// `--palabras`, every word of each take is listed with its times as heard and as put on the voice,
// and every word outside its phrase is named, as are the proposals, the planted cuts and pauses
// they miss, and the kept phrases they cut too much of, each with the proposals that reach into it
// and how much voice they take there. With `--variantes`, the takes scored are those of that folder
// instead, each NAME.wav beside a NAME.json of its phrases laid out as the spoken takes' own, heard
// as they stand: a take made faster, lower, noisier or processed is scored as the takes are.
// A run stopped (Ctrl+C, SIGTERM) ends the programs it runs and removes its folder before it ends
// as the stop asked.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "apoyo/medios.hpp"
#include "apoyo/tomas.hpp"
#include "base/codificacion.hpp"
#include "base/hash.hpp"
#include "base/numeros.hpp"
#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "cues.hpp"
#include "medir.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/procesos.hpp"
#include "voz/lectura.hpp"
#include "voz/limpieza.hpp"
#include "voz/silencios.hpp"
#include "voz/subtitulos.hpp"
#include "voz/tokens.hpp"
#include "voz/transcribir.hpp"
#include "voz/voz_de_palabras.hpp"

using namespace tovel;

namespace {

constexpr const char* pista = "Eh... bueno, este, o sea, em, vamos a ver, ¿no?";

void orden(std::vector<std::string> palabras) {
    const auto fin = apoyo::bien(
        plataforma::ejecutar({apoyo::programa("tovel"), palabras}, {.parar = medir::parada}));
    medir::seguir_si_no_se_paro();
    if (!fin.bien()) throw std::runtime_error(fin.errores);
}

/// What the recogniser's worker says on these samples, as a transcription asks it: in the language
/// given, or detected, with the fillers' prompt where it may be Spanish. Kept in `guardado`, when
/// there is one, and heard again from there.
std::string oir(std::span<const float> muestras, const std::string& idioma,
                const std::optional<Ruta>& guardado) {
    if (guardado) {
        if (auto leido = plataforma::leer_bytes(*guardado)) return std::move(*leido);
    }
    const std::string hilos = std::to_string(voz::hilos_por_defecto());
    const auto modelo = apoyo::bien(apoyo::modelo_entrenado());
    const auto fin = apoyo::bien(plataforma::ejecutar(
        {apoyo::programa("tovel-whisper"),
         {modelo.string(), hilos, idioma, idioma == "auto" || idioma == "es" ? pista : ""}},
        {.entrada = {reinterpret_cast<const char*>(muestras.data()), muestras.size_bytes()},
         .parar = medir::parada}));
    medir::seguir_si_no_se_paro();
    if (!fin.bien()) throw std::runtime_error(fin.errores);
    if (guardado) {
        std::filesystem::create_directories(guardado->parent_path());
        std::ofstream(*guardado, std::ios::binary) << fin.salida;
    }
    return fin.salida;
}

/// What a transcription hears of the take, before it puts the words on the voice. Each run of the
/// recogniser is kept in `guardado` under `nombre`: the first as it stands, the others with the
/// stretch of the take they heard.
proyecto::Transcripcion oir_toda(std::span<const float> muestras, const voz::Silencios& voz,
                                 const std::optional<Ruta>& guardado, const std::string& nombre) {
    const voz::Oir oir_tramo = [&](std::span<const float> tramo, const std::string& idioma,
                                   const voz::ProgresoEtapa&) {
        std::optional<Ruta> en;
        // Stretches heard together are laid in samples of their own: those are named by what
        // they hold, since no place in the take is theirs.
        const bool de_la_toma = !std::less<>{}(tramo.data(), muestras.data()) &&
                                std::less<>{}(tramo.data(), muestras.data() + muestras.size());
        if (guardado && !de_la_toma) {
            const std::string_view bytes(reinterpret_cast<const char*>(tramo.data()),
                                         tramo.size_bytes());
            en = *guardado / fmt::format("{}@juntos-{}.oido", nombre,
                                         base::a_hex(base::sha256(bytes)).substr(0, 16));
        } else if (guardado) {
            const double desde =
                static_cast<double>(tramo.data() - muestras.data()) / voz::frecuencia_de_analisis;
            const double hasta =
                desde + static_cast<double>(tramo.size()) / voz::frecuencia_de_analisis;
            en = *guardado / (tramo.size() == muestras.size()
                                  ? fmt::format("{}.oido", nombre)
                                  : fmt::format("{}@{:.2f}-{:.2f}.oido", nombre, desde, hasta));
        }
        return voz::leer_lo_oido(oir(tramo, idioma, en));
    };
    return apoyo::bien(voz::oir_toda(muestras, voz, "auto", oir_tramo));
}

struct Cifras {
    size_t palabras = 0;
    size_t sin_tiempo = 0;   ///< under 20 ms
    size_t fuera = 0;        ///< more than 0.15 s outside their phrase
    double peor = 0;         ///< the furthest out, s
    size_t sobre_pausa = 0;  ///< across a pause of 0.25 s
    size_t cortos = 0;       ///< cues under 0.2 s
    size_t cues = 0;
    size_t pausas = 0, pausas_plantadas = 0;
    size_t rellenos = 0, rellenos_plantados = 0;
    size_t repetidas = 0, repetidas_plantadas = 0;
    /// Kept speech cut past what each kind of proposal may cut: silences, fillers, repetitions.
    double de_mas_silencios = 0, de_mas_muletillas = 0, de_mas_repeticiones = 0;

    double de_mas() const { return de_mas_silencios + de_mas_muletillas + de_mas_repeticiones; }
};

/// How much of a phrase the cuts of these kinds cover, counting what they share once.
double cubierto(const apoyo::Pieza& pieza, std::span<const voz::Propuesta> propuestas,
                std::initializer_list<voz::TipoPropuesta> tipos) {
    std::vector<std::pair<double, double>> tramos;
    for (const auto& una : propuestas)
        if (std::ranges::find(tipos, una.tipo) != tipos.end()) tramos.emplace_back(una.t0, una.t1);
    return apoyo::cubierto(pieza, std::move(tramos));
}

/// Each proposal that reaches into a kept phrase, with how much of the phrase it takes and how
/// much of that is voice by the take's own pauses: a phrase's bounds hold the pauses within it.
void nombrar_cortes(const apoyo::Pieza& pieza, std::span<const voz::Propuesta> propuestas,
                    const voz::Silencios& silencios) {
    constexpr double hueco = 0.04;  // a break, as between words
    for (const auto& una : propuestas) {
        const double t0 = std::max(una.t0, pieza.t0), t1 = std::min(una.t1, pieza.t1);
        if (!(t0 < t1)) continue;
        double voz = 0;
        for (const proyecto::Tramo& tramo : voz::silencios::tramos_de_voz(silencios, t0, t1, hueco))
            voz += std::max(0.0, std::min(tramo.hasta, t1) - std::max(tramo.desde, t0));
        fmt::print("    by {} {:.2f}–{:.2f} s «{}»: {:.2f} s of the phrase, {:.2f} s of it voice\n",
                   voz::etiqueta(una.tipo), una.t0, una.t1, una.texto, t1 - t0, voz);
    }
}

Cifras medir_toma(const apoyo::Toma& toma, const proyecto::Transcripcion& cruda,
                  std::span<const float> muestras, const voz::Silencios& silencios, bool listar) {
    using enum voz::TipoPropuesta;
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

    const auto cues = medir::contar_cues(transcripcion);
    cifras.cues = cues.cues;
    cifras.cortos = cues.cortos;

    const auto timbre = voz::timbre::de(muestras, voz::frecuencia_de_analisis);
    const auto propuestas = voz::limpieza::analizar(&silencios, &transcripcion, {}, &timbre);
    for (const auto& una : propuestas)
        if (listar)
            fmt::print("  proposed: {} {:.2f}–{:.2f} s «{}»\n", voz::etiqueta(una.tipo), una.t0,
                       una.t1, una.texto);
    const auto sin_proponer = [&](const apoyo::Pieza& pieza) {
        if (listar)
            fmt::print("  not proposed: {} «{}» {:.2f}–{:.2f} s\n", pieza.tipo, pieza.texto,
                       pieza.t0, pieza.t1);
    };
    for (const auto& pausa : toma.pausas_largas) {
        const apoyo::Pieza pieza{.tipo = "pause", .t0 = pausa.t0, .t1 = pausa.t1};
        ++cifras.pausas_plantadas;
        if (cubierto(pieza, propuestas, {Silencio}) >= pausa.t1 - pausa.t0 - 0.4)
            ++cifras.pausas;
        else
            sin_proponer(pieza);
    }
    std::vector<std::string> muletillas;
    for (const auto& muletilla : voz::limpieza::muletillas_por_defecto())
        muletillas.push_back(muletilla.texto);
    const auto escritas = medir::muletillas_escritas(transcripcion);
    for (const auto& pieza : toma.piezas) {
        const double largo = pieza.t1 - pieza.t0;
        const bool de_la_lista =
            pieza.tipo == "filler" &&
            base::contiene(muletillas, base::unir(apoyo::normalizar(pieza.texto), " "));
        if (de_la_lista && apoyo::oida(pieza, apoyo::oidas(transcripcion.palabras)) &&
            apoyo::leida(pieza, escritas)) {
            ++cifras.rellenos_plantados;
            if (cubierto(pieza, propuestas, {Muletilla}) >= 0.8 * largo ||
                cubierto(pieza, propuestas, {Repeticion}) >= 0.8 * largo)
                ++cifras.rellenos;
            else
                sin_proponer(pieza);
        } else if (pieza.tipo == "retake" || pieza.tipo == "false-start") {
            ++cifras.repetidas_plantadas;
            if (cubierto(pieza, propuestas, {Repeticion}) >= 0.8 * largo)
                ++cifras.repetidas;
            else
                sin_proponer(pieza);
        } else if (pieza.tipo == "keep") {
            const double por_silencios =
                std::max(0.0, cubierto(pieza, propuestas, {Silencio}) - 0.1);
            const double por_muletillas =
                std::max(0.0, cubierto(pieza, propuestas, {Muletilla}) - 0.1);
            const double por_repeticiones =
                std::max(0.0, cubierto(pieza, propuestas, {Repeticion}) - 0.25);
            if (listar && por_silencios + por_muletillas + por_repeticiones > 0)
                fmt::print(
                    "  cut past what it may: {:.2f} s by silences, {:.2f} s by fillers, {:.2f} s "
                    "by repetitions of «{}» {:.2f}–{:.2f} s\n",
                    por_silencios, por_muletillas, por_repeticiones, pieza.texto, pieza.t0,
                    pieza.t1);
            if (listar && por_silencios + por_muletillas + por_repeticiones > 0)
                nombrar_cortes(pieza, propuestas, silencios);
            cifras.de_mas_silencios += por_silencios;
            cifras.de_mas_muletillas += por_muletillas;
            cifras.de_mas_repeticiones += por_repeticiones;
        }
    }
    return cifras;
}

/// One recording to score: a take, the audio heard, and the name its recogniser's runs are kept
/// under.
struct Escuchada {
    std::string nombre;
    apoyo::Toma toma;
    Ruta audio;
    std::string oido;
};

/// The spoken takes, each clean and processed as a person would process a noisy one.
std::vector<Escuchada> tomas_habladas() {
    std::vector<Escuchada> lista;
    for (const char* nombre : {"en-intro", "es-consejos", "es-plantas", "en-cafe"}) {
        const auto toma = apoyo::leer_toma(nombre);
        if (!toma) {
            fmt::print("{}: {}\n", nombre, apoyo::texto_de_error(toma.error()));
            continue;
        }
        lista.push_back({nombre, *toma, toma->limpia, nombre});
        const Ruta procesada = fmt::format("{}.voz.wav", nombre);
        orden({"voz", "procesar", toma->ruidosa.string(), "--salida", procesada.string()});
        lista.push_back({fmt::format("{} processed", nombre), *toma, procesada,
                         fmt::format("{}.procesada", nombre)});
    }
    return lista;
}

/// Every NAME.wav of the folder that has its NAME.json beside it, heard as it stands.
std::vector<Escuchada> variantes(const Ruta& carpeta) {
    std::vector<Escuchada> lista;
    for (const auto& entrada : std::filesystem::directory_iterator(carpeta)) {
        const Ruta& audio = entrada.path();
        if (audio.extension() != ".wav") continue;
        const auto toma = apoyo::leer_toma_de(Ruta(audio).replace_extension(".json"));
        if (!toma) continue;
        const std::string nombre = audio.stem().string();
        lista.push_back({nombre, *toma, audio, nombre});
    }
    std::ranges::sort(lista, {}, &Escuchada::nombre);
    return lista;
}

/// The whole run, in the folder of its own that `entorno` makes.
int medir_palabras(const std::vector<std::string_view>& argumentos) {
    bool listar = false;
    std::optional<Ruta> guardado, carpeta_de_variantes;
    for (size_t i = 0; i < argumentos.size(); ++i) {
        if (argumentos[i] == "--palabras")
            listar = true;
        else if (argumentos[i] == "--variantes" && i + 1 < argumentos.size())
            carpeta_de_variantes = std::filesystem::absolute(argumentos[++i]);
        else
            guardado = std::filesystem::absolute(argumentos[i]);
    }
    const apoyo::Entorno entorno;
    if (const auto modelo = apoyo::modelo_entrenado(); !modelo) {
        fmt::print("word times on the spoken takes: {}\n", apoyo::texto_de_error(modelo.error()));
        return 0;
    }
    fmt::print("{:<24} {:>5} {:>6} {:>10} {:>6} {:>6} {:>8} {:>7} {:>7} {:>7} {:>18}\n", "take",
               "words", "<20ms", ">0.15 out", "worst", "cross", "cues<.2", "pauses", "fillers",
               "repeats", "cut+ sil/fill/rep");
    Cifras todas;
    for (const auto& [cual, toma, audio, oido] :
         carpeta_de_variantes ? variantes(*carpeta_de_variantes) : tomas_habladas()) {
        medir::seguir_si_no_se_paro();
        const auto muestras = apoyo::bien(voz::leer_mono(audio, voz::frecuencia_de_analisis));
        const auto silencios = voz::silencios::detectar(muestras, voz::frecuencia_de_analisis, {});
        const auto oida = oir_toda(muestras, silencios, guardado, oido);
        if (listar)
            fmt::print(
                "{}:{}\n", cual,
                silencios.ruido_cercano ? " its noise lies too near the voice to find pauses" : "");
        const Cifras c = medir_toma(toma, oida, muestras, silencios, listar);
        fmt::print(
            "{:<24} {:>5} {:>6} {:>10} {:>6.2f} {:>6} {:>4}/{:<3} {:>3}/{:<3} {:>3}/{:<3} "
            "{:>3}/{:<3} {:>6.2f}/{:.2f}/{:.2f}\n",
            cual, c.palabras, c.sin_tiempo, c.fuera, c.peor, c.sobre_pausa, c.cortos, c.cues,
            c.pausas, c.pausas_plantadas, c.rellenos, c.rellenos_plantados, c.repetidas,
            c.repetidas_plantadas, c.de_mas_silencios, c.de_mas_muletillas, c.de_mas_repeticiones);
        todas.palabras += c.palabras;
        todas.sin_tiempo += c.sin_tiempo;
        todas.fuera += c.fuera;
        todas.sobre_pausa += c.sobre_pausa;
        todas.cortos += c.cortos;
        todas.pausas += c.pausas;
        todas.pausas_plantadas += c.pausas_plantadas;
        todas.rellenos += c.rellenos;
        todas.rellenos_plantados += c.rellenos_plantados;
        todas.repetidas += c.repetidas;
        todas.repetidas_plantadas += c.repetidas_plantadas;
        todas.de_mas_silencios += c.de_mas_silencios;
        todas.de_mas_muletillas += c.de_mas_muletillas;
        todas.de_mas_repeticiones += c.de_mas_repeticiones;
    }
    const auto por_ciento = [](size_t parte, size_t de) {
        return 100.0 * static_cast<double>(parte) / static_cast<double>(std::max<size_t>(de, 1));
    };
    medir::como_mucho("words under 20 ms, of all takes", static_cast<double>(todas.sin_tiempo), 0,
                      "");
    medir::como_mucho("words more than 0.15 s outside their phrase, in percent",
                      por_ciento(todas.fuera, todas.palabras), 5, "%");
    medir::como_mucho("words across a pause of 0.25 s", static_cast<double>(todas.sobre_pausa), 0,
                      "");
    medir::como_mucho("cues shown for under 0.2 s", static_cast<double>(todas.cortos), 0, "");
    medir::dato("long pauses found", por_ciento(todas.pausas, todas.pausas_plantadas), "%");
    medir::dato("planted list fillers that the recogniser wrote where the list takes them, found",
                por_ciento(todas.rellenos, todas.rellenos_plantados), "%");
    medir::dato("planted retakes and false starts found",
                por_ciento(todas.repetidas, todas.repetidas_plantadas), "%");
    medir::como_mucho("kept speech cut past what each proposal may", todas.de_mas(), 0, "s");
    medir::dato("the same, by silences", todas.de_mas_silencios, "s");
    medir::dato("the same, by fillers", todas.de_mas_muletillas, "s");
    medir::dato("the same, by repetitions", todas.de_mas_repeticiones, "s");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> argumentos(argv + 1, argv + argc);
    return medir::hasta_parar([&] { return medir_palabras(argumentos); });
}
