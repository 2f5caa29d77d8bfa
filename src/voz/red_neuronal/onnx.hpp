#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/resultado.hpp"

namespace tovel::voz::red_neuronal {

/// Row-major numbers. Activations are [frame, frequency, channel], or [frame, feature].
using Tensor = std::vector<float>;

/// The weights in an ONNX file, by name. It points into the bytes, which must outlive it.
class Onnx {
public:
    Onnx(std::string_view nombre, std::string_view bytes);

    /// An initializer, or the value of a Constant node. One that is missing or of another size
    /// gives zeros and an error in `estado`, so that a whole network is checked once.
    Tensor tensor(std::string_view nombre, size_t valores);

    Resultado<> estado() const;

private:
    void leer_grafo(std::string_view grafo);
    void leer_nodo(std::string_view nodo);

    std::string nombre_;
    std::map<std::string_view, std::string_view> tensores_;
    std::string error_;
};

}  // namespace tovel::voz::red_neuronal
