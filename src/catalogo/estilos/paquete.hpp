#pragma once

#include <map>
#include <stop_token>
#include <string>

#include "catalogo/estilos/importar.hpp"

// A style package in memory. Packages come from other people: nothing in one reads or writes
// outside its own folder, and its size is bounded before it is read.
namespace tovel::catalogo {

/// Each file's bytes, by its relative path: components joined by "/", none of them "." or "..".
using ArchivosPaquete = std::map<std::string, std::string, std::less<>>;

/// One stage of an import: its share of the progress, and the wish to stop.
struct Etapa {
    AvanceImportar avance;
    std::stop_token parar;
    double desde = 0;
    double hasta = 1;

    /// Reports that `hechos` of `total` are done, and fails when it is time to stop.
    Resultado<> seguir(size_t hechos, size_t total) const;
};

// Both leave out what file managers drop into folders, and a top folder that holds everything.
Resultado<ArchivosPaquete> leer_zip(const Ruta& archivo, const Etapa& etapa);
/// Takes regular files only, and follows no link inside the folder.
Resultado<ArchivosPaquete> leer_carpeta(const Ruta& carpeta, const Etapa& etapa);

/// Creates `destino`, which must not exist, whole or not at all.
Resultado<> escribir_carpeta(const Ruta& destino, const ArchivosPaquete& paquete,
                             const Etapa& etapa);

/// Puts the package in the place of `destino`. A failure keeps what was there.
Resultado<> reemplazar_carpeta(const Ruta& destino, const ArchivosPaquete& paquete,
                               const Etapa& etapa);

/// Whether that is a name that the two functions above use on the way, and leave if interrupted.
bool es_carpeta_de_paso(const Ruta& carpeta);

}  // namespace tovel::catalogo
