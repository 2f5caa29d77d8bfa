// tovel-whisper: runs whisper.cpp once, for voz::transcribir. It uses none of our libraries, since
// it may be linked against another C library than they are.
//
//     tovel-whisper MODEL THREADS LANGUAGE PROMPT [VOICE] < mono 32-bit floats at 16 kHz
//
// LANGUAGE "auto" is detected on the first half minute before decoding. The PROMPT, fillers that
// keep the decoder writing fillers, is given to Spanish only (English stops short after it), and
// to every half minute of it. VOICE, where given, is where the sound has voice, as
// "FROM-TO,FROM-TO..." in centiseconds: a half minute that a fallback decoding would end at a
// time after its text, leaving the rest of it unheard, ends so only where no voice lies ahead in
// it (see `seguir_hasta_la_voz`).
//
// It answers in lines. Times are centiseconds, and texts are hexadecimal bytes:
//
//     etapa carga|idioma|transcripcion  as each stage of the run begins
//     progreso PERCENT                 of the whole run, as it goes, at least every fifth of a
//                                      second once the model is loaded
//     oido T0 T1                       before each pass of the encoder, each segment written
//                                      since the last pass, with the decoder's own times: what
//                                      has been heard so far, before its words are aligned
//     oye T0 T1 T2                     as the decoder, having written from T0 to T1, goes on
//                                      at T2, a second or more later, within a half minute or
//                                      at the next, where it ended a half minute with a time of
//                                      its own and so passes over the rest of it
//     idioma CODE
//     token T0 T1 PROBABILITY TEXT D0 D1
//     segmento T0 T1 TEXT              after its tokens
//     pasos STEPS ALONE ENDS           last: how many tokens the decoder computed, how many of
//                                      them on one thread, and how many decodings ended after
//                                      one of those, which none should (see `Hilos`)
//     error MESSAGE
//
// A token's times T0 T1 come from the alignment of the text with the audio (cross-attention heads
// that follow it, for the models whose heads are known): from its own onset to the next token's.
// D0 D1 are the decoder's own times for it, which the reader falls back on where the alignment
// has visibly failed; without the alignment both pairs are the decoder's.

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <dlfcn.h>
#include <ggml-backend.h>
#include <sys/prctl.h>
#include <unistd.h>
#include <whisper.h>

#include "avance.hpp"
#include "hilos.hpp"

namespace {

std::string primer_error;

void anotar(ggml_log_level nivel, const char* texto, void*) {
    if (nivel != GGML_LOG_LEVEL_ERROR || !primer_error.empty()) return;
    const std::string_view linea = texto;
    primer_error = linea.substr(0, linea.find('\n'));
}

int fallar(const char* que) {
    std::printf("error %s%s%s\n", que, primer_error.empty() ? "" : ": ", primer_error.c_str());
    return EXIT_FAILURE;
}

void escribir_texto(std::string_view texto) {
    std::putchar(' ');
    for (const unsigned char byte : texto) std::printf("%02x", byte);
}

void acabar_con_texto(std::string_view texto) {
    escribir_texto(texto);
    std::putchar('\n');
}

std::vector<float> leer_muestras() {
    std::vector<float> muestras;
    float bloque[16384];
    while (const size_t n = std::fread(bloque, sizeof(float), std::size(bloque), stdin)) {
        muestras.insert(muestras.end(), bloque, bloque + n);
    }
    return muestras;
}

using tovel::trabajador::Avance;
using tovel::trabajador::pasada_supuesta;

/// Reads the model's file for whisper.cpp, telling `avance` how much of it has been read.
struct LecturaDelModelo {
    std::FILE* archivo = nullptr;
    double bytes = 1;
    double leidos = 0;
    Avance* avance = nullptr;

