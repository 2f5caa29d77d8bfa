#include "conductor/editor.hpp"

#include <string>
#include <utility>

#include "apoyo/apoyo.hpp"
#include "app/app.hpp"
#include "app/arranque.hpp"
#include "app/nucleo/mensajes.hpp"
#include "escritorio/config.hpp"
#include "proyecto/modelo.hpp"
#include "tema/tema.hpp"

namespace tovel::apoyo {

// Out of line, so that the editor's parts are made once here rather than in every test and
// benchmark that drives it.
Editor::Editor(const Opciones& opciones) : Conductor(opciones.tamano, opciones.tema) {
    arrancar(opciones);
}

Editor::~Editor() {
    salir();
}

void Editor::salir() {
    mostrar([] {});
    if (app_) app_->al_salir();
    app_.reset();
}

void Editor::arrancar(const Opciones& opciones) {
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

proyecto::Proyecto Editor::guardado() {
    return bien(proyecto::Proyecto::cargar(sesion().ruta()));
}

std::string Editor::mensaje() {
    return servicios().mensajes.estado().value_or(app::Mensaje{}).texto;
}

}  // namespace tovel::apoyo
