#pragma once

#include "catalogo/catalogo.hpp"
#include "proyecto/consultas.hpp"
#include "render/cache.hpp"

namespace tovel::render::escena {

/// The half of a scene that needs no engine: what is seen at one time, and its decoded pictures.
/// An export makes plans on one thread and draws them on another. It points into the project.
struct Plan {
    struct Entrada {
        proyecto::CapaVisible capa;
        /// When set, this is the stinger played over that clip, and this is its picture's key.
        std::optional<std::string> stinger;
    };

    struct Imagen {
        Ruta ruta;
        Fotograma fotograma;
    };

    double t = 0;
    proyecto::Ajustes ajustes;
    Ruta carpeta;
    std::shared_ptr<const catalogo::CatalogoLocal> catalogo;
    std::vector<Entrada> entradas;           ///< Bottom to top.
    std::map<std::string, Imagen> imagenes;  ///< By clip id or stinger key.
    std::optional<std::string> fallo;        ///< Why a picture that it needs is missing.
};

Plan planear(const proyecto::Proyecto& proyecto, double t, CacheEscena& cache);

/// How much of a stinger's video plays during a transition of `en_la_linea` seconds.
double duracion_de_stinger(const catalogo::Stinger& stinger, double en_la_linea,
                           CacheEscena& cache);

/// The stinger that a transition names, or null.
const catalogo::Stinger* stinger_de(const catalogo::CatalogoLocal& catalogo, std::string_view tipo);

}  // namespace tovel::render::escena
