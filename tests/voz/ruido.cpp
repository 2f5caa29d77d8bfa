#include "voz/ruido.hpp"

#include <cmath>
#include <future>
#include <numeric>

#include "apoyo/apoyo.hpp"
#include "apoyo/medios.hpp"
#include "voz/recursos_ruido.hpp"
#include "voz/red_neuronal/redes.hpp"

namespace tovel::voz {
namespace {

using apoyo::bien;
using apoyo::error_de;
using red_neuronal::bins_df;
using red_neuronal::canales;
using red_neuronal::Codigo;
using red_neuronal::DecodificadorDf;
using red_neuronal::Redes;
using red_neuronal::Tensor;
using testing::StartsWith;

std::vector<float> muestra(const std::string& nombre) {
    return apoyo::muestras_de(apoyo::en_fuentes("tests/voz/datos/" + nombre), 48000, 1);
}

std::vector<float> sin_ruido(std::vector<float> muestras) {
    bien(ruido::reducir(muestras, 48000));
    return muestras;
}

// esperada.wav was computed in double precision by an independent program.
TEST(Ruido, MatchesTheReferenceOnTwoThreadsAtOnce) {
    auto otro = std::async(std::launch::async, sin_ruido, muestra("ruidosa.wav"));
    const auto limpia = sin_ruido(muestra("ruidosa.wav"));
    EXPECT_LT(apoyo::diferencia(limpia, muestra("esperada.wav")), 1e-5);
    EXPECT_EQ(otro.get(), limpia);
}

// On the reference take the deep filter's second path, a convolution over the last five spectra
// through a ReLU, is open in 2 of its half a million values, so matching esperada.wav hardly tests
// it. This made-up spectrum opens a fifth to four fifths of it, and five frames fill the
// convolution's history. The sum is of the lowest bin's five taps, of which that path gives nearly
// all; 1e-5 leaves room for float rounding done in another order. A weight read in the wrong
// layout, or a history or a GRU state not carried from one frame to the next (0.088821), lands
// far outside it.
TEST(Ruido, TheFilterPathThatSpeechSeldomTakes) {
    const auto& redes = Redes::incluidas();
    ASSERT_TRUE(redes) << redes.error();
    DecodificadorDf::Memoria memoria;
    Tensor filtros;
    for (size_t t = 0; t < 5; ++t) {
        Codigo codigo{.resumen = Tensor(512)};
        for (size_t i = 0; i < bins_df * canales; ++i)
            codigo.espectro.push_back(std::cos(i % canales + t));
        filtros = redes->df(codigo, memoria);
    }
    EXPECT_NEAR(std::accumulate(filtros.begin(), filtros.begin() + 10, 0.0), 0.089493, 1e-5);
}

TEST(Ruido, DigitalSilenceStaysSilentAndDelaysNothing) {
    const auto habla = muestra("ruidosa.wav");
    auto toma = habla;
    toma.resize(habla.size() + 48000);
    toma.insert(toma.end(), habla.begin(), habla.end() - 77);
    const auto limpia = sin_ruido(toma);
    const std::span todo(limpia);

    EXPECT_LT(apoyo::rms(todo.subspan(habla.size() + 4800, 38400)), 1e-6);
    const auto esperada = muestra("esperada.wav");
    const auto segunda = todo.subspan(habla.size() + 48000);
    EXPECT_GT(std::inner_product(segunda.begin(), segunda.end(), esperada.begin(), 0.0),
              0.85 * 469.456);
}

TEST(Ruido, NeverPassesSoundThroughAsIfCleaned) {
    std::vector<float> muestras(4800, 0.1f);
    EXPECT_EQ(error_de(ruido::reducir(muestras, 44100)),
              "la reducción de ruido trabaja a 48000 Hz y la señal está a 44100 Hz");

    EXPECT_THAT(error_de(Redes::cargar({})),
                StartsWith("no se pudo cargar DeepFilterNet3: enc.onnx"));
    std::vector<base::Recurso> archivos(recursos_ruido().begin(), recursos_ruido().end());
    ASSERT_EQ(archivos.size(), 3);
    archivos[0].datos.remove_suffix(100'000);
    EXPECT_THAT(error_de(Redes::cargar(archivos)),
                StartsWith("no se pudo cargar DeepFilterNet3: df_dec.onnx"));
}

}  // namespace
}  // namespace tovel::voz
