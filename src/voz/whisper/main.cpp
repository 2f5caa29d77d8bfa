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

/// How far the whole run is, and which stage of it runs. Loading the model counts as a small
/// part, told as its file is read. Each half minute of sound costs one pass of the encoder, which
/// says nothing while it runs and costs as much however little sound is left, and then its
/// decoding, which costs as much as the sound it decodes and whose timestamps tell how far into
/// the half minute it is; detecting the language costs one more pass of the encoder. A pass is
/// told by the clock against how long the last one took, or against `pasada_supuesta` before any
/// has ended, slowing as it goes past that; what a stage takes beyond its guess counts as work
/// found besides, done and still ahead alike, so that it never stands still. As each pass begins,
/// the passes still to come are counted again by how far the passes so far went on, and share what
/// is left of the whole. It only goes forwards.
class Avance {
public:
    Avance(size_t muestras, bool detecta, double pasada_supuesta)
        : audio_(static_cast<double>(muestras) / WHISPER_SAMPLE_RATE),
          deteccion_(detecta ? .5 : 0),
          pasada_(pasada_supuesta),
          todo_(carga + deteccion_ + pesos_desde(0, ventana)),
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

    /// As the model's file is read.
    void cargando(double fraccion) {
        const std::lock_guard cerrojo(mutex_);
        cargado_ = std::max(cargado_, std::min(fraccion, 1.0));
        decir();
    }
    /// Before the pass that finds the language.
    void detectando() {
        const std::lock_guard cerrojo(mutex_);
        cargado_ = 1;
        etapa_ = Etapa::Idioma;
        pasada_empezada_ = Reloj::now();
        decir();
    }
    /// Once the model is loaded and the language known: the pass that found it tells how long
    /// the next ones take.
    void transcribiendo() {
        const std::lock_guard cerrojo(mutex_);
        if (etapa_ == Etapa::Idioma) pasada_ = segundos_desde(pasada_empezada_);
        empezar_pasada(0);
    }
    /// Before each pass of the encoder, at the sound's second `desde`, with what the decoder has
    /// written so far. The first was begun by `transcribiendo`, as the whole sound's spectrum is
    /// made before it.
    void codificando(double desde, whisper_state* estado) {
        const std::lock_guard cerrojo(mutex_);
        for (const int segmentos = whisper_full_n_segments_from_state(estado); dichos_ < segmentos;
             ++dichos_) {
            std::printf(
                "oido %lld %lld\n",
                static_cast<long long>(whisper_full_get_segment_t0_from_state(estado, dichos_)),
                static_cast<long long>(whisper_full_get_segment_t1_from_state(estado, dichos_)));
        }
        if (std::exchange(primera_pendiente_, false)) return;
        if (decodificando_) decodificacion_ = segundos_desde(decodificacion_empezada_);
        // A half minute whose last segment ended with a time of its own is heard to its end: the
        // next pass begins there, whatever its segments heard.
        const double entera = inicio_ + ventana;
        if (decodificando_ && final_solo_ && final_en_ < ventana - 1 && entera < audio_) {
            saltar(final_en_, ventana);
            desde = std::max(desde, entera);
        }
        empezar_pasada(std::max(desde, inicio_));
    }
    /// As the decoder, having written up to `hasta` seconds into the half minute, goes on at
    /// `sigue`, passing over what lies between.
    void saltando(double hasta, double sigue) {
        const std::lock_guard cerrojo(mutex_);
        saltar(hasta, sigue);
    }
    /// What the decoder has written so far of this half minute ends with a time after text, at
    /// `en` seconds into it: if it ends there, the rest of the half minute goes unheard.
    void acabando(bool solo, double en) {
        const std::lock_guard cerrojo(mutex_);
        final_solo_ = solo;
        final_en_ = en;
    }
    /// Where the half minute being heard begins, in seconds of the sound.
    double inicio() {
        const std::lock_guard cerrojo(mutex_);
        return inicio_;
    }
    /// While decoding, at `dentro` seconds into the half minute.
    void decodificando(double dentro) {
        const std::lock_guard cerrojo(mutex_);
        if (!decodificando_) {
            sobrante_ = .5 * exceso(segundos_desde(pasada_empezada_), pasada_);
            pasada_ = segundos_desde(pasada_empezada_);
            decodificacion_empezada_ = Reloj::now();
            decodificando_ = true;
        }
        decodificado_ = std::max(decodificado_, dentro);
        decir();
    }

private:
    enum class Etapa { Carga, Idioma, Transcripcion };

    /// Tells that the decoder, having written up to `hasta` seconds into this half minute, goes
    /// on at `sigue`.
    void saltar(double hasta, double sigue) {
        const auto centesimas = [&](double t) {
            return static_cast<long long>(std::llround((inicio_ + t) * 100));
        };
        std::printf("oye %lld %lld %lld\n", centesimas(escrito_desde_), centesimas(hasta),
                    centesimas(sigue));
        escrito_desde_ = sigue;
    }
    static constexpr double ventana = 30;
    /// What loading the model costs, in half minutes of sound heard.
    static constexpr double carga = .05;
    using Reloj = std::chrono::steady_clock;

