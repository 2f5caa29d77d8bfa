/*
 * Computes the layers of a neural network on flat tensors, where frames follow one another and the
 * channels of a band lie together. Weights are set when a layer is built; what it must remember
 * from one call to the next, `historia` or `estado`, belongs to the caller. A stream may thus be
 * cut into pieces, if they are given in order with the same memory.
 */
#include "voz/red_neuronal/capas.hpp"

#include <algorithm>
#include <cmath>

namespace tovel::voz::red_neuronal {
namespace {

// Three blocks of `ocultas` values in a row, in the order `Gru` reads them: what to keep, what to
// recall, and the new value.
constexpr size_t puertas = 3 * ocultas;

float logistica(float x) {
    return 1 / (1 + std::exp(-x));
}

/// Several times quicker than std::tanh, and as exact as a sum needs.
float hiperbolica(float x) {
    // By the identity tanh(x) = 2 / (1 + e^(-2x)) - 1.
    return 2 * logistica(2 * x) - 1;
}

}  // namespace

Tensor relu(Tensor x) {
    for (float& valor : x) valor = std::max(valor, 0.0f);
    return x;
}

Tensor sigmoide(Tensor x) {
    std::ranges::transform(x, x.begin(), logistica);
    return x;
}

Tensor tangente(Tensor x) {
    std::ranges::transform(x, x.begin(), hiperbolica);
    return x;
}

Tensor sumar(Tensor a, const Tensor& b) {
    for (size_t i = 0; i < a.size(); ++i) a[i] += b[i];
    return a;
}

Convolucion::Convolucion(Forma forma, const Tensor& pesos, const Tensor& sesgo)
    : forma_(forma),
      densa_({forma.grupos, forma.pesos() / forma.salidas, forma.salidas / forma.grupos},
             Densa::Orden::PorSalida, pesos, sesgo) {}

Tensor Convolucion::operator()(const Tensor& x, Tensor& historia) const {
    const size_t trama = forma_.bandas * forma_.entradas;
    const size_t tramas = x.size() / trama;
    // An empty history grows to zeros, which stand for the frames before the first. With `tiempos`
    // 3 and 4 new frames it then holds 6: output 0 reads frames 0 to 2, the last of them new, so
    // no output looks ahead, and the last 2 stay for the next call.
    historia.resize((forma_.tiempos - 1) * trama);
    historia.insert(historia.end(), x.begin(), x.end());

    Tensor y(tramas * forma_.bandas * forma_.salidas);
    // Made once and filled with zeros: `recoger` skips the places beyond the edge bands, so they
    // stay zero in every frame.
    Tensor ventanas(forma_.bandas * densa_.entradas());
    for (size_t t = 0; t < tramas; ++t) {
        recoger(&historia[t * trama], ventanas);
        densa_.aplicar(ventanas, &y[t * forma_.bandas * forma_.salidas]);
    }
    historia.erase(historia.begin(), historia.begin() + std::ssize(x));
    return y;
}

/// Lays out what each band sees as one row in the order of the weights: [channel, time, tap].
void Convolucion::recoger(const float* tramas, Tensor& ventanas) const {
    const auto [bandas, entradas, salidas, tiempos, ancho, grupos] = forma_;
    for (size_t banda = 0; banda < bandas; ++banda) {
        for (size_t j = 0; j < ancho; ++j) {
            const size_t vecina = banda + j - ancho / 2;  // Wraps around below band 0.
            if (vecina >= bandas) continue;
            for (size_t t = 0; t < tiempos; ++t) {
                const float* x = tramas + (t * bandas + vecina) * entradas;
                // Points at channel 0; the loop below steps from one channel to the next. With 2
                // channels, 3 times and 3 taps, channel 1, time 2, tap 1 of band 0 lies at 2 * 3 +
                // 1 + 9 = 16.
                float* fila = &ventanas[(banda * entradas * tiempos + t) * ancho + j];
                for (size_t c = 0; c < entradas; ++c) fila[c * tiempos * ancho] = x[c];
            }
        }
    }
}

Separable::Separable(size_t bandas, Bandas cambio, const Tensor& pesos, Densa mezcla)
    : entran_(bandas), salen_(bandas), pesos_(pesos.size()), mezcla_(std::move(mezcla)) {
    if (cambio == Bandas::Mitad) salen_ /= 2;
    if (cambio == Bandas::Doble) salen_ *= 2;
    // Turns [channel, tap] into [tap, channel], so that the inner loop of `filtrar` runs over
    // neighbouring weights: weight 7, tap 1 of channel 2, goes to `canales` + 2.
    for (size_t i = 0; i < pesos.size(); ++i) pesos_[i % 3 * canales + i / 3] = pesos[i];
}

Tensor Separable::operator()(const Tensor& x) const {
    const size_t tramas = x.size() / (entran_ * canales);
    Tensor y(tramas * salen_ * canales);
    for (size_t t = 0; t < tramas; ++t)
        filtrar(&x[t * entran_ * canales], &y[t * salen_ * canales]);
    return relu(mezcla_(y));
}

/// Tap j joins band f of the narrower side with band `paso * f + j - 1` of the wider one.
void Separable::filtrar(const float* x, float* y) const {
    const auto [estrecho, ancho] = std::minmax(entran_, salen_);
    // From 8 bands to 4 the step is 2, and band 3 gathers bands 5, 6 and 7. From 4 to 8 the same
    // links run backwards: band 3 spreads over 5, 6 and 7, and band 5 sums what bands 2 and 3 give
    // it, so `y` has to start at zero.
    const size_t paso = ancho / estrecho;
    for (size_t f = 0; f < estrecho; ++f) {
        for (size_t j = 0; j < 3; ++j) {
            const size_t vecina = paso * f + j - 1;  // Wraps around below band 0.
            if (vecina >= ancho) continue;
            const float* origen = x + (salen_ > entran_ ? f : vecina) * canales;
            float* destino = y + (salen_ > entran_ ? vecina : f) * canales;
            for (size_t c = 0; c < canales; ++c) destino[c] += pesos_[j * canales + c] * origen[c];
        }
    }
}

Tensor Escala::operator()(Tensor x) const {
    for (size_t fila = 0; fila < x.size(); fila += canales) {
        for (size_t c = 0; c < canales; ++c) x[fila + c] = x[fila + c] * ganancia[c] + sesgo[c];
    }
    return relu(std::move(x));
}

Gru::Gru(Onnx& onnx, std::string_view entrada, std::string_view recurrente, std::string_view sesgos)
    : Gru(onnx.tensor(entrada, puertas * ocultas), onnx.tensor(recurrente, puertas * ocultas),
          onnx.tensor(sesgos, 2 * puertas)) {}

Gru::Gru(const Tensor& entrada, const Tensor& recurrente, const Tensor& sesgos)
    : entrada_({1, ocultas, puertas}, Densa::Orden::PorSalida, entrada,
               std::span(sesgos).first(puertas)),
      recurrente_({1, ocultas, puertas}, Densa::Orden::PorSalida, recurrente,
                  std::span(sesgos).last(puertas)) {}

Tensor Gru::operator()(const Tensor& x, Tensor& estado) const {
    estado.resize(ocultas);
    const Tensor entradas = entrada_(x);
    Tensor y;
    y.reserve(x.size());
    std::array<float, puertas> q;
    for (size_t fila = 0; fila < entradas.size(); fila += puertas) {
        const float* p = &entradas[fila];
        // Worked out from the old state before the loop below overwrites it, which is why the rows
        // go one by one.
        recurrente_.aplicar(estado, q.data());
        for (size_t i = 0; i < ocultas; ++i) {
            const float conserva = logistica(p[i] + q[i]);
            const float recuerda = logistica(p[ocultas + i] + q[ocultas + i]);
            // `recuerda` scales the finished product with the state, not the state before it, so
            // one product serves the three blocks.
            const float nuevo = hiperbolica(p[2 * ocultas + i] + recuerda * q[2 * ocultas + i]);
            // With `conserva` at .25, a state of 2 and a new value of 1 give .75 * 1 + .25 * 2 =
            // 1.25.
            estado[i] = (1 - conserva) * nuevo + conserva * estado[i];
        }
        y.insert(y.end(), estado.begin(), estado.end());
    }
    return y;
}

}  // namespace tovel::voz::red_neuronal
