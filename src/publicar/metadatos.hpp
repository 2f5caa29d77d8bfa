#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "publicar/registros.hpp"

// What the video platform accepts, checked before anything is sent.
namespace tovel::publicar {

inline constexpr size_t maximo_de_titulo = 100;  ///< Characters.

struct ProblemaMetadatos {
    enum Tipo {
        TituloVacio,
        TituloLargo,
        Angulares,
        DescripcionLarga,
        EtiquetasLargas,
        FechaInvalida,
        MiniaturaGrande,
        NoExiste,
    };

    Tipo tipo = TituloVacio;
    uint64_t cuanto = 0;  ///< The length or size that is too great.
    std::string cual;     ///< The date as typed, or the path.

    /// "TituloLargo(120)". People are shown `texto_problema` (textos.hpp).
    std::string texto() const;

    bool operator==(const ProblemaMetadatos&) const = default;
};

/// Every problem, in the order of the form. It looks at the thumbnail and the captions on disk.
std::vector<ProblemaMetadatos> validar(const DatosYouTube& datos);

/// The description followed by the chapter lines, unless it already has its own.
std::string descripcion_con_capitulos(std::string_view descripcion, std::string_view capitulos);

/// Whether the platform will take such a video as a Short.
bool es_short(uint32_t ancho, uint32_t alto, double duracion);

/// The media type of a file, by its extension.
std::string_view tipo_mime(const Ruta& archivo);

}  // namespace tovel::publicar