    static double segundos_desde(Reloj::time_point antes) {
        return std::chrono::duration<double>(Reloj::now() - antes).count();
    }

    /// How far a pass that should take `esperado` seconds is after `pasado`: as the clock goes
    /// up to four fifths of it, then ever slower towards the whole, still moving when the pass
    /// takes several times as long as the last one did on a machine whose load has grown.
    static double supuesto(double pasado, double esperado) {
        const double parte = pasado / std::max(esperado, 1e-3);
        return parte < .8 ? parte : 1 - .2 / (1 + (parte - .8) / .2);
    }

    /// How many times over `esperado` a stage has run past it, after `pasado`.
    static double exceso(double pasado, double esperado) {
        return std::max(pasado / std::max(esperado, 1e-3) - 1, 0.0);
    }

    /// What is done of what lies ahead, `de_mas` being the work that stages found beyond what was
    /// counted for them: it counts as done and as ahead alike, so that a stage that runs long moves
    /// the bar at the pace of the whole run, not ever slower within its own share.
    static double parte_hecha(double hecho, double por_delante, double de_mas) {
        return std::min((hecho + de_mas) / std::max(por_delante + de_mas, 1e-9), 1.0);
    }

    /// What a pass costs that decodes `sonido` seconds: half for its encoding, whatever the sound.
    static double peso(double sonido) {
        return .5 + .5 * std::clamp(sonido, 0.0, ventana) / ventana;
    }

    /// What the passes from the second `desde` to the end cost, as each goes `avance` seconds on.
    double pesos_desde(double desde, double avance) const {
        const double queda = std::max(audio_ - desde, .01);
        const double pasadas = std::max(1.0, std::ceil(queda / avance));
        return (pasadas - 1) * peso(avance) + peso(queda - (pasadas - 1) * avance);
    }

    void empezar_pasada(double desde) {
        cargado_ = 1;
        etapa_ = Etapa::Transcripcion;
        primera_pendiente_ = pasadas_ == 0;
        ++pasadas_;
        const double avance =
            pasadas_ > 1 ? std::clamp(desde / (pasadas_ - 1), 1.0, ventana) : ventana;
        base_ = dicha_del_todo_;
        inicio_ = desde;
        de_la_pasada_ = peso(std::min(avance, audio_ - desde));
        por_delante_ = pesos_desde(desde, avance);
        pasada_empezada_ = Reloj::now();
        decodificando_ = false;
        sobrante_ = 0;
        decodificado_ = 0;
        escrito_desde_ = 0;
        final_solo_ = false;
        decir();
    }

    /// From 0 to 1.
    double fraccion() const {
        if (etapa_ == Etapa::Carga) return carga * cargado_ / todo_;
        const double codificando = segundos_desde(pasada_empezada_);
        const double pasada = supuesto(codificando, pasada_);
        if (etapa_ == Etapa::Idioma) {
            return parte_hecha(carga + deteccion_ * pasada, todo_,
                               deteccion_ * exceso(codificando, pasada_));
        }
        const double tramo = std::clamp(std::min(ventana, audio_ - inicio_), .01, ventana);
        const double codificado = decodificando_ ? 1 : pasada;
        // The decoder's timestamps reach the half minute's end before it has done with it: the
        // clock, against the decoding before, tells the rest.
        const double decodificado =
            decodificando_ ? std::max(.9 * std::min(decodificado_ / tramo, 1.0),
                                      supuesto(segundos_desde(decodificacion_empezada_),
                                               decodificacion_ > 0 ? decodificacion_ : pasada_))
                           : 0;
        const double hecho = .5 * codificado + (de_la_pasada_ - .5) * decodificado;
        // Decoding runs long only past a whole pass's time: a half minute of words takes longer
        // to decode than the few words of the last.
        const double de_mas = decodificando_
                                  ? sobrante_ + (de_la_pasada_ - .5) *
                                                    exceso(segundos_desde(decodificacion_empezada_),
                                                           std::max(decodificacion_, pasada_))
                                  : .5 * exceso(codificando, pasada_);
        return base_ + (1 - base_) * parte_hecha(hecho, por_delante_, de_mas);
    }

