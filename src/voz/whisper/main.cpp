// tovel-whisper: runs whisper.cpp once, for voz::transcribir. It uses none of our libraries, since
// it may be linked against another C library than they are.
//
//     tovel-whisper MODEL THREADS LANGUAGE PROMPT < mono 32-bit floats at 16 kHz
//
// LANGUAGE "auto" is detected on the first half minute before decoding. The PROMPT, fillers that
// keep the decoder writing fillers, is given to Spanish only: English stops short after it.
//
// It answers in lines. Times are centiseconds, and texts are hexadecimal bytes:
//
//     progreso PERCENT
//     idioma CODE
//     token T0 T1 PROBABILITY TEXT
//     segmento T0 T1 TEXT              after its tokens
//     error MESSAGE
//
// A token's times come from the alignment of the text with the audio (cross-attention heads that
// follow it, for the models whose heads are known): from its own onset to the next token's.

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <ggml-backend.h>
#include <sys/prctl.h>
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

void acabar_con_texto(std::string_view texto) {
    std::putchar(' ');
    for (const unsigned char byte : texto) std::printf("%02x", byte);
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

whisper_full_params ajustes(int hilos, const char* idioma) {
    whisper_full_params p = whisper_full_default_params(WHISPER_SAMPLING_GREEDY);
    p.greedy.best_of = 1;
    p.n_threads = hilos;
    p.translate = false;
    p.print_special = p.print_progress = p.print_realtime = p.print_timestamps = false;
    p.token_timestamps = true;
    p.language = idioma;
    p.progress_callback = [](whisper_context*, whisper_state*, int porcentaje, void*) {
        std::printf("progreso %d\n", porcentaje);
        if (std::fflush(stdout) != 0) std::_Exit(EXIT_FAILURE);  // Nobody is waiting any more.
    };
    return p;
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
        acabar_con_texto(texto);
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
    if (std::strcmp(parametros.language, "auto") == 0) {
        const char* detectado = detectar_idioma(contexto.get(), muestras, parametros.n_threads);
        if (detectado) parametros.language = detectado;
    }
    if (*pista && std::strcmp(parametros.language, "es") == 0) parametros.initial_prompt = pista;
    if (whisper_full(contexto.get(), parametros, muestras.data(),
                     static_cast<int>(muestras.size())) != 0) {
        return fallar("no se pudo transcribir");
    }

    const int idioma = whisper_full_lang_id(contexto.get());
    if (idioma >= 0) std::printf("idioma %s\n", whisper_lang_str(idioma));
    for (int i = 0; i < whisper_full_n_segments(contexto.get()); ++i)
        escribir_segmento(contexto.get(), i, en_cpu.dtw_token_timestamps);
    return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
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
