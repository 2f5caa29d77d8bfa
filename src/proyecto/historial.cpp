/*
 * Keeps undo and redo as two stacks of labelled whole projects; a step moves from one to the other
 * and trades its project for the live one.
 */
#include "proyecto/historial.hpp"

namespace tovel::proyecto {

void Historial::registrar(std::string etiqueta, Proyecto antes) {
    deshacer_.push_back({std::move(etiqueta), std::move(antes)});
    if (deshacer_.size() > limite_) deshacer_.pop_front();
    // A new edit starts another branch, so the undone steps no longer follow from the current
    // project.
    rehacer_.clear();
}

std::optional<std::string> Historial::pasar(Pasos& desde, Pasos& hacia, Proyecto& proyecto) {
    if (desde.empty()) return std::nullopt;
    Paso& paso = hacia.emplace_back(std::move(desde.back()));
    desde.pop_back();
    // The moved step now holds the state being left, ready for the opposite move.
    std::swap(paso.proyecto, proyecto);
    return paso.etiqueta;
}

std::optional<std::string> Historial::deshacer(Proyecto& proyecto) {
    return pasar(deshacer_, rehacer_, proyecto);
}

std::optional<std::string> Historial::rehacer(Proyecto& proyecto) {
    return pasar(rehacer_, deshacer_, proyecto);
}

std::optional<std::string> Historial::etiqueta_deshacer() const {
    return deshacer_.empty() ? std::nullopt : std::optional(deshacer_.back().etiqueta);
}

std::optional<std::string> Historial::etiqueta_rehacer() const {
    return rehacer_.empty() ? std::nullopt : std::optional(rehacer_.back().etiqueta);
}

}  // namespace tovel::proyecto
