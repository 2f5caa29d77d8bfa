#pragma once

#include <array>
#include <span>

#include "voz/red_neuronal/onnx.hpp"

namespace tovel::voz::red_neuronal {

/// A matrix product in groups: group g turns its own run of inputs into its own run of outputs.
/// Nearly all the time of the network goes here, so it uses the widest vectors of the processor
/// that it runs on rather than those of the build.
class Densa {
public:
    struct Forma {
        size_t grupos;
        size_t entradas;  ///< Of one group.
        size_t salidas;   ///< Of one group.

        size_t pesos() const { return grupos * entradas * salidas; }
    };
    /// How the weights are stored: [group, input, output] or [group, output, input].
    enum class Orden { PorEntrada, PorSalida };

    /// `sesgo` is empty or has a value for each output of every group.
    Densa(Forma forma, Orden orden, std::span<const float> pesos,
          std::span<const float> sesgo = {});

    size_t entradas() const { return forma_.grupos * forma_.entradas; }
    size_t salidas() const { return forma_.grupos * forma_.salidas; }

    /// Takes any number of rows of inputs and gives as many rows of outputs.
    Tensor operator()(std::span<const float> x) const;
    void aplicar(std::span<const float> x, float* y) const;

    /// The weights from one input to sixteen neighbouring outputs: one cache line.
    struct alignas(64) Linea {
        std::array<float, 16> pesos{};
    };

private:
    Forma forma_;
    size_t paneles_;  ///< Runs of sixteen outputs in a group, the last padded with zeros.
    /// [group, panel, input], each panel followed by the line of its biases.
    std::vector<Linea> lineas_;
};

}  // namespace tovel::voz::red_neuronal
