#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "medios/cuadro.hpp"
#include "medios/info.hpp"

namespace tovel::medios {

struct OpcionesLector {
    std::optional<Tamano> tamano_maximo;   ///< Larger pictures shrink, keeping their proportions.
    bool hardware = false;                 ///< Try the GPU's decoder first.
    std::optional<FormatoCuadro> formato;  ///< None: the one closest to the stream's.
    bool rapido = false;  ///< RGB may be a level or so off, as a preview's may, for speed.
    /// For playback: pictures up to 1080p30 decode on one thread, which costs the least, until
    /// `LectorVideo::mas_hilos` asks for more.
    bool reproduccion = false;
};

/// Pictures that playback passes over between two stretches of a file: those from `desde` on, up
/// to the one on show at `hasta`.
struct Salto {
    double desde = 0;
    double hasta = 0;

    bool operator==(const Salto&) const = default;
};

/// The pictures of a video file, by time. Times that grow a little are answered by decoding on;
/// jumps seek. One thread at a time; it stays usable after an error. Pictures are not rotated.
class LectorVideo {
public:
    /// When `opciones.hardware` is set and the GPU cannot, it decodes in software without a word.
    static ResultadoMedios<LectorVideo> abrir(const Ruta& ruta,
                                              const OpcionesLector& opciones = {});
    /// One attempt, with no falling back.
    static ResultadoMedios<LectorVideo> abrir_con(const Ruta& ruta, const OpcionesLector& opciones,
                                                  bool hardware);
    LectorVideo(LectorVideo&&) noexcept;
    LectorVideo& operator=(LectorVideo&&) noexcept;
    ~LectorVideo();

    /// The picture on show at `t`: the first before the video starts, the last after it ends.
    ResultadoMedios<Cuadro> cuadro_en(double t);
    /// The picture after the current one, which at first is the file's first; none at the end.
    ResultadoMedios<std::optional<Cuadro>> siguiente();

    /// Pictures given from now on shrink to fit `maximo`, or keep their size without one.
    void limitar(std::optional<Tamano> maximo);
    /// Makes `siguiente` go from the picture before `salto.desde` straight to the one on show at
    /// `salto.hasta`. The decoder skips the pictures between that no other depends on, and none of
    /// them is converted. One at a time; forgotten once passed, and by `cuadro_en`.
    void saltar(std::optional<Salto> salto);
    /// Whether a jump is still to come.
    bool saltando() const;
    /// For a software decoder on one thread that does not keep up: decodes on as many as suit
    /// from the next seek or key picture on. No picture is lost or changed.
    void mas_hilos();
    /// Whether a software decoder on one thread is in use.
    bool un_hilo() const;
    /// How many pictures the decoder has given since it opened, which is what reading costs.
    size_t decodificados() const;

    const InfoVideo& resumen() const;
    double duracion() const;
    /// The clockwise turn for the current picture: its own, as in a photograph, or the stream's.
    uint32_t rotacion() const;
    /// The name of the hardware decoder in use, such as "vaapi".
    std::optional<std::string_view> aceleracion() const;

private:
    class Estado;
    explicit LectorVideo(std::unique_ptr<Estado> estado);
    std::unique_ptr<Estado> estado_;
};

/// How much later than a time a picture may be stamped and still be the one on show at it.
double tolerancia_de(const InfoVideo& video);

}  // namespace tovel::medios
