#pragma once

#include <span>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "proyecto/modelo.hpp"

namespace tovel::linea {

/// A project arranged so that a frame costs what is in view, not what the project holds. It points
/// into the project, and is made anew when that changes.
class Indice {
public:
    /// What is drawn as one piece: a clip, or neighbours on a track that share a group.
    struct Racha {
        std::span<const proyecto::Clip* const> clips;  ///< By start.
        double inicio = 0;
        double fin = 0;
        double alcance = 0;  ///< The latest end among this and all before it.
    };

    Indice() = default;
    explicit Indice(const proyecto::Proyecto& proyecto);
    Indice(Indice&&) = default;  ///< A copy would point into the original.
    Indice& operator=(Indice&&) = default;

    double duracion() const { return duracion_; }
    /// Those of a track that may reach into a stretch of time, by start.
    std::span<const Racha> rachas(std::string_view pista, proyecto::Tramo tramo) const;

private:
    struct Carril {
        std::string_view pista;
        std::vector<const proyecto::Clip*> clips;
        std::vector<Racha> rachas;
    };

    std::vector<Carril> carriles_;
    double duracion_ = 0;
};

/// The set of a list of ids, made again only when the list changes: a selection may hold the whole
/// timeline, and is asked about in every frame.
class ConjuntoDeIds {
public:
    ConjuntoDeIds() = default;
    ConjuntoDeIds(const ConjuntoDeIds&) = delete;  ///< The set points into the list.

    const std::unordered_set<std::string_view>& de(const proyecto::Ids& ids);

private:
    proyecto::Ids ids_;
    std::unordered_set<std::string_view> conjunto_;
};

/// A loaded file need not have its clips sorted. Equal starts keep their order.
std::vector<const proyecto::Clip*> en_orden(const proyecto::Pista& pista);

/// The clips just before and just after one in time; null where there is none.
struct Vecinos {
    const proyecto::Clip* anterior = nullptr;
    const proyecto::Clip* siguiente = nullptr;
};

Vecinos vecinos_de(const proyecto::Pista& pista, const proyecto::Clip& clip);

}  // namespace tovel::linea
