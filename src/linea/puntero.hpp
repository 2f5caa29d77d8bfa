#pragma once

#include <optional>

#include "linea/disposicion.hpp"

// What lies under the pointer. Results point into the project.
namespace tovel::linea {

/// The part of a clip that can be taken hold of.
enum class Zona {
    Cuerpo,
    BordeIzquierdo,
    BordeDerecho,
    FundidoEntrada,
    FundidoSalida,
    Transicion,
    BordeTransicion,
};

struct Blanco {
    const proyecto::Pista* pista = nullptr;
    const proyecto::Clip* clip = nullptr;
    Zona zona = Zona::Cuerpo;
};

/// The track of the row at that point of the clip area; null when there is none.
const proyecto::Pista* pista_bajo_puntero(const proyecto::Proyecto& proyecto,
                                          const DisposicionLinea& disposicion, Punto puntero);

std::optional<Blanco> clip_bajo_puntero(const proyecto::Proyecto& proyecto,
                                        const DisposicionLinea& disposicion, Punto puntero);
std::optional<Blanco> fundido_bajo_puntero(const proyecto::Proyecto& proyecto,
                                           const DisposicionLinea& disposicion, Punto puntero);
std::optional<Blanco> transicion_bajo_puntero(const proyecto::Proyecto& proyecto,
                                              const DisposicionLinea& disposicion, Punto puntero);
/// What a drag from that point takes hold of. The razor leaves only the fade handles.
std::optional<Blanco> asa_bajo_puntero(const proyecto::Proyecto& proyecto,
                                       const DisposicionLinea& disposicion, Punto puntero,
                                       bool cuchilla);
/// The nearest flag on the ruler; null when none is near.
const proyecto::Marcador* marcador_bajo_puntero(const proyecto::Proyecto& proyecto,
                                                const DisposicionLinea& disposicion, Punto puntero);

// The shapes that drawing and hit-testing share. `caja` is the clip's.

inline constexpr float ancho_minimo_con_tiradores = 21;

Rect tirador_de_fundido(const Rect& caja, const proyecto::Clip& clip, float zoom, bool de_entrada);
/// For a clip that has a transition.
Rect bloque_de_transicion(const Rect& caja, const proyecto::Clip& clip, float zoom);

}  // namespace tovel::linea
