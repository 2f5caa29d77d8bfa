#pragma once

#include "app/nucleo/sesion.hpp"
#include "app/proyectos/lista.hpp"
#include "app/proyectos/proteccion.hpp"

namespace tovel::app::proyectos {

/// Deleting a project: the person confirms, and its whole folder goes to the trash. Nothing is ever
/// erased. Refusals and failures become the list's message.
class Eliminacion {
public:
    struct Dialogo {
        Ruta carpeta;
        std::optional<std::string> impedimento;  ///< As last looked into.
        std::optional<Recuento> recuento;
        Trabajo contando;
    };

    Eliminacion(ListaProyectos& lista, Sesion& sesion, const escritorio::Config& config,
                Ruta raiz_de_datos, Trabajos& trabajos, Mensajes& mensajes);
    Eliminacion(const Eliminacion&) = delete;

    /// By name only, so cheap enough for a menu entry.
    std::optional<Proteccion> proteccion_aparente(const Ruta& carpeta) const;

    void pedir(const Ruta& carpeta);
    const std::optional<Dialogo>& dialogo() const { return dialogo_; }
    /// Why the dialog's folder cannot go now.
    std::optional<std::string> negativa() const;
    void cancelar() { dialogo_.reset(); }
    /// Closes the dialog, checks everything afresh and starts the move.
    void confirmar();

    /// The folder on its way to the trash; one goes at a time.
    const std::optional<Ruta>& moviendo() const { return moviendo_; }

private:
    CarpetasProtegidas carpetas_protegidas() const;
    void revisar_impedimento();
    void al_terminar(const Resultado<>& movida);

    ListaProyectos& lista_;
    const Sesion& sesion_;
    const escritorio::Config& config_;
    const Ruta raiz_;
    const std::vector<Ruta> del_sistema_;
    Trabajos& trabajos_;
    Mensajes& mensajes_;

    std::optional<Dialogo> dialogo_;
    std::optional<Ruta> moviendo_;
    Trabajo movimiento_;
};

/// Draws the dialog while there is one.
void dialogo_eliminar(Eliminacion& eliminacion);

}  // namespace tovel::app::proyectos
