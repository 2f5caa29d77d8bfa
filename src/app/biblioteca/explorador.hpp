#pragma once

#include <set>

#include "app/biblioteca/recuerdo.hpp"
#include "app/nucleo/biblioteca.hpp"

namespace tovel::app {

enum class FiltroTipo : uint8_t { Medios, Imagenes, Svg, Video, Audio, Todo };
enum class OrdenBiblioteca : uint8_t { Carpeta, Nombre, Tipo, Peso, Fecha };

/// What the person typed in a search field: words that must all be found, in any letter case.
class PalabrasBuscadas {
public:
    explicit PalabrasBuscadas(std::string_view busqueda);

    /// Each word may be in either text. Both are in lower case.
    bool estan_en(std::string_view texto, std::string_view otro = {}) const;

private:
    std::vector<std::string> palabras_;
};

/// The library page's choices, and what they show of the index. Each list is made again only when
/// what it depends on has changed, so a frame costs the same whatever the library's size.
class ExploradorBiblioteca {
public:
    struct Consulta {
        std::string busqueda;
        FiltroTipo tipo = FiltroTipo::Medios;
        std::optional<std::string> carpeta;  ///< With those below it. None is all of them.
        OrdenBiblioteca orden = OrdenBiblioteca::Carpeta;

        bool operator==(const Consulta&) const = default;
    };

    struct Vista {
        std::vector<const ElementoBiblioteca*> archivos;
        uint64_t bytes = 0;
    };

    struct Carpeta {
        std::string etiqueta;
        size_t archivos = 0;
        size_t nivel = 0;
        bool con_hijas = false;
        bool abierta = false;
    };

    explicit ExploradorBiblioteca(const Biblioteca& biblioteca) : biblioteca_(biblioteca) {}

    const Vista& vista();
    /// The rows of the folder tree that no closed folder hides.
    const std::vector<Carpeta>& carpetas();
    void abrir_carpeta(const std::string& etiqueta, bool abierta);
    /// Null when none is chosen, or it has left the index.
    const ElementoBiblioteca* elegido();

    /// Both are empty when the file is not text. They are read once for each scan.
    const std::string* readme();  ///< Of the chosen folder; null when it has none.
    const std::string& texto_de(const ElementoBiblioteca& archivo);

    Consulta consulta;
    Ruta archivo_elegido;

private:
    using Texto = Recuerdo<std::string, uint64_t, Ruta>;

    const std::string& leer(Texto& texto, const Ruta& ruta) const;

    const Biblioteca& biblioteca_;
    std::set<std::string> abiertas_;
    Recuerdo<Vista, uint64_t, Consulta> vista_;
    Recuerdo<std::vector<Carpeta>, uint64_t, std::set<std::string>> carpetas_;
    Recuerdo<const ElementoBiblioteca*, uint64_t, Ruta> elegido_;
    Texto readme_, texto_;
};

}  // namespace tovel::app
