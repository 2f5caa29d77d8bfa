/*
 * Writes encoded files, either video with optional sound or sound alone. Both writers follow one
 * path: check the options, open the encoders, create the container, join the tracks to it, and
 * write the header; then the write calls feed a track, which puts its output in the container.
 * `terminar` drains the tracks and closes the container, in that order. The state lives behind a
 * pointer that `terminar` empties, and a null pointer is how the other calls know that the writer
 * is closed.
 */
#include "medios/codificar.hpp"

#include "base/texto.hpp"
#include "medios/interno/pista_audio.hpp"
#include "medios/interno/pista_video.hpp"

namespace tovel::medios {
namespace {

std::unexpected<ErrorMedios> cerrado() {
    return fallo_ffmpeg("el codificador ya está cerrado");
}

std::unexpected<ErrorMedios> malas_opciones(std::string_view motivo) {
    return fallo_ffmpeg("opciones de codificación: {}", motivo);
}

ResultadoMedios<> validar_frecuencia(uint32_t frecuencia) {
    if (frecuencia == 0) return malas_opciones("frecuencia de audio cero");
    return {};
}

/// The encoder and the container of an audio format.
std::pair<EspecAudio, const char*> receta_de(FormatoAudio formato) {
    // `Wav` leaves the switch for the return below, which also serves a value outside the enum.
    // The lossless formats take samples in 32 bits of which 24 count.
    switch (formato) {
        case FormatoAudio::M4a: return {espec_aac(256000), "mp4"};
        case FormatoAudio::Flac: return {{"flac", AV_SAMPLE_FMT_S32, 0, 24}, "flac"};
        case FormatoAudio::Wav: break;
    }
    return {{"pcm_s24le", AV_SAMPLE_FMT_S32, 0, 24}, "wav"};
}

}  // namespace

// The default size is 0x0 and fails, so a caller has to set `ancho` and `alto`. 1920x1080 passes;
// 1921x1080 does not.
ResultadoMedios<> validar_opciones(const OpcionesCodificador& opciones) {
    const auto sirve = [](uint32_t lado) { return lado >= 2 && lado % 2 == 0; };
    if (!sirve(opciones.ancho) || !sirve(opciones.alto)) {
        return malas_opciones(
            fmt::format("{}x{}: el tamaño tiene que ser par (el croma va a la mitad)",
                        opciones.ancho, opciones.alto));
    }
    if (opciones.fps_num == 0 || opciones.fps_den == 0) return malas_opciones("fps con cero");
    // The rate matters only with sound: without it, a rate of 0 is accepted.
    if (opciones.con_audio) return validar_frecuencia(opciones.frecuencia_audio);
    return {};
}

// `abrir` fills this by position, so the order of the members counts. They are destroyed in
// reverse, the container before the tracks.
struct Codificador::Estado {
    OpcionesCodificador opciones;
    PistaVideo video;
    std::optional<PistaAudio> audio;
    Contenedor contenedor;
};

// Reads the name through `estado_`, since the parameter was just moved from. That works because
// the class declares `estado_` before `nombre_`. The copy lets `nombre` answer after `terminar`
// has taken the state.
Codificador::Codificador(std::unique_ptr<Estado> estado)
    : estado_(std::move(estado)), nombre_(estado_->video.nombre()) {}
Codificador::Codificador(Codificador&&) noexcept = default;
Codificador& Codificador::operator=(Codificador&&) noexcept = default;
Codificador::~Codificador() = default;

ResultadoMedios<Codificador> Codificador::abrir(const Ruta& ruta,
                                                const OpcionesCodificador& opciones) {
    iniciar_ffmpeg();
    INTENTAR(validar_opciones(opciones));
    // The encoders are opened before the container is given the path, so options that no encoder
    // takes fail before that.
    PistaVideo video = INTENTAR(PistaVideo::elegir(opciones, candidatos_de_video()));
    std::optional<PistaAudio> audio;
    if (opciones.con_audio) {
        audio = INTENTAR(PistaAudio::abrir(espec_aac(192000), opciones.frecuencia_audio));
    }
    Contenedor contenedor = INTENTAR(Contenedor::crear(ruta, "mp4"));
    // FFmpeg needs the streams in place before the header is written, so both tracks join first.
    INTENTAR(video.unir_a(contenedor));
    if (audio) INTENTAR(audio->unir_a(contenedor));
    INTENTAR(contenedor.escribir_cabecera());
    return Codificador(std::make_unique<Estado>(
        Estado{opciones, std::move(video), std::move(audio), std::move(contenedor)}));
}

bool Codificador::admite(const OpcionesCodificador& opciones, const Cuadro& cuadro) {
    return !es_rgb(cuadro.formato) && cuadro.matriz == MatrizColor::Bt709 &&
           !cuadro.rango_completo && cuadro.ancho == opciones.ancho && cuadro.alto == opciones.alto;
}

ResultadoMedios<> Codificador::escribir_cuadro(std::span<const uint8_t> rgba) {
    // Null after `terminar`, whether or not that succeeded, and after the writer was moved from.
    if (!estado_) return cerrado();
    return estado_->video.escribir(estado_->contenedor, rgba);
}

ResultadoMedios<> Codificador::escribir_cuadro(const Cuadro& cuadro) {
    if (!estado_) return cerrado();
    // This overload does not convert: a picture of another size, matrix or range is refused, as is
    // RGB, which goes through the other overload.
    if (!admite(estado_->opciones, cuadro)) {
        return fallo_ffmpeg("el cuadro no tiene el tamaño y los colores de la salida");
    }
    return estado_->video.escribir(estado_->contenedor, cuadro);
}

ResultadoMedios<> Codificador::escribir_audio(std::span<const float> muestras) {
    if (!estado_) return cerrado();
    // Success, not an error, so a caller can send sound without checking `con_audio`.
    if (!estado_->audio) return {};
    return estado_->audio->escribir(estado_->contenedor, muestras);
}

ResultadoMedios<> Codificador::terminar() {
    // Taking the state first closes the writer whatever follows: a second call gets the closed
    // error. If a step below fails, the local is destroyed without reaching `cerrar`, so the
    // target is not replaced.
    const auto estado = std::move(estado_);
    if (!estado) return cerrado();
    // Encoders hold back samples and pictures; both tracks have to give them up while the
    // container is still open.
    if (estado->audio) INTENTAR(estado->audio->vaciar(estado->contenedor));
    INTENTAR(estado->video.vaciar(estado->contenedor));
    return estado->contenedor.cerrar();
}

// "WAV" is recognised, ".wav" is not. "aac" means the same as "m4a", so it too gets an MP4
// container and not a bare AAC stream.
std::optional<FormatoAudio> formato_de_extension(std::string_view extension) {
    const std::string texto = base::minusculas_ascii(extension);
    if (texto == "wav") return FormatoAudio::Wav;
    if (texto == "m4a" || texto == "aac") return FormatoAudio::M4a;
    if (texto == "flac") return FormatoAudio::Flac;
    return std::nullopt;
}

struct CodificadorAudio::Estado {
    PistaAudio pista;
    Contenedor contenedor;
};

CodificadorAudio::CodificadorAudio(std::unique_ptr<Estado> estado) : estado_(std::move(estado)) {}
CodificadorAudio::CodificadorAudio(CodificadorAudio&&) noexcept = default;
CodificadorAudio& CodificadorAudio::operator=(CodificadorAudio&&) noexcept = default;
CodificadorAudio::~CodificadorAudio() = default;

ResultadoMedios<CodificadorAudio> CodificadorAudio::crear(const Ruta& ruta, FormatoAudio formato,
                                                          uint32_t frecuencia) {
    iniciar_ffmpeg();
    INTENTAR(validar_frecuencia(frecuencia));
    // The encoder and the container come as a pair, so a format cannot end up in a container meant
    // for another.
    const auto [espec, envase] = receta_de(formato);
    PistaAudio pista = INTENTAR(PistaAudio::abrir(espec, frecuencia));
    Contenedor contenedor = INTENTAR(Contenedor::crear(ruta, envase));
    INTENTAR(pista.unir_a(contenedor));
    INTENTAR(contenedor.escribir_cabecera());
    return CodificadorAudio(
        std::make_unique<Estado>(Estado{std::move(pista), std::move(contenedor)}));
}

ResultadoMedios<> CodificadorAudio::escribir(std::span<const float> muestras) {
    if (!estado_) return cerrado();
    return estado_->pista.escribir(estado_->contenedor, muestras);
}

ResultadoMedios<> CodificadorAudio::terminar() {
    // As in `Codificador::terminar`, one attempt is all there is: after a failure the file has to
    // be written again with a new writer.
    const auto estado = std::move(estado_);
    if (!estado) return cerrado();
    INTENTAR(estado->pista.vaciar(estado->contenedor));
    return estado->contenedor.cerrar();
}

}  // namespace tovel::medios
