// tovel-whisper: runs whisper.cpp once, for voz::transcribir. It uses none of our libraries, since
// it may be linked against another C library than they are.
//
//     tovel-whisper MODEL THREADS LANGUAGE PROMPT < mono 32-bit floats at 16 kHz
//
// LANGUAGE "auto" is detected on the first half minute before decoding. The PROMPT, fillers that
// keep the decoder writing fillers, is given to Spanish only (English stops short after it), and
// to every half minute of it.
//
// It answers in lines. Times are centiseconds, and texts are hexadecimal bytes:
//
//     progreso PERCENT                 as it goes, at least every fifth of a second
//     idioma CODE
//     token T0 T1 PROBABILITY TEXT D0 D1
//     segmento T0 T1 TEXT              after its tokens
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
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <dlfcn.h>
#include <ggml-backend.h>
#include <sys/prctl.h>
#include <unistd.h>
#include <whisper.h>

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

/// How far the transcription is. Each half minute of sound costs one pass of the encoder, which
/// says nothing while it runs, and then its decoding, whose timestamps tell how far into that half
/// minute it is; detecting the language costs one more pass. All passes take about as long, so the
/// first one measured tells how far the next ones are. It only goes forwards.
class Avance {
public:
    Avance(size_t muestras, bool detecta)
        : audio_(static_cast<double>(muestras) / WHISPER_SAMPLE_RATE),
          ventanas_(std::max(1.0, std::ceil(audio_ / ventana))),
          deteccion_(detecta ? .5 : 0),
          reloj_([this](const std::stop_token& parar) { contar(parar); }) {}
    Avance(const Avance&) = delete;
    Avance& operator=(const Avance&) = delete;

    /// Stops the clock, before anything else is written.
    void terminar() {
        reloj_.request_stop();
        reloj_.join();
        const std::lock_guard cerrojo(mutex_);
        std::printf("progreso 100\n");
    }

    void idioma_detectado() {
        const std::lock_guard cerrojo(mutex_);
        pasada_ = segundos_desde(empezado_);
        detectado_ = true;
        empezar_pasada(0);
    }
    /// Before each pass of the encoder, at the sound's second `desde`.
    void codificando(double desde) {
        const std::lock_guard cerrojo(mutex_);
        empezar_pasada(std::max(desde, inicio_));
    }
    /// While decoding, at `dentro` seconds into the half minute.
    void decodificando(double dentro) {
        const std::lock_guard cerrojo(mutex_);
        if (!decodificando_) {
            pasada_ = segundos_desde(pasada_empezada_);
            decodificando_ = true;
        }
        decodificado_ = std::max(decodificado_, dentro);
        decir();
    }

private:
    static constexpr double ventana = 30;
    using Reloj = std::chrono::steady_clock;

    static double segundos_desde(Reloj::time_point antes) {
        return std::chrono::duration<double>(Reloj::now() - antes).count();
    }

    void empezar_pasada(double desde) {
        inicio_ = desde;
        pasada_empezada_ = Reloj::now();
        decodificando_ = false;
        decodificado_ = 0;
        decir();
    }

    /// From 0 to 1.
    double fraccion() const {
        if (!detectado_ && deteccion_ > 0) return 0;
        const double tramo = std::clamp(std::min(ventana, audio_ - inicio_), .01, ventana);
        double codificado = 1;
        if (!decodificando_)
            codificado =
                pasada_ > 0 ? std::min(segundos_desde(pasada_empezada_) / pasada_, .95) : 0;
        const double en_tramo = (codificado + std::min(decodificado_ / tramo, 1.0)) / 2;
        const double sonido = std::min((inicio_ + en_tramo * tramo) / std::max(audio_, .01), 1.0);
        return (deteccion_ + sonido * ventanas_) / (deteccion_ + ventanas_);
    }

    void decir() {
        const int decimas = static_cast<int>(fraccion() * 1000);
        if (decimas <= dicho_) return;
        dicho_ = decimas;
        std::printf("progreso %d.%d\n", decimas / 10, decimas % 10);  // In any locale.
        if (std::fflush(stdout) != 0) std::_Exit(EXIT_FAILURE);       // Nobody is waiting any more.
    }

    void contar(const std::stop_token& parar) {
        std::unique_lock cerrojo(mutex_);
        while (!despertar_.wait_for(cerrojo, parar, std::chrono::milliseconds(200), [] {
            return false;
        }) && !parar.stop_requested()) {
            decir();
        }
    }

