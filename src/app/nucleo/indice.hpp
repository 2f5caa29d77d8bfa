#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "plataforma/archivos.hpp"

// What the library folders hold, as one scan found it.
namespace tovel::app {

/// In the order in which the library sorts by kind.
enum class TipoArchivo : uint8_t { Imagen, Svg, Video, Audio, Fuente, Documento, Codigo, Otro };

/// By its extension.
TipoArchivo tipo_de_archivo(const Ruta& ruta);

/// What a generation tool wrote about a file, in a JSON file of the same stem beside it. The texts
/// are as found: none of them can be trusted.
struct FichaGenerada {
    Ruta ruta;
    std::optional<std::string> prompt, modelo, fecha, resultado;
};

struct ElementoBiblioteca {
    Ruta ruta;
    std::string nombre;
    std::string carpeta;         ///< Its folder's label: "Library/fotos/2024".
    std::string texto_busqueda;  ///< The name, the label and the prompt, in lower case.
    TipoArchivo tipo = TipoArchivo::Otro;
    plataforma::Sello sello;
    std::optional<FichaGenerada> ficha;

    bool es_medio() const { return tipo <= TipoArchivo::Audio; }
    bool se_reproduce() const { return tipo == TipoArchivo::Video || tipo == TipoArchivo::Audio; }
};

/// Orders folder labels by their components, so that a folder's descendants follow it directly.
struct OrdenDeCarpetas {
    bool operator()(std::string_view a, std::string_view b) const;
};

/// Whether the label `carpeta` lies below `antecesora`, at any depth.
bool es_subcarpeta(std::string_view carpeta, std::string_view antecesora);

struct IndiceBiblioteca {
    std::vector<ElementoBiblioteca> elementos;  ///< By folder label, then by name.
    /// Every folder, with the number of files in it and below it.
    std::map<std::string, size_t, OrdenDeCarpetas> carpetas;
    std::map<std::string, Ruta> readmes;  ///< By folder label.
    uint64_t ms = 0;                      ///< How long the scan took.
    bool hay_carpeta = false;             ///< Whether any of the folders was there.
};

/// Whether a name is one that programs give their clutter, which the library leaves out.
bool es_nombre_ignorado(const Ruta& nombre);

/// Lists the regular files under `raices`, without following the links inside them. What cannot be
/// read is passed over. Any thread; when stopped, it gives what it had found.
IndiceBiblioteca escanear_biblioteca(std::span<const Ruta> raices, std::stop_token parar = {});

}  // namespace tovel::app
