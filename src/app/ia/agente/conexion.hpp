#pragma once

#include <optional>
#include <string>
#include <vector>

#include "agentes/conexion.hpp"
#include "agentes/diferencias.hpp"
#include "app/nucleo/mensajes.hpp"
#include "app/nucleo/peticiones.hpp"
#include "app/nucleo/trabajos.hpp"

namespace tovel::app::ia {

/// The connect-agent window. What it shows is read from the disk when it opens and after a change.
class PanelAgente {
public:
    struct CambioPendiente {
        agentes::Agente agente;
        agentes::Cambio cambio;
        std::vector<agentes::Diferencia> diferencias;  ///< Of a file.
    };

    PanelAgente(Trabajos& trabajos, Peticiones& peticiones, Ruta raiz);
    PanelAgente(const PanelAgente&) = delete;

    void detectar();
    bool se_puede_conectar(const agentes::DeteccionAgente& agente) const;
    /// Sets `cambio`, for the person to look at, or else `mensaje`.
    void preparar(const agentes::DeteccionAgente& agente);
    void aplicar();
    /// Claude Code's commands are running.
    bool conectando() const { return trabajo_.activo(); }

    bool visible = false;
    agentes::Deteccion deteccion;
    std::vector<std::string> bloques;  ///< For each agent, what connects it by hand.
    std::optional<Ruta> guia;          ///< AGENTS.md, when it is there.
    bool hay_skill = false;
    std::optional<CambioPendiente> cambio;
    std::optional<Mensaje> mensaje;

private:
    Trabajos& trabajos_;
    Ruta raiz_;
    Trabajo trabajo_;
};

/// Draws it, if it is open.
void ventana_de_agente(PanelAgente& panel);

}  // namespace tovel::app::ia
