#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "catalogo/plantillas/plantilla.hpp"
#include "motor/escena.hpp"
#include "proyecto/clip.hpp"

namespace tovel::catalogo {

/// An image that the engine holds as a source texture.
struct ImagenDeCampo {
    uint64_t id = 0;
    uint32_t ancho = 0;
    uint32_t alto = 0;
};

/// What the drawing of a template needs of the engine. Each answers none for what it cannot do,
/// and that element is left out.
class MedidorPlantilla {
public:
    virtual ~MedidorPlantilla() = default;

    virtual std::optional<motor::Tamano> medir(std::string_view texto,
                                               const motor::EstiloTextoCapa& estilo) = 0;
    /// `valor` is a path; `carpeta` is the template's own folder.
    virtual std::optional<ImagenDeCampo> imagen_de_campo(std::string_view valor,
                                                         const std::optional<Ruta>& carpeta) = 0;
    virtual std::optional<std::vector<motor::CajaTexto>> cajas(
        std::string_view texto, const motor::EstiloTextoCapa& estilo) = 0;
};

/// One template clip as a scene layer, `t` seconds into its `duracion`, on a frame of `ancho` by
/// `alto`. `valores` is complete (`Plantilla::valores_campos`). None when nothing shows.
std::optional<motor::CapaEscena> dibujar_plantilla(const Plantilla& plantilla,
                                                   const ValoresCampos& valores, double t,
                                                   double duracion, uint32_t ancho, uint32_t alto,
                                                   const proyecto::Transform& transform,
                                                   MedidorPlantilla& medidor);

}  // namespace tovel::catalogo
