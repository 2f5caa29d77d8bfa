#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "medios/cuadro.hpp"
#include "medios/error.hpp"

// The writers fill a temporary beside the target, and `terminar` renames it into place. One that
// fails or is dropped before that leaves the target as it was. One thread at a time.
namespace tovel::medios {

enum class Calidad { borrador, normal, alta };

struct OpcionesCodificador {
    uint32_t fps_num = 30;
    uint32_t fps_den = 1;
    uint32_t ancho = 0;
    uint32_t alto = 0;
    uint32_t frecuencia_audio = 48000;  ///< Of the samples given to `escribir_audio`.
    Calidad calidad = Calidad::normal;
    bool hardware = false;  ///< Try the GPU's encoders first.
    bool con_audio = true;
};

ResultadoMedios<> validar_opciones(const OpcionesCodificador& opciones);

/// Writes an MP4 with H.264 (BT.709, limited range) and AAC, with the first encoder that works.
class Codificador {
public:
    static ResultadoMedios<Codificador> abrir(const Ruta& ruta,
                                              const OpcionesCodificador& opciones);
    Codificador(Codificador&&) noexcept;
    Codificador& operator=(Codificador&&) noexcept;
    ~Codificador();

    /// The next picture: `ancho` x `alto` x 4 bytes of RGBA, top row first. Alpha is ignored.
    ResultadoMedios<> escribir_cuadro(std::span<const uint8_t> rgba);
    /// The next picture, already in the file's colour format: see `admite`.
    ResultadoMedios<> escribir_cuadro(const Cuadro& cuadro);
    /// Whether a picture can be written as it is: `Yuv420p` or `Nv12`, BT.709, limited range, and
    /// of the output's size.
    static bool admite(const OpcionesCodificador& opciones, const Cuadro& cuadro);
    /// The next interleaved stereo samples. Without an audio track they are ignored.
    ResultadoMedios<> escribir_audio(std::span<const float> muestras);
    ResultadoMedios<> terminar();

    /// The video encoder that was chosen, such as "libx264". Valid for ever.
    std::string_view nombre() const { return nombre_; }

private:
    struct Estado;
    explicit Codificador(std::unique_ptr<Estado> estado);
    std::unique_ptr<Estado> estado_;
    std::string_view nombre_;
};

enum class FormatoAudio { Wav, M4a, Flac };

/// From an extension without its dot, in any letter case.
std::optional<FormatoAudio> formato_de_extension(std::string_view extension);

/// Writes stereo sound alone: 24-bit WAV or FLAC, or AAC in M4A.
class CodificadorAudio {
public:
    static ResultadoMedios<CodificadorAudio> crear(const Ruta& ruta, FormatoAudio formato,
                                                   uint32_t frecuencia);
    CodificadorAudio(CodificadorAudio&&) noexcept;
    CodificadorAudio& operator=(CodificadorAudio&&) noexcept;
    ~CodificadorAudio();

    /// The next interleaved stereo samples.
    ResultadoMedios<> escribir(std::span<const float> muestras);
    ResultadoMedios<> terminar();

private:
    struct Estado;
    explicit CodificadorAudio(std::unique_ptr<Estado> estado);
    std::unique_ptr<Estado> estado_;
};

}  // namespace tovel::medios
