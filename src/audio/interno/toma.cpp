/*
 * Drains captured samples from a ring into a growing WAV file and measures their peak and quality
 * on the way. `escribir_toma` runs `volcar` until a stop request finds the ring empty, the file is
 * full or a write fails; then it clears `capturando`, closes the file and describes the take.
 * `ArchivoToma` counts only the data whose write succeeded, and the header, the duration and the
 * final length all follow from that count.
 */
#include "audio/interno/toma.hpp"

#include <bit>
#include <cmath>

#include "base/tiempo.hpp"
#include "i18n/i18n.hpp"

namespace tovel::audio {
namespace {

using namespace std::chrono_literals;
using namespace std::string_view_literals;

// WAV numbers are little-endian, and both the header fields and the samples are written just as
// they lie in memory.
static_assert(std::endian::native == std::endian::little);

constexpr auto periodo_de_guardado = 2s;
constexpr auto espera_de_sonido = 10ms;
constexpr double segundos_de_calidad_en_vivo = 10;

// Joins the raw bytes of its arguments without padding. The type of each one sets its width in the
// file, so a changed type would shift every field after it.
template <class... Numeros>
std::string en_bytes(Numeros... numeros) {
    return (std::string(reinterpret_cast<const char*>(&numeros), sizeof numeros) + ...);
}

/// Listens to a take as it is written.
struct Oyente {
    explicit Oyente(Captura& captura)
        : captura(captura),
          entera(captura.formato.frecuencia),
          reciente(captura.formato.frecuencia) {}

    // A NaN never becomes the peak, because `std::max` keeps its first argument when the
    // comparison fails.
    void oir(std::span<const float> muestras) {
        for (const float muestra : muestras) pico = std::max(pico, std::abs(muestra));
        entera.alimentar_entrelazado(muestras, captura.formato.canales);
        reciente.alimentar_entrelazado(muestras, captura.formato.canales);
        const auto medida = reciente.resultado();
        // Without a new result the last published one stays, also while a restarted `reciente` has
        // too little to judge.
        if (!medida) return;
        captura.calidad.poner(medida);
        // Starting afresh lets the live figure follow a change in the sound, instead of averaging
        // it with the whole take. `entera` is never restarted and gives the final result.
        if (medida->voz_s >= segundos_de_calidad_en_vivo) {
            reciente = AnalizadorCalidad(captura.formato.frecuencia);
        }
    }