    const double audio_;
    const double ventanas_;
    const double deteccion_;
    std::mutex mutex_;
    std::condition_variable_any despertar_;
    Reloj::time_point empezado_ = Reloj::now();
    Reloj::time_point pasada_empezada_ = empezado_;
    double pasada_ = 0;  ///< How long a pass of the encoder takes, once one has been measured.
    double inicio_ = 0;
    bool detectado_ = false;
    bool decodificando_ = false;
    double decodificado_ = 0;
    int dicho_ = -1;
    std::jthread reloj_;  ///< Last, so that it starts when the rest is ready.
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

/// Reports to `avance` as whisper_full goes.
void seguir(whisper_full_params& p, Avance& avance) {
    p.encoder_begin_callback_user_data = p.logits_filter_callback_user_data = &avance;
    // It seeks to the end of the last segment, or half a minute on when there was none.
    p.encoder_begin_callback = [](whisper_context*, whisper_state* estado, void* datos) {
        const int segmentos = whisper_full_n_segments_from_state(estado);
        const double hasta = segmentos == 0
                                 ? 0
                                 : static_cast<double>(whisper_full_get_segment_t1_from_state(
                                       estado, segmentos - 1)) /
                                       100;
        static_cast<Avance*>(datos)->codificando(hasta);
        return true;
    };
    p.logits_filter_callback = [](whisper_context* contexto, whisper_state*,
                                  const whisper_token_data* tokens, int n, float*, void* datos) {
        const whisper_token comienzo = whisper_token_beg(contexto);
        double dentro = 0;
        for (int i = n - 1; i >= 0; --i) {
            if (tokens[i].id <= comienzo) continue;
            dentro = (tokens[i].id - comienzo) * .02;
            break;
        }
        static_cast<Avance*>(datos)->decodificando(dentro);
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

int transcribir(const char* modelo, whisper_full_params parametros, const char* pista) {
    const std::vector<float> muestras = leer_muestras();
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

    whisper_context_params en_cpu = whisper_context_default_params();
    en_cpu.use_gpu = false;
    en_cpu.flash_attn = false;  // The alignment needs the attention weights.
    en_cpu.dtw_aheads_preset = cabezas_de(modelo);
    en_cpu.dtw_token_timestamps = en_cpu.dtw_aheads_preset != WHISPER_AHEADS_NONE;
    const std::unique_ptr<whisper_context, decltype(&whisper_free)> contexto(
        whisper_init_from_file_with_params(modelo, en_cpu), whisper_free);
    // The program that starts this one looks for these words.
    if (!contexto) return fallar("no se pudo cargar el modelo");
    const bool detectar = std::strcmp(parametros.language, "auto") == 0;
    Avance avance(muestras.size(), detectar);
    if (detectar) {
        const char* detectado = detectar_idioma(contexto.get(), muestras, parametros.n_threads);
        if (detectado) parametros.language = detectado;
        avance.idioma_detectado();
    }
    seguir(parametros, avance);
    if (*pista && std::strcmp(parametros.language, "es") == 0) parametros.initial_prompt = pista;
    if (whisper_full(contexto.get(), parametros, muestras.data(),
                     static_cast<int>(muestras.size())) != 0) {
        return fallar("no se pudo transcribir");
    }
    avance.terminar();

    const int idioma = whisper_full_lang_id(contexto.get());
    if (idioma >= 0) std::printf("idioma %s\n", whisper_lang_str(idioma));
    for (int i = 0; i < whisper_full_n_segments(contexto.get()); ++i)
        escribir_segmento(contexto.get(), i, en_cpu.dtw_token_timestamps);
    return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// The recogniser's threads would spin while they wait for one another, burning the processor that
/// the thread they wait for needs, as soon as other work shares it: they are told to sleep, unless
/// whoever started this one chose otherwise. The threading library reads the choice once, when it
/// is loaded: that is when the backends are, unless this build was linked against it, and then this
/// program starts again as it was started (through the loader of its installation, maybe), for the
/// library to read the choice.
void esperar_sin_girar() {
    if (std::getenv("OMP_WAIT_POLICY")) return;
    setenv("OMP_WAIT_POLICY", "passive", 1);
    if (!dlopen("libgomp.so.1", RTLD_LAZY | RTLD_NOLOAD)) return;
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
    esperar_sin_girar();
    // Its program may be ended by a signal or a ^C, neither of which reaches this process group
    // of its own; left running, it would keep its cores busy for nothing. The thread that starts
    // it waits for it, so only an early end of that program ends it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (argc != 5) return fallar("uso: tovel-whisper MODELO HILOS IDIOMA PISTA");
    try {
        return transcribir(argv[1], ajustes(std::atoi(argv[2]), argv[3]), argv[4]);
    } catch (const std::exception& error) {
        return fallar(error.what());
    }
}
