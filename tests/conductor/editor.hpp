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

    explicit Editor(const Opciones& opciones);
    Editor() : Editor(Opciones{}) {}
    ~Editor();

    /// Closes it as the window's button does, and starts it again.
    void salir();
    void arrancar(const Opciones& opciones);

    app::App& app() { return *app_; }
    app::Servicios& servicios() { return app_->servicios(); }
    app::Sesion& sesion() { return servicios().sesion; }
    /// The open project as its file has it.
    proyecto::Proyecto guardado();
    /// The status line.
    std::string mensaje();

private:
    std::optional<app::App> app_;
};

}  // namespace tovel::apoyo
