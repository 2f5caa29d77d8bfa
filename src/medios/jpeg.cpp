/*
 * Turns a picture into the bytes of a baseline JPEG. codificar_jpeg gets the pixels as RGBA,
 * scales the two quantisation tables to the quality asked for, writes the headers and walks the
 * picture in blocks of 8 by 8, left to right and top to bottom. A block goes through transform,
 * quantisation, zigzag and Huffman codes, and its bits join the headers in one string through a
 * shared Bits. The DC value is coded as a difference from the block before, so the order of the
 * blocks matters, and terminar has to run before the end marker is added.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "medios/imagen.hpp"

// A plain baseline encoder of our own, so that every viewer and every agent reads a still alike
// and the same picture always gives the same bytes.
namespace tovel::medios {
namespace {

using Bloque = std::array<float, 64>;
using Tabla = std::array<uint8_t, 64>;

/// Where the n-th coefficient in zigzag order sits in a block read row by row.
constexpr std::array<uint8_t, 64> zigzag = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

/// The standard tables for brightness and for colour, row by row, at quality 50.
constexpr Tabla luz_50 = {16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                          14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                          18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                          49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
constexpr Tabla color_50 = {17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
                            24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
                            99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
                            99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

/// The usual scale of quality, where 50 is the tables as they stand and 75 halves each step, a
/// half going up.
Tabla a_calidad(const Tabla& tabla, int calidad) {
    // The lower bound also keeps the division below away from zero.
    calidad = std::clamp(calidad, 1, 100);
    // Quality 25 gives 200, so a step of 16 becomes 32; quality 75 gives 50, and 16 becomes 8.
    const int escala = calidad < 50 ? 5000 / calidad : 200 - 2 * calidad;
    Tabla escalada{};
    // At quality 100 the scale is 0 and the steps would come out as 0; the floor of 1 keeps
    // codificar_bloque from dividing by zero, and 255 is the most a byte holds.
    for (size_t i = 0; i < tabla.size(); ++i)
        escalada[i] = static_cast<uint8_t>(std::clamp((tabla[i] * escala + 50) / 100, 1, 255));
    return escalada;
}

/// A standard Huffman table: how many codes of each length from 1 to 16, then the symbols.
struct Huffman {
    // The counts must add up to the size of `simbolos`, since codigos takes one symbol for each
    // code counted here.
    std::array<uint8_t, 16> cuantos;
    std::vector<uint8_t> simbolos;
};

// A DC symbol is the number of bits in the difference that follows it, hence 0 to 11.
const Huffman dc_luz{{0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0},
                     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
const Huffman dc_color{{0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0},
                       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
// An AC symbol holds the run of zeros before a coefficient in its high four bits and the
// coefficient's bit count in the low four. 0xF0 stands for sixteen zeros and 0x00 for the end of
// the block.
const Huffman ac_luz{
    {0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d},
    {0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61,
     0x07, 0x22, 0x71, 0x14, 0x32, 0x81, 0x91, 0xa1, 0x08, 0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52,
     0xd1, 0xf0, 0x24, 0x33, 0x62, 0x72, 0x82, 0x09, 0x0a, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x25,
     0x26, 0x27, 0x28, 0x29, 0x2a, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45,
     0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64,
     0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x83,
     0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99,
     0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6,
     0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3,
     0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8,
     0xe9, 0xea, 0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa}};
const Huffman ac_color{
    {0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77},
    {0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61,
     0x71, 0x13, 0x22, 0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xa1, 0xb1, 0xc1, 0x09, 0x23, 0x33,
     0x52, 0xf0, 0x15, 0x62, 0x72, 0xd1, 0x0a, 0x16, 0x24, 0x34, 0xe1, 0x25, 0xf1, 0x17, 0x18,
     0x19, 0x1a, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44,
     0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63,
     0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a,
     0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97,
     0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4,
     0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca,
     0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7,
     0xe8, 0xe9, 0xea, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa}};

// The code sits in the low `largo` bits. A length of 0 marks a symbol that the table lacks.
struct Codigo {
    uint16_t bits = 0;
    uint8_t largo = 0;
};

/// Each symbol's code: the shortest first, counting up, one bit longer at each length.
std::array<Codigo, 256> codigos(const Huffman& tabla) {
    std::array<Codigo, 256> hechos{};
    uint16_t siguiente = 0;
    size_t n = 0;
    for (uint8_t largo = 1; largo <= 16; ++largo) {
        // With dc_luz, symbol 0 gets 00; the counter goes to 1 and doubles to 2, so symbols 1 to 5
        // get 010 to 110; then 7 doubles to 14 and symbol 6 gets 1110.
        for (uint8_t i = 0; i < tabla.cuantos[largo - 1]; ++i)
            hechos[tabla.simbolos[n++]] = {siguiente++, largo};
        siguiente = static_cast<uint16_t>(siguiente << 1);
    }
    return hechos;
}

// Packs codes into bytes, highest bit first. It holds a reference to the string, which must
// outlive it, and a byte reaches the string once its eight bits are in.
class Bits {
public:
    explicit Bits(std::string& salida) : salida_(salida) {}

    // Takes the low `largo` bits of `valor`. A length of 0 writes nothing, as happens with the
    // value bits of a DC difference of zero.
    void poner(uint32_t valor, int largo) {
        for (int i = largo - 1; i >= 0; --i) {
            byte_ = static_cast<uint8_t>(byte_ << 1 | (valor >> i & 1));
            if (++usados_ == 8) volcar();
        }
    }
    void poner(const Codigo& codigo) { poner(codigo.bits, codigo.largo); }
    /// The last byte is filled with ones.
    void terminar() {
        while (usados_ != 0) poner(1, 1);
    }

private:
    void volcar() {
        salida_ += static_cast<char>(byte_);
        // A 0xFF in the data is followed by a zero, so that it is not read as a marker.
        if (byte_ == 0xFF) salida_ += '\0';
        byte_ = 0;
        usados_ = 0;
    }

    std::string& salida_;
    uint8_t byte_ = 0;
    int usados_ = 0;
};

/// How many bits the value takes, and those bits as they are written (one less for a negative).
std::pair<int, uint32_t> categoria(int valor) {
    const int absoluto = std::abs(valor);
    int bits = 0;
    while (absoluto >> bits) ++bits;
    // A positive value starts with a 1 and a negative with a 0, which is how a reader tells the
    // sign: 5 is written as 101, and -5 as -5 + 8 - 1 = 2, or 010. Zero takes no bits.
    const int escrito = valor < 0 ? valor + (1 << bits) - 1 : valor;
    return {bits, static_cast<uint32_t>(escrito)};
}

// The coding state of one colour channel for one picture. The tables are held by reference and
// must outlive it; `previo` is the last quantised DC value and starts from 0.
struct Componente {
    const Tabla& tabla;
    const std::array<Codigo, 256>& dc;
    const std::array<Codigo, 256>& ac;
    int previo = 0;
};

/// The cosines of the transform, each row already weighed by its scale.
std::array<float, 64> cosenos() {
    std::array<float, 64> c{};
    for (int u = 0; u < 8; ++u) {
        // These scales make the transform orthonormal, as the quantisation tables expect: a block
        // filled with the value v ends with 8v as its first coefficient and zeros elsewhere, but
        // for rounding.
        const double escala = u == 0 ? std::sqrt(.125) : .5;
        for (int x = 0; x < 8; ++x)
            c[u * 8 + x] =
                static_cast<float>(escala * std::cos((2 * x + 1) * u * std::numbers::pi / 16));
    }
    return c;
}

// Does the two-dimensional transform in place as two passes, rows and then columns, which takes
// 1024 products instead of 4096. The first pass needs its own buffer because `bloque` is still
// being read.
void transformar(Bloque& bloque) {
    static const std::array<float, 64> c = cosenos();
    Bloque filas{};
    for (int y = 0; y < 8; ++y) {
        for (int u = 0; u < 8; ++u) {
            float suma = 0;
            for (int x = 0; x < 8; ++x) suma += c[u * 8 + x] * bloque[y * 8 + x];
            filas[y * 8 + u] = suma;
        }
    }
    for (int u = 0; u < 8; ++u) {
        for (int v = 0; v < 8; ++v) {
            float suma = 0;
            for (int y = 0; y < 8; ++y) suma += c[v * 8 + y] * filas[y * 8 + u];
            bloque[v * 8 + u] = suma;
        }
    }
}

// Leaves the coefficients in `bloque`, so the caller has to fill it with samples again before the
// next use.
void codificar_bloque(Bloque& bloque, Componente& componente, Bits& bits) {
    transformar(bloque);
    std::array<int, 64> en_zigzag{};
    for (size_t k = 0; k < 64; ++k) {
        // Both the coefficients and the table are stored row by row, so the same zigzag index
        // picks the matching step for each.
        en_zigzag[k] = static_cast<int>(
            std::lround(bloque[zigzag[k]] / static_cast<float>(componente.tabla[zigzag[k]])));
    }
    const auto [largo_dc, valor_dc] = categoria(en_zigzag[0] - componente.previo);
    // The quantised value is kept, not the exact one, because it is what a decoder will have to
    // add the next difference to.
    componente.previo = en_zigzag[0];
    bits.poner(componente.dc[largo_dc]);
    bits.poner(valor_dc, largo_dc);
    int ceros = 0;
    for (size_t k = 1; k < 64; ++k) {
        if (en_zigzag[k] == 0) {
            ++ceros;
            continue;
        }
        // The run has just four bits in a symbol. For 20 zeros and then a 3, this writes 0xF0
        // once, leaving 4 zeros, and the symbol is 4 << 4 | 2 = 0x42. Waiting for a nonzero
        // coefficient keeps 0xF0 out of the zeros that end a block.
        for (; ceros >= 16; ceros -= 16) bits.poner(componente.ac[0xF0]);
        const auto [largo, valor] = categoria(en_zigzag[k]);
        bits.poner(componente.ac[ceros << 4 | largo]);
        bits.poner(valor, largo);
        ceros = 0;
    }
    // The end code stands for the zeros left over; a block whose last coefficient is not zero is
    // already complete and must go without it.
    if (ceros > 0) bits.poner(componente.ac[0x00]);
}

// JPEG stores its numbers with the high byte first: 640 becomes 0x02 0x80.
void poner_16(std::string& salida, size_t valor) {
    salida += static_cast<char>(valor >> 8 & 0xFF);
    salida += static_cast<char>(valor & 0xFF);
}

void marcador(std::string& salida, uint8_t tipo, const std::string& contenido) {
    salida += '\xFF';
    salida += static_cast<char>(tipo);
    // The length counts its own two bytes but not the two of the marker, so 14 bytes of content
    // give 16.
    poner_16(salida, contenido.size() + 2);
    salida += contenido;
}

// The high four bits of the first byte give the precision of the entries, and an `id` of 0 or 1
// leaves them at zero, for 8 bits.
std::string tabla_en_zigzag(uint8_t id, const Tabla& tabla) {
    std::string contenido(1, static_cast<char>(id));
    for (const uint8_t natural : zigzag) contenido += static_cast<char>(tabla[natural]);
    return contenido;
}

// The first byte has the class in its high four bits, 0 for DC and 1 for AC, and the table number
// in the low four.
std::string tabla_huffman(uint8_t clase_e_id, const Huffman& tabla) {
    std::string contenido(1, static_cast<char>(clase_e_id));
    contenido.append(tabla.cuantos.begin(), tabla.cuantos.end());
    contenido.append(tabla.simbolos.begin(), tabla.simbolos.end());
    return contenido;
}

// Ends with the start of the scan, so the coded bits must follow directly.
std::string cabecera(uint32_t ancho, uint32_t alto, const Tabla& luz, const Tabla& color) {
    std::string salida = "\xFF\xD8";
    // The length is given because the content holds zeros, at which a plain C string would end.
    marcador(salida, 0xE0, std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14));
    marcador(salida, 0xDB, tabla_en_zigzag(0, luz) + tabla_en_zigzag(1, color));
    std::string cuadro(1, 8);
    // The format wants the height before the width.
    poner_16(cuadro, alto);
    poner_16(cuadro, ancho);
    // Three components, none of them subsampled: Y with the first table, Cb and Cr the second.
    cuadro += std::string("\x03\x01\x11\x00\x02\x11\x01\x03\x11\x01", 10);
    marcador(salida, 0xC0, cuadro);
    marcador(salida, 0xC4,
             tabla_huffman(0x00, dc_luz) + tabla_huffman(0x10, ac_luz) +
                 tabla_huffman(0x01, dc_color) + tabla_huffman(0x11, ac_color));
    marcador(salida, 0xDA, std::string("\x03\x01\x00\x02\x11\x03\x11\x00\x3F\x00", 10));
    return salida;
}

}  // namespace

ResultadoMedios<std::string> codificar_jpeg(const Cuadro& cuadro, int calidad) {
    const uint32_t ancho = cuadro.ancho, alto = cuadro.alto;
    const std::vector<uint8_t> rgba = INTENTAR(escalar(cuadro, {ancho, alto})).rgba();
    const Tabla luz = a_calidad(luz_50, calidad), color = a_calidad(color_50, calidad);
    // The codes do not depend on the quality, so they are built on the first call and shared by
    // the later ones.
    static const auto codigos_dc_luz = codigos(dc_luz), codigos_ac_luz = codigos(ac_luz),
                      codigos_dc_color = codigos(dc_color), codigos_ac_color = codigos(ac_color);
    std::string salida = cabecera(ancho, alto, luz, color);
    // Cb and Cr share their tables, but each needs its own previous DC value.
    std::array<Componente, 3> componentes{Componente{luz, codigos_dc_luz, codigos_ac_luz},
                                          Componente{color, codigos_dc_color, codigos_ac_color},
                                          Componente{color, codigos_dc_color, codigos_ac_color}};
    Bits bits(salida);
    std::array<Bloque, 3> bloques{};
    for (uint32_t y0 = 0; y0 < alto; y0 += 8) {
        for (uint32_t x0 = 0; x0 < ancho; x0 += 8) {
            // Past the edge, the last row and column are repeated.
            for (uint32_t i = 0; i < 64; ++i) {
                // For a width of 10, the second block reads columns 8, 9, 9 and so on up to its
                // eighth. An empty picture does not get here, so `ancho - 1` cannot wrap.
                const uint32_t x = std::min(x0 + i % 8, ancho - 1);
                const uint32_t y = std::min(y0 + i / 8, alto - 1);
                const uint8_t* p = &rgba[(static_cast<size_t>(y) * ancho + x) * 4];
                const float r = p[0], g = p[1], b = p[2];
                // The transform wants samples around zero. Y needs 128 taken off; the weights of
                // Cb and Cr add up to zero, so they are centred already. White gives 127, 0 and 0,
                // but for rounding.
                bloques[0][i] = .299F * r + .587F * g + .114F * b - 128;
                bloques[1][i] = -.168736F * r - .331264F * g + .5F * b;
                bloques[2][i] = .5F * r - .418688F * g - .081312F * b;
            }
            // The blocks are interleaved as Y, Cb, Cr, the order in which the scan header names
            // them.
            for (size_t c = 0; c < 3; ++c) codificar_bloque(bloques[c], componentes[c], bits);
        }
    }
    bits.terminar();
    // Goes straight to the string, since Bits would put a zero after the 0xFF and spoil the
    // marker.
    salida += "\xFF\xD9";
    return salida;
}

}  // namespace tovel::medios
