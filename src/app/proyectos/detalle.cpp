/*
 * Writes the person's requests and replies to the agent's queue and keeps the reason when a write
 * fails. Both ways of sending pass their result through `anotar`, whose answer decides whether the
 * draft may go. One error is held at a time, with the folder it belongs to.
 */
#include "app/proyectos/detalle.hpp"

#include "base/texto.hpp"
#include "i18n/i18n.hpp"

namespace tovel::app::proyectos {

// A success wipes the former error as well, and the folder is replaced either way.
bool PedidosAlAgente::anotar(const Ruta& carpeta, const Resultado<>& escrito) {
    error_ = escrito ? std::nullopt : std::optional(escrito.error());
    carpeta_del_error_ = carpeta;
    return escrito.has_value();
}

std::optional<std::string> PedidosAlAgente::error(const Ruta& carpeta) const {
    // Whatever wrote to the queue since, or read it, tells whether it still fails.
    if (!cola_.error() || carpeta != carpeta_del_error_) return std::nullopt;
    return error_;
}

void PedidosAlAgente::enviar_pedido(const Ruta& carpeta) {
    // An empty draft skips the queue and the message, and is just reset.
    if (!pedido.vacio()) {
        auto linea = cola::Linea::del_editor("pedido");
        linea.poner_texto(std::string(base::recortar(pedido.texto)));
        linea.carpeta = base::sanear_utf8(carpeta.string());
        linea.adjuntos = pedido.adjuntos;
        if (!anotar(carpeta, cola_.anadir_linea(linea))) return;
        mensajes_.de_paso(i18n::t("proyectos-pedido-encolado"));
    }
    pedido = {};
}

void PedidosAlAgente::responder(const Ruta& carpeta, const std::string& nota) {
    // Refers into `respuestas_`, so the entry is erased only once the queue has used its text.
    const ia::Borrador& escrita = respuesta(nota);
    if (anotar(carpeta,
               cola_.responder(nota, std::string(base::recortar(escrita.texto)), escrita.adjuntos)))
        respuestas_.erase(nota);
}

std::string tiempo_de_nota(double segundos) {
    // `minutos` goes past 60: 62 minutes and 5 seconds give "1:", then 62 % 60 = 2, so "1:02:05"
    // before the fraction.
    const base::PartesDeTiempo partes = base::partir_tiempo(segundos, 1);
    const std::string horas = partes.minutos < 60 ? "" : fmt::format("{}:", partes.minutos / 60);
    return i18n::localizar_numero(fmt::format("{}{:02}:{:02}{}", horas, partes.minutos % 60,
                                              partes.segundos, partes.fraccion));
}

}  // namespace tovel::app::proyectos
