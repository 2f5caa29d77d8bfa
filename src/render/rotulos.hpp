#pragma once

#include <unordered_map>

#include "medios/cuadro.hpp"
#include "motor/cuadro.hpp"
#include "motor/texto/raster.hpp"
#include "render/plan.hpp"
#include "render/superponer.hpp"

namespace tovel::render {

/// Lays the texts of a frame straight over its video on the CPU, drawn and sampled as the engine
/// draws them, so that an export whose only layers over a video are plain texts never opens the
/// engine: its software renderer alone holds tens of megabytes. One thread uses it at a time.
class Rotulador {
public:
    /// The zone of `fondo`, a YUV picture of the project's size (BT.709, limited range, even
    /// size), that the texts of `plan` cover, with them laid over it, when every entry of the plan
    /// is a text that is upright, unmirrored, uncropped and in no transition: empty when none of
    /// them shows. None otherwise, and then nothing was drawn.
    std::optional<Parche> rotular(const medios::Cuadro& fondo, const escena::Plan& plan);

private:
    /// A text image and the rectangle of the frame that it is stretched over.
    struct Rotulo {
        const motor::TextoRaster* raster;
        motor::Punto esquina;  ///< Top left, in pixels.
        motor::Tamano tamano;
        float opacidad;
    };

    std::optional<Rotulo> colocar(const motor::CapaEscena& capa, motor::Tamano lienzo);
    const motor::TextoRaster* raster_de(const motor::Texto& texto, float escala);
    void pintar(const Rotulo& rotulo, motor::Zona zona);

    motor::SistemaTexto sistema_;
    /// The images of the last frame's texts, and of this frame's so far: a caption is drawn once
    /// for all the frames that show it.
    std::unordered_map<uint64_t, std::optional<motor::TextoRaster>> anteriores_, usados_;
    std::vector<uint8_t> encima_;
};

}  // namespace tovel::render