    void decir() {
        if (etapa_ != dicha_) {
            constexpr std::array<const char*, 3> nombres{"carga", "idioma", "transcripcion"};
            dicha_ = etapa_;
            std::printf("etapa %s\n", nombres[static_cast<size_t>(etapa_)]);
        }
        dicha_del_todo_ = std::max(dicha_del_todo_, fraccion());
        const int decimas = static_cast<int>(dicha_del_todo_ * 1000);
        if (decimas > dicho_) {
            dicho_ = decimas;
            std::printf("progreso %d.%d\n", decimas / 10, decimas % 10);  // In any locale.
        }
        if (std::fflush(stdout) != 0) std::_Exit(EXIT_FAILURE);  // Nobody is waiting any more.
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
    const double deteccion_;
    std::mutex mutex_;
    std::condition_variable_any despertar_;
    Etapa etapa_ = Etapa::Carga;
    std::optional<Etapa> dicha_;
    double cargado_ = 0;
    Reloj::time_point pasada_empezada_ = Reloj::now();
    double pasada_;      ///< How long a pass of the encoder takes, as last measured or supposed.
    const double todo_;  ///< What the whole run costs, as the first pass begins to count it.
    int pasadas_ = 0;
    bool primera_pendiente_ = false;
    double dicha_del_todo_ = 0;
    double base_ = 0;          ///< What had been said when this pass began,
    double de_la_pasada_ = 1;  ///< and what it costs,
    double por_delante_ = 1;   ///< with those after it.
    double inicio_ = 0;
    bool decodificando_ = false;
    Reloj::time_point decodificacion_empezada_ = pasada_empezada_;
    double decodificacion_ = 0;  ///< How long the last half minute's decoding took.
    double sobrante_ = 0;        ///< What this pass's encoding took beyond what was counted.
    double decodificado_ = 0;
    int dicho_ = -1;
    int dichos_ = 0;            ///< The segments told as heard.
    double escrito_desde_ = 0;  ///< Where the decoder has written on from, in this pass.
    bool final_solo_ = false;   ///< What it has written ends with a time after text,
    double final_en_ = 0;       ///< this far into the half minute.
    std::jthread reloj_;        ///< Last, so that it starts when the rest is ready.
};

/// What one pass of the encoder is supposed to take before one has been measured: about this
/// long for the base model on four threads of a machine shared with other work, its products
/// taken by the BLAS library, and as much longer as the model is larger or the threads fewer.
double pasada_supuesta(double bytes_del_modelo, int hilos) {
    constexpr double segundos_del_base = 3.5;
    constexpr double bytes_del_base = 147'951'465;
    return segundos_del_base * bytes_del_modelo / bytes_del_base * 4 / std::max(hilos, 1);
}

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

/// How many threads the threading library gives the recogniser's next computation. The decoder
/// writes a token at a time, each a computation so small that the threads sharing it, which wait
/// for one another asleep at each of its steps, take about twice as long over it as one thread
/// alone. Each value it computes is computed whole by one thread, however many share the work, so
/// a token comes out the same to the last bit on one. The products of the encoder and of the
/// alignment go to the BLAS library, which shares them among the same threads, and whose sums
/// depend on how many: those keep all of them. Without the threading library, nothing changes.
class Hilos {
public:
    /// After the recogniser's libraries are loaded.
    Hilos() {
        void* biblioteca = dlopen("libgomp.so.1", RTLD_LAZY | RTLD_NOLOAD);
        if (!biblioteca) return;
        fijar_niveles_ =
            reinterpret_cast<void (*)(int)>(dlsym(biblioteca, "omp_set_max_active_levels"));
        fijar_hilos_ = reinterpret_cast<void (*)(int)>(dlsym(biblioteca, "omp_set_num_threads"));
        const auto niveles =
            reinterpret_cast<int (*)()>(dlsym(biblioteca, "omp_get_max_active_levels"));
        const auto hilos = reinterpret_cast<int (*)()>(dlsym(biblioteca, "omp_get_max_threads"));
        if (!fijar_niveles_ || !fijar_hilos_ || !niveles || !hilos) {
            fijar_niveles_ = fijar_hilos_ = nullptr;
            return;
        }
        niveles_ = niveles();
        hilos_ = hilos();
    }

    /// The next computation shares all the threads, or runs on the calling one alone where
    /// `solo`: no parallel region is started then, and the BLAS library, told of one thread,
    /// starts none either.
    void repartir(bool solo) {
        if (!fijar_niveles_ || solo == solo_) return;
        solo_ = solo;
        fijar_niveles_(solo ? 0 : niveles_);
        fijar_hilos_(solo ? 1 : hilos_);
    }

    /// Before the decoder's next token, alone where `solo`.
    void paso(bool solo) {
        repartir(solo);
        ++pasos_;
        if (solo_) ++solos_;
    }

    /// Where a decoding has ended: what comes after it was to have all the threads.
    void acabada() {
        if (solo_) ++fines_solos_;
        repartir(false);
    }

    /// "pasos STEPS ALONE ENDS": the decoder's steps, those that ran on one thread, and the
    /// decodings that ended after one of those.
    void decir() const { std::printf("pasos %d %d %d\n", pasos_, solos_, fines_solos_); }

private:
    void (*fijar_niveles_)(int) = nullptr;
    void (*fijar_hilos_)(int) = nullptr;
    int niveles_ = 1;
    int hilos_ = 1;
    bool solo_ = false;
    int pasos_ = 0;
    int solos_ = 0;
    int fines_solos_ = 0;
};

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
