#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json/declarar.hpp"
#include "base/resultado.hpp"
#include "base/ruta.hpp"

// The note queue is how the person and a coding agent talk: a file that only grows, one JSON
// object a line. A note's state is what its lines add up to.
namespace tovel::cola {

/// The `por` of every line that the editor writes.
inline constexpr std::string_view autor_del_editor = "zelmor";

/// The project file as it was when a note was written.
struct Version {
    uint64_t bytes = 0;
    std::string modificado;
    double duracion = 0;  ///< Of the project, in seconds.
    std::optional<std::string> hash;

    /// Nothing when the file cannot be read.
    static std::optional<Version> de_archivo(const Ruta& proyecto, double duracion);
    bool operator==(const Version&) const = default;
};

struct Linea {
    /// "nota" and "pedido" open a note; "estado", "respuesta" and "borrada" change the one with
    /// that `id`; "aviso" is the agent's notice to the person.
    std::string tipo;
    std::string id;
    std::optional<std::string> en;  ///< When it was written.
    std::optional<std::string> video;
    std::optional<double> t;  ///< Timeline seconds.
    std::optional<double> fin;
    std::optional<std::string> texto;
    std::optional<std::string> accion;  ///< "proyecto-nuevo" or "editar-con-referencia".
    std::optional<std::string> carpeta;
    std::optional<std::string> grabacion;
    std::optional<std::string> ficha;
    std::optional<std::string> tipo_proyecto;
    std::optional<bool> esperar_visto_bueno;
    std::optional<std::string> escena;
    std::optional<std::string> proyecto;
    std::optional<std::string> clip;
    std::optional<std::string> pista;
    std::optional<std::string> alcance;  ///< "clip" when it concerns that clip only.
    std::optional<std::string> medio;
    std::optional<std::string> archivo;
    std::optional<std::string> captura;
    std::vector<std::string> adjuntos;
    std::vector<std::string> enlaces;
    std::optional<Version> version;
    std::optional<std::string> estado;
    std::optional<std::string> detalle;
    std::optional<std::string> por;

    /// A line of the editor's, dated now: about the note `id`, or with a new id when it is empty.
    static Linea del_editor(std::string tipo, std::string id = {});
    /// Sets `texto`, and `enlaces` to the links in it.
    void poner_texto(std::string nuevo);

    static Resultado<Linea> desde_json(std::string_view texto);
    std::string a_json() const;  ///< Without the line feed.
    bool operator==(const Linea&) const = default;
};

JSON_DECLARAR(Version);
JSON_DECLARAR(Linea);

}  // namespace tovel::cola
