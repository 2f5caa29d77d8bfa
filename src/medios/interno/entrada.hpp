#pragma once

#include <optional>
#include <span>

#include "medios/info.hpp"
#include "medios/interno/ffmpeg.hpp"

namespace tovel::medios {

/// An open file whose streams have been probed.
using Entrada = base::Dueno<AVFormatContext, avformat_close_input>;

ResultadoMedios<Entrada> abrir_entrada(const Ruta& ruta);
/// The stream of that kind to play, never a cover picture; null when there is none.
AVStream* mejor_pista(AVFormatContext& entrada, AVMediaType tipo);
/// The timestamp, in seconds, from which the file's times are counted.
double inicio_de(const AVFormatContext& entrada);

/// In seconds; 0 when the container gives none.
double duracion_de(const AVFormatContext& entrada);
InfoVideo info_video(const AVStream& pista);

/// The clockwise quarter turn that a display matrix asks for; none when it is too short to be one.
std::optional<uint32_t> rotacion_de(std::span<const uint8_t> matriz);
std::optional<uint32_t> rotacion_de(const AVFrame& marco);

}  // namespace tovel::medios
