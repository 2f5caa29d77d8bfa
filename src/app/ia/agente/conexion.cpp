/*
 * Holds the state behind the connect-agent window and takes a connection from detection to applied
 * change. preparar turns one agent into `cambio`, or into an error in `mensaje`; aplicar consumes
 * it, writing a file at once or running commands as a job. Both ways end in a new detectar, so the
 * state shown comes from the disk and not from what was meant to happen.
 */
#include "app/ia/agente/conexion.hpp"

#include "agentes/ganchos.hpp"
#include "agentes/skills.hpp"
#include "i18n/i18n.hpp"
#include "plataforma/archivos.hpp"

namespace tovel::app::ia {

PanelAgente::PanelAgente(Trabajos& trabajos, Peticiones& peticiones, Ruta raiz)
    : trabajos_(trabajos), raiz_(std::move(raiz)) {
    peticiones.conectar_agente.conectar([this] {
        visible = true;
        cambio.reset();
        mensaje.reset();
        detectar();
    });
}

void PanelAgente::detectar() {
    deteccion = agentes::detectar_conexion();
    bloques.clear();
    // The blocks follow the order of `fichas`; the window pairs them with the agents by index.
    for (const auto& ficha : agentes::fichas)
        bloques.push_back(agentes::bloque_de_conexion(ficha.agente, deteccion.comando_servidor()));
    guia = agentes::ganchos::ruta_de_guia(raiz_);
    if (!plataforma::es_archivo(*guia)) guia.reset();
    hay_skill = plataforma::es_carpeta(agentes::carpeta_skill_cola().value_or(Ruta()));
}

// Only Claude needs its program to be present, since its change is made by running commands. A
// running job blocks the button of every agent.
bool PanelAgente::se_puede_conectar(const agentes::DeteccionAgente& agente) const {
    using agentes::EstadoConexion;
    const auto estado = agente.estado.tipo;
    return (estado == EstadoConexion::SinConectar || estado == EstadoConexion::OtraRuta) &&
           deteccion.servidor && !conectando() &&
           (agente.agente != agentes::Agente::Claude || agente.programa);
}

void PanelAgente::preparar(const agentes::DeteccionAgente& agente) {
    auto preparado = agentes::preparar_cambio(agente, deteccion.comando_servidor());
    if (!preparado) {
        mensaje = {preparado.error(), true};
        return;
    }
    cambio = {agente.agente, std::move(*preparado)};
    // The pointer is taken after the move, from `cambio` itself. For a file that does not exist
    // yet, the new text is compared with an empty one.
    if (const auto* archivo = std::get_if<agentes::CambioDeArchivo>(&cambio->cambio))
        cambio->diferencias = agentes::diferencias(archivo->previo.value_or(""), archivo->nuevo);
}

void PanelAgente::aplicar() {
    // Needs a prepared change. Taking it out returns the window to the list and keeps it from
    // being applied twice.
    const CambioPendiente pendiente = *std::exchange(cambio, {});
    // Has its own copy of the agent's name, since for commands it runs after this method has
    // returned and `pendiente` is gone.
    const auto terminar = [this, agente = agentes::ficha_de(pendiente.agente).nombre](
                              const auto& hecho, std::string_view exito) {
        mensaje =
            hecho ? Mensaje{i18n::t(exito, {{"agente", agente}})} : Mensaje{hecho.error(), true};
        detectar();
    };
    if (const auto* archivo = std::get_if<agentes::CambioDeArchivo>(&pendiente.cambio))
        return terminar(agentes::aplicar(*archivo), "agente-conectado-reinicia");
    trabajo_ = trabajos_.lanzar(
        "tovel-agente",
        [ordenes = std::get<agentes::CambioDeOrdenes>(pendiente.cambio)](Encargo&) {
            return agentes::registrar(ordenes);
        },
        [terminar](const Resultado<std::string>& salida) {
            terminar(salida, "agente-conectado-sesion-nueva");
        });
}

}  // namespace tovel::app::ia
