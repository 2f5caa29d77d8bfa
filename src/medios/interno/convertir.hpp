#pragma once

#include <memory>
#include <optional>

#include "medios/cuadro.hpp"
#include "medios/interno/ffmpeg.hpp"

namespace tovel::medios {

/// What swscale has to know of each side of a conversion.
struct Disposicion {
    AVPixelFormat formato = AV_PIX_FMT_NONE;
    Tamano tamano;
    MatrizColor matriz = MatrizColor::Bt709;
    bool rango_completo = false;

    bool operator==(const Disposicion&) const = default;
};

Disposicion disposicion_de(const AVFrame& marco);
/// The largest size of the same proportions that fits in `maximo`, or `tamano` when it fits.
Tamano ajustar(Tamano tamano, Tamano maximo, FormatoCuadro formato);

/// A frame with buffers of its own, labelled with its colours.
ResultadoMedios<Marco> reservar_marco(const Disposicion& disposicion);
/// A read-only frame that shares the picture's pixels and keeps them alive.
Marco marco_de(const Cuadro& cuadro);

/// Turns FFmpeg's frames into pictures, keeping its scaler while their kind stays the same.
class Conversor {
public:
    /// `rapido` converts to RGB a level or so off, as a preview may, at an even width.
    explicit Conversor(bool rapido = false) : rapido_(rapido) {}

    /// Shares the frame's buffers when it already is what was asked for.
    ResultadoMedios<Cuadro> convertir(const AVFrame& marco, double tiempo,
                                      std::optional<FormatoCuadro> formato,
                                      std::optional<Tamano> maximo);
    /// To exactly that size.
    ResultadoMedios<Cuadro> a_rgba(const AVFrame& marco, Tamano tamano);
    ResultadoMedios<Marco> escalar(const AVFrame& marco, const Disposicion& origen,
                                   const Disposicion& destino);

private:
    ResultadoMedios<Cuadro> hacer_cuadro(const AVFrame& marco, Disposicion origen,
                                         FormatoCuadro formato, Tamano tamano);

    bool rapido_;
    Escalador escalador_;
    std::pair<Disposicion, Disposicion> clave_escalador_;
    /// The second step of a quick shrink to RGB, with a scaler of its own.
    std::unique_ptr<Conversor> a_rgb_;
};

/// Tells a scaler the matrix and the range of both sides.
void fijar_colores(SwsContext& escalador, const Disposicion& origen, const Disposicion& destino);

}  // namespace tovel::medios
