#pragma once

#include "app/nucleo/sesion.hpp"
#include "app/nucleo/trabajos.hpp"
#include "importar/reunir.hpp"

namespace tovel::app {

/// Gathering the project's outside media into its folder: a plan, a question, the copy, and one
/// undo step. All of it belongs to the project that was open when the plan was made.
class Reunion {
public:
    Reunion(Sesion& sesion, Trabajos& trabajos, Mensajes& mensajes)
        : sesion_(sesion), trabajos_(trabajos), mensajes_(mensajes) {}
    Reunion(const Reunion&) = delete;

    bool ocupada() const { return plan_ || trabajo_.activo(); }
    /// In the background, since it may compare large files.
    void planificar();
    /// The plan that awaits the person's answer.
    const std::optional<importar::PlanReunir>& plan() const { return plan_; }
    void confirmar();
    /// Drops the plan, or stops the copy; the files that are finished by then are used.
    void cancelar();

    void dibujar();

private:
    struct Bytes {
        uint64_t hechos = 0;
        uint64_t total = 0;
    };

    void proponer(importar::PlanReunir plan);
    void aplicar(const importar::ResultadoReunir& resultado);

    void ventana_pregunta();
    void ventana_progreso();

    Sesion& sesion_;
    Trabajos& trabajos_;
    Mensajes& mensajes_;
    Ruta proyecto_;
    std::optional<importar::PlanReunir> plan_;
    std::optional<Bytes> copiando_;
    Trabajo trabajo_;
};

}  // namespace tovel::app
