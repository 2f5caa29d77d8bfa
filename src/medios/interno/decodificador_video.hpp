#pragma once

#include <optional>
#include <string_view>

#include "medios/interno/flujo.hpp"

namespace tovel::medios {

/// Chooses and opens the decoder of a video stream. With `hardware` it is the GPU's or an error,
/// and the result is its name. A software one decodes on `hilos` threads (0: as many as suit).
ResultadoMedios<std::optional<std::string_view>> abrir_decodificador_video(Flujo& flujo,
                                                                           const Ruta& ruta,
                                                                           bool hardware,
                                                                           int hilos = 0);

/// A `get_format` callback: the format in the context's `opaque` when it is on offer, or else the
/// first software one.
AVPixelFormat elegir_formato_hw(AVCodecContext* contexto, const AVPixelFormat* ofrecidos);

}  // namespace tovel::medios