    Captura& captura;
    AnalizadorCalidad entera;
    AnalizadorCalidad reciente;
    float pico = 0;
};

// Success means that the ring was emptied after a stop, or that the file filled up, which is only
// noted in `captura`. An error means that a write or a save failed.
Resultado<> volcar(Captura& captura, ArchivoToma& archivo, Oyente& oyente,
                   const std::stop_token& parar, const std::function<void()>& en_reposo) {
    auto guardado = base::Reloj::now();
    while (archivo.cabida() > 0) {
        const bool ultima_vuelta = parar.stop_requested();  // Before looking, so nothing is left.
        auto muestras = captura.anillo.mirar();
        if (muestras.empty() && ultima_vuelta) return {};
        if (muestras.empty()) {
            en_reposo();
            // The empty span then passes through the steps below without effect, so the periodic
            // save also happens while no sound comes.
            base::dormir(espera_de_sonido, parar);
        }
        // Keeps `anadir` within the size limit, and with it the 32-bit byte count from
        // overflowing.
        muestras = muestras.first(std::min(muestras.size(), archivo.cabida()));
        if (const auto hecho = archivo.anadir(muestras); !hecho) {
            return fallo(i18n::t("audio-toma-sin-escribir", {{"error", hecho.error().texto()}}));
        }
        oyente.oir(muestras);
        // Only now may the ring reuse the space: `muestras` is a view into it, and both the file
        // and `oyente` have finished reading.
        captura.anillo.soltar(muestras.size());

        if (base::Reloj::now() - guardado < periodo_de_guardado) continue;
        if (const auto hecho = archivo.guardar(); !hecho) {
            return fallo(i18n::t("audio-toma-sin-guardar", {{"error", hecho.error().texto()}}));
        }
        guardado = base::Reloj::now();
    }
    captura.anotar_error(i18n::t("audio-se-guarda", {{"problema", i18n::t("audio-toma-llena")}}));
    return {};
}

}  // namespace

Resultado<ArchivoToma> ArchivoToma::crear(const Ruta& ruta, FormatoFlujo formato,
                                          uint32_t max_bytes, unsigned permisos) {
    if (const auto hecho = plataforma::crear_carpetas(ruta.parent_path()); !hecho) {
        return fallo(i18n::t("audio-toma-sin-carpeta",
                             {{"carpeta", ruta.parent_path()}, {"error", hecho.error().causa()}}));
    }
    auto archivo = plataforma::Archivo::abrir(ruta, plataforma::Archivo::Modo::Crear, permisos);
    if (!archivo)
        return fallo(i18n::t("audio-toma-sin-crear", {{"error", archivo.error().texto()}}));
    ArchivoToma toma(std::move(*archivo), formato, max_bytes);
    // Writes the header for zero bytes of data, so the file is a valid, empty WAV from the start
    // and the position is left where samples go.
    if (const auto hecho = toma.guardar(); !hecho) {
        std::ignore = plataforma::borrar(ruta);
        return fallo(i18n::t("audio-toma-sin-crear", {{"error", hecho.error().texto()}}));
    }
    return toma;
}

// The length must equal `bytes_de_cabecera`: 12 bytes up to "WAVE", 8 for the "fmt " tag and size,
// 40 of format and 8 for the "data" tag and size make 68.
std::string ArchivoToma::cabecera() const {
    constexpr uint16_t extensible = 0xFFFE, bits = 32, bytes_de_extension = 22;
    constexpr auto subtipo_float = "\x03\0\0\0\0\0\x10\0\x80\0\0\xAA\0\x38\x9B\x71"sv;
    // One bit for each channel, from the lowest up: 2 channels give (1 << 2) - 1 = 3. The format
    // defines 18 speaker positions, hence the limit.
    const uint32_t altavoces = (1u << std::min<unsigned>(formato_.canales, 18)) - 1;
    const std::string formato = en_bytes(extensible, formato_.canales, formato_.frecuencia,
                                         formato_.frecuencia * bytes_por_cuadro(),
                                         static_cast<uint16_t>(bytes_por_cuadro()), bits,
                                         bytes_de_extension, bits, altavoces)
                                    .append(subtipo_float);
    return "RIFF" + en_bytes(bytes_de_cabecera - 8 + bytes_de_datos_) + "WAVEfmt " +
           en_bytes(static_cast<uint32_t>(formato.size())) + formato + "data" +
           en_bytes(bytes_de_datos_);
}

// With 20 bytes left in stereo, 20 / 8 = 2 frames fit, which is 4 samples.
size_t ArchivoToma::cabida() const {
    return (max_bytes_ - bytes_de_cabecera - bytes_de_datos_) / bytes_por_cuadro() *
           formato_.canales;
}

plataforma::ResultadoArchivo<> ArchivoToma::anadir(std::span<const float> muestras) {
    INTENTAR(
        archivo_.escribir({reinterpret_cast<const char*>(muestras.data()), muestras.size_bytes()}));
    // Reached only if the write succeeded, so a partly written piece stays uncounted.
    bytes_de_datos_ += muestras.size_bytes();
    return {};
}

// It does not wait for the disk: a slow one would hold up the writer until sound was dropped.
plataforma::ResultadoArchivo<> ArchivoToma::guardar() {
    INTENTAR(archivo_.ir_a(0));
    INTENTAR(archivo_.escribir(cabecera()));
    // Back to the end of the counted data; otherwise the next `anadir` would overwrite the start
    // of the sound.
    return archivo_.ir_a(bytes_de_cabecera + bytes_de_datos_);
}

plataforma::ResultadoArchivo<> ArchivoToma::cerrar() {
    INTENTAR(guardar());
    INTENTAR(archivo_.truncar(bytes_de_cabecera + bytes_de_datos_));  // What a failed write left.
    return archivo_.sincronizar();
}

double ArchivoToma::duracion() const {
    const auto cuadros = bytes_de_datos_ / bytes_por_cuadro();
    return static_cast<double>(cuadros) / formato_.frecuencia;
}

Resultado<TomaGrabada> escribir_toma(Captura& captura, ArchivoToma archivo, std::stop_token parar,
                                     const std::function<void()>& en_reposo) {
    Oyente oyente(captura);
    const auto volcado = volcar(captura, archivo, oyente, parar, en_reposo);
    if (!volcado) captura.anotar_error(i18n::t("audio-se-guarda", {{"problema", volcado.error()}}));
    captura.capturando = false;
    // A failed write has been noted, and what reached the disk before it is still a whole take.
    if (const auto cerrado = archivo.cerrar(); !cerrado) {
        // If the writing had failed as well, that error came first and is the one returned.
        INTENTAR(volcado);
        return fallo(i18n::t("audio-toma-sin-cerrar", {{"error", cerrado.error().texto()}}));
    }
    // Also reached after a failed write, as long as the file could be closed. The floor of 1e-10
    // keeps the logarithm finite: pure silence reports -200 dB, and a peak of 0.5 about -6 dB.
    return TomaGrabada{
        .calidad = oyente.entera.resultado(),
        .ruta = archivo.ruta(),
        .duracion = archivo.duracion(),
        .frecuencia = captura.formato.frecuencia,
        .pico_db = 20 * std::log10(std::max(oyente.pico, 1e-10f)),
        .canales = captura.formato.canales,
    };
}

}  // namespace tovel::audio
