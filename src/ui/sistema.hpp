#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ruta.hpp"

// The desktop's file dialogs and clipboard, and requests to the main window. GUI thread only.
namespace tovel::ui {

struct FiltroDeArchivos {
    std::string nombre;
    std::vector<std::string> extensiones;  ///< Without the dot.
};

struct Dialogo {
    std::string titulo;
    std::vector<FiltroDeArchivos> filtros;
    Ruta carpeta;        ///< Where it starts.
    std::string nombre;  ///< The file name that a save dialog proposes.
};

/// Each returns when the person has answered; with nothing when they cancelled.
std::optional<Ruta> elegir_archivo(const Dialogo& dialogo);
std::vector<Ruta> elegir_archivos(const Dialogo& dialogo);
std::optional<Ruta> elegir_carpeta(const Dialogo& dialogo);
std::optional<Ruta> elegir_destino(const Dialogo& dialogo);

void copiar_texto(std::string_view texto);
std::string texto_del_portapapeles();
/// The bytes of a copied picture, as PNG, JPEG or BMP; empty when there is none.
std::string imagen_del_portapapeles();
std::vector<Ruta> archivos_del_portapapeles();

void traer_al_frente();
void pedir_atencion();
void poner_pantalla_completa(bool completa);
void cerrar_ventana();

}  // namespace tovel::ui
