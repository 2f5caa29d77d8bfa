#pragma once

#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "base/progreso.hpp"
#include "importar/sondear.hpp"
#include "proyecto/modelo.hpp"

// Gathering: copying the media that a project uses from elsewhere into its own folder. The caller
// plans, copies, and then points the project at the copies with `usar_las_copias`.
namespace tovel::importar {

inline constexpr std::string_view carpeta_reunidos = "assets";

struct CopiaReunir {
    proyecto::Ids medios;  ///< Every item that uses the file.
    Ruta origen;
    Ruta destino;
    std::string ruta;        ///< `destino` as the project will store it.
    bool ya_estaba = false;  ///< `destino` holds the same bytes, so nothing is copied.

    bool operator==(const CopiaReunir&) const = default;
};

/// A media item from outside whose file is not there, or is not one to copy.
struct FaltaReunir {
    std::string medio;
    Ruta ruta;
    FallaMedio falla = FallaMedio::NoExiste;

    bool operator==(const FaltaReunir&) const = default;
    std::string texto() const;  ///< "m1: /la/ruta".
};

struct PlanReunir {
    std::vector<CopiaReunir> copias;
    std::vector<FaltaReunir> faltan;  ///< Missing files.
    /// Files that are there but do not open as media of the item's kind: a folder, a device, or
    /// anything else that a project may name, such as a key; never copied.
    std::vector<FaltaReunir> ajenos;
    uint64_t bytes = 0;  ///< That will really be copied.
};

struct ResultadoReunir {
    std::vector<CopiaReunir> hechas;  ///< In place, even when the job then failed or was stopped.
    std::optional<std::string> error;
    bool cancelado = false;

    std::vector<proyecto::Reubicacion> reubicaciones() const;
};

/// How many of them are real copies.
size_t contar_nuevas(std::span<const CopiaReunir> copias);

/// Points the media of the copies made at them, in a project in `carpeta` that may have been edited
/// since the plan: an id that stands for another file by now is left as it is.
void usar_las_copias(proyecto::Proyecto& proyecto, const Ruta& carpeta,
                     const ResultadoReunir& resultado);

/// Writes nothing, but opens each outside file to tell that it is media of its item's kind, and
/// reads the files whose name is already taken in the assets folder.
PlanReunir planificar_reunir(const proyecto::Proyecto& proyecto, const Ruta& archivo_proyecto);

/// Copies in order, up to the first failure or a stop; `progreso` counts bytes. It replaces no
/// file, leaves none half copied, and gives no copy more permissions than its original has.
ResultadoReunir copiar_medios(std::span<const CopiaReunir> copias,
                              const base::Progreso& progreso = {}, std::stop_token parar = {});

}  // namespace tovel::importar
