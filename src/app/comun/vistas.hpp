#pragma once

#include <optional>
#include <string_view>

#include "app/comun/graficos.hpp"
#include "app/nucleo/mensajes.hpp"
#include "ui/ui.hpp"

// Small views that several pages share.
namespace tovel::app {

struct Peticiones;

/// The message of a key, and that of the key followed by "-ayuda" as its tooltip.
ui::Respuesta boton_con_ayuda(std::string_view clave, const ui::OpcionesDeBoton& opciones = {});

/// The "✕" of a panel; the key is that of its tooltip.
ui::Respuesta boton_de_cerrar(std::string_view clave, bool activo = true);

/// The list and grid buttons, with those messages as tooltips. Whether the view changed.
bool selector_de_vista(bool& como_lista, std::string_view clave_lista,
                       std::string_view clave_cuadricula);

/// Asks for a project file, starting in `carpeta`, and opens it.
void dialogo_abrir_proyecto(const Peticiones& peticiones, const Ruta& carpeta);

/// Red when it is an error; nothing when there is none.
void ver_mensaje(const std::optional<Mensaje>& mensaje);

/// A quiet text in the middle of an empty panel.
void ver_vacio(const ui::Rotulo& texto);

/// Its links open through the desktop's safe openers. Links and images without a scheme are files
/// under `carpeta`; images are shown when there are thumbnails to make them with.
void ver_markdown(std::string_view texto, const Ruta& carpeta = {},
                  Miniaturas* miniaturas = nullptr);

}  // namespace tovel::app
