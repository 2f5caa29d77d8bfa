#pragma once

#include "base/recursos.hpp"
#include "voz/red_neuronal/capas.hpp"

// The three networks of DeepFilterNet3. They never change once loaded: whatever a network carries
// from one run of frames to the next is in its `Memoria`.
namespace tovel::voz::red_neuronal {

inline constexpr size_t bandas_erb = 32;
inline constexpr size_t bins_df = 96;  ///< The low bins, which are filtered rather than masked.
inline constexpr size_t orden_df = 5;

/// What the encoder hands to the decoders, for a run of frames.
struct Codigo {
    std::array<Tensor, 4> erb;  ///< The band features, at each depth.
    Tensor espectro;
    Tensor resumen;
    Tensor snr_db;  ///< One value a frame.

    /// Only those frames, whose indices ascend.
    Codigo elegir(std::span<const size_t> tramas) &&;
};

class Codificador {
public:
    struct Memoria {
        Tensor erb, espectro, gru;
    };

    explicit Codificador(Onnx& onnx);
    /// `erb` is [frame, band]; `espectro` is [frame, bin, real and imaginary].
    Codigo operator()(const Tensor& erb, const Tensor& espectro, Memoria& memoria) const;

private:
    Convolucion erb0_;
    std::array<Separable, 3> erb_;
    Convolucion espectro0_;
    Densa mezcla0_;
    Separable espectro1_;
    Densa union_, entrada_;
    Gru gru_;
    Densa salida_, snr_;
};

class DecodificadorErb {
public:
    using Memoria = std::array<Tensor, 2>;

    explicit DecodificadorErb(Onnx& onnx);
    /// The gain of each band: [frame, band].
    Tensor operator()(const Codigo& codigo, Memoria& memoria) const;

private:
    Densa entrada_;
    std::array<Gru, 2> gru_;
    Densa salida_;
    std::array<Escala, 4> atajos_;
    std::array<Separable, 3> subidas_;
    Convolucion mascara_;
};

class DecodificadorDf {
public:
    struct Memoria {
        std::array<Tensor, 2> gru;
        Tensor espectro;
    };

    explicit DecodificadorDf(Onnx& onnx);
    /// The filter of each low bin: [frame, bin, tap, real and imaginary].
    Tensor operator()(const Codigo& codigo, Memoria& memoria) const;

private:
    Densa entrada_;
    std::array<Gru, 2> gru_;
    Densa atajo_, salida_;
    Convolucion espectro_;
    Densa mezcla_;
};

struct Redes {
    Codificador codificador;
    DecodificadorErb erb;
    DecodificadorDf df;

    /// From enc.onnx, erb_dec.onnx and df_dec.onnx.
    static Resultado<Redes> cargar(base::Recursos archivos);
    /// The built-in model, or why there is none. Loaded once; any thread may use it.
    static const Resultado<Redes>& incluidas();
};

}  // namespace tovel::voz::red_neuronal
