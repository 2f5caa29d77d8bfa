#pragma once

#include <optional>
#include <stop_token>

#include "medios/cuadro.hpp"
#include "plataforma/archivos.hpp"

// Making one thumbnail. Any thread; pictures are `Rgba8`, with straight alpha.
namespace tovel::escritorio {

enum class ClaseMiniatura : uint8_t { Imagen, Svg, Video };

struct PedidoMiniatura {
    Ruta ruta;
    ClaseMiniatura clase = ClaseMiniatura::Imagen;
    uint32_t lado = 0;        ///< Of the square that it must fit in.
    plataforma::Sello sello;  ///< Of the file, as the caller knows it.

    auto operator<=>(const PedidoMiniatura&) const = default;
};

/// Where thumbnails are kept between runs.
Ruta carpeta_de_miniaturas();

/// From the copy in `carpeta`, or else made and kept there. Pictures and drawings grow to fill the
/// square; videos only shrink.
std::optional<medios::Cuadro> crear_miniatura(const PedidoMiniatura& pedido, const Ruta& carpeta,
                                              std::stop_token parar = {});

/// A picture with its longer side made `lado`.
Resultado<medios::Cuadro> ajustar_a_lado(const medios::Cuadro& imagen, uint32_t lado);
Resultado<medios::Cuadro> leer_imagen_a_lado(const Ruta& ruta, uint32_t lado);
/// The drawing cannot refer to other files.
Resultado<medios::Cuadro> dibujar_svg(std::string_view svg, uint32_t lado);

}  // namespace tovel::escritorio
