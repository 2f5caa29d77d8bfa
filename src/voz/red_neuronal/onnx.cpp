/*
 * Finds the float tensors of an ONNX model by walking its protobuf fields, and hands out copies by
 * name. The constructor indexes views into the bytes, first the graph's initializers and then the
 * nodes' tensor attributes. Malformed fields and unmet requests are kept as text, so `estado`
 * tells the whole outcome only after the tensors have been asked for.
 */
#include "voz/red_neuronal/onnx.hpp"

#include <bit>
#include <cstring>

#include <protozero/pbf_reader.hpp>

#include "base/utiles.hpp"

namespace tovel::voz::red_neuronal {
namespace {

static_assert(std::endian::native == std::endian::little, "weights are copied as they are stored");

// Protobuf field numbers.
constexpr uint32_t modelo_grafo = 7;
constexpr uint32_t grafo_nodo = 1;
constexpr uint32_t grafo_inicializador = 5;
constexpr uint32_t nodo_salida = 2;
constexpr uint32_t nodo_atributo = 5;
constexpr uint32_t atributo_tensor = 5;
constexpr uint32_t tensor_nombre = 8;
constexpr uint32_t tensor_datos = 9;

std::vector<std::string_view> campos(std::string_view mensaje, uint32_t numero) {
    std::vector<std::string_view> hallados;
    protozero::pbf_reader lector(mensaje.data(), mensaje.size());
    while (lector.next(numero, protozero::pbf_wire_type::length_delimited)) {
        const auto vista = lector.get_view();
        hallados.emplace_back(vista.data(), vista.size());
    }
    return hallados;
}

// An absent field gives an empty view, which has no fields itself, so calls can be nested without
// checks.
std::string_view campo(std::string_view mensaje, uint32_t numero) {
    const auto hallados = campos(mensaje, numero);
    return hallados.empty() ? std::string_view() : hallados.front();
}

}  // namespace

Onnx::Onnx(std::string_view nombre, std::string_view bytes) : nombre_(nombre) {
    if (bytes.empty()) error_ = "no se incluyó al compilar el programa";
    try {
        leer_grafo(campo(bytes, modelo_grafo));
    } catch (const protozero::exception& error) {
        error_ = error.what();
    }
}

void Onnx::leer_grafo(std::string_view grafo) {
    for (const auto tensor : campos(grafo, grafo_inicializador)) {
        // Values kept outside the raw data field leave an empty view here, which a request for one
        // or more values then reports as missing.
        tensores_[campo(tensor, tensor_nombre)] = campo(tensor, tensor_datos);
    }
    for (const auto nodo : campos(grafo, grafo_nodo)) leer_nodo(nodo);
}

void Onnx::leer_nodo(std::string_view nodo) {
    for (const auto atributo : campos(nodo, nodo_atributo)) {
        // The node's type is not looked at: a tensor attribute with data is what enters its first
        // output in the map.
        const auto datos = campo(campo(atributo, atributo_tensor), tensor_datos);
        if (!datos.empty()) tensores_[campo(nodo, nodo_salida)] = datos;
    }
}

Tensor Onnx::tensor(std::string_view nombre, size_t valores) {
    Tensor tensor(valores);
    const auto* datos = base::buscar(tensores_, nombre);
    // Sizes are compared in bytes: 512 values need 2048. An earlier error is not replaced.
    if (datos && datos->size() == valores * sizeof(float)) {
        std::memcpy(tensor.data(), datos->data(), datos->size());
    } else if (error_.empty()) {
        error_ = fmt::format("falta el tensor {} de {} valores", nombre, valores);
    }
    return tensor;
}

Resultado<> Onnx::estado() const {
    if (!error_.empty()) return fallo("{}: {}", nombre_, error_);
    return {};
}

}  // namespace tovel::voz::red_neuronal
