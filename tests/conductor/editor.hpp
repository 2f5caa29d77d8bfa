#pragma once

#include <functional>
#include <optional>

#include "app/app.hpp"
#include "conductor/conductor.hpp"

namespace tovel::apoyo {

/// The real editor in a real window, on the test's own data root. Whatever it should find at start
/// (settings, projects, a sound server) is set up before this is made.
class Editor : public Conductor {
public:
    struct Opciones {
        std::optional<std::string> abrir;  ///< Its command-line argument.
        std::string idioma = "es";
        tema::Base tema = tema::Base::oscuro;
        ui::Punto tamano{1500, 900};
        std::function<void(escritorio::Config&)> ajustar;
        std::function<void(app::Arranque&)> preparar;  ///< To put stand-in services in place.
    };

    explicit Editor(const Opciones& opciones) : Conductor(opciones.tamano, opciones.tema) {
        arrancar(opciones);
    }
    Editor() : Editor(Opciones{}) {}
    ~Editor() { salir(); }

    /// Closes it as the window's button does, and starts it again.
    void salir() {
        mostrar([] {});
        if (app_) app_->al_salir();
        app_.reset();
    }

    void arrancar(const Opciones& opciones) {
        auto config = escritorio::Config::cargar();
        config.idioma = opciones.idioma;
        // Left unset, it would depend on the agents that this machine has.
        config.modo_ia = config.modo_ia.value_or(false);
        if (opciones.ajustar) opciones.ajustar(config);
        bien(config.guardar());
        if (opciones.tema != tema::Base::oscuro)
            escribir(carpeta_datos() / "tema.toml", tema::texto_incluido(opciones.tema));
        auto arranque = app::Arranque::preparar();
        arranque.abrir = opciones.abrir;
        if (opciones.preparar) opciones.preparar(arranque);
        app_.emplace(std::move(arranque));
        mostrar([this] { app_->cuadro(); });
    }

    app::App& app() { return *app_; }
    app::Servicios& servicios() { return app_->servicios(); }
    app::Sesion& sesion() { return servicios().sesion; }
    /// The open project as its file has it.
    proyecto::Proyecto guardado() { return bien(proyecto::Proyecto::cargar(sesion().ruta())); }
    /// The status line.
    std::string mensaje() { return servicios().mensajes.estado().value_or(app::Mensaje{}).texto; }

private:
    std::optional<app::App> app_;
};

}  // namespace tovel::apoyo
