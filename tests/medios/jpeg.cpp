#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "apoyo/apoyo.hpp"
#include "medios/imagen.hpp"

namespace tovel::medios {
namespace {

/// The segments before the picture data, by marker.
std::multimap<uint8_t, std::string> segmentos(std::string_view jpeg) {
    std::multimap<uint8_t, std::string> hallados;
    EXPECT_TRUE(jpeg.starts_with("\xFF\xD8"));
    EXPECT_TRUE(jpeg.ends_with("\xFF\xD9"));
    for (size_t i = 2; i + 4 <= jpeg.size() && jpeg[i] == '\xFF';) {
        const auto tipo = static_cast<uint8_t>(jpeg[i + 1]);
        const size_t largo =
            static_cast<uint8_t>(jpeg[i + 2]) << 8 | static_cast<uint8_t>(jpeg[i + 3]);
        hallados.emplace(tipo, std::string(jpeg.substr(i + 4, largo - 2)));
        if (tipo == 0xDA) break;
        i += 2 + largo;
    }
    return hallados;
}

std::vector<int> bytes(std::string_view texto) {
    return {texto.begin(), texto.end()};
}

TEST(Jpeg, IsBaselineWithTheStandardTablesAndFullColour) {
    // Columns of two pixels that change colour, which halved colour would blur; and blocks that
    // reach past both edges.
    constexpr uint32_t ancho = 20, alto = 12;
    const auto color = [](uint32_t x, uint32_t y) {
        return x % 4 < 2 ? std::array<uint8_t, 3>{230, 30, 40}
                         : std::array<uint8_t, 3>{40, 90, static_cast<uint8_t>(200 + y)};
    };
    std::vector<uint8_t> rgba;
    for (uint32_t y = 0; y < alto; ++y) {
        for (uint32_t x = 0; x < ancho; ++x) {
            const auto uno = color(x, y);
            rgba.insert(rgba.end(), {uno[0], uno[1], uno[2], 255});
        }
    }
    const std::string jpeg = apoyo::bien(codificar_jpeg(Cuadro::de_rgba(rgba, ancho, alto)));

    const auto hallados = segmentos(jpeg);
    EXPECT_EQ(hallados.count(0xC0), 1U) << "not baseline";
    for (const uint8_t otro : {0xC1, 0xC2, 0xC3}) EXPECT_EQ(hallados.count(otro), 0U);
    // 8 bits, 12 rows of 20; Y, Cb and Cr each sampled 1x1, Y with the first table.
    EXPECT_EQ(bytes(hallados.find(0xC0)->second),
              (std::vector<int>{8, 0, 12, 0, 20, 3, 1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1}));

    // The standard tables at quality 75, in zigzag order: each step halved, a half going up.
    const std::vector<int> tablas = bytes(hallados.find(0xDB)->second);
    ASSERT_EQ(tablas.size(), 130U);
    EXPECT_THAT(std::vector(tablas.begin(), tablas.begin() + 9),
                testing::ElementsAre(0, 8, 6, 6, 7, 6, 5, 8, 7));
    EXPECT_EQ(tablas[64], 50) << "99 in the last place";
    EXPECT_THAT(std::vector(tablas.begin() + 65, tablas.begin() + 72),
                testing::ElementsAre(1, 9, 9, 9, 12, 11, 12));
    EXPECT_EQ(tablas[129], 50);

    // The standard Huffman tables, DC and AC of each.
    const std::string huffman = hallados.find(0xC4)->second;
    std::vector<std::pair<int, int>> clases;
    for (size_t i = 0; i < huffman.size();) {
        int simbolos = 0;
        for (size_t n = 1; n <= 16; ++n) simbolos += static_cast<uint8_t>(huffman[i + n]);
        clases.emplace_back(static_cast<uint8_t>(huffman[i]), simbolos);
        i += 17 + simbolos;
    }
    EXPECT_THAT(clases, testing::ElementsAre(std::pair(0x00, 12), std::pair(0x10, 162),
                                             std::pair(0x01, 12), std::pair(0x11, 162)));
    EXPECT_EQ(bytes(huffman.substr(30, 16)),
              (std::vector<int>{0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d}));

    // And it reads back as the picture, colour for colour.
    const auto leido = decodificar_imagen(jpeg);
    ASSERT_TRUE(leido);
    ASSERT_EQ(std::pair(leido->ancho, leido->alto), std::pair(ancho, alto));
    const std::vector<uint8_t> leidos = leido->rgba();
    int peor = 0;
    for (uint32_t y = 0; y < alto; ++y) {
        for (uint32_t x = 0; x < ancho; ++x) {
            for (size_t c = 0; c < 3; ++c)
                peor = std::max(peor, std::abs(leidos[(y * ancho + x) * 4 + c] - color(x, y)[c]));
        }
    }
    EXPECT_LE(peor, 24);
}

}  // namespace
}  // namespace tovel::medios
