#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>

// Which parts of the window a frame changes, so that a software renderer draws only those again.
namespace tovel::ui::interno {

/// A frame as the toolkit's triangles and callbacks, each with the part of the window that it can
/// touch. Order counts only between the toolkit's windows: within one, the same content is drawn in
/// the same order.
struct Dibujo {
    struct Pieza {
        uint64_t clave = 0;  ///< Of all that decides its pixels.
        ImRect caja;
    };

    /// A draw command's pieces, `piezas[desde, hasta)`, and a key of them all in their order.
    /// `datos` is a key of what the pieces were made from. An exact command touches no pixel
    /// outside its pieces' boxes, which are on whole pixels: an opaque picture's copy.
    struct Orden {
        uint64_t clave = 0;
        uint32_t desde = 0, hasta = 0;
        uint64_t datos = 0;
        bool exacta = false;
    };

    ImVec2 tamano, escala;
    ImVec4 fondo;
    std::vector<uint64_t> ventanas;  ///< The toolkit's windows, in drawing order.
    std::vector<Pieza> piezas;
    std::vector<Orden> ordenes;
    bool vacio = true;  ///< Nothing was read into it.
};

/// `imagenes` gives each picture's version, which changes when its texture is drawn into again. A
/// callback's data counts by its bytes, so it must have no padding. A command made of the same
/// data as one of `previo` takes that one's pieces, which gives the same frame.
Dibujo describir(const ImDrawData& datos, std::span<const std::pair<unsigned, uint64_t>> imagenes,
                 ImVec4 fondo, const Dibujo* previo = nullptr);

/// Where `nuevo` may differ from `viejo`, in the window's points, as a few rectangles on whole
/// pixels: none when both are the same, the whole window when the size, the scale, the background
/// or the order of windows changed. They may overlap a little, where their union would draw much
/// that did not change; drawing a frame again inside each gives the overlap the same pixels twice.
std::vector<ImRect> cambios(const Dibujo& viejo, const Dibujo& nuevo);

}  // namespace tovel::ui::interno
