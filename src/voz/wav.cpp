/*
 * Turns float samples into a 16-bit or 32-bit float WAV file. Both public writers end in
 * `escribir`, which differs for them only in how many times it repeats each sample. It builds the
 * header first, from the total sample count, then appends converted samples to the same buffer and
 * sends it in blocks to an atomic write. The file takes its name only when that write is
 * confirmed, so an earlier return leaves the destination as it was.
 */
#include "voz/wav.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "base/numeros.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/archivos.hpp"

namespace tovel::voz {
namespace {

using namespace std::string_view_literals;

// Low byte first, as WAV requires, whatever the machine's own order; bits of `valor` above `bytes`
// are dropped.
template <size_t bytes>
void poner(std::string& destino, uint64_t valor) {
    for (size_t i = 0; i < bytes; ++i) destino += static_cast<char>(valor >> (8 * i));
}

void poner_muestra(std::string& destino, float muestra, FormatoWav formato) {
    if (formato == FormatoWav::Float32) return poner<4>(destino, std::bit_cast<uint32_t>(muestra));
    // Full scale is 32767 both ways, so -1 gives -32767, and 0.5 gives 16383.5, rounded to 16384.
    // Float samples above are stored unclamped.
    const auto entera =
        base::saturar<int16_t>(std::round(std::clamp(muestra, -1.0f, 1.0f) * 32767));
    poner<2>(destino, static_cast<uint16_t>(entera));
}

/// Each of `muestras` `veces` in a row.
Resultado<> escribir(const Ruta& ruta, std::span<const float> muestras, uint16_t veces,
                     uint16_t canales, uint32_t frecuencia, FormatoWav formato, SiExiste si_existe,
                     std::optional<unsigned> permisos) {
    // Sizes are checked before the disk is touched: a sound that is refused creates no folder.
    auto cabecera = cabecera_wav(uint64_t{muestras.size()} * veces, canales, frecuencia, formato);
    if (!cabecera) return fallo("{}: {}", ruta, cabecera.error());
    INTENTAR(plataforma::crear_carpetas(ruta.parent_path()));
    auto escritura = INTENTAR(plataforma::EscrituraAtomica::empezar(ruta, permisos));

    constexpr size_t bytes_por_escritura = 1 << 18;
    std::string bytes = std::move(*cabecera);
    for (const float muestra : muestras) {
        // With `veces` 2, samples a, b come out as a a b b, which is two interleaved channels.
        for (uint16_t vez = 0; vez < veces; ++vez) poner_muestra(bytes, muestra, formato);
        if (bytes.size() < bytes_por_escritura) continue;
        INTENTAR(escritura.escribir(bytes));
        bytes.clear();
    }
    // The last partial block; for an empty sound, the header alone.
    INTENTAR(escritura.escribir(bytes));
    if (si_existe == SiExiste::Fallar) {
        const auto colocado = escritura.confirmar_sin_reemplazar();
        if (!colocado && colocado.error().ya_existe())
            return fallo(i18n::t("salida-aparecio", {{"ruta", ruta}}));
        INTENTAR(colocado);
        return {};
    }
    INTENTAR(escritura.confirmar());
    return {};
}

}  // namespace

Resultado<std::string> cabecera_wav(uint64_t muestras, uint16_t canales, uint32_t frecuencia,
                                    FormatoWav formato) {
    // The zero test must come first, as it guards the remainder.
    if (canales == 0 || muestras % canales != 0) {
        return fallo("{} muestras no se reparten entre {} canales", muestras, canales);
    }
    const bool flotante = formato == FormatoWav::Float32;
    const bool extensible = flotante || canales > 2;
    const uint64_t ancho = flotante ? 4 : 2;
    const uint64_t datos = muestras * ancho;
    const uint64_t bloque_de_formato = extensible ? 40 : 16;
    // The size leaves out the first 8 bytes: 1000 mono 16-bit samples give 20 + 16 + 2000 = 2036,
    // in a file of 2044.
    const uint64_t riff = 20 + bloque_de_formato + datos;
    if (riff > std::numeric_limits<uint32_t>::max()) {
        return fallo("el audio no cabe en un archivo WAV, que llega hasta 4 GiB");
    }

    std::string cabecera = "RIFF";
    poner<4>(cabecera, riff);
    cabecera += "WAVEfmt ";
    poner<4>(cabecera, bloque_de_formato);
    poner<2>(cabecera, extensible ? 0xFFFE : 1);
    poner<2>(cabecera, canales);
    poner<4>(cabecera, frecuencia);
    poner<4>(cabecera, ancho * canales * frecuencia);
    poner<2>(cabecera, ancho * canales);
    poner<2>(cabecera, ancho * 8);
    if (extensible) {
        // The bytes that follow in this chunk: 2 + 4 + 16.
        poner<2>(cabecera, 22);
        poner<2>(cabecera, ancho * 8);
        // One speaker bit per channel, so 6 channels give 0x3F; channels past 18 get none.
        poner<4>(cabecera, (1u << std::min<unsigned>(canales, 18)) - 1);
        poner<4>(cabecera, flotante ? 3 : 1);  // The sub-format's GUID starts with the old tag.
        // The `sv` suffix keeps the length: as a plain C string, this would end at its first zero
        // byte.
        cabecera += "\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71"sv;
    }
    cabecera += "data";
    poner<4>(cabecera, datos);
    return cabecera;
}

Resultado<> escribir_wav(const Ruta& ruta, std::span<const float> muestras, uint16_t canales,
                         uint32_t frecuencia, FormatoWav formato, SiExiste si_existe,
                         std::optional<unsigned> permisos) {
    return escribir(ruta, muestras, 1, canales, frecuencia, formato, si_existe, permisos);
}

Resultado<> escribir_wav_repetido(const Ruta& ruta, std::span<const float> sonido, uint16_t canales,
                                  uint32_t frecuencia, FormatoWav formato, SiExiste si_existe,
                                  std::optional<unsigned> permisos) {
    // `canales` is also the repeat count, so the samples divide evenly among the channels.
    return escribir(ruta, sonido, canales, canales, frecuencia, formato, si_existe, permisos);
}

}  // namespace tovel::voz
