/*
 * Wraps a pair of KISS FFT plans, one for each direction, allocated once and reused by every call.
 */
#include "medios/fft.hpp"

#include <cstdlib>
#include <new>

#include <kiss_fftr.h>

namespace tovel::medios {

// The casts below pass `std::complex<float>` arrays off as the library's own type, so both must be
// two floats.
static_assert(sizeof(kiss_fft_cpx) == sizeof(std::complex<float>));

// Given no memory of ours, the library allocates each plan with malloc, hence `std::free`.
FftReal::FftReal(size_t n)
    : ida_(kiss_fftr_alloc(static_cast<int>(n), 0, nullptr, nullptr), std::free),
      vuelta_(kiss_fftr_alloc(static_cast<int>(n), 1, nullptr, nullptr), std::free) {
    if (!ida_ || !vuelta_) throw std::bad_alloc();
}

void FftReal::directa(std::span<const float> senal, std::span<std::complex<float>> espectro) {
    kiss_fftr(ida_.get(), senal.data(), reinterpret_cast<kiss_fft_cpx*>(espectro.data()));
}

void FftReal::inversa(std::span<const std::complex<float>> espectro, std::span<float> senal) {
    kiss_fftri(vuelta_.get(), reinterpret_cast<const kiss_fft_cpx*>(espectro.data()), senal.data());
}

}  // namespace tovel::medios
