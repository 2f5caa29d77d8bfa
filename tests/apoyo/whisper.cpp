/*
 * Builds a model file with the layout whisper.cpp reads: sizes, mel filters, vocabulary, then
 * named tensors. One function makes everything up to the last vocabulary word and another the
 * weights, both as bytes in memory; the last function joins them on disk, stretching that word
 * between them to reach the size asked for. The header and the tensor shapes use the same
 * constants, so a size changed there reaches both.
 */
#include "apoyo/whisper.hpp"

#include <fstream>
#include <random>

#include "apoyo/apoyo.hpp"

namespace tovel::apoyo {
namespace {

constexpr int32_t tokens = 51865;
constexpr int32_t tokens_de_texto = 50257;
constexpr int32_t contexto_de_audio = 1500;
constexpr int32_t contexto_de_texto = 64;
constexpr int32_t ancho = 32;
constexpr int32_t mels = 80;
constexpr int32_t bins = 201;

struct Escritor {
    std::string bytes;
    // The fixed seed gives the same weights on every run.
    std::minstd_rand azar{7};

    template <class Numero>
    void numero(Numero valor) {
        // The type passed sets the width in the file, so callers cast sizes to int32_t before they
        // get here.
        bytes.append(reinterpret_cast<const char*>(&valor), sizeof valor);
    }

    void enteros(std::initializer_list<int32_t> valores) {
        for (const int32_t valor : valores) numero(valor);
    }

    /// In half precision, from 1/16 to 1/4 and of either sign; otherwise floats around `centro`.
    void tensor(const std::string& nombre, std::initializer_list<int32_t> lados, bool media,
                float centro = 0) {
        // The number of values is not written: it is only implied by the product of the sides.
        enteros({static_cast<int32_t>(lados.size()), static_cast<int32_t>(nombre.size()), media});
        enteros(lados);
        bytes += nombre;
        size_t valores = 1;
        for (const int32_t lado : lados) valores *= lado;
        while (valores-- > 0) {
            if (media) {
                // The mask keeps the sign, the lowest exponent bit and the mantissa; adding 0x2C00
                // gives magnitudes from 0x2C00 (1/16) to 0x33FF (just under 1/4), so no value is
                // zero, infinite or NaN.
                numero(static_cast<uint16_t>((azar() & 0x87FF) + 0x2C00));
            } else {
                numero(centro + static_cast<float>(azar() % 201) / 100 - 1);
            }
        }
    }

    void norma(const std::string& nombre) {
        // Centred on 2, the gains lie between 1 and 3, so none is zero or turns a sign round.
        tensor(nombre + ".weight", {ancho}, false, 2);
        tensor(nombre + ".bias", {ancho}, false);
    }

    void lineal(const std::string& nombre, int32_t entradas, int32_t salidas) {
        tensor(nombre + ".weight", {entradas, salidas}, true);
        // Whisper's key projections carry no bias.
        if (!nombre.ends_with(".key")) tensor(nombre + ".bias", {salidas}, false);
    }

    void atencion(const std::string& nombre) {
        norma(nombre + "_ln");
        for (const char* parte : {".query", ".key", ".value", ".out"})
            lineal(nombre + parte, ancho, ancho);
    }

    void bloque(const std::string& nombre) {
        atencion(nombre + ".attn");
        norma(nombre + ".mlp_ln");
        lineal(nombre + ".mlp.0", ancho, 4 * ancho);
        lineal(nombre + ".mlp.2", 4 * ancho, ancho);
    }
};

/// The sizes, the mel filters, and every word but the last, whose length is left to the caller.
std::string cabecera() {
    Escritor e;
    e.enteros({0x67676d6c, tokens, contexto_de_audio, ancho, 1, 1, contexto_de_texto, ancho, 1, 1,
               mels, 1});
    e.enteros({mels, bins});
    // Filter i / bins lets through only the bin of its own number: i = 202 is row 1, bin 1, and
    // gets 1.
    for (int i = 0; i < mels * bins; ++i) e.numero(i % bins == i / bins ? 1.0f : 0.0f);
    // Counts one word more than the loop writes; the caller must add that word's length and text.
    e.numero(tokens_de_texto + 1);
    for (int i = 0; i < tokens_de_texto; ++i) {
        const std::string palabra =
            i < 256 ? std::string(1, static_cast<char>(i)) : fmt::format(" voz{}", i);
        e.numero(static_cast<int32_t>(palabra.size()));
        e.bytes += palabra;
    }
    return e.bytes;
}

std::string pesos() {
    Escritor e;
    e.tensor("encoder.positional_embedding", {ancho, contexto_de_audio}, false);
    e.tensor("encoder.conv1.weight", {3, mels, ancho}, true);
    e.tensor("encoder.conv1.bias", {1, ancho}, false);
    e.tensor("encoder.conv2.weight", {3, ancho, ancho}, true);
    e.tensor("encoder.conv2.bias", {1, ancho}, false);
    e.bloque("encoder.blocks.0");
    e.norma("encoder.ln_post");
    e.tensor("decoder.positional_embedding", {ancho, contexto_de_texto}, false);
    e.tensor("decoder.token_embedding.weight", {ancho, tokens}, true);
    e.bloque("decoder.blocks.0");
    e.atencion("decoder.blocks.0.cross_attn");
    e.norma("decoder.ln");
    return e.bytes;
}

}  // namespace

Ruta crear_modelo_whisper(const Ruta& ruta, uint64_t bytes) {
    Escritor principio{cabecera()};
    // Needed before the padding can be sized: the header, 4 bytes of length, the padding and these
    // weights add up to `bytes`, which must exceed the other three, with a padding that fits in
    // int32_t.
    const std::string resto = pesos();
    // The padding is the text of the end mark, which is never written out.
    const uint64_t relleno = bytes == 0 ? 1 : bytes - principio.bytes.size() - 4 - resto.size();
    principio.numero(static_cast<int32_t>(relleno));

    const Ruta creada = escribir(ruta, principio.bytes);
    std::fstream archivo(creada, std::ios::in | std::ios::out | std::ios::binary);
    // Also throws at once if the opening above failed.
    archivo.exceptions(std::ios::failbit | std::ios::badbit);
    // Seeking past the end leaves a gap that reads as zeros without being written; the flush
    // brings out a write error here, where it can still throw.
    archivo.seekp(static_cast<std::streamoff>(principio.bytes.size() + relleno))
        << resto << std::flush;
    return creada;
}

}  // namespace tovel::apoyo
