/*
 * Turns paths given to a command into what a project stores, and probes files as media items.
 * Paths are made absolute first, so they do not depend on the current folder.
 */
#include "cli/archivos.hpp"

#include "base/utiles.hpp"
#include "i18n/i18n.hpp"
#include "importar/sondear.hpp"
#include "plataforma/archivos.hpp"
#include "plataforma/rutas.hpp"
#include "proyecto/modelo.hpp"
#include "proyecto/rutas.hpp"

namespace tovel::cli {

Ruta carpeta_de_ruta(const Ruta& ruta) {
    return plataforma::absoluta(ruta).parent_path();
}

std::string ruta_relativa(const Ruta& ruta, const Ruta& base) {
    return proyecto::ruta_relativa(plataforma::absoluta(ruta), base);
}

Resultado<proyecto::Medio> sondear_medio(const Ruta& carpeta, const Ruta& archivo,
                                         std::optional<double> duracion) {
    const Ruta absoluta = proyecto::ruta_de_medio(archivo);
    if (!plataforma::existe(absoluta)) return fallo(i18n::t("cli-no-existe", {{"ruta", absoluta}}));

    // A failed probe returns from here with its own error, so `registrar_medio` adds nothing to
    // the project in that case.
    auto medio = INTENTAR(importar::medio_para_proyecto(archivo, carpeta));
    if (!medio.duracion) medio.duracion = duracion;  // Only a length that could not be found.
    return medio;
}

Resultado<std::string> registrar_medio(proyecto::Proyecto& proyecto, const Ruta& carpeta,
                                       const Ruta& archivo) {
    // Passes no fallback length, so an item whose length cannot be found is added without one.
    return proyecto.anadir_medio(INTENTAR(sondear_medio(carpeta, archivo)), carpeta);
}

}  // namespace tovel::cli
