#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ruta.hpp"
#include "catalogo/catalogo.hpp"
#include "proyecto/modelo.hpp"

// The pictures that template clips name in their image fields, and why one would not show.
namespace tovel::render {

/// Where a field's value leads: the project's copy wins over the template's, and an absolute
/// value replaces either folder.
Ruta ruta_de_imagen_de_campo(std::string_view valor, const Ruta& carpeta_proyecto,
                             const std::optional<Ruta>& carpeta_plantilla);

enum class FaltaDeImagen { NoExiste, NoEsArchivo, NoEsImagen, Demasiado };

struct ImagenDeCampoMala {
    std::string clip;
    std::string campo;
    Ruta ruta;
    FaltaDeImagen falta = FaltaDeImagen::NoExiste;
    uint32_t ancho = 0;  ///< For `Demasiado`, the picture's size.
    uint32_t alto = 0;

    bool operator==(const ImagenDeCampoMala&) const = default;
};

/// Why that file cannot be shown in a template, or none when it can. It reads the file's header,
/// never its pixels.
std::optional<ImagenDeCampoMala> falta_de_imagen(const Ruta& ruta);

/// Each image field of the project's template clips, with its template's default filled in, whose
/// picture would be left out of the frame.
std::vector<ImagenDeCampoMala> imagenes_de_campos_malas(const proyecto::Proyecto& proyecto,
                                                        const Ruta& carpeta,
                                                        const catalogo::CatalogoLocal& catalogo);

/// "clip c4: the picture of the field «logo» does not exist: …/logo.png"
std::string texto_de(const ImagenDeCampoMala& mala);

}  // namespace tovel::render
