#pragma once

#include "apoyo/apoyo.hpp"
#include "base/texto.hpp"
#include "plataforma/procesos.hpp"
#include "plataforma/rutas.hpp"
#include "servicios/google.hpp"

// The program of tests/publicar/subidor, which runs an upload of the test's data root with the
// secrets of `apoyo::usar_llavero`.
namespace tovel::servicios {

inline plataforma::Comando subidor(Google& google, const std::string& id, uint64_t trozo) {
    return {plataforma::ruta_del_programa().parent_path().parent_path() / "pruebas" / "subidor",
            {apoyo::carpeta_datos(), google.servidor().url(), id, std::to_string(trozo)}};
}

/// Runs it to its end with the real chunk size, and gives its peak memory.
inline double megas_al_subir(Google& google, const std::string& id) {
    const auto fin = apoyo::bien(plataforma::ejecutar(subidor(google, id, 8 << 20)));
    if (!fin.bien()) throw std::runtime_error(fin.errores);
    return std::stod(std::string(base::lineas(fin.salida).back())) / 1024;
}

}  // namespace tovel::servicios
