#pragma once

// How the recogniser's computations share the threads.

#include <cstdio>

#include <dlfcn.h>

namespace tovel::trabajador {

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

}  // namespace tovel::trabajador
