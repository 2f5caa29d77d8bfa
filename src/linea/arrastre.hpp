#pragma once

#include <optional>
#include <unordered_set>

#include "linea/iman.hpp"
#include "linea/operacion.hpp"
#include "linea/puntero.hpp"

// What dragging a part of a clip would do.
namespace tovel::linea {

/// A part of a clip in the person's hand.
struct Agarre {
    std::string clip;
    Zona zona = Zona::Cuerpo;
    double desfase = 0;  ///< From that part to the pointer, in seconds.
};

Agarre agarrar(const Blanco& blanco, double t);

/// The clips that moving one takes along, each where it is now. It depends only on the project, the
/// selection and the grabbed clip, so a drag works it out once rather than in every frame: the
/// whole timeline may be moving.
/// It is moved, never copied, since `fuera` points into `ids`.
struct Lote {
    Lote() = default;
    Lote(Lote&&) = default;
    Lote& operator=(Lote&&) = default;

    proyecto::Ids ids;  ///< The selection or the grabbed clip alone, widened by their groups.
    std::unordered_set<std::string_view> fuera;  ///< Of `ids`, which attract nothing as they move.
    std::vector<proyecto::edicion::Movimiento> sitios;  ///< In the order of `ids`.
    double retroceso = 0;  ///< The furthest back that it can go before a clip passes 0.
    /// It is the grabbed clip and its group, and no more, so it may change tracks.
    bool solo_su_grupo = false;
};

Lote lote_de(const proyecto::Proyecto& proyecto, const proyecto::Clip& clip,
             const proyecto::Ids& seleccion);

/// The last `Lote` asked for, kept while what it was worked out from stays the same.
class MemoriaDeLote {
public:
    /// Null when the clip is gone.
    const Lote* lote(const proyecto::Proyecto& proyecto, uint64_t revision, std::string_view clip,
                     const proyecto::Ids& seleccion);

private:
    uint64_t revision_ = 0;
    std::string clip_;
    proyecto::Ids seleccion_;
    std::optional<Lote> lote_;
};

struct Propuesta {
    Operacion operacion;
    std::optional<double> punto;  ///< What it snapped to.
};

/// Nothing when the clip is gone. A move takes `lote` along when it is given: what `lote_de`
/// gives for the same project, selection and grabbed clip.
std::optional<Propuesta> operacion_de_arrastre(const Agarre& agarre, const proyecto::Ids& seleccion,
                                               const proyecto::Proyecto& proyecto,
                                               const DisposicionLinea& disposicion, Punto puntero,
                                               const Iman& iman, const Lote* lote = nullptr);

}  // namespace tovel::linea
