// The yardstick of the transcription's speed: whisper.cpp called directly, with nothing of ours
// around it, on the same samples and with the same decoding settings as the transcription.
//
//     whisper-directo MODEL THREADS LANGUAGE PROMPT ALIGNMENT SAMPLES
//
// SAMPLES is a file of mono 32-bit floats at 16 kHz; ALIGNMENT is "base", "small" or "no", the
// alignment heads of the word times. It prints how many segments it heard.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <ggml-backend.h>
#include <whisper.h>

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr,
                     "uso: whisper-directo MODELO HILOS IDIOMA PISTA ALINEACION MUESTRAS\n");
        return EXIT_FAILURE;
    }
    std::vector<float> muestras;
    if (FILE* archivo = std::fopen(argv[6], "rb")) {
        float bloque[16384];
        while (const size_t n = std::fread(bloque, sizeof(float), std::size(bloque), archivo))
            muestras.insert(muestras.end(), bloque, bloque + n);
        std::fclose(archivo);
    }
    whisper_log_set([](ggml_log_level, const char*, void*) {}, nullptr);
#ifdef TOVEL_MOTORES_GGML
    ggml_backend_load_all_from_path(TOVEL_MOTORES_GGML);
#else
    ggml_backend_load_all();
#endif

    whisper_context_params c = whisper_context_default_params();
    c.use_gpu = false;
    c.flash_attn = false;
    if (std::strcmp(argv[5], "no") != 0) {
        c.dtw_token_timestamps = true;
        c.dtw_aheads_preset =
            std::strcmp(argv[5], "small") == 0 ? WHISPER_AHEADS_SMALL : WHISPER_AHEADS_BASE;
    }
    whisper_context* contexto = whisper_init_from_file_with_params(argv[1], c);
    if (!contexto) return EXIT_FAILURE;

    whisper_full_params p = whisper_full_default_params(WHISPER_SAMPLING_GREEDY);
    p.greedy.best_of = 1;
    p.n_threads = std::atoi(argv[2]);
    p.translate = false;
    p.print_special = p.print_progress = p.print_realtime = p.print_timestamps = false;
    p.token_timestamps = true;
    p.language = argv[3];
    p.initial_prompt = *argv[4] ? argv[4] : nullptr;
    // As the transcription hears: each half minute on its own, with the prompt before each.
    p.no_context = true;
    p.carry_initial_prompt = true;
    if (whisper_full(contexto, p, muestras.data(), static_cast<int>(muestras.size())) != 0)
        return EXIT_FAILURE;
    std::printf("%d\n", whisper_full_n_segments(contexto));
    whisper_free(contexto);
    return EXIT_SUCCESS;
}
