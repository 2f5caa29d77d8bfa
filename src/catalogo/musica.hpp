#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/resultado.hpp"
#include "base/ruta.hpp"

// The person's notes about their music files, and the songs of the libraries.
namespace tovel::catalogo {

struct DatosCancion {
    bool favorita = false;
    std::vector<std::string> etiquetas;
    std::string descripcion;

    bool operator==(const DatosCancion&) const = default;
};

struct EtiquetaEnUso {
    std::string etiqueta;
    uint64_t canciones = 0;

    bool operator==(const EtiquetaEnUso&) const = default;
};

struct Musica;

/// The catalogue as read, and what the person must be told about it.
struct MusicaLeida;

/// The content of `musica.json`: loaded whole, changed, and saved whole.
struct Musica {
    std::map<std::string, DatosCancion> canciones;  ///< By `clave_cancion`.

    static Ruta ruta();
    /// Empty when the file is missing or cannot be read.
    static Musica cargar() { return cargar_de(ruta()); }
    static Musica cargar_de(const Ruta& archivo);
    /// The same, copying aside a file that cannot be read and saying where the copy is.
    static MusicaLeida leer();

    /// A file that exists but cannot be read is first copied aside; if that fails, so does this.
    Resultado<> guardar() const { return guardar_en(ruta()); }
    Resultado<> guardar_en(const Ruta& archivo) const;

    /// The notes stored under that path or, failing that, under the path with its links resolved.
    DatosCancion datos_de(const Ruta& cancion) const;
    /// Stores them under the resolved path. Empty notes remove the song's entry.
    void poner_datos(const Ruta& cancion, DatosCancion datos);

    /// Changes one song's notes in the data root's file, without losing what another program saves
    /// meanwhile. Gives the list as saved, and whether the file was found damaged.
    static Resultado<MusicaLeida> anotar(const Ruta& cancion,
                                         const std::function<void(DatosCancion&)>& cambiar);

    /// The most used first.
    std::vector<EtiquetaEnUso> todas_las_etiquetas() const;
};

struct MusicaLeida {
    Musica musica;
    std::optional<std::string> aviso;  ///< The file could not be read, and where its copy is.
};

std::string clave_cancion(const Ruta& ruta);

/// "Calma; piano, calma" gives "calma" and "piano".
std::vector<std::string> partir_etiquetas(std::string_view texto);

/// By its extension.
bool es_audio(const Ruta& ruta);

struct Cancion {
    Ruta ruta;
    std::string nombre;
    DatosCancion datos;
};

/// The music files down to eight levels under the libraries, by name. Links and hidden entries
/// are passed over, and so is an entry whose name is not UTF-8, with a line in `problemas`.
std::vector<Cancion> canciones(const std::vector<Ruta>& bibliotecas, const Musica& musica,
                               std::vector<std::string>& problemas);
inline std::vector<Cancion> canciones(const std::vector<Ruta>& bibliotecas, const Musica& musica) {
    std::vector<std::string> problemas;
    return canciones(bibliotecas, musica, problemas);
}

struct FiltroMusica {
    bool favoritas = false;
    std::optional<std::string> etiqueta;
    std::string buscar;  ///< Words that must all be in the name, tags, description or path.

    bool coincide(const Cancion& cancion) const;
};

}  // namespace tovel::catalogo
