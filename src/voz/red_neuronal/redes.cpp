/*
 * Builds the three networks from named weights and runs them over a batch of frames. The encoder
 * turns band and spectrum features into a `Codigo`; from it one decoder makes band gains and the
 * other makes filter taps for the low bins. Layer sizes are fixed here and have to chain, since
 * tensors are flat and carry no shape. Constructors go on with zeros when a weight is missing, so
 * `Redes::cargar` checks for errors after building them.
 */
#include "voz/red_neuronal/redes.hpp"

#include <algorithm>

#include "voz/recursos_ruido.hpp"

namespace tovel::voz::red_neuronal {
namespace {

using enum Separable::Bandas;

Tensor pesos(Onnx& onnx, std::string_view capa, size_t valores) {
    return onnx.tensor(fmt::format("{}.weight", capa), valores);
}

/// A convolution with its normalisation folded in has a number for a name; its bias has the next.
Tensor plegado(Onnx& onnx, int numero, size_t valores) {
    return onnx.tensor(fmt::format("onnx::Conv_{}", numero), valores);
}

Densa lineal(Onnx& onnx, std::string_view capa, Densa::Forma forma) {
    return {forma, Densa::Orden::PorEntrada, pesos(onnx, capa, forma.pesos())};
}

Densa mezcla(Onnx& onnx, int numero, size_t n = canales) {
    return {{1, n, n},
            Densa::Orden::PorSalida,
            plegado(onnx, numero, n * n),
            plegado(onnx, numero + 1, n)};
}

Convolucion convolucion(Onnx& onnx, int numero, Convolucion::Forma forma) {
    return {forma, plegado(onnx, numero, forma.pesos()), plegado(onnx, numero + 1, forma.salidas)};
}

Convolucion convolucion(Onnx& onnx, std::string_view capa, Convolucion::Forma forma) {
    return {forma, pesos(onnx, capa, forma.pesos())};
}

// Three taps for each of 64 channels make 192 weights. The mix takes `numero` for its weights and
// the next number for its bias.
Separable separable(Onnx& onnx, std::string_view capa, int numero, size_t bandas,
                    Separable::Bandas cambio) {
    return {bandas, cambio, pesos(onnx, capa, 3 * canales), mezcla(onnx, numero)};
}

Escala escala(Onnx& onnx, int numero) {
    return {plegado(onnx, numero, canales), plegado(onnx, numero + 1, canales)};
}

/// Its three tensors are numbered one after the other, between `antes` and `despues`.
Gru gru(Onnx& onnx, std::string_view antes, int numero, std::string_view despues = {}) {
    // With 3 and the affixes of `gru_constante`, the names run from /emb_gru/Constant_3_output_0
    // to /emb_gru/Constant_5_output_0.
    const auto nombre = [&](int i) { return fmt::format("{}{}{}", antes, numero + i, despues); };
    return {onnx, nombre(0), nombre(1), nombre(2)};
}

Gru gru_constante(Onnx& onnx, int numero) {
    return gru(onnx, "/emb_gru/Constant_", numero, "_output_0");
}

}  // namespace

// Packs the chosen frames to the front of each tensor, reusing its storage. For frames 0, 2 and 3,
// frame 2 moves to place 1 and frame 3 to place 2. Strictly ascending indices never point before
// their new place, so no frame is overwritten before it is read. There must be at least one frame,
// as the count is a divisor.
Codigo Codigo::elegir(std::span<const size_t> tramas) && {
    const size_t habia = snr_db.size();
    for (Tensor* tensor : {&erb[0], &erb[1], &erb[2], &erb[3], &espectro, &resumen, &snr_db}) {
        const size_t largo = tensor->size() / habia;
        for (size_t i = 0; i < tramas.size(); ++i) {
            if (tramas[i] == i) continue;
            std::copy_n(&(*tensor)[tramas[i] * largo], largo, &(*tensor)[i * largo]);
        }
        tensor->resize(tramas.size() * largo);
    }
    return std::move(*this);
}

// The bands go 32, 16, 8, 8. The spectrum's 96 bins are halved to 48, and 48 * 64 channels fill
// the 32 * 96 inputs of `union_`. Its 32 * 16 outputs equal the 8 * 64 values of the deepest band
// features, so the two can be added.
Codificador::Codificador(Onnx& onnx)
    : erb0_(convolucion(onnx, 282, {bandas_erb, 1, canales, 3, 3})),
      erb_{separable(onnx, "erb_conv1.0", 285, 32, Mitad),
           separable(onnx, "erb_conv2.0", 288, 16, Mitad),
           separable(onnx, "erb_conv3.0", 291, 8, Iguales)},
      espectro0_(convolucion(onnx, "df_conv0.1", {bins_df, 2, canales, 3, 3, 2})),
      mezcla0_(mezcla(onnx, 294)),
      espectro1_(separable(onnx, "df_conv1.0", 297, bins_df, Mitad)),
      union_(lineal(onnx, "df_fc_emb.0", {32, 96, 16})),
      entrada_(lineal(onnx, "emb_gru.linear_in.0", {16, 32, 16})),
      gru_(gru_constante(onnx, 3)),
      salida_(lineal(onnx, "emb_gru.linear_out.0", {16, 16, 32})),
      snr_({1, 512, 1}, Densa::Orden::PorEntrada, onnx.tensor("onnx::MatMul_337", 512),
           onnx.tensor("lsnr_fc.0.bias", 1)) {}

Codigo Codificador::operator()(const Tensor& erb, const Tensor& espectro, Memoria& memoria) const {
    Codigo codigo;
    codigo.erb[0] = relu(erb0_(erb, memoria.erb));
    for (size_t i = 0; i < erb_.size(); ++i) codigo.erb[i + 1] = erb_[i](codigo.erb[i]);
    codigo.espectro = relu(mezcla0_(espectro0_(espectro, memoria.espectro)));

    const Tensor juntos = sumar(relu(union_(espectro1_(codigo.espectro))), codigo.erb[3]);
    codigo.resumen = relu(salida_(gru_(relu(entrada_(juntos)), memoria.gru)));
    codigo.snr_db = sigmoide(snr_(codigo.resumen));
    // Stretches the sigmoid's 0 to 1 onto -15 to 35 dB: 0.5 becomes 10.
    for (float& snr : codigo.snr_db) snr = 50 * snr - 15;
    return codigo;
}

// Some names match the encoder's, but they are looked up in this decoder's own file.
DecodificadorErb::DecodificadorErb(Onnx& onnx)
    : entrada_(lineal(onnx, "emb_gru.linear_in.0", {16, 32, 16})),
      gru_{gru_constante(onnx, 3), gru_constante(onnx, 9)},
      salida_(lineal(onnx, "emb_gru.linear_out.0", {16, 16, 32})),
      atajos_{escala(onnx, 288), escala(onnx, 294), escala(onnx, 300), escala(onnx, 306)},
      subidas_{separable(onnx, "convt3.0", 291, 8, Iguales),
               separable(onnx, "convt2.0", 297, 8, Doble),
               separable(onnx, "convt1.0", 303, 16, Doble)},
      mascara_(convolucion(onnx, 309, {bandas_erb, canales, 1, 1, 3})) {}

Tensor DecodificadorErb::operator()(const Codigo& codigo, Memoria& memoria) const {
    Tensor x = gru_[0](relu(entrada_(codigo.resumen)), memoria[0]);
    x = relu(salida_(gru_[1](x, memoria[1])));
    for (size_t i = 0; i < subidas_.size(); ++i) {
        // Goes from the deepest features outwards. `x` enters with 8, 8 and 16 bands, matching
        // `erb[3]`, `erb[2]` and `erb[1]`; the last step leaves 32 for `erb[0]`.
        x = subidas_[i](sumar(atajos_[i](codigo.erb[3 - i]), x));
    }
    // The mask convolution spans a single frame, so it has no past to carry between calls and an
    // empty history will do.
    Tensor sin_historia;
    return sigmoide(mascara_(sumar(atajos_[3](codigo.erb[0]), x), sin_historia));
}

// `salida_` gives 16 * 60 = 960 values a frame: 96 bins by 5 taps by 2 parts. The convolution and
// its mix give 10 for each bin, the same 960.
DecodificadorDf::DecodificadorDf(Onnx& onnx)
    : entrada_(lineal(onnx, "df_gru.linear_in.0", {8, 64, 32})),
      gru_{gru(onnx, "onnx::GRU_", 291), gru(onnx, "onnx::GRU_", 311)},
      atajo_(lineal(onnx, "df_skip", {16, 32, 16})),
      salida_(lineal(onnx, "df_out.0", {16, 16, 60})),
      espectro_(convolucion(onnx, "df_convp.1", {bins_df, canales, 2 * orden_df, 5, 1, 2})),
      mezcla_(mezcla(onnx, 268, 2 * orden_df)) {}

Tensor DecodificadorDf::operator()(const Codigo& codigo, Memoria& memoria) const {
    Tensor x = gru_[0](relu(entrada_(codigo.resumen)), memoria.gru[0]);
    // The shortcut brings the 512 values of the summary down to 256, the width of the recurrent
    // output it is added to.
    x = sumar(gru_[1](x, memoria.gru[1]), atajo_(codigo.resumen));
    return sumar(tangente(salida_(x)), relu(mezcla_(espectro_(codigo.espectro, memoria.espectro))));
}

Resultado<Redes> Redes::cargar(base::Recursos archivos) {
    const auto abrir = [&](std::string_view nombre) {
        return Onnx(nombre, base::recurso(archivos, nombre));
    };
    std::array onnx{abrir("enc.onnx"), abrir("erb_dec.onnx"), abrir("df_dec.onnx")};
    Redes redes{Codificador(onnx[0]), DecodificadorErb(onnx[1]), DecodificadorDf(onnx[2])};
    // Building the networks is what requests the tensors, so a missing one shows only from here
    // on. The layers hold their own copies of the weights and outlive these readers.
    for (const Onnx& uno : onnx) {
        const auto estado = uno.estado();
        if (!estado) return fallo("no se pudo cargar DeepFilterNet3: {}", estado.error());
    }
    return redes;
}

// The static is initialised on the first call, with other threads waiting for it. A failed load is
// kept as well and not tried again.
const Resultado<Redes>& Redes::incluidas() {
    static const Resultado<Redes> redes = cargar(recursos_ruido());
    return redes;
}

}  // namespace tovel::voz::red_neuronal
