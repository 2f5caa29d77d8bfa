#pragma once

#include "app/proyectos/remotas/remotas.hpp"

namespace tovel::app::remotas {

/// The dialog that adds, changes, tests and removes a source. The credential store may wait for the
/// person to unlock it, so it is only used from jobs.
class EditorFuente {
public:
    struct Formulario {
        std::optional<std::string> id;  ///< None until the source is in the list.
        std::string nombre;
        std::string url;
        std::string token;  ///< Empty keeps the stored one.
        std::optional<Mensaje> resultado;
        Trabajo prueba;
        bool guardando = false;
    };

    EditorFuente(FuentesRemotas& remotas, plataforma::Almacen almacen, Trabajos& trabajos)
        : remotas_(remotas), almacen_(std::move(almacen)), trabajos_(trabajos) {}
    EditorFuente(const EditorFuente&) = delete;

    std::optional<Formulario> formulario;  ///< While the dialog is open.

    void nueva() { formulario = Formulario{}; }
    void editar(const fuentes::Fuente& fuente) {
        formulario = Formulario{fuente.id, fuente.nombre, fuente.lista};
    }

    void probar();
    /// Once all is saved, closes the dialog and shows the source's tab.
    void guardar();
    void quitar();
    /// A token is being stored or deleted. Saving and removing wait for that, to keep their order.
    bool ocupado() const { return con_el_almacen_.activo(); }

private:
    void fallar(std::string texto) { formulario->resultado = Mensaje{std::move(texto), true}; }
    void al_guardar(const std::string& id, const std::vector<std::string>& errores);

    FuentesRemotas& remotas_;
    const plataforma::Almacen almacen_;
    Trabajos& trabajos_;
    Trabajo con_el_almacen_;
};

}  // namespace tovel::app::remotas
