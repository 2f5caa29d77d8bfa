#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "base/ruta.hpp"

// What comes in from the desktop and goes out to it. Links come from web pages and from documents
// that others wrote, so none of this ever starts a program that they name.
namespace tovel::escritorio {

/// Whether an argument is an address or one of our links, rather than a path.
bool es_enlace(std::string_view texto);

/// What a `tovel:` link names when it is no folder, project or medium of this machine.
struct ProyectoInservible {
    std::string texto;

    bool operator==(const ProyectoInservible&) const = default;
};

using Enlace = std::variant<std::monostate, Ruta, ProyectoInservible>;

/// Reads "file://…" and "tovel:abrir?proyecto=…". Any other text gives nothing.
Enlace ruta_de_enlace(std::string_view texto);

// These return at once and report nothing.

void mostrar_en_carpeta(const Ruta& ruta);
/// Opens a file or a folder with its default program. What could run code is only shown.
void abrir_archivo(const Ruta& ruta);
/// Only http and https addresses.
void abrir_url(std::string_view texto);
/// A link in a document that lies in `carpeta`: a local file or a web address.
void abrir_enlace(std::string_view destino, const Ruta& carpeta = {});

}  // namespace tovel::escritorio
