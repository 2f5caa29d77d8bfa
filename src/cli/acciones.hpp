/*
 * Holds the parsed arguments of commands as plain records, one struct for each sub-command. The
 * structs of a command are joined in a variant, and the type held tells which sub-command was
 * asked for, so a handler can pick its code with std::visit. The records check nothing: an empty
 * optional means that the argument was not given, and whoever runs the action must validate the
 * rest.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/ruta.hpp"
#include "voz/parametros.hpp"

// The records of the commands that have sub-commands or many arguments; see orden.hpp.
namespace tovel::cli {

namespace accion_cola {

struct Pendientes {
    bool todo = false;
    std::optional<std::string> proyecto;
};

struct Ver {
    std::string id;
};

struct Estado {
    std::string id;
    // Free text here; the handler accepts only the states in its own table.
    std::string estado;
    std::optional<std::string> detalle;
    std::optional<std::string> por;
};

// Has no arguments, but needs a type of its own so that std::visit can choose its handler.
struct Vigilar {};

struct Avisar {
    // Trimmed by the handler, which refuses a blank text.
    std::string texto;
    std::optional<std::string> proyecto;
    std::optional<std::string> por;
};

using Variante = std::variant<Pendientes, Ver, Estado, Vigilar, Avisar>;

}  // namespace accion_cola

/// What `cola` is asked to do.
struct AccionCola : accion_cola::Variante {
    using variant::variant;
};

/// Replaces settings of the voice chain for one run: one for each row of its table.
using AjustesVoz = std::array<std::optional<double>, voz::parametros::TABLA.size()>;

/// Replaces parameters of the silence detector for one run.
struct AjustesSilencio {
    // Being optional, a 0 given by the person stays distinct from no value at all.
    std::optional<double> minimo;
    std::optional<double> margen_antes;
    std::optional<double> margen_despues;
    std::optional<double> sobre_ruido;
};

namespace accion_voz {

// The type allows `entrada` and `proyecto` to be both set or both empty, so the code that runs
// this must deal with each case.
struct Procesar {
    std::optional<Ruta> entrada;
    std::optional<Ruta> salida;
    std::optional<std::string> preset;
    bool sin_ruido = false;
    bool mono = false;
    bool float32 = false;
    std::optional<Ruta> proyecto;
    std::optional<std::string> clip;
    // Starts with its slots empty. Its size follows voz::parametros::TABLA, so a row added there
    // widens it.
    AjustesVoz ajustes;
};

struct Presets {};

struct Silencios {
    std::optional<Ruta> entrada;
    std::optional<Ruta> proyecto;
    std::optional<std::string> clip;
    AjustesSilencio ajustes;
};

struct Transcribir {
    std::optional<Ruta> entrada;
    std::optional<Ruta> proyecto;
    std::optional<std::string> clip;
    std::optional<std::string> modelo;
    std::optional<std::string> idioma;
    bool forzar = false;
};

struct Limpiar {
    // Not optional, unlike in Procesar, Silencios and Transcribir: this action works on a project.
    Ruta proyecto;
    std::optional<std::string> clip;
    // Off by default, so applying has to be asked for.
    bool aplicar = false;
    // No list and an empty list are different values here; the same goes for `muletillas`.
    std::optional<std::vector<uint64_t>> solo;
    bool sin_silencios = false;
    bool sin_muletillas = false;
    bool sin_repeticiones = false;
    std::optional<std::vector<std::string>> muletillas;
    bool sin_transcribir = false;
    std::optional<std::string> modelo;
    std::optional<std::string> idioma;
    AjustesSilencio ajustes;
};

struct Subtitulos {
    Ruta proyecto;
    std::optional<Ruta> srt;
    bool insertar = false;
    std::optional<std::string> plantilla;
    // Neither limit has a default in this record, so an empty one leaves the choice to the code
    // that reads it.
    std::optional<uint64_t> max_palabras;
    std::optional<double> max_segundos;
};

using Variante = std::variant<Procesar, Presets, Silencios, Transcribir, Limpiar, Subtitulos>;

}  // namespace accion_voz

/// What `voz` is asked to do.
struct AccionVoz : accion_voz::Variante {
    using variant::variant;
};

namespace accion_cuentas {

struct Listar {};

struct Conectar {
    std::string servicio;
    bool completo = false;
};

struct Quitar {
    std::string cuenta;
};

struct Listas {
    std::string cuenta;
};

// The type does not stop `quitar` from coming together with an id or a secret.
struct Cliente {
    std::optional<std::string> id;
    std::optional<std::string> secreto;
    bool quitar = false;
};

using Variante = std::variant<Listar, Conectar, Quitar, Listas, Cliente>;

}  // namespace accion_cuentas

/// What `cuentas` is asked to do.
struct AccionCuentas : accion_cuentas::Variante {
    using variant::variant;
};

struct ArgsPublicar {
    Ruta archivo;
    std::string en;
    std::optional<std::string> cuenta;
    std::optional<std::string> titulo;
    std::optional<std::string> descripcion;
    std::optional<Ruta> proyecto;
    // A plain vector, so giving no tags and leaving the argument out look the same.
    std::vector<std::string> etiquetas;
    // Starts as private, so a run that names no visibility does not ask for a public one.
    std::string visibilidad = "privado";
    // Kept as the text that was given; nothing has parsed it at this point.
    std::optional<std::string> programar;
    bool ninos = false;
    std::optional<std::string> categoria;
    std::optional<std::string> idioma;
    std::optional<Ruta> miniatura;
    std::optional<std::string> lista;
    std::optional<Ruta> subtitulos;
    std::optional<std::string> carpeta;
};

}  // namespace tovel::cli
