#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "medios/cuadro.hpp"
#include "medios/error.hpp"

// Still pictures. Everything decoded here is `Rgba8` and upright, and with `maximo` fits in it.
namespace tovel::medios {

/// The most pixels a still picture may have: a few bytes of header can claim gigabytes of them.
inline constexpr int64_t max_pixeles_imagen = 8192 * 8192;

/// Whether a picture that claims that size can be decoded: no side is 0, nor are there more than
/// `max_pixeles_imagen` pixels.
constexpr bool cabe_la_imagen(uint32_t ancho, uint32_t alto) {
    return ancho > 0 && alto > 0 && int64_t{ancho} * alto <= max_pixeles_imagen;
}

/// The first picture of a file: PNG, JPEG, GIF, WebP, BMP, TIFF, or a video.
ResultadoMedios<Cuadro> leer_imagen(const Ruta& ruta, std::optional<Tamano> maximo = {});
/// The picture of a video at a time, for a thumbnail.
ResultadoMedios<Cuadro> leer_fotograma(const Ruta& ruta, double t,
                                       std::optional<Tamano> maximo = {});
/// From the bytes of a PNG, JPEG, GIF, WebP or BMP file, which need not be trusted.
ResultadoMedios<Cuadro> decodificar_imagen(std::string_view bytes,
                                           std::optional<Tamano> maximo = {});

/// A picture of any format as `Rgba8` of exactly that size.
ResultadoMedios<Cuadro> escalar(const Cuadro& cuadro, Tamano tamano);

/// The bytes of a PNG file, with alpha.
ResultadoMedios<std::string> codificar_png(const Cuadro& cuadro);

/// The bytes of a baseline JPEG file, the same for the same picture: colour at full resolution,
/// which keeps coloured text sharp, and the standard tables and codes, the tables scaled for
/// `calidad` from 1 to 100. Alpha is dropped.
ResultadoMedios<std::string> codificar_jpeg(const Cuadro& cuadro, int calidad = 75);

}  // namespace tovel::medios
