#pragma once

#include <map>

#include "app/ia/adjuntos/adjuntos.hpp"
#include "app/nucleo/mensajes.hpp"
#include "cola/cola.hpp"

namespace tovel::app::proyectos {

/// What the person is writing to the agent from a project's detail. A draft is only emptied once it
/// is in the queue.
class PedidosAlAgente {
public:
    PedidosAlAgente(cola::Cola& cola, Mensajes& mensajes) : cola_(cola), mensajes_(mensajes) {}

    ia::Borrador pedido;  ///< One for all the projects.
    ia::Borrador& respuesta(const std::string& nota) { return respuestas_[nota]; }

    void enviar_pedido(const Ruta& carpeta);
    /// Invalidates the queue's notes.
    void responder(const Ruta& carpeta, const std::string& nota);
    /// Why the last of those two failed, for the project in `carpeta`, for as long as the queue
    /// cannot be written.
    std::optional<std::string> error(const Ruta& carpeta) const;
    void olvidar_error() { error_.reset(); }

private:
    bool anotar(const Ruta& carpeta, const Resultado<>& escrito);

    cola::Cola& cola_;
    Mensajes& mensajes_;
    std::map<std::string, ia::Borrador> respuestas_;
    std::optional<std::string> error_;
    Ruta carpeta_del_error_;
};

/// "05:07,3" or "1:02:05,0".
std::string tiempo_de_nota(double segundos);

}  // namespace tovel::app::proyectos
