/*
 * Gathers file helpers for the screens: telling media kinds by extension, showing sizes, cleaning
 * typed names, converting sound to M4A and moving folders to the trash. They keep no state between
 * calls.
 */
#include "escritorio/archivos.hpp"

#include <algorithm>
#include <array>
#include <span>

#include "base/texto.hpp"
#include "base/utiles.hpp"
#include "i18n/i18n.hpp"
#include "medios/audio.hpp"
#include "medios/codificar.hpp"
#include "plataforma/escritorio.hpp"
#include "plataforma/rutas.hpp"

namespace tovel::escritorio {
namespace {

bool acaba_en(const Ruta& ruta, std::initializer_list<std::string_view> extensiones) {
    // The extension arrives in lower case, so the lists must be written that way, without the dot.
    return base::contiene(extensiones, plataforma::extension_minusculas(ruta));
}

}  // namespace

bool es_audio(const Ruta& ruta) {
    return acaba_en(ruta, {"wav", "mp3", "m4a", "ogg", "aac", "flac", "opus"});
}

bool es_video(const Ruta& ruta) {
    return acaba_en(ruta, {"ts", "webm", "mp4", "mov", "mkv", "avi", "m4v"});
}

bool es_imagen(const Ruta& ruta) {
    return acaba_en(ruta, {"png", "jpg", "jpeg", "gif", "webp", "bmp"});
}

std::string texto_tamano(uint64_t bytes) {
    if (bytes < 1024) return fmt::format("{} B", bytes);
    constexpr std::array unidades{"KB", "MB", "GB"};
    double valor = static_cast<double>(bytes) / 1024;
    size_t unidad = 0;
    // 1536 bytes give 1.5 KB. The loop stops at the last unit, so 2048 GB stays in GB.
    for (; valor >= 1024 && unidad + 1 < unidades.size(); ++unidad) valor /= 1024;
    return fmt::format("{} {}", i18n::decimal(valor, 1), unidades[unidad]);
}

std::string nombre_archivo_seguro(std::string_view texto) {
    // Blanks go first, then forbidden characters become "-", and final dots are removed last: "
    // a/b. " gives "a-b", while "..." gives an empty name that the caller must handle.
    std::string nombre(base::recortar(texto));
    std::ranges::replace_if(
        nombre,
        [](char letra) { return letra == '\0' || std::string_view("\"*/:<>?\\|").contains(letra); },
        '-');
    while (nombre.ends_with('.')) nombre.pop_back();
    return nombre;
}

Resultado<> convertir_a_m4a(const Ruta& origen, const Ruta& destino, std::stop_token parar) {
    constexpr uint32_t frecuencia = 48'000;
    auto lector = INTENTAR(medios::LectorAudio::abrir(origen, frecuencia));
    auto salida =
        INTENTAR(medios::CodificadorAudio::crear(destino, medios::FormatoAudio::M4a, frecuencia));

    // Empty means that no samples have arrived, which is different from a failed write.
    std::optional<medios::ResultadoMedios<>> escrito;
    INTENTAR(lector.recorrer(
        [&](std::span<const float> muestras) {
            // After a failed write, later blocks are skipped, so the first error is the one
            // reported.
            if (!escrito || *escrito) escrito = salida.escribir(muestras);
        },
        parar));
    if (!escrito) return fallo("sin audio");
    INTENTAR(*escrito);
    // Finishing comes last, reached only when the decoding and every write have succeeded.
    INTENTAR(salida.terminar());
    return {};
}

Resultado<> mover_a_la_papelera(const Ruta& carpeta) {
    const auto movido = plataforma::mover_a_la_papelera(plataforma::resuelta(carpeta));
    if (!movido) return fallo("Error during a `trash` operation: {}", movido.error());
    return {};
}

}  // namespace tovel::escritorio
