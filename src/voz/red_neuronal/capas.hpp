#pragma once

#include "voz/red_neuronal/densa.hpp"

// The layers of the noise model. Each takes a run of frames at once, so that its weights are
// fetched once for all of them. They hold weights only: the caller keeps what they remember,
// starting from an empty tensor.
namespace tovel::voz::red_neuronal {

inline constexpr size_t canales = 64;
inline constexpr size_t ocultas = 256;

Tensor relu(Tensor x);
Tensor sigmoide(Tensor x);
Tensor tangente(Tensor x);
Tensor sumar(Tensor a, const Tensor& b);

/// Over the last `tiempos` frames and `ancho` (1 or 3) neighbouring bands, zero beyond the edges.
class Convolucion {
public:
    struct Forma {
        size_t bandas;
        size_t entradas;
        size_t salidas;
        size_t tiempos;
        size_t ancho;
        size_t grupos = 1;

        size_t pesos() const { return salidas * entradas / grupos * tiempos * ancho; }
    };

    Convolucion(Forma forma, const Tensor& pesos, const Tensor& sesgo = {});
    Tensor operator()(const Tensor& x, Tensor& historia) const;

private:
    void recoger(const float* tramas, Tensor& ventanas) const;

    Forma forma_;
    Densa densa_;
};

/// Three taps across the bands of each channel, then a mix of the channels and a ReLU.
class Separable {
public:
    enum class Bandas { Iguales, Mitad, Doble };

    Separable(size_t bandas, Bandas cambio, const Tensor& pesos, Densa mezcla);
    Tensor operator()(const Tensor& x) const;

private:
    void filtrar(const float* x, float* y) const;

    size_t entran_;
    size_t salen_;
    Tensor pesos_;  ///< [tap, channel]
    Densa mezcla_;
};

/// A gain and a bias for each channel, then a ReLU.
struct Escala {
    Tensor ganancia;
    Tensor sesgo;

    Tensor operator()(Tensor x) const;
};

/// A gated recurrent unit with gates in the order update, reset, candidate.
class Gru {
public:
    Gru(Onnx& onnx, std::string_view entrada, std::string_view recurrente, std::string_view sesgos);
    Tensor operator()(const Tensor& x, Tensor& estado) const;

private:
    Gru(const Tensor& entrada, const Tensor& recurrente, const Tensor& sesgos);

    Densa entrada_;
    Densa recurrente_;
};

}  // namespace tovel::voz::red_neuronal
