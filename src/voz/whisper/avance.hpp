#pragma once

// The worker's progress, as it tells it on its standard output.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <thread>

#include <whisper.h>

namespace tovel::trabajador {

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
inline double pasada_supuesta(double bytes_del_modelo, int hilos) {
    constexpr double segundos_del_base = 3.5;
    constexpr double bytes_del_base = 147'951'465;
    return segundos_del_base * bytes_del_modelo / bytes_del_base * 4 / std::max(hilos, 1);
}

}  // namespace tovel::trabajador
