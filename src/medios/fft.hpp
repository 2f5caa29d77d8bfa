#pragma once

#include <complex>
#include <memory>
#include <span>

struct kiss_fftr_state;

namespace tovel::medios {

/// The Fourier transform of real signals of one even size n, whose spectra have n/2 + 1 bins.
/// Neither direction scales or allocates. One thread at a time.
class FftReal {
public:
    explicit FftReal(size_t n);

    void directa(std::span<const float> senal, std::span<std::complex<float>> espectro);
    void inversa(std::span<const std::complex<float>> espectro, std::span<float> senal);

private:
    using Plan = std::unique_ptr<kiss_fftr_state, void (*)(void*)>;

    Plan ida_;
    Plan vuelta_;
};

}  // namespace tovel::medios
