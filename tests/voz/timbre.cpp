#include "voz/timbre.hpp"

#include "limpieza_apoyo.hpp"

namespace tovel::voz::pruebas_limpieza {
namespace {

TEST(Timbre, OverALoudNoiseTheThroatIsHeardInTheVoiceNotInTheNoise) {
    // «Today we, today we» over a low noise, as a room's or the street's, some 13 dB under the
    // vowels, the first telling's stretch starting on the noise before its voice, as the voice of
    // a noisy take is found early. The noise lay as near the loudest of that stretch as its
    // vowels do, and its outline made one speaker's two tellings sound like another throat. Two
    // throats over the same noise stay two.
    using namespace vocales;
    const struct {
        const char* nombre;
        double garganta;  // the second telling's resonances, times the first's
        bool otra;
    } casos[] = {{"one voice said twice", 1, false}, {"another throat says it again", 1.3, true}};
    for (const auto& [nombre, garganta, otra] : casos) {
        std::vector<float> toma;
        const auto decir = [&](double resonancias) {
            for (const auto& [f1, f2] : {a, e, o}) {
                const auto sonido = silaba({f1 * resonancias, f2 * resonancias}, 0.12);
                toma.insert(toma.end(), sonido.begin(), sonido.end());
            }
        };
        const auto callar = [&](double segundos) {
            toma.insert(toma.end(), static_cast<size_t>(segundos * 16000), 0.0f);
        };
        callar(0.4);
        decir(1);  // 0.4 to 0.76
        callar(0.4);
        decir(garganta);  // 1.16 to 1.52
        callar(0.4);
        con_ruido_grave(toma);
        const auto timbre = timbre::de(toma, 16000);
        EXPECT_EQ(timbre::otra_voz(timbre, {0, 0.76}, {1.16, 1.52}), otra) << nombre;
    }
}

TEST(Timbre, ANewStartIsSaidAtThePitchOfTheStartGivenUpHoweverHigherItGoesOn) {
    // «We sell, we sell every jar…»: the start given up trails off lower on its last word, and
    // the new one goes on higher from its first, more than half an octave over the first telling
    // as a whole, while both say «We» at one pitch. Another voice lies further apart at the
    // start, even where it starts within a few semitones of the first.
    using namespace vocales;
    const struct {
        const char* nombre;
        double empieza, sigue;  // Hz of the second telling's two syllables
        bool otra;
    } casos[] = {{"one voice, going on higher", 120, 150, false},
                 {"another voice, higher throughout", 180, 180, true},
                 {"another voice, starting near the first", 140, 180, true}};
    for (const auto& [nombre, empieza, sigue, otra] : casos) {
        std::vector<float> toma;
        const auto decir = [&](Vocal vocal, double segundos, double tono) {
            const auto sonido = silaba(vocal, segundos, tono);
            toma.insert(toma.end(), sonido.begin(), sonido.end());
        };
        const auto callar = [&](double segundos) {
            toma.insert(toma.end(), static_cast<size_t>(segundos * 16000), 0.0f);
        };
        callar(0.3);
        decir(a, 0.2, 120);  // 0.3 to 0.8
        decir(e, 0.3, 100);
        callar(0.4);
        decir(a, 0.2, empieza);  // 1.2 to 1.7
        decir(e, 0.3, sigue);
        callar(0.3);
        const auto timbre = timbre::de(toma, 16000);
        EXPECT_EQ(timbre::otra_voz(timbre, {0.3, 0.8}, {1.2, 1.7}), otra) << nombre;
    }
}

TEST(Timbre, OneThroatSaysTheSameWordsAgainHigherWithTheSameResonances) {
    // «Each hive holds a queen. A queen and thousands…», the last words said again five semitones
    // higher and louder: the voice lays its harmonics on other narrow bands, and the finer half of
    // the outline moved by 2.2 dB overall, as far as another throat's, while its broad half, where
    // the resonances lie, moved by 1.1, so the retake was kept. Here the finer half moves by as
    // much, a ripple over the bands: said higher, that is the harmonics', and only the broad
    // outline tells the throat, which another throat's resonances move at that pitch as at the
    // first's; said at one pitch, the ripple tells the throat as it did.
    using namespace vocales;
    const struct {
        const char* nombre;
        double tono;      // Hz of the second telling; the first is said at 120
        double garganta;  // the second telling's resonances, times the first's
        double rizo_db;   // of the ripple over the bands of the second telling
        bool otra;
    } casos[] = {{"one throat, five semitones higher", 160, 1, 4, false},
                 {"another throat, five semitones higher", 160, 1.25, 4, true},
                 {"the same ripple at one pitch", 120, 1, 4, true}};
    constexpr double periodo = 400;  // mel: some four bands
    for (const auto& [nombre, tono, garganta, rizo_db, otra] : casos) {
        std::vector<float> toma;
        // The vowels as `silaba` makes them, each harmonic's level rippled over the bands.
        const auto decir = [&](double a_tono, double resonancias, double rizo) {
            for (const auto& [f1, f2] : {a, i, e, o}) {
                std::vector<float> sonido(static_cast<size_t>(0.12 * 16000));
                for (size_t armonico = 1; armonico * a_tono < 6000; ++armonico) {
                    const double f = static_cast<double>(armonico) * a_tono;
                    const double mel = 2595 * std::log10(1 + f / 700);
                    const double amplitud =
                        (std::exp(-std::pow((f - f1 * resonancias) / 150, 2)) +
                         std::exp(-std::pow((f - f2 * resonancias) / 250, 2)) + 0.02) *
                        std::pow(10, rizo * std::cos(2 * M_PI * mel / periodo) / 20);
                    for (size_t k = 0; k < sonido.size(); ++k)
                        sonido[k] += static_cast<float>(
                            0.03 * amplitud *
                            std::sin(2 * M_PI * f * static_cast<double>(k) / 16000));
                }
                toma.insert(toma.end(), sonido.begin(), sonido.end());
            }
        };
        const auto callar = [&](double segundos) {
            toma.insert(toma.end(), static_cast<size_t>(segundos * 16000), 0.0f);
        };
        callar(0.3);
        decir(120, 1, 0);  // 0.3 to 0.78
        callar(0.4);
        decir(tono, garganta, rizo_db);  // 1.18 to 1.66
        callar(0.3);
        const auto timbre = timbre::de(toma, 16000);
        EXPECT_EQ(timbre::otra_voz(timbre, {0.3, 0.78}, {1.18, 1.66}), otra) << nombre;
    }
}

TEST(Timbre, APitchIsTheVoicesPeriodNotAMultipleOfIt) {
    // Syllables at known pitches, each a third of a second, with a hum between.
    const double tonos[] = {85, 120, 180, 260};
    std::vector<float> toma;
    for (const double tono : tonos) {
        const auto sonido = silaba(vocales::a, 0.3, tono);
        toma.insert(toma.end(), sonido.begin(), sonido.end());
        const auto hum = apoyo::seno(200, 0.2, 0.0001f, 16000, 1);
        toma.insert(toma.end(), hum.begin(), hum.end());
    }
    const auto timbre = timbre::de(toma, 16000);
    for (size_t k = 0; k < std::size(tonos); ++k) {
        const double desde = 0.5 * static_cast<double>(k);
        const auto hallado = timbre::tono(timbre, {desde, desde + 0.3});
        ASSERT_TRUE(hallado) << tonos[k];
        EXPECT_NEAR(*hallado, 12 * std::log2(tonos[k]), 0.3) << tonos[k];
    }
    // A stretch without voice has no pitch.
    EXPECT_FALSE(timbre::tono(timbre, {0.31, 0.49}));
}

TEST(Timbre, HowAVoiceEndsIsToldOverItsLastVowel) {
    // A syllable, then what ends the words: a short vowel after a consonant said without voice, as
    // in «granja», or a sound too short for a vowel after a break, a click or the noise's.
    using namespace vocales;
    const struct {
        const char* nombre;
        double desde, hasta;                      // Hz over which the syllable's pitch glides
        double corta_desde = 0, corta_hasta = 0;  // Hz of the short vowel; none where 0
        bool suelta = false;                      // a sound too short for a vowel after it all
        bool sube = false;
    } casos[] = {
        {"rising", 110, 140, 0, 0, false, true},
        {"rising, then a short sound", 110, 140, 0, 0, true, true},
        {"falling into a short vowel that rises", 120, 100, 105, 135, false, true},
        {"falling low into a short vowel that falls", 120, 80, 105, 95},
    };
    for (const auto& [nombre, desde, hasta, corta_desde, corta_hasta, suelta, sube] : casos) {
        std::vector<float> toma(4800, 0.0f);
        const auto anadir = [&](const std::vector<float>& sonido) {
            toma.insert(toma.end(), sonido.begin(), sonido.end());
        };
        anadir(silaba(e, 0.2, desde, hasta));
        if (corta_desde > 0) {
            std::mt19937 azar(3);
            std::normal_distribution<float> siseo(0, 0.004f);
            for (size_t k = 0; k < 1440; ++k) toma.push_back(siseo(azar));
            anadir(silaba(a, 0.08, corta_desde, corta_hasta));
        }
        if (suelta) {
            toma.insert(toma.end(), 3200, 0.0f);
            anadir(silaba(o, 0.04, 100));
        }
        toma.insert(toma.end(), 4800, 0.0f);
        const auto timbre = timbre::de(toma, 16000);
        const auto fin =
            timbre::fin_del_tono(timbre, {0, static_cast<double>(toma.size()) / 16000}, true);
        EXPECT_EQ(fin && fin->subida > 1.5, sube) << nombre;
    }
}

}  // namespace
}  // namespace tovel::voz::pruebas_limpieza