    whisper_model_loader cargador() {
        return {
            .context = this,
            .read =
                [](void* datos, void* destino, size_t cuantos) {
                    auto& lectura = *static_cast<LecturaDelModelo*>(datos);
                    const size_t leidos = std::fread(destino, 1, cuantos, lectura.archivo);
                    lectura.leidos += static_cast<double>(leidos);
                    lectura.avance->cargando(lectura.leidos / lectura.bytes);
                    return leidos;
                },
            .eof =
                [](void* datos) {
                    return std::feof(static_cast<LecturaDelModelo*>(datos)->archivo) != 0;
                },
            .close = [](void*) {},
        };
    }
};

whisper_full_params ajustes(int hilos, const char* idioma) {
    whisper_full_params p = whisper_full_default_params(WHISPER_SAMPLING_GREEDY);
    p.greedy.best_of = 1;
    p.n_threads = hilos;
    p.translate = false;
    p.print_special = p.print_progress = p.print_realtime = p.print_timestamps = false;
    p.token_timestamps = true;
    p.language = idioma;
    // Each half minute is heard as a take of its own, with the prompt but not the words of the
    // one before: given those, on a long take it writes again what it wrote minutes earlier.
    p.no_context = true;
    p.carry_initial_prompt = true;
    return p;
}

/// Where the sound has voice: stretches in seconds, in order.
struct Voz {
    std::vector<std::pair<double, double>> tramos;

    /// "FROM-TO,FROM-TO..." in centiseconds; nothing where it cannot be read.
    static Voz leer(const char* texto) {
        Voz voz;
        for (const char* resto = texto; *resto != '\0';) {
            char* fin = nullptr;
            const double desde = std::strtod(resto, &fin);
            if (fin == resto || *fin != '-') return {};
            resto = fin + 1;
            const double hasta = std::strtod(resto, &fin);
            if (fin == resto || (*fin != ',' && *fin != '\0')) return {};
            voz.tramos.emplace_back(desde / 100, hasta / 100);
            resto = *fin == ',' ? fin + 1 : fin;
        }
        return voz;
    }

