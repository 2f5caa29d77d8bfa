/*
 * Feeds the analyser synthetic stereo with one tone per band and checks the levels it reports. voz
 * adds up the tones; medir passes them in blocks to a fresh AnalizadorCalidad and asks for its
 * result, which is empty when too little voice was heard. The expected figures are derived from
 * the tone levels and the bin counts.
 */
#include "audio/calidad.hpp"

#include <cmath>

#include "apoyo/apoyo.hpp"
#include "apoyo/medios.hpp"

namespace tovel::audio {
namespace {

/// One tone in each band.
std::vector<float> voz(double segundos, float graves, float medios, float agudos) {
    auto suma = apoyo::seno(400, segundos, graves);
    const auto segunda = apoyo::seno(2000, segundos, medios);
    const auto tercera = apoyo::seno(6000, segundos, agudos);
    for (size_t i = 0; i < suma.size(); ++i) suma[i] += segunda[i] + tercera[i];
    return suma;
}

std::optional<MedidaCalidad> medir(const std::vector<float>& estereo, size_t bloque = 1000) {
    AnalizadorCalidad analizador(48000);
    for (size_t i = 0; i < estereo.size(); i += bloque) {
        analizador.alimentar_entrelazado(
            std::span(estereo).subspan(i, std::min(bloque, estereo.size() - i)), 2);
    }
    return analizador.resultado();
}

TEST(Calidad, BandsAreMeanPowersRelativeToTheLowOne) {
    const auto normal = voz(3, 0.4f, 0.2f, 0.04f);
    // Half the amplitude is -6.02 dB and a tenth is -20 dB; the logarithm is added because one
    // tone's power is averaged over more bins in the wider bands.
    const auto medida = medir(normal).value();
    // The bands have 38, 128 and 171 bins.
    EXPECT_NEAR(medida.medios_db, -6.02 + 10 * std::log10(38.0 / 128), 0.05);
    EXPECT_NEAR(medida.agudos_db, -20 + 10 * std::log10(38.0 / 171), 0.05);
    EXPECT_DOUBLE_EQ(medida.voz_s, 139 * 1024 / 48000.0);
    EXPECT_FALSE(medida.apagada());
    EXPECT_EQ(medir(normal, normal.size()), medida);
    EXPECT_TRUE(medir(voz(3, 0.4f, 0.01f, 0.01f)).value().apagada());
}

TEST(Calidad, TooLittleVoiceIsNotJudged) {
    EXPECT_EQ(medir(voz(2.4, 0.4f, 0.2f, 0.04f)), std::nullopt);
    EXPECT_EQ(medir(voz(4, 0.003f, 0.001f, 0)), std::nullopt);
    EXPECT_EQ(medir(voz(4, NAN, 0, 0)), std::nullopt);
}

}  // namespace
}  // namespace tovel::audio
