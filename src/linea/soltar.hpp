#pragma once

#include <optional>
#include <string>

#include "linea/arrastre.hpp"
#include "linea/entrada.hpp"

namespace tovel::catalogo {
struct Plantilla;
}

// Where something dragged in from another panel would land.
namespace tovel::linea {

/// An addition on the row under the pointer, or else on the first track that suits the medium; with
/// `reemplazar` and a clip there, its replacement. Nothing when no track can take it.
std::optional<Propuesta> destino_de_medio(const proyecto::Proyecto& proyecto,
                                          const DisposicionLinea& disposicion, Punto puntero,
                                          Fuente fuente, const std::optional<TrozoMedio>& trozo,
                                          bool reemplazar, const Iman& iman);

struct DestinoTransicion {
    std::string tipo;
    double duracion = 0;
    std::optional<std::string> clip;      ///< At whose start it goes; none where it cannot.
    bool en_el_corte = false;             ///< The pointer is near that start, not just in the clip.
    std::optional<std::string> anterior;  ///< The clip that ends right there.
};

DestinoTransicion destino_de_transicion(const proyecto::Proyecto& proyecto,
                                        const DisposicionLinea& disposicion, Punto puntero,
                                        const ArrastreTransicion& carga,
                                        const catalogo::CatalogoLocal* catalogo);

struct DestinoPlantilla {
    const catalogo::Plantilla* plantilla = nullptr;  ///< In the frame's catalogue.
    double inicio = 0;
    std::optional<std::string> pista;  ///< None when it needs a new one.
};

DestinoPlantilla destino_de_plantilla(const proyecto::Proyecto& proyecto,
                                      const DisposicionLinea& disposicion, Punto puntero,
                                      const catalogo::Plantilla& plantilla);

}  // namespace tovel::linea