    /// How many seconds of voice lie between `desde` and `hasta`.
    double entre(double desde, double hasta) const {
        double cuanta = 0;
        for (const auto& [t0, t1] : tramos)
            cuanta += std::max(std::min(t1, hasta) - std::max(t0, desde), 0.0);
        return cuanta;
    }
};

using tovel::trabajador::Hilos;

/// Whether the greedy decoder, having written `tokens` and now choosing among `logits` as they
/// stand before its own rules, surely writes another token and goes on: not the end of the text,
/// nor, where `puede_acabar` the sound within this half minute, any time. Its rules only rule
/// tokens out: after text and then a time, only the end or a time from that one on; after two
/// times, no time; otherwise anything. It chooses a time where the times together outweigh the
/// likeliest text, and otherwise the likeliest token left, so a token that the rules leave and that
/// is likelier than the end keeps it from ending.
bool sigue_sin_duda(whisper_context* contexto, const whisper_token_data* tokens, int n,
                    const float* logits, bool puede_acabar) {
    const whisper_token fin = whisper_token_eot(contexto);
    const whisper_token comienzo = whisper_token_beg(contexto);
    const bool tras_tiempo = n > 0 && tokens[n - 1].id >= comienzo;
    const bool tras_dos = tras_tiempo && (n < 2 || tokens[n - 2].id >= comienzo);
    if (puede_acabar && !tras_dos) return false;
    const auto desde = tras_tiempo && !tras_dos ? logits + tokens[n - 1].id : logits;
    const auto hasta = tras_tiempo && !tras_dos ? logits + whisper_n_vocab(contexto) : logits + fin;
    if (desde >= hasta) return false;
    return *std::max_element(desde, hasta) > logits[fin];
}

/// What whisper_full's callbacks are handed.
struct Seguimiento {
    Avance& avance;
    const Voz& voz;
    Hilos& hilos;
    double duracion = 0;       ///< Of the sound, in seconds.
    int tokens = 0;            ///< Decoded so far in this decoding of the half minute.
    bool mas_calida = false;   ///< Whether this decoding is a fallback from a colder one.
    int decodificaciones = 0;  ///< Of this half minute, so far,
    int temperaturas = 1;      ///< of as many as may be tried.
    /// Where this half minute may begin at the latest, in seconds: where the last segment ended,
    /// where the decoding before ended plainly with text or a pair of times; otherwise at most a
    /// half minute after the one before, which is all a pass moves on.
    double a_lo_sumo = 0;
    int pasadas = 0;
    int segmentos = 0;
    bool acabo_claro = false;  ///< What the last decoding wrote ends plainly, as far as told.
};

/// log(e^a + e^b), where either may be minus infinity.
float sumar_exponenciales(float a, float b) {
    if (std::isinf(a) && a < 0) return b;
    if (std::isinf(b) && b < 0) return a;
    return std::max(a, b) + std::log1p(std::exp(-std::abs(a - b)));
}

/// Where the decoder has written text up to a time of its own, and would end there, whisper.cpp
/// takes it that nothing more is said in the half minute and passes over the rest. A decoding
/// that falls back to a warmer one, where the colder went round in circles, may end so over voice
/// that the colder one heard. There, where `voz` has voice ahead in the half minute, that end is
/// taken as the same time again instead: the segment ends there, the decoder may go on or end,
/// and the next half minute begins at that time. Only where the end is what it would choose does
/// anything change, and then nothing else it might choose changes its odds. `inicio` is where the
/// half minute begins.
void seguir_hasta_la_voz(whisper_context* contexto, const whisper_token_data* tokens, int n,
                         float* logits, double inicio, const Voz& voz) {
    const whisper_token comienzo = whisper_token_beg(contexto);
    if (voz.tramos.empty() || n < 2 || tokens[n - 1].id <= comienzo || tokens[n - 2].id >= comienzo)
        return;
    const whisper_token tiempo = tokens[n - 1].id;
    const whisper_token fin = whisper_token_eot(contexto);
    // Earlier times are ruled out, and text after a time that ends a segment.
    float tiempos = -INFINITY;
    for (whisper_token i = tiempo; i < whisper_n_vocab(contexto); ++i)
        tiempos = sumar_exponenciales(tiempos, logits[i]);
    if (!(logits[fin] > tiempos)) return;
    // As the transcription counts voice left unheard: a second of it, half a second past the
    // last word, which the decoder's times may place that far from its voice.
    constexpr double ventana = 30, holgura = .5, voz_que_se_oye = 1;
    const double en = inicio + (tiempo - comienzo) * .02;
    if (voz.entre(en + holgura, inicio + ventana) < voz_que_se_oye) return;
    logits[tiempo] = sumar_exponenciales(logits[tiempo], logits[fin]);
    logits[fin] = -INFINITY;
}

/// Reports to `avance` as whisper_full goes, and keeps the decoder from passing over `voz`.
void seguir(whisper_full_params& p, Seguimiento& seguimiento) {
    p.encoder_begin_callback_user_data = p.logits_filter_callback_user_data = &seguimiento;
    // It seeks to the end of the last segment, or half a minute on when there was none.
    p.encoder_begin_callback = [](whisper_context*, whisper_state* estado, void* datos) {
        const int segmentos = whisper_full_n_segments_from_state(estado);
        const double hasta = segmentos == 0
                                 ? 0
                                 : static_cast<double>(whisper_full_get_segment_t1_from_state(
                                       estado, segmentos - 1)) /
                                       100;
        auto& suyo = *static_cast<Seguimiento*>(datos);
        suyo.hilos.acabada();
        suyo.a_lo_sumo = suyo.pasadas == 0 ? 0
                         : segmentos > suyo.segmentos && suyo.acabo_claro
                             ? std::max(hasta, suyo.a_lo_sumo)
                             : suyo.a_lo_sumo + 30;
        ++suyo.pasadas;
        suyo.segmentos = segmentos;
        suyo.avance.codificando(hasta, estado);
        suyo.tokens = 0;
        suyo.mas_calida = false;
        suyo.decodificaciones = 0;
        return true;
    };
    p.logits_filter_callback = [](whisper_context* contexto, whisper_state*,
                                  const whisper_token_data* tokens, int n, float* logits,
                                  void* datos) {
        auto& suyo = *static_cast<Seguimiento*>(datos);
        auto& avance = suyo.avance;
        // Each decoding of a half minute starts again from its first token.
        suyo.mas_calida = suyo.mas_calida || n < suyo.tokens;
        suyo.tokens = n;
        if (suyo.mas_calida)
            seguir_hasta_la_voz(contexto, tokens, n, logits, avance.inicio(), suyo.voz);
        const whisper_token comienzo = whisper_token_beg(contexto);
        // The next computation is another token where the decoding surely goes on, or where,
        // however it ends, it surely fails and another begins, whose prompt the decoder takes
        // as the tokens: a decoding fails that ends before a time of its own, unless it is the
        // last one tried. A decoding also ends where it has written as many tokens as it may,
        // or with a time at the end of the sound. Only the coldest chooses without chance.
        if (n == 0 && suyo.decodificaciones++ > 0) suyo.hilos.acabada();
        const int como_mucho = whisper_n_text_ctx(contexto) / 2 - 4;
        constexpr double ventana = 30, margen = 1;
        const bool puede_acabar = suyo.a_lo_sumo + ventana + margen >= suyo.duracion;
        const bool sin_tiempos =
            std::none_of(tokens, tokens + n,
                         [&](const whisper_token_data& token) { return token.id > comienzo; });
        suyo.hilos.paso(
            n + 3 < como_mucho &&
            ((suyo.decodificaciones == 1 &&
              sigue_sin_duda(contexto, tokens, n, logits, puede_acabar)) ||
             (suyo.decodificaciones < suyo.temperaturas && sin_tiempos && !puede_acabar)));
        suyo.acabo_claro = n + 3 < como_mucho &&
                           !(n >= 2 && tokens[n - 1].id >= comienzo && tokens[n - 2].id < comienzo);
        double dentro = 0;
        for (int i = n - 1; i >= 0; --i) {
            if (tokens[i].id <= comienzo) continue;
            dentro = (tokens[i].id - comienzo) * .02;
            break;
        }
        // Two times in a row a second or more apart: it wrote nothing of what lies between.
        if (n >= 2 && tokens[n - 2].id >= comienzo && tokens[n - 1].id >= comienzo) {
            const double hasta = (tokens[n - 2].id - comienzo) * .02;
            const double sigue = (tokens[n - 1].id - comienzo) * .02;
            if (sigue - hasta >= 1) avance.saltando(hasta, sigue);
        }
        if (n >= 2)
            avance.acabando(tokens[n - 1].id >= comienzo && tokens[n - 2].id < comienzo,
                            (tokens[n - 1].id - comienzo) * .02);
        avance.decodificando(dentro);
    };
}

/// The alignment heads of the multilingual base and small models, told apart by their sizes in
/// the file's header; none for any other model, whose tokens keep the decoder's own times.
whisper_alignment_heads_preset cabezas_de(const char* modelo) {
    std::array<int32_t, 12> cabecera{};
    if (FILE* archivo = std::fopen(modelo, "rb")) {
        if (std::fread(cabecera.data(), sizeof cabecera, 1, archivo) != 1) cabecera = {};
        std::fclose(archivo);
    }
    // magic, vocabulary, audio context, width, heads, layers, text context, width, heads, layers
    constexpr int32_t multilingue = 51865;
    if (cabecera[1] != multilingue) return WHISPER_AHEADS_NONE;
    if (cabecera[3] == 512 && cabecera[9] == 6) return WHISPER_AHEADS_BASE;
    if (cabecera[3] == 768 && cabecera[9] == 12) return WHISPER_AHEADS_SMALL;
    return WHISPER_AHEADS_NONE;
}

/// The language of the first half minute, which costs one pass of the encoder; whisper_full would
/// pay the same pass to detect it itself. Null when it cannot tell.
const char* detectar_idioma(whisper_context* contexto, const std::vector<float>& muestras,
                            int hilos) {
    const size_t medio_minuto = std::min<size_t>(muestras.size(), 30 * WHISPER_SAMPLE_RATE);
    if (whisper_pcm_to_mel(contexto, muestras.data(), static_cast<int>(medio_minuto), hilos) != 0)
        return nullptr;
    const int idioma = whisper_lang_auto_detect(contexto, 0, hilos, nullptr);
    return idioma < 0 ? nullptr : whisper_lang_str(idioma);
}

void escribir_segmento(whisper_context* contexto, int segmento, bool alineados) {
    const int tokens = whisper_full_n_tokens(contexto, segmento);
    const auto fin_del_segmento = whisper_full_get_segment_t1(contexto, segmento);
    for (int i = 0; i < tokens; ++i) {
        const whisper_token_data token = whisper_full_get_token_data(contexto, segmento, i);
        if (token.id >= whisper_token_eot(contexto)) continue;
        const std::string_view texto = whisper_full_get_token_text(contexto, segmento, i);
        if (texto.starts_with("[_")) continue;
        int64_t t0 = token.t0;
        int64_t t1 = token.t1;
        if (alineados) {
            t0 = token.t_dtw;
            t1 = fin_del_segmento;
            for (int j = i + 1; j < tokens; ++j) {
                const whisper_token_data siguiente =
                    whisper_full_get_token_data(contexto, segmento, j);
                if (siguiente.id >= whisper_token_eot(contexto)) continue;
                t1 = std::max(siguiente.t_dtw, t0);
                break;
            }
        }
        std::printf("token %lld %lld %.9g", static_cast<long long>(t0), static_cast<long long>(t1),
                    token.p);
        escribir_texto(texto);
        std::printf(" %lld %lld\n", static_cast<long long>(token.t0),
                    static_cast<long long>(token.t1));
    }
    std::printf("segmento %lld %lld",
                static_cast<long long>(whisper_full_get_segment_t0(contexto, segmento)),
                static_cast<long long>(whisper_full_get_segment_t1(contexto, segmento)));
    acabar_con_texto(whisper_full_get_segment_text(contexto, segmento));
}

int transcribir(const char* modelo, whisper_full_params parametros, const char* pista,
                const Voz& voz) {
    const std::vector<float> muestras = leer_muestras();
    // The program that starts this one looks for these words.
    constexpr const char* ilegible = "no se pudo cargar el modelo";
    whisper_log_set(anotar, nullptr);
    ggml_log_set(anotar, nullptr);
#ifdef TOVEL_MOTORES_GGML
    // An installation has its own copy of them.
    const char* motores = std::getenv("TOVEL_MOTORES_GGML");
    ggml_backend_load_all_from_path(motores ? motores : TOVEL_MOTORES_GGML);
#else
    ggml_backend_load_all();
#endif
    primer_error.clear();
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> archivo(std::fopen(modelo, "rb"),
                                                                     std::fclose);
    if (!archivo) return fallar(ilegible);
    LecturaDelModelo lectura{.archivo = archivo.get()};
    if (std::fseek(archivo.get(), 0, SEEK_END) == 0) {
        lectura.bytes = std::max(static_cast<double>(std::ftell(archivo.get())), 1.0);
        std::rewind(archivo.get());
    }
    const bool detectar = std::strcmp(parametros.language, "auto") == 0;
    Avance avance(muestras.size(), detectar, pasada_supuesta(lectura.bytes, parametros.n_threads));
    lectura.avance = &avance;

    whisper_context_params en_cpu = whisper_context_default_params();
    en_cpu.use_gpu = false;
    en_cpu.flash_attn = false;  // The alignment needs the attention weights.
    en_cpu.dtw_aheads_preset = cabezas_de(modelo);
    en_cpu.dtw_token_timestamps = en_cpu.dtw_aheads_preset != WHISPER_AHEADS_NONE;
    whisper_model_loader cargador = lectura.cargador();
    const std::unique_ptr<whisper_context, decltype(&whisper_free)> contexto(
        whisper_init_with_params(&cargador, en_cpu), whisper_free);
    if (!contexto) return fallar(ilegible);
    if (detectar) {
        avance.detectando();
        const char* detectado = detectar_idioma(contexto.get(), muestras, parametros.n_threads);
        if (detectado) parametros.language = detectado;
    }
    avance.transcribiendo();
    Hilos hilos;
    Seguimiento seguimiento{avance, voz, hilos,
                            static_cast<double>(muestras.size()) / WHISPER_SAMPLE_RATE};
    // As whisper_full counts them.
    for (float t = parametros.temperature + parametros.temperature_inc;
         parametros.temperature_inc > 0 && t < 1.0f + 1e-6f; t += parametros.temperature_inc)
        ++seguimiento.temperaturas;
    seguir(parametros, seguimiento);
    if (*pista && std::strcmp(parametros.language, "es") == 0) parametros.initial_prompt = pista;
    if (whisper_full(contexto.get(), parametros, muestras.data(),
                     static_cast<int>(muestras.size())) != 0) {
        return fallar("no se pudo transcribir");
    }
    hilos.acabada();
    avance.terminar();
    hilos.decir();

    const int idioma = whisper_full_lang_id(contexto.get());
    if (idioma >= 0) std::printf("idioma %s\n", whisper_lang_str(idioma));
    for (int i = 0; i < whisper_full_n_segments(contexto.get()); ++i)
        escribir_segmento(contexto.get(), i, en_cpu.dtw_token_timestamps);
    return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// The recogniser's threads would spin while they wait for one another, burning the processor that
/// the thread they wait for needs, as soon as other work shares it: they are told to sleep, unless
/// whoever started this one chose otherwise. The BLAS library that takes the encoder's products
/// shares those threads, and would start one for every processor, however few this worker was
/// given: it is told how many, unless whoever started this one chose. The threading library reads
/// both once, when it is loaded: that is when the backends are, unless this build was linked
/// against it, and then this program starts again as it was started (through the loader of its
/// installation, maybe), for the library to read them.
void esperar_sin_girar(const char* hilos) {
    bool elegido = false;
    if (!std::getenv("OMP_WAIT_POLICY")) {
        setenv("OMP_WAIT_POLICY", "passive", 1);
        elegido = true;
    }
    if (std::atoi(hilos) > 0 && !std::getenv("OMP_NUM_THREADS")) {
        setenv("OMP_NUM_THREADS", hilos, 1);
        elegido = true;
    }
    if (!elegido || !dlopen("libgomp.so.1", RTLD_LAZY | RTLD_NOLOAD)) return;
    std::string linea;
    if (std::FILE* archivo = std::fopen("/proc/self/cmdline", "rb")) {
        char bloque[4096];
        while (const size_t n = std::fread(bloque, 1, sizeof bloque, archivo))
            linea.append(bloque, n);
        std::fclose(archivo);
    }
    if (!linea.empty() && linea.back() != '\0') linea.push_back('\0');
    std::vector<char*> argumentos;
    for (size_t desde = 0; desde < linea.size(); desde = linea.find('\0', desde) + 1) {
        argumentos.push_back(linea.data() + desde);
    }
    if (argumentos.empty()) return;
    argumentos.push_back(nullptr);
    execv("/proc/self/exe", argumentos.data());
}

}  // namespace

int main(int argc, char** argv) {
    const bool bien_llamado = argc == 5 || argc == 6;
    esperar_sin_girar(bien_llamado ? argv[2] : "");
    // Its program may be ended by a signal or a ^C, neither of which reaches this process group
    // of its own; left running, it would keep its cores busy for nothing. The thread that starts
    // it waits for it, so only an early end of that program ends it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (!bien_llamado) return fallar("uso: tovel-whisper MODELO HILOS IDIOMA PISTA [VOZ]");
    try {
        return transcribir(argv[1], ajustes(std::atoi(argv[2]), argv[3]), argv[4],
                           Voz::leer(argc == 6 ? argv[5] : ""));
    } catch (const std::exception& error) {
        return fallar(error.what());
    }
}
